// Which pupils' names, codes and titles can be kept in a file, and how a refusal is explained.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/platform/machine.h"
#include "toolkit/school/notice.h"

namespace preau {

/// A pupil's name as it is kept: in capitals, with no accent left, since the screen has a capital for few accented
/// letters. "Zoé" and "Zoe" are one pupil, ZOE. Other signs stay as they are.
std::string PupilName(std::string_view typed);

/// Whether a name kept in a file is that pupil's. A name kept with a small accented letter, "ZOé", is still known.
bool IsSamePupil(std::string_view kept, std::string_view name);

/// The place of the first kept pupil of that name, under any spelling that `IsSamePupil` takes. `name_of` gives a
/// kept element's name.
template <typename Range, typename Name = std::identity>
std::optional<int> PlaceOfPupil(const Range& kept, std::string_view name, Name name_of = {}) {
  const auto found =
      std::ranges::find_if(kept, [&](const auto& pupil) { return IsSamePupil(std::invoke(name_of, pupil), name); });
  return found == std::ranges::end(kept)
             ? std::nullopt
             : std::optional(Count(std::ranges::subrange(std::ranges::begin(kept), found)));
}

/// Whether a text comes back from a file as it was typed: not empty, with no leading blank, comma, double
/// quote or control character.
bool ReadsBack(std::string_view text);

/// For a program where a name also names a file.
struct FileNaming {
  std::function<std::string(std::string_view name)> file_of;
  /// The program's own files.
  std::vector<std::string> reserved;
  /// The names that already have a file.
  std::vector<std::string> others;
};

enum class NameFault { DoesNotReadBack, NotAFileName, Reserved, Taken };

std::optional<NameFault> FaultOf(std::string_view name, const FileNaming& naming);

/// Whether a new pupil can be registered under this name. If not, the pupil has been told why and what to do,
/// on a screen of its own.
bool AcceptPupilName(Machine& m, const Notices& notices, std::string_view name);
bool AcceptPupilName(Machine& m, const Notices& notices, std::string_view name, const FileNaming& naming);

/// The same for a code or a title that the teacher types.
bool AcceptText(Machine& m, const Notices& notices, std::string_view text);
bool AcceptTitle(Machine& m, const Notices& notices, std::string_view title, const FileNaming& naming);

/// The card of a pupil who registers: `blank`, unless that pupil's own card has outlived a damaged list. `file` is
/// that pupil's if its first item is the name, and if `load()` can read it; saving copies any other aside.
template <typename Card, typename Load>
Card NewcomersCard(const Folder& files, const std::string& file, std::string_view name, Card blank, Load load) {
  try {
    return IsSamePupil(ItemReader(file, files.ReadBytes(file)).String(), name) ? load() : blank;
  } catch (const RunFailure&) {
    return blank;
  }
}

/// The name that a card of this pupil keeps, if one outlived the pupils' list under the spelling that the name had
/// before accents were dropped ("ZOé" for ZOE); else `name`. The cards are the files of the pattern that `file_of`
/// names after their first item, the pupil's name.
std::string OutlivedSpelling(const Folder& files, std::string_view pattern, const std::string& name,
                             const std::function<std::string(std::string_view)>& file_of);

/// A file that holds a count, then that many names.
std::vector<std::string> ReadNameList(Folder& files, std::string_view file, int most);
void SaveNameList(Folder& files, std::string_view file, const std::vector<std::string>& names);

}  // namespace preau
