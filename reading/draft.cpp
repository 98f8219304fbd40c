/*
 * Converts a sentence between the pieces the teacher types and the joined form, and looks for a
 * reason to refuse it. Assembled puts the joining blanks into the middles and TakenApart strips
 * them again. FaultOf expects a sentence that has been through Assembled, which has at least one
 * middle, for it tests the wording made with each of them.
 */
#include "reading/draft.h"

#include <algorithm>

#include "reading/exercises/rules.h"
#include "toolkit/platform/text.h"

namespace preau::reading {
namespace {

constexpr int kFewestWords = 10;

std::string Tidied(std::string_view text) { return Joined(Split(text)); }

// What goes between two pieces: a blank, unless one of them is glued to the other.
std::string Gap(std::string_view before, std::string_view after) {
  // "le" and "chat" get a blank, while "l'" and "ami", or "chat" and a full stop, get none. An
  // empty second piece gets none either, which leaves the blank to the next call.
  const bool touch =
      after.empty() || Contains(".,-", after.front()) || before.ends_with('\'') || before.ends_with('-');
  return touch ? "" : " ";
}

std::optional<std::string> FaultOfWording(const std::string& wording) {
  const std::vector<std::string> words = WordsOf(wording);
  // This test comes first: it turns away a wording without words, so that wording.back() below has
  // a character to look at. The figures in the messages are plain text and do not follow the
  // constants.
  if (Count(words) < kFewestWords || Count(words) > kMostWords) {
    return "Il faut de 10 à 20 mots ; cette phrase en a"_cp + SignedNumber(Count(words)) + ".";
  }
  if (Length(wording) > kLongestSentence) {
    return "Il faut 160 caractères au plus ; cette phrase en a"_cp + SignedNumber(Length(wording)) + ".";
  }
  if (!Contains(".?!", wording.back())) return "La phrase doit finir par un point.";
  if (Contains(wording, '"')) return "Les guillemets ne peuvent pas être enregistrés."_cp;
  if (LongestLength(words) > kLongestWord) return "Un mot a plus de 18 caractères."_cp;
  // At least one word must be left for the erased words exercise to hide at level 1.
  if (ErasedWords(REPERMO2(PASCOUPE(wording, 80), 80), 1).empty()) return "Ecrivez la phrase en minuscules.";
  return std::nullopt;
}

}  // namespace

Sentence Assembled(const Sentence& typed) {
  Sentence sentence{Tidied(typed.beginning), typed.middles, Tidied(typed.end), {}};
  if (sentence.middles.empty()) sentence.middles.emplace_back();
  // The middles carry both blanks, since "le" needs one where "l'" does not.
  for (std::string& middle : sentence.middles) {
    middle = Tidied(middle);
    middle.insert(0, Gap(sentence.beginning, middle));
    // The beginning is included because the middle may be empty: "Il", nothing and "dort." give a
    // middle of one blank, which TakenApart later drops.
    middle += Gap(sentence.beginning + middle, sentence.end);
  }
  for (const std::string& word : typed.extra_words) sentence.extra_words.push_back(Tidied(word));
  return sentence;
}

Sentence TakenApart(const Sentence& sentence) {
  Sentence typed{Trimmed(sentence.beginning), {}, Trimmed(sentence.end), sentence.extra_words};
  for (const std::string& middle : sentence.middles) {
    if (!Trimmed(middle).empty()) typed.middles.push_back(Trimmed(middle));
  }
  return typed;
}

std::optional<std::string> FaultOf(const Sentence& sentence) {
  for (const std::string& middle : sentence.middles) {
    const std::optional<std::string> fault = FaultOfWording(sentence.Wording(middle));
    if (fault) return Count(sentence.middles) > 1 ? "Avec « "_cp + Trimmed(middle) + " » : "_cp + *fault : *fault;
  }
  const auto is_plain = [](const std::string& word) { return Count(WordsOf(word)) == 1 && !Contains(word, '"'); };
  if (!std::ranges::all_of(sentence.extra_words, is_plain)) {
    return "Un mot en trop est un seul mot, sans guillemets.";
  }
  return std::nullopt;
}

}  // namespace preau::reading
