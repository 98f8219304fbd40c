// The menu, key line, editor and feedback of the 640 x 480 screen.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/school/notice.h"
#include "toolkit/widgets/editor.h"
#include "toolkit/widgets/menu.h"
#include "toolkit/widgets/prompts.h"

namespace preau::wordquiz {

inline constexpr int kKeyRow = 30;
inline constexpr int kLongestAnswer = 21;

inline constexpr Notices kNotices{
    .pupil = {.prompt = {{kKeyRow, 1}, {kYellow}, "Pour continuer, appuie sur une touche."}},
    .teacher = {.prompt = {{kKeyRow, 1}, {kYellow}, "Pour continuer, appuyez sur une touche."}}};

/// The pixel just past the bottom right of a text cell. Row and column may be 0.
constexpr Point CornerAfter(Cell cell) { return PixelOf(cell.Down(1).Right(1)); }

inline void Erase(Machine& m, Rect rect) { m.draw.FillBox(rect, kBlack); }

struct GraphicsMenu {
  /// All as long as the first.
  Items items;
  /// The items' column, and the row above the first item.
  Cell origin;
  Colour frame;
  Colour text = kGrey;
};

/// The menu in its filled box. Letters and F1 to F9 end it too.
Choice MDEROULG(Machine& m, const GraphicsMenu& menu, int selected = 0);

/// `MDEROULG` until Enter or Escape.
Choice AskMenu(Machine& m, const GraphicsMenu& menu);

/// `MDEROULG` until Enter. Gives the item.
int InsistOnMenu(Machine& m, const GraphicsMenu& menu, int selected = 0);

void EraseKeyRow(Machine& m);

/// The press-a-key line, on the bottom row. It leaves black ink in force.
void CONTINUE(Machine& m, Colour colour = kYellow);

/// `Digits` takes a number as typed, and the digit row by the keys' places; `Capitals` and `SingleKey` take words.
enum class Entry { Digits, Capitals, SingleKey };

/// Takes an answer, up to Enter or one of F1 to F9. Escape does nothing.
Answer PRISEREP(Machine& m, Entry entry, std::string started = {});

/// Flashes a big "no" over the screen.
void NON(Machine& m, Point at);

/// Prints a text from `at` down, in lines broken between words. By default they run to the edge of the screen.
void PrintWrapped(Machine& m, Cell at, Ink ink, std::string_view text, int width = kScreenColumns);

/// The same, but a text of more than one line starts a row higher.
void PrintRaised(Machine& m, Cell at, Ink ink, std::string_view text, int width = kScreenColumns);

}  // namespace preau::wordquiz
