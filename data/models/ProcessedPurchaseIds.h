#pragma once

#include <string>
#include <string_view>

namespace Tamvire::Game::Models {

// The transaction identifiers of currency updates and purchases that this
// process has applied. Updates carry new totals, and the server may push one
// transaction more than once (a repeated purchase notice, a hub message sent
// again after a reconnect); a balance source records each identifier before
// it applies the update and drops an update whose identifier is already here.
// Shared by every source (the wallet's hub handler, the shop), kept for the
// whole process across game reloads. Main thread only.
class ProcessedPurchaseIds {
 public:
  ProcessedPurchaseIds() = delete;

  static bool Contains(std::string_view transactionId);
  // Records the identifier; false when it was recorded already.
  static bool Add(std::string_view transactionId);
  // Tests: forgets every identifier.
  static void ClearForTests();
};

}  // namespace Tamvire::Game::Models
