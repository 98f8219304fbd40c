/*
 * Chains key sequences for the pupil's exercises and for the teacher's work on them. Longer routes
 * extend shorter ones: `creating` makes an exercise, `saved` completes and stores it, `revising`
 * then plays it as a new pupil. A change to an early prefix therefore shifts every scenario built
 * on it.
 */
#include "spelling/progress.h"
#include "tests/scenarios.h"

namespace preau::spelling {
namespace {

// Nothing is put between the copies, so `keys` must end in a blank: two of "Down " give "Down Down
// ".
std::string Times(int count, const std::string& keys) { return Joined(std::vector(count, keys), ""); }

/// Confirms an item of a menu that stands on its first one.
std::string Item(int number) { return Times(number - 1, "Down ") + "Enter "; }

}  // namespace

std::vector<Scenario> Scenarios() {
  const std::string pupil = "Enter @ Enter ";
  // `Item` counts from 1, so this goes down three times and confirms. A number below 1 would ask
  // for a negative count of copies.
  const std::string results = Item(4);
  const std::string teacher = Item(5) + "MAITRE Enter ";
  const std::string loaded = teacher + Item(2) + "Enter ";
  const std::string correcting = loaded + Item(4);
  const std::string printing = loaded + Item(6);
  // Stops at the first sentence, which `saved` fills in as often as `kRightAnswersNeeded` says.
  const std::string creating = teacher + "Enter Essai Enter s Enter Plusieurs. Enter Space Enter Enter Enter ";
  // Its right answer is always the first one, so that it can be played to its end whatever the draws.
  const std::string saved =
      creating + Times(kRightAnswersNeeded, "chat... Enter Enter ") + "Enter " + Item(3) + "ESSAI.TXT Enter Enter ";
  // `Item(2)` gives one wrong answer, since the first is always right; the rounds of "Enter Space
  // " then answer rightly. That leaves the single error that a later scenario looks for.
  const std::string revising =
      saved + "Space Esc " + pupil + "End Enter " + Item(2) + Times(kRightAnswersNeeded, "Enter Space ") + "Space ";
  return {
      {pupil + "Enter Enter Space Esc", "Exercice inachevé"_cp},
      {pupil + "End Enter", "Que manque-t-il"},
      {Item(2) + pupil + "Down Enter Esc", "Exercice inachevé"_cp},
      {revising, "Révision"_cp},
      {revising + "Enter Space", " 1 erreur"},
      {Item(3) + "Enter", "vos QCM"},
      {results + "Enter 1 Enter", "FICHE DE TEMOIN"},
      {results + Item(2) + "1 Enter", "Pour continuer", "VOIR la fiche"},
      {results + Item(3) + "MAITRE Enter 1 Enter", "LISTE VIDE"},
      {results + Item(4) + "MAITRE Enter OUI Enter", "Fiches détruites"_cp},
      {creating, "PHRASE 1"},
      {saved, "ESSAI.TXT est sauvegardé"_cp},
      {correcting + Item(3) + "Enter", "REPONSES PROPOSEES"},
      {correcting + Item(6) + "Enter", "Phrase :"},
      {correcting + Item(7) + "Enter Down Enter Esc " + Item(3) + "Enter Down Enter Enter", "est sauvegardé"_cp},
      {loaded + Item(5) + "Space Space Space", "phrases, il y a:"},
      {printing + "Enter Space Space", "Impression terminée"_cp, "IMPRIMER l'exercice"},
      {printing + Item(2) + Item(6), "Combien ?"},
      {printing + Item(2) + "Enter Space", "IMPRESSION TERMINEE", "IMPRIMER l'exercice"},
  };
}

}  // namespace preau::spelling
