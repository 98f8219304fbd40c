/*
 * Finds out which pupil is there and starts the turn. ReceivePupil first gets the diskette, if the
 * class uses them, then repeats LoginPupil until it has a pupil or gives up. LoginPupil looks for
 * the name on the diskette, then in the stored list, and registers it only if the pupil says this
 * is a first game. The Turn passed along gathers the diskette, the custom operation and the pupil
 * for RunTurn.
 */
#include "operations/login.h"

#include <algorithm>

#include "operations/turn.h"
#include "operations/widgets.h"
#include "toolkit/school/diskette.h"
#include "toolkit/school/names.h"
#include "toolkit/school/notice.h"
#include "toolkit/widgets/editor.h"

namespace preau::operations {
namespace {

constexpr int kLongestName = 35;

// AskAgain goes round the loop in ReceivePupil; Left ends the visit without a turn.
enum class Login { Done, AskAgain, Left };

std::string EnterPupilName(Machine& m) {
  m.screen.Clear({kWhite});
  m.screen.Print({10, 24}, " Ecris ton nom.  (ENTER=retour )");
  m.draw.Box({{160, 138}, {480, 208}}, kLightCyan);
  m.screen.MoveTo({12, 25});
  return PupilName(ReadLine(m, kLongestName));
}

Login Greet(Machine& m, Turn& turn, const Pupil& pupil) {
  turn.pupil = pupil;
  m.screen.Print("Je te connais.");
  CONTINUE(m);
  return Login::Done;
}

void Complain(Machine& m, int col, std::string_view text) {
  m.speaker.Beep();
  m.screen.Print({25, col}, {kYellow}, text);
  CONTINUE(m);
}

Login RegisterPupil(Machine& m, Turn& turn, const std::string& name, int pupil_count) {
  // The limit is for pupils kept without a diskette.
  if (!turn.diskette && pupil_count >= kMostPupils) {
    Complain(m, 9, "Il y a déjà"_cp + Number(pupil_count) + "élèves enregistrés. Je ne peux pas faire plus."_cp);
    return Login::Left;
  }
  if (!AcceptPupilName(m, kNotices, name)) return Login::AskAgain;
  turn.pupil = {name};
  turn.Save(m.files);
  return Login::Done;
}

Login LoginPupil(Machine& m, Turn& turn) {
  const std::string name = EnterPupilName(m);
  if (name.empty()) return Login::Left;
  // A diskette without a stored pupil falls through to the list below.
  if (const std::optional<Pupil> owner = turn.diskette ? LoadDiskette(*turn.diskette) : std::nullopt) {
    if (IsSamePupil(owner->name, name)) return Greet(m, turn, *owner);
    ShowWarning(m, kNotices.pupil,
                {"Cette disquette garde déjà les résultats de "_cp + Left(owner->name, kLongestName) + ".",
                 "Si c'est toi, écris ton nom de cette façon. Sinon, mets ta disquette à la place."_cp});
    return Login::Left;
  }

  const std::vector<Pupil> pupils = LoadPupils(m.files);
  if (const std::optional<int> known = PlaceOfPupil(pupils, name, &Pupil::name))
    return Greet(m, turn, pupils[*known]);
  m.screen.Print({5, 5}, "As-tu déjà joué à ce jeu ?"_cp);
  const Choice choice = AskMenu(m, {.items = {" O   U   I ", " N   O   N "}, .origin = {18, 20}, .thickness = 10});
  if (choice.Escaped()) return Login::AskAgain;
  // Item 0 is "OUI". A pupil who has played but is not found must have typed another spelling, so
  // nothing is registered and the name is asked again.
  if (choice.item != 0) return RegisterPupil(m, turn, name, Count(pupils));
  Complain(m, 15, "Tu n'as pas écrit ton nom comme la dernière fois."_cp);
  return Login::AskAgain;
}

}  // namespace

void ReceivePupil(Machine& m, Classroom& classroom, const std::optional<CustomOperation>& custom) {
  Turn turn{.custom = custom};
  if (classroom.storage == Storage::Diskette) {
    // Each pupil brings a diskette, and each diskette has a place of its own.
    turn.diskette = FindDiskette(m, kNotices.pupil);
    if (!turn.diskette) return;
  }
  Login login = Login::AskAgain;
  while (login == Login::AskAgain) login = LoginPupil(m, turn);
  if (login == Login::Done) RunTurn(m, classroom, turn);
}

}  // namespace preau::operations
