/*
 * Checks the rules class behind the consumables screens with plain in-memory lists: which items a
 * player's slots show, which rows and dropdown entries the pickers offer, when an item offers an
 * upgrade, and how the collection lists, groups and sells items. The builders at the top make each
 * item from a small number that is written into its id, and Numbers turns result rows back into
 * those numbers, so expected lists can be written as plain integers. Most tests are tables of
 * cases run in a loop, with SCOPED_TRACE naming the failing row. The bulk-sale test is different:
 * its steps share one list of groups whose selection carries over from one check to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/ConsumableItemView.h"
#include "data/records/RoleSkills.h"
#include "team/consumables/ConsumableRules.h"

namespace team_consumables_test {
namespace {

using namespace Tamvire::Game::Consumables;
using JQW::Application::Managers::DTOs::CardBonusDto;
using JQW::Application::Managers::DTOs::EquipmentBonusDto;
using JQW::Domain::Models::Enums::EquipmentType;
using Network::Data::QueryModels::ConsumableType;
using Tamvire::Game::NavigationPageTypes;

// The owner that Owner() puts in every SlotOwner. Items carrying this id count as attached to the
// player under test.
const engine::Guid kPlayer = engine::Guid::Parse("c1000000-0000-4000-8000-000000000001");
// A second owner, used for items that are attached to somebody else. They must not appear in the
// player's slots, nor in the pickers' lists of free items.
const engine::Guid kOther = engine::Guid::Parse("c1000000-0000-4000-8000-000000000002");

// Adds 10 so that the number takes two digits, which completes the twelve-digit last group of the
// id. This holds for n from 0 to 89: Id(4) ends in 14 and Id(20) ends in 30. A larger n would make
// the id one digit too long.
engine::Guid Id(int n) { return engine::Guid::Parse("a0000000-0000-4000-8000-0000000000" + std::to_string(10 + n)); }

// Without an owner the card is free, which is what pickers and collection lists look for. With an
// owner and a slot it is attached to that slot. An empty rarity is allowed, because several tests
// check how such cards are sorted or skipped.
std::shared_ptr<CardDto> Card(int n, std::optional<Rarity> rarity, std::vector<Skills> bonuses,
                              std::optional<engine::Guid> owner = std::nullopt, std::optional<int> slot = std::nullopt) {
  auto card = std::make_shared<CardDto>();
  card->Id = Id(n);
  card->PlayerId = owner;
  card->Slot = slot;
  card->Rarity = rarity;
  // The list is created even when there are no bonuses, so a card without bonuses has an empty
  // list and not a null pointer.
  card->Bonuses = std::make_shared<std::vector<CardBonusDto>>();
  for (Skills skill : bonuses) card->Bonuses->push_back({skill, 1, 1});
  return card;
}

// A talent is an ordinary CardDto that has a TalentRole. It carries no skill bonuses, and its
// bonus may be left out to test how talents without one are sorted.
std::shared_ptr<CardDto> Talent(int n, Role role, std::optional<double> bonus, std::optional<engine::Guid> owner = {}) {
  auto card = Card(n, Rarity::Excellence, {}, owner);
  card->TalentRole = role;
  card->TalentBonus = bonus;
  return card;
}

// Takes a plain Rarity, unlike Card and Contract, so a test that needs equipment without a rarity
// has to overwrite the field afterwards.
std::shared_ptr<EquipmentDto> Equipment(int n, EquipmentType type, Rarity rarity, std::vector<Skills> bonuses,
                                        std::optional<engine::Guid> owner = std::nullopt) {
  auto item = std::make_shared<EquipmentDto>();
  item->Id = Id(n);
  item->PlayerId = owner;
  item->Type = type;
  item->Rarity = rarity;
  item->Bonuses = std::make_shared<std::vector<EquipmentBonusDto>>();
  for (Skills skill : bonuses) item->Bonuses->push_back({skill, 1, 1});
  return item;
}

std::shared_ptr<ContractDto> Contract(int n, std::optional<Rarity> rarity, std::optional<engine::Guid> owner = {}) {
  auto contract = std::make_shared<ContractDto>();
  contract->Id = Id(n);
  contract->PlayerId = owner;
  contract->Rarity = rarity;
  return contract;
}

// T has to be named at the call, as in ListOf<CardDto>({...}), because it cannot be deduced from a
// braced list.
template <class T>
List<T> ListOf(std::vector<std::shared_ptr<T>> items) {
  return std::make_shared<std::vector<std::shared_ptr<T>>>(std::move(items));
}

// Reverses Id(): reads the last two characters of each id and takes off 10, so an id ending in 14
// gives 4. The row order is kept, which lets one comparison check both the contents and the
// sorting.
std::vector<int> Numbers(const std::vector<Item>& rows) {
  std::vector<int> numbers;
  for (const auto& row : rows) {
    const std::string text = row->Id().ToString();
    numbers.push_back(std::stoi(text.substr(text.size() - 2)) - 10);
  }
  return numbers;
}

// Giving a captain level is what makes the owner a captain; without one the level is 0 and
// isCaptain stays false.
SlotOwner Owner(Role role, std::optional<int> captainLevel = std::nullopt, bool season = false) {
  SlotOwner owner;
  owner.id = kPlayer;
  owner.role = role;
  owner.isCaptain = captainLevel.has_value();
  owner.captainLevel = captainLevel.value_or(0);
  owner.isSeason = season;
  return owner;
}

// Covers every slot number a captain can have. Other players show only the first four, so the same
// list also checks that the rest are hidden.
std::vector<int> TenSlots() { return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}; }

// One club and one season team: the player holds boots, cards in slots 0
// and 2, a card without a slot, a talent card and a contract; the season
// team holds its own boots and a card in slot 1.
struct SlotFixture {
  ItemLists club;
  ItemLists season;
  SlotFixture() {
    // Somebody else's boots come first on purpose: a plan that took the first boots without
    // comparing owners would show 1 where 2 is expected.
    club.equipment = ListOf<EquipmentDto>({Equipment(1, EquipmentType::Boots, Rarity::Green, {}, kOther),
                                           Equipment(2, EquipmentType::Boots, Rarity::Blue, {}, kPlayer)});
    // The order matters. Cards 4 and 6 both claim slot 0 and the earlier one, 4, must win. Card 5
    // has an owner but no slot, so it appears nowhere. Card 8 sits in slot 5, which only a captain
    // of a high enough level can see.
    club.cards = ListOf<CardDto>({Card(3, Rarity::Green, {Skills::Speed}, kPlayer, 2),
                                  Card(4, Rarity::Blue, {Skills::Pass}, kPlayer, 0),
                                  Card(5, Rarity::Blue, {Skills::Pass}, kPlayer, std::nullopt),
                                  Card(6, Rarity::Yellow, {Skills::Pass}, kPlayer, 0),
                                  Talent(7, Role::CentralAttacker, 4.0, kPlayer),
                                  Card(8, Rarity::Violet, {Skills::Pass}, kPlayer, 5)});
    club.contracts = ListOf<ContractDto>({Contract(9, Rarity::Blue, kPlayer)});
    // The season items differ in number and slot from the club ones, so an item taken from the
    // wrong team's lists shows up in the comparison.
    season.equipment = ListOf<EquipmentDto>({Equipment(11, EquipmentType::Boots, Rarity::Yellow, {}, kPlayer)});
    season.cards = ListOf<CardDto>({Card(12, Rarity::Green, {Skills::Speed}, kPlayer, 1)});
  }
};

// Writes each planned slot as a short text: "-" when hidden, "lock N" when it opens at level N,
// otherwise the card's number or "empty". The lock is tested before the card, so a card in a
// locked slot is not described: card 3 in slot 2 reads "lock 51" for a captain at level 5.
std::vector<std::string> Describe(const SlotPlan& plan) {
  std::vector<std::string> slots;
  for (const auto& slot : plan.cards) {
    if (!slot.shown) {
      slots.push_back("-");
    } else if (slot.opensAt) {
      slots.push_back("lock " + std::to_string(*slot.opensAt));
    } else {
      // Numbers() works on item views, so the card is wrapped in one and the single result is
      // taken out again.
      slots.push_back(slot.card ? std::to_string(Numbers({std::make_shared<Network::Data::ConsumableItemView<CardDto>>(slot.card)})[0]) : "empty");
    }
  }
  return slots;
}

// Levels 51 and 301 are exactly thresholds, so they show that a slot opens on reaching its level
// and not one level later. The goalkeeper row shows that attached boots and an attached talent for
// another role are still displayed. A captain sees the talent in the captain's place and no
// contract, although contract 9 is attached. A season player gets neither.
TEST(ConsumableSlotsTest, EachSlotShowsTheFirstAttachedItemOfItsKindAndNumber) {
  const SlotFixture fixture;
  struct Case {
    const char* name;
    SlotOwner owner;
    std::vector<std::string> cards;
    int equipment;
    bool talent, captainTalent;
    bool contract;
  };
  const std::vector<Case> cases = {
      {"field player", Owner(Role::CentralAttacker),
       {"4", "empty", "3", "empty", "-", "-", "-", "-", "-", "-"}, 2, true, false, true},
      {"goalkeeper", Owner(Role::GoalKeeper),
       {"4", "empty", "3", "empty", "-", "-", "-", "-", "-", "-"}, 2, true, false, true},
      {"captain at level 5", Owner(Role::CentralAttacker, 5),
       {"4", "lock 6", "lock 51", "lock 101", "lock 201", "lock 201", "lock 301", "lock 301", "lock 351", "lock 351"},
       2, false, true, false},
      {"captain at level 51", Owner(Role::CentralAttacker, 51),
       {"4", "empty", "3", "lock 101", "lock 201", "lock 201", "lock 301", "lock 301", "lock 351", "lock 351"},
       2, false, true, false},
      {"captain at level 301", Owner(Role::CentralAttacker, 301),
       {"4", "empty", "3", "empty", "empty", "8", "empty", "empty", "lock 351", "lock 351"}, 2, false, true, false},
      {"season player", Owner(Role::CentralAttacker, std::nullopt, true),
       {"empty", "12", "empty", "empty", "-", "-", "-", "-", "-", "-"}, 11, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SlotPlan plan = ConsumableRules::PlanSlots(c.owner, fixture.club, fixture.season, TenSlots());
    EXPECT_EQ(Describe(plan), c.cards);
    // Stops the test here if no equipment was planned, since the next line dereferences it.
    ASSERT_NE(plan.equipment, nullptr);
    EXPECT_EQ(plan.equipment->Id, Id(c.equipment));
    EXPECT_EQ(plan.talentShown, c.talent);
    EXPECT_EQ(plan.captainTalentShown, c.captainTalent);
    // One talent field serves both places, so it must be filled when either of the two shown flags
    // is set and null when neither is.
    EXPECT_EQ(plan.talent != nullptr, c.talent || c.captainTalent);
    EXPECT_EQ(plan.contractShown, c.contract);
    EXPECT_EQ(plan.contract != nullptr, c.contract);
  }
}

// One shared stock feeds all the cases, so each expected list also proves which items are left
// out. Rarity sorts first, highest on top. Within blue, Strength comes before Speed, as in the
// skill dropdown, and the card without bonuses comes last: 2, 1, 3.
TEST(ConsumablePickerTest, RowsAndOrderPerKind) {
  ItemLists club;
  club.cards = ListOf<CardDto>({
      Card(1, Rarity::Blue, {Skills::Speed}),
      Card(2, Rarity::Blue, {Skills::Strength}),
      Card(3, Rarity::Blue, {}),                         // no bonus: after its rarity's others
      Card(4, Rarity::Gray, {Skills::Pass}),             // gray counts as ordinary
      Card(5, std::nullopt, {Skills::Pass}),             // no rarity: ordinary, last
      Card(6, Rarity::Violet, {Skills::PhysicalForm}),
      Card(7, Rarity::Violet, {Skills::Reaction}),       // goalkeeper skill
      Card(8, Rarity::Yellow, {Skills::Speed, Skills::PhysicalForm}),
      Card(9, Rarity::Green, {Skills::Pass}, kOther, 1),  // attached elsewhere
      Talent(10, Role::CentralAttacker, 2.0),
      Talent(11, Role::CentralAttacker, 6.0),
      Talent(12, Role::GoalKeeper, 9.0),
      Talent(13, Role::CentralAttacker, std::nullopt),
  });
  club.equipment = ListOf<EquipmentDto>({
      Equipment(14, EquipmentType::Boots, Rarity::Green, {Skills::Speed, Skills::Pass}),
      Equipment(15, EquipmentType::Gloves, Rarity::Blue, {Skills::Reaction}),
      Equipment(16, EquipmentType::Boots, Rarity::Violet, {Skills::Strength}),
      Equipment(17, EquipmentType::Boots, Rarity::Yellow, {Skills::Speed}, kOther),
  });
  club.contracts = ListOf<ContractDto>({Contract(18, Rarity::Green), Contract(19, Rarity::Violet),
                                        Contract(20, std::nullopt), Contract(21, Rarity::Blue, kOther)});
  const SlotOwner field = Owner(Role::CentralAttacker);
  const SlotOwner captain = Owner(Role::CentralAttacker, 60);
  const SlotOwner keeper = Owner(Role::GoalKeeper);
  const PickerFilter any;
  // Each filter sets one field and leaves the other at its default. The entry field takes either a
  // skill, as below, or a number of main skills, as at the end of this test.
  PickerFilter blue;
  blue.rarity = Rarity::Blue;
  PickerFilter physical;
  physical.entry = Skills::PhysicalForm;
  PickerFilter speed;
  speed.entry = Skills::Speed;

  struct Case {
    const char* name;
    ConsumablesType kind;
    SlotOwner owner;
    PickerFilter filter;
    std::vector<int> rows;
  };
  // A card needs all its bonuses to be allowed, not just one: card 8 has Speed and PhysicalForm,
  // so the goalkeeper and the captain both lose it. Card 3 has no bonuses and therefore passes for
  // every role, and even passes the physical form filter, where it is the only row left for a
  // captain.
  const std::vector<Case> cases = {
      {"field cards: field skills and physical form, never talents", ConsumablesType::Card, field, any,
       {6, 8, 2, 1, 3, 4, 5}},
      {"captain never gets physical form", ConsumablesType::Card, captain, any, {2, 1, 3, 4, 5}},
      {"captain with physical form chosen", ConsumablesType::Card, captain, physical, {3}},
      {"goalkeeper cards: goalkeeper skills and physical form", ConsumablesType::Card, keeper, any, {7, 6, 3}},
      {"rarity filter", ConsumablesType::Card, field, blue, {2, 1, 3}},
      {"field player gets boots", ConsumablesType::Equipment, field, any, {16, 14}},
      {"goalkeeper gets gloves", ConsumablesType::Equipment, keeper, any, {15}},
      {"equipment with a bonus in the chosen skill", ConsumablesType::Equipment, field, speed, {14}},
      {"talents of the player's role by bonus", ConsumablesType::Talent, field, any, {11, 10, 13}},
      {"contracts by rarity", ConsumablesType::Contract, field, any, {19, 18, 20}},
      {"a kind outside the four offers nothing", static_cast<ConsumablesType>(7), field, any, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The same lists are passed for club and season, so the result does not depend on which of
    // them is read. It also shows that the two are not joined, as that would list each item twice.
    EXPECT_EQ(Numbers(ConsumableRules::PickerRows(c.kind, c.owner, club, club, c.filter)), c.rows);
  }

  // The count filter counts the bonuses that are main skills of the role.
  ItemLists counted;
  counted.equipment = ListOf<EquipmentDto>({Equipment(1, EquipmentType::Boots, Rarity::Green, {Skills::Speed, Skills::Stamina}),
                                            Equipment(2, EquipmentType::Boots, Rarity::Green, {Skills::Stamina})});
  // The expected count is worked out from RoleSkills and not written as a number, so the check
  // still fits if the role's main skills change.
  int mainOfFirst = 0;
  for (const auto& bonus : *(*counted.equipment)[0]->Bonuses) {
    mainOfFirst += Network::Data::RoleSkills::IsProf(Role::CentralAttacker, bonus.Type) ? 1 : 0;
  }
  PickerFilter count;
  count.entry = mainOfFirst;
  const auto rows = Numbers(ConsumableRules::PickerRows(ConsumablesType::Equipment, field, counted, counted, count));
  // Calling front() on an empty vector is undefined, so an empty result has to end the test first.
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front(), 1);
}

// The skill texts are compared in full and in order, because the order is what the user sees.
TEST(ConsumablePickerTest, DropdownContents) {
  const auto names = [](const PickerDropdowns& dropdowns) {
    std::vector<std::string> texts;
    for (const auto& entry : dropdowns.skills) texts.push_back(entry.ToString());
    return texts;
  };
  const std::vector<std::string> fieldSkills = {"Strength", "Stamina", "Agility", "Speed", "Balance",
                                                "PositionSelection", "Dribbling", "Control", "Pass", "FaceOff",
                                                "TouchThrow", "WristThrow", "PowerReception", "PuckSelection",
                                                "Discipline"};
  const std::vector<std::string> keeperSkills = {"StickPlay", "TrapGame", "ShieldsPlay", "Reaction", "Reliability"};
  // Takes head by value so that it can be extended and returned, while the shared skill lists stay
  // unchanged for the next check.
  auto with = [](std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  // With the first argument true the list starts with the counts 4 to 1 and an empty entry, but
  // only for field skills; the goalkeeper list has no counts. With it false the list starts with
  // PhysicalForm, unless the third argument is true. The second argument chooses between field and
  // goalkeeper skills.
  EXPECT_EQ(names(ConsumableRules::EquipmentDropdowns(true, false, false)), with({"4", "3", "2", "1", "nan"}, fieldSkills));
  EXPECT_EQ(names(ConsumableRules::EquipmentDropdowns(true, true, false)), keeperSkills);
  EXPECT_EQ(names(ConsumableRules::EquipmentDropdowns(false, false, false)), with({"PhysicalForm"}, fieldSkills));
  EXPECT_EQ(names(ConsumableRules::EquipmentDropdowns(false, false, true)), fieldSkills);
  EXPECT_EQ(names(ConsumableRules::EquipmentDropdowns(false, true, false)), with({"PhysicalForm"}, keeperSkills));
  const auto equipment = ConsumableRules::EquipmentDropdowns(true, false, false);
  EXPECT_EQ(equipment.rarities, (std::vector<Rarity>{Rarity::Green, Rarity::Blue, Rarity::Yellow, Rarity::Violet, Rarity::Platinum}));
  // Index 4 is the entry shown as "nan", right after the four counts. Index 3 is the count "1",
  // which must not be taken for empty.
  EXPECT_TRUE(equipment.skills[4].IsEmpty());
  EXPECT_FALSE(equipment.skills[3].IsEmpty());
  const auto contracts = ConsumableRules::ContractDropdowns();
  EXPECT_EQ(contracts.rarities, (std::vector<Rarity>{Rarity::Green, Rarity::Blue, Rarity::Yellow, Rarity::Violet}));
  EXPECT_EQ(names(contracts).front(), "PhysicalForm");
  // PhysicalForm, 15 field skills and 5 goalkeeper skills make 21, so contracts list both roles'
  // skills together.
  EXPECT_EQ(names(contracts).size(), 21u);
  EXPECT_EQ(names(contracts).back(), "Reliability");
}

// The rows sit on both sides of each limit. Violet is offered at any level on the pages tried.
// Platinum stops at level 5 and Excellence at level 10, and neither is offered on the Season page
// even at level 1. A missing level does not block the offer.
TEST(ConsumableDestroyTest, UpgradeOfferByRarityLevelAndPage) {
  struct Case {
    std::optional<Rarity> rarity;
    std::optional<int> level;
    NavigationPageTypes page;
    bool card, equipment;
  };
  const std::vector<Case> cases = {
      {Rarity::Violet, 30, NavigationPageTypes::Skills, true, true},
      {Rarity::Violet, std::nullopt, NavigationPageTypes::Season, true, true},
      {Rarity::Platinum, 4, NavigationPageTypes::Skills, true, true},
      {Rarity::Platinum, 5, NavigationPageTypes::Skills, false, false},
      {Rarity::Platinum, std::nullopt, NavigationPageTypes::Collection, true, true},
      {Rarity::Platinum, 1, NavigationPageTypes::Season, false, false},
      {Rarity::Excellence, 9, NavigationPageTypes::Skills, true, true},
      {Rarity::Excellence, 10, NavigationPageTypes::Skills, false, false},
      {Rarity::Excellence, 1, NavigationPageTypes::Season, false, false},
      {Rarity::Yellow, 1, NavigationPageTypes::Skills, false, false},
      {Rarity::Gray, 1, NavigationPageTypes::Skills, false, false},
      {std::nullopt, 1, NavigationPageTypes::Skills, false, false},
  };
  for (const auto& c : cases) {
    // Prints 0 for a missing rarity and -1 for a missing level, so those rows can be told apart in
    // the output.
    SCOPED_TRACE(testing::Message() << (c.rarity ? static_cast<int>(*c.rarity) : 0) << " level " << c.level.value_or(-1)
                                    << " page " << static_cast<int>(c.page));
    auto card = Card(1, c.rarity, {});
    card->Level = c.level;
    // Gray only fills the parameter, which cannot be empty; the next line stores the case's real
    // rarity, which may be none.
    auto equipment = Equipment(2, EquipmentType::Boots, c.rarity.value_or(Rarity::Gray), {});
    equipment->Rarity = c.rarity;
    equipment->Level = c.level;
    EXPECT_EQ(ConsumableRules::OffersUpgrade(std::make_shared<Network::Data::ConsumableItemView<CardDto>>(card), c.page), c.card);
    EXPECT_EQ(ConsumableRules::OffersUpgrade(std::make_shared<Network::Data::ConsumableItemView<EquipmentDto>>(equipment), c.page),
              c.equipment);
  }
  // Violet is the rarity that gave an offer in every row above, so a refusal here can only come
  // from the item being a contract.
  auto contract = Contract(3, Rarity::Violet);
  EXPECT_FALSE(ConsumableRules::OffersUpgrade(std::make_shared<Network::Data::ConsumableItemView<ContractDto>>(contract),
                                              NavigationPageTypes::Skills));
}

// Card 5 is attached and so is missing from every list, although its Speed bonus would fit the
// field toggle.
TEST(ConsumableCollectionTest, SingleListByToggles) {
  ItemLists club;
  club.cards = ListOf<CardDto>({Card(1, Rarity::Blue, {Skills::PhysicalForm}),
                                Card(2, Rarity::Blue, {Skills::PhysicalForm, Skills::Strength}),
                                Card(3, Rarity::Green, {Skills::Strength}),
                                Card(4, Rarity::Yellow, {Skills::Reaction}),
                                Card(5, Rarity::Violet, {Skills::Speed}, kPlayer, 1),
                                Talent(6, Role::GoalKeeper, 3.0), Talent(7, Role::CentralAttacker, 1.0),
                                Talent(8, Role::CentralAttacker, 5.0)});
  club.equipment = ListOf<EquipmentDto>({Equipment(9, EquipmentType::Boots, Rarity::Green, {}),
                                         Equipment(10, EquipmentType::Gloves, Rarity::Blue, {})});
  club.contracts = ListOf<ContractDto>({Contract(11, Rarity::Green), Contract(12, Rarity::Yellow)});
  const auto toggles = [](bool contracts, bool cards, bool equipment, bool field, bool gk, bool talent) {
    SingleToggles t;
    t.contracts = contracts;
    t.cards = cards;
    t.equipment = equipment;
    t.field = field;
    t.goalkeeper = gk;
    // Physical form is not passed in: it is on exactly when field, goalkeeper and talent are all
    // off.
    t.physicalForm = !field && !gk && !talent;
    t.talent = talent;
    return t;
  };
  EXPECT_EQ(Numbers(ConsumableRules::SingleRows(toggles(true, false, false, true, false, false), club)), (std::vector<int>{12, 11}));
  EXPECT_EQ(Numbers(ConsumableRules::SingleRows(toggles(false, false, true, true, false, false), club)), (std::vector<int>{9}));
  EXPECT_EQ(Numbers(ConsumableRules::SingleRows(toggles(false, false, true, false, true, false), club)), (std::vector<int>{10}));
  EXPECT_EQ(Numbers(ConsumableRules::SingleRows(toggles(false, true, false, false, false, false), club)), (std::vector<int>{1}))
      << "physical form alone; a card with physical form and strength is in no list";
  EXPECT_EQ(Numbers(ConsumableRules::SingleRows(toggles(false, true, false, true, false, false), club)), (std::vector<int>{3}));
  EXPECT_EQ(Numbers(ConsumableRules::SingleRows(toggles(false, true, false, true, true, false), club)), (std::vector<int>{4}))
      << "the goalkeeper toggle wins over the field toggle";
  // Talent 7 has a bonus of 1.0 and talent 6 has 3.0, yet 7 comes first, because the role is
  // compared before the bonus.
  EXPECT_EQ(Numbers(ConsumableRules::SingleRows(toggles(false, true, false, false, false, true), club)), (std::vector<int>{8, 7, 6}))
      << "talents by role (higher role value first), then bonus";
}

// The steps depend on their order: groups are addressed by their position in the sorted list, and
// the ones selected for the totals are still selected when the sell request is built.
TEST(ConsumableCollectionTest, BulkGroupsTotalAndRequestFlags) {
  ItemLists club;
  club.cards = ListOf<CardDto>({Card(1, Rarity::Blue, {}), Card(2, Rarity::Blue, {}), Card(3, Rarity::Gray, {}),
                                Card(4, Rarity::Platinum, {}), Talent(5, Role::GoalKeeper, 1.0),
                                Card(6, Rarity::Violet, {}, kPlayer, 1), Card(7, std::nullopt, {})});
  club.equipment = ListOf<EquipmentDto>({Equipment(8, EquipmentType::Boots, Rarity::Blue, {}),
                                         Equipment(9, EquipmentType::Gloves, Rarity::Green, {})});
  club.contracts = ListOf<ContractDto>({Contract(10, Rarity::Blue), Contract(11, Rarity::Yellow), Contract(12, Rarity::Blue)});
  auto groups = ConsumableRules::BuildGroups(club);
  std::vector<std::string> described;
  // Each text is rarity value, slash, kind value, "x" and count, so "4/1x2" means two blue
  // contracts. The gray card group has a count of 1 because card 7, which has no rarity, joins no
  // group.
  for (const auto& g : groups) described.push_back(std::to_string(static_cast<int>(g->Rarity)) + "/" +
                                                   std::to_string(static_cast<int>(g->Type)) + "x" + std::to_string(g->Count));
  EXPECT_EQ(described, (std::vector<std::string>{"1/3x1", "2/2x1", "4/1x2", "4/2x1", "4/3x2", "8/1x1"}))
      << "rarity ascending, then contracts, equipment, cards; Platinum, talents and attached items never";

  // Prices of Green, Blue, Yellow, Violet, Platinum, Excellence.
  const std::vector<std::int32_t> prices = {10, 20, 30, 40, 50, 60};
  EXPECT_EQ(ConsumableRules::GroupsTotal(groups, prices), 0);
  groups[0]->IsSelected = true;  // gray
  EXPECT_EQ(ConsumableRules::GroupsTotal(groups, prices), 0);
  groups[2]->IsSelected = true;  // two blue contracts
  groups[4]->IsSelected = true;  // two blue cards
  // Two blue contracts at 20 and two blue cards at 20 give 40 + 40 = 80.
  EXPECT_EQ(ConsumableRules::GroupsTotal(groups, prices), 80);
  groups[5]->IsSelected = true;
  // Group 5 is the single yellow contract, which adds 30. Clearing it below must bring the total
  // back to 80, so the sum is worked out anew from the current selection.
  EXPECT_EQ(ConsumableRules::GroupsTotal(groups, prices), 110);
  groups[5]->IsSelected = false;
  EXPECT_EQ(ConsumableRules::GroupsTotal(groups, prices), 80);

  // Selected now are the gray cards, the blue contracts and the blue cards. The blue equipment has
  // the same rarity but is not selected, so its flag must stay off.
  const SellManyConsumablesRequest request = ConsumableRules::BuildSellRequest(groups);
  EXPECT_TRUE(request.ContractsBlue);
  EXPECT_TRUE(request.CardsBlue);
  EXPECT_FALSE(request.ContractsYellow);
  EXPECT_FALSE(request.EquipmentsBlue);
  EXPECT_FALSE(request.EquipmentsGreen);

  // Each kind and rarity sets its own one of the twelve flags; others none.
  const auto flags = [](const SellManyConsumablesRequest& r) {
    return std::vector<bool>{r.ContractsBlue, r.ContractsYellow, r.ContractsGreen, r.ContractsViolet,
                             r.CardsBlue,     r.CardsYellow,     r.CardsGreen,     r.CardsViolet,
                             r.EquipmentsBlue, r.EquipmentsYellow, r.EquipmentsGreen, r.EquipmentsViolet};
  };
  const ConsumableType kinds[] = {ConsumableType::Contract, ConsumableType::Card, ConsumableType::Equipment};
  const Rarity rarities[] = {Rarity::Blue, Rarity::Yellow, Rarity::Green, Rarity::Violet};
  for (int k = 0; k < 3; ++k) {
    for (int r = 0; r < 4; ++r) {
      ConsumableGroup group{kinds[k], rarities[r], 1, true};
      SellManyConsumablesRequest single;
      group.SetRequest(single);
      std::vector<bool> expected(12, false);
      // For k = 1 and r = 2 this is position 6, the flag for green cards. Comparing all twelve
      // flags also catches a group that sets a second one.
      expected[static_cast<std::size_t>(k * 4 + r)] = true;
      EXPECT_EQ(flags(single), expected) << k << "/" << r;
    }
    // These rarities have no flag in the request, so even a selected group must leave all twelve
    // off.
    for (Rarity other : {Rarity::Gray, Rarity::Platinum, Rarity::Excellence}) {
      ConsumableGroup group{kinds[k], other, 1, true};
      SellManyConsumablesRequest none;
      group.SetRequest(none);
      EXPECT_EQ(flags(none), std::vector<bool>(12, false));
    }
  }
}

}  // namespace
}  // namespace team_consumables_test
