// The series of sentences, their catalogue and the word bank.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/platform/folder.h"

namespace preau::reading {

inline constexpr int kMostSeries = 80;
inline constexpr int kLongestSeriesName = 8;
inline constexpr int kMostSentences = 40;
inline constexpr int kMostPassages = 21;
inline constexpr int kLongestSentence = 160;
/// The exercises that give a row to each word have no more rows than this.
inline constexpr int kMostWords = 20;
inline constexpr int kMostMiddles = 6;
inline constexpr int kMostExtraWords = 2;
inline constexpr int kAnswersPerQuestion = 6;
/// What a list of words can show, punctuation included.
inline constexpr int kLongestWord = 18;

inline constexpr const char* kCatalogueFile = "CATALOG.TAV";
inline constexpr const char* kWordBankFile = "BANQMOTS.TAV";

/// The values are those of the files.
enum class SeriesKind { Independent = 0, Story = 1, Questions = 3 };

/// A sentence has one wording for each of its middles, and one middle at least.
struct Sentence {
  std::string beginning;
  std::vector<std::string> middles;
  std::string end;
  /// Offered among its words when it is to be rebuilt, though they are not part of it.
  std::vector<std::string> extra_words;

  [[nodiscard]] std::string Wording(std::string_view middle) const { return beginning + std::string(middle) + end; }
  bool operator==(const Sentence&) const = default;
};

struct Question {
  std::string text;
  /// The right one comes first.
  std::vector<std::string> answers;
};

struct Passage {
  std::string text;
  std::vector<Question> questions;
};

/// A series of questions has passages; the others have sentences.
struct Series {
  std::string name;
  SeriesKind kind = SeriesKind::Independent;
  std::vector<Sentence> sentences{};
  std::vector<Passage> passages{};

  [[nodiscard]] int Size() const { return static_cast<int>(sentences.size() + passages.size()); }
};

struct CatalogueEntry {
  std::string name;
  SeriesKind kind;
};
using Catalogue = std::vector<CatalogueEntry>;

SeriesKind ReadSeriesKind(ItemReader& items);
std::string SeriesFile(std::string_view name);

/// Nothing when it lists more than `kMostSeries`.
std::optional<Catalogue> LoadCatalogue(Folder& files);
Series LoadSeries(Folder& files, const std::string& name);
std::vector<std::string> LoadWordBank(Folder& files);

/// Writes a series of sentences, then lists it in the catalogue if it is new. When that fails, neither the
/// catalogue nor the series' file has changed.
void SaveSeries(Folder& files, const Series& series, Catalogue catalogue);

}  // namespace preau::reading
