/*
 * Keeps one process-wide set of transaction identifiers, which the methods reach through Ids().
 */
#include "data/models/ProcessedPurchaseIds.h"

#include <functional>
#include <set>

namespace Tamvire::Game::Models {

namespace {

// The transparent comparator lets find take a string_view without building a string first.
std::set<std::string, std::less<>>& Ids() {
  static std::set<std::string, std::less<>> ids;
  return ids;
}

}  // namespace

bool ProcessedPurchaseIds::Contains(std::string_view transactionId) {
  return Ids().find(transactionId) != Ids().end();
}

bool ProcessedPurchaseIds::Add(std::string_view transactionId) {
  return Ids().emplace(transactionId).second;
}

void ProcessedPurchaseIds::ClearForTests() { Ids().clear(); }

}  // namespace Tamvire::Game::Models
