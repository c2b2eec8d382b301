/*
 * Works out platinum studies as plain functions over the level table, with no state of their own.
 * For walks the levels up to a target and folds their slots, prices and effects into one plan;
 * Fits and AutofillPick then decide which cards can go into a slot of that plan.
 */
#include "development/popups/PlatinumStudyPlan.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <tuple>

#include "development/popups/DevelopmentPools.h"

namespace Tamvire::Game::Views::PlatinumStudyPlan {

namespace {

// Count is left out on purpose: it is the value that For adds up when two slots match.
bool SameGroup(const Meta::Slot& a, const Meta::Slot& b) {
  return a.Rarity == b.Rarity && a.Role == b.Role && a.Study == b.Study;
}

bool PseudoAny(Role role) { return role == Role::StudyAny || role == Role::StudyPlayer || role == Role::StudyStaff; }

}  // namespace

// upper_bound leaves out the current level itself.
std::vector<int> Offered(const Levels& levels, int current) {
  std::vector<int> out;
  for (auto it = levels.upper_bound(current); it != levels.end(); ++it) out.push_back(it->first);
  return out;
}

Plan For(const Levels& levels, int current, int target) {
  Plan plan;
  double factor = 1;
  for (int level = current + 1; level <= target; ++level) {
    const auto found = levels.find(level);
    if (found == levels.end()) {
      plan.complete = false;
      continue;
    }
    const Meta& meta = found->second;
    plan.price += meta.Price;
    // Effects compound instead of adding up: two levels of 10 give 1.1 * 1.1 = 1.21, which is 21
    // percent and not 20.
    factor *= 1 + meta.Effect / 100.0;
    for (const Meta::Slot& slot : meta.Slots) {
      const auto merged = std::find_if(plan.slots.begin(), plan.slots.end(),
                                       [&slot](const Meta::Slot& other) { return SameGroup(slot, other); });
      if (merged != plan.slots.end()) {
        merged->Count += slot.Count;
      } else {
        plan.slots.push_back(slot);
      }
    }
  }
  // Must follow the merging, since the summed Count is part of the sort key.
  std::stable_sort(plan.slots.begin(), plan.slots.end(), [](const Meta::Slot& a, const Meta::Slot& b) {
    // A missing study level comes first.
    const auto key = [](const Meta::Slot& s) {
      return std::make_tuple(static_cast<std::int32_t>(s.Rarity), s.Study.has_value(), s.Study.value_or(0), s.Count,
                             static_cast<std::int32_t>(s.Role));
    };
    return key(a) < key(b);
  });
  const int rounding = std::fegetround();
  // nearbyint obeys the thread's rounding mode, so it is set for this call and then restored.
  // Effects of 50 and 75 give 1.5 * 1.75 = 2.625, and 262.5 goes to the even 262, so 162 percent.
  std::fesetround(FE_TONEAREST);
  plan.effectPercent = static_cast<int>(std::nearbyint(factor * 100)) - 100;
  std::fesetround(rounding);
  return plan;
}

bool Fits(const Meta::Slot& slot, const Network::Data::Interfaces::ISlotPlayer& card, Role studied) {
  return card.Rarity() == slot.Rarity && card.PlatinumStudy() == slot.Study &&
         DevelopmentPools::FitsRole(slot.Role, card.Role(), studied);
}

std::vector<SlotPlayer> AutofillPick(std::vector<SlotPlayer> candidates, const Meta::Slot& slot, int maxRating,
                                     const std::set<Role>& excluded, bool priority) {
  std::erase_if(candidates, [&](const SlotPlayer& card) {
    // Nulls go first, because the sort below dereferences each card.
    if (!card) return true;
    // The limit is exclusive: with a maxRating of 80, a card rated 79 stays and one rated 80 goes.
    if (maxRating >= 1 && card->Rating() && !(*card->Rating() < maxRating)) return true;
    return PseudoAny(slot.Role) && excluded.count(card->Role()) > 0;
  });
  // Unrated cards come last either way, in pool order.
  std::stable_sort(candidates.begin(), candidates.end(), [priority](const SlotPlayer& a, const SlotPlayer& b) {
    if (a->Rating().has_value() != b->Rating().has_value()) return a->Rating().has_value();
    // Two unrated cards count as equal, which keeps the ordering valid and leaves them in pool
    // order.
    if (!a->Rating()) return false;
    return priority ? *a->Rating() < *b->Rating() : *a->Rating() > *b->Rating();
  });
  // Cuts after sorting, so the preferred cards remain. A negative count is taken as 0.
  if (static_cast<int>(candidates.size()) > slot.Count) candidates.resize(std::max(0, slot.Count));
  return candidates;
}

}  // namespace Tamvire::Game::Views::PlatinumStudyPlan
