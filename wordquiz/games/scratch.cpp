// Ten cells hide the word's letters, each with its place in the word. Every scratch costs points.
#include "toolkit/widgets/glyphs.h"
#include "wordquiz/games/games.h"

namespace preau::wordquiz {
namespace {

constexpr int kCells = 10;
constexpr LetterRow kRow{{2, 210}, 62, {2, kBlue, kCyan}};
constexpr Rect kStrip{{0, 210}, {639, 242}};
constexpr Rect kAnswerPanel{{0, 299}, {315, 373}};

void ShowGame(Machine& m, const Play& play) {
  ShowPage(m, {Cleared{{kWhite}}, Cell{2, 3},
               "Certaines cases bleues cachent une lettre du mot et le No de cette lettre ",
               "  dans le mot. Exemple : B4 veut dire que le B est la quatrième lettre du mot."_cp, "",
               "  Avec les flèches, choisis de GRATTER une case. Peut-être trouveras-tu une"_cp,
               "  lettre. Plus tu gratteras de cases, plus tu perdras de points avant de", "  trouver le mot."});
  DrawHeading(m, 128, 35, " GRATTAGE ");
  SSCORE(m, play);
  for (int cell = 0; cell < kCells; ++cell) {
    m.draw.FillBox({kRow.PlaceOf(cell), kRow.PlaceOf(cell) + Point{56, 20}}, kCyan);
  }
}

// Two nested boxes make a thick outline. Drawing the same lines in black takes the cursor away.
void DrawGridCursor(Machine& m, Point at, Colour colour) {
  m.draw.Box({at, at + Point{60, 22}}, colour);
  m.draw.Box({at + Point{1, 1}, at + Point{59, 22}}, colour);
}

Choice ChooseCell(Machine& m, const Question& question, int selected) {
  PrintWrapped(m, {10, 1}, {kYellow}, "Définition du mot à trouver : "_cp + question.definition);
  Erase(m, kAnswerPanel);
  TACTIV(m, KeyLine::Scratching);
  const auto paint = [&](int cell, bool highlighted) {
    DrawGridCursor(m, kRow.PlaceOf(cell) + Point{-2, -2}, highlighted ? kYellow : kBlack);
  };
  // The cursor wraps at both ends. Adding kCells - 1 steps back without a negative remainder, so
  // Left from cell 0 gives 9, and Right from 9 gives 0.
  return Choose(m, {.dropped_each_wait = 1}, selected, paint, [](Key key, int cell) -> Step {
    if (key == Key::Right) return {(cell + 1) % kCells};
    if (key == Key::Left) return {(cell + kCells - 1) % kCells};
    // The range test relies on F1, F2 and F3 following one another in Key.
    return {.item = cell, .ends = key >= Key::F1 && key <= Key::F3};
  });
}

// `index` is the place in the word that the shuffle gave this cell. For a word of six letters, the
// cells with 6 to 9 turn out empty; index 3 shows the fourth letter with the digit 4.
void Uncover(Machine& m, const std::string& word, int cell, int index) {
  if (index >= Length(word)) return kRow.Draw(m, cell, kNoLetter);
  kRow.Draw(m, cell, word[index]);
  CHIFFRES(m, static_cast<char>('1' + index), kRow.PlaceOf(cell) + Point{40, 12}, {4, kYellow, kCyan});
}

/// Nothing when the pupil cancels.
std::optional<std::string> AskWord(Machine& m, int length) {
  constexpr Cell kField{22, 15};
  EraseKeyRow(m);
  // The field is given twice: first to print one hidden mark per letter, then to bring the
  // position back to its start for typing.
  ShowPage(m, {Cell{kKeyRow, 1}, Ink{kYellow}, Unended{"Pour annuler : "}, Ink{kLightRed}, Unended{"F1"},
               Cell{20, 3}, Ink{kWhite}, "Ecris ta réponse puis tape sur ENTER."_cp, kField, Ink{kGreen},
               Repeat(kHidden, length), kField, Ink{kYellow}});
  m.draw.Box({{0, 300}, {314, 372}}, kLightMagenta);
  Answer answer = PRISEREP(m, Entry::Capitals);
  while (answer.key != Key::Enter) {
    if (answer.key == Key::F1) return std::nullopt;
    // Keys other than Enter and F1 resume the entry with the text so far, so nothing typed is
    // lost.
    answer = PRISEREP(m, Entry::Capitals, answer.text);
  }
  return answer.text;
}

}  // namespace

Outcome PlayScratch(Machine& m, Play& play, const Question& question) {
  const std::string word = question.Word();
  // Ten places are shared out among ten cells once per game, so a cell keeps its content for as
  // long as the game lasts.
  const std::vector<int> order = m.random.Order(kCells);
  ShowGame(m, play);
  Cell pass_at{21, 0};
  for (int selected = 0;;) {
    const auto [key, cell] = ChooseCell(m, question, selected);
    selected = cell;
    // The strip must be grabbed before the keys are served: a look-up clears the screen, and the
    // uncovered letters are recorded nowhere but in these pixels.
    const Patch strip = m.draw.Grab(kStrip);
    const Sequel sequel = PassOrLookUp(m, play, key, pass_at);
    if (sequel == Sequel::Passed) return Outcome::Passed;
    if (sequel == Sequel::Redraw) {
      m.draw.Put(kStrip.from, strip);
      SSCORE(m, play);
    }
    if (key == Key::Enter) {
      Uncover(m, word, cell, order[cell]);
      Score(m, play, -5);
    }

    const std::optional<std::string> typed = key == Key::F1 ? AskWord(m, Length(word)) : std::nullopt;
    // Without a typed word the optional is empty and equals no string, so both tests fail and the
    // choice of a cell goes on.
    if (typed == word) {
      Erase(m, kAnswerPanel);
      Score(m, play, 20);
      return Linger(m);
    }
    if (typed) {
      // After a first wrong word, the question about passing opens at column 50, where the refusal
      // is shown too.
      pass_at.col = 50;
      // A wrong word costs 10 points, 8 here and 2 in the refusal, which also draws the score.
      play.Add(-8);
      Refuse(m, play, {23, pass_at.col});
    }
  }
}

}  // namespace preau::wordquiz
