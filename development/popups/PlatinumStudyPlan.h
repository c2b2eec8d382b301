#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "data/enums/DomainEnums.h"
#include "data/enums/ISlotPlayer.h"
#include "data/records/development/PlatinumStudyMetaModel.h"

// The numbers and rules of a platinum study: the source slots of the levels
// from the card's study level up to a target, merged by rarity, role and
// study level; the price and the effect; which cards fit a slot; and the
// autofill's pick for one slot.
namespace Tamvire::Game::Views::PlatinumStudyPlan {

using Meta = Models::EPS::PlatinumStudyMetaModel;
using Levels = std::map<int, Meta>;
using SlotPlayer = std::shared_ptr<Network::Data::Interfaces::ISlotPlayer>;
using Role = JQW::Domain::Models::Enums::Role;

struct Plan {
  std::vector<Meta::Slot> slots;  // merged, in display order
  int price = 0;
  int effectPercent = 0;  // the effect factor × 100, halves to even, less 100
  bool complete = true;   // false when the table lacks a level on the way
};

// The levels a card at study level `current` may be raised to: those the
// table holds above it, ascending.
std::vector<int> Offered(const Levels& levels, int current);
// The study of the levels current + 1 to target. A level missing from the
// table adds nothing and marks the plan incomplete.
Plan For(const Levels& levels, int current, int target);
// Whether a card fits a slot: its rarity, exactly its study level (a missing
// one only a missing one) and its role rule; `studied` is the role of the
// card being studied.
bool Fits(const Meta::Slot& slot, const Network::Data::Interfaces::ISlotPlayer& card, Role studied);
// The autofill's choice among a slot's candidates (in pool order): below
// `maxRating` when it is 1 or more, without the excluded roles for the
// pseudo-role slots "any", "any player" and "any staff", lowest rating first
// with priority (else highest), unrated cards last, at most the slot's
// count. An unrated card passes the rating limit.
std::vector<SlotPlayer> AutofillPick(std::vector<SlotPlayer> candidates, const Meta::Slot& slot, int maxRating,
                                     const std::set<Role>& excluded, bool priority);

}  // namespace Tamvire::Game::Views::PlatinumStudyPlan
