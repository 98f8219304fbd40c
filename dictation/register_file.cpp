/*
 * Keeps the pupils' register in step between memory and its file. `LoadRegister` and
 * `SavePupilList` must agree on one order of items: a number, the label, the two forms of the
 * code, the number of pupils, then a file base and a name for each. Both setters rewrite the whole
 * file through `SavePupilList`, then change the caller's copy.
 */
#include "dictation/register_file.h"

#include <algorithm>

#include "toolkit/platform/text.h"
#include "toolkit/school/names.h"

namespace preau::dictation {
namespace {

constexpr const char* kRegisterFile = "eleves.mrd";
constexpr int kLongestFileBase = 8;

// A braced list is evaluated from left to right, so the file base is read before the name, as
// `SavePupilList` writes them.
Pupil ReadPupil(ItemReader& items) { return {items.String(kLongestFileBase), items.String()}; }

void SavePupilList(Folder& files, const RegisterFile& school) {
  ItemWriter items;
  items.PrintNumber(1);
  items.WriteString(school.label);
  items.WriteLine({Quoted(school.access_codes[0]), Quoted(school.access_codes[1])});
  items.PrintNumber(Count(school.pupils));
  for (const Pupil& pupil : school.pupils) {
    items.WriteString(pupil.file_base);
    items.WriteString(pupil.name);
  }
  files.Save(kRegisterFile, items);
}

}  // namespace

const Pupil* RegisterFile::Find(std::string_view name) const {
  // The search runs backwards, so that the later of two matching names wins.
  const auto found = std::find_if(pupils.rbegin(), pupils.rend(),
                                  [&](const Pupil& pupil) { return IsSamePupil(pupil.name, name); });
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
    // Steps over the leading 1 that `SavePupilList` writes.
    items.SkipIntegers(1);
    return RegisterFile{.label = items.String(),
                        .access_codes = {items.String(), items.String()},
                        .pupils = items.List(0, kMostPupils, ReadPupil)};
  });
}

void SetAccessCode(Folder& files, RegisterFile& school, const std::string& code) {
  // Typing `abc` stores `abc` and `ABC`.
  const AccessCode changed{code, Upper(code)};
  SavePupilList(files, {school.label, changed, school.pupils});
  school.access_codes = changed;
}

void SetPupils(Folder& files, RegisterFile& school, const std::vector<Pupil>& pupils) {
  SavePupilList(files, {school.label, school.access_codes, pupils});
  school.pupils = pupils;
}

}  // namespace preau::dictation
