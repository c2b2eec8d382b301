/*
 * Decides which consumables a player's card slots, the picker and the collection lists show, and
 * which are offered for upgrade or bulk sale. The item lists follow one path: FreeOf drops null
 * records and those held by a player, a stable sort orders the rest, and Views wraps them for the
 * rows. PlanSlots instead looks up attached records with FirstAttached. Bulk sale starts in
 * BuildGroups, whose groups then feed GroupsTotal and BuildSellRequest. The functions keep no
 * state of their own between calls.
 */
#include "team/consumables/ConsumableRules.h"

#include <algorithm>
#include <map>

#include "data/records/ConfigurationLoadingExtensions.h"
#include "data/records/ConsumableItemView.h"
#include "data/records/RoleSkills.h"
#include "engine/log/Log.h"
#include "game/team/TeamController.h"

namespace Tamvire::Game::Consumables {

namespace {

using JQW::Domain::Models::Enums::EquipmentType;
using Network::Data::ConsumableItemView;
using Network::Data::QueryModels::ConsumableType;

// Covers bits 15 to 19 (31 * 32768 = 1015808), while the field mask below covers bits 0 to 14
// (32768 - 1), so no single-bit skill is in both.
constexpr Skills kGoalkeeperSkillsOnly = static_cast<Skills>(1015808);
constexpr Skills kFieldSkillsOnly = static_cast<Skills>(32767);

int Bits(Skills skill) { return static_cast<int>(skill); }
int Bits(Role role) { return static_cast<int>(role); }

template <class T>
Item View(const std::shared_ptr<T>& record) {
  return std::make_shared<ConsumableItemView<T>>(record);
}

template <class T>
std::vector<Item> Views(const std::vector<std::shared_ptr<T>>& records) {
  std::vector<Item> items;
  items.reserve(records.size());
  for (const auto& record : records) items.push_back(View(record));
  return items;
}

// Returns the first record in list order that is attached to the player and passes `keep`, so a
// later duplicate is ignored. A null list or no match gives null.
template <class T>
std::shared_ptr<T> FirstAttached(const List<T>& list, const engine::Guid& playerId, auto&& keep) {
  if (!list) return nullptr;
  for (const auto& item : *list) {
    if (item && item->PlayerId && *item->PlayerId == playerId && keep(*item)) return item;
  }
  return nullptr;
}

// Keeps the list's order, which the later stable sorts rely on: records with equal keys stay as
// the list had them. A null list gives no rows.
template <class T>
std::vector<std::shared_ptr<T>> FreeOf(const List<T>& list, auto&& keep) {
  std::vector<std::shared_ptr<T>> rows;
  if (!list) return rows;
  for (const auto& item : *list) {
    if (item && ConsumableRules::IsFree(item->PlayerId) && keep(*item)) rows.push_back(item);
  }
  return rows;
}

// Compares two optional values for a descending order that puts absent
// values after every present one; true when `a` goes before `b`.
template <class V>
int CompareDescending(const std::optional<V>& a, const std::optional<V>& b) {
  // A negative result puts `a` first: 3 against 1 gives -1, and an absent value against 1 gives 1.
  // Two absent values give 0, which lets a caller go on to its next key.
  if (a && b) {
    if (*a == *b) return 0;
    return *a > *b ? -1 : 1;
  }
  if (a) return -1;
  if (b) return 1;
  return 0;
}

// Absent values go last here too, which swapping the arguments of CompareDescending would not
// give: that would move them to the front.
template <class V>
int CompareAscending(const std::optional<V>& a, const std::optional<V>& b) {
  if (a && b) {
    if (*a == *b) return 0;
    return *a < *b ? -1 : 1;
  }
  if (a) return -1;
  if (b) return 1;
  return 0;
}

std::optional<int> RarityValue(const std::optional<Rarity>& rarity) {
  return rarity ? std::optional<int>(static_cast<int>(*rarity)) : std::nullopt;
}

std::optional<int> FirstBonusType(const CardDto& card) {
  if (!card.Bonuses || card.Bonuses->empty()) return std::nullopt;
  return Bits(card.Bonuses->front().Type);
}

template <class T>
void ByRarityDescending(std::vector<std::shared_ptr<T>>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return CompareDescending(RarityValue(a->Rarity), RarityValue(b->Rarity)) < 0;
  });
}

// Rarity descending, then the first bonus's skill ascending; a card without
// bonuses goes after the cards of its rarity that have one.
void CardsOrder(std::vector<std::shared_ptr<CardDto>>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    const int byRarity = CompareDescending(RarityValue(a->Rarity), RarityValue(b->Rarity));
    if (byRarity != 0) return byRarity < 0;
    return CompareAscending(FirstBonusType(*a), FirstBonusType(*b)) < 0;
  });
}

// A card with no bonuses passes for every mask, so it stays listed whichever skill is chosen; one
// bonus outside the mask is enough to drop a card.
bool AllBonusesWithin(const CardDto& card, Skills mask) {
  if (!card.Bonuses) return true;
  return std::all_of(card.Bonuses->begin(), card.Bonuses->end(),
                     [mask](const auto& bonus) { return ConsumableRules::Within(bonus.Type, mask); });
}

bool OfRarity(const std::optional<Rarity>& rarity, const PickerFilter& filter) {
  return !filter.rarity || rarity == filter.rarity;
}

// Appends one group for each rarity found among the free records. Two records of one rarity and
// one of another give two groups, with counts 2 and 1. Records without a rarity are in no group.
template <class T>
void AddGroups(const List<T>& list, ConsumableType type, std::vector<std::shared_ptr<ConsumableGroup>>& groups) {
  std::vector<Rarity> order;
  std::map<int, int> counts;
  for (const auto& item : FreeOf(list, [](const T& record) {
         return record.Rarity && static_cast<int>(*record.Rarity) < static_cast<int>(Rarity::Platinum);
       })) {
    const int key = static_cast<int>(*item->Rarity);
    // The post-increment yields 0 just on the first record of a rarity, so each rarity enters
    // `order` once.
    if (counts[key]++ == 0) order.push_back(*item->Rarity);
  }
  for (Rarity rarity : order) {
    auto group = std::make_shared<ConsumableGroup>();
    group->Type = type;
    group->Rarity = rarity;
    group->Count = counts[static_cast<int>(rarity)];
    groups.push_back(std::move(group));
  }
}

}  // namespace

SlotOwner SlotOwner::Of(const Network::Data::Interfaces::ISlotPlayer& player) {
  SlotOwner owner;
  owner.id = player.Id();
  owner.role = player.Role();
  owner.isCaptain = player.IsCaptain();
  owner.captainLevel = player.CaptainLevel().value_or(0);
  owner.isSeason = player.IsSeason();
  return owner;
}

// Tests the bit and not equality, so a role value that combines goalkeeper with other bits still
// counts.
bool SlotOwner::IsGoalkeeper() const { return (Bits(role) & Bits(Role::GoalKeeper)) != 0; }

// Clears the mask's bits from `skill` and checks that nothing is left: 5 within 7 leaves 0 and
// passes, 5 within 1 leaves 4 and fails. A `skill` of 0 is within every mask.
bool ConsumableRules::Within(Skills skill, Skills mask) { return (Bits(skill) & ~Bits(mask)) == 0; }

SlotPlan ConsumableRules::PlanSlots(const SlotOwner& owner, const ItemLists& club, const ItemLists& season,
                                    const std::vector<int>& slotIds) {
  const ItemLists& source = owner.isSeason ? season : club;
  SlotPlan plan;
  plan.equipment = FirstAttached(source.equipment, owner.id, [](const EquipmentDto&) { return true; });

  const int open = owner.isCaptain ? Controllers::TeamController::GetCaptainColorAndSlots(owner.captainLevel).second
                                   : static_cast<int>(slotIds.size());
  // A captain is shown the whole row, with the unopened slots locked; another player gets at most
  // the first four. With ten ids, a captain whose level opens six has indexes 0 to 5 open and 6 to
  // 9 locked.
  const std::size_t shown = owner.isCaptain ? slotIds.size() : std::min<std::size_t>(4, slotIds.size());
  plan.cards.resize(slotIds.size());
  for (std::size_t i = 0; i < shown; ++i) {
    CardSlotState& state = plan.cards[i];
    state.shown = true;
    // The position in the row, not the slot id, is compared with the open count. A locked slot
    // skips the card lookup, so its `card` stays null.
    if (owner.isCaptain && static_cast<int>(i) >= open) {
      state.opensAt = Controllers::TeamController::GetCaptainSlotsOpensAt(static_cast<int>(i));
      continue;
    }
    const int slotId = slotIds[i];
    state.card = FirstAttached(source.cards, owner.id,
                               [slotId](const CardDto& card) { return !IsTalent(card) && card.Slot == slotId; });
  }

  // Season players keep the default false flags, so no talent slot appears. For club players just
  // one of the two talent slots is shown, and `talent` serves either.
  if (!owner.isSeason) {
    plan.talentShown = !owner.isCaptain;
    plan.captainTalentShown = owner.isCaptain;
    plan.talent = FirstAttached(club.cards, owner.id, [](const CardDto& card) { return IsTalent(card); });
  }
  if (!owner.isSeason && !owner.isCaptain) {
    plan.contractShown = true;
    plan.contract = FirstAttached(club.contracts, owner.id, [](const ContractDto&) { return true; });
  }
  return plan;
}

PickerDropdowns ConsumableRules::ContractDropdowns() {
  PickerDropdowns dropdowns;
  dropdowns.rarities = {Rarity::Green, Rarity::Blue, Rarity::Yellow, Rarity::Violet};
  dropdowns.skills.emplace_back(Skills::PhysicalForm);
  for (int bit = 0; bit < 20; ++bit) dropdowns.skills.emplace_back(static_cast<Skills>(1 << bit));
  return dropdowns;
}

PickerDropdowns ConsumableRules::EquipmentDropdowns(bool isEquipment, bool isGk, bool isCaptain) {
  PickerDropdowns dropdowns;
  dropdowns.rarities = {Rarity::Green, Rarity::Blue, Rarity::Yellow, Rarity::Violet, Rarity::Platinum};
  if (isEquipment && !isGk) {
    for (int count : {4, 3, 2, 1}) dropdowns.skills.emplace_back(count);
    dropdowns.skills.emplace_back();
  }
  // A captain gets no PhysicalForm entry for cards, in step with PickerRows, which takes that
  // skill out of a captain's mask.
  if (!isEquipment && !isCaptain) dropdowns.skills.emplace_back(Skills::PhysicalForm);
  if (isGk) {
    for (Skills skill : {Skills::StickPlay, Skills::TrapGame, Skills::ShieldsPlay, Skills::Reaction, Skills::Reliability})
      dropdowns.skills.emplace_back(skill);
  } else {
    for (int bit = 0; bit < 15; ++bit) dropdowns.skills.emplace_back(static_cast<Skills>(1 << bit));
  }
  return dropdowns;
}

std::vector<Item> ConsumableRules::PickerRows(ConsumablesType kind, const SlotOwner& owner, const ItemLists& club,
                                              const ItemLists& source, const PickerFilter& filter) {
  switch (kind) {
    case ConsumablesType::Contract: {
      auto rows = FreeOf(club.contracts, [&](const ContractDto& contract) { return OfRarity(contract.Rarity, filter); });
      ByRarityDescending(rows);
      return Views(rows);
    }
    case ConsumablesType::Equipment: {
      const EquipmentType wanted = owner.IsGoalkeeper() ? EquipmentType::Gloves : EquipmentType::Boots;
      auto rows = FreeOf(source.equipment, [&](const EquipmentDto& item) {
        if (item.Type != wanted || !OfRarity(item.Rarity, filter)) return false;
        const auto& bonuses = item.Bonuses;
        if (filter.entry.Skill) {
          const Skills skill = *filter.entry.Skill;
          // One fitting bonus is enough for equipment, whereas a card needs all its bonuses within
          // the mask. An item without bonuses drops out as soon as a skill is chosen.
          if (!bonuses || std::none_of(bonuses->begin(), bonuses->end(),
                                       [skill](const auto& bonus) { return Within(bonus.Type, skill); }))
            return false;
        }
        if (filter.entry.MainMatchCount) {
          // The count must match exactly: with 2 chosen, an item with three bonuses for which
          // IsProf holds is dropped. A null bonus list counts as 0.
          const auto main = !bonuses ? 0
                                     : std::count_if(bonuses->begin(), bonuses->end(), [&](const auto& bonus) {
                                         return Network::Data::RoleSkills::IsProf(owner.role, bonus.Type);
                                       });
          if (main != *filter.entry.MainMatchCount) return false;
        }
        return true;
      });
      ByRarityDescending(rows);
      return Views(rows);
    }
    case ConsumablesType::Card: {
      Skills mask = filter.entry.Skill ? *filter.entry.Skill
                                       : (owner.IsGoalkeeper() ? Skills::GoalkeeperSkills : Skills::FieldSkills);
      // Runs after the choice above, so a captain loses PhysicalForm from a chosen skill as well
      // as from the role's mask.
      if (owner.isCaptain) mask = static_cast<Skills>(Bits(mask) & ~Bits(Skills::PhysicalForm));
      auto rows = FreeOf(source.cards, [&](const CardDto& card) {
        return !IsTalent(card) && OfRarity(card.Rarity, filter) && AllBonusesWithin(card, mask);
      });
      CardsOrder(rows);
      return Views(rows);
    }
    case ConsumablesType::Talent: {
      auto rows = FreeOf(club.cards, [&](const CardDto& card) {
        // Roles are compared for equality, not by bits, and the picker's rarity and skill filters
        // have no say here.
        return IsTalent(card) && card.TalentRole && *card.TalentRole == owner.role;
      });
      std::stable_sort(rows.begin(), rows.end(),
                       [](const auto& a, const auto& b) { return CompareDescending(a->TalentBonus, b->TalentBonus) < 0; });
      return Views(rows);
    }
  }
  engine::Log::Warning("Consumables: the picker knows no slot kind {}", static_cast<int>(kind));
  return {};
}

std::string_view ConsumableRules::PickerTitleKey(ConsumablesType kind) {
  switch (kind) {
    case ConsumablesType::Contract: return "jqw.eps.consumables.title.contracts";
    case ConsumablesType::Equipment: return "jqw.eps.consumables.title.equipment";
    case ConsumablesType::Card: return "jqw.eps.consumables.title.cards";
    case ConsumablesType::Talent: return "jqw.eps.consumables.title.cardsTal";
  }
  return {};
}

// Reads the rarity and level from whichever record the item wraps. A null item or another wrapped
// type, such as a contract, fails both casts and gets no offer. A missing level counts as 0.
bool ConsumableRules::OffersUpgrade(const Item& item, NavigationPageTypes page) {
  std::optional<Rarity> rarity;
  int level = 0;
  if (const auto* card = dynamic_cast<const ConsumableItemView<CardDto>*>(item.get())) {
    rarity = card->Record()->Rarity;
    level = card->Record()->Level.value_or(0);
  } else if (const auto* equipment = dynamic_cast<const ConsumableItemView<EquipmentDto>*>(item.get())) {
    rarity = equipment->Record()->Rarity;
    level = equipment->Record()->Level.value_or(0);
  } else {
    return false;
  }
  if (!rarity) return false;
  const bool seasonPage = page == NavigationPageTypes::Season;
  switch (*rarity) {
    case Rarity::Violet: return true;
    // Off the season page, Platinum is offered up to level 4 and Excellence up to level 9; Violet
    // has no level or page limit.
    case Rarity::Platinum: return !seasonPage && level < 5;
    case Rarity::Excellence: return !seasonPage && level <= 9;
    default: return false;
  }
}

// The kinds are tested in order, so contracts win over equipment and equipment over cards when
// several flags are set. None set gives an empty list.
std::vector<Item> ConsumableRules::SingleRows(const SingleToggles& toggles, const ItemLists& club) {
  if (toggles.contracts) {
    auto rows = FreeOf(club.contracts, [](const ContractDto&) { return true; });
    ByRarityDescending(rows);
    return Views(rows);
  }
  if (toggles.equipment) {
    const EquipmentType wanted = toggles.goalkeeper ? EquipmentType::Gloves : EquipmentType::Boots;
    auto rows = FreeOf(club.equipment, [wanted](const EquipmentDto& item) { return item.Type == wanted; });
    ByRarityDescending(rows);
    return Views(rows);
  }
  if (!toggles.cards) return {};
  if (toggles.talent) {
    auto rows = FreeOf(club.cards, [](const CardDto& card) { return IsTalent(card); });
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
      const auto role = [](const CardDto& card) {
        return card.TalentRole ? std::optional<int>(Bits(*card.TalentRole)) : std::nullopt;
      };
      const int byRole = CompareDescending(role(*a), role(*b));
      if (byRole != 0) return byRole < 0;
      return CompareDescending(a->TalentBonus, b->TalentBonus) < 0;
    });
    return Views(rows);
  }
  // Goalkeeper wins over field when both are set, and PhysicalForm is the fallback when neither
  // is.
  const Skills mask = toggles.goalkeeper ? kGoalkeeperSkillsOnly : toggles.field ? kFieldSkillsOnly : Skills::PhysicalForm;
  auto rows = FreeOf(club.cards, [mask](const CardDto& card) { return !IsTalent(card) && AllBonusesWithin(card, mask); });
  CardsOrder(rows);
  return Views(rows);
}

// AddGroups appends kind by kind, so the sort is what interleaves them by rarity. A rarity and
// type pair occurs at most once, so no two groups tie.
std::vector<std::shared_ptr<ConsumableGroup>> ConsumableRules::BuildGroups(const ItemLists& club) {
  std::vector<std::shared_ptr<ConsumableGroup>> groups;
  groups.reserve(7);
  AddGroups(club.contracts, ConsumableType::Contract, groups);
  AddGroups(club.equipment, ConsumableType::Equipment, groups);
  AddGroups(club.cards, ConsumableType::Card, groups);
  std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
    if (a->Rarity != b->Rarity) return static_cast<int>(a->Rarity) < static_cast<int>(b->Rarity);
    return static_cast<int>(a->Type) < static_cast<int>(b->Type);
  });
  return groups;
}

// Null and unticked groups add nothing. The price is widened before the multiplication because
// 50,000 * 50,000 = 2,500,000,000 would not fit in a signed 32-bit integer.
long long ConsumableRules::GroupsTotal(const std::vector<std::shared_ptr<ConsumableGroup>>& groups,
                                       const std::vector<std::int32_t>& prices) {
  long long total = 0;
  for (const auto& group : groups) {
    if (group && group->IsSelected) {
      total += static_cast<long long>(BrelloqDraskel::Data::InfoModels::ConfigurationLoadingExtensions::PriceByRarity(prices, group->Rarity)) * group->Count;
    }
  }
  return total;
}

// Hands the same request to each non-null group in turn and leaves what is written to SetRequest;
// the tick is not tested here.
SellManyConsumablesRequest ConsumableRules::BuildSellRequest(const std::vector<std::shared_ptr<ConsumableGroup>>& groups) {
  SellManyConsumablesRequest request;
  for (const auto& group : groups) {
    if (group) group->SetRequest(request);
  }
  return request;
}

}  // namespace Tamvire::Game::Consumables
