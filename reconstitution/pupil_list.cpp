#include "reconstitution/pupil_list.h"

#include "toolkit/platform/failure.h"
#include "toolkit/platform/text.h"

namespace preau::reconstitution {
namespace {

constexpr const char* kPupilsFile = "feleves.plv";
constexpr char kNotDoneLetter = static_cast<char>(Status::NotDone);

PupilList ReadPupils(ItemReader& items) {
  PupilList list;
  while (!items.AtEnd()) {
    const std::string name = items.String();
    if (name.empty()) {
      while (!items.AtEnd()) list.beyond_end.push_back(items.Line());
      break;
    }
    // A list cut after its last name must not keep the whole class from working.
    list.pupils.push_back({name, items.AtEnd() ? "" : items.String()});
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

PupilList LoadPupilList(Folder& files) { return files.Read(kPupilsFile, ReadPupils); }

void SavePupilList(Folder& files, const PupilList& list) {
  ItemWriter items = PupilItems(list.pupils);
  if (!list.beyond_end.empty()) items.PrintLine();
  for (const std::string& line : list.beyond_end) items.PrintLine(line);
  files.Save(kPupilsFile, items);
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
  const std::optional<int> place = IndexOf(pupils, name, &Pupil::name);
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
