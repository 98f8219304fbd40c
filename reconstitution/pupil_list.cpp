#include "reconstitution/pupil_list.h"

#include <algorithm>
#include <utility>

#include "toolkit/platform/failure.h"
#include "toolkit/platform/text.h"
#include "toolkit/school/names.h"

namespace preau::reconstitution {
namespace {

constexpr char kNotDoneLetter = static_cast<char>(Status::NotDone);

// Where the line that starts at `start` ends, and where the next one starts. A line ends as an item does: at CR,
// LF or both.
std::pair<std::size_t, std::size_t> LineAt(std::string_view bytes, std::size_t start) {
  const std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
  std::size_t next = end;
  if (next < bytes.size() && bytes[next] == '\r') ++next;
  if (next < bytes.size() && bytes[next] == '\n') ++next;
  return {end, next};
}

// A status may be an empty line; a name may not.
std::size_t EndOfPupils(std::string_view bytes) {
  for (std::size_t start = 0, line = 0; start < bytes.size(); ++line) {
    const auto [end, next] = LineAt(bytes, start);
    if (line % 2 == 0 && bytes.substr(start, end - start).find_first_not_of(" \t") == std::string_view::npos) {
      return start;
    }
    start = next;
  }
  return bytes.size();
}

PupilList ReadPupils(const std::string& bytes) {
  const std::size_t end = EndOfPupils(bytes);
  PupilList list{{}, bytes.substr(end)};
  ItemReader items(kPupilsFile, bytes.substr(0, end));
  while (!items.AtEnd()) {
    std::string name = items.String();
    // A list cut after its last name must not keep the whole class from working.
    list.pupils.push_back({std::move(name), items.AtEnd() ? "" : items.String()});
  }
  return list;
}

}  // namespace

Status StatusOf(const Pupil& pupil, int text) {
  if (text >= Length(pupil.statuses)) return Status::NotDone;
  const auto status = static_cast<Status>(pupil.statuses[text]);
  return status >= Status::NotDone && status <= Status::Succeeded ? status : Status::NotDone;
}

void SetStatusLetter(Pupil& pupil, Status status, int text) {
  pupil.statuses += Repeat(kNotDoneLetter, text + 1 - Length(pupil.statuses));
  pupil.statuses[text] = static_cast<char>(status);
}

// Items lose the bytes between them, which the lines beyond the list must keep.
PupilList LoadPupilList(Folder& files) { return ReadPupils(files.ReadBytes(kPupilsFile)); }

void SavePupilList(Folder& files, const PupilList& list) {
  files.Overwrite(kPupilsFile, PupilItems(list.pupils).Bytes() + list.beyond_end);
}

ItemWriter PupilItems(const std::vector<Pupil>& pupils) {
  ItemWriter items;
  for (const Pupil& pupil : pupils) {
    items.PrintString(pupil.name);
    items.PrintString(pupil.statuses);
  }
  return items;
}

std::optional<Pupil> FindPupil(Folder& files, std::string_view name) {
  const std::vector<Pupil> pupils = LoadPupilList(files).pupils;
  const std::optional<int> place = PlaceOfPupil(pupils, name, &Pupil::name);
  return place ? std::optional(pupils[*place]) : std::nullopt;
}

// Before the end of the list, where the next login finds the pupil.
Pupil RegisterPupil(Folder& files, const std::string& name, int text_count) {
  PupilList list = LoadPupilList(files);
  list.pupils.push_back({name, Repeat(kNotDoneLetter, text_count)});
  SavePupilList(files, list);
  return list.pupils.back();
}

void RecordStatus(Folder& files, Pupil& pupil, Status status, int text) {
  PupilList list = LoadPupilList(files);
  const std::optional<int> place = IndexOf(list.pupils, pupil.name, &Pupil::name);
  if (!place) throw RunFailure(kPupilsFile, pupil.name + " n'est plus dans la liste");
  SetStatusLetter(list.pupils[*place], status, text);
  SavePupilList(files, list);
  pupil = list.pupils[*place];
}

}  // namespace preau::reconstitution
