// The twenty themes. The pupil list knows a theme by its rank here, so the order must not change.
#pragma once

#include <array>

#include "toolkit/platform/text.h"

namespace preau::themes {

inline constexpr int kThemeCount = 20;

struct CatalogueEntry {
  const char* title;
  const char* file;
};

using ThemeCatalogue = std::array<CatalogueEntry, kThemeCount>;

inline constexpr ThemeCatalogue kCatalogue = {{
    {"Avion", "AVION"},
    {"Baleine", "BALEINE"},
    {"Château fort"_cp, "CHATEAU"},
    {"Electricité"_cp, "ELECTRIC"},
    {"Hermine", "HERMINE"},
    {"Hiver", "HIVER"},
    {"Hôpital"_cp, "HOPITAL"},
    {"Incendie", "INCENDIE"},
    {"Maladie", "MALADIE"},
    {"Mer", "MER"},
    {"Météo"_cp, "METEO"},
    {"Montagne", "MONTAGNE"},
    {"Musique", "MUSIQUE"},
    {"Oiseaux", "OISEAUX"},
    {"Pétrole"_cp, "PETROLE"},
    {"Rivière"_cp, "RIVIERE"},
    {"Romains", "ROMAINS"},
    {"Spéléologie"_cp, "SPELEO"},
    {"Système solaire"_cp, "SYSTEME"},
    {"Volcan", "VOLCAN"},
}};

/// Themes are numbered from 1.
constexpr const CatalogueEntry& EntryOf(int theme) { return kCatalogue.at(theme - 1); }

}  // namespace preau::themes
