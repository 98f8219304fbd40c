#include "reconstitution/pupil_list.h"

#include "toolkit/platform/failure.h"
#include "toolkit/platform/text.h"

namespace preau::reconstitution {
namespace {

constexpr const char* kPupilsFile = "feleves.plv";
constexpr char kNotDoneLetter = static_cast<char>(Status::NotDone);

std::vector<Pupil> ReadPupils(ItemReader& items) {
  std::vector<Pupil> pupils;
  while (!items.AtEnd()) {
    const std::string name = items.String();
    if (name.empty()) break;
    // A list cut after its last name must not keep the whole class from working.
    pupils.push_back({name, items.AtEnd() ? "" : items.String()});
  }
  return pupils;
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

std::vector<Pupil> LoadPupilList(Folder& files) { return files.Read(kPupilsFile, ReadPupils); }

void SavePupilList(Folder& files, const std::vector<Pupil>& pupils) { files.Save(kPupilsFile, PupilItems(pupils)); }

ItemWriter PupilItems(const std::vector<Pupil>& pupils) {
  ItemWriter items;
  for (const Pupil& pupil : pupils) {
    items.PrintString(pupil.name);
    items.PrintString(pupil.statuses);
  }
  return items;
}

std::optional<Pupil> FindPupil(Folder& files, std::string_view name) {
  const std::vector<Pupil> pupils = LoadPupilList(files);
  const std::optional<int> place = IndexOf(pupils, name, &Pupil::name);
  return place ? std::optional(pupils[*place]) : std::nullopt;
}

Pupil RegisterPupil(Folder& files, const std::string& name, int text_count) {
  std::vector<Pupil> pupils = LoadPupilList(files);
  pupils.push_back({name, Repeat(kNotDoneLetter, text_count)});
  SavePupilList(files, pupils);
  return pupils.back();
}

void RecordStatus(Folder& files, Pupil& pupil, Status status, int text) {
  std::vector<Pupil> pupils = LoadPupilList(files);
  const std::optional<int> place = IndexOf(pupils, pupil.name, &Pupil::name);
  if (!place) throw RunFailure(kPupilsFile, pupil.name + " n'est plus dans la liste");
  SetStatusLetter(pupils[*place], status, text);
  SavePupilList(files, pupils);
  pupil = pupils[*place];
}

}  // namespace preau::reconstitution
