// The pupils, and where each one stands with each text. Texts are numbered from 0.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/platform/folder.h"

namespace preau::reconstitution {

/// The values are the letters of the file.
enum class Status : char { NotDone = 'A', Unfinished = 'B', Failed = 'C', Succeeded = 'D' };

struct Pupil {
  std::string name;
  /// One letter a text. It is short of the texts that were added since the pupil registered.
  std::string statuses;
};

/// A letter that is missing or unknown counts as not done.
Status StatusOf(const Pupil& pupil, int text);
void SetStatusLetter(Pupil& pupil, Status status, int text);

inline constexpr const char* kPupilsFile = "feleves.plv";

/// The list as its file holds it: two lines a pupil. An empty or blank line where a name is due ends it, but
/// what the file has from that line on may be somebody's work: it is written back as it was, behind the pupils.
struct PupilList {
  std::vector<Pupil> pupils;
  /// From the line that ends the list to the end of the file, byte for byte.
  std::string beyond_end;
};

PupilList LoadPupilList(Folder& files);
/// Nothing of the old file is copied aside: a list that could be loaded holds all of it.
void SavePupilList(Folder& files, const PupilList& list);
ItemWriter PupilItems(const std::vector<Pupil>& pupils);

/// The first pupil of that name, under any spelling that `IsSamePupil` takes.
std::optional<Pupil> FindPupil(Folder& files, std::string_view name);
Pupil RegisterPupil(Folder& files, const std::string& name, int text_count);
/// Changes the pupil only once the list is written. A pupil who is not in the list is a run-time failure.
void RecordStatus(Folder& files, Pupil& pupil, Status status, int text);

}  // namespace preau::reconstitution
