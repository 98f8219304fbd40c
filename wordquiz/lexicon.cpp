/*
 * Loads a theme's dictionary from its file, as a whole list or, through EXTRACLX, to pick out one
 * entry by its number.
 */
#include "wordquiz/lexicon.h"

#include "toolkit/platform/failure.h"
#include "toolkit/platform/text.h"

namespace preau::wordquiz {
namespace {

constexpr int kMostEntries = 60;
constexpr int kLongestWord = 38;
constexpr int kLongestText = 640;

std::string LexiconFile(const std::string& base) { return base + "l.krv"; }

// Braces are evaluated from left to right, so the word is read before the text, in the order of
// the file.
LexiconEntry ReadEntry(ItemReader& items) { return {items.String(kLongestWord), items.String(kLongestText)}; }

}  // namespace

std::vector<LexiconEntry> LoadLexicon(Folder& files, const std::string& base) {
  return files.Read(LexiconFile(base), [](ItemReader& items) { return items.List(0, kMostEntries, ReadEntry); });
}

LexiconEntry EXTRACLX(Folder& files, const std::string& base, int number) {
  const std::vector<LexiconEntry> lexicon = LoadLexicon(files, base);
  // The count itself is valid, as numbers start at 1: with 60 entries, number 60 is lexicon[59].
  if (number < 0 || number > Count(lexicon)) {
    throw RunFailure(LexiconFile(base), "pas de mot numéro"_cp + SignedNumber(number));
  }
  return number == 0 ? LexiconEntry{} : lexicon[number - 1];
}

}  // namespace preau::wordquiz
