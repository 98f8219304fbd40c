/*
 * Takes a pupil from a typed name to the run of one theme. ReceivePupil gets an index into the
 * classroom's list from LoginPupil, shows the introduction, has ChooseTheme pick a number and
 * passes both to RunTheme. A name that is not in the list goes through RegisterPupil first, and
 * the index is then looked up in the list again. Escape in the theme menu leads back to the name,
 * and an empty name ends the loop.
 */
#include "themes/pupil.h"

#include "themes/catalogue.h"
#include "themes/status.h"
#include "themes/turn.h"
#include "toolkit/school/names.h"
#include "toolkit/widgets/editor.h"

namespace preau::themes {
namespace {

// Limit passed to ReadLine, so it bears on the typed text, before PupilName has made a name of it.
constexpr int kLongestName = 40;

// clang-format off
constexpr auto kIntroduction = std::to_array<PageItem>({
    Cleared{kPlainInk},
    Cell{10, 7}, " Ton travail va consister à apprendre  des mots et à les réutiliser."_cp,
    Cell{15, 16}, "Tu liras bien TOUTES les explications proposées."_cp,
    Framed{{Cols{4, 76}, Rows{8, 12}}, kGreenInk}, Framed{{Cols{4, 76}, Rows{13, 17}}, kGreenInk},
    PressAnyKey(kBlue),
});

constexpr auto kLegend = std::to_array<PageItem>({
    Block{4, 47}, kYellowInk, " Tu as déjà fait les textes "_cp, " qui sont repérés par **→."_cp,
    kCyanInk, " **→ travail inachevé "_cp,
    kGreenInk, Unended{" **→ réussite "_cp}, kRedInk, "    **→ à refaire"_cp,
    Framed{{Cols{45, 80}, Rows{3, 8}}, kYellowInk},
});
// clang-format on

/// Whether the pupil was added to the list.
bool RegisterPupil(Machine& m, Classroom& classroom, const std::string& name) {
  // Runs its checks in order: room in the list, then the pupil's own answer, then AcceptPupilName.
  // The list is saved only after all three, and a false sends LoginPupil back to its prompt.
  ShowPage(m, {"  Je ne te connais pas.", ""});
  if (Count(classroom.pupils) >= kMostPupils) {
    m.speaker.Beep();
    ShowPage(m, {"  Il y a déjà"_cp + Number(kMostPupils) + "élèves inscrits : impossible de t'inscrire."_cp,
                 PressAnyKey(kGrey)});
    return false;
  }

  constexpr Area kPanel{Cols{5, 35}, Rows{7, 13}};
  ShowPage(m, {"  As-tu déjà joué à ce jeu ? "_cp, Blanked{kPanel, kPanelInk}, Framed{kPanel, {kRed, kCyan}}});
  const Choice choice = SelectOrLeave(
      m,
      {.items = {"   O  U  I   ", "   N  O  N   "}, .first = {9, 10}, .ink = kPanelInk, .step = 2, .tags = true});
  if (choice.Escaped()) return false;
  // A yes means that the pupil should already be in the list under another spelling. Adding this
  // name would give one child two entries, so nothing is saved.
  if (choice.item == 0) {
    m.speaker.Beep();
    ShowPage(m, {Cell{15, 1}, Ink{kBlack, kRed}, " Tu n'as pas écrit ton nom comme la dernière fois."_cp,
                 PressAnyKey(kGrey)});
    return false;
  }
  if (!AcceptPupilName(m, kNotices, name)) return false;
  // The name is added to a copy, and SavePupilList receives that copy together with the classroom.
  PupilList pupils = classroom.pupils;
  pupils.push_back({name});
  SavePupilList(m.files, classroom, pupils);
  return true;
}

/// The pupil's index in the list; nothing for an empty name.
std::optional<int> LoginPupil(Machine& m, Classroom& classroom) {
  while (true) {
    ShowPage(
        m, {Cleared{kPlainInk}, "Ecris ton nom.( Toujours le même, bien sûr)                 (ENTER = retour)"_cp});
    const std::string name = PupilName(ReadLine(m, kLongestName));
    if (name.empty()) return std::nullopt;
    ShowPage(m, {Cleared{kPlainInk}, "", " Bonjour " + name});
    if (const std::optional<int> known = PlaceOf(classroom.pupils, name)) {
      DELAI(m, kGlance);
      return known;
    }
    // The new index is read from classroom.pupils, so it relies on SavePupilList having put the
    // longer list there. A refusal asks for the name again.
    if (RegisterPupil(m, classroom, name)) return PlaceOf(classroom.pupils, name);
  }
}

// Returns the theme's number, counted from 1, or nothing on Escape.
std::optional<int> ChooseTheme(Machine& m, const Pupil& pupil) {
  m.screen.Clear(kYellowInk);
  Menu menu{{}, {3, 5}, kPlainInk};
  for (const CatalogueEntry& entry : kCatalogue) menu.items.push_back(std::string(" ") + entry.title + " ");
  for (const auto [theme, status] : pupil.slots) {
    // Theme 1 is the first item of the menu, on row 3, hence theme + 2: theme 4 is marked on row
    // 6. A theme that is merely started gets no mark.
    if (status != ThemeStatus::Started) m.screen.Print({theme + 2, 2}, LookOf(status).ink, "**→"_cp);
  }
  if (!pupil.slots.empty()) ShowPage(m, kLegend);
  while (true) {
    const Choice choice = MenuSelect(m, menu);
    if (choice.Confirmed()) return choice.item + 1;
    if (choice.Escaped()) return std::nullopt;
  }
}

}  // namespace

void ReceivePupil(Machine& m, Classroom& classroom) {
  // The condition tests whether there is an index, not its value, so the pupil at index 0 enters
  // the loop too.
  while (const std::optional<int> pupil = LoginPupil(m, classroom)) {
    ShowPage(m, kIntroduction);
    if (const std::optional<int> theme = ChooseTheme(m, classroom.pupils[*pupil])) {
      return RunTheme(m, classroom, *pupil, *theme);
    }
  }
}

}  // namespace preau::themes
