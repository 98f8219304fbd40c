// The mixed letters blink in the order of the word, and each one that does costs points.
#include "wordquiz/games/games.h"

namespace preau::wordquiz {
namespace {

// Letter i of the word stands in cell cells[i]: CHAT with cells 2, 0, 3, 1 shows as HTCA.
struct MixedWord {
  std::string word;
  /// The cell of each of its letters.
  std::vector<int> cells;
  LetterRow row;
};

void DrawLetters(Machine& m, const MixedWord& mixed) {
  for (int i = 0; i < Length(mixed.word); ++i) mixed.row.Draw(m, mixed.cells[i], mixed.word[i]);
  // The place after the last letter gives the right edge, so the box fits a word of any length.
  m.draw.Box({{mixed.row.first.x - 16, 176}, {mixed.row.PlaceOf(Length(mixed.word)).x + 8, 200}}, kYellow);
}

void ShowGame(Machine& m, const Play& play, const Question& question, const MixedWord& mixed) {
  m.screen.Print({6, 4}, {kWhite}, "Quand tu seras prêt(e), tu appuieras sur une touche."_cp);
  DrawHeading(m, 104, 30, " LETTRES CLIGNOTANTES ");
  SSCORE(m, play);
  PrintWrapped(m, {9, 2}, {kYellow}, question.definition, 77);
  DrawBand(m, {120, 216}, kLightGreen);
  m.screen.Print({8, 31}, {kYellow}, " MOT  A  TROUVER ");
  DrawLetters(m, mixed);
}

/// Goes through the word, or stops at a key.
void BlinkInTurn(Machine& m, Play& play, const MixedWord& mixed) {
  // An even number, so a letter that blinks to the end is left in its normal style. Twelve
  // drawings of 0.15 s make 1.8 s a letter.
  constexpr int kDrawings = 12;
  constexpr LetterStyle kReversed{1, kBlack, kYellow};
  m.screen.Print({kKeyRow, 2}, {kYellow}, "Quand tu voudras écrire le mot, tu appuieras sur une touche."_cp);
  // Keys struck earlier would otherwise stop the blinking at once.
  m.keyboard.Drop();
  for (int i = 0; i < Length(mixed.word); ++i) {
    // Charged before the letter blinks: a key during the third letter has already cost 6 points.
    Score(m, play, -2);
    for (int drawing = 0; drawing < kDrawings; ++drawing) {
      LETTRES(m, mixed.word[i], mixed.row.PlaceOf(mixed.cells[i]), drawing % 2 == 0 ? kReversed : mixed.row.style);
      DELAI(m, 0.15s);
      if (m.keyboard.TakePending()) return;
    }
  }
}

Answer AskWord(Machine& m, int length) {
  // Centred on column 21: seven letters start at 21 - 3 = 18.
  const Cell field{19, 21 - length / 2};
  TACTIV(m, KeyLine::Writing);
  m.screen.Print({field.row, 1}, Blanks(48));
  m.draw.Box({{40, 264}, {296, 324}}, kLightGreen);
  // The field is given twice: the second brings the cursor back to the start of the hidden marks,
  // for the typing.
  ShowPage(m,
           {Cell{17, 10}, Ink{kLightCyan}, " Ecris le mot à trouver "_cp, field, Repeat(kHidden, length), field});
  return PRISEREP(m, Entry::Capitals);
}

}  // namespace

Outcome PlayBlinkingLetters(Machine& m, Play& play, const Question& question) {
  const int length = Length(question.Word());
  // The order is drawn once, before the loop, so a new try shows the same mixture.
  const MixedWord mixed{question.Word(), m.random.Order(length), {{CentredX(30 * length), 184}, 30, {1, kYellow}}};
  m.keyboard.Drop();
  ShowPage(m, {Cleared{{kWhite}}, Cell{2, 1},
               "   Les lettres du mot à trouver sont mélangées. Elles clignoteront dans"_cp,
               "   l'ordre du mot. La 1ère qui clignotera sera la 1ère du mot, et ainsi"_cp, "   de suite."});
  while (true) {
    ShowGame(m, play, question, mixed);
    CONTINUE(m);
    BlinkInTurn(m, play, mixed);
    // A key may have stopped the blinking on a reversed letter, so the row is drawn again.
    DrawLetters(m, mixed);

    const auto [key, typed] = AskWord(m, length);
    if (key == Key::F1) Erase(m, {{40, 248}, {384, 324}});
    if (PassOrLookUp(m, play, key, {16, 50}) == Sequel::Passed) return Outcome::Passed;
    // Another key starts a new round without the penalty for a wrong word, but the blinking costs
    // points again.
    if (key != Key::Enter) continue;
    if (typed == mixed.word) {
      Score(m, play, 20);
      return Linger(m);
    }
    play.Add(-3);
    Refuse(m, play, {20, 50});
  }
}

}  // namespace preau::wordquiz
