/*
 * Plays a fixed round step by step: from the start number 24 to 26, then by way of 28 to 25. It
 * borrows the game's drawing functions and `ComputeResults` but keeps no `Game`, so the texts, the
 * key-numbers and the operations have to be kept in agreement by hand. `Say` sets the pace,
 * waiting for a key after each step.
 */
#include "cabinet/information.h"

#include "cabinet/drawing.h"
#include "toolkit/widgets/page.h"

namespace preau::cabinet {
namespace {

constexpr KeyPrompt kKeyLine{.at = {25, 50}, .ink = {kWhite}, .text = "Une touche pour continuer.", .erased = 26};
constexpr Cell kPointerAt{12, 66};

constexpr int kStartNumber = 24;
constexpr int kFirstResult = 26;
// Counted from 0: the texts call these two drawers No 2 and No 11.
constexpr int kFirstDrawer = 1;
constexpr int kSecondDrawer = 10;

Cabinet ExampleCabinet() {
  // Among the results of 24 only 26 is found here, and among those of 26 none is, as the texts
  // claim. A changed number must keep both true.
  constexpr std::array<int, kDrawerCount> kKeyNumbers = {10, 26, 42, 27, 49, 38, 9,  1,  30, 45, 25, 36,
                                                         46, 5,  48, 3,  15, 32, 29, 11, 22, 16, 34, 14};
  Cabinet cabinet;
  for (int drawer = 0; drawer < kDrawerCount; ++drawer) cabinet.drawers[drawer].key_number = kKeyNumbers[drawer];
  cabinet.drawers[kFirstDrawer].content = Content::Booklet;
  cabinet.drawers[kSecondDrawer].content = Content::Crown;
  return cabinet;
}

Operations ExampleOperations() {
  // Spelled out, the labels all have three characters, where the default for 7 would be "+7".
  return {{{'+', 50, "+50"},
           {'+', 7, "+ 7"},
           {'+', 2, "+ 2"},
           {'x', 3, "x 3"},
           {'-', 20, "-20"},
           {'-', 6, "- 6"},
           {'-', 3, "- 3"},
           {':', 2, ": 2"}}};
}

void ShowCalculations(Machine& m, const Operations& operations, int number) {
  constexpr std::array kRows = {10, 11, 12, 14, 15, 16, 17, 19};
  const Results results = ComputeResults(operations, number);
  for (int i = 0; i < Count(operations); ++i) {
    // A missing result is skipped without wiping its old line. Both 24 and 26 are even, and their
    // results have the same number of digits line by line, so the second pass covers the first
    // completely.
    if (const std::optional<int> result = results[i]) {
      m.screen.Print({kRows[i], 52}, {kWhite}, Number(number) + operations[i].label + " = " + Number(*result));
    }
  }
}

/// Replaces the text under the cabinet, whose feet give way to it, and waits for a key.
void Say(Machine& m, std::string_view first_line, std::string_view second_line = {}) {
  m.draw.FillBox({{0, 160}, {639, 199}}, kBlack);
  ShowPage(m, {Cell{22, 1}, Ink{kWhite}, first_line, second_line, kKeyLine});
}

}  // namespace

void ShowRules(Machine& m) {
  const Cabinet cabinet = ExampleCabinet();
  const Operations operations = ExampleOperations();
  m.screen.Clear();
  DrawCabinet(m);
  Say(m, " Le but du jeu est d'ouvrir tous les tiroirs, et de le faire assez vite",
      " pour passer au niveau supérieur. (Il y a 10 niveaux.)"_cp);

  ShowDrawerNumbers(m, cabinet);
  ShowStartNumber(m, kStartNumber);
  Say(m, " Il y a un nombre-clé sur chaque tiroir."_cp,
      " De plus, il y a, tout en haut, le nombre de départ : c'est 24."_cp);

  ShowOperations(m, operations, kStartNumber);
  Say(m, " Enfin, tu auras 8 opérations possibles à ta disposition."_cp);

  ShowCalculations(m, operations, kStartNumber);
  Say(m, " Tu pourras ainsi faire 8 calculs.");

  const std::string_view remark = " Tu remarques que 26 est un nombre-clé."_cp;
  // Text row 12 is that of the third operation, 24 + 2 = 26.
  m.screen.Print(kPointerAt, {kWhite}, "←←←"_cp);
  Say(m, remark);
  OpenDrawer(m, cabinet, kFirstDrawer);
  Say(m, remark, " Donc, si tu tapes 26, le tiroir No 2 s'ouvrira.");

  ShowStartNumber(m, kFirstResult);
  m.screen.Print(kPointerAt, Blanks(3));
  ShowCalculations(m, operations, kFirstResult);
  Say(m, " Mais le nombre de départ est maintenant 26."_cp,
      " Et il n'y a plus de nombre-clé parmi les calculs possibles."_cp);

  Say(m, " Tu écriras d'abord 28 car 26 + 2 = 28   puis tu écriras 25 car 28 - 3 = 25."_cp,
      " Et le tiroir No 11 s'ouvrira.");

  OpenDrawer(m, cabinet, kSecondDrawer);
  Say(m, " Attention, si tu fais trop d'erreurs, un tiroir se refermera.",
      " De plus, il y a une bombe !!! Méfie-toi, et courage !!!"_cp);
}

}  // namespace preau::cabinet
