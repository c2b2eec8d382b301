/*
 * Collects the cards a dialog may consume from the squad controller's lists, tests their roles
 * against a rule and puts them in order. Collection models go in as they are, while trainers and
 * presidents are wrapped in a view so that one vector can hold them all. A list that is null
 * counts as empty.
 */
#include "development/popups/DevelopmentPools.h"

#include <algorithm>
#include <limits>

#include "data/records/SlotPlayerView.h"
#include "game/team/EPSController.h"

namespace Tamvire::Game::Views::DevelopmentPools {

namespace {

using Network::Data::SlotPlayerView;

constexpr std::int32_t kAnyPlayer = 1008;  // GoalKeeper and the five field roles
constexpr std::int32_t kAnyStaff = 15;

// A new view is made on each call, so the same member has different pointers in two results;
// compare members by identity, not by pointer.
template <class T>
void AddFree(std::vector<SlotPlayer>& out, const Controllers::EPSController::Shared<T>& list) {
  if (!list) return;
  for (const auto& member : *list) {
    if (member && (!member->Slot || *member->Slot == -1)) out.push_back(std::make_shared<SlotPlayerView<T>>(member));
  }
}

// Zero is refused first because it would pass the mask test for every mask. A role with even one
// bit outside the mask fails.
bool Within(Role role, std::int32_t mask) {
  const auto bits = static_cast<std::int32_t>(role);
  return bits != 0 && (bits & mask) == bits;
}

}  // namespace

std::vector<SlotPlayer> CollectionAndFreeStaff(const Controllers::EPSController& squad, bool presidentsFirst) {
  std::vector<SlotPlayer> out;
  if (squad.CollectionList) {
    for (const auto& model : *squad.CollectionList) {
      if (model && !model->IsPlaceholder()) out.push_back(model);
    }
  }
  if (presidentsFirst) {
    AddFree(out, squad.PresidentsList);
    AddFree(out, squad.TrainersList);
  } else {
    AddFree(out, squad.TrainersList);
    AddFree(out, squad.PresidentsList);
  }
  return out;
}

// `studied` matters only for StudyAsPlayer; the default branch compares with the rule itself.
bool FitsRole(Role rule, Role role, Role studied) {
  switch (rule) {
    case Role::StudyPlayer: return Within(role, kAnyPlayer);
    case Role::StudyStaff: return Within(role, kAnyStaff);
    case Role::StudyAsPlayer: return role == studied;
    case Role::StudyAny: return true;
    default: return role == rule;
  }
}

void SortByRatingRarityRole(std::vector<SlotPlayer>& list) {
  // Minus infinity puts unrated cards after those with a finite rating and makes two unrated cards
  // equal, so rarity and then role decide between them.
  const auto rating = [](const SlotPlayer& card) {
    return card->Rating().value_or(-std::numeric_limits<double>::infinity());
  };
  std::stable_sort(list.begin(), list.end(), [&rating](const SlotPlayer& a, const SlotPlayer& b) {
    if (rating(a) != rating(b)) return rating(a) > rating(b);
    if (a->Rarity() != b->Rarity()) return static_cast<std::int32_t>(a->Rarity()) > static_cast<std::int32_t>(b->Rarity());
    return static_cast<std::int32_t>(a->Role()) < static_cast<std::int32_t>(b->Role());
  });
}

// Contracts without a player are passed over, and a list that is null means no contract.
bool HasContract(const Controllers::EPSController& squad, const engine::Guid& id) {
  if (!squad.AllAvailableContracts) return false;
  return std::any_of(squad.AllAvailableContracts->begin(), squad.AllAvailableContracts->end(),
                     [&id](const auto& contract) { return contract && contract->PlayerId && *contract->PlayerId == id; });
}

}  // namespace Tamvire::Game::Views::DevelopmentPools
