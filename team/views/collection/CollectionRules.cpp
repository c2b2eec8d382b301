/*
 * Decides which staff and players a selection or collection list offers, in what order, and how
 * each row is marked. Small helpers copy the fitting members of the squad's or season team's lists
 * into one vector of ISlotPlayer pointers, skipping empty entries, so the later filter and sorts
 * can dereference without a test. Candidates serves the choice for one role, CollectionEntries the
 * browsable list with its filter. The code keeps no state between calls.
 */
#include "team/views/collection/CollectionRules.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "data/enums/GameExtensions.h"
#include "data/records/PresidentDto.h"
#include "data/records/SlotPlayerView.h"
#include "data/records/TrainerDto.h"
#include "game/team/EPSController.h"
#include "game/team/PlayerTeamModel.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Controllers::EPSController;
using Models::EPS::PlayerTeamModel;
using Network::Data::SlotPlayerView;
using Role = CollectionRules::Role;
using SlotPlayer = CollectionRules::SlotPlayer;
using ISlotPlayer = Network::Data::Interfaces::ISlotPlayer;

constexpr int kFieldPlayers = static_cast<int>(Role::FieldPlayers);
constexpr int kGoalKeeper = static_cast<int>(Role::GoalKeeper);

// Asks that role has all the bits of wanted; LiesInside asks the reverse, that role has no bits
// outside the mask. A role of 6 includes 2, but doesn't lie inside mask 2, because bit 4 is left
// over.
bool Includes(Role role, Role wanted) {
  const int bits = static_cast<int>(wanted);
  return (static_cast<int>(role) & bits) == bits;
}

// Both an absent slot and -1 count as free.
bool IsFree(const std::optional<int>& slot) { return !slot || *slot == -1; }

// The captain models are the squad players with captain experience; a light
// record has no level until its details are loaded, so either marks him.
bool IsCaptain(const PlayerTeamModel& player) { return player.IsCaptain() || player.CaptainExp().has_value(); }

// An unknown rarity becomes -1, which the descending sorts put after every index from zero up.
int RarityIndex(const ISlotPlayer& member) {
  return GameExtensions::TryToIdx(member.Rarity()).value_or(-1);
}

// A member without a rating sorts last. Two such members compare equal, so the comparators stay
// consistent, which a NaN would break.
double RatingOf(const ISlotPlayer& member) {
  return member.Rating().value_or(-std::numeric_limits<double>::infinity());
}

// With anyRole set, wanted isn't looked at. Staff are wrapped in a SlotPlayerView, while
// AddPlayers hands out the squad's own models.
template <class Staff>
void AddFreeStaff(const EPSController::Shared<Staff>& list, Role wanted, bool anyRole, std::vector<SlotPlayer>& out) {
  if (!list) return;
  for (const auto& member : *list) {
    if (!member || !IsFree(member->Slot)) continue;
    if (!anyRole && !Includes(member->Role, wanted)) continue;
    out.push_back(std::make_shared<SlotPlayerView<Staff>>(member));
  }
}

void AddPlayers(const EPSController::Shared<PlayerTeamModel>& list, const std::function<bool(const PlayerTeamModel&)>& keep,
                std::vector<SlotPlayer>& out) {
  if (!list) return;
  for (const auto& player : *list) {
    if (player && keep(*player)) out.push_back(player);
  }
}

// The season team's players, each seen through a model sharing its record.
void AddSeasonPlayers(const CollectionRules::SeasonTeamDto* season, int mask, bool skipCaptain,
                      std::vector<SlotPlayer>& out) {
  if (season == nullptr || !season->Players) return;
  for (const auto& record : *season->Players) {
    if (!record || record->Slot) continue;
    auto model = std::make_shared<PlayerTeamModel>(record);
    if (!CollectionRules::LiesInside(model->Role(), mask)) continue;
    if (skipCaptain && IsCaptain(*model)) continue;
    out.push_back(std::move(model));
  }
}

bool ContractHeldBy(const EPSController* squad, const engine::Guid& id) {
  if (squad == nullptr || !squad->AllAvailableContracts) return false;
  return std::any_of(squad->AllAvailableContracts->begin(), squad->AllAvailableContracts->end(),
                     [&](const auto& contract) { return contract && contract->PlayerId && *contract->PlayerId == id; });
}

}  // namespace

bool CollectionRules::LiesInside(Role role, int mask) { return (static_cast<int>(role) & ~mask) == 0; }

bool CollectionRules::IsStaffRole(Role role) {
  return role == Role::MainTrainer || role == Role::GoalkeeperTrainer || role == Role::SecondTrainer ||
         role == Role::Doctor;
}

// The role picks the source list: trainers, presidents, or players by mode. Captains are left out
// for the goalkeeper in all modes, but for field roles only in Season3X3.
std::vector<SlotPlayer> CollectionRules::Candidates(const EPSController& squad, const SeasonTeamDto* season, Role role,
                                                    SelectorMode mode, bool roleOnly) {
  std::vector<SlotPlayer> found;
  if (role == Role::MainTrainer || role == Role::GoalkeeperTrainer) {
    AddFreeStaff(squad.TrainersList, role, false, found);
  } else if (role == Role::SecondTrainer || role == Role::Doctor) {
    AddFreeStaff(squad.PresidentsList, role, false, found);
  } else if (role == Role::GoalKeeper) {
    if (mode == SelectorMode::Season) {
      AddSeasonPlayers(season, kGoalKeeper, true, found);
    } else {
      AddPlayers(squad.CollectionList, [](const PlayerTeamModel& p) {
        return !p.IsPlaceholder() && LiesInside(p.Role(), kGoalKeeper) && !IsCaptain(p);
      }, found);
    }
  } else {
    // With roleOnly the mask is the role itself, so a player with an additional role bit is
    // dropped: role 6 fails mask 2 although it includes it.
    const int mask = roleOnly ? static_cast<int>(role) : kFieldPlayers;
    switch (mode) {
      case SelectorMode::Season3X3:
        AddPlayers(squad.PlayersList, [mask](const PlayerTeamModel& p) {
          return !p.IsPlaceholder() && !p.Season3x3Slot() && !IsCaptain(p) && LiesInside(p.Role(), mask);
        }, found);
        break;
      case SelectorMode::Season:
        AddSeasonPlayers(season, mask, false, found);
        break;
      case SelectorMode::Common:
        AddPlayers(squad.CollectionList, [mask](const PlayerTeamModel& p) {
          return !p.IsPlaceholder() && LiesInside(p.Role(), mask);
        }, found);
        break;
    }
  }
  // Rarity comes before rating here, while CollectionEntries puts rating first. A member of rarity
  // index 2 rated 60 precedes one of index 1 rated 90 here and follows him there. Full ties keep
  // the order of the source list.
  std::stable_sort(found.begin(), found.end(), [](const SlotPlayer& a, const SlotPlayer& b) {
    const int ra = RarityIndex(*a);
    const int rb = RarityIndex(*b);
    if (ra != rb) return ra > rb;
    return RatingOf(*a) > RatingOf(*b);
  });
  return found;
}

// In Common mode the answer depends on the player being replaced: unknown gives true, known but
// without a slot gives false, and otherwise his slot must not exceed LastRoleOnlySlot.
bool CollectionRules::OffersRoleOnly(const EPSController& squad, Role role, const engine::Guid& oldId,
                                     SelectorMode mode) {
  if (IsStaffRole(role) || role == Role::GoalKeeper || role == Role::FieldPlayers) return false;
  if (mode != SelectorMode::Common) return true;
  const auto leaving = EPSController::FindPlayer(squad.PlayersList, oldId);
  if (!leaving) return true;
  const std::optional<int> slot = leaving->Slot();
  return slot && *slot <= LastRoleOnlySlot;
}

// The order of tests matters: staff are marked without a season number even if they also count as
// season members. Others are marked only when a contract names their Id; without a squad that is
// false.
CollectionRules::CameMark CollectionRules::SelectRowMark(const EPSController* squad, const ISlotPlayer& member,
                                                         int seasonNum) {
  if (member.IsStuff()) return {true, std::nullopt};
  if (member.IsSeason()) return {true, seasonNum};
  return {ContractHeldBy(squad, member.Id()), std::nullopt};
}

CollectionRules::CameMark CollectionRules::CollectionRowMark(const EPSController* squad, const ISlotPlayer& member) {
  if (member.IsStuff()) return {true, std::nullopt};
  return {ContractHeldBy(squad, member.Id()), std::nullopt};
}

// Each condition has an off value: -1 for rarity and role, 0 or less for the rating bounds, below
// 1 for stars. Bounds are inclusive, so a maximum of 80 keeps 80 and drops 80.5, and a member
// without a rating passes both. Stars must match exactly.
bool CollectionRules::Passes(const ISlotPlayer& member, const Filter& filter) {
  if (static_cast<int>(filter.rarity) != -1 && member.Rarity() != filter.rarity) return false;
  if (static_cast<int>(filter.role) != -1 && member.Role() != filter.role) return false;
  const std::optional<double> rating = member.Rating();
  if (filter.ratingMax > 0 && rating && *rating > filter.ratingMax) return false;
  if (filter.ratingMin > 0 && rating && *rating < filter.ratingMin) return false;
  if (filter.stars >= 1 && member.PlatinumStudy() != filter.stars) return false;
  return true;
}

std::vector<SlotPlayer> CollectionRules::CollectionEntries(const EPSController& squad, bool staffTab,
                                                           const Filter& filter) {
  std::vector<SlotPlayer> entries;
  if (staffTab) {
    // Role{} is only a filler, as anyRole is true. Presidents go in first, so they precede
    // trainers when all sort keys are equal.
    AddFreeStaff(squad.PresidentsList, Role{}, true, entries);
    AddFreeStaff(squad.TrainersList, Role{}, true, entries);
  } else {
    AddPlayers(squad.CollectionList, [](const PlayerTeamModel& p) {
      return !p.IsPlaceholder() && LiesInside(p.Role(), PlayerRoles);
    }, entries);
  }
  std::erase_if(entries, [&](const SlotPlayer& member) { return !Passes(*member, filter); });
  std::stable_sort(entries.begin(), entries.end(), [](const SlotPlayer& a, const SlotPlayer& b) {
    const double ra = RatingOf(*a);
    const double rb = RatingOf(*b);
    if (ra != rb) return ra > rb;
    const int xa = RarityIndex(*a);
    const int xb = RarityIndex(*b);
    if (xa != xb) return xa > xb;
    return static_cast<int>(a->Role()) < static_cast<int>(b->Role());
  });
  return entries;
}

}  // namespace Tamvire::Game::Views::Pages
