/*
 * Plays the exercise where words of a sentence are hidden behind stars and must be typed.
 * PlaySentence prints the sentence, covers the words that ErasedWords picks for the level, and
 * hands them one by one to FindWord. FindWord repeats hint, typing and judging until the word is
 * right, has been given away or the pupil leaves. Positions refer to the padded sentence, and
 * PrintInPlace turns them into screen cells.
 */
#include "reading/exercises/exercises.h"
#include "reading/key_line.h"
#include "toolkit/widgets/editor.h"

namespace preau::reading {
namespace {

constexpr int kSentenceRow = 5;
constexpr int kHintRow = 13;

// clang-format off
constexpr auto kExample = std::to_array<PageItem>({
    Cleared{{kWhite}}, Cell{2, 5}, "Voici une phrase incomplète:"_cp,
    Ink{kYellow}, "", "  Dans ** jardin ** facteur, poussent des fleurs ** toutes les couleurs.",
    Framed{FullRows(1, 5), {kLightRed}},
    kKeyLine,

    Ink{kLightCyan}, Cell{6, 3}, "A la place des étoiles, il y a 3 mots de 2 lettres. Tu devras les écrire."_cp,
    Framed{FullRows(1, 7), {kLightRed}},
    kKeyLine,

    Ink{kWhite}, Cell{8, 3}, "Bien sûr, tu as deviné que les mots à trouver sont :"_cp,
    Block{9, 20}, "- le", "- du", "- de",
    Framed{FullRows(1, 12), {kLightRed}},
    kKeyLine,
});
// clang-format on

void PrintInPlace(Machine& m, const Run& run, int position, Ink ink, std::string_view text) {
  // The background is set here whatever the caller asks, so an ink for the sentence needs a
  // foreground alone.
  ink.bg = run.CHARCOUL(kBlue);
  m.screen.Print(PlaceOf(position, kSentenceRow, run.Width()), ink, text);
}

void Hide(Machine& m, const Run& run, const Word& word, Ink stars) {
  for (int position = word.position; const char character : word.text) {
    // Apostrophes and hyphens stay visible: "s'apprête" is shown as one star, the apostrophe and
    // seven stars.
    const bool shows = character == '\'' || character == '-';
    PrintInPlace(m, run, position++, shows ? Ink{kYellow} : stars, std::string{shows ? character : '*'});
  }
}

int HintBoxColumn(const Run& run) { return run.IsWide() ? 13 : 3; }

void ShowHint(Machine& m, const Run& run, const Word& word, int letters) {
  const int left = HintBoxColumn(run);
  // The frame spans 33 columns. The label takes 15, the blinking first letter 1 and the rest 14,
  // which fills the line up to the right edge and wipes a longer hint left by the word before.
  ShowPage(m, {Framed{{Cols{left, left + 32}, Rows{kHintRow - 1, kHintRow + 1}}, {kWhite}},
               Cell{kHintRow, left + 2}, Ink{kYellow}, Unended{"Début du mot : "_cp}, Blinking(kYellow),
               Unended{Left(word.text, 1)}, Ink{kYellow}, Unended{Padded(Left(word.text, letters).substr(1), 14)}});
}

void GiveAway(Machine& m, const Run& run, const Word& word) {
  PrintInPlace(m, run, word.position, {kLightRed}, word.text);
  m.speaker.Beep();
  m.screen.Print({kHintRow, HintBoxColumn(run) + 2}, {kLightCyan}, "Tu n'as trouvé aucune lettre."_cp);
  CONTINUE(m, {kHintRow + 2, run.IsWide() ? HintBoxColumn(run) + 6 : 1}, {kYellow});
}

Outcome FindWord(Machine& m, Run& run, const Word& word) {
  PrintInPlace(m, run, word.position, Blinking(kLightRed), "*");
  for (int letters = 1;;) {
    ShowHint(m, run, word, letters);
    // With no text to print, this places the cursor on the start of the word and sets the ink for
    // the typing.
    PrintInPlace(m, run, word.position, {kWhite}, "");
    const auto [key, typed] = PRISEREP(m, Length(word.text));
    if (key == Key::Escape) return Outcome::Left;
    if (key == Key::F1) ++run.tally.aids;
    // F1 is not judged: an aid is no wrong answer.
    const bool right = key == Key::Enter && run.Judge(typed == word.text);
    SCOR(m, run);

    if (right) {
      PrintInPlace(m, run, word.position, {kYellow}, word.text);
      return Outcome::Done;
    }
    // One letter shows from the start, so a word of 4 letters is given away at the third F1, after
    // hints of 2 and 3 letters. A word given away ends as Done without having been judged right.
    if (key == Key::F1 && ++letters >= Length(word.text)) {
      GiveAway(m, run, word);
      return Outcome::Done;
    }
    if (key == Key::Enter) m.speaker.Beep();
    // The typing went over the stars, so they are put back, now blinking along the whole word.
    Hide(m, run, word, Blinking(kLightRed));
  }
}

Outcome PlaySentence(Machine& m, Run& run, const DrawnSentence& sentence) {
  const std::string padded = PASCOUPE(sentence.text, run.Width());
  // The positions come from the padded text, cut for the same width that PrintInPlace uses;
  // another width would put the stars in the wrong cells.
  const std::vector<Word> erased = ErasedWords(REPERMO2(padded, run.Width()), run.level);

  ShowPage(m, {Cleared{{kWhite}}, " Ecris le mot, puis ENTER.", Cell{25, 5}, Unended{" F1 = AIDE "}});
  DrawPanel(m, run, {Cols{1, run.Width()}, Rows{4, run.IsWide() ? 7 : 9}}, run.CHARCOUL(kBlue));
  PrintInPlace(m, run, 0, {kYellow}, padded);
  for (const Word& word : erased) Hide(m, run, word, {kLightRed});
  // Only the aids of the last sentence weigh on the note.
  run.tally.aids = 0;
  SCOR(m, run);

  for (const Word& word : erased) {
    if (FindWord(m, run, word) == Outcome::Left) return Outcome::Left;
  }
  return Outcome::Done;
}

}  // namespace

void MOTSEFF(Machine& m, Run& run) {
  if (!TITREEX(m, "     LES  MOTS  EFFACES ", [&] { ShowPage(m, kExample); })) return;
  PlaySentences(m, run, CountsAsDone::WhenDrawn, {21, run.Factor() + 1},
                [&](const DrawnSentence& sentence) { return PlaySentence(m, run, sentence); });
}

}  // namespace preau::reading
