/*
 * Reads the settings file whole, and writes it back whole when the record changes.
 */
#include "operations/classroom.h"

#include "toolkit/platform/text.h"

namespace preau::operations {
namespace {

constexpr const char* kSettingsFile = "systeme.vlt";

Settings ReadSettings(ItemReader& items) {
  // Braces evaluate from left to right, so these calls read the items in file order and must stay
  // in it.
  return {.first_spare = items.Integer(),
          .label = items.String(),
          .access_code = items.String(),
          .spares = {items.Integer(), items.Integer(), items.Integer()},
          .record = items.Integer(0)};
}

}  // namespace

Settings LoadSettings(Folder& files) { return files.Read(kSettingsFile, ReadSettings); }

void SetRecord(Folder& files, Settings& settings, int record) {
  // Read again, so that the other items come from the file and not from `settings`.
  const Settings stored = LoadSettings(files);
  ItemWriter items;
  items.PrintNumber(stored.first_spare);
  items.PrintString(stored.label);
  items.PrintString(stored.access_code);
  for (const int spare : stored.spares) {
    items.Print(Number(spare));
    items.NextZone();
  }
  items.PrintNumber(record);
  files.Save(kSettingsFile, items);
  settings.record = record;
}

}  // namespace preau::operations
