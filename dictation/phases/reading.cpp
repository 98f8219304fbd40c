/*
 * Draws the text with its separator and, when it has a reading phase, adds instructions and a
 * panel where numbered homophones can be looked up. After a key, the text is drawn again without
 * them and its gaps are blanked. The screen is then ready for AskEndings, which works on the same
 * positions.
 */
#include "dictation/phases/phases.h"
#include "dictation/widgets.h"
#include "toolkit/widgets/page.h"

namespace preau::dictation {
namespace {

void DrawSeparator(Machine& m, const Text& text) {
  m.screen.Print({text.BaseRow() + (text.spacing == 1 ? 1 : 0), 1}, {kWhite}, Repeat('=', 80));
}

void ShowInstructions(Machine& m, const Text& text) {
  ShowPage(m, {Cell{text.BaseRow() + 2, 1}, Blinking(kWhite), Unended{"→→"_cp}, Ink{kWhite},
               "- Tu vas essayer de lire ce texte.", Ink{kLightMagenta}, "", "  - A  la place  des points, il peut",
               "    manquer une ou plusieurs lettres.", Ink{kYellow}, "",
               "  - Les nombres entre crochets remplacent", "    des mots affichés à droite."_cp});
}

void NumberHomophones(Machine& m, const Text& text, Area panel) {
  constexpr Ink kPanelInk{kYellow, kBlue};
  EFFACE(m, panel, kPanelInk);
  // The number advances only at homophones, so other gaps leave no hole in the panel: an ending
  // followed by two homophones gives [1] and [2]. It is also the row within the panel, [1]
  // standing just under the top row.
  for (int number = 0; const WordRecord& gap : text.gaps) {
    if (!gap.IsHomophone()) continue;
    const std::string tag = "[" + std::to_string(++number) + "]";
    m.screen.Print(gap.at, {kYellow}, tag);
    m.screen.Print({panel.rows.top + number, panel.cols.left + 1}, kPanelInk, tag + "→ "_cp + gap.Alternatives());
  }
}

void ShowLines(Machine& m, const Text& text) {
  m.screen.Clear({kWhite});
  for (int line = 0; line < Count(text.lines); ++line) m.screen.Print({text.RowOf(line), 1}, text.lines[line]);
  DrawSeparator(m, text);
}

}  // namespace

void ShowTextPhase(Machine& m, const Text& text) {
  ShowLines(m, text);
  // Without a reading phase, the lines stay as first drawn and the exercise goes straight on to
  // the endings.
  if (!text.HasReadingPhase()) return;

  ShowInstructions(m, text);
  NumberHomophones(m, text, {Cols{44, 79}, Rows{text.BaseRow() + 1, 25}});
  m.screen.SetInk({kWhite});
  PauseForKey(m);

  // Drawn afresh: the panel may have covered the separator, and a number may be wider than its gap.
  ShowLines(m, text);
  for (const WordRecord& gap : text.gaps) m.screen.Print(gap.at, Blanks(gap.width));
}

}  // namespace preau::dictation
