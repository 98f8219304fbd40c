#include "reconstitution/pupil_list.h"

#include <algorithm>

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
  const auto found = std::ranges::find(pupils, name, &Pupil::name);
  return found == pupils.end() ? std::nullopt : std::optional(*found);
}

Pupil RegisterPupil(Folder& files, const std::string& name, int text_count) {
  std::vector<Pupil> pupils = LoadPupilList(files);
  pupils.push_back({name, Repeat(kNotDoneLetter, text_count)});
  SavePupilList(files, pupils);
  return pupils.back();
}

void RecordStatus(Folder& files, Pupil& pupil, Status status, int text) {
  std::vector<Pupil> pupils = LoadPupilList(files);
  const auto listed = std::ranges::find(pupils, pupil.name, &Pupil::name);
  if (listed == pupils.end()) throw RunFailure(kPupilsFile, pupil.name + " n'est plus dans la liste");
  SetStatusLetter(*listed, status, text);
  SavePupilList(files, pupils);
  pupil = *listed;
}

}  // namespace preau::reconstitution
