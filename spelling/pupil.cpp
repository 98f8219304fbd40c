#include "spelling/pupil.h"

#include <algorithm>

#include "spelling/card.h"
#include "spelling/chooser.h"
#include "spelling/layout.h"
#include "spelling/play.h"
#include "spelling/widgets.h"
#include "toolkit/school/diskette.h"
#include "toolkit/school/names.h"
#include "toolkit/widgets/page.h"

namespace preau::spelling {
namespace {

constexpr int kLongestName = 8;

std::optional<std::string> AskName(Machine& m) {
  ShowPage(m, {Cleared{kYellowInk}, "Bonjour", Cell{3, 3}, kWhiteInk,
               "Ecris ton nom (8 lettres max.)                    (ESC=Retour)"});
  const std::optional<std::string> typed = EditLine(m, {3, 35}, kLongestName);
  // ENTER with nothing typed is a change of mind, as ESC is: back to the title screen.
  if (!typed || typed->empty()) return std::nullopt;
  return Left(PupilName(*typed), kLongestName);
}

bool RegisterPupil(Machine& m, Classroom& classroom, const std::string& name) {
  if (Count(classroom.pupils) >= kMostPupils) {
    m.speaker.Beep();
    ShowPage(
        m, {Cell{5, 1}, " Impossible de faire travailler plus de" + Number(kMostPupils) + "élèves."_cp, kKeyLine});
    return false;
  }
  if (!AcceptPupilName(m, kNotices, name, {CardFile, OwnFiles(), classroom.pupils})) return false;
  // The card comes first: a listed pupil without one could neither work nor register again.
  const std::string file = CardFile(name);
  SaveCard(m.files, file, NewcomersCard(m.files, file, name, Card{name}, [&] { return LoadCard(m.files, file); }));
  PupilList pupils = classroom.pupils;
  pupils.push_back(name);
  SavePupilList(m.files, classroom, pupils);
  return true;
}

void ShowResult(Machine& m, const std::string& name, const ResultRecord& result) {
  ShowPage(m, {Cleared{kWhiteInk}, Framed{{Cols{20, 60}, Rows{5, 11}}, kWhiteInk, Frame::Double}, Cell{5, 31},
               " R E S U L T A T S ", Cell{7, Nearest((kLineWidth - Length(result.title)) / 2.0)}, result.title});
  if (result.finished) {
    m.screen.Print({9, 35}, Number(result.errors) + "erreur" + Plural(result.errors));
  } else {
    m.screen.Print({9, 30}, "Exercice inachevé"_cp);
  }
  ShowPage(m, {Cell{15, 30}, " Au revoir " + name, kKeyLine});
}

/// One exercise. `keep` stores its result before any screen announces it.
void Work(Machine& m, Classroom& classroom, const std::string& name,
          const std::function<void(const ResultRecord&)>& keep) {
  const std::optional<ListedExercise> chosen = ChooseExercise(m, kNotices.pupil, classroom.exercises);
  if (!chosen) return;
  LoadDesk(m.files, classroom, *chosen);
  const Exercise& exercise = classroom.desk.exercise;

  Progress progress(Count(exercise.sentences));
  const Outcome outcome = PlayExercise(m, exercise, progress);
  const ResultRecord result{exercise.title, outcome == Outcome::Done, progress.TotalErrors()};
  keep(result);
  if (outcome == Outcome::NoSentenceLeft) {
    ShowPage(m, {Cleared{kWhiteInk}, "", " Tu as trop fait d'erreurs et je n'ai plus de phrases à te proposer."_cp,
                 kKeyLine});
  }
  ShowResult(m, name, result);
}

void WorkInClass(Machine& m, Classroom& classroom) {
  const std::optional<std::string> name = AskName(m);
  if (!name) return;
  const std::optional<int> kept = PlaceOfPupil(classroom.pupils, *name);
  const bool known = kept.has_value();
  // The results file is named after the name as the list keeps it.
  const std::string pupil =
      known ? classroom.pupils[*kept]
            : OutlivedSpelling(m.files, std::string("*").append(kCardExtension), *name, CardFile);
  if (!known && !RegisterPupil(m, classroom, pupil)) return;
  Card card = LoadCard(m.files, CardFile(pupil));
  Work(m, classroom, pupil, [&](const ResultRecord& result) {
    card.results.push_back(result);
    SaveCard(m.files, CardFile(pupil), card);
  });
}

constexpr const char* kNotTheOwner = "Le nom que tu as écrit n'est pas celui de la disquette."_cp;

/// A diskette without results becomes this pupil's. Nothing when it is somebody else's.
std::optional<Card> OpenDisketteCard(Folder& diskette, const std::string& name) {
  if (!diskette.Exists(kDisketteCard)) SaveCard(diskette, kDisketteCard, {name});
  Card card = LoadCard(diskette, kDisketteCard);
  return IsSamePupil(card.name, name) ? std::optional(std::move(card)) : std::nullopt;
}

/// Nothing once the result is on the diskette; otherwise what keeps it off, in words for the pupil. The diskette
/// may have been pulled out, swapped or mounted elsewhere during the work: it is looked for again. A card that
/// reached it although its write failed, as when the diskette is pulled out just after the rename, is not written
/// again: `last_try` holds the card as it was last sent.
std::vector<std::string> AppendToDiskette(Machine& m, const std::string& name, const ResultRecord& result,
                                          std::string& last_try) {
  const std::vector<std::string> found = m.Diskettes();
  if (found.empty()) return {"Je ne trouve plus ta disquette : remets-la."};
  if (found.size() > 1) return {"Je trouve plusieurs disquettes : ne laisse que la tienne."};
  Folder diskette(found.front());
  const auto reached = [&] { return !last_try.empty() && diskette.Holds(kDisketteCard, last_try); };
  try {
    if (reached()) return {};
    std::optional<Card> card = OpenDisketteCard(diskette, name);
    if (!card) return {kNotTheOwner, "Remets la tienne."};
    card->results.push_back(result);
    last_try = CardItems(*card).Bytes();
    SaveCard(diskette, kDisketteCard, *card);
    return {};
  } catch (const RunFailure& failure) {
    m.Report(failure);
    if (reached()) return {};
    return {"Ta disquette est bien là, mais je n'ai pas pu y écrire :"_cp, failure.what()};
  }
}

/// The program's key line, in the pupil's words, while a result waits to be kept.
constexpr KeyPrompt kRetryLine{
    .at = kKeyLine.at,
    .ink = kKeyLine.ink,
    .text = " Pour réessayer, appuie sur une touche.  (ESC = ne pas garder ce résultat)"_cp,
    .erased = kLineWidth - kKeyLine.at.col,
    .erasing_ink = kKeyLine.erasing_ink,
    .stir = kKeyLine.stir};

void KeepOnDiskette(Machine& m, const std::string& name, const ResultRecord& result) {
  std::string last_try;
  for (std::vector<std::string> trouble = AppendToDiskette(m, name, result, last_try); !trouble.empty();
       trouble = AppendToDiskette(m, name, result, last_try)) {
    m.speaker.Beep();
    ShowPage(m, {Cleared{kWhiteInk}, "", " Je n'ai pas pu écrire ton résultat sur ta disquette."_cp, ""});
    for (const std::string& paragraph : trouble) {
      for (const std::string& line : Wrap(paragraph, kLineWidth - 2)) m.screen.PrintLine(" " + line);
    }
    if (AwaitPrompt(m, kRetryLine) == Key::Escape) return;
  }
}

void WorkOnDiskette(Machine& m, Classroom& classroom) {
  while (const std::optional<std::string> name = AskName(m)) {
    std::optional<Folder> diskette = FindDiskette(m, kNotices.pupil);
    if (!diskette || !AcceptPupilName(m, kNotices, *name)) return;
    if (const std::optional<Card> card = OpenDisketteCard(*diskette, *name)) {
      return Work(m, classroom, card->name,
                  [&](const ResultRecord& result) { KeepOnDiskette(m, card->name, result); });
    }
    ShowNotice(m, kNotices.pupil, {kNotTheOwner});
  }
}

}  // namespace

void RunPupilSession(Machine& m, Classroom& classroom) {
  if (classroom.uses_diskette) {
    WorkOnDiskette(m, classroom);
  } else {
    WorkInClass(m, classroom);
  }
}

}  // namespace preau::spelling
