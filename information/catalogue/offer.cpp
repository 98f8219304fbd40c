/*
 * Reads the worksheet settings from systeme.plm into an Offer.
 */
#include "information/catalogue/offer.h"

namespace preau::catalogue {

Offer LoadOffer(Folder& files) {
  return files.Read("systeme.plm", [](ItemReader& items) {
    items.Real();  // The first value has no use.
    // Initialisers in braces run from left to right, so the order of these members is the order of
    // the values in the file.
    return Offer{.samples = items.Real(),
                 .minimum_order = items.Real(),
                 .price = items.Real(),
                 .math = items.Real(),
                 .spelling = items.Real(),
                 .revision = items.Real(),
                 .writing = items.Real(),
                 .grammar = items.Real(),
                 .conjugation = items.Real()};
  });
}

}  // namespace preau::catalogue
