#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/enums/DomainEnums.h"
#include "data/enums/ISlotPlayer.h"
#include "data/records/matches/SeasonTeamDto.h"
#include "engine/types/Guid.h"
#include "team/views/SelectorMode.h"

namespace Tamvire::Game::Controllers {
class EPSController;
}

namespace Tamvire::Game::Views::Pages {

// Who the team page offers for a slot, who its collection list holds, and in
// which order: the decisions of the select-a-player view and the collection
// list, kept apart from their views so they read from the squad controller's
// lists alone. Main thread only.
class CollectionRules {
 public:
  using Role = JQW::Domain::Models::Enums::Role;
  using Rarity = JQW::Domain::Models::Enums::Rarity;
  using SlotPlayer = std::shared_ptr<Network::Data::Interfaces::ISlotPlayer>;
  using SeasonTeamDto = Network::Data::ResultModels::Dtos::SeasonTeamDto;

  // The field's highest slot for which the role-only choice is offered when
  // a player of the club's lines is replaced.
  static constexpr int LastRoleOnlySlot = 26;
  // The goalkeeper and the five field positions.
  static constexpr int PlayerRoles = 1008;

  // What the collection's filter bar asks for; -1 (rarity, role) and values
  // below 1 (bounds, stars) ask for nothing.
  struct Filter {
    Rarity rarity = static_cast<Rarity>(-1);
    Role role = static_cast<Role>(-1);
    int ratingMin = 0;
    int ratingMax = 0;
    int stars = 0;
  };

  // How a row marks the member: came or not, with the season it came in.
  struct CameMark {
    bool came = false;
    std::optional<int> season;
    bool operator==(const CameMark&) const = default;
  };

  CollectionRules() = delete;

  // The candidates for role `role` in `mode`, best first: rarity descending,
  // then rating descending, equal entries in list order. `roleOnly` narrows a
  // field role to itself, else every field player is offered. `season` is the
  // season team (none outside a season).
  static std::vector<SlotPlayer> Candidates(const Controllers::EPSController& squad, const SeasonTeamDto* season,
                                            Role role, SelectorMode mode, bool roleOnly);
  // Whether the select view offers the role-only choice when `oldId` leaves
  // the slot of role `role` in `mode`.
  static bool OffersRoleOnly(const Controllers::EPSController& squad, Role role, const engine::Guid& oldId,
                             SelectorMode mode);
  // The mark of a select view's row: staff came, a season player came in
  // season `seasonNum`, another player came when a club contract is his.
  static CameMark SelectRowMark(const Controllers::EPSController* squad,
                                const Network::Data::Interfaces::ISlotPlayer& member, int seasonNum);
  // The mark of a collection row: the same without the season rule.
  static CameMark CollectionRowMark(const Controllers::EPSController* squad,
                                    const Network::Data::Interfaces::ISlotPlayer& member);

  // The collection list: the free staff (presidents, then trainers) on the
  // staff tab, else the collection's real players; filtered, then ordered by
  // rating descending, rarity descending and role ascending, ties in list order.
  static std::vector<SlotPlayer> CollectionEntries(const Controllers::EPSController& squad, bool staffTab,
                                                   const Filter& filter);
  static bool Passes(const Network::Data::Interfaces::ISlotPlayer& member, const Filter& filter);

  // Every bit of `role` is set in `mask`.
  static bool LiesInside(Role role, int mask);
  static bool IsStaffRole(Role role);
};

}  // namespace Tamvire::Game::Views::Pages
