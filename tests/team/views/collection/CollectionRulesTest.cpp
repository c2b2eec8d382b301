/*
 * Checks who may be offered, listed and marked in a team's collection, using records built in
 * memory with no page or server behind them. The fixture fills one controller and one season
 * record, gives the members fresh Guids and files those under readable names. The tests pass this
 * data to the rule functions, turn the returned members back into names and compare content and
 * order together. The last test needs no fixture and pins the tables that turn a list index into
 * rarity and role values.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "data/records/ContractDto.h"
#include "data/records/PlayerDto.h"
#include "data/records/PresidentDto.h"
#include "data/records/TrainerDto.h"
#include "game/team/EPSController.h"
#include "game/team/PlayerTeamModel.h"
#include "team/views/collection/CollectionRules.h"
#include "team/views/collection/ExtentionMethods.h"

namespace {

using JQW::Application::Managers::DTOs::PlayerDto;
using JQW::Application::Managers::DTOs::PresidentDto;
using JQW::Application::Managers::DTOs::TrainerDto;
using JQW::Domain::Models::Enums::Rarity;
using JQW::Domain::Models::Enums::Role;
using Network::Data::ResultModels::Dtos::ContractDto;
using Network::Data::ResultModels::Dtos::SeasonTeamDto;
using Tamvire::Game::Controllers::EPSController;
using Tamvire::Game::Models::EPS::PlayerTeamModel;
using Tamvire::Game::Views::Pages::CollectionRules;
using Tamvire::Game::Views::Pages::SelectorMode;
using Tamvire::Game::Views::Panels::ExtentionMethods;
using Names = std::vector<std::string>;

// One row of a test table. Optional fields left out stay empty on the record, so a row without a
// rating makes an unrated player, not one rated zero.
struct PlayerSpec {
  // The table rows give the leading fields only; the rest keep these defaults.
  PlayerSpec(std::string name, Role role, Rarity rarity = Rarity::Blue, std::optional<int> slot = {},
             std::optional<double> rating = {}, bool placeholder = false, bool captain = false,
             std::optional<int> slot3x3 = {}, std::optional<int> study = {})
      : name(std::move(name)), role(role), rarity(rarity), slot(slot), rating(rating), placeholder(placeholder),
        captain(captain), slot3x3(slot3x3), study(study) {}

  std::string name;
  Role role;
  Rarity rarity;
  // Separate from slot3x3: sqRight3x3 holds slot 8 and 3x3 slot 1 at the same time.
  std::optional<int> slot;
  std::optional<double> rating;
  bool placeholder;
  bool captain;
  std::optional<int> slot3x3;
  // Goes to PlatinumStudy, which the stars filter compares: a filter of 2 finds the player with 2
  // here.
  std::optional<int> study;
};

// One club: a squad with its captain, a placeholder and players on 3x3
// slots; a collection; a season team; staff on duty, free and at slot -1.
class CollectionRulesTest : public ::testing::Test {
 protected:
  // The controller and the season reach their lists through shared pointers, so the lists are
  // created before anything is pushed into them. The ids are new for each test, which is why
  // expectations are written as names.
  void SetUp() override {
    squad.PlayersList = std::make_shared<std::vector<std::shared_ptr<PlayerTeamModel>>>();
    squad.CollectionList = std::make_shared<std::vector<std::shared_ptr<PlayerTeamModel>>>();
    squad.PresidentsList = std::make_shared<std::vector<std::shared_ptr<PresidentDto>>>();
    squad.TrainersList = std::make_shared<std::vector<std::shared_ptr<TrainerDto>>>();
    squad.AllAvailableContracts = std::make_shared<std::vector<std::shared_ptr<ContractDto>>>();
    season.Num = 7;
    season.Players = std::make_shared<std::vector<std::shared_ptr<PlayerDto>>>();

    // For the 3x3 choice of a left attacker just sqLeft passes. The captain, the placeholder, the
    // goalkeeper and the three players with a slot3x3 value are all turned away.
    for (const PlayerSpec& spec : std::vector<PlayerSpec>{
             {"captain", Role::LeftAttacker, Rarity::Excellence, 0, 90, false, true},
             {"sqGk", Role::GoalKeeper, Rarity::Blue, 5, 60},
             {"sqLeft", Role::LeftAttacker, Rarity::Violet, 7, 65},
             {"sqRight3x3", Role::RightDefender, Rarity::Violet, 8, 66, false, false, 1},
             {"sqPlaceholder", Role::LeftAttacker, Rarity::Yellow, 9, 67, true},
             {"sq26", Role::LeftAttacker, Rarity::Green, 26, 61, false, false, 2},
             {"sq27", Role::CentralAttacker, Rarity::Green, 27, 62, false, false, 3},
         }) {
      squad.PlayersList->push_back(Model(spec));
    }
    // Rating and rarity disagree here: blueLeft beats violetRight by rating, 60 to 50, but loses
    // to it by rarity. The two sort orders tested below therefore give different lists from the
    // same data.
    for (const PlayerSpec& spec : std::vector<PlayerSpec>{
             {"blueLeft", Role::LeftAttacker, Rarity::Blue, std::nullopt, 60},
             {"violetRight", Role::RightDefender, Rarity::Violet, std::nullopt, 50},
             {"violetLeft", Role::LeftAttacker, Rarity::Violet, std::nullopt, 70, false, false, std::nullopt, 2},
             {"placeholderLeft", Role::LeftAttacker, Rarity::Platinum, std::nullopt, 80, true},
             {"gk", Role::GoalKeeper, Rarity::Green, std::nullopt, 40},
             {"gkCaptain", Role::GoalKeeper, Rarity::Platinum, std::nullopt, 30, false, true},
             {"unrated", Role::LeftAttacker, Rarity::Gray},
         }) {
      squad.CollectionList->push_back(Model(spec));
    }
    // seasonPlaced is better than seasonLeft in both rarity and rating, yet its slot 7 keeps it
    // out of the candidates.
    for (const PlayerSpec& spec : std::vector<PlayerSpec>{
             {"seasonLeft", Role::LeftAttacker, Rarity::Blue, std::nullopt, 55},
             {"seasonGk", Role::GoalKeeper, Rarity::Blue, std::nullopt, 45},
             {"seasonGkCaptain", Role::GoalKeeper, Rarity::Violet, std::nullopt, 50, false, true},
             {"seasonPlaced", Role::LeftAttacker, Rarity::Violet, 7, 75},
         }) {
      auto record = Record(spec);
      record->IsSeason = true;
      season.Players->push_back(record);
    }
    // Staff come in three states: on duty with a slot, without a slot, and at slot -1, which
    // counts as free. The presidents' list also holds the doctors and the second trainer, so a
    // role decides which list has to be read.
    Trainer("mainOnDuty", Role::MainTrainer, Rarity::Blue, 1);
    Trainer("mainFree", Role::MainTrainer, Rarity::Blue, std::nullopt);
    Trainer("mainMinusOne", Role::MainTrainer, Rarity::Violet, -1);
    Trainer("gkTrainer", Role::GoalkeeperTrainer, Rarity::Gray, std::nullopt);
    President("doctorMinusOne", Role::Doctor, Rarity::Blue, -1);
    President("doctorOnDuty", Role::Doctor, Rarity::Violet, 4);
    President("second", Role::SecondTrainer, Rarity::Green, std::nullopt);
    auto contract = std::make_shared<ContractDto>();
    contract->Id = engine::Guid::NewGuid();
    // This has to follow the filling of the collection. Asked earlier, IdOf would return a default
    // Guid and the contract would belong to nobody in the fixture.
    contract->PlayerId = IdOf("blueLeft");
    squad.AllAvailableContracts->push_back(contract);
  }

  // Builds the record and files its id under the spec's name. A member made without this step has
  // no entry, and NamesOf would throw on it.
  std::shared_ptr<PlayerDto> Record(const PlayerSpec& spec) {
    auto dto = std::make_shared<PlayerDto>();
    dto->Id = engine::Guid::NewGuid();
    dto->Role = spec.role;
    dto->Rarity = spec.rarity;
    dto->Slot = spec.slot;
    dto->Rating = spec.rating;
    if (spec.placeholder) dto->IsPlaceholder = true;
    // The captain flag reaches the rules through CaptainExp alone; nothing else on the record
    // tells a captain from other players.
    if (spec.captain) dto->CaptainExp = 100;
    dto->Season3x3Slot = spec.slot3x3;
    dto->PlatinumStudy = spec.study;
    names[dto->Id] = spec.name;
    return dto;
  }
  std::shared_ptr<PlayerTeamModel> Model(const PlayerSpec& spec) { return std::make_shared<PlayerTeamModel>(Record(spec)); }

  void Trainer(std::string name, Role role, Rarity rarity, std::optional<int> slot) {
    auto dto = std::make_shared<TrainerDto>();
    dto->Id = engine::Guid::NewGuid();
    dto->Role = role;
    dto->Rarity = rarity;
    dto->Slot = slot;
    names[dto->Id] = std::move(name);
    squad.TrainersList->push_back(dto);
  }
  void President(std::string name, Role role, Rarity rarity, std::optional<int> slot) {
    auto dto = std::make_shared<PresidentDto>();
    dto->Id = engine::Guid::NewGuid();
    dto->Role = role;
    dto->Rarity = rarity;
    dto->Slot = slot;
    names[dto->Id] = std::move(name);
    squad.PresidentsList->push_back(dto);
  }

  // Reverse lookup by scanning the map, so names must stay unique: of two equal names, the one
  // with the lower Guid would win. An unknown name gives a default Guid instead of a failure.
  engine::Guid IdOf(const std::string& name) const {
    for (const auto& [id, entry] : names) {
      if (entry == name) return id;
    }
    return {};
  }
  // Keeps the order of the list, so comparing the result checks the sorting too. An id that the
  // fixture did not register makes at() throw.
  Names NamesOf(const std::vector<CollectionRules::SlotPlayer>& list) const {
    Names out;
    for (const auto& member : list) out.push_back(names.at(member->Id()));
    return out;
  }
  // Looks through the squad first, then the collection. Season players and staff are not searched,
  // and a name not found gives nullptr. The loop runs over pointers to shared pointers, hence the
  // double dereference.
  CollectionRules::SlotPlayer Find(const std::string& name) const {
    for (const auto* list : {&squad.PlayersList, &squad.CollectionList}) {
      for (const auto& player : **list) {
        if (names.at(player->Id()) == name) return player;
      }
    }
    return nullptr;
  }

  EPSController squad;
  SeasonTeamDto season;
  // Filled by Record, Trainer and President alike, so one lookup serves lists of players and lists
  // of staff.
  std::map<engine::Guid, std::string> names;
};

// Role and mode decide which list the candidates come from, and rarity is sorted ahead of rating.
// In the wide Common case violetRight, rated 50, precedes blueLeft, rated 60, because violet
// outranks blue.
TEST_F(CollectionRulesTest, CandidatesByRoleAndMode) {
  struct Case {
    Role role;
    SelectorMode mode;
    // Narrows a field role in Common mode: LeftAttacker gives three names with true, and
    // violetRight joins them with false. FieldPlayers covers all field roles, so it gives the same
    // four names even with true.
    bool roleOnly;
    Names expected;
  };
  const std::vector<Case> cases = {
      // Free staff, slot -1 counting as free; best rarity first.
      {Role::MainTrainer, SelectorMode::Common, true, {"mainMinusOne", "mainFree"}},
      {Role::GoalkeeperTrainer, SelectorMode::Season, true, {"gkTrainer"}},
      {Role::Doctor, SelectorMode::Season3X3, true, {"doctorMinusOne"}},
      {Role::SecondTrainer, SelectorMode::Common, false, {"second"}},
      // Goalkeepers: never a captain; the season's own players in Season.
      {Role::GoalKeeper, SelectorMode::Common, true, {"gk"}},
      {Role::GoalKeeper, SelectorMode::Season3X3, true, {"gk"}},
      {Role::GoalKeeper, SelectorMode::Season, true, {"seasonGk"}},
      // Field roles in the club's lines: the collection without placeholders.
      {Role::LeftAttacker, SelectorMode::Common, true, {"violetLeft", "blueLeft", "unrated"}},
      {Role::LeftAttacker, SelectorMode::Common, false, {"violetLeft", "violetRight", "blueLeft", "unrated"}},
      {Role::FieldPlayers, SelectorMode::Common, true, {"violetLeft", "violetRight", "blueLeft", "unrated"}},
      // The season team's players without a slot.
      {Role::LeftAttacker, SelectorMode::Season, true, {"seasonLeft"}},
      // 3x3: squad players off the 3x3 slots, neither captain nor placeholder.
      {Role::LeftAttacker, SelectorMode::Season3X3, true, {"sqLeft"}},
      {Role::LeftAttacker, SelectorMode::Season3X3, false, {"sqLeft"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NamesOf(CollectionRules::Candidates(squad, &season, c.role, c.mode, c.roleOnly)), c.expected)
        << static_cast<int>(c.role) << " mode " << static_cast<int>(c.mode) << " roleOnly " << c.roleOnly;
  }
  EXPECT_TRUE(CollectionRules::Candidates(squad, nullptr, Role::GoalKeeper, SelectorMode::Season, true).empty())
      << "no season record, nobody from it";
}

// Slots 26 and 27 mark the border in Common mode: leaving sq26 allows the choice, leaving sq27
// does not, while Season mode allows it for slot 27 as well. A leaving player without a slot,
// blueLeft, also gets the choice. In these cases FieldPlayers, the goalkeeper and the trainer do
// not.
TEST_F(CollectionRulesTest, RoleOnlyChoiceIsOfferedByTheLeavingPlayersSlot) {
  struct Case {
    Role role;
    std::string leaving;
    SelectorMode mode;
    bool offered;
  };
  const std::vector<Case> cases = {
      {Role::LeftAttacker, "sq26", SelectorMode::Common, true},
      {Role::CentralAttacker, "sq27", SelectorMode::Common, false},
      {Role::CentralAttacker, "sq27", SelectorMode::Season, true},
      {Role::LeftAttacker, "blueLeft", SelectorMode::Common, true},
      {Role::FieldPlayers, "sqLeft", SelectorMode::Common, false},
      {Role::FieldPlayers, "sqLeft", SelectorMode::Season3X3, false},
      {Role::GoalKeeper, "sqGk", SelectorMode::Common, false},
      {Role::MainTrainer, "mainOnDuty", SelectorMode::Common, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CollectionRules::OffersRoleOnly(squad, c.role, IdOf(c.leaving), c.mode), c.offered) << c.leaving;
  }
}

// A mark pairs a flag with an optional season number. The 7 passed in comes back for the season
// player; staff and the player under contract are marked without a number, and violetLeft, who is
// neither, stays unmarked.
TEST_F(CollectionRulesTest, CameMarks) {
  using Mark = CollectionRules::CameMark;
  // front() needs a non-empty list. SetUp supplies one second trainer and one season left attacker
  // without a slot, so these two calls find exactly one member each.
  auto staff = CollectionRules::Candidates(squad, &season, Role::SecondTrainer, SelectorMode::Common, true).front();
  auto seasonPlayer = CollectionRules::Candidates(squad, &season, Role::LeftAttacker, SelectorMode::Season, true).front();
  EXPECT_EQ(CollectionRules::SelectRowMark(&squad, *staff, 7), (Mark{true, std::nullopt}));
  EXPECT_EQ(CollectionRules::SelectRowMark(&squad, *seasonPlayer, 7), (Mark{true, 7}));
  EXPECT_EQ(CollectionRules::SelectRowMark(&squad, *Find("blueLeft"), 7), (Mark{true, std::nullopt})) << "his contract";
  EXPECT_EQ(CollectionRules::SelectRowMark(&squad, *Find("violetLeft"), 7), (Mark{false, std::nullopt}));
  EXPECT_EQ(CollectionRules::CollectionRowMark(&squad, *seasonPlayer), (Mark{false, std::nullopt}))
      << "the collection marks by contract only";
  EXPECT_EQ(CollectionRules::CollectionRowMark(&squad, *staff), (Mark{true, std::nullopt}));
}

// Rating leads here and rarity follows, the reverse of Candidates, so blueLeft at 60 stands ahead
// of violetRight at 50. Captains are listed, as gkCaptain shows, while placeholderLeft is left out
// despite its rating of 80.
TEST_F(CollectionRulesTest, CollectionFilterAndOrder) {
  struct Case {
    std::string what;
    bool staffTab;
    CollectionRules::Filter filter;
    Names expected;
  };
  CollectionRules::Filter none;
  CollectionRules::Filter violet;
  // Filters take enum values, not list positions: index 4 converts to violet, value 16, and index
  // 9 below converts to the left attacker, value 512.
  violet.rarity = ExtentionMethods::ToRarity(4);
  CollectionRules::Filter left;
  left.role = ExtentionMethods::ToBarRole(9);
  CollectionRules::Filter upTo55;
  upTo55.ratingMax = 55;
  CollectionRules::Filter from55;
  from55.ratingMin = 55;
  CollectionRules::Filter between;
  // With bounds 45 and 65, blueLeft at 60 and violetRight at 50 pass, while violetLeft at 70 and
  // gk at 40 drop out. The unrated player stays, as a missing rating passes both bounds.
  between.ratingMin = 45;
  between.ratingMax = 65;
  CollectionRules::Filter twoStars;
  twoStars.stars = 2;
  const std::vector<Case> cases = {
      {"rating, then rarity; no placeholder", false, none,
       {"violetLeft", "blueLeft", "violetRight", "gk", "gkCaptain", "unrated"}},
      {"violet", false, violet, {"violetLeft", "violetRight"}},
      {"left wing", false, left, {"violetLeft", "blueLeft", "unrated"}},
      {"absent rating passes a maximum", false, upTo55, {"violetRight", "gk", "gkCaptain", "unrated"}},
      {"absent rating passes a minimum", false, from55, {"violetLeft", "blueLeft", "unrated"}},
      {"both bounds", false, between, {"blueLeft", "violetRight", "unrated"}},
      {"stars drop players without a study", false, twoStars, {"violetLeft"}},
      {"free staff only, rarity then role", true, none, {"mainMinusOne", "mainFree", "doctorMinusOne", "second", "gkTrainer"}},
  };
  for (const Case& c : cases) {
    // The staff case merges trainers and presidents into one list. mainFree and doctorMinusOne are
    // both blue, so their order is settled by role.
    EXPECT_EQ(NamesOf(CollectionRules::CollectionEntries(squad, c.staffTab, c.filter)), c.expected) << c.what;
  }
}

// The two role tables place the same value differently: 512 is at index 9 for ToBarRole and at
// index 4 for ToRole, so they cannot stand in for each other. Rarities end at index 6 and roles at
// index 9; an index past the end, or -1, gives -1.
TEST(FilterBarTablesTest, IndexTablesAndTheirEnds) {
  struct Case {
    int index;
    int rarity;
    int barRole;
    int autofillRole;
  };
  const std::vector<Case> cases = {
      {-1, -1, -1, -1}, {0, 1, 1, 1},     {3, 8, 8, 8},     {4, 16, 16, 512}, {6, 64, 64, 256},
      {7, -1, 128, 64}, {9, -1, 512, 16}, {10, -1, -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(ExtentionMethods::ToRarity(c.index)), c.rarity) << c.index;
    EXPECT_EQ(static_cast<int>(ExtentionMethods::ToBarRole(c.index)), c.barRole) << c.index;
    EXPECT_EQ(static_cast<int>(ExtentionMethods::ToRole(c.index)), c.autofillRole) << c.index;
  }
}

}  // namespace
