// The right-hand side of the game screen: the answer, the gauge and the messages.
#pragma once

#include "toolkit/widgets/editor.h"

namespace preau::cabinet {

/// A message's number is also the colour of its box.
enum class Message {
  NoKeyNumber = 1,
  Wrong,
  Help,
  GaugeFull,
  BombArmed,
  AllOpen,
  LevelUp,
  TooSlow,
  AskStop,
  TimeOver,
  TimeLeft,
};

void DrawPanels(Machine& m, int level);

/// Asks for a number of up to three digits, until Enter, Escape, F4 or F6. An armed bomb ticks meanwhile.
Answer EditLine(Machine& m, bool armed);

void ShowPenalties(Machine& m, int penalties);

/// `value` is the points of `Wrong`, or the seconds of `TimeLeft`.
void ShowGameMessage(Machine& m, Message message, int value = 0);
void ClearMessage(Machine& m);

/// Leaves time to read the message on show, if any, before another takes its place.
void LetMessageBeRead(Machine& m);

}  // namespace preau::cabinet
