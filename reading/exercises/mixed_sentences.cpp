/*
 * Shows two to four sentences side by side in columns, the words of a row exchanged between the
 * columns, and has the player pick the sentences out one at a time. PHMELANG loops over the sets.
 * PlaySet draws one, and for each column but the last FollowSentence gives the first word and gets
 * the others through ChooseInTime, then ShowFound displays the score. These steps share the tally
 * in Run and the SentenceSet, from which found words are taken. Escape travels back up as
 * Outcome::Left and ends the run.
 */
#include "reading/exercises/exercises.h"
#include "reading/exercises/sentence_set.h"
#include "toolkit/widgets/big_words.h"
#include "toolkit/widgets/columns.h"

namespace preau::reading {
namespace {

constexpr ByLevel<int> kSentencesInASet{2, 2, 2, 3, 3, 3, 4, 4, 4};
// The time shrinks while the set keeps its size and rises again when the set grows: 10, 7 and 4
// seconds for 2 sentences, then 12 at level 4 for 3.
constexpr ByLevel<int> kThinkingSeconds{10, 7, 4, 12, 8, 4, 15, 10, 5};
constexpr Ink kPaperInk{kBlack, kGrey};
// Compared with the number of words in place, the given one included: the hint on row 25 goes once
// the player has answered for the seventh word.
constexpr int kRowThatHidesTheHint = 6;

void ShowExample(Machine& m, const Run& run) {
  const Ink ink = run.PlainInk();
  const KeyPrompt wait{{25, 1}, ink};
  // clang-format off
  ShowPage(m, {
      Cleared{ink}, Cell{2, 2}, "Voici deux phrases écrites en colonnes:"_cp,
      Blanked{{Cols{1, 40}, Rows{4, 10}}, kPaperInk}, Block{4, 2},
      " ↓                 ↓"_cp,
      "Les               Un",
      "nuages            chien",
      "s'approchent      traverse",
      "de                la",
      "nous.             route.",
      wait,

      ink, Cell{12, 2}, "J'ai mélangé les mots d'une même ligne:"_cp,
      Blanked{{Cols{1, 40}, Rows{14, 20}}, kPaperInk}, Block{15, 2},
      "Les               Un",
      "chien             nuages",
      "s'approchent      traverse",
      "la                de",
      "route.            nous.",
  });
  // clang-format on
  for (int row = 15; row <= 19; ++row) m.screen.Print({row, 17}, ink, "←→"_cp);
  ShowPage(m, {wait, Ink{kYellow, ink.bg}, Cell{22, 2},
               "Tu remettras ces phrases en ordre. Tu auras" + Number(kThinkingSeconds[run.level]) +
                   "secondes pour réfléchir."_cp,
               wait});
  // The example above has two columns; from level 4 on, the player must be told of 3 or 4.
  if (const int count = kSentencesInASet[run.level]; count > 2) {
    ShowPage(
        m, {Cleared{ink}, Cell{2, 2},
            "Mais, au niveau où tu joueras, je te présenterai"_cp + Number(count) + "phrases au lieu de 2.", wait});
  }
}

std::string Lateness(const Run& run) { return Number(run.tally.aids) + "retard" + Plural(run.tally.aids); }

// Being late does not refuse the answer: it adds one to the aids, and the choice still goes back
// to be judged. The clock starts afresh at each call, so another try at the same word has the
// whole time again. Escape is not counted as late.
Choice ChooseInTime(Machine& m, Run& run, const SentenceSet& set, int cell) {
  const int factor = run.Factor();
  // Cells are numbered down the columns, so the remainder is the row inside a column, and row 0 is
  // on screen row 1.
  m.screen.Print({cell % SentenceSet::kRows + 1, 1}, run.PlainInk(), Repeat('_', run.Width()));
  const Seconds start = m.clock.Now();
  const Choice choice = UntilEnterOrEscape(
      cell, [&](int selected) { return FDEROUL(m, set.Cells(), run.PlainInk(), selected, Moves::ColumnsOnly); });
  if (choice.Confirmed() && m.clock.Now() - start > Seconds(kThinkingSeconds[run.level])) {
    ++run.tally.aids;
    // Eleven characters from column width - 10 end exactly in the last column: 30 to 40 on a
    // screen of 40.
    m.screen.Print({20 + factor, run.Width() - 10}, {kYellow, run.CHARCOUL(kRed)}, Left(Lateness(run), 11));
  }
  return choice;
}

Outcome FollowSentence(Machine& m, Run& run, SentenceSet& set, int column) {
  const int factor = run.Factor();
  const Cols all{1, run.Width()};
  ShowPage(m, {Cleared{run.PlainInk()}, Cell{25, 2}, Unended{"Trouve la suite. (  →  ←  ENTER  )"_cp},
               Blanked{{all, Rows{21, 24}}, kPaperInk}, Cell{20 + factor, 1}, Ink{kYellow, run.CHARCOUL(kRed)},
               "La phrase No" + Number(column + 1) + "commence par :"});
  GrowingSentence rebuilt(Rows{21 + factor, 24}, kPaperInk);
  rebuilt.MISEENPA(m, set.WordsIn(column).front());

  // The first word is given, so row starts at 1. It is both the number of words in place and the
  // index of the next one.
  for (int row = 1, cell = 1; row < Count(set.WordsIn(column));) {
    const Choice choice = ChooseInTime(m, run, set, cell);
    if (choice.Escaped()) return Outcome::Left;
    if (row == kRowThatHidesTheHint) EFFACE(m, {all, Rows{25, 25}}, run.PlainInk());
    cell = choice.item;
    if (run.Judge(set.Take(column, cell))) {
      // Word `row` stands on screen row `row` + 1, and the next statement moves `row` on, so the
      // erasing has to come first.
      EFFACE(m, {all, Rows{row + 1, row + 1}}, run.PlainInk());
      rebuilt.MISEENPA(m, set.WordsIn(column)[row++]);
      ++cell;
    } else {
      m.speaker.Beep();
      NON(m, {10, 20 * factor - 10}, {kYellow, run.CHARCOUL(kBlue)}, run.CHARCOUL(kBlue));
    }
  }
  return Outcome::Done;
}

void ShowFound(Machine& m, const Run& run, int number, std::string_view sentence) {
  const Ink ink = run.PlainInk();
  const int factor = run.Factor();
  const int col = run.IsWide() ? 59 : 30;
  ShowPage(m, {Cleared{ink}, " Tu as trouvé la phrase No"_cp + SignedNumber(number) + ".", "", Ink{kYellow, ink.bg},
               PASCOUPE(sentence, run.Width())});
  BOX1(m, {Cols{28 * factor, run.IsWide() ? 70 : 39}, Rows{19, 24}}, ink);
  m.screen.Print({20, 30 * factor + 1}, "Score");
  m.screen.Print({21, 30 * factor - 1}, Number(run.tally.right) + "/" + SignedNumber(run.tally.played));
  m.screen.Print({22, 29 * factor}, Lateness(run));
  m.screen.Print({23, col}, "Phrase" + SignedNumber(run.tally.done));
  m.screen.Print({24, col}, kPaperInk, "Niveau" + Number(run.level));
  CONTINUE(m, {25, 1}, ink);
}

void ExcuseLastSentence(Machine& m, const Run& run) {
  m.screen.MoveTo({10, 1});
  for (const char* const text : {"Les mots qui restent forment la dernière phrase."_cp,
                                 "Je ne te demande pas de la trouver. Ce serait trop facile."}) {
    for (const std::string& line : Wrap(text, m.screen.Width() - 3)) m.screen.PrintLine(run.PlainInk(), " " + line);
    m.screen.PrintLine();
  }
}

Outcome PlaySet(Machine& m, Run& run, Deck& deck) {
  // Passing the sentences already drawn makes TIRAGEPH avoid equal beginnings where it can: the
  // first word tells the player which sentence to follow.
  std::vector<DrawnSentence> sentences;
  while (Count(sentences) < kSentencesInASet[run.level]) sentences.push_back(deck.TIRAGEPH(m.random, sentences));
  const int last = Count(sentences) - 1;
  SentenceSet set(sentences, m.random);

  for (int column = 0; column < last; ++column) {
    ++run.tally.done;
    if (FollowSentence(m, run, set, column) == Outcome::Left) return Outcome::Left;
    ShowFound(m, run, column + 1, set.SentenceOf(column).text);
  }
  // A set of n sentences uses up n - 1. As done has grown by as much, Size() - done remains the
  // number of sentences in the deck, which the loop in PHMELANG relies on.
  deck.PutBack(set.SentenceOf(last));
  ExcuseLastSentence(m, run);
  return Outcome::Done;
}

}  // namespace

// With 10 sentences and none done, level 1 uses up one a set and stops after 7 sets, with 3 left;
// level 9 uses up three and stops after 3 sets, with 1 left.
void PHMELANG(Machine& m, Run& run) {
  run.tally.aids_are_lateness = true;
  run.needs_room = kSentencesInASet[run.level] > 2;
  if (!TITREEX(m, "     PHRASES  MELANGEES  ", [&] { ShowExample(m, run); })) return;
  Deck deck(run.series);
  m.screen.SetWidth(run.Width());
  // Whatever the level, the run ends when the largest set could no longer be drawn.
  while (run.series.Size() - run.tally.done >= kSentencesInASet[kTopLevel]) {
    if (PlaySet(m, run, deck) == Outcome::Left || !ENCOREAS(m, run, {21, run.Factor() + 1})) return;
    m.screen.SetInk(run.PlainInk());
    AskPatience(m, {22, run.Factor() + 13}, "Patience...");
  }
  // Set only when the series runs short; leaving or refusing another set returns before this.
  run.tally.no_more = true;
}

}  // namespace preau::reading
