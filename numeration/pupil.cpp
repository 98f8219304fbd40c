/*
 * Takes a pupil from the name to a stored result. ReceivePupil logs the pupil in unless a visit is
 * passed, asks the level, runs the exercise and returns the visit if the pupil goes on. An unknown
 * name is registered on the way, card before list. The visit carries the card, so results gathered
 * over several runs stay together, and each recorded run is saved at once.
 */
#include "numeration/pupil.h"

#include "numeration/exercises/exercises.h"
#include "toolkit/school/names.h"

namespace preau::numeration {
namespace {

constexpr int kLongestName = 40;
/// After these the name is asked again.
constexpr int kMostRunsPerVisit = 5;

void RefuseOneTooMany(Machine& m) {
  m.screen.Clear({kWhite});
  m.speaker.Beep();
  ShowPage(m, {Cell{10, 27}, "Je connais déjà"_cp + Number(kMostPupils) + "élèves."_cp, Cell{11, 23},
               " Je ne peux pas en connaître plus."_cp, Cell{12, 31}, "Je suis désolé."_cp,
               Framed{{Cols{20, 60}, Rows{9, 13}}, {kWhite}}, kKeyLine});
}

std::optional<Visit> RegisterPupil(Machine& m, Classroom& classroom, const std::string& typed) {
  // From here on this spelling replaces the typed one, for the card file and for the list alike.
  const std::string name = OutlivedSpelling(m.files, "*.dxl", typed, CardFile);
  // Checked before any file is written, so a full class leaves neither a card nor a list entry
  // behind.
  if (Count(classroom.pupils) >= kMostPupils) {
    RefuseOneTooMany(m);
    return std::nullopt;
  }
  if (!AcceptPupilName(m, kNotices, name, {CardFile, OwnFiles(), classroom.pupils})) return std::nullopt;
  // The card comes first: a listed pupil without one could neither work nor register again.
  const Visit visit{
      NewcomersCard(m.files, CardFile(name), name, PupilCard{name}, [&] { return LoadPupilCard(m.files, name); })};
  SavePupilCard(m.files, visit.card);
  PupilList pupils = classroom.pupils;
  // The new name goes into a copy, and classroom.pupils itself is changed through SetPupils, as in
  // the teacher's part.
  pupils.push_back(name);
  SetPupils(m.files, classroom, pupils);
  return visit;
}

std::optional<Visit> LoginPupil(Machine& m, Classroom& classroom) {
  ShowPage(m, {Cleared{{kWhite}}, " Ecris ton nom.                                          (ENTER = Retour)"});
  const std::string name = PupilName(ReadLine(m, kLongestName));
  if (name.empty()) return std::nullopt;
  ShowPage(m, {"", "Bonjour " + name, KeyPrompt{{25, 1}, {kYellow}}});
  // A known pupil's card is loaded under the spelling kept in the list, which need not be the one
  // just typed. Any other name goes on to registration.
  if (const std::optional<std::string> kept = classroom.KeptName(name)) return Visit{LoadPupilCard(m.files, *kept)};
  return RegisterPupil(m, classroom, name);
}

/// Asks the level; nothing when the pupil goes back.
std::optional<int> CHOIXNIV(Machine& m, std::string_view title, Exercise exercise) {
  Items items = LoadTitles(m.files).LevelTitles(exercise);
  // Taken before the way back is added, so it is both the number of levels and the index of that
  // last row.
  const int back = Count(items);
  items.emplace_back(" Retour ");
  ShowPage(m, {Cleared{{kLightRed}}, Cell{2, 1}, title, Framed{{Cols{1, Length(title)}, Rows{1, 3}}, {kLightGreen}},
               Framed{FullRows(17, 19), {kLightCyan}}, Cell{18, 10},
               " Pour arrêter un exercice, tu appuieras sur la touche ESC. "_cp});
  const int item = MDEROUL(m, items, {6, 10}, {kWhite}, Tags::Shown).ItemOr(back);
  // Rows count from 0 and levels from 1: the first row gives level 1, which the exercises and the
  // table of unit plans expect.
  return item == back ? std::nullopt : std::optional(item + 1);
}

void Play(Machine& m, Exercise exercise, Run& run) {
  switch (exercise) {
    case Exercise::Ordering: return PlayOrdering(m, run);
    case Exercise::AddUnit: return PlayAddSubtractUnit(m, run);
    case Exercise::Framing: return PlayFraming(m, run);
    case Exercise::Figures: return PlayFigures(m, run);
    case Exercise::Scaling: return PlayScaling(m, run);
    case Exercise::Guessing: return PlayGuessing(m, run);
    case Exercise::Conversions: return PlayConversions(m, run);
  }
}

// The run is passed by value and starts afresh for each exercise, while the card is the visit's
// own and collects the results.
void RunPupilSession(Machine& m, PupilCard& card, Exercise exercise, Run run) {
  Play(m, exercise, run);
  // A run left before the first answer is not recorded. The listing divides by this number, so a
  // stored zero would break it.
  if (run.tally.given == 0) return;
  card.results.push_back({m.clock.Date(), exercise, run.level, run.tally});
  // Saved before the advice is shown, so the result is already stored while the pupil reads.
  SavePupilCard(m.files, card);
  ShowAdvice(m, run);
}

bool WorksOn(Machine& m) {
  const Items items = {"      Tu travailles encore      ", " Tu laisses ta place à un autre "_cp};
  m.screen.Clear({kWhite});
  // Only the first row means going on; any other outcome ends the visit.
  return MDEROUL(m, items, {6, 22}, {kWhite}, Tags::Shown).item == 0;
}

}  // namespace

std::optional<Visit> ReceivePupil(Machine& m, Classroom& classroom, std::optional<Visit> visit, Exercise exercise,
                                  std::string_view title) {
  if (!visit) visit = LoginPupil(m, classroom);
  // Still empty when no name was typed or the registration was refused.
  if (!visit) return std::nullopt;
  const std::optional<int> level = CHOIXNIV(m, title, exercise);
  if (!level) return std::nullopt;
  RunPupilSession(m, visit->card, exercise, {*level, classroom.settings.monochrome});
  // The question comes first, and the run is counted only if the answer is yes. Runs one to four
  // give the visit back; at the fifth the count reaches 5 and the name is asked again, even though
  // the pupil wants to go on.
  if (!WorksOn(m) || ++visit->runs == kMostRunsPerVisit) return std::nullopt;
  return visit;
}

}  // namespace preau::numeration
