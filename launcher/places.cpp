/*
 * Finds the shipped and class folders, then fills a program's working folder from the shipped one.
 */
#include "launcher/places.h"

#include "toolkit/platform/failure.h"
#include "toolkit/platform/folder.h"
#include "toolkit/platform/system.h"
#include "toolkit/platform/text.h"

namespace preau::launcher {

Places PlacesOfThisUser() {
  std::filesystem::path data = Environment("XDG_DATA_HOME");
  // An empty or relative XDG_DATA_HOME is ignored in favour of .local/share in the home folder.
  if (!data.is_absolute()) data = std::filesystem::path(Environment("HOME")) / ".local" / "share";
  const std::filesystem::path chosen = Environment("PREAU_CLASSE");
  return {ShippedFolder(), chosen.empty() ? data / "preau" : chosen};
}

std::string PrepareFolder(const Places& places, std::string_view executable) {
  std::string path = places.class_folder / executable;
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // A folder that already exists is no error.
  if (error) throw RunFailure(FromUtf8(path), "dossier impossible à créer"_cp);

  const Folder shipped(places.shipped / executable);
  Folder working(path);
  for (const std::string& name : shipped.List()) {
    // Exists ignores case, so FELEVES.PLV protects a pupil's file from a shipped feleves.plv.
    if (!working.Exists(name)) working.Overwrite(name, shipped.ReadBytes(name));
  }
  return path;
}

}  // namespace preau::launcher
