/*
 * Runs the catalogue's menu until the user quits or goes back to the launcher. InitProgram loads
 * the Offer at the start, then the main loop calls RunMainMenu turn after turn. A turn draws the
 * title screen, takes a choice and shows a page; it returns no Ending as long as the program goes
 * on. The selected item lives in InitProgram, so it outlasts each turn.
 */
#include "information/catalogue/program.h"

#include "information/catalogue/pages.h"
#include "toolkit/school/main_loop.h"
#include "toolkit/widgets/menu.h"
#include "toolkit/widgets/page.h"

namespace preau::catalogue {
namespace {

// The values are the positions in the list of MenuSelect: the two must be reordered together.
enum MainItem { kReasons, kHowToPrint, kDetail, kWordSeries, kOrderForm, kLauncher, kQuit };

// With characters read as scan codes, a typed H acts as the up arrow.
constexpr MenuKeys kMenuKeys{
    .letters = Letters::Ignored, .last_function_key = 0, .polling = {.characters_as_scan_codes = true}};

// clang-format off
constexpr auto kTitleScreen = std::to_array<PageItem>({
    Cleared{{kWhite}},
    Cell{2, 19}, " F  I  C  H  E  S       E  N      T  U  P  O ",
    Framed{{Cols{10, 70}, Rows{1, 3}}, {kWhite}, Frame::Double},
    Block{5, 25}, "écrites avec WRITE sous WINDOWS"_cp, "===============================",
    Block{8, 30}, "Niveaux CM - Sixième"_cp, "====================",
    Framed{{Cols{20, 60}, Rows{12, 20}}, {kGrey}, Frame::Double},
});
// clang-format on

Choice MenuSelect(Machine& m, int selected) {
  const Items items = {
      "       Pourquoi ces fiches  ?      ",    "       Comment les imprimer ?      ",
      "       Le détail des fiches        "_cp, " Cas particulier des fiches MOTS** ",
      "         Bon de  commande          ",    "          Retour à DEPART          "_cp,
      "             QUITTER               ",
  };
  return RunTextMenu(m, {.items = items, .origin = {12, 23}, .ink = {kWhite}, .tags = false, .keys = kMenuKeys},
                     selected);
}

std::optional<Ending> RunMainMenu(Machine& m, const Offer& offer, int& selected) {
  ShowPage(m, kTitleScreen);
  const Choice choice = MenuSelect(m, selected);
  // Kept before Escape is looked at, so the redrawn menu stands where the user left it.
  selected = choice.item;
  if (choice.Escaped()) return std::nullopt;
  switch (selected) {
    case kReasons: ShowReasons(m, offer); break;
    case kHowToPrint: ShowHowToPrint(m); break;
    case kDetail: ShowDetail(m, offer); break;
    case kWordSeries: ShowWordSeries(m); break;
    case kOrderForm: ShowOrderForm(m, offer); break;
    case kLauncher: m.screen.SetInk(kPaper); return ReturnToLauncher(m, " Retour à DEPART"_cp);
    default: return ConfirmQuit(m, {{25, 1}, {kYellow}, " QUITTER?  Confirmez  O/N       "});
  }
  // Reached after a page, never from the last two items, which return above. The selection thus
  // stops at kLauncher at the latest and stays inside the menu.
  ++selected;
  return std::nullopt;
}

}  // namespace

Ending InitProgram(Machine& m) {
  Offer offer;
  int selected = kReasons;
  const NoticeLook look{.prompt = {{25, 1}, {kWhite}, "Appuyez sur une touche."}};
  return RunMainLoop(m, {.start = [&] { offer = LoadOffer(m.files); },
                         .turn = [&] { return RunMainMenu(m, offer, selected); },
                         .notices = {.pupil = look, .teacher = look},
                         .readers = MainLoop::Readers::Teachers});
}

}  // namespace preau::catalogue
