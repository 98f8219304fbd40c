/*
 * Turns a typed name into a place in the class list, and adds the pupil if the name is new.
 * EnterPupilName looks the name up first; only an unknown one leads to the question about earlier
 * games, and from there to registration.
 */
#include "cabinet/pupil.h"

#include "cabinet/menu.h"
#include "toolkit/school/names.h"
#include "toolkit/widgets/editor.h"
#include "toolkit/widgets/page.h"

namespace preau::cabinet {
namespace {

constexpr int kLongestName = 40;

bool HasPlayedBefore(Machine& m) {
  ShowPage(m, {"  Je ne te connais pas.", "  As-tu déjà joué avec TOLVENA ?"_cp});
  const Menu menu{
      .items = {"     O  U  I     ", "     N  O  N     "}, .origin = {8, 10}, .frame = kYellow, .text = kWhite};
  // The menu returns until Enter is pressed, so Escape answers neither yes nor no.
  return UntilEnter(0, [&](int item) { return MenuSelect(m, menu, item); }) == 0;
}

std::optional<int> RegisterPupil(Machine& m, Classroom& classroom, const std::string& name) {
  if (Count(classroom.pupils) >= kMostPupils) {
    m.speaker.Beep();
    ShowPage(m, {Cell{15, 10}, "Impossible d'enregistrer plus de" + Number(kMostPupils) + "élèves."_cp, "",
                 "   Appuie sur une touche ... "});
    m.keyboard.Wait();
    return std::nullopt;
  }
  std::vector<Pupil> pupils = classroom.pupils;
  pupils.push_back({name});
  SavePupilList(m.files, classroom, pupils);
  ShowPage(m, {Cell{13, 2}, "  Tu vas jouer au niveau 1.", Cell{25, 2}, Unended{"  Appuie sur une touche..."}});
  m.keyboard.Wait();
  // The new pupil is last in the list: the fourth one gets index 3.
  return Count(pupils) - 1;
}

}  // namespace

std::optional<int> EnterPupilName(Machine& m, Classroom& classroom) {
  while (true) {
    ShowPage(
        m, {Cleared{{kWhite}}, "  Ecris ton nom ( Toujours le même, bien sûr)               (ENTER = Retour)"_cp});
    const std::string name = PupilName(ReadLine(m, kLongestName));
    if (name.empty()) return std::nullopt;
    m.screen.PrintLine("Bonjour " + name);
    if (const std::optional<int> pupil = FindPupil(classroom, name)) {
      DELAI(m, kGlance);
      return pupil;
    }
    // A pupil who claims to have played before has probably typed another name, so nothing is
    // registered and the loop asks again.
    if (!HasPlayedBefore(m) && AcceptPupilName(m, kNotices, name)) return RegisterPupil(m, classroom, name);
  }
}

}  // namespace preau::cabinet
