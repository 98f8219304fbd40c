#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/platform/machine.h"
#include "toolkit/testing/scripted_host.h"

namespace preau {

/// Enter Esc Backspace Tab Space Up Down Left Right Home End PgUp PgDn Del F1 to F10 PrintScreen.
std::optional<Key> KeyNamed(const std::string& name);

/// Somebody at the keyboard of a real program. Texts are CP437.
class Player {
 public:
  /// Starts the program on a folder and runs it up to its first wait for a key.
  Player(const Program& program, std::string folder, HostOptions options = {});
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;
  ~Player() { host_.Close(); }

  /// After each key the program runs until it waits for the next one, through pauses and tones.
  void Press(Key key);
  void Press(std::initializer_list<Key> keys);
  void Type(std::string_view text);
  /// Types digits as a French keyboard gives them without Shift: « & é " ' ( - è _ ç à » for 1 to 9 and 0.
  void TypeOnFrenchDigitRow(std::string_view digits);
  /// Types the text, then Enter.
  void Enter(std::string_view text = {});
  /// Goes that many items down a menu, and confirms.
  void Pick(int item);
  /// Puts a key in the buffer; nothing runs.
  void Buffer(Key key) { host_.Buffer(key); }
  void Wait(Seconds length) { host_.RunFor(length); }
  /// Closes the window: the program ends at its next wait, as in a real one.
  void Close() { host_.Close(); }

  [[nodiscard]] bool IsWaiting() const { return host_.CurrentState() == ScriptedHost::State::Waiting; }
  /// Nothing while the program goes on.
  [[nodiscard]] std::optional<Ending> Ended() const { return ending_; }
  [[nodiscard]] const Successor& NextProgram() const { return machine_.successor; }
  [[nodiscard]] Seconds Now() const { return machine_.clock.Now(); }

  [[nodiscard]] const Display& Shown() const { return machine_.Shown(); }
  /// As a person sees it, at its full width. Rows count from 1.
  [[nodiscard]] std::string Row(int row) const { return Shown().VisibleRows().at(row - 1); }
  [[nodiscard]] std::optional<Cell> Find(std::string_view text) const;
  [[nodiscard]] bool Sees(std::string_view text) const { return Find(text).has_value(); }
  [[nodiscard]] Ink InkAt(Cell cell) const { return Shown().At(cell).ink; }

  /// Since the last key or wait: whether the text was on show during a pause, and how many beeps sounded.
  [[nodiscard]] bool Glimpsed(std::string_view text) const;
  [[nodiscard]] int Beeps() const;
  [[nodiscard]] const HostLog& Log() const { return host_.Log(); }

  /// The screen in UTF-8, one line a row.
  [[nodiscard]] std::string ScreenText() const;
  /// The screen as a 640 x 480 picture. False when the file cannot be written.
  [[nodiscard]] bool SavePng(const std::string& path) const;

 private:
  ScriptedHost host_;
  Machine machine_;
  std::optional<Ending> ending_;
};

}  // namespace preau
