// What the settings file says of the worksheets.
#pragma once

#include "toolkit/platform/folder.h"

namespace preau::catalogue {

/// Every number of the file is a real, the counts too. Amounts are in francs.
struct Offer {
  double samples = 0;
  double minimum_order = 0;
  /// 0: free with an order.
  double price = 0;
  double math = 0;
  double spelling = 0;
  double revision = 0;
  double writing = 0;
  double grammar = 0;
  double conjugation = 0;

  [[nodiscard]] double Total() const { return math + spelling + revision + writing + grammar + conjugation; }
};

Offer LoadOffer(Folder& files);

}  // namespace preau::catalogue
