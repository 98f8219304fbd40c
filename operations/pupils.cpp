/*
 * Turns pupil records into text and back, for the class list and for the diskette. Both places use
 * the same record: the name, the score, then one letter for each kind of operation. The list puts
 * a count before its records, and a change to one pupil reads the whole list and writes it all
 * again.
 */
#include "operations/pupils.h"

#include "toolkit/platform/failure.h"
#include "toolkit/platform/text.h"
#include "toolkit/school/names.h"

namespace preau::operations {
namespace {

constexpr const char* kPupilsFile = "feleves.vlt";
constexpr const char* kDisketteFile = "voltial.res";
// A level is stored as its distance from this letter: level 2 is written as 'C' and read back as
// 'C' - 'A' = 2.
constexpr char kNeverWorkedLetter = 'A';

Pupil ReadPupil(ItemReader& items) {
  // Braced initialisers run from left to right, so the name is read before the score, as
  // PrintPupil writes them.
  Pupil pupil{.name = items.String(), .score = items.Integer(0)};
  const std::string letters = TrimmedRight(items.String());
  // The length has to be settled before the loop, which takes one letter for each kind by index.
  items.Require(Length(letters) == kKindCount, "il faut une lettre par opération"_cp);
  for (int kind = 0; kind < kKindCount; ++kind) {
    const int level = letters[kind] - kNeverWorkedLetter;
    items.Require(level >= kNeverWorked && level <= kTopLevel, "niveau inconnu");
    pupil.levels[kind] = level;
  }
  return pupil;
}

void PrintPupil(ItemWriter& items, const Pupil& pupil) {
  items.PrintString(pupil.name);
  items.PrintNumber(pupil.score);
  std::string letters;
  for (const int level : pupil.levels) letters += static_cast<char>(kNeverWorkedLetter + level);
  items.PrintLine(letters);
}

}  // namespace

std::vector<Pupil> LoadPupils(Folder& files) {
  return files.Read(kPupilsFile, [](ItemReader& items) { return items.List(0, kMostPupils, ReadPupil); });
}

void SavePupils(Folder& files, const std::vector<Pupil>& pupils) {
  ItemWriter items;
  items.PrintNumber(Count(pupils));
  for (const Pupil& pupil : pupils) PrintPupil(items, pupil);
  files.Save(kPupilsFile, items);
}

void SavePupilList(Folder& files, const Pupil& pupil) {
  // If the list cannot be read, the exception leaves before SavePupils, and the file is not
  // overwritten.
  std::vector<Pupil> pupils = LoadPupils(files);
  Put(pupils, pupil, &Pupil::name);
  SavePupils(files, pupils);
}

std::optional<Pupil> LoadDiskette(Folder& diskette) {
  if (!diskette.Exists(kDisketteFile)) return std::nullopt;
  return diskette.Read(kDisketteFile, ReadPupil);
}

void SaveDiskette(Folder& diskette, const Pupil& pupil) {
  // A diskette without results has no owner and accepts any pupil. The check comes before the
  // writing, so a refusal leaves the file as it was.
  if (const std::optional<Pupil> owner = LoadDiskette(diskette); owner && !IsSamePupil(owner->name, pupil.name)) {
    throw RunFailure(kDisketteFile, "ce sont les résultats d'un autre élève"_cp);
  }
  ItemWriter items;
  PrintPupil(items, pupil);
  diskette.Save(kDisketteFile, items);
}

}  // namespace preau::operations
