/*
 * Receives pupils at the name screen and starts their sessions on the chosen series. A typed name
 * is looked up in the class list: a kept name gets its stored card, an unknown one goes through
 * registration, and "0" leads to the teacher's lock. The Next value that comes back decides
 * between another name screen and the main menu.
 */
#include "reading/pupil.h"

#include "reading/key_line.h"
#include "reading/teacher.h"
#include "reading/turn.h"
#include "toolkit/school/names.h"
#include "toolkit/widgets/editor.h"
#include "toolkit/widgets/menu.h"
#include "toolkit/widgets/page.h"

namespace preau::reading {
namespace {

constexpr Ink kInk{kWhite, kBlue};
constexpr Ink kWarningInk{kYellow, kBlue};
constexpr int kLongestName = 40;

std::string EnterPupilName(Machine& m) {
  m.screen.SetWidth(80);
  ShowPage(m, {Cleared{kInk}, Cell{5, 2}, "Ecris ton nom.                                  (ENTER=Retour) ",
               Unended{"  "}});
  return PupilName(ReadLine(m, kLongestName));
}

std::optional<Card> RegisterPupil(Machine& m, Classroom& classroom, const std::string& typed) {
  // From here on this spelling replaces the typed one, for the card's file as well as for the
  // list.
  const std::string name = OutlivedSpelling(m.files, "*.TVN", typed, CardFile);
  if (!AcceptPupilName(m, kNotices, name, {CardFile, OwnFiles(), classroom.pupils})) return std::nullopt;
  // Reaching the limit is enough to refuse: with a limit of 30 and 30 pupils listed, the next
  // newcomer is turned away. Listed pupils never come here, as FindPupil serves them first.
  if (const int limit = classroom.settings.pupil_limit; Count(classroom.pupils) >= limit) {
    m.speaker.Beep();
    ShowPage(m, {Cell{17, 1}, kWarningInk,
                 " Il y a déjà"_cp + Number(limit) + "élève"_cp + Plural(limit) + " inscrit" + Plural(limit) + ".",
                 " Je ne peux pas en faire travailler plus. Désolé!"_cp, " Appelle ton maître ou ta maîtresse."_cp,
                 kKeyLine});
    return std::nullopt;
  }
  // The card comes first: a listed pupil without one could neither work nor register again.
  const Card card =
      NewcomersCard(m.files, CardFile(name), name, Card{name}, [&] { return LoadPupilCard(m.files, name); });
  SavePupilCard(m.files, card);
  // The new name goes into a copy, and SetPupils is left to bring the classroom and its files up
  // to date.
  std::vector<std::string> pupils = classroom.pupils;
  pupils.push_back(name);
  SetPupils(m.files, classroom, pupils);
  return card;
}

Next FindPupil(Machine& m, Classroom& classroom, const Series& series, const std::string& name) {
  ShowPage(m, {"", " Bonjour " + name + ".", ""});
  if (const std::optional<std::string> kept = KeptName(classroom, name)) {
    Card card = LoadPupilCard(m.files, *kept);
    m.screen.PrintLine("  Je te connais.");
    return RunPupilSession(m, classroom.settings, series, card);
  }

  m.screen.Print({10, 2}, "As-tu déjà travaillé avec TAVI ?"_cp);
  const Choice choice = AskMenu(m, {{" O U I ", " N O N "}, {12, 20}, kInk});
  if (choice.Escaped()) return Next::MainMenu;
  // A pupil who claims to be known but is not in the list has probably misspelt the name.
  // Registering now would make a second card, so the name is asked again.
  if (choice.item == 0) {
    m.speaker.Beep();
    ShowPage(m, {Cell{19, 2}, kWarningInk, "Tu n'as pas écrit ton nom comme la dernière fois."_cp, kKeyLine});
    return Next::NameScreen;
  }
  std::optional<Card> card = RegisterPupil(m, classroom, name);
  return card ? RunPupilSession(m, classroom.settings, series, *card) : Next::NameScreen;
}

Next ReceiveTeacher(Machine& m, Classroom& classroom) {
  const Lock lock = CheckAccessCode(m, classroom);
  if (lock == Lock::Opened) TeacherMenu(m, classroom);
  // Leaving the lock brings back the name screen. Otherwise the main menu follows, whether the
  // code opened the teacher's menu or not.
  return lock == Lock::Left ? Next::NameScreen : Next::MainMenu;
}

}  // namespace

void ReceivePupils(Machine& m, Classroom& classroom, const Series& series) {
  for (Next next = Next::NameScreen; next == Next::NameScreen;) {
    const std::string name = EnterPupilName(m);
    // An empty name is the way back to the main menu, and is tested before a lookup or
    // registration can see it.
    if (name.empty()) return;
    next = name == "0" ? ReceiveTeacher(m, classroom) : FindPupil(m, classroom, series, name);
  }
}

}  // namespace preau::reading
