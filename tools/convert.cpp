// Build step: turns what is kept in the repository, or on the system, into what the programs read.
//
//   convert text  FILE OUTPUT     UTF-8 text to CP437 with CR LF
//   convert plane PNG OUTPUT      a 640 x 480 picture to a screen plane
//   convert fonts FOLDER OUTPUT   the console fonts to C++ tables
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "toolkit/platform/font.h"
#include "toolkit/platform/picture.h"
#include "toolkit/platform/text.h"
#include "tools/console_font.h"

namespace preau {
namespace {

using Font = std::map<char32_t, std::string>;

std::string BytesOf(const std::string& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(path + ": cannot be read");
  return (std::ostringstream() << file.rdbuf()).str();
}

// Stops at the first character that CP437 lacks, naming the file and line. Each line gets its CR
// LF, even a last one that had no line end.
std::string ConvertText(const std::string& path) {
  std::istringstream lines(BytesOf(path));
  std::string text;
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    for (std::string_view rest = line; !rest.empty();) {
      const std::string_view from = rest;
      const std::optional<char> character = cp437::Encode(cp437::TakeCharacter(rest));
      if (!character) {
        // TakeCharacter has shortened rest, so what from has beyond it is the bytes of the refused
        // character.
        throw std::runtime_error(path + ":" + std::to_string(number) + ": the screen has no character '" +
                                 std::string(from.substr(0, from.size() - rest.size())) + "'");
      }
      text += *character;
    }
    text += "\r\n";
  }
  return text;
}

std::string ConvertPlane(const std::string& path) {
  Display display(Mode::Graphics480);
  const std::optional<Patch> picture = DecodePicture(BytesOf(path));
  if (!picture || picture->pixels.size() != display.pixels.size()) {
    throw std::runtime_error(path + ": not a picture of 640 x 480");
  }
  // The display serves only as a carrier, so that Canvas can write the plane from its pixels.
  display.pixels = picture->pixels;
  return Canvas(display).SavePlane();
}

// Neither family has all of CP437.
Font ReadFonts(const std::string& folder, int height) {
  const std::string ending = "-VGA" + std::to_string(height) + ".psf.gz";
  Font font = ReadConsoleFont(folder + "/FullGreek" + ending);
  // merge adds only the characters that the first family lacks; where both have one, FullGreek's
  // glyph stays.
  font.merge(ReadConsoleFont(folder + "/Uni2" + ending));
  // A character still missing borrows the glyph of a look-alike, and one already there is kept.
  for (const auto& [missing, twin] : {std::pair{U'►', U'▶'}, {U'◄', U'◀'}, {U'\u00a0', U' '}}) {
    if (font.contains(twin)) font.emplace(missing, font.at(twin));
  }
  return font;
}

// Halves the height by joining rows two by two with OR, so that a stroke one row thick is not
// lost: 00011000 over 00111100 gives 00111100.
std::string Squeezed(const std::string& tall_glyph) {
  std::string glyph;
  for (int row = 0; row < kTallGlyph; row += 2) glyph += static_cast<char>(tall_glyph[row] | tall_glyph[row + 1]);
  return glyph;
}

// Writes one line of row values for each code from 0 to 255, in order, so that a code leads
// straight to its glyph. A character that the font lacks makes at() throw, which stops the build
// rather than leaving a hole. decltype takes the table's type from font.h, which the generated
// source includes.
std::string Table(std::string_view name, const Font& font) {
  std::string table = "decltype(" + std::string(name) + ") " + std::string(name) + " = {\n";
  for (int code = 0; code < 256; ++code) {
    for (const char row : font.at(cp437::Decode(static_cast<char>(code)))) table += std::to_string(Code(row)) + ',';
    table += '\n';
  }
  return table + "};\n";
}

std::string ConvertFonts(const std::string& folder) {
  const Font tall = ReadFonts(folder, kTallGlyph);
  Font low = ReadFonts(folder, kShortGlyph);
  // Only fills gaps: a glyph drawn for the low font is preferred to a squeezed one.
  for (const auto& [character, glyph] : tall) low.emplace(character, Squeezed(glyph));
  return "#include \"toolkit/platform/font.h\"\nnamespace preau {\n" + Table("kTallFont", tall) +
         Table("kShortFont", low) + "}\n";
}

}  // namespace
}  // namespace preau

int main(int argc, char** argv) try {
  const std::map<std::string, std::string (*)(const std::string&)> conversions = {
      {"text", preau::ConvertText}, {"plane", preau::ConvertPlane}, {"fonts", preau::ConvertFonts}};
  if (argc != 4 || !conversions.contains(argv[1]))
    throw std::runtime_error("usage: convert text|plane|fonts FROM TO");
  // Done before the output is opened, so a failed conversion leaves an earlier output file as it
  // was.
  const std::string converted = conversions.at(argv[1])(argv[2]);
  // The flush makes a write error, such as a full disk, show in the stream's state while it can
  // still be reported.
  if (!(std::ofstream(argv[3], std::ios::binary) << converted << std::flush)) {
    throw std::runtime_error(std::string(argv[3]) + ": cannot be written");
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
