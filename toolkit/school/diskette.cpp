/*
 * Copies a pupil's results to the one removable volume present. StoreOnDiskette finds the volume,
 * asks the name, gets the contents from the caller's results_of and writes them. Each way out has
 * its own message, except an empty name, which simply goes back.
 */
#include "toolkit/school/diskette.h"

#include "toolkit/school/names.h"
#include "toolkit/school/notice.h"
#include "toolkit/widgets/editor.h"

namespace preau {
namespace {

std::string AskName(Machine& m) {
  m.screen.Clear({kYellow});
  m.screen.Print({3, 3}, "STOCKER TES RESULTATS SUR TA DISQUETTE");
  m.screen.Print({6, 3}, {kWhite}, "Ecris ton nom.  (ENTER=Retour)");
  m.screen.MoveTo({8, 3});
  return PupilName(ReadLine(m));
}

}  // namespace

std::optional<Folder> FindDiskette(Machine& m, const NoticeLook& look) {
  const std::vector<std::string> found = m.Diskettes();
  if (found.size() == 1) return Folder(found.front());
  if (found.empty()) {
    ShowWarning(m, look, {"Je ne trouve pas ta disquette.", "Branche ta clé USB, puis recommence."_cp});
  } else {
    ShowWarning(m, look, {"Je trouve plusieurs disquettes.", "Ne laisse que ta clé USB, puis recommence."_cp});
  }
  return std::nullopt;
}

std::string DisketteFileName(std::string_view pupil, std::string_view extension) {
  constexpr int kLongestStem = 60;
  std::string name;
  // The name is cut before the extension is added, so the extension stays whole; each refused
  // character becomes one '_', which keeps the length.
  for (const char c : Left(pupil, kLongestStem)) name += IsPlainFileName(std::string{c}) ? c : '_';
  return name.append(extension);
}

void StoreOnDiskette(Machine& m, const NoticeLook& look, const ResultsOf& results_of) {
  // Sought before the name is asked, so that nobody types a name with nowhere to write.
  std::optional<Folder> diskette = FindDiskette(m, look);
  if (!diskette) return;
  const std::string name = AskName(m);
  if (name.empty()) return;
  const std::optional<DisketteFile> file = results_of(name);
  if (!file) {
    ShowWarning(m, look, {"Je n'ai pas de résultats à ce nom."_cp, "Ecris-le comme quand tu as travaillé."_cp});
    return;
  }
  // Only the writing is guarded: a failure thrown by results_of goes on to the caller.
  try {
    diskette->Overwrite(file->name, file->items.Bytes());
  } catch (const RunFailure& failure) {
    m.Report(failure);
    ShowWarning(m, look, {"Je n'ai pas pu écrire sur ta disquette."_cp, failure.what()});
    return;
  }
  ShowNotice(m, look, {"Tes résultats sont sur ta disquette, dans le fichier "_cp + file->name + "."});
}

}  // namespace preau
