/*
 * Derives answers from the shipped stories and turns them into menu keys. `WayInto` loads a text
 * and collects its opening, one wrong answer and the right ones, and `Scenarios` joins these to
 * the login keys. The files are therefore read while the list is being built, before any scenario
 * is played.
 */
#include "reconstitution/classroom.h"
#include "reconstitution/story.h"
#include "tests/scenarios.h"

namespace preau::reconstitution {
namespace {

std::string Times(int count, const std::string& keys) {
  return Joined(std::vector<std::string>(count, keys)) + " ";
}

// Counts from 0, the item already selected: `Pick(0)` only confirms, `Pick(3)` goes down three
// times first.
std::string Pick(int item) { return Times(item, "Down") + "Enter "; }

/// Keys into one shipped text, from the list of titles.
struct Way {
  std::string opening;
  std::string wrong_answer;
  /// To the end of the text, or to the choice of its ending.
  std::string right_answers;
};

// The answers are read from the text, so that the scenarios outlive its corrections.
Way WayInto(int text) {
  ClassFolder folder("plovprog");
  Classroom classroom;
  LoadClassroom(folder.Files(), classroom);
  // The titles must be loaded first, since the story's key comes from them; `at` throws if the
  // text has no title.
  const Story story = LoadStory(folder.Files(), text, classroom.titles.at(text).key);
  Way way;
  way.opening = Pick(text) + (story.shown_first ? "Space Space " : "Space ");
  for (const Element& element : story.elements) {
    // The questions after a fork depend on the ending chosen, so the answers stop at the choice.
    if (element.IsFork()) break;
    if (!element.IsQuestion()) continue;
    // Taken from the first question only. Any item but the right one will do: the first, or the
    // second when the first is right.
    if (way.wrong_answer.empty()) way.wrong_answer = Pick(element.right == 0 ? 1 : 0);
    way.right_answers += Pick(element.right);
  }
  return way;
}

}  // namespace

std::vector<Scenario> Scenarios() {
  const Way plain = WayInto(0);
  const Way forked = WayInto(4);
  const std::string titles = "Enter Space @ Enter Down Enter Space ";
  const std::string question = titles + plain.opening;
  const std::string teacher = Pick(3);
  const std::string code = "MAITRE Enter ";
  return {
      {question + plain.right_answers + "Space", "EXCELLENT"},
      {question + plain.right_answers + "Space Space Space", "dans le texte mangé"_cp},
      {question, "Choisis ce qui"},
      {question + "Esc", "abandonner?"},
      {question + Times(5, plain.wrong_answer), "trop d'erreurs"},
      {titles + forked.opening + forked.right_answers, "Comment veux-tu finir"},
      {"Enter Space TEMOIN Enter F1", "déjà fait les textes"_cp},
      {Pick(1) + "TEMOIN Enter", "TEMOIN.plv"},
      {Pick(2) + "Space Space Space", "TEXTES  PROPOSES"},
      {teacher + "Enter Enter F1 Space Enter", "RESULTATS de TEMOIN"},
      {teacher + Pick(1) + code + "Enter Enter " + teacher + "Enter", "LISTE  VIDE"},
      {teacher + Pick(1) + code + Pick(1) + "OUI Enter " + teacher + "Enter", "LISTE  VIDE"},
      {teacher + Pick(2) + "Space", "IMPRESSION TERMINEE", "VOIR les résultats"_cp},
      {teacher + Pick(3) + code + "9 Enter Enter", "moins de 9 erreurs"},
      {teacher + Pick(4) + code + "CRAIE Enter " + teacher + Pick(4) + "CRAIE Enter", "le nouveau code"},
  };
}

}  // namespace preau::reconstitution
