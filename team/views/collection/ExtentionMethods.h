#pragma once

#include "data/enums/DomainEnums.h"

namespace Tamvire::Game::Views::Panels {

class FilterBar;

// The filter bar's index tables. The bar's role order (the filter's role
// list) and the platinum study's autofill order agree up to index 3 and
// differ from index 4 on, so both tables are kept. An index outside a table
// gives -1, which no rarity or role equals.
class ExtentionMethods {
 public:
  using Rarity = JQW::Domain::Models::Enums::Rarity;
  using Role = JQW::Domain::Models::Enums::Role;

  ExtentionMethods() = delete;
  // Gray, Green, Blue, Yellow, Violet, Platinum, Excellence for 0 to 6.
  static Rarity ToRarity(const FilterBar& bar);
  static Rarity ToRarity(int index);
  // The bar's role list: the four staff roles, the goalkeeper, then the
  // right and left defenders and the central, right and left attackers.
  static Role ToRole(const FilterBar& bar);
  static Role ToBarRole(int index);
  // The autofill's order: the four staff roles, then the left, central and
  // right attackers, the left and right defenders and the goalkeeper.
  static Role ToRole(int index);
};

}  // namespace Tamvire::Game::Views::Panels
