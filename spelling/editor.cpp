/*
 * Lets the teacher type and correct the exercise in memory; it reads and writes no file.
 * CreateExercise asks for the title, the answers and then the sentences, while CorrectExercise
 * offers the same steps, with changes and removals, from a menu. A sentence names its right answer
 * by index, so answers come first and one in use cannot be removed. The width of the gap depends
 * on the longest answer, so a new or changed answer is checked against the sentences already
 * there.
 */
#include "spelling/editor.h"

#include <algorithm>

#include "spelling/form.h"
#include "spelling/layout.h"
#include "spelling/widgets.h"
#include "toolkit/school/notice.h"
#include "toolkit/widgets/columns.h"
#include "toolkit/widgets/page.h"

namespace preau::spelling {
namespace {

// The menu's position is used directly as one of these values, so the order must be that of the
// items in AskEditItem. kBack also stands for leaving the menu without a choice.
enum EditItem {
  kTitle,
  kAddAnswers,
  kChangeAnswer,
  kRemoveAnswer,
  kAddSentences,
  kChangeSentence,
  kRemoveSentence,
  kBack
};

constexpr int kFewestAnswers = 2;
// A limit for typing alone: wrapping and the widened gap can make a shorter text too long, and
// SentenceFault decides that.
constexpr int kLongestSentence = kMostLines * (kLineWidth - 2);
constexpr Cell kAnswersOrigin{3, 2};

/// False when it is left as it was.
bool WriteTitle(Machine& m, Exercise& exercise) {
  ShowHeading(m, "TITRE");
  ShowPage(m, {kWhiteInk, " Les élèves le verront pendant leur travail, et vous sur leurs fiches."_cp});
  // No value and a blank text both end up empty here, and the old title then stays.
  const std::string title =
      Trimmed(AskText(m, "Titre de l'exercice :", exercise.title, kLongestTitle).value_or(""));
  if (!title.empty()) exercise.title = title;
  return !title.empty();
}

void ShowAnswers(Machine& m, const Exercise& exercise, std::string_view heading) {
  ShowHeading(m, heading);
  // Rows count from 1 because the origin's own row is kept for the question in ChooseAnswer.
  for (int row = 1; const std::string& label : exercise.Labels())
    m.screen.Print(kAnswersOrigin.Down(row++), kWhiteInk, label);
}

std::optional<int> ChooseAnswer(Machine& m, const Exercise& exercise, std::string_view question, int selected = 0) {
  if (exercise.answers.empty()) {
    ShowWarning(m, kNotices.teacher, {"Cet exercice n'a aucune réponse."_cp});
    return std::nullopt;
  }
  m.screen.Print(kAnswersOrigin, kYellowInk, question);
  return MenuSelect(m, {exercise.Labels(), kAnswersOrigin, kWhiteInk}, selected).Item();
}

// Expects the answer to be in the exercise already, so it finds itself once and a count above 1
// means a duplicate. Labels are compared, not texts: an empty answer and a single space are both "
// rien ", and two texts that contain the three points are both " autre chose ".
std::optional<std::string> AnswerFault(const Exercise& exercise, int index) {
  if (std::ranges::count(exercise.answers, exercise.answers[index].Label(), &Proposal::Label) > 1) {
    return "Cette réponse est déjà proposée."_cp;
  }
  // A longer answer widens every gap.
  for (int number = 1; const Sentence& sentence : exercise.sentences) {
    // If the longest answer goes from 5 letters to 9, gaps go from 5 to 9 as well, and a sentence
    // that just fitted may need another line.
    if (SentenceFault(sentence.text, exercise.GapWidth())) {
      return "Avec une réponse aussi longue, la phrase"_cp + Number(number) + "ne tiendrait plus sur trois lignes.";
    }
    ++number;
  }
  return std::nullopt;
}

/// An answer and its rule; a new one for the index after the last. False when the exercise is left as it was.
bool WriteAnswer(Machine& m, Exercise& exercise, int index) {
  // Work is done on a copy, so giving up halfway leaves the exercise intact. The reference to the
  // answer is taken after emplace_back, which may move the answers.
  Exercise changed = exercise;
  const bool is_new = index == Count(exercise.answers);
  if (is_new) changed.answers.emplace_back();
  Proposal& answer = changed.answers[index];
  // An existing "nothing" answer is offered as one space. Its stored text may be empty, and
  // confirming an empty field would count as giving up.
  std::string typed = !is_new && answer.IsNothing() ? " " : answer.text;
  while (true) {
    ShowAnswers(m, exercise, "REPONSES PROPOSEES A L'ELEVE");
    ShowPage(m, {Block{12, 2}, Ink{kLightGreen, kBlue}, "De 2 à 6 mots ou terminaisons."_cp,
                 "Pour proposer « rien », tapez un espace."_cp,
                 "Pour proposer « autre chose », tapez trois points."_cp});
    const std::string question =
        "Réponse"_cp + Number(index + 1) + (is_new ? "(ENTER seul s'il n'y en a plus) :" : ":");
    typed = AskText(m, question, typed, kLongestAnswer).value_or("");
    // Tested before trimming: an empty entry ends the typing, while a single space is a real
    // answer that is trimmed to the empty text.
    if (typed.empty()) return false;
    answer.text = Trimmed(typed);
    const std::optional<std::string> fault = AnswerFault(changed, index);
    if (!fault) break;
    // What was typed is kept for the next round, so the teacher corrects it instead of starting
    // again.
    ShowWarning(m, kNotices.teacher, {*fault});
  }
  const std::string question = "Règle à rappeler quand il fallait «"_cp + answer.Label() + "» (facultative) :"_cp;
  // Leaving this question without a value keeps the old rule, and emptying the field removes it.
  // The answer itself is accepted in both cases.
  answer.rule = Trimmed(AskText(m, question, answer.rule, kLongestRule).value_or(answer.rule));
  exercise = changed;
  return true;
}

void AddAnswers(Machine& m, Exercise& exercise) {
  // The index after the last makes WriteAnswer add an answer. Stopping early returns without the
  // notice, which also appears at once when the exercise is full on entry.
  while (Count(exercise.answers) < kMostAnswers) {
    if (!WriteAnswer(m, exercise, Count(exercise.answers))) return;
  }
  ShowNotice(m, kNotices.teacher, {"Cet exercice a" + Number(kMostAnswers) + "réponses : c'est le maximum."_cp});
}

void ChangeAnswer(Machine& m, Exercise& exercise) {
  ShowHeading(m, "CORRIGER UNE REPONSE OU SA REGLE");
  if (const auto answer = ChooseAnswer(m, exercise, "Laquelle ?")) WriteAnswer(m, exercise, *answer);
}

void RemoveAnswer(Machine& m, Exercise& exercise) {
  ShowHeading(m, "SUPPRIMER UNE REPONSE");
  const std::optional<int> answer = ChooseAnswer(m, exercise, "Laquelle ?");
  if (!answer) return;
  // Removing an answer in use would leave its sentences pointing at another answer or past the
  // end.
  if (const int uses = exercise.Uses(*answer); uses > 0) {
    ShowWarning(m, kNotices.teacher,
                {"C'est la bonne réponse de"_cp + Number(uses) + "phrase" + Plural(uses) + ".",
                 "Pour la supprimer, il faut qu'aucune phrase ne l'utilise."});
  } else if (Confirm(m, exercise.answers[*answer].Label(), "Supprimer cette réponse et sa règle ?"_cp)) {
    exercise.RemoveAnswer(*answer);
  }
}

// SentenceFault makes sure there is at least one gap. FillGap then takes one away, so three points
// still found mean a second gap, as in "Il ... et ...".
std::optional<std::string> TypedSentenceFault(const Exercise& exercise, std::string_view text) {
  if (auto fault = SentenceFault(text, exercise.GapWidth())) return fault;
  if (Contains(FillGap(text, " "), kGap)) return "Il ne faut qu'une seule fois les trois points (...).";
  return std::nullopt;
}

/// Nothing on Escape, or when the text is left empty.
std::optional<Sentence> WriteSentence(Machine& m, const Exercise& exercise, int number, Sentence sentence) {
  // Settled before the loop: a new sentence keeps its wording about ENTER even when its text comes
  // back for correction.
  const char* const question = sentence.text.empty() ? "Phrase (ENTER seul s'il n'y en a plus) :" : "Phrase :";
  while (true) {
    ShowAnswers(m, exercise, "PHRASE" + Number(number));
    ShowPage(m, {Block{12, 2}, Ink{kLightGreen, kBlue}, "Tapez trois points à la place de ce qui manque :"_cp,
                 "    Les chevaux ... bu à la rivière."_cp, "    Les enfants jou... dans la cour."});
    sentence.text = Trimmed(AskText(m, question, sentence.text, kLongestSentence).value_or(""));
    if (sentence.text.empty()) return std::nullopt;
    if (const std::optional<std::string> fault = TypedSentenceFault(exercise, sentence.text)) {
      // Without an answer the loop goes back to the text just typed. The sentence is the
      // function's own copy, so the caller's stays unchanged until the result is returned.
      ShowWarning(m, kNotices.teacher, {*fault, "Corrigez la phrase."});
    } else if (const auto answer = ChooseAnswer(m, exercise, "Quelle est la bonne réponse ?"_cp, sentence.answer)) {
      // The separator is left alone, so a corrected sentence keeps the one read from its file.
      sentence.answer = *answer;
      return sentence;
    }
  }
}

void AddSentences(Machine& m, Exercise& exercise) {
  // With fewer than two answers the pupil would have nothing to choose between.
  if (Count(exercise.answers) < kFewestAnswers) {
    return ShowWarning(m, kNotices.teacher,
                       {"Avant les phrases, il faut au moins deux réponses : ajoutez-les avec CORRIGER."_cp});
  }
  while (Count(exercise.sentences) < kMostSentences) {
    const std::optional<Sentence> sentence = WriteSentence(m, exercise, Count(exercise.sentences) + 1, {});
    if (!sentence) return;
    exercise.sentences.push_back(*sentence);
  }
  ShowNotice(m, kNotices.teacher, {"Cet exercice a" + Number(kMostSentences) + "phrases : c'est le maximum."});
}

// The answer is on row 25 and the sentence starts on row 21. The line limit in SentenceFault keeps
// the two apart.
void Preview(Machine& m, const Exercise& exercise, const Sentence& sentence) {
  ShowPage(m, {Blanked{FullRows(21, 25), {kBlack, kCyan}}, Cell{25, 2},
               "Bonne réponse :"_cp + exercise.answers[sentence.answer].Label()});
  for (int row = 21; const std::string& line : WrapSentence(sentence.text)) m.screen.Print({row++, 1}, line);
}

std::optional<int> ChooseSentence(Machine& m, const Exercise& exercise, std::string_view heading) {
  if (exercise.sentences.empty()) {
    ShowWarning(m, kNotices.teacher, {"Cet exercice n'a aucune phrase."});
    return std::nullopt;
  }
  ShowHeading(m, heading);
  // Three columns of 17 rows hold 51 entries, enough for the 50 sentences allowed.
  ColumnList list{{}, {.first = {3, 2}, .rows = 17, .pitch = 26}, kWhiteInk};
  for (const Sentence& sentence : exercise.sentences) {
    // Cut to 24 characters, which leaves two blank columns before the next entry at a pitch of 26.
    list.items.push_back(Left(Pictured(Count(list.items) + 1, "##") + " " + sentence.text, list.layout.pitch - 2));
  }
  // Drawn here for the first sentence, as the function below previews after a key.
  Preview(m, exercise, exercise.sentences.front());
  const Choice choice = ChooseInList(m, list, 0, [&](Key key, int selected) {
    const Step step = ColumnStep(list, key, selected);
    // The preview follows the item moved to, not the one the key was pressed on.
    Preview(m, exercise, exercise.sentences[step.item]);
    return step;
  });
  return choice.Item();
}

void ChangeSentence(Machine& m, Exercise& exercise) {
  const std::optional<int> index = ChooseSentence(m, exercise, "QUELLE PHRASE CORRIGER ?");
  if (!index) return;
  Sentence& sentence = exercise.sentences[*index];
  // When nothing comes back, the sentence is assigned its own value and so does not change.
  sentence = WriteSentence(m, exercise, *index + 1, sentence).value_or(sentence);
}

void RemoveSentence(Machine& m, Exercise& exercise) {
  const std::optional<int> index = ChooseSentence(m, exercise, "QUELLE PHRASE SUPPRIMER ?");
  if (index && Confirm(m, exercise.sentences[*index].text, "Supprimer cette phrase ?")) {
    // Nothing refers to a sentence by its index, so no renumbering is needed, unlike for answers.
    exercise.sentences.erase(exercise.sentences.begin() + *index);
  }
}

int AskEditItem(Machine& m, const Exercise& exercise, int selected) {
  const int answers = Count(exercise.answers);
  const int sentences = Count(exercise.sentences);
  ShowHeading(m, "CORRECTION DE L'EXERCICE");
  ShowPage(
      m, {kWhiteInk, " " + exercise.title,
          Number(answers) + "réponse"_cp + Plural(answers) + "," + Number(sentences) + "phrase" + Plural(sentences),
          Framed{{Cols{15, 65}, Rows{6, 17}}, kYellowInk, Frame::Double}});
  const Items items = {" Corriger le titre ",
                       " Ajouter des réponses "_cp,
                       " Corriger une réponse ou sa règle "_cp,
                       " Supprimer une réponse "_cp,
                       " Ajouter des phrases ",
                       " Corriger une phrase ",
                       " Supprimer une phrase ",
                       " Retour "};
  return MenuSelect(m, {items, {7, 24}, kWhiteInk}, selected).ItemOr(kBack);
}

}  // namespace

void CreateExercise(Machine& m, Exercise& exercise) {
  // Without a title the exercise stays empty and nothing more is asked.
  if (!WriteTitle(m, exercise)) return;
  AddAnswers(m, exercise);
  AddSentences(m, exercise);
}

void CorrectExercise(Machine& m, Exercise& exercise) {
  // An exercise equal to a default one has no title, answer or sentence to correct.
  if (exercise == Exercise{})
    return ShowWarning(m, kNotices.teacher, {"Il faut d'abord créer ou charger un exercice."_cp});
  // The last choice is kept, so the menu opens again on it.
  for (int item = kTitle;;) {
    item = AskEditItem(m, exercise, item);
    switch (item) {
      case kTitle: WriteTitle(m, exercise); break;
      case kAddAnswers: AddAnswers(m, exercise); break;
      case kChangeAnswer: ChangeAnswer(m, exercise); break;
      case kRemoveAnswer: RemoveAnswer(m, exercise); break;
      case kAddSentences: AddSentences(m, exercise); break;
      case kChangeSentence: ChangeSentence(m, exercise); break;
      case kRemoveSentence: RemoveSentence(m, exercise); break;
      default: return;
    }
  }
}

}  // namespace preau::spelling
