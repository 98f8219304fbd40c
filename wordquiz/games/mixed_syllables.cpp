// The words of list 2, whose clues are in list 3, are built from the syllables of list 1.
#include "wordquiz/games/games.h"

namespace preau::wordquiz {
namespace {

// One line for each syllable in the order of list 1, then the line for the whole word; `BuildWord`
// relies on that order. The menu starts lower as the words grow in number.
GraphicsMenu MenuOf(const Question& question) {
  GraphicsMenu menu{{}, {Count(question.list2) + 9, 6}, kCyan};
  // Cut to eight characters on the menu only; the word is built from the full syllable.
  for (const std::string& syllable : question.list1) menu.items.push_back(Blanks(4) + Padded(Left(syllable, 8), 8));
  menu.items.emplace_back(" MOT ENTIER ");
  return menu;
}

void ShowClue(Machine& m, const Play& play, const Question& question, int index) {
  SSCORE(m, play);
  DrawBand(m, {88, 16 * Count(question.list2) + 104}, kLightGreen);
  m.screen.Print({6, 31}, {kYellow}, " MOTS  A  TROUVER ");
  TACTIV(m, KeyLine::Menu);
  m.screen.Print({index + 7, 5}, {kLightCyan},
                 "MOT No" + Number(index + 1) + ": " + Element(question.list3, index));
}

/// Shows the word being built in its box, which stands lower when there are more clues above it.
void ShowBuilt(Machine& m, int word_count, const std::string& built) {
  constexpr int kRoom = 33;
  // With three words the area starts at 208 and the box at 216, below the band that `ShowClue`
  // ends at 152.
  const int top = 16 * word_count + 160;
  Erase(m, {{214, top}, {500, top + 48}});
  m.screen.Print({word_count + 12, 30}, {kYellow}, Left(built, kRoom));
  m.draw.Box({{220, top + 8}, {380, top + 40}}, kLightGreen);
}

/// `Sequel::GoOn` once the word is built.
Sequel BuildWord(Machine& m, Play& play, const Question& question, const std::string& word) {
  const GraphicsMenu menu = MenuOf(question);
  std::string built;
  // `selected` reopens the menu on the line last used.
  for (int selected = 0;;) {
    ShowBuilt(m, Count(question.list2), built);
    const auto [key, item] = MDEROULG(m, menu, selected);
    selected = item;
    // Leaving for the lexicon drops the syllables chosen so far, as `built` lives only in this
    // call.
    if (const Sequel sequel = PassOrLookUp(m, play, key, {15, 55}); sequel != Sequel::GoOn) return sequel;
    if (key != Key::Enter) continue;
    // An index past the syllables is the line for the whole word, and only then is the word
    // checked.
    if (item < Count(question.list1)) {
      built += question.list1[item];
    } else if (built == word) {
      return Sequel::GoOn;
    } else {
      Score(m, play, -2);
      Refuse(m, play, {15, 50});
      // A wrong word is emptied and begun again; a single syllable cannot be taken back.
      built.clear();
    }
  }
}

}  // namespace

Outcome PlayMixedSyllables(Machine& m, Play& play, const Question& question) {
  const Words& words = question.list2;
  ShowPage(m,
           {Cleared{{kWhite}}, Cell{2, 1},
            "   J'ai mélangé les syllabes qui forment les"_cp + Number(Count(words)) + "mots que tu dois trouver.",
            " Construis chaque mot syllabe par syllabe, et quand ce mot sera construit, tu",
            " choisiras la ligne < MOT ENTIER >."});
  DrawHeading(m, 72, 31, " SYLLABES MELANGEES ");
  for (int index = 0; index < Count(words);) {
    ShowClue(m, play, question, index);
    const Sequel sequel = BuildWord(m, play, question, words[index]);
    if (sequel == Sequel::Passed) return Outcome::Passed;
    // `index` stays, so the same clue is shown again and its word starts from nothing.
    if (sequel == Sequel::Redraw) continue;
    Score(m, play, 10);
    m.screen.Print({index + 7, Length(Element(question.list3, index)) + 20}, {kYellow}, "--> " + words[index]);
    ++index;
  }
  return Linger(m);
}

}  // namespace preau::wordquiz
