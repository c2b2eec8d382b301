#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/enums/DomainEnums.h"
#include "data/enums/IConsumableItem.h"
#include "data/enums/ISlotPlayer.h"
#include "data/records/CardDto.h"
#include "data/records/ContractDto.h"
#include "data/records/EquipmentDto.h"
#include "data/records/team/ConsumableRequests.h"
#include "data/records/team/ConsumablesType.h"
#include "engine/types/Guid.h"
#include "shell/navigation/NavigationPageTypes.h"
#include "team/consumables/SkillsTypesForDropDown.h"
#include "team/renderers/ConsumableGroup.h"

namespace Tamvire::Game::Consumables {

using Item = std::shared_ptr<Network::Data::Interfaces::IConsumableItem>;
template <class T>
using List = std::shared_ptr<std::vector<std::shared_ptr<T>>>;
using CardDto = JQW::Application::Managers::DTOs::CardDto;
using EquipmentDto = JQW::Application::Managers::DTOs::EquipmentDto;
using ContractDto = Network::Data::ResultModels::Dtos::ContractDto;
using Rarity = JQW::Domain::Models::Enums::Rarity;
using Role = JQW::Domain::Models::Enums::Role;
using Skills = JQW::Domain::Models::Enums::Skills;
using ConsumablesType = Models::EPS::ConsumablesType;
using ConsumableGroup = Views::Renderers::ConsumableGroup;
using SellManyConsumablesRequest = Network::Data::QueryModels::SellManyConsumablesRequest;

// The club's or a season team's consumables; a season team holds no contracts.
struct ItemLists {
  List<CardDto> cards;
  List<EquipmentDto> equipment;
  List<ContractDto> contracts;
};

// What the slot rules read of the player whose card is shown.
struct SlotOwner {
  engine::Guid id;
  Role role{};
  bool isCaptain = false;
  int captainLevel = 0;
  bool isSeason = false;

  static SlotOwner Of(const Network::Data::Interfaces::ISlotPlayer& player);
  bool IsGoalkeeper() const;
};

// One card slot of the card: hidden, locked until a captain level, or
// showing its card (none when empty).
struct CardSlotState {
  bool shown = false;
  std::optional<int> opensAt;
  std::shared_ptr<CardDto> card;
};

// Which item each slot of a player's card shows, and which slots are there.
struct SlotPlan {
  std::shared_ptr<EquipmentDto> equipment;
  std::vector<CardSlotState> cards;
  bool talentShown = false;
  bool captainTalentShown = false;
  std::shared_ptr<CardDto> talent;
  bool contractShown = false;
  std::shared_ptr<ContractDto> contract;
};

// The rarity and skill entries of the picker's two drop-downs, without their
// leading "any" rows.
struct PickerDropdowns {
  std::vector<Rarity> rarities;
  std::vector<SkillsTypesForDropDown> skills;
};

// The picker's current filters: a rarity, and the chosen skill entry.
struct PickerFilter {
  std::optional<Rarity> rarity;
  SkillsTypesForDropDown entry;
};

// The kind and sub-kind toggles of the collection's single list.
struct SingleToggles {
  bool contracts = false;
  bool cards = false;
  bool equipment = false;
  bool field = false;
  bool goalkeeper = false;
  bool physicalForm = false;
  bool talent = false;
};

// The rules behind the player card's consumable slots, the item picker and
// the collection's consumables lists. Pure functions over the item lists, so
// the page and the tests share them.
class ConsumableRules {
 public:
  static bool IsFree(const std::optional<engine::Guid>& playerId) { return !playerId.has_value(); }
  static bool IsTalent(const CardDto& card) { return card.Rarity == Rarity::Excellence; }
  // True when every bit of `skill` is set in `mask`.
  static bool Within(Skills skill, Skills mask);

  // `slotIds` are the numbers of the card's card slots, in array order.
  // Cards and equipment come from `season` for a season player, else from
  // `club`; contracts and talent cards always from the club.
  static SlotPlan PlanSlots(const SlotOwner& owner, const ItemLists& club, const ItemLists& season,
                            const std::vector<int>& slotIds);

  static PickerDropdowns ContractDropdowns();
  static PickerDropdowns EquipmentDropdowns(bool isEquipment, bool isGk, bool isCaptain);
  // The free items the picker offers for a slot of `kind`, in their order.
  // `source` is the player's own list (season or club); contracts and talent
  // cards come from `club`. A kind outside the four offers nothing.
  static std::vector<Item> PickerRows(ConsumablesType kind, const SlotOwner& owner, const ItemLists& club,
                                      const ItemLists& source, const PickerFilter& filter);
  static std::string_view PickerTitleKey(ConsumablesType kind);

  // Whether destroying the item offers to upgrade it instead, on `page`.
  static bool OffersUpgrade(const Item& item, NavigationPageTypes page);

  // The collection's single list: free club items of the toggled kind.
  static std::vector<Item> SingleRows(const SingleToggles& toggles, const ItemLists& club);
  // The bulk-sale groups: free items below Platinum by kind and rarity,
  // ordered by rarity, then kind (contracts, equipment, cards).
  static std::vector<std::shared_ptr<ConsumableGroup>> BuildGroups(const ItemLists& club);
  // The sale price of the ticked groups.
  static long long GroupsTotal(const std::vector<std::shared_ptr<ConsumableGroup>>& groups,
                               const std::vector<std::int32_t>& prices);
  static SellManyConsumablesRequest BuildSellRequest(const std::vector<std::shared_ptr<ConsumableGroup>>& groups);
};

}  // namespace Tamvire::Game::Consumables
