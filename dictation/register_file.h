// The file that the program reads once, at start: the label, the access code and the pupils.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/platform/folder.h"

namespace preau::dictation {

inline constexpr int kMostPupils = 40;

/// As it was typed, and in capitals.
using AccessCode = std::array<std::string, 2>;

struct Pupil {
  /// Names the card's file.
  std::string file_base;
  std::string name;
};

struct RegisterFile {
  std::string label;
  AccessCode access_codes;
  std::vector<Pupil> pupils;

  /// The last pupil of that name, whatever its case, and with an accent that `IsSamePupil` takes; null when there
  /// is none.
  [[nodiscard]] const Pupil* Find(std::string_view name) const;
  [[nodiscard]] std::vector<std::string> FileBases() const;
};

std::string FileBase(std::string_view name);

RegisterFile LoadRegister(Folder& files);

/// These change the register only once the file is written.
void SetAccessCode(Folder& files, RegisterFile& school, const std::string& code);
void SetPupils(Folder& files, RegisterFile& school, const std::vector<Pupil>& pupils);

}  // namespace preau::dictation
