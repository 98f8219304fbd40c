// Typing at the cursor, in the ink in force.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/platform/machine.h"

namespace preau {

/// The defaults are those of `PRISEREP`.
struct EditorRules {
  int longest;
  bool capitals = false;
  /// The only characters taken; empty for every printable one.
  std::string_view accepted{};
  bool escape_ends = true;
  /// F1 up to this one end the typing; 0 for none.
  int last_function_key = 9;
  /// Whether Left and Delete erase, as Backspace always does.
  bool left_erases = true;
  /// Whether a character too many, or nothing to erase, beeps.
  bool beeps = false;
  /// The first character taken ends the typing, as the answer's key and its whole text. It is not shown.
  bool single_key = false;
  int dropped_on_entry = 1;
  Stir stir = Stir::No;
};

struct Answer {
  Key key;
  std::string text;
};

/// Shows the caret at the cursor for as long as it lives.
class Caret {
 public:
  explicit Caret(Machine& m) : screen_(m.screen) { screen_.ShowCaret(true); }
  Caret(const Caret&) = delete;
  Caret& operator=(const Caret&) = delete;
  ~Caret() { screen_.ShowCaret(false); }

 private:
  Screen& screen_;
};

/// `started` is text that already stands on the screen, just before the cursor.
Answer EditAnswer(Machine& m, const EditorRules& rules, std::string started = {});
/// The same with keys that the caller waits for: it may sound a clock meanwhile, or keep some keys back.
Answer EditAnswer(Machine& m, const EditorRules& rules, const std::function<Key()>& next_key,
                  std::string started = {});

/// Takes an answer, up to Enter, Escape or one of F1 to F9.
inline Answer PRISEREP(Machine& m, int longest) { return EditAnswer(m, {longest}); }

/// A line up to Enter, as typed, then a line end. Escape erases it and gives an empty line. It stops growing
/// at `longest` characters: by default, at the edge of the screen.
std::string ReadLine(Machine& m, std::optional<int> longest = std::nullopt);

/// A whole number within the limits, asked again in the same place until it is one. An empty line counts as 0.
int ReadNumber(Machine& m, int lowest, int highest);

}  // namespace preau
