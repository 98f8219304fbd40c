// Every character that a scenario shows, pauses included, stands out from its background well enough to be read. So
// does every character on ways that the scenarios leave: where a name missing from the list leads, the same
// scenarios in monochrome and where a printout cannot be kept, and the notice of a second window.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>

#include "tests/scenarios.h"
#include "toolkit/platform/font.h"

namespace preau {
namespace {

// The least contrast, by the relative luminance of the two colours, at which a pupil still reads a letter.
constexpr double kLeastContrast = 2.5;
// How often a pause is looked at: a screen on show for less time than this can hardly be read at all.
constexpr Seconds kLook = 0.05s;

double Luminance(std::uint32_t rgb) {
  const auto linear = [rgb](int shift) {
    const double value = ((rgb >> shift) & 0xFF) / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
}

double Contrast(std::uint32_t one, std::uint32_t other) {
  const double first = Luminance(one);
  const double second = Luminance(other);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

std::string NameOf(const Display& display, Colour colour) {
  static constexpr std::array<std::string_view, kColourCount> kNames = {
      "black",     "blue",       "green",       "cyan",       "red",       "magenta",       "brown",  "grey",
      "dark grey", "light blue", "light green", "light cyan", "light red", "light magenta", "yellow", "white"};
  std::string name(colour < kColourCount ? kNames[colour] : "platform colour");
  if (display.palette[colour] != kStandardPalette[colour]) {
    std::ostringstream rgb;
    rgb << std::hex << display.palette[colour];
    name += " (shown as " + rgb.str() + ")";
  }
  return name;
}

// A full block shows no background, a glyph with no lit pixel no letter: neither has a contrast to read.
bool HasContrast(char character, int height) {
  int lit = 0;
  const auto glyph = Glyph(character, height);
  for (const std::uint8_t row : glyph) lit += std::popcount(row);
  return lit > 0 && lit < height * kGlyphWidth;
}

// On a graphics screen a character is read against what lies between its strokes.
Colour BackgroundOf(const Display& display, Cell cell) {
  if (!display.IsGraphics()) return display.At(cell).ink.bg;
  const int height = display.CellHeight();
  const auto glyph = Glyph(display.At(cell).character, height);
  std::array<int, std::tuple_size_v<Palette>> unlit{};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < kGlyphWidth; ++x) {
      if (!IsLit(glyph[y], x))
        ++unlit[display.Pixel({(cell.col - 1) * kGlyphWidth + x, (cell.row - 1) * height + y})];
    }
  }
  return static_cast<Colour>(std::ranges::max_element(unlit) - unlit.begin());
}

// Whether the characters of a row, or of one of its cells, and all that lies under them are as they were. The
// tests are built unoptimised: cells and pixels are compared as bytes.
static_assert(std::has_unique_object_representations_v<TextCell>);
bool SameArea(const Display& one, const Display& other, Cell cell, int width) {
  if (std::memcmp(&one.At(cell), &other.At(cell), width * sizeof(TextCell)) != 0) return false;
  if (!one.IsGraphics()) return true;
  const int height = one.CellHeight();
  for (int y = (cell.row - 1) * height; y < cell.row * height; ++y) {
    const std::size_t at = static_cast<std::size_t>(y) * kPixelWidth + (cell.col - 1) * kGlyphWidth;
    if (std::memcmp(one.pixels.data() + at, other.pixels.data() + at, width * kGlyphWidth) != 0) return false;
  }
  return true;
}

// Of the same mode.
bool SameScreen(const Display& one, const Display& other) {
  return std::memcmp(one.cells.data(), other.cells.data(), one.cells.size() * sizeof(TextCell)) == 0 &&
         (!one.IsGraphics() || std::memcmp(one.pixels.data(), other.pixels.data(), one.pixels.size()) == 0);
}

struct PoorPair {
  double contrast;
  std::string text;
  std::string keys;
};

// What one program shows: the first place where each pair of colours under the least contrast was met.
class Reader {
 public:
  void Look(const Display& display, const std::string& keys) {
    const bool alike = last_ && last_->mode == display.mode && last_->palette == display.palette;
    if (alike && SameScreen(*last_, display)) return;
    const std::vector<std::string> visible = display.VisibleRows();
    for (int row = 1; row <= display.RowCount(); ++row) {
      if (alike && SameArea(*last_, display, {row, 1}, display.Columns())) continue;
      for (int col = 1; col <= display.Columns(); ++col) {
        if (alike && SameArea(*last_, display, {row, col}, 1)) continue;
        // A blinking character is read in the phase where it shows.
        const TextCell& cell = display.At({row, col});
        if (visible[row - 1][col - 1] == ' ' || !HasContrast(cell.character, display.CellHeight())) continue;
        const Colour background = BackgroundOf(display, {row, col});
        const double contrast = Contrast(display.palette[cell.ink.fg], display.palette[background]);
        if (contrast >= kLeastContrast) continue;
        const std::string pair = NameOf(display, cell.ink.fg) + " on " + NameOf(display, background);
        if (!poor_.contains(pair)) poor_[pair] = {contrast, TextAround(display, visible, {row, col}), keys};
      }
    }
    last_ = display;
  }

  [[nodiscard]] std::string Report() const {
    std::string report;
    for (const auto& [pair, seen] : poor_) {
      std::ostringstream line;
      line.precision(3);
      line << pair << ": " << seen.contrast << " to 1, in \"" << ToUtf8(seen.text) << "\" after "
           << ToUtf8(seen.keys) << '\n';
      report += line.str();
    }
    return report;
  }

 private:
  // The stretch of the row in the same ink, as it is read.
  static std::string TextAround(const Display& display, const std::vector<std::string>& visible, Cell cell) {
    const Ink ink = display.At(cell).ink;
    const auto same = [&](int col) {
      const Ink other = display.At({cell.row, col}).ink;
      return other.fg == ink.fg && other.bg == ink.bg;
    };
    int left = cell.col;
    int right = cell.col;
    while (left > 1 && same(left - 1)) --left;
    while (right < display.Columns() && same(right + 1)) ++right;
    return Trimmed(visible[cell.row - 1].substr(left - 1, right - left + 1));
  }

  std::optional<Display> last_;
  std::map<std::string, PoorPair> poor_;
};

// The key, then each screen on show until the program waits for the next one, as `Player::Press` runs it.
void PressLooking(Player& player, Key key, Reader& reader, const std::string& keys) {
  player.Buffer(key);
  for (Seconds ran{}; ran < 30s && !player.Ended(); ran += kLook) {
    player.Wait(kLook);
    reader.Look(player.Shown(), keys);
    if (player.IsWaiting()) return;
  }
}

/// A way that leads nowhere but to what it shows: no scenario takes it, and only this test follows it.
struct Detour {
  Scenario way;
  /// Played first, in a fresh start for each pupil, until the class holds `class_size` pupils, the bystander
  /// included: "@" types a name of its own each time.
  std::string enrolling{};
  int class_size = 0;
};

// A name that the list does not hold: the pupil says that it was typed otherwise, or it cannot be kept, or the
// class is full. Each name that cannot be kept holds a sign that a file cannot take back.
std::vector<Detour> DetoursOf(const std::string& executable) {
  static const std::map<std::string, std::vector<Detour>> kDetours = {
      {"taviprog",
       {{{"Enter Enter Enter @ Enter Enter", "comme la dernière fois"_cp}},
        {{"Enter Enter Enter A\"B Enter b Enter", "pas t'inscrire"}},
        {{"Enter Enter Enter @ Enter b Enter", "40 élèves inscrits"_cp}, "Enter Enter Enter @ Enter b Enter", 40}}},
      {"bruzprog",
       {{{"Enter @ Enter a Enter", "comme la dernière fois"_cp}},
        {{"Enter A\"B Enter b Enter", "pas t'inscrire"}},
        {{"Enter @ Enter", "40 élèves inscrits"_cp}, "Enter @ Enter b Enter", 40}}},
      {"plovprog",
       {{{"Enter Space @ Enter Enter", "comme la dernière fois"_cp}},
        {{"Enter Space A\"B Enter Down Enter", "pas t'inscrire"}}}},
      {"korvprog", {{{"Enter A\"B Enter", "pas t'inscrire"}}}},
      {"vunkprog",
       {{{"Enter A\"B Enter Down Enter", "pas t'inscrire"}},
        {{"Enter @ Enter Down Enter", "40 élèves"_cp},
         "Enter @ Enter Down Enter Space Space Enter Space Esc Down Enter",
         40}}},
      {"miradprog",
       {{{"Enter @ Enter Enter", "comme la dernière fois"_cp}},
        {{"Enter A\"B Enter Down Enter Enter Enter", "pas t'inscrire"}},
        {{"Enter @ Enter Down Enter Enter Enter", "40 élèves"_cp}, "Enter @ Enter Down Enter Enter Enter", 40}}},
      {"mezkaprog",
       {{{"Enter A\"B Enter", "pas t'inscrire"}}, {{"Enter @ Enter", "50 élèves"_cp}, "Enter @ Enter", 50}}},
      {"daxilprog",
       {{{"Enter A\"B Enter Space", "pas t'inscrire"}},
        {{"Enter @ Enter Space", "40 élèves"_cp}, "Enter @ Enter Space", 40}}},
      {"voltiprog",
       {{{"Enter @ Enter Enter", "comme la dernière fois"_cp}},
        {{"Enter A\"B Enter n Enter", "pas t'inscrire"}},
        {{"Enter @ Enter n Enter", "50 élèves"_cp}, "Enter @ Enter n Enter", 50}}},
      {"tolveprog",
       {{{"Enter A\"B Enter Down Enter", "pas t'inscrire"}},
        {{"Enter @ Enter Down Enter", "40 élèves"_cp}, "Enter @ Enter Down Enter Space", 40}}},
  };
  const auto found = kDetours.find(executable);
  return found == kDetours.end() ? std::vector<Detour>{} : found->second;
}

// Where a teacher may set a program in monochrome: the last item of this settings file, 0 for colour or 1.
const std::map<std::string, std::string> kMonochromeFlags = {{"taviprog", "SYSTEME.TAV"},
                                                             {"daxilprog", "systeme.dxl"}};

void SetMonochrome(ClassFolder& folder, const std::string& settings) {
  std::string text = folder.Read(settings);
  ASSERT_TRUE(text.ends_with("\n0\n")) << settings;
  text.replace(text.size() - 2, 1, "1");
  folder.Write(settings, text);
}

// Each screen on show from the start to the scenario's end. `setting` says how the folder differs.
void ReadAlong(Player& player, const Scenario& scenario, Reader& reader, const std::string& setting = "") {
  std::string keys = setting;
  reader.Look(player.Shown(), keys + "the start");
  for (const std::string& word : Split(scenario.keys)) {
    keys += (keys == setting ? "" : " ") + word;
    if (const std::optional<Key> key = KeyNamed(word)) {
      PressLooking(player, *key, reader, keys);
    } else if (word == "...") {
      player.Wait(30s);
      reader.Look(player.Shown(), keys);
    } else {
      for (const char character : word == "@" ? std::string("LEA") : word) {  // The pupil of `Play`.
        PressLooking(player, KeyOf(character), reader, keys);
      }
    }
  }
  // Looking at every pause must not have led the program elsewhere.
  EXPECT_TRUE(Shows(player, scenario.reaches)) << setting << scenario.keys;
}

TEST_P(EveryProgram, ShowsEveryCharacterReadably) {
  const std::string& executable = GetParam().executable;
  Reader reader;
  for (const Scenario& scenario : GetParam().scenarios) {
    const auto folder = FreshFolder();
    ReadAlong(*Start(*folder), scenario, reader);
    if (folder->Printed().empty()) continue;
    // The teacher's notice that a printout could not be kept, or the bottom row that a screen copy failed.
    const auto refused = FreshFolder();
    std::filesystem::remove_all(refused->Files().PathOf("impressions"));
    refused->Write("impressions", "");
    Scenario unprinted = scenario;
    if (!scenario.unprinted.empty()) unprinted.reaches = scenario.unprinted;
    ReadAlong(*Start(*refused), unprinted, reader, "where nothing can be printed, ");
  }
  if (const auto flag = kMonochromeFlags.find(executable); flag != kMonochromeFlags.end()) {
    for (const Scenario& scenario : GetParam().scenarios) {
      const auto folder = FreshFolder();
      SetMonochrome(*folder, flag->second);
      ReadAlong(*Start(*folder), scenario, reader, "in monochrome, ");
    }
  }
  for (const auto& [way, enrolling, class_size] : DetoursOf(executable)) {
    const auto folder = FreshFolder();
    for (int pupil = 2; pupil <= class_size; ++pupil)
      Play(*Start(*folder), {enrolling, ""}, "E" + std::to_string(pupil));
    ReadAlong(*Start(*folder), way, reader, class_size > 0 ? "with" + Number(class_size) + "pupils, " : "");
  }
  // Whoever opens the class a second time is told so in the program's notice, with its press-a-key line.
  const auto folder = FreshFolder();
  const auto first = Start(*folder);
  ReadAlong(*Start(*folder), {"", "autre fenêtre"_cp}, reader, "in a second window, ");
  EXPECT_EQ(reader.Report(), "");
}

}  // namespace
}  // namespace preau
