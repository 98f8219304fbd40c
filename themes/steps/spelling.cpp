// Step 3: spelling a word letter by letter. A wrong letter is never written.
#include "themes/steps/steps.h"
#include "toolkit/widgets/editor.h"

namespace preau::themes {
namespace {

constexpr Cell kBigWord{10, 54};
constexpr EditorRules kOneLetter{
    .longest = 1, .capitals = true, .last_function_key = 1, .single_key = true, .dropped_on_entry = 0};

// Asks until the letter is found or given. The index counts from 0 in the word, so the first one
// asked, at index 1, falls exactly on second_letter.
Outcome AskLetter(Machine& m, Run& run, const Spelling& spelling, int index, int errors_before_word) {
  // The cell of the second letter is relative to the sentence: its row 1 is moved to kSentenceRow.
  const Cell at = spelling.second_letter.Down(Spelling::kSentenceRow - 1).Right(index - 1);
  const char letter = spelling.word[index];
  while (true) {
    // The cursor goes back to the gap before each try, since the messages of a wrong letter may
    // have moved it.
    m.screen.MoveTo(at);
    const Key key = EditAnswer(m, kOneLetter).key;
    if (key == Key::Escape && ConfirmStop(m, kStopQuestion)) return Outcome::Left;
    // F1 gives the letter at the price of one error; the break leads to the line that prints it.
    if (AsScanCode(key) == Key::F1) {
      CountError(m, run);
      break;
    }
    // Keys other than capitals are ignored without an error. That includes an Escape after which
    // the pupil chose to stay.
    if (!IsCapital(CharacterOf(key))) continue;
    if (CharacterOf(key) == letter) break;

    CountError(m, run);
    ShowBigNo(m, kBigWord);
    // Only the errors of this word matter here, including those from F1: with 5 before the word
    // and 8 now, the difference of 3 brings up the explanation.
    if (run.errors - errors_before_word > kErrorsBeforeHelp) {
      ShowPage(m, {Blanked{FullRows(14, 18), {kYellow}}, Cell{15, 1}, run.theme.Explanation(spelling.explanation)});
    }
  }
  m.screen.Print(at, kPanelInk, std::string{letter});
  return Outcome::Done;
}

Outcome SpellWord(Machine& m, Run& run, const Spelling& spelling) {
  ShowPage(
      m, {kBlankStep, Blanked{FullRows(1, 4), kPanelInk}, Cell{Spelling::kSentenceRow, 1}, spelling.sentence,
          Cell{20, 2}, kYellowInk, "Ecris en MAJUSCULES ce qui manque au mot. Si tu ne sais pas, appuie sur F1."});
  const int errors_before_word = run.errors;
  // The first letter is never asked: a word of four letters asks for indexes 1 to 3.
  for (int index = 1; index < Length(spelling.word); ++index) {
    if (AskLetter(m, run, spelling, index, errors_before_word) == Outcome::Left) return Outcome::Left;
  }
  ShowBigYes(m, kBigWord);
  return Outcome::Done;
}

}  // namespace

Outcome PlaySpelling(Machine& m, Run& run) {
  m.keyboard.Drop();
  for (const Spelling& spelling : run.theme.spellings) {
    if (SpellWord(m, run, spelling) == Outcome::Left) return Outcome::Left;
  }
  return Outcome::Done;
}

}  // namespace preau::themes
