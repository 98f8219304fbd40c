/*
 * Lets the pupil pick a word from three columns and read its text. LEXIQUE draws the page, FDEROUL
 * runs the chooser with the moves that Navigate works out, and the result leads to the picture, an
 * entry or the way out. After a picture or an entry, the list is drawn afresh. Item 0 is the
 * return to the game, so the lexicon's words start at item 1.
 */
#include "wordquiz/browser.h"

#include <algorithm>

#include "toolkit/widgets/columns.h"
#include "toolkit/widgets/page.h"
#include "wordquiz/lexicon.h"
#include "wordquiz/widgets.h"

namespace preau::wordquiz {
namespace {

constexpr ColumnLayout kLayout{.first = {1, 2}, .rows = 20, .pitch = 20};
constexpr int kBackToGame = 0;

// clang-format off
constexpr auto kLegend = std::to_array<PageItem>({
    Cleared{{kLightRed}}, Cell{26, 1}, Unended{" L E X I Q U E : "},
    Ink{kYellow}, " Sur quel mot veux-tu des précisions?"_cp,
    Cell{28, 1}, Ink{kGrey}, "1ère lettre du mot    ↑ ↓ → ←   Home    End   ENTER"_cp,
    Cell{28, 60}, Ink{kLightRed}, Unended{" F1 "}, Ink{kYellow}, "= Voir l'image",
});
// clang-format on

// The sixtieth word does not start a fourth column: it goes under the third.
Cell PlaceOf(int item) { return item < 3 * kLayout.rows ? kLayout.Place(item) : kLayout.Place(item - 1).Down(1); }

Step Navigate(const Items& words, Key key, int selected) {
  // A move off either end lands on the return item: with 30 items, Right from 15 gives 35, hence
  // 0.
  const auto or_back = [&](int item) { return Step{item >= 0 && item < Count(words) ? item : kBackToGame}; };
  switch (key) {
    case Key::Up: return or_back(selected - 1);
    case Key::Down: return or_back(selected + 1);
    case Key::Left: return or_back(selected - kLayout.rows);
    case Key::Right: return or_back(selected + kLayout.rows);
    case Key::Home: return {kBackToGame};
    case Key::End: return {Count(words) - 1};
    default: break;
  }
  // The search starts at item 1, so R does not find "Retour-jeu", and at the top each time, so the
  // same letter gives the same word. Without a match the selection stays, and F1 ends the choice
  // there.
  const char initial = Upper(CharacterOf(key));
  for (int item = 1; item < Count(words) && IsCapital(initial); ++item) {
    if (words[item].starts_with(initial)) return {item};
  }
  return {.item = selected, .ends = key == Key::F1};
}

/// The three-column chooser, up to Enter or F1.
Choice FDEROUL(Machine& m, const Items& words) {
  const auto paint = [&](int item, bool highlighted) {
    m.screen.Print(PlaceOf(item), {highlighted ? kYellow : kGrey}, words[item]);
  };
  for (int item = 0; item < Count(words); ++item) paint(item, false);
  const auto navigate = [&](Key key, int item) { return Navigate(words, key, item); };
  // An escaped choice is taken again from the item it had reached, so it does not leave the list.
  Choice choice = Choose(m, {.dropped_on_entry = 1}, kBackToGame, paint, navigate);
  while (choice.Escaped()) choice = Choose(m, {}, choice.item, paint, navigate);
  return choice;
}

void ShowEntry(Machine& m, const LexiconEntry& entry) {
  ShowPage(m, {Cleared{{kLightRed}}, Unended{"DOCUMENTATION : "}, Ink{kYellow}, entry.word});
  PrintWrapped(m, {5, 2}, {kLightGreen}, entry.text, 78);
  m.draw.Box({{0, 48}, {639, 128}}, kWhite);
}

}  // namespace

void LEXIQUE(Machine& m, const std::string& base, std::string_view picture) {
  const std::vector<LexiconEntry> lexicon = LoadLexicon(m.files, base);
  Items words{"Retour-jeu"};
  for (const LexiconEntry& entry : lexicon) words.push_back(entry.word);
  while (true) {
    ShowPage(m, kLegend);
    const auto [key, item] = FDEROUL(m, words);
    // Tested before the item, so F1 shows the picture even from the return item.
    if (key == Key::F1) {
      m.draw.LoadPlane(picture);
    } else if (item == kBackToGame) {
      return;
    } else {
      // Less one, for the return item that heads the list.
      ShowEntry(m, lexicon[item - 1]);
    }
    CONTINUE(m);
  }
}

}  // namespace preau::wordquiz
