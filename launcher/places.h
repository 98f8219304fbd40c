#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace preau::launcher {

/// Both hold one folder for each executable.
struct Places {
  std::filesystem::path shipped;
  std::filesystem::path class_folder;
};

/// The class folder is $PREAU_CLASSE, by default "preau" in the user's data folder.
Places PlacesOfThisUser();

/// Copies in the shipped files that a program's folder lacks, never over an existing one, and gives its path.
std::string PrepareFolder(const Places& places, std::string_view executable);

}  // namespace preau::launcher
