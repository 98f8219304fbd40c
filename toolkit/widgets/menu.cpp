/*
 * Turns keys into menu steps and draws vertical menus around the shared key loop. `MenuStep`
 * decides without drawing anything; `RunMenu` binds it to `Choose`, and `RunTextMenu` adds the
 * painting of the items. The framed forms draw their box first and then call `RunTextMenu`, so the
 * items land on top of a finished panel.
 */
#include "toolkit/widgets/menu.h"

#include <algorithm>

namespace preau {
namespace {

// Must equal the length of the tag that `RunTextMenu` builds, since the frames are measured with
// it.
constexpr int kTagWidth = 4;

Step LetterStep(Letters letters, const Items& items, char letter, int selected) {
  // Only the upper bound needs a test: the callers' numbers start at 0, and a search without
  // result gives the item count, which beeps.
  const auto select = [&](int item) { return item < Count(items) ? Step{item} : Step{selected, true}; };
  const auto has_it_second = [&](const std::string& item) { return item.size() > 1 && Upper(item[1]) == letter; };
  switch (letters) {
    case Letters::ByRank: return select(letter - 'A');
    case Letters::BySecondCharacter:
      return select(static_cast<int>(std::ranges::find_if(items, has_it_second) - items.begin()));
    case Letters::Beep: return {.item = selected, .beeps = true};
    case Letters::End: return {.item = selected, .ends = IsCapital(letter)};
    case Letters::Ignored: break;
  }
  return {selected};
}

}  // namespace

Step MenuStep(const MenuKeys& keys, const Items& items, Key key, int selected) {
  const int last = Count(items) - 1;
  const auto past_the_end = [&](int other_end) {
    return keys.at_ends == AtEnds::Wrap ? Step{other_end} : Step{selected, true};
  };
  const bool pages = keys.jumps == Jumps::PageUpAndDown;
  // With `kNoItem`, which is -1, Down selects item 0, while Up counts as going past the end.
  if (key == Key::Down) return selected < last ? Step{selected + 1} : past_the_end(0);
  if (key == Key::Up) return selected > 0 ? Step{selected - 1} : past_the_end(last);
  if (key == (pages ? Key::PageUp : Key::Home)) return {0};
  if (key == (pages ? Key::PageDown : Key::End)) return {last};
  // The range also holds the signs between 'Z' and 'a': by rank, '[' stands for item 26.
  if (const char c = CharacterOf(key); c >= 'A' && c <= 'z') {
    return LetterStep(keys.letters, items, Upper(c), selected);
  }
  const int function = FunctionNumber(key);
  return {.item = selected, .ends = function >= keys.first_function_key && function <= keys.last_function_key};
}

Choice RunMenu(Machine& m, const MenuKeys& keys, const Items& items, int selected, const Painter& paint) {
  return Choose(m, keys.polling, selected, paint,
                [&](Key key, int item) { return MenuStep(keys, items, key, item); });
}

Choice RunTextMenu(Machine& m, const TextMenu& menu, int selected) {
  const auto paint = [&](int item, bool highlighted) {
    const std::string tag = menu.tags ? std::string{' ', static_cast<char>('A' + item), '>', ' '} : "";
    // With the origin in row 5 and a step of 2, the first items stand in rows 7 and 9.
    m.screen.Print(menu.origin.Down(menu.step * (item + 1)),
                   highlighted ? menu.selection.value_or(menu.ink.Reversed()) : menu.ink, tag + menu.items[item]);
  };
  for (int item = 0; item < Count(menu.items); ++item) paint(item, false);
  return RunMenu(m, menu.keys, menu.items, selected, paint);
}

Area MenuFrame(const TextMenu& menu) {
  const auto [row, col] = menu.origin;
  // Three items of at most 8 characters from row 5, column 10 give columns 9 to 22 and rows 5 to
  // 9.
  return {Cols{col - 1, col + LongestLength(menu.items) + kTagWidth}, Rows{row, row + Count(menu.items) + 1}};
}

Choice MDEROUL(Machine& m, const TextMenu& menu, int selected) {
  BOX1(m, MenuFrame(menu), menu.ink);
  const Choice choice = RunTextMenu(m, menu, selected);
  m.screen.SetInk(menu.ink);
  return choice;
}

Choice AskMenu(Machine& m, TextMenu menu, int selected) {
  return UntilEnterOrEscape(selected, [&](int item) {
    const Choice choice = MDEROUL(m, menu, item);
    // Set after the first round, so a menu that began without tags shows them from the second.
    menu.tags = true;
    return choice;
  });
}

Choice RunPanelMenu(Machine& m, TextMenu menu, Frame style, Colour frame_colour, int selected) {
  const auto [row, col] = menu.origin;
  const int right = col + LongestLength(menu.items);
  const int bottom = row + Count(menu.items);
  if (style != Frame::None) {
    const Area panel{Cols{col - 3, right + 2}, Rows{row, bottom + 1}};
    // A line frame does not touch its inside, so the panel is blanked beforehand.
    EFFACE(m, panel, {frame_colour, menu.ink.bg});
    DrawFrame(m, style, panel, {frame_colour, menu.ink.bg});
  }
  EFFACE(m, {Cols{col, right}, Rows{row + 1, bottom}}, menu.ink);
  menu.tags = false;
  // The empty polling also replaces the menu's default `Stir::Yes` with `Stir::No`.
  menu.keys = {.at_ends = AtEnds::Beep, .letters = Letters::Ignored, .last_function_key = 7, .polling = {}};
  return RunTextMenu(m, menu, selected);
}

void DrawTitledFrame(Machine& m, const TextMenu& menu, std::string_view title, int title_indent) {
  const auto [row, col] = menu.origin;
  const int tag = menu.tags ? kTagWidth : 0;
  const Cols cols{col - 1, col + Length(menu.items.front()) + tag};
  BOX1(m, {cols, Rows{row, row + (Count(menu.items) + 1) * menu.step}}, {kLightCyan, menu.ink.bg});
  // The title shares the row of the frame's top line, so it must be printed after the box.
  m.screen.Print(menu.origin.Right(title_indent + tag / 2), title);
}

}  // namespace preau
