/*
 * Maps a level and a position to a text's title and to the name of the file that holds it. Both
 * answers are cut out of the same list entry, so the title, the full stop and the three-character
 * extension must keep their places. The four school levels are listed here, while the revision
 * list is drawn from the table of revisions.
 */
#include "dictation/levels.h"

#include <algorithm>

#include "dictation/revision.h"
#include "toolkit/platform/text.h"

namespace preau::dictation {
namespace {

constexpr int kTextsPerFile = 5;
constexpr int kExtensionLength = 3;

// Positions count from 1 and the list from 0. A number outside the list makes `at` throw
// std::out_of_range.
TextListEntry EntryOf(TextId text) { return TextsOf(text.level).at(text.number - 1); }

}  // namespace

// Cards know a text by its position: a new one goes at the end of its list.
WorkList TextsOf(Level level) {
  switch (level) {
    case Level::Ce:
      return {"Bananes.ce ", "Bateaux.ce ",  "Bazar.ce ",    "Boue.ce ",     "Boules.ce ",   "Chantier.ce ",
              "Chats.ce ",   "Escargot.ce ", "Film.ce ",     "Froid.ce ",    "Glissade.ce ", "Islande.ce ",
              "Lapins.ce ",  "Malaise.ce ",  "Menhirs.ce ",  "Muet.ce ",     "Pêche.ce "_cp, "Pies.ce ",
              "Plage.ce ",   "Pommiers.ce ", "Ramoneur.ce ", "Salade.ce ",   "Sapin.ce ",    "Serpent.ce ",
              "Ski.ce ",     "Toilette.ce ", "Tortue.ce ",   "Vacances.ce ", "Valise.ce ",   "Vikings.ce "};
    case Level::Cm1:
      return {"Cabane.cm1",   "Boulanger.cm1", "Hérisson.cm1"_cp, "Carnaval.cm1", "Grenier.cm1",
              "Abeilles.cm1", "Orage.cm1",     "Cirque.cm1",      "Lettre.cm1",   "Castors.cm1"};
    case Level::Cm2:
      return {"Phare.cm2",   "Marché.cm2"_cp, "Cigognes.cm2", "Randonnée.cm2"_cp, "Montgolfière.cm2"_cp,
              "Concert.cm2", "Volcans.cm2",   "Renard.cm2",   "Espace.cm2",       "Imprimerie.cm2"};
    case Level::Sixth:
      return {"Fouilles.6e ", "Collège.6e "_cp, "Ulysse.6e ",    "Désert.6e "_cp,  "Lascaux.6e ",
              "Baleines.6e ", "Théâtre.6e "_cp, "Pyramides.6e ", "Tempête.6e "_cp, "Marie Curie.6e "};
    // Leaves the switch for the code below, which takes the entries in the order of Revisions(),
    // so a revision's number is its position there.
    case Level::Revision: break;
  }
  const std::vector<Revision> revisions = Revisions();
  WorkList list(revisions.size());
  std::ranges::transform(revisions, list.begin(), &Revision::entry);
  return list;
}

// Drops the extension and the full stop: "Bananes.ce " has 11 characters, and the first 11 - 3 - 1
// = 7 give "Bananes".
std::string TitleOf(TextId text) {
  const TextListEntry entry = EntryOf(text);
  return Left(entry, Length(entry) - kExtensionLength - 1);
}

std::string MakeTextFileName(TextId text) {
  const TextListEntry entry = EntryOf(text);
  // Division rounded up: texts 1 to 5 give group 1 and text 6 gives (6 + 4) / 5 = 2. With the
  // padding trimmed from its extension, text 6 of the CE level is in "miradol2.ce".
  const int group = (text.number + kTextsPerFile - 1) / kTextsPerFile;
  return "miradol" + std::to_string(group) + "." + TrimmedRight(entry.substr(entry.size() - kExtensionLength));
}

}  // namespace preau::dictation
