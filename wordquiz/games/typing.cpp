// Each letter shown must be typed in time. A slip or a delay starts the word again.
#include <array>

#include "wordquiz/games/games.h"

namespace preau::wordquiz {
namespace {

// One line of the menu: how long the pupil has for each letter, and the points that a right letter
// earns. The same points scale the penalties in TypeLetter.
struct Level {
  std::string_view item;
  Seconds time;
  int points;
};

constexpr auto kLevels = std::to_array<Level>({
    {"      Débutant      "_cp, 4s, 1},
    {"      Amateur       ", 3s, 3},
    {"      Confirmé      "_cp, 2s, 5},
    {"    Professionnel   ", 1s, 8},
});

/// Nothing when the pupil gives up.
std::optional<Level> ChooseLevel(Machine& m, const Play& play) {
  GraphicsMenu menu{{}, {10, 30}, kCyan};
  // The items follow the order of kLevels, so the number that InsistOnMenu returns is also the
  // index of the level. The item added after them has the number Count(kLevels), here 4, and means
  // giving up.
  for (const Level& level : kLevels) menu.items.emplace_back(level.item);
  menu.items.emplace_back("    Tu abandonnes   ");
  SSCORE(m, play);
  m.screen.Print({9, 30}, {kLightRed}, " Choisis ton niveau ");
  const int item = InsistOnMenu(m, menu);
  if (item == Count(kLevels)) return std::nullopt;

  m.screen.Print({20, 20}, {kWhite}, "Quand tu seras prêt, tape sur une touche."_cp);
  m.draw.Box({{140, 300}, {480, 320}}, kLightRed);
  CONTINUE(m, kBlack);
  return kLevels[item];
}

bool TypeLetter(Machine& m, Play& play, char letter, const Level& level) {
  m.draw.FillBox({{280, 150}, {340, 194}}, kCyan);
  m.draw.Box({{283, 153}, {337, 191}}, kLightMagenta);
  LETTRES(m, letter, {288, 160}, {2, kYellow, kCyan});
  // Keys typed before the letter was shown must not count as the answer, so they are dropped
  // between the drawing and the timed wait.
  m.keyboard.Drop();
  const std::optional<Key> key = m.keyboard.WaitFor(level.time);
  // A small letter is accepted for a capital. An empty `key` means that the time ran out, which
  // the banner and the penalty below tell apart from a slip.
  if (key && (CharacterOf(*key) == letter || Upper(CharacterOf(*key)) == letter)) return true;

  m.screen.Clear();
  if (key) {
    ShowBanner(m, {{160, 58}, {458, 84}}, kLightMagenta, {5, 24}, " E R R E U R   D E   F R A P P E ");
  } else {
    ShowBanner(m, {{200, 58}, {418, 84}}, kLightRed, {5, 30}, " T R O P   T A R D ");
  }
  m.speaker.Beep();
  // At 5 points a letter, a slip costs 15 and a delay 10. The points earned by the letters before
  // it stay.
  play.Add((key ? -3 : -2) * level.points);
  return false;
}

bool TypeWord(Machine& m, Play& play, const Question& question, const Level& level) {
  const std::string word = question.Word();
  const int left = CentredX(23 * Length(word) + 20);
  const LetterRow row{{left + 23, 96}, 23, {1, kYellow}};
  ShowPage(m, {Cleared{{kLightRed}}, " MOT  A  TROUVER :"});
  PrintWrapped(m, {3, 1}, {kYellow}, question.definition);
  SSCORE(m, play);
  for (int index = 0; const char letter : word) {
    if (!TypeLetter(m, play, letter, level)) return false;
    row.Draw(m, index++, letter);
    // The frame has the width of the whole word from the first letter on, so it shows how many are
    // still to come.
    m.draw.Box({{left, 88}, {left + 23 * Length(word) + 32, 112}}, kLightMagenta);
    Score(m, play, level.points);
  }
  return true;
}

}  // namespace

Outcome PlayTyping(Machine& m, Play& play, const Question& question) {
  ShowPage(m,
           {Cleared{{kWhite}}, Cell{3, 8}, "Je vais afficher un mot lettre par lettre. Tu devras écrire chaque"_cp,
            Block{4, 7}, " lettre le plus vite possible. Si tu fais une erreur de frappe ou",
            " si tu tardes trop à écrire, il faudra recommencer depuis le début."_cp});
  DrawHeading(m, 88, 35, " DACTYLO ");
  CONTINUE(m);
  while (const std::optional<Level> level = ChooseLevel(m, play)) {
    // After a slip or a delay the pupil chooses a level again, and may take an easier one or give
    // up.
    if (!TypeWord(m, play, question, *level)) continue;
    CONTINUE(m);
    return Outcome::Found;
  }
  return Outcome::Passed;
}

}  // namespace preau::wordquiz
