/*
 * Runs the contest as a main menu whose pages lead from one to the next. InitProgram owns the
 * loaded contest and the selected item, and lends both to the main loop's callbacks by reference.
 * Each turn shows the title screen, carries out one choice and leaves in the selection the item to
 * offer next. A turn that gives no ending leads to another one.
 */
#include "information/contest/program.h"

#include "information/contest/pages.h"
#include "toolkit/school/main_loop.h"
#include "toolkit/widgets/menu.h"
#include "toolkit/widgets/page.h"

namespace preau::contest {
namespace {

// The values are positions in the item list of ChooseOnTitleScreen, so both must keep the same
// order.
enum MainItem { kConditions, kPrizes, kPrinciple, kRequestForm, kLauncher, kQuit };
enum FormItem { kBack, kPrint };

constexpr KeyPrompt kKeyLine{{25, 2}, {kBlack, kWhite}, " Pour continuer, appuyez sur une touche.  "};
/// The program is for teachers: both notices say vous.
constexpr Notices kNotices{.pupil = {.prompt = kKeyLine}, .teacher = {.prompt = kKeyLine}};

/// The menu in its titled frame, until Enter or Escape. A function key brings it back, with its tags.
Choice MenuSelect(Machine& m, std::string_view title, TextMenu menu, int selected = 0) {
  // The title is centred on the width of the first item. In the main menu, 38 columns less 14 for
  // the title leave 12 on each side, so it starts in column 20 + 12 = 32.
  const int col = menu.origin.col;
  const int title_col = Nearest(col + (Length(menu.items.front()) - Length(title)) / 2.0);
  return UntilEnterOrEscape(selected, [&](int item) {
    DrawTitledFrame(m, menu, title, title_col - col);
    const Choice choice = RunTextMenu(m, menu, item);
    // The menu is this call's own copy: the tags last through its redraws and are gone at the next
    // call.
    menu.tags = true;
    return choice;
  });
}

void PressAnyKey(Machine& m) { AwaitPrompt(m, kKeyLine); }

void ShowKeyHelp(Machine& m) {
  m.screen.Print({24, 1}, {kYellow}, "TOUCHES A UTILISER :  ↑  ↓  Début  Fin  ENTER"_cp);
}

Choice AskReturnOrPrint(Machine& m) {
  const Items items = {"        Retour          ", "  Imprimer cet écran... "_cp};
  return MenuSelect(m, " Votre Choix ", {.items = items, .origin = {20, 5}, .ink = {kWhite}, .tags = false});
}

void PrintRequestForm(Machine& m) {
  ShowPage(m, {Cleared{{kBlack, kWhite}}, Framed{{Cols{10, 70}, Rows{3, 7}}, {kRed, kWhite}}, Cell{5, 14},
               Blinking(kWhite), "Branchez votre imprimante et appuyez sur une touche."});
  // The form goes to the printer after this wait, whichever key ends it.
  m.keyboard.Wait();
  m.screen.Clear({kWhite});
  Paper paper;
  WriteRequestForm(paper);
  PrintOrSay(m, kNotices.teacher, paper);
}

/// Gives the item of the main menu to select next.
MainItem OfferRequestForm(Machine& m) {
  WriteRequestForm(m.screen);
  // Escape gives kNoItem and so reaches the default case: the form stays on screen until a key is
  // pressed.
  switch (AskReturnOrPrint(m).ItemOr(kNoItem)) {
    case kBack: return kLauncher;
    case kPrint: PrintRequestForm(m); break;
    default: PressAnyKey(m);
  }
  return kRequestForm;
}

Choice ChooseOnTitleScreen(Machine& m, std::string_view label, int selected) {
  m.screen.Clear({kMagenta});
  ShowLabel(m, label, {kMagenta});
  ShowPage(m, {Cell{2, 1}, Ink{kWhite}, " SORBAL DES LOGICIELS EDUCATIFS en faisant jouer vos élèves."_cp});
  ShowKeyHelp(m);
  const Items items = {
      "    Conditions de participation...    ",    " Les logiciels que l'on peut gagner...",
      "        Le principe du jeu...         ",    "     Le formulaire de demande ...     ",
      "           Retour à DEPART            "_cp, "               QUITTER                ",
  };
  return MenuSelect(m, " Informations ", {.items = items, .origin = {10, 20}, .ink = {kWhite}}, selected);
}

std::optional<Ending> RunMainMenu(Machine& m, const Contest& contest, int& selected) {
  // Escape counts as QUITTER. The selection is stored before the question, so a refusal comes back
  // to that item.
  selected = ChooseOnTitleScreen(m, contest.label, selected).ItemOr(kQuit);
  m.screen.Clear({kWhite});
  switch (selected) {
    case kConditions: ShowConditions(m); break;
    case kPrizes: ShowPrizes(m, contest.prizes); break;
    case kPrinciple: ShowPrinciple(m); break;
    case kRequestForm: selected = OfferRequestForm(m); return std::nullopt;
    case kLauncher: return ReturnToLauncher(m, " Retour à DEPART..."_cp);
    default: return ConfirmQuit(m, {{25, 1}, {kYellow}, " QUITTER   Confirmez  O/N"});
  }
  PressAnyKey(m);
  // Only the first three items get here, so the step goes at most from kPrinciple to kRequestForm.
  ++selected;
  return std::nullopt;
}

}  // namespace

Ending InitProgram(Machine& m) {
  // Empty until the start callback has run. It must outlive RunMainLoop, whose callbacks refer to
  // it.
  Contest contest;
  int selected = kConditions;
  return RunMainLoop(m, {.start = [&] { contest = LoadContest(m.files); },
                         .turn = [&] { return RunMainMenu(m, contest, selected); },
                         .notices = kNotices,
                         .readers = MainLoop::Readers::Teachers});
}

}  // namespace preau::contest
