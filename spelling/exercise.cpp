/*
 * Keeps the rules of an exercise and turns it into its file and back. The file has the number of
 * sentences, a flag for rules, the number of answers, the answers, the title, the rules if
 * flagged, then the sentences; ReadExercise and ExerciseItems must agree on that order.
 * SentenceFault serves both the reader and the editor, so a typed sentence meets the same screen
 * limit as a loaded one.
 */
#include "spelling/exercise.h"

#include <algorithm>

#include "spelling/layout.h"
#include "toolkit/platform/text.h"

namespace preau::spelling {
namespace {

std::string ReadLineOf(ItemReader& items, int longest) {
  std::string line = items.Line();
  items.Require(Length(line) <= longest, "texte trop long");
  return line;
}

Sentence ReadSentence(ItemReader& items, const Exercise& exercise) {
  const std::string line = items.Line();
  // One digit is enough for six answers. With three of them, "2 Il ... bu" gives index 1, a space
  // as separator and the text from the third character; a 0 or a 4 is refused. The length is
  // tested first, so line[0] and line[1] exist.
  items.Require(Length(line) >= 2 && line[0] >= '1' && line[0] - '0' <= Count(exercise.answers),
                "il faut d'abord le numéro de la bonne réponse"_cp);
  Sentence sentence{.answer = line[0] - '1', .text = line.substr(2), .separator = line[1]};
  if (const auto fault = SentenceFault(sentence.text, exercise.GapWidth())) items.Fail(*fault);
  return sentence;
}

Exercise ReadExercise(ItemReader& items) {
  Exercise exercise;
  exercise.sentences.resize(items.Integer(0, kMostSentences));
  const bool has_rules = items.Integer() == 1;
  exercise.answers.resize(items.Integer(1, kMostAnswers));
  for (Proposal& answer : exercise.answers) answer.text = ReadLineOf(items, kLongestAnswer);
  exercise.title = ReadLineOf(items, kLineWidth - 2);
  if (has_rules) {
    for (Proposal& answer : exercise.answers) answer.rule = ReadLineOf(items, kLineWidth);
  }
  // Sentences come last because checking them needs the number of answers and the gap width, both
  // taken from the answers.
  for (Sentence& sentence : exercise.sentences) sentence = ReadSentence(items, exercise);
  return exercise;
}

}  // namespace

bool Proposal::IsNothing() const { return text.empty() || text == " " || text == "  "; }

bool Proposal::IsAnythingElse() const { return Contains(text, kGap); }

std::string Proposal::Label() const {
  if (IsNothing()) return " rien ";
  return IsAnythingElse() ? " autre chose " : " " + text + " ";
}

// The reverse of ReadSentence: the index goes back to counting from 1, and the separator is the
// one that was read.
std::string Sentence::Line() const { return std::to_string(answer + 1) + separator + text; }

bool Exercise::HasRules() const {
  return std::ranges::any_of(answers, [](const Proposal& answer) { return !answer.rule.empty(); });
}

std::vector<std::string> Exercise::Labels() const {
  std::vector<std::string> labels(answers.size());
  std::ranges::transform(answers, labels.begin(), &Proposal::Label);
  return labels;
}

int Exercise::LongestAnswer() const {
  int longest = 0;
  for (const Proposal& answer : answers) longest = std::max(longest, Length(answer.text));
  return longest;
}

// Never narrower than the three points: answers of 1 and 2 letters still give 3, and one of 5
// gives 5.
int Exercise::GapWidth() const { return std::max(LongestAnswer(), Length(kGap)); }

int Exercise::Uses(int answer) const {
  return static_cast<int>(std::ranges::count(sentences, answer, &Sentence::answer));
}

// Later answers move down by one, so with answer 1 removed, a sentence on 2 goes to 1 and one on 0
// stays. A sentence on the removed answer would keep its index and silently take the next one.
void Exercise::RemoveAnswer(int answer) {
  answers.erase(answers.begin() + answer);
  for (Sentence& sentence : sentences) {
    if (sentence.answer > answer) --sentence.answer;
  }
}

std::optional<std::string> SentenceFault(std::string_view text, int gap_width) {
  if (!Contains(text, kGap)) return "Il faut trois points (...) à la place de ce qui manque."_cp;
  const std::string widened = WidenGap(text, gap_width);
  const Lines lines = WrapSentence(widened);
  // A word too long for a line is cut in two by the wrapping, and the list of words then differs
  // from the original.
  const bool cuts_a_word = Split(Joined(lines)) != Split(widened);
  if (Count(lines) > kMostLines || cuts_a_word) return "Cette phrase ne tient pas sur trois lignes.";
  return std::nullopt;
}

Exercise LoadExercise(Folder& files, std::string_view file) { return files.Read(file, ReadExercise); }

ItemWriter ExerciseItems(const Exercise& exercise) {
  ItemWriter items;
  items.WriteLine({std::to_string(Count(exercise.sentences)), exercise.HasRules() ? "1" : "0",
                   std::to_string(Count(exercise.answers))});
  for (const Proposal& answer : exercise.answers) items.PrintLine(answer.text);
  items.PrintLine(exercise.title);
  if (exercise.HasRules()) {
    // One rule is enough to write a line for every answer, empty ones included, because the reader
    // expects as many rules as answers.
    for (const Proposal& answer : exercise.answers) items.PrintLine(answer.rule);
  }
  for (const Sentence& sentence : exercise.sentences) items.PrintLine(sentence.Line());
  return items;
}

}  // namespace preau::spelling
