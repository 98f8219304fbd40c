/*
 * Plays a program with random moves until enough keys are struck, the program ends or a new
 * failure is logged. Each move draws one number below 1000, and the ranges it falls in decide what
 * is typed or pressed.
 */
#include "tests/monkey.h"

namespace preau {
namespace {

using enum Key;

// Repeated entries raise the odds: Down is three of the seven.
constexpr std::array kArrows = {Up, Down, Down, Down, Left, Right, Right};
constexpr std::array kOtherKeys = {Escape, Space,    Space,  Backspace, Backspace, Tab, Home, End,
                                   PageUp, PageDown, Delete, F1,        F1,        F2,  F2,   F3,
                                   F4,     F5,       F6,     F7,        F8,        F9,  F10};

int EnterText(Player& player, const std::string& text) {
  player.Enter(text);
  return Length(text) + 1;
}

}  // namespace

// A whole text is one move, so the total may pass the limit: 100 characters and their Enter add
// 101.
int Monkey::Play(Player& player, int most) {
  const std::size_t failures = player.Log().failures.size();
  int struck = 0;
  while (struck < most && !player.Ended() && player.Log().failures.size() == failures) struck += Move(player);
  return struck;
}

int Monkey::Move(Player& player) {
  const int draw = random_.Below(1000);
  if (draw < 3) return EnterText(player, Repeat(random_.Pick(std::string("9a .")), random_.Between(10, 100)));
  // With no known words, draws 3 to 29 go on to the next line and type a word from the screen.
  if (draw < 30 && !known_words_.empty()) return EnterText(player, random_.Pick(known_words_));
  if (draw < 60) return EnterText(player, WordOnScreen(player));
  if (draw < 100)
    return EnterText(player, std::to_string(random_.Below(random_.Pick(std::array{3, 10, 50, 99999}))));
  // No return here: draws 100 to 119 wait, buffer an arrow and press Enter, and count as one key.
  if (draw < 120) player.Wait(Seconds(random_.Uniform() * 20));
  if (draw < 130) player.Buffer(random_.Pick(kArrows));

  if (draw < 380) {
    player.Press(Key::Enter);
  } else if (draw < 620) {
    player.Press(random_.Pick(kArrows));
  } else if (draw < 760) {
    player.Press(random_.Pick(kOtherKeys));
  } else if (draw < 940) {
    player.Press(KeyOf(random_.Pick(std::string("abcdefghijklmnopqrstuvwxyz0123456789"))));
  } else {
    player.Press(KeyOf(static_cast<char>(random_.Between(' ', 255))));
  }
  return 1;
}

std::string Monkey::WordOnScreen(const Player& player) {
  std::string text;
  // Unprintable cells become blanks, so that they part words rather than join them.
  for (const TextCell& cell : player.Shown().cells)
    text += IsPrintable(KeyOf(cell.character)) ? cell.character : ' ';
  const std::vector<std::string> words = Split(text);
  return words.empty() ? "" : random_.Pick(words).substr(0, 20);
}

}  // namespace preau
