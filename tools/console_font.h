#pragma once

#include <map>
#include <string>

namespace preau {

/// The glyphs of a gzipped PSF 1 font by Unicode character, one byte a row. Throws when it is not one.
std::map<char32_t, std::string> ReadConsoleFont(const std::string& path);

}  // namespace preau
