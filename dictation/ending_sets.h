// The sets of endings and homophones that a gap offers. Each one is also a category of errors.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace preau::dictation {

/// Sets are numbered from 1, as in the files: endings, then homophones, then those that a text brings with it.
inline constexpr int kLastGrammarSet = 20;
inline constexpr int kLastNamedSet = 51;
inline constexpr int kLastBuiltInSet = 60;
inline constexpr int kLastSet = 70;

/// The entry that stands for no ending.
inline constexpr std::string_view kNoEnding = "rien";

/// The entries, in the order in which they are offered.
using EndingSet = std::vector<std::string>;

/// Empty for a number that is not in use.
EndingSet BuiltInSet(int set);

/// Eight characters, for a set up to `kLastNamedSet`.
std::string_view CategoryName(int set);

}  // namespace preau::dictation
