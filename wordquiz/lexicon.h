// A theme's small dictionary.
#pragma once

#include <string>
#include <vector>

#include "toolkit/platform/folder.h"

namespace preau::wordquiz {

struct LexiconEntry {
  std::string word;
  std::string text;
};

std::vector<LexiconEntry> LoadLexicon(Folder& files, const std::string& base);

/// Reads one entry. They are numbered from 1; number 0 is an empty one.
LexiconEntry EXTRACLX(Folder& files, const std::string& base, int number);

}  // namespace preau::wordquiz
