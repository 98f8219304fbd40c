// Typing an answer in big digits, while the clock's bar empties.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/platform/machine.h"

namespace preau::operations {

/// The place for an answer of so many characters, in the middle of the screen.
class AnswerBox {
 public:
  explicit AnswerBox(int length) : length_(length), left_((kPixelWidth - 39 * length) / 2) {}

  [[nodiscard]] bool IsFilledBy(std::string_view text) const { return Length(text) >= length_; }
  /// What `MESSAGEC` takes to centre the whole answer.
  [[nodiscard]] int TextX() const { return left_ - 36; }

  void Draw(Machine& m) const;
  void Show(Machine& m, std::string_view text) const;

 private:
  int length_;
  int left_;
};

struct Reply {
  enum class End { Entered, Left, TimeOver };

  End end;
  std::string text{};
};

void ClearClock(Machine& m);

/// Without `seconds` there is no clock. F7 switches the sound.
Reply ReadTimedAnswer(Machine& m, const AnswerBox& box, std::optional<int> seconds, bool& sound);

}  // namespace preau::operations
