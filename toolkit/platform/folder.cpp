/*
 * Reads, lists and replaces the files of one folder, turning failed system calls into RunFailure.
 * Names pass through PathOf, which refuses those that are not plain and finds the spelling on the
 * disk. Writes end in Overwrite, which fills a temporary file and renames it over the target. The
 * set understood_ links reading to saving: Read and Overwrite add names to it, and Save and
 * SaveListed consult it to decide whether the old content must first be copied aside.
 */
#include "toolkit/platform/folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "toolkit/platform/failure.h"
#include "toolkit/platform/text.h"

namespace preau {
namespace {

constexpr std::size_t kLargestFile = 4 << 20;
constexpr std::size_t kLongestName = 80;

std::string Cause(int error) {
  switch (error) {
    case ENOENT: return "fichier ou dossier introuvable";
    case EACCES:
    case EPERM: return "accès refusé"_cp;
    case EROFS: return "disque protégé en écriture"_cp;
    case ENOSPC:
    case EDQUOT: return "disque plein";
    case EISDIR: return "c'est un dossier, pas un fichier";
    default: return "erreur du disque, code" + SignedNumber(error);
  }
}

// Follows a system call, whose cause of failure is still in errno.
void Check(bool succeeded, std::string_view name) {
  if (!succeeded) throw RunFailure(name, Cause(errno));
}

std::optional<mode_t> RightsOf(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 ? std::optional(status.st_mode & 0777) : std::nullopt;
}

void WriteAndSync(const std::string& path, std::string_view bytes, mode_t rights, std::string_view name) {
  // O_TRUNC reuses a temporary file left by an interrupted save, and O_NOFOLLOW refuses a symbolic
  // link in its place.
  const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666));
  Check(file.IsOpen(), name);
  // Needed because the umask cuts the rights given to open, and a leftover file keeps its own.
  fchmod(file.Get(), rights);  // A USB key has no rights to set.
  while (!bytes.empty()) {
    // A write may take only part of the bytes, and the loop sends the rest; an interrupted one
    // returns -1, removes nothing and is tried again.
    const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
    Check(written >= 0 || errno == EINTR, name);
    bytes.remove_prefix(std::max<ssize_t>(written, 0));
  }
  // The data must be on the medium before the caller renames the file, or a power cut could leave
  // the final name on incomplete content.
  Check(fsync(file.Get()) == 0, name);
}

// Some media cannot sync a folder; they have then done all that they can.
void SyncFolder(const Descriptor& folder, std::string_view name) {
  Check(fsync(folder.Get()) == 0 || errno == EINVAL, name);
}

// A folder that cannot be read gives an empty list, since an error turns the iterator into the
// end. Sorting makes the result independent of the disk's own order.
std::vector<std::string> NamesIn(const std::string& path) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(path, error), end; entry != end; entry.increment(error)) {
    names.push_back(entry->path().filename().string());
  }
  std::ranges::sort(names);
  return names;
}

bool Matches(std::string_view name, std::string_view pattern) {
  const std::size_t star = pattern.find('*');
  if (star == std::string_view::npos) return name == pattern;
  // The length test keeps the two ends from overlapping: "aba" starts with "ab" and ends with
  // "ba", but does not match "ab*ba", as 3 + 1 < 5.
  return name.size() + 1 >= pattern.size() && name.starts_with(pattern.substr(0, star)) &&
         name.ends_with(pattern.substr(star + 1));
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  const auto forbidden = [](char c) { return Code(c) < ' ' || Contains("/\\:*?\"<>|", c); };
  // Refusing a leading dot shuts out "." and "..", and keeps the temporary files of Overwrite out
  // of List.
  return !name.empty() && name.size() <= kLongestName && !name.starts_with('.') && !name.starts_with(' ') &&
         std::ranges::none_of(name, forbidden);
}

// The source is left with -1, so the number is closed once.
Descriptor::Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}

Descriptor::~Descriptor() {
  if (IsOpen()) close(number_);
}

std::string Folder::ReadBytes(std::string_view name) const {
  // Without O_NONBLOCK, opening a named pipe that nobody writes to would hang.
  const Descriptor file(open(PathOf(name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  Check(file.IsOpen(), name);
  std::string bytes;
  std::array<char, 16384> block{};
  // Zero ends the loop at the end of the file; -1 enters the body, where an interruption adds
  // nothing and leads to another read.
  while (const ssize_t count = read(file.Get(), block.data(), block.size())) {
    Check(count > 0 || errno == EINTR, name);
    bytes.append(block.data(), std::max<ssize_t>(count, 0));
    if (bytes.size() > kLargestFile) throw RunFailure(name, "fichier trop gros");
  }
  return bytes;
}

void Folder::Save(std::string_view name, const ItemWriter& items) {
  // If the copy fails, the exception leaves the original untouched.
  if (!understood_.contains(KeyFor(name)) && Exists(name)) Overwrite(AsideName(name), ReadBytes(name));
  Overwrite(name, items.Bytes());
}

void Folder::SaveListed(std::string_view name, const ItemWriter& items, Unread unread, std::string_view list,
                        const ItemWriter& listing) {
  // Both old contents are read before anything is written, so a failure here needs no undoing.
  const std::optional<std::string> former = Former(name);
  const std::optional<std::string> former_list = Former(list);
  const std::set<std::string> understood = understood_;
  std::vector<std::string> copies;
  const auto write = [&](std::string_view file, std::string_view bytes, const std::optional<std::string>& old,
                         Unread unread_file) {
    if (unread_file == Unread::KeptAside && old && !understood_.contains(KeyFor(file))) {
      // The name joins copies before the write, so that a copy that fails partway is cleaned up
      // too.
      Overwrite(copies.emplace_back(AsideName(file)), *old);
    }
    Overwrite(file, bytes);
  };
  try {
    write(name, items.Bytes(), former, unread);
    write(list, listing.Bytes(), former_list, Unread::KeptAside);
  } catch (const RunFailure&) {
    // A list that stays new names a file that must stay, and a copy goes only once what it copies is back.
    if (PutBack(list, former_list) && PutBack(name, former)) {
      for (const std::string& copy : copies) PutBack(copy, std::nullopt);
    }
    // What was put back is as unread as it was.
    understood_ = understood;
    throw;
  }
}

bool Folder::Holds(std::string_view name, std::string_view bytes) const {
  try {
    return ReadBytes(name) == bytes;
  } catch (const RunFailure&) {
    return false;
  }
}

void Folder::Overwrite(std::string_view name, std::string_view bytes) {
  // The name is checked outside the try: a bad one comes out as a plain RunFailure, not a
  // SaveFailure.
  const std::string target = PathOf(name);
  // In the same folder as the target, because a rename cannot cross file systems.
  const std::string temporary = path_ + "/." + ToUtf8(name) + ".tmp";
  try {
    // Renaming would go round the protection of a read-only file.
    Check(access(target.c_str(), W_OK) == 0 || errno == ENOENT, name);
    const Descriptor folder = Open();
    // Where several accounts share a class folder, what one saves must stay open to the others.
    WriteAndSync(temporary, bytes, RightsOf(target).value_or(RightsOf(path_).value_or(0644) & 0666), name);
    Check(std::rename(temporary.c_str(), target.c_str()) == 0, name);
    // Comes before the sync because the file already holds the new bytes after the rename, even if
    // the sync then fails.
    understood_.insert(KeyFor(name));
    SyncFolder(folder, name);
  } catch (const RunFailure& failure) {
    // Once the rename has succeeded there is no temporary file left, and this does nothing.
    unlink(temporary.c_str());
    throw SaveFailure(failure);
  }
}

void Folder::Remove(std::string_view name) {
  if (!Exists(name)) return;
  Check(unlink(PathOf(name).c_str()) == 0, name);
  SyncFolder(Open(), name);
}

std::vector<std::string> Folder::List(std::string_view pattern) const {
  std::vector<std::string> names;
  for (const std::string& found : NamesIn(path_)) {
    // A character that CP437 lacks becomes '?', which is not plain, so such a file is left out:
    // its name could not be used to open it.
    std::string name = FromUtf8(found);
    if (IsPlainFileName(name) && Matches(Upper(name), Upper(pattern))) names.push_back(std::move(name));
  }
  return names;
}

bool Folder::TakesNewFiles() const { return access(path_.c_str(), W_OK | X_OK) == 0; }

Folder Folder::Subfolder(std::string_view name) const {
  std::string path = PathOf(name);
  // Making first and asking afterwards leaves no gap in which another program could create the
  // folder; an existing entry must then prove to be a folder.
  const bool made = mkdir(path.c_str(), 0777) == 0;
  Check(made || errno == EEXIST, name);
  struct stat found {};
  if (!made && (stat(path.c_str(), &found) != 0 || !S_ISDIR(found.st_mode))) {
    throw RunFailure({}, std::string(name) + " est un fichier, pas un dossier");
  }
  // The umask has cut the rights given to mkdir; a new folder takes those of its parent, and one
  // that was there keeps its own.
  if (made) chmod(path.c_str(), RightsOf(path_).value_or(0755));
  return Folder(std::move(path));
}

std::string Folder::PathOf(std::string_view name) const {
  if (!IsPlainFileName(name)) throw RunFailure(name, "nom de fichier incorrect");
  // If Notes.txt exists, NOTES.TXT leads to it, so a save replaces that file instead of adding a
  // second one.
  return path_ + '/' + Find(name).value_or(ToUtf8(name));
}

std::optional<Descriptor> Folder::Claim() const {
  // The lock belongs to this open descriptor and goes when it is closed, so the caller must keep
  // the result.
  Descriptor folder = Open();
  // A file system without locks gives another error; working unguarded beats not working.
  if (flock(folder.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return std::nullopt;
  return folder;
}

std::string Folder::KeyFor(std::string_view name) { return Upper(name); }

std::optional<std::string> Folder::Find(std::string_view name) const {
  if (!IsPlainFileName(name)) return std::nullopt;
  std::string wanted = ToUtf8(name);
  // The exact spelling wins over names that differ only in case; among those, the first in sorted
  // order is taken.
  if (access((path_ + '/' + wanted).c_str(), F_OK) == 0) return wanted;
  for (std::string& found : NamesIn(path_)) {
    if (EqualIgnoringCase(found, wanted)) return std::move(found);
  }
  return std::nullopt;
}

Descriptor Folder::Open() const {
  const std::string name = FromUtf8(path_);
  Descriptor folder(open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  Check(folder.IsOpen(), name);
  return folder;
}

std::string Folder::AsideName(std::string_view name) const {
  const std::string stem = std::string(name) + ".abime";
  std::string aside = stem;
  // Gives NAME.abime, then NAME.abime2, NAME.abime3 and so on, so an earlier copy is not
  // overwritten.
  for (int copy = 2; Exists(aside); ++copy) aside = stem + std::to_string(copy);
  return aside;
}

// Only a failure that left the file otherwise than it was costs a write; one that the disk refuses too is
// dropped, since the failure to tell is the first one. A put-back whose folder could not be synced is done all the
// same.
bool Folder::PutBack(std::string_view name, const std::optional<std::string>& bytes) noexcept {
  try {
    if (!bytes) {
      Remove(name);
    } else if (!Holds(name, *bytes)) {
      Overwrite(name, *bytes);
    }
    return true;
  } catch (const RunFailure&) {
    // Judges by what is on the disk now, not by the exception.
    return bytes ? Holds(name, *bytes) : !Exists(name);
  }
}

std::optional<std::string> Folder::Former(std::string_view name) const {
  // Nothing means that there was no file; an empty file gives an empty string, and PutBack treats
  // the two differently.
  return Exists(name) ? std::optional(ReadBytes(name)) : std::nullopt;
}

}  // namespace preau
