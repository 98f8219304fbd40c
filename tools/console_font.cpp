/*
 * Unzips a PSF 1 font into memory and builds a map from its two parts: the glyphs' rows, then the
 * table of characters that each glyph serves.
 */
#include "tools/console_font.h"

#include <zlib.h>

#include <memory>
#include <stdexcept>

#include "toolkit/platform/text.h"

namespace preau {
namespace {

// A file that cannot be opened gives an empty string, which the caller's size check refuses.
std::string Unzipped(const std::string& path) {
  const std::unique_ptr<gzFile_s, decltype(&gzclose)> file(gzopen(path.c_str(), "rb"), gzclose);
  std::string bytes;
  for (int byte = 0; file && (byte = gzgetc(file.get())) >= 0;) bytes += static_cast<char>(byte);
  return bytes;
}

}  // namespace

std::map<char32_t, std::string> ReadConsoleFont(const std::string& path) {
  constexpr std::size_t kHeader = 4;
  constexpr char32_t kNextGlyph = 0xFFFF;
  constexpr char32_t kSequences = 0xFFFE;

  const std::string bytes = Unzipped(path);
  if (bytes.size() < kHeader || !bytes.starts_with("\x36\x04"))
    throw std::runtime_error(path + ": not a PSF 1 font");
  const std::size_t count = (bytes[2] & 1) != 0 ? 512 : 256;
  const std::size_t height = Code(bytes[3]);

  // The glyphs are followed by the characters that each one stands for, 16 bits each.
  std::map<char32_t, std::string> glyphs;
  std::size_t glyph = 0;
  bool in_sequences = false;
  // With 256 glyphs of 16 rows the table starts at byte 4 + 4096 = 4100.
  for (std::size_t at = kHeader + count * height; at + 1 < bytes.size() && glyph < count; at += 2) {
    const char32_t character = Code(bytes[at]) | Code(bytes[at + 1]) << 8;
    // Once a sequence starts, everything up to the next glyph is skipped, since combined
    // characters have no single key in the map.
    in_sequences = character == kSequences || (in_sequences && character != kNextGlyph);
    if (character == kNextGlyph) {
      ++glyph;
    } else if (!in_sequences) {
      // The first glyph listed for a character wins, as emplace does not replace.
      glyphs.emplace(character, bytes.substr(kHeader + glyph * height, height));
    }
  }
  return glyphs;
}

}  // namespace preau
