/*
 * Shows a page by passing its entries in order to one `Typesetter`, whose overloads act on the
 * screen at once. The left margin is its only state of its own: a `Block` sets it, a `Cell` or
 * `Cleared` puts it back to 1.
 */
#include "toolkit/widgets/page.h"

namespace preau {
namespace {

struct Typesetter {
  void operator()(std::string_view line) const {
    (*this)(Unended{line});
    m.screen.PrintLine();
  }
  void operator()(Unended piece) const {
    // Moves only a cursor left of the margin, so text after an `Unended` piece goes on where that
    // piece stopped.
    if (const Cell at = m.screen.Cursor(); at.col < margin) m.screen.MoveTo({at.row, margin});
    m.screen.Print(piece.text);
  }
  void operator()(Ink ink) const { m.screen.SetInk(ink); }
  void operator()(Cell at) {
    m.screen.MoveTo(at);
    margin = 1;
  }
  void operator()(Block block) {
    m.screen.MoveTo({block.row, block.col});
    margin = block.col;
  }
  void operator()(Cleared cleared) {
    m.screen.Clear(cleared.ink);
    margin = 1;
  }
  void operator()(const Framed& frame) const { DrawFrame(m, frame.style, frame.area, frame.ink); }
  void operator()(const Blanked& blank) const { EFFACE(m, blank.area, blank.ink); }
  void operator()(const KeyPrompt& prompt) const { AwaitPrompt(m, prompt); }
  void operator()(Seconds length) const { DELAI(m, length); }

  Machine& m;
  int margin = 1;
};

}  // namespace

void ShowPage(Machine& m, std::span<const PageItem> page) {
  Typesetter typesetter{m};
  for (const PageItem& item : page) std::visit(typesetter, item);
}

}  // namespace preau
