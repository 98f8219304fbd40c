/*
 * Reads and writes the pupil file, where each record holds a name, the points and the texts done
 * packed as pairs of digits. Loading checks the records, and saving rewrites the whole list. To
 * change one pupil, SavePupilRecord loads the list, puts the record in and saves it again.
 */
#include "storyindex/pupils.h"

#include <algorithm>

#include "storyindex/classroom.h"
#include "toolkit/platform/failure.h"
#include "toolkit/platform/text.h"
#include "toolkit/school/names.h"

namespace preau::storyindex {
namespace {

constexpr const char* kPupilsFile = "felev.vnk";
constexpr int kDigitsPerText = 2;

// The file numbers the titles from 1: "0712" is the seventh, then the twelfth.
std::vector<int> ReadTextsDone(ItemReader& items) {
  const std::string digits = items.String(kDigitsPerText * kMostTitles);
  // Must come before the conversion: with digits only and an even length, std::stoi cannot fail on
  // a pair.
  items.Require(std::ranges::all_of(digits, IsDigit) && Length(digits) % kDigitsPerText == 0,
                "liste de textes illisible");
  std::vector<int> done;
  for (int at = 0; at < Length(digits); at += kDigitsPerText) {
    const int number = std::stoi(digits.substr(at, kDigitsPerText));
    items.Require(number >= 1 && number <= kMostTitles, "numéro de texte impossible"_cp);
    done.push_back(number - 1);
  }
  return done;
}

std::string Packed(const std::vector<int>& done) {
  std::string digits;
  for (const int text : done) {
    const std::string number = std::to_string(text + 1);
    // The leading zero keeps each number two digits wide, as ReadTextsDone expects: rank 6 becomes
    // "07" and rank 11 becomes "12".
    digits += Repeat('0', kDigitsPerText - Length(number)) + number;
  }
  return digits;
}

// The braces matter: they guarantee that the three reads run from left to right, in the order of
// the file.
Pupil ReadPupil(ItemReader& items) { return {items.String(), items.Integer(), ReadTextsDone(items)}; }

}  // namespace

std::vector<Pupil> LoadPupilList(Folder& files) {
  return files.Read(kPupilsFile, [](ItemReader& items) { return items.List(0, kMostPupils, ReadPupil); });
}

void SavePupilList(Folder& files, const std::vector<Pupil>& pupils) {
  // Checked before saving, so a list that is too long leaves the file as it was.
  if (Count(pupils) > kMostPupils) throw RunFailure(kPupilsFile, "trop d'élèves"_cp);
  files.Save(kPupilsFile, PupilItems(pupils));
}

ItemWriter PupilItems(const std::vector<Pupil>& pupils) {
  ItemWriter items;
  // The count goes first because the list is read back by it.
  items.PrintNumber(Count(pupils));
  for (const Pupil& pupil : pupils) {
    items.PrintString(pupil.name);
    items.PrintNumber(pupil.points);
    items.WriteString(Packed(pupil.done));
  }
  return items;
}

std::optional<Pupil> LoadPupilRecord(Folder& files, std::string_view name) {
  const std::vector<Pupil> pupils = LoadPupilList(files);
  const std::optional<int> place = PlaceOfPupil(pupils, name, &Pupil::name);
  return place ? std::optional(pupils[*place]) : std::nullopt;
}

void SavePupilRecord(Folder& files, const Pupil& pupil) {
  std::vector<Pupil> pupils = LoadPupilList(files);
  // With 40 pupils in the file a known one can still be replaced, but a new one makes 41 and the
  // save throws.
  Put(pupils, pupil, &Pupil::name);
  SavePupilList(files, pupils);
}

}  // namespace preau::storyindex
