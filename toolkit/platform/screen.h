#pragma once

#include <string_view>

#include "toolkit/platform/display.h"
#include "toolkit/platform/text_device.h"

namespace preau {

/// Printing this character moves the cursor one column left.
inline constexpr char kCursorLeft = 29;

/// Text on the screen, in every mode.
///
/// A line wraps, and the screen scrolls, only when a further character needs the room: filling the last
/// cell or ending the last row leaves a laid-out screen as it is.
class Screen final : public TextDevice {
 public:
  explicit Screen(Display& display) : display_(display) {}

  /// Clears the screen to black and resets ink, palette and pen, even when the mode is the same.
  void SetMode(Mode mode);
  /// 40 or 80 columns of text. Does nothing when that is the screen in use.
  void SetWidth(int columns);
  [[nodiscard]] int Width() const override { return display_.Columns(); }
  [[nodiscard]] int Height() const { return display_.RowCount(); }

  void SetInk(Ink ink) override { ink_ = ink; }
  [[nodiscard]] Ink CurrentInk() const { return ink_; }

  /// Fills the screen with the ink's background and homes the cursor.
  void Clear();
  void Clear(Ink ink);

  /// A position off the screen is a run-time failure.
  void MoveTo(Cell cell);
  /// Where the next character will show.
  [[nodiscard]] Cell Cursor() const;

  using TextDevice::Print;
  using TextDevice::PrintLine;
  void Print(Cell at, std::string_view text);
  void Print(Cell at, Ink ink, std::string_view text);
  void PrintLine(Cell at, Ink ink, std::string_view text);

  /// The character last printed at a place.
  [[nodiscard]] char CharacterAt(Cell cell) const;

  /// The whole screen, to be put back later by `Restore`. Cursor and ink are not part of it.
  [[nodiscard]] Display Copy() const { return display_; }
  void Restore(const Display& copy) { display_ = copy; }

  /// Shows the caret at the cursor, or hides it.
  void ShowCaret(bool shown);

 private:
  void Put(char character) override;
  void EndLine() override;
  [[nodiscard]] int Column() const override { return cursor_.col; }

  void Require(Cell cell) const;
  void MakeRoom();
  void Scroll();
  void PaintGlyph(char character);
  [[nodiscard]] Ink ShownInk() const;

  Display& display_;
  Cell cursor_;  // May stand one past the last column or the last row.
  Ink ink_;
};

}  // namespace preau
