/*
 * Lays out a word's menu as one list: its clues, two empty items, then the five actions. The item
 * number ties the parts together: ItemOf and ActionOf convert it, RowOf places prices and boxes by
 * it, and Navigate moves it for Ask. The clues are held by reference, so the word must outlive its
 * menu.
 */
#include "storyindex/clue_menu.h"

#include "storyindex/rules.h"

namespace preau::storyindex {
namespace {

// Empty items between the clues and the actions.
constexpr int kGap = 2;
constexpr int kLeft = 496;
constexpr int kRight = 639;

int MiddleOf(int row) { return PixelOf({row, 1}).y + 8; }

}  // namespace

ClueMenu::ClueMenu(const HiddenWord& word) : clues_(word.clues) {
  Items& items = menu_.items;
  for (const Clue& clue : clues_) items.emplace_back(clue.kind.name);
  items.resize(items.size() + kGap);
  items.insert(items.end(), {"Voir l'index", "Ecrire le mot", "Changer de mot", "Au secours", "Abandon"});
}

// With three clues, Index is item 3 + 2 + 0 = 5 and Abandon item 9.
int ClueMenu::ItemOf(Action action) const { return Count(clues_) + kGap + static_cast<int>(action); }

// An item of the gap would give a negative action; Navigate keeps the selection off those.
std::optional<Action> ClueMenu::ActionOf(int item) const {
  if (item < Count(clues_)) return std::nullopt;
  return static_cast<Action>(item - ItemOf(Action::Index));
}

void ClueMenu::ShowActionPrices(Machine& m) const {
  const auto show = [&](int item, int price) {
    m.screen.Print({RowOf(item), 78}, {kGreen}, Pictured(price, "##"));
  };
  for (int clue = 0; clue < Count(clues_); ++clue) show(clue, clues_[clue].price);
  show(ItemOf(Action::Index), kIndexPrice);
  show(ItemOf(Action::Help), kHelpPrice);
  show(ItemOf(Action::Abandon), kAbandonPrice);

  const int actions_heading = RowOf(ItemOf(Action::Index)) - 1;
  // Both boxes start at the top, so the bottom of the shorter one is the line behind the Actions
  // heading.
  for (const int bottom : {Bottom(), MiddleOf(actions_heading)}) {
    m.draw.Box({{kLeft, MiddleOf(1)}, {kRight, bottom}}, kLightMagenta);
  }
  m.screen.Print({1, 67}, {kLightMagenta}, " Indices ");
  m.screen.Print({actions_heading, 67}, " Actions ");
}

int ClueMenu::Ask(Machine& m, int selected) const {
  while (true) {
    const Choice choice = MenuSelect(m, menu_, selected, [&](Key key, int item) { return Navigate(key, item); });
    if (!choice.Escaped()) return choice.item;
    selected = choice.item;
  }
}

void ClueMenu::Erase(Machine& m) const { m.draw.FillBox({{kLeft, 0}, {kRight, Bottom()}}, kBlack); }

Step ClueMenu::Navigate(Key key, int selected) const {
  const char letter = Upper(CharacterOf(key));
  if (letter == 'E') return {.item = ItemOf(Action::Write), .ends = true};
  if (letter == 'I') return {.item = ItemOf(Action::Index), .ends = true};
  Step step = MenuStep(kMenuKeys, menu_.items, key, selected);
  // With three clues, Down from item 2 lands on 3 and goes on to 5; Up from 5 lands on 4 and goes
  // back to 2.
  if (menu_.items[step.item].empty()) step.item += key == Key::Down ? kGap : -kGap;
  return step;
}

int ClueMenu::Bottom() const { return PixelOf({RowOf(ItemOf(Action::Abandon)) + 2, 1}).y; }

}  // namespace preau::storyindex
