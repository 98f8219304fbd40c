// Vertical menus: what their keys do, and the forms that they take on the text screen.
#pragma once

#include "toolkit/widgets/boxes.h"
#include "toolkit/widgets/choice.h"

namespace preau {

enum class AtEnds { Wrap, Beep };

/// What the characters from 'A' to 'z' do. Small letters count as capitals.
enum class Letters {
  ByRank,             ///< 'A' selects the first item; a letter beyond the last one beeps.
  BySecondCharacter,  ///< Selects the first item that has it as second character, or beeps.
  Ignored,
  Beep,
  End,  ///< A letter ends the menu.
};

/// The keys that go to the first and to the last item.
enum class Jumps { HomeAndEnd, PageUpAndDown };

/// The defaults are those of `MDEROUL`.
struct MenuKeys {
  AtEnds at_ends = AtEnds::Wrap;
  Letters letters = Letters::ByRank;
  /// The function keys in this range end the menu.
  int first_function_key = 1;
  int last_function_key = 9;
  Jumps jumps = Jumps::HomeAndEnd;
  Polling polling{.stir = Stir::Yes};
};

/// What a key does. A menu with keys of its own calls this for the others, from its `Navigator`.
Step MenuStep(const MenuKeys& keys, const Items& items, Key key, int selected);

/// The key loop of a menu that the caller has drawn, on any kind of screen.
Choice RunMenu(Machine& m, const MenuKeys& keys, const Items& items, int selected, const Painter& paint);

/// A menu of the text screen, its selection in reversed colours.
struct TextMenu {
  Items items;
  /// The items' column, and the row one step above the first item.
  Cell origin;
  Ink ink;
  int step = 1;
  /// " A> " before the first item, and so on.
  bool tags = true;
  MenuKeys keys{};
  /// The selected item's colours, when they are not `ink` reversed.
  std::optional<Ink> selection{};
};

/// Draws the items, with no frame, and runs the key loop.
Choice RunTextMenu(Machine& m, const TextMenu& menu, int selected = 0);

/// The frame of `MDEROUL`: it leaves room for the tags, shown or not.
Area MenuFrame(const TextMenu& menu);

/// The letter-key menu in its single-line frame.
Choice MDEROUL(Machine& m, const TextMenu& menu, int selected = 0);

/// `MDEROUL` until Enter or Escape. A function key brings the menu back, with its tags.
Choice AskMenu(Machine& m, TextMenu menu, int selected = 0);

/// A menu without tags on a cleared panel, in a frame of that style and colour (`Frame::None`: neither). It
/// beeps at its ends, ignores letters and ends on F1 to F7, whatever `menu` says of tags and keys.
Choice RunPanelMenu(Machine& m, TextMenu menu, Frame style, Colour frame_colour, int selected = 0);

/// A light cyan frame as wide as the first item. Its title starts `title_indent` columns into the items' text.
void DrawTitledFrame(Machine& m, const TextMenu& menu, std::string_view title, int title_indent);

}  // namespace preau
