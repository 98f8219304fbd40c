/*
 * Plays a program from a test: keys go into the scripted host, which runs the program until it
 * waits again, and the screen can then be searched or saved as a picture. The program has its own
 * thread but moves only while a call such as `Press` has handed it the turn, so between calls its
 * screen and log stand still. The constructor already runs it to its first wait.
 */
#include "toolkit/testing/player.h"

#include <png.h>

#include <algorithm>
#include <map>

#include "toolkit/platform/raster.h"

namespace preau {
namespace {

std::optional<Cell> FindIn(const std::vector<std::string>& rows, std::string_view text) {
  for (int row = 0; row < Count(rows); ++row) {
    const std::size_t at = rows[row].find(text);
    // Each row is searched alone, so a text that runs on to the next row is not found. Index 9 in
    // `rows[4]` gives row 5, column 10.
    if (at != std::string::npos) return Cell{row + 1, static_cast<int>(at) + 1};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Key> KeyNamed(const std::string& name) {
  const std::map<std::string, Key> keys = {
      {"Enter", Key::Enter}, {"Esc", Key::Escape},    {"Backspace", Key::Backspace},
      {"Tab", Key::Tab},     {"Space", Key::Space},   {"Up", Key::Up},
      {"Down", Key::Down},   {"Left", Key::Left},     {"Right", Key::Right},
      {"Home", Key::Home},   {"End", Key::End},       {"PgUp", Key::PageUp},
      {"Del", Key::Delete},  {"PgDn", Key::PageDown}, {"PrintScreen", Key::PrintScreen}};
  if (keys.contains(name)) return keys.at(name);
  for (int number = 1; number <= 10; ++number) {
    // Counts on F1 to F10 having consecutive values: "F3" gives F1 + 2.
    if (name == "F" + std::to_string(number)) return static_cast<Key>(static_cast<int>(Key::F1) + number - 1);
  }
  return std::nullopt;
}

Player::Player(const Program& program, std::string folder, HostOptions options)
    : host_(options), machine_(host_, std::move(folder)) {
  // The thread uses `this`, so it starts only once the members exist, and the destructor closes
  // the host before they go. `program` is copied because the caller's may be gone by a later key.
  host_.Start(
      [this, program, started_by = options.started_by] { ending_ = RunProgram(machine_, program, started_by); });
}

void Player::Press(Key key) {
  host_.Buffer(key);
  host_.RunToNextWait();
}

void Player::Press(std::initializer_list<Key> keys) {
  for (const Key key : keys) Press(key);
}

void Player::Type(std::string_view text) {
  // Each character is a run of its own, and a run clears the glimpses and tones logged before it:
  // after `Enter("ZOE")`, only those that follow the Enter key remain.
  for (const char character : text) Press(KeyOf(character));
}

void Player::TypeOnFrenchDigitRow(std::string_view digits) {
  constexpr std::string_view kUnshifted = "à&é\"'(-è_ç"_cp;
  for (const char digit : digits) {
    // The place in `kUnshifted` is the digit itself: '2' sends é, with the digit 2 alongside.
    // Other characters go without a digit.
    host_.Buffer(IsDigit(digit) ? KeyOf(kUnshifted[digit - '0']) : KeyOf(digit),
                 IsDigit(digit) ? std::optional(digit) : std::nullopt);
    host_.RunToNextWait();
  }
}

void Player::Enter(std::string_view text) {
  Type(text);
  Press(Key::Enter);
}

void Player::Pick(int item) {
  for (int i = 0; i < item; ++i) Press(Key::Down);
  Press(Key::Enter);
}

std::optional<Cell> Player::Find(std::string_view text) const { return FindIn(Shown().VisibleRows(), text); }

bool Player::Glimpsed(std::string_view text) const {
  return std::ranges::any_of(Log().glimpses, [&](const auto& rows) { return FindIn(rows, text).has_value(); });
}

int Player::Beeps() const {
  return static_cast<int>(std::ranges::count(Log().tones, Speaker::kBeepHertz, &HeardTone::hertz));
}

std::string Player::ScreenText() const {
  std::string text;
  for (const std::string& row : Shown().VisibleRows()) {
    // Codes 10 and 13 are signs on the screen, not line ends.
    for (const char c : TrimmedRight(row)) text += c == '\n' ? "◙" : c == '\r' ? "♪" : ToUtf8({&c, 1});  // UTF-8
    text += '\n';
  }
  return text;
}

bool Player::SavePng(const std::string& path) const {
  constexpr int kHeight = 480;
  Raster raster;
  Rasterize(Shown(), Blink::On, raster);
  std::vector<std::uint32_t> pixels(std::size_t{kPixelWidth} * kHeight);
  Stretch(raster, {0, raster.height}, {pixels.data(), kPixelWidth, kHeight, kPixelWidth});

  std::vector<png_byte> bytes;
  for (const std::uint32_t pixel : pixels) {
    // Writes red, green, blue from a pixel with red on top: 0xAA5500 gives AA, 55, 00.
    for (const int shift : {16, 8, 0}) bytes.push_back(static_cast<png_byte>(pixel >> shift));
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = kPixelWidth;
  image.height = kHeight;
  image.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr) != 0;
}

}  // namespace preau
