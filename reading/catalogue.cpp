/*
 * Lets the user pick a series from those in memory. CHARGDON loops through the steps:
 * OpenCatalogue reads and draws the list, ChooseInCatalogue runs the menu, the chosen series is
 * loaded, and Confirm shows its size and kind before it is returned. A refusal starts again from
 * the first step.
 */
#include "reading/catalogue.h"

#include "reading/information.h"
#include "reading/key_line.h"
#include "toolkit/widgets/columns.h"
#include "toolkit/widgets/menu.h"
#include "toolkit/widgets/page.h"

namespace preau::reading {
namespace {

constexpr Ink kListInk{kWhite, kBlue};

// Nothing, once the reason has been shown, when there is no list to choose from.
std::optional<Catalogue> OpenCatalogue(Machine& m) {
  constexpr std::string_view kHeading = "CHARGEMENT  D'UN  EXERCICE ";
  DrawCatalogueColumns(m);
  m.screen.Print({24, 1}, kHeading);
  std::optional<Catalogue> catalogue = LoadCatalogue(m.files);
  if (catalogue && !catalogue->empty()) return catalogue;

  m.speaker.Beep();
  if (catalogue) {
    m.screen.PrintLine(" - Aucune série en mémoire."_cp);
  } else {
    // Padded to the length of the heading, since it is printed over it and a shorter text would
    // leave its tail behind.
    m.screen.Print({24, 1}, Padded("Trop de fichiers...", Length(kHeading)));
  }
  AwaitPrompt(m, kKeyLine);
  return std::nullopt;
}

bool Confirm(Machine& m, const Series& series) {
  constexpr Ink kPanel{kBlack, kCyan};
  ShowPage(m, {Blanked{FullRows(21, 25), kPanel}, Cell{22, 2}, Ink{kWhite}, Unended{" " + series.name + " "},
               kPanel, " contient" + Number(series.Size()) + "phrase" + Plural(series.Size()) + ".",
               series.kind == SeriesKind::Story ? " C'est une histoire complète."_cp
                                                : " Ce sont des phrases indépendantes les unes des autres."_cp,
               Cell{24, 38}, "Confirmez-vous ce choix?"});
  // Leaving the menu without an item counts as item 1, which is NON.
  return AskMenu(m, {{" O U I ", " N O N "}, {21, 65}, kPanel}).ItemOr(1) == 0;
}

}  // namespace

std::optional<Series> CHARGDON(Machine& m, const Settings& settings) {
  // The catalogue is read again on each turn, which also redraws the columns after the
  // explanations or a refusal.
  while (const std::optional<Catalogue> catalogue = OpenCatalogue(m)) {
    m.screen.Print({25, 1}, {kWhite}, "Quelle série d'exercices choisissez-vous ?"_cp);
    m.screen.Print({kLightGreen}, "   (F1 = retour    F2 = explications)");
    const Choice choice = ChooseInCatalogue(m, *catalogue);
    if (choice.Escaped() || choice.key == Key::F1) break;
    if (choice.key == Key::F2) ExplainSeriesKinds(m, settings);
    // F2 ends here too: after the explanations no series has been chosen.
    if (!choice.Confirmed()) continue;

    const std::string& name = (*catalogue)[choice.item].name;
    EFFACE(m, FullRows(24, 25), {kBlack});
    m.screen.Print({25, 1}, {kLightGreen}, "Chargement de " + name + " en cours...");
    Series series = LoadSeries(m.files, name);
    if (Confirm(m, series)) return series;
  }
  return std::nullopt;
}

void DrawCatalogueColumns(Machine& m) {
  m.screen.Clear({kYellow});
  for (int left = 1; left < 80; left += 20) EFFACE(m, {Cols{left, left + 12}, Rows{1, 20}}, kListInk);
}

Choice ChooseInCatalogue(Machine& m, const Catalogue& catalogue) {
  Items names;
  // The labels keep the order of the catalogue, because CHARGDON uses the chosen item as an index
  // into it. The mark for stories is in the label alone, so the name used for loading stays bare.
  for (const auto& [name, kind] : catalogue) names.push_back(kind == SeriesKind::Story ? name + " (tx)" : name);
  return FDEROUL(m, names, kListInk);
}

}  // namespace preau::reading
