/*
 * Draws and runs the scrolling menu, and holds the small screens shared by the rest of the
 * program. AskMenu starts the menu again each time it ends on a function key, passing on the
 * selected item. Each start builds a MenuWindow, which decides which items are visible, while
 * Choose reads the keys and calls back into Navigate and Paint. The window refers to the caller's
 * menu without copying it, so the menu must outlive the call.
 */
#include "operations/widgets.h"

#include <algorithm>

#include "toolkit/school/access_code.h"
#include "toolkit/widgets/menu.h"
#include "toolkit/widgets/prompts.h"

namespace preau::operations {
namespace {

constexpr int kMostVisible = 20;
constexpr MenuKeys kMenuKeys{.at_ends = AtEnds::Beep,
                             .letters = Letters::BySecondCharacter,
                             .last_function_key = 7,
                             .polling = {.dropped_on_entry = 1, .stir = Stir::Yes}};

/// The items of a menu that are on the screen.
class MenuWindow {
 public:
  // The order of the fields matters: the frame is computed from visible_ and width_, and first_
  // from visible_, so these must be declared before them.
  MenuWindow(Machine& m, const GraphicsMenu& menu, int selected)
      : m_(m),
        menu_(menu),
        visible_(std::min(Count(menu.items), kMostVisible)),
        width_(LongestLength(menu.items)),
        frame_{PixelOf(menu.origin) + Point{-16, 8},
               PixelOf(menu.origin.Down(visible_).Right(width_)) + Point{24, 17}},
        first_(EndingWith(selected)) {}

  void Draw() const {
    for (int k = 1; k <= menu_.thickness; ++k) {
      m_.draw.Box({frame_.from + Point{-k, -k}, frame_.to + Point{k, k}}, menu_.frame);
    }
    if (!menu_.title.empty()) {
      // Centres the title and steps back one column for the blank put before it: a title of 6 in a
      // width of 20 starts its blank 6 columns after the origin.
      const int col = Nearest(menu_.origin.col + (width_ - Length(menu_.title)) / 2.0 - 1);
      m_.screen.Print({menu_.origin.row - 1, col}, {menu_.frame}, " " + std::string(menu_.title) + " ");
    }
    DrawList();
  }

  void Paint(int item, bool highlighted) const {
    // An item outside the window has no row; painting it would write above or below the frame.
    if (item < first_ || item >= first_ + visible_) return;
    const Cell at = menu_.origin.Down(item - first_ + 1);
    m_.screen.Print(at, {menu_.ink}, menu_.items[item]);
    const int top = PixelOf(at).y - 1;
    // The highlight is an outline, so drawing the same box in black takes it away.
    m_.draw.Box({{frame_.from.x + 10, top}, {frame_.to.x - 10, top + 16}}, highlighted ? menu_.highlight : kBlack);
  }

  Step Navigate(Key key, int selected) {
    if (key == Key::PageUp || key == Key::PageDown) {
      const int item =
          std::clamp(selected + (key == Key::PageUp ? -visible_ : visible_), 0, Count(menu_.items) - 1);
      // A page move puts the new item on the top row unless that would leave empty rows below.
      // With 25 items, PageDown from 0 selects 20 but shows the list from 5.
      ScrollTo(std::min(item, LastFirst()), item);
      return {item};
    }
    const Step step = MenuStep(kMenuKeys, menu_.items, key, selected);
    const char c = CharacterOf(key);
    const bool by_letter = c >= 'A' && c <= 'z' && !step.beeps;
    // A letter that finds an item brings it to the bottom row, or as near as the start of the list
    // allows. Other keys scroll just far enough to keep the item visible. The clamp needs its
    // lower bound not above the item, which holds as long as the menu is not empty.
    ScrollTo(by_letter ? EndingWith(step.item) : std::clamp(first_, EndingWith(step.item), step.item), step.item);
    return step;
  }

 private:
  /// The first item shown when this one, or the menu's last, is on the bottom row.
  [[nodiscard]] int EndingWith(int item) const { return std::max(item + 1 - visible_, 0); }
  [[nodiscard]] int LastFirst() const { return Count(menu_.items) - visible_; }

  void ScrollTo(int first, int selected) {
    if (first == first_) return;
    first_ = first;
    DrawList();
    // DrawList has wiped the highlight along with the rows, so it must be drawn again here.
    Paint(selected, true);
  }

  void DrawList() const {
    m_.draw.FillBox(frame_, kBlack);
    for (int item = first_; item < first_ + visible_; ++item) Paint(item, false);
    const Cell above{menu_.origin.row, frame_.to.x / 8};
    if (first_ > 0) m_.screen.Print(above.Down(1), {menu_.highlight}, "↑"_cp);
    if (first_ < LastFirst()) m_.screen.Print(above.Down(visible_), {menu_.highlight}, "↓"_cp);
  }

  Machine& m_;
  const GraphicsMenu& menu_;
  int visible_;
  int width_;
  Rect frame_;
  int first_;
};

/// Draws the menu and runs it until Enter, Escape or one of F1 to F7.
Choice MDEROULG(Machine& m, const GraphicsMenu& menu, int selected) {
  MenuWindow window(m, menu, selected);
  window.Draw();
  return Choose(
      m, kMenuKeys.polling, selected, [&](int item, bool highlighted) { window.Paint(item, highlighted); },
      [&](Key key, int item) { return window.Navigate(key, item); });
}

}  // namespace

Choice AskMenu(Machine& m, const GraphicsMenu& menu, int selected) {
  // Because the window is rebuilt on each round, a scrolled list may come back with the selected
  // item on its bottom row.
  return UntilEnterOrEscape(selected, [&](int item) { return MDEROULG(m, menu, item); });
}

void CONTINUE(Machine& m, Colour colour, int col) {
  AwaitPrompt(m, {.at = {30, col},
                  .ink = {colour},
                  .text = "Pour continuer, appuie sur une touche.  ",
                  .erasing_ink = {colour}});
}

bool CheckAccessCode(Machine& m, std::string_view code) {
  m.screen.Clear({kWhite});
  m.draw.Box({{40, 128}, {600, 176}}, kLightCyan);
  m.screen.Print({10, 12}, " ZONE PROTEGEE. Ecrivez le code d'accès. (ENTER=Retour)"_cp);
  m.screen.MoveTo({3, 5});
  // Capitals make the case of the reply indifferent: "maitre" opens what MAITRE protects.
  return Opens(Upper(ReadHiddenLine(m)), code);
}

void LoadBackground(Machine& m) { m.draw.LoadPlane(m.files.ReadBytes("fond.bas")); }

}  // namespace preau::operations
