#include "wordquiz/pupil.h"

#include "toolkit/school/names.h"
#include "toolkit/school/notice.h"
#include "toolkit/widgets/page.h"
#include "wordquiz/grid.h"
#include "wordquiz/information.h"
#include "wordquiz/results.h"
#include "wordquiz/widgets.h"

namespace preau::wordquiz {
namespace {

/// Empty when the pupil leaves.
std::string EnterPupilName(Machine& m) {
  while (true) {
    ShowPage(m, {Cleared{{kWhite}}, " Ecris ton nom.                                        (ENTER=retour )",
                 Unended{" "}});
    // « æ » becomes two letters: the name keeps its length all the same, as the diskette's file does.
    std::string name = Left(PupilName(ReadLine(m, kLongestName)), kLongestName);
    if (name.empty() || AcceptPupilName(m, kNotices, name)) return name;
  }
}

// The catalogue or the grid may have changed since the pupil stopped. That must not keep the pupil from playing.
bool CanResume(Machine& m, const Classroom& classroom, const Unfinished& entry) {
  if (entry.theme < 1 || entry.theme > Count(classroom.catalogue)) return false;
  try {
    return LoadThemeGrid(m.files, classroom.catalogue[entry.theme - 1].base).Fits(entry.board);
  } catch (const RunFailure& failure) {
    m.Report(failure);
    return false;
  }
}

/// The pupil's unfinished theme, if there is one and the pupil wants to finish it.
std::optional<Unfinished> OfferResume(Machine& m, const Classroom& classroom, const std::string& name) {
  const std::optional<int> slot = SlotOf(classroom.unfinished, name);
  if (!slot || !CanResume(m, classroom, classroom.unfinished[*slot])) return std::nullopt;
  const Unfinished& entry = classroom.unfinished[*slot];
  ShowPage(m, {"La dernière fois, tu n'as pas fini "_cp + classroom.catalogue[entry.theme - 1].title + ".", "",
               "Souhaites-tu terminer ce thème ?  ( O / N )"_cp});
  if (AwaitOneOf(m, {KeyOf('O'), KeyOf('N')}) == KeyOf('N')) return std::nullopt;
  return entry;
}

/// The theme's number, from 1.
std::optional<int> ChooseTheme(Machine& m, const Classroom& classroom) {
  if (classroom.catalogue.empty()) {
    ShowWarning(m, kNotices.pupil, {"Je ne trouve aucun thème."_cp, "Appelle ton maître ou ta maîtresse."_cp});
    return std::nullopt;
  }
  MODEMPLO(m);
  Items titles;
  for (const CatalogueEntry& entry : classroom.catalogue) titles.push_back(" " + entry.title + " ");
  const int width = LongestLength(titles);
  for (std::string& title : titles) title = Padded(title, width);
  const Choice choice = AskMenu(m, GraphicsMenu{titles, {3, 8}, kLightCyan});
  return choice.Confirmed() ? std::optional(choice.item + 1) : std::nullopt;
}

}  // namespace

void ReceivePupil(Machine& m, Classroom& classroom) {
  const std::string typed = EnterPupilName(m);
  if (typed.empty()) return;
  const std::string name = KeptName(classroom, typed);
  const std::optional<Unfinished> resumed = OfferResume(m, classroom, name);
  const std::optional<int> number = resumed ? resumed->theme : ChooseTheme(m, classroom);
  if (!number) return;

  const Theme theme = LoadThemeGrid(m.files, classroom.catalogue[*number - 1].base);
  Board board = resumed ? theme.Resumed(resumed->board) : theme.board;
  Play play{theme, classroom.records[*number - 1].score, resumed ? resumed->points : 0};
  PlayTheme(m, play, board);

  const Progress progress = theme.IsFinished(board) ? Progress::Finished : Progress::Stopped;
  if (progress == Progress::Stopped && play.points <= 0) return;
  ShowResults(m, classroom, {name, *number, play.points, board}, progress);
}

}  // namespace preau::wordquiz
