/*
 * Plays one game for one pupil, from the first drawing of the cabinet to the last key press.
 * PlayLevel reads answers in a loop and treats each as a move, a request or a mistake; the
 * functions above it change the Game and redraw what changed. The Outcome it returns decides the
 * rest: leaving ends at once, while the other three show a verdict and wait for a key. A win in
 * time is saved before its verdict appears.
 */
#include "cabinet/play.h"

#include <algorithm>
#include <utility>

#include "cabinet/drawing.h"
#include "cabinet/game.h"
#include "cabinet/panels.h"
#include "toolkit/widgets/prompts.h"

namespace preau::cabinet {
namespace {

enum class Outcome { Left, WonInTime, WonTooLate, Exploded };

constexpr Cell kVerdictAt{24, 2};

bool ConfirmStop(Machine& m) {
  ShowGameMessage(m, Message::AskStop);
  const Key reply = AwaitOneOf(m, {KeyOf('O'), KeyOf('N')});
  ClearMessage(m);
  return reply == KeyOf('O');
}

void Penalise(Machine& m, Game& game, int points) {
  game.penalties += points;
  ShowPenalties(m, game.penalties);
  if (game.penalties < kFullGauge) return;
  LetMessageBeRead(m);
  ShowGameMessage(m, Message::GaugeFull);
  // EmptyGauge may name a drawer to shut again and also changes the points, so the gauge is drawn
  // a second time below.
  if (const std::optional<int> drawer = game.EmptyGauge()) CloseDrawer(m, game.cabinet, *drawer);
  ShowPenalties(m, game.penalties);
}

void Help(Machine& m, Game& game) {
  if (!game.level.hides_number) return;
  ShowGameMessage(m, Message::Help);
  ShowStartNumber(m, game.number);
  Penalise(m, game, 1);
}

void MoveTo(Machine& m, Game& game, int result) {
  // The number changes even when no drawer has this key-number: a right result is still a step on
  // the way to one.
  game.number = result;
  ShowStartNumber(m, game.level.hides_number ? std::nullopt : std::optional(result));
  const std::optional<int> drawer = game.DrawerWithKey(result);
  if (!drawer) {
    ShowGameMessage(m, Message::NoKeyNumber);
  } else if (!game.cabinet.drawers[*drawer].open) {
    game.Open(*drawer);
    OpenDrawer(m, game.cabinet, *drawer);
    if (game.cabinet.drawers[*drawer].content == Content::Bomb) ShowGameMessage(m, Message::BombArmed);
  }
}

Outcome PlayLevel(Machine& m, Game& game) {
  const Seconds start = m.clock.Now();
  const auto remaining = [&] {
    // Elapsed time is cut to whole seconds: with 600 allowed, 100.5 seconds gone leave 500.
    return game.level.seconds_allowed - static_cast<int>((m.clock.Now() - start) / 1s);
  };
  bool told_time_over = false;
  while (!game.IsWon()) {
    ShowOperations(m, game.operations, game.number);
    // std::exchange runs only once time is up and returns the old flag, so the notice comes once
    // and play goes on.
    if (remaining() <= 0 && !std::exchange(told_time_over, true)) {
      LetMessageBeRead(m);
      ShowGameMessage(m, Message::TimeOver);
    }
    const auto [key, text] = EditLine(m, game.armed);
    // An empty line counts as 0, since std::stoi throws on text without digits.
    const int value = text.empty() ? 0 : std::stoi(text);
    if (key == Key::Escape) {
      if (ConfirmStop(m)) return Outcome::Left;
    } else if (key == Key::F4) {
      Help(m, game);
    } else if (key == Key::F6) {
      const int seconds = remaining();
      told_time_over = seconds <= 0;
      ShowGameMessage(m, told_time_over ? Message::TimeOver : Message::TimeLeft, seconds);
    } else if (game.IsResult(value)) {
      MoveTo(m, game, value);
    } else if (game.armed) {
      // Right results are tested first, so an armed bomb goes off only on a mistake.
      return Outcome::Exploded;
    } else {
      ShowGameMessage(m, Message::Wrong, game.level.penalty);
      Penalise(m, game, game.level.penalty);
    }
  }
  // The clock is read again after the winning move, so the time spent thinking about it counts.
  return remaining() > 0 ? Outcome::WonInTime : Outcome::WonTooLate;
}

void AnnounceWin(Machine& m, Outcome outcome, int level) {
  const bool in_time = outcome == Outcome::WonInTime;
  if (in_time) {
    m.draw.SetPalette(kBlack, kStandardPalette[kLightRed]);
    m.draw.SetPalette(kWhite, kStandardPalette[kBlack]);
    m.screen.Print(kVerdictAt, {kWhite}, " BRAVO, tu as réussi."_cp);
  } else {
    m.screen.Print(kVerdictAt, {kWhite}, " Tu as réussi, mais tu as mis trop de temps."_cp);
    m.screen.Print(kVerdictAt.Down(1), "La prochaine fois, tu seras sûrement plus rapide."_cp);
  }
  ShowGameMessage(m, Message::AllOpen);
  if (level == kTopLevel) return;
  LetMessageBeRead(m);
  ShowGameMessage(m, in_time ? Message::LevelUp : Message::TooSlow);
}

}  // namespace

void PlayCabinet(Machine& m, Classroom& classroom, int pupil) {
  const int level = classroom.pupils[pupil].level;
  Game game(m.random, level);
  m.screen.Clear({kWhite});
  DrawCabinet(m);
  DrawPanels(m, level);
  ShowDrawerNumbers(m, game.cabinet);
  ShowStartNumber(m, game.number);

  const Outcome outcome = PlayLevel(m, game);
  if (outcome == Outcome::Left) return;
  if (outcome == Outcome::WonInTime) {
    std::vector<Pupil> pupils = classroom.pupils;
    pupils[pupil].level = std::min(level + 1, kTopLevel);
    SavePupilList(m.files, classroom, pupils);
  }
  m.draw.FillBox({{0, 180}, {500, 199}}, kBlack);
  if (outcome == Outcome::Exploded) {
    ShowExplosion(m, game.cabinet.bomb);
    m.screen.Print(kVerdictAt, {kWhite}, "Maladroit !! Tu as fait exploser la bombe !!");
  } else {
    AnnounceWin(m, outcome, level);
  }
  m.keyboard.Wait();
}

}  // namespace preau::cabinet
