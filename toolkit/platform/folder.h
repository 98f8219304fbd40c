#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/platform/items.h"

namespace preau {

/// Whether a name stays inside its folder on any medium: no separator, wildcard, quote or control code.
bool IsPlainFileName(std::string_view name);

/// An open file or folder, closed on the way out.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(Descriptor&& other) noexcept;
  Descriptor& operator=(Descriptor&&) = delete;
  ~Descriptor();

  [[nodiscard]] int Get() const { return number_; }
  [[nodiscard]] bool IsOpen() const { return number_ >= 0; }

 private:
  int number_;
};

/// The files of one folder. Names are CP437, plain, and matched without regard to case. Whatever goes
/// wrong is a run-time failure.
///
/// A file is replaced whole or not at all, and is on the medium when the call returns.
class Folder {
 public:
  explicit Folder(std::string path) : path_(std::move(path)) {}

  /// Reads a file through `read(ItemReader&)` and gives back what that returns.
  template <typename Reader>
  auto Read(std::string_view name, Reader read) {
    understood_.erase(KeyFor(name));
    ItemReader items(std::string(name), ReadBytes(name));
    auto record = read(items);
    if (items.AtEnd()) understood_.insert(KeyFor(name));
    return record;
  }
  [[nodiscard]] std::string ReadBytes(std::string_view name) const;

  /// Rewrites a file of results or settings. If one exists that was not last read to its end, nor written
  /// from here, it may hold what nobody else does: it is first copied aside, as NAME.abime.
  void Save(std::string_view name, const ItemWriter& items);
  /// What a save does with a file of that name that this folder has not read to its end: the same as `Save`, or
  /// replace it, when whoever asked for the save has agreed to that.
  enum class Unread { KeptAside, Replaced };
  /// Saves a file, then the list that names it, as one: when either fails, both go back to what they held, or
  /// away, so that a save that is reported as failed leaves nothing of itself, a copy set aside included.
  void SaveListed(std::string_view name, const ItemWriter& items, Unread unread, std::string_view list,
                  const ItemWriter& listing);
  /// Rewrites a file whose old content is of no interest.
  void Overwrite(std::string_view name, std::string_view bytes);
  /// A file that is already gone is no failure.
  void Remove(std::string_view name);

  [[nodiscard]] bool Exists(std::string_view name) const { return Find(name).has_value(); }
  /// Whether the file holds these very bytes. A folder that could not be synced after a file was renamed into it
  /// holds the new file all the same: this tells whether a failed write took effect. False when it cannot be read.
  [[nodiscard]] bool Holds(std::string_view name, std::string_view bytes) const;
  /// The files whose names match a pattern with at most one '*', in order.
  [[nodiscard]] std::vector<std::string> List(std::string_view pattern = "*") const;

  /// Made if it is not there.
  [[nodiscard]] Folder Subfolder(std::string_view name) const;
  /// Whether new files can be made in it, as far as the rights on it tell.
  [[nodiscard]] bool TakesNewFiles() const;
  /// The system's path of a file, whether it exists or not.
  [[nodiscard]] std::string PathOf(std::string_view name) const;

  /// Keeps other programs off this folder for as long as the result lives; nothing when one has it.
  [[nodiscard]] std::optional<Descriptor> Claim() const;

 private:
  static std::string KeyFor(std::string_view name);
  [[nodiscard]] std::optional<std::string> Find(std::string_view name) const;
  [[nodiscard]] Descriptor Open() const;
  /// The first free name for a copy of a file that it does not understand.
  [[nodiscard]] std::string AsideName(std::string_view name) const;
  /// Puts a file back as it was, if it can: nothing stands for a file that was not there. False when it could not.
  bool PutBack(std::string_view name, const std::optional<std::string>& bytes) noexcept;
  [[nodiscard]] std::optional<std::string> Former(std::string_view name) const;

  std::string path_;
  std::set<std::string> understood_;
};

}  // namespace preau
