#include "dictation/register_file.h"

#include <algorithm>

#include "toolkit/platform/text.h"

namespace preau::dictation {
namespace {

constexpr const char* kRegisterFile = "eleves.mrd";
constexpr int kLongestFileBase = 8;

void SavePupilList(Folder& files, const RegisterFile& school) {
  ItemWriter items;
  items.PrintNumber(1);
  items.WriteString(school.label);
  items.WriteLine({Quoted(school.code.as_typed), Quoted(school.code.in_capitals)});
  items.PrintNumber(Count(school.pupils));
  for (const Pupil& pupil : school.pupils) {
    items.WriteString(pupil.file_base);
    items.WriteString(pupil.name);
  }
  files.Save(kRegisterFile, items);
}

}  // namespace

const Pupil* RegisterFile::Find(std::string_view name) const {
  const auto found = std::find_if(pupils.rbegin(), pupils.rend(),
                                  [&](const Pupil& pupil) { return EqualIgnoringCase(pupil.name, name); });
  return found == pupils.rend() ? nullptr : &*found;
}

std::vector<std::string> RegisterFile::FileBases() const {
  std::vector<std::string> bases(pupils.size());
  std::ranges::transform(pupils, bases.begin(), &Pupil::file_base);
  return bases;
}

std::string FileBase(std::string_view name) { return Left(name, kLongestFileBase); }

RegisterFile LoadRegister(Folder& files) {
  return files.Read(kRegisterFile, [](ItemReader& items) {
    items.SkipIntegers(1);
    RegisterFile school{.label = items.String(), .code = {items.String(), items.String()}, .pupils = {}};
    school.pupils.resize(items.Integer(0, kMostPupils));
    for (Pupil& pupil : school.pupils) pupil = {items.String(kLongestFileBase), items.String()};
    return school;
  });
}

void SetAccessCode(Folder& files, RegisterFile& school, const std::string& code) {
  const AccessCode changed{code, Upper(code)};
  SavePupilList(files, {school.label, changed, school.pupils});
  school.code = changed;
}

void SetPupils(Folder& files, RegisterFile& school, const std::vector<Pupil>& pupils) {
  SavePupilList(files, {school.label, school.code, pupils});
  school.pupils = pupils;
}

}  // namespace preau::dictation
