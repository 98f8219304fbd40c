/*
 * Finds out who is at the keyboard and gives back that pupil, or nothing after an empty name.
 * LoginPupil repeats its questions until a name is found in the list or a new one is registered.
 * The list is written only for a new pupil, after the pupil has said it is the first time and the
 * name has been accepted.
 */
#include "reconstitution/login.h"

#include "reconstitution/widgets.h"
#include "toolkit/school/names.h"
#include "toolkit/widgets/editor.h"

namespace preau::reconstitution {
namespace {

constexpr auto kWelcome = std::to_array<PageItem>({
    Cleared{kInk},
    Cell{7, 1},
    "   J'ai préparé  une histoire que tu devras retrouver, morceau par morceau."_cp,
    "",
    "   Il faudra lire très attentivement tout  ce qui sera écrit."_cp,
    "",
    "   Avec un peu d'astuce, tu éviteras les  pièges que j'ai mis dans ces textes.   "_cp,
    "                  Bonne chance!",
    DoubleFrame(Cols{1, 80}, Rows{6, 14}),
    PressAnyKey(),
});

std::string EnterPupilName(Machine& m) {
  ShowPage(m, {Cleared{kInk}, "", " Ecris ton nom. (Toujours le même, bien sûr)               (ENTER = retour) "_cp,
               Unended{" "}});
  return PupilName(ReadLine(m));
}

// The question is whether the pupil has played before, so the answer no gives true. A yes means
// that the name does not match the one in the list: the pupil is told so, and false makes
// LoginPupil ask for the name again, as Escape does.
bool SaysItIsTheFirstTime(Machine& m) {
  enum PlayedItem { kYes, kNo };
  ShowPage(m, {"  Je ne te connais pas.", "  As-tu déjà joué à ce jeu ? "_cp});
  const Choice choice = MenuSelect(m, {{"    O  U  I    ", "    N  O  N    "}, {7, 10}, kMenuInk});
  if (choice.Escaped()) return false;
  if (choice.item == kNo) return true;

  m.speaker.Beep();
  ShowPage(m, {Cell{15, 1}, Ink{kBlack, kRed}, " Tu n'as pas écrit ton nom comme la dernière fois."_cp,
               PressAnyKey(2, {kBlue, kGrey})});
  return false;
}

}  // namespace

void ShowPupilRules(Machine& m, const Settings& settings) {
  ShowPage(m, {Cleared{kInk}, Block{5, 10},
               "- Essaie de faire moins de" + Number(settings.error_limit) + "erreur" +
                   Plural(settings.error_limit) + ". Ainsi, tu réussiras"_cp,
               "  l'exercice.", "", "- Si tu en fais plus, je t'aiderai en te présentant le texte"_cp,
               "  en entier. Tu devras ensuite le reconstituer.", Framed{{Cols{8, 72}, Rows{3, 11}}, kFrameInk},
               PressAnyKey()});
}

std::optional<Pupil> LoginPupil(Machine& m, const Classroom& classroom) {
  while (true) {
    const std::string name = EnterPupilName(m);
    if (name.empty()) return std::nullopt;
    ShowPage(m, {Cleared{kInk}, "", Left(" BONJOUR " + name, m.screen.Width())});
    if (std::optional<Pupil> known = FindPupil(m.files, name)) {
      DELAI(m, kGlance);
      return known;
    }
    // The name is put to AcceptPupilName only once the pupil has confirmed being new. If either
    // says no, nothing is written and the loop starts over.
    if (SaysItIsTheFirstTime(m) && AcceptPupilName(m, kNotices, name)) {
      Pupil pupil = RegisterPupil(m.files, name, Count(classroom.titles));
      ShowPage(m, kWelcome);
      return pupil;
    }
  }
}

}  // namespace preau::reconstitution
