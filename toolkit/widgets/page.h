// Pages of fixed text, written as tables.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <variant>

#include "toolkit/widgets/boxes.h"
#include "toolkit/widgets/prompts.h"

namespace preau {

/// Text after which the line goes on.
struct Unended {
  std::string_view text;
};

/// Moves the cursor like a `Cell`, but the lines that follow all start in this column.
struct Block {
  int row;
  int col;
};

/// Clears the whole screen.
struct Cleared {
  Ink ink;
};

struct Framed {
  Area area;
  Ink ink;
  Frame style = Frame::Single;
};

struct Blanked {
  Area area;
  Ink ink;
};

/// One entry of a page. A text is a line, printed at the cursor; an `Ink` and a `Cell` apply to what follows;
/// a `KeyPrompt` and `Seconds` wait. Texts are not copied: one made at run time must be made in the very call
/// that shows it.
using PageItem =
    std::variant<std::string_view, Unended, Ink, Cell, Block, Cleared, Framed, Blanked, KeyPrompt, Seconds>;

void ShowPage(Machine& m, std::span<const PageItem> page);
inline void ShowPage(Machine& m, std::initializer_list<PageItem> page) {
  ShowPage(m, std::span(page.begin(), page.size()));
}

}  // namespace preau
