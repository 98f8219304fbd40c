#include "reading/teacher.h"

#include "reading/key_line.h"
#include "reading/results.h"
#include "toolkit/school/access_code.h"
#include "toolkit/school/names.h"
#include "toolkit/widgets/menu.h"
#include "toolkit/widgets/page.h"

namespace preau::reading {
namespace {

enum TeacherItem { kResults, kChangeCode, kBack };

// A new code is typed near the edge of the screen, where it stops growing unseen. What the lock takes beyond
// that length must not count, or the teacher's own long code would be refused.
constexpr int kLongestCode = 20;

bool OpensLock(std::string_view typed, std::string_view code) {
  return Opens(typed, code) || Opens(Left(typed, kLongestCode), code);
}

void ChangeCode(Machine& m, Classroom& classroom) {
  m.screen.Print({20, 20}, {kWhite}, "Quel est le nouveau code (ENTER=retour) ");
  const std::string code = Upper(ReadHiddenLine(m, kGrey));
  if (!code.empty() && AcceptText(m, kNotices, code)) SetAccessCode(m.files, classroom, code);
}

}  // namespace

Lock CheckAccessCode(Machine& m, const Classroom& classroom) {
  ShowPage(m, {Cleared{{kYellow}}, "", "   Cette partie est protégée."_cp, "", "   Ecrivez le code d'accès."_cp, "",
               "   (ENTER pour retour)", Framed{{Cols{1, 32}, Rows{1, 7}}, {kYellow}}, Cell{8, 1}});
  const std::string typed = Upper(ReadHiddenLine(m));
  if (typed.empty()) return Lock::Left;
  if (OpensLock(typed, classroom.access_code)) return Lock::Opened;

  m.speaker.Beep();
  ShowPage(m, {Cell{10, 5}, Blinking(kWhite), " Code incorrect ", kKeyLine});
  return Lock::Refused;
}

void TeacherMenu(Machine& m, Classroom& classroom) {
  const Items items = {" Résultats  des   élèves "_cp, " Changer le code d'accès "_cp, "      R e t o u r        "};
  const int item = AskMenu(m, {items, {10, 20}, {kWhite}}).ItemOr(kBack);
  if (item == kResults) RunResultsScreen(m, classroom);
  if (item == kChangeCode) ChangeCode(m, classroom);
}

}  // namespace preau::reading
