/*
 * Reads and writes the series files and their catalogue, and reads the word bank. Each reader
 * takes its items in the order in which they are stored, with limits on counts and lengths, so a
 * change on the writing side must be matched on the reading side. The kind stored at the head of a
 * series decides whether passages or sentences follow. Saving covers sentences only.
 */
#include "reading/series.h"

#include "reading/layout.h"
#include "toolkit/platform/text.h"

namespace preau::reading {
namespace {

constexpr int kMostQuestions = 3;
constexpr int kLongestAnswer = 70;

// A sentence that the screens cannot hold is refused here: failing in mid-exercise would cost a pupil the run.
Sentence ReadSentence(ItemReader& items) {
  Sentence sentence;
  sentence.beginning = items.String();
  sentence.end = items.String();
  // The file holds the number of middles less one: 0 means one middle, 5 means six. A sentence
  // therefore always gets at least one wording.
  sentence.middles = items.Strings(items.Integer(0, kMostMiddles - 1) + 1);
  // The limits apply to each complete wording, not to the pieces: a middle that is short in itself
  // can still make the sentence too long. Words are also counted after joining, since a piece may
  // end in mid-word.
  for (const std::string& middle : sentence.middles) {
    const std::string wording = sentence.Wording(middle);
    const std::vector<std::string> words = WordsOf(wording);
    items.Require(!words.empty(), "phrase vide");
    items.Require(Count(words) <= kMostWords && Length(wording) <= kLongestSentence, "phrase trop longue");
    items.Require(LongestLength(words) <= kLongestWord, "mot trop long");
  }
  sentence.extra_words = items.Strings(items.Integer(0, kMostExtraWords), kLongestWord);
  return sentence;
}

Question ReadQuestion(ItemReader& items) {
  // The number of answers is fixed, so no count is stored before them.
  return {items.String(kLongestSentence), items.Strings(kAnswersPerQuestion, kLongestAnswer)};
}

Passage ReadPassage(ItemReader& items) {
  return {items.String(kLongestSentence), items.List(1, kMostQuestions, ReadQuestion)};
}

// Mirrors LoadSeries and ReadSentence item by item: kind, size, then for each sentence its
// beginning, end, middles and extra words. Limits are not checked here.
ItemWriter SeriesItems(const Series& series) {
  ItemWriter items;
  items.PrintNumber(static_cast<int>(series.kind));
  items.PrintNumber(series.Size());
  for (const Sentence& sentence : series.sentences) {
    items.WriteString(sentence.beginning);
    items.WriteString(sentence.end);
    // Stored less one, as ReadSentence expects: three middles are written as 2. An empty list
    // would give -1, which the reader's range refuses.
    items.PrintNumber(Count(sentence.middles) - 1);
    for (const std::string& middle : sentence.middles) items.WriteString(middle);
    items.PrintNumber(Count(sentence.extra_words));
    for (const std::string& word : sentence.extra_words) items.WriteString(word);
  }
  return items;
}

ItemWriter CatalogueItems(const Catalogue& catalogue) {
  ItemWriter items;
  items.PrintNumber(Count(catalogue));
  for (const CatalogueEntry& entry : catalogue) {
    items.WriteString(entry.name);
    items.PrintNumber(static_cast<int>(entry.kind));
  }
  return items;
}

}  // namespace

SeriesKind ReadSeriesKind(ItemReader& items) {
  const int kind = items.Integer(0, 3);
  // The enumeration has no value 2, though it lies within the range read above, so it is refused
  // before the cast.
  items.Require(kind != 2, "sorte de série inconnue"_cp);
  return static_cast<SeriesKind>(kind);
}

std::string SeriesFile(std::string_view name) { return std::string(name) + ".TAV"; }

std::optional<Catalogue> LoadCatalogue(Folder& files) {
  return files.Read(kCatalogueFile, [](ItemReader& items) -> std::optional<Catalogue> {
    const int count = items.Integer(0);
    // Tested before the catalogue is sized and its entries are read.
    if (count > kMostSeries) return std::nullopt;
    Catalogue catalogue(count);
    // Braces evaluate from left to right, so the name is read before the kind, as CatalogueItems
    // wrote them.
    for (CatalogueEntry& entry : catalogue) entry = {items.String(kLongestSeriesName), ReadSeriesKind(items)};
    return catalogue;
  });
}

Series LoadSeries(Folder& files, const std::string& name) {
  return files.Read(SeriesFile(name), [&](ItemReader& items) {
    Series series{name, ReadSeriesKind(items)};
    if (series.kind == SeriesKind::Questions) {
      // Either list needs at least one element, so a loaded series is never empty.
      series.passages = items.List(1, kMostPassages, ReadPassage);
    } else {
      series.sentences = items.List(1, kMostSentences, ReadSentence);
    }
    return series;
  });
}

std::vector<std::string> LoadWordBank(Folder& files) {
  // The number of words has no upper limit here, but each word must fit a list.
  return files.Read(kWordBankFile, [](ItemReader& items) { return items.Strings(items.Integer(0), kLongestWord); });
}

// A new series is listed only once its file is written, and a catalogue that cannot take it takes the file back.
void SaveSeries(Folder& files, const Series& series, Catalogue catalogue) {
  const std::string file = SeriesFile(series.name);
  // A series already listed has just its file rewritten. Its catalogue entry, kind included, stays
  // as it is.
  if (IndexOf(catalogue, series.name, &CatalogueEntry::name)) return files.Save(file, SeriesItems(series));
  // The catalogue was passed by value, so the caller's own does not gain this entry.
  catalogue.push_back({series.name, series.kind});
  files.SaveListed(file, SeriesItems(series), Folder::Unread::KeptAside, kCatalogueFile, CatalogueItems(catalogue));
}

}  // namespace preau::reading
