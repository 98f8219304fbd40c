// Step 6: saying how two words are related.
#include "themes/steps/steps.h"

namespace preau::themes {
namespace {

constexpr Cell kBigWord{10, 7};
// Shared by the help and the explanation of a pair. Each blanks the whole area first, so one
// replaces the other.
constexpr Area kNote = FullRows(17, 22);
constexpr Ink kNoteInk{kBlack, kGrey};

// clang-format off
constexpr auto kIntroduction = std::to_array<PageItem>({
    kBlankStep,
    Cell{5, 7}, kPlainInk, "Je vais te présenter des mots 2 par 2. Tu devras dire si ce sont :"_cp,
    Block{7, 28}, "- des synonymes", "- des contraires", "- des mots de la même famille"_cp, "- des homophones",
    Framed{{Cols{2, 75}, Rows{3, 12}}, kCyanInk, Frame::Double},
    PressAnyKey(kBlack),
});

// The words at the end are printed again in blue over the examples, so their cells depend on the
// sentences above. "calme" follows 42 characters in a line that starts at column 2, hence column
// 44; rewording a sentence means moving its cells.
constexpr auto kHelp = std::to_array<PageItem>({
    Blanked{kNote, kNoteInk}, Framed{kNote, kNoteInk},
    Block{18, 2},
    "Des SYNONYMES ont le même sens. Exemple : calme et tranquille."_cp,
    "Des CONTRAIRES sont le contraire l'un de l'autre. Exemple : grand et petit.",
    "Des MOTS DE LA MEME FAMILLE ont la même racine. Exemple : départ et partir."_cp,
    "Des HOMOPHONES se prononcent de la même façon. Exemple : mer et mère."_cp,
    Ink{kBlue, kGrey},
    Cell{18, 44}, "calme",     Cell{18, 53}, "tranquille",
    Cell{19, 62}, "grand",     Cell{19, 71}, "petit",
    Cell{20, 60}, "départ"_cp, Cell{20, 70}, "partir",
    Cell{21, 59}, "mer",       Cell{21, 66}, "mère"_cp,
});
// clang-format on

void Explain(Machine& m, const WordPair& pair) {
  // The frame's bottom edge is on row 22, so the note has room for three lines, on rows 19 to 21.
  constexpr Cell kFirstLine{19, 2};
  ShowPage(m, {Blanked{kNote, kNoteInk}, Framed{kNote, kNoteInk}});
  for (int line = 0; line < Count(pair.lines); ++line) m.screen.Print(kFirstLine.Down(line), pair.lines[line]);
  for (const auto& [text, at] : pair.marks) {
    // Marks count rows and columns from 1 within the note: {2, 5} lands on row 20, column 6. They
    // are printed after the lines, which would otherwise hide them.
    m.screen.Print(kFirstLine.Down(at.row - 1).Right(at.col - 1), {kRed, kGrey}, text);
  }
}

// Repeats the question until the right relation is confirmed or the pupil confirms a stop. A wrong
// choice stays selected for the next try.
Outcome AskRelation(Machine& m, Run& run, const WordPair& pair) {
  const Menu menu{{"     A l'aide !     ", "     synonymes      ", "     contraires     ",
                   " de la même famille "_cp, "     homophones     "},
                  {4, 57},
                  kPanelInk};
  ShowPage(m, {kBlankStep, Framed{{Cols{5, 25}, Rows{4, 8}}, kCyanInk}, Block{5, 10}, kRedInk, pair.first, "",
               pair.second, Cell{6, 27}, kPlainInk, "Les 2 mots rouges sont ---->",
               Blanked{{Cols{55, 78}, Rows{3, 9}}, kPanelInk}});
  for (int selected = kDoesNotKnow; AskItem(m, menu, selected, kLowStopQuestion);) {
    // Compares the item's number with the value of the relation, so the order of the menu must
    // match that of the enumeration: synonyms 1, contraries 2, family 3, homophones 4. Reordering
    // one without the other would change the right answers.
    if (selected == static_cast<int>(pair.relation)) {
      ShowBigYes(m, kBigWord);
      return Outcome::Done;
    }
    if (selected == kDoesNotKnow) {
      // Asking for help costs no error and leaves the selection on the help line.
      ShowPage(m, kHelp);
    } else {
      ShowBigNo(m, kBigWord, kRedInk);
      // The explanation comes with the very first error here, not from the third on as in the
      // spelling step.
      Explain(m, pair);
      CountError(m, run);
    }
  }
  // Reached only when AskItem gives nothing, that is, after a confirmed stop.
  return Outcome::Left;
}

}  // namespace

Outcome PlayWordPairs(Machine& m, Run& run) {
  ShowPage(m, kIntroduction);
  for (const WordPair& pair : run.theme.pairs) {
    if (AskRelation(m, run, pair) == Outcome::Left) return Outcome::Left;
  }
  return Outcome::Done;
}

}  // namespace preau::themes
