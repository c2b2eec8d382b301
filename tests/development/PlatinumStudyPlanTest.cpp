/*
 * Checks the arithmetic and card rules of a platinum study without a client or a view: how level
 * entries fold into one plan, which cards fit a slot, and which ones autofill picks. Small
 * builders make the level table and the cards in memory, and the tests pass them straight to the
 * functions of the P namespace. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/records/PlayerDto.h"
#include "development/popups/PlatinumStudyPlan.h"
#include "game/team/PlayerTeamModel.h"

namespace development_test {
namespace {

namespace P = Tamvire::Game::Views::PlatinumStudyPlan;
using PlayerDto = JQW::Application::Managers::DTOs::PlayerDto;
using Rarity = JQW::Domain::Models::Enums::Rarity;
using Role = JQW::Domain::Models::Enums::Role;
using Slot = P::Meta::Slot;

P::Meta Level(int level, int price, int effect, std::vector<Slot> slots) {
  P::Meta meta;
  meta.Level = level;
  meta.Price = price;
  meta.Effect = effect;
  meta.Slots = std::move(slots);
  return meta;
}

// The id ends in 10 + n, so n must stay between 0 and 89 to keep the last group at twelve digits.
// Cards of one test need different n, because picks are compared by id. An empty rating makes an
// unrated card.
P::SlotPlayer Card(int n, Rarity rarity, Role role, std::optional<int> study, std::optional<double> rating) {
  auto dto = std::make_shared<PlayerDto>();
  dto->Id = engine::Guid::Parse("c1000000-0000-4000-8000-0000000009" + std::to_string(10 + n));
  dto->Rarity = rarity;
  dto->Role = role;
  dto->PlatinumStudy = study;
  dto->Rating = rating;
  return std::make_shared<Tamvire::Game::Models::EPS::PlayerTeamModel>(dto);
}

TEST(PlatinumStudyPlanTest, LevelsTwoToFourMergeTheirSlotsAndSumPriceAndEffect) {
  const Slot platinumAny{Rarity::Platinum, 1, Role::StudyAny, 3};
  const Slot violetPlayer{Rarity::Violet, 2, Role::StudyPlayer, std::nullopt};
  const Slot platinumAnyUnstudied{Rarity::Platinum, 1, Role::StudyAny, std::nullopt};
  P::Levels levels;
  // Level 1 lies below the start level 2; were it counted, the violet slot would need 4 cards
  // instead of 2 and the price would be 800.
  levels[1] = Level(1, 100, 10, {violetPlayer});
  levels[3] = Level(3, 300, 10, {platinumAny, violetPlayer});
  levels[4] = Level(4, 400, 10, {platinumAny, platinumAnyUnstudied});
  levels[6] = Level(6, 600, 10, {});

  // The start level is exclusive and the target inclusive, so 2 to 4 takes levels 3 and 4. Level 2
  // has no entry in the table, and the plan is still complete.
  const P::Plan plan = P::For(levels, 2, 4);
  EXPECT_TRUE(plan.complete);
  EXPECT_EQ(plan.price, 700);
  // Effects compound: 1.10 * 1.10 = 1.21, hence 21 and not 20.
  EXPECT_EQ(plan.effectPercent, 21) << "two levels of 10 %";
  ASSERT_EQ(plan.slots.size(), 3u);
  // Rarity ascending, then a missing study first.
  EXPECT_EQ(plan.slots[0].Rarity, Rarity::Violet);
  EXPECT_EQ(plan.slots[0].Count, 2);
  EXPECT_EQ(plan.slots[1].Study, std::nullopt);
  EXPECT_EQ(plan.slots[2].Study, 3);
  EXPECT_EQ(plan.slots[2].Count, 2) << "the same slot of levels 3 and 4, merged";

  EXPECT_FALSE(P::For(levels, 4, 6).complete) << "level 5 is missing";
  EXPECT_EQ(P::Offered(levels, 2), (std::vector<int>{3, 4, 6})) << "only the levels the table holds";
  EXPECT_TRUE(P::Offered(levels, 6).empty()) << "a card at the top level";
}

TEST(PlatinumStudyPlanTest, FitsByRarityExactStudyAndRoleRule) {
  const auto studied3 = Card(0, Rarity::Platinum, Role::LeftDefender, 3, 50);
  const auto unstudied = Card(1, Rarity::Platinum, Role::LeftDefender, std::nullopt, 50);
  const auto trainer = Card(2, Rarity::Platinum, Role::MainTrainer, std::nullopt, 50);
  const Slot missing{Rarity::Platinum, 1, Role::StudyAny, std::nullopt};
  const Slot three{Rarity::Platinum, 1, Role::StudyAny, 3};
  const Slot asPlayer{Rarity::Platinum, 1, Role::StudyAsPlayer, std::nullopt};
  const Slot players{Rarity::Platinum, 1, Role::StudyPlayer, std::nullopt};
  // The third argument is the role of the card being studied. It matters for StudyAsPlayer, which
  // wants the same role. A slot without a study refuses a card that has one, and a slot with study
  // 3 refuses a card without.
  EXPECT_FALSE(P::Fits(missing, *studied3, Role::LeftDefender));
  EXPECT_TRUE(P::Fits(missing, *unstudied, Role::LeftDefender));
  EXPECT_TRUE(P::Fits(three, *studied3, Role::LeftDefender));
  EXPECT_FALSE(P::Fits(three, *unstudied, Role::LeftDefender));
  EXPECT_TRUE(P::Fits(asPlayer, *unstudied, Role::LeftDefender));
  EXPECT_FALSE(P::Fits(asPlayer, *unstudied, Role::RightDefender));
  EXPECT_TRUE(P::Fits(players, *unstudied, Role::GoalKeeper));
  EXPECT_FALSE(P::Fits(players, *trainer, Role::GoalKeeper));
  EXPECT_FALSE(P::Fits(Slot{Rarity::Violet, 1, Role::StudyAny, std::nullopt}, *unstudied, Role::GoalKeeper));
}

TEST(PlatinumStudyPlanTest, AutofillTakesTheLowestBelowTheLimitWithPriority) {
  const std::vector<P::SlotPlayer> pool = {
      Card(0, Rarity::Platinum, Role::LeftDefender, std::nullopt, 95),
      Card(1, Rarity::Platinum, Role::LeftDefender, std::nullopt, 70),
      Card(2, Rarity::Platinum, Role::GoalKeeper, std::nullopt, 60),
      Card(3, Rarity::Platinum, Role::LeftDefender, std::nullopt, std::nullopt),
      Card(4, Rarity::Platinum, Role::LeftDefender, std::nullopt, 80),
  };
  const Slot two{Rarity::Platinum, 2, Role::StudyAny, std::nullopt};
  const auto ids = [](const std::vector<P::SlotPlayer>& cards) {
    std::vector<engine::Guid> out;
    for (const auto& card : cards) out.push_back(card->Id());
    return out;
  };
  // Ratings in the pool are 95, 70, 60, none and 80. Below 91, lowest first, gives 60 then 70;
  // with the goalkeeper's 60 excluded it becomes 70 then 80.
  EXPECT_EQ(ids(P::AutofillPick(pool, two, 91, {}, true)), (std::vector<engine::Guid>{pool[2]->Id(), pool[1]->Id()}));
  EXPECT_EQ(ids(P::AutofillPick(pool, two, 91, {Role::GoalKeeper}, true)),
            (std::vector<engine::Guid>{pool[1]->Id(), pool[4]->Id()}))
      << "an excluded role is left out of an any-role slot";
  EXPECT_EQ(ids(P::AutofillPick(pool, two, 0, {}, false)), (std::vector<engine::Guid>{pool[0]->Id(), pool[4]->Id()}))
      << "without a limit every rating qualifies, highest first";
  // A slot of one role: its candidates are the cards that fit it; with too
  // few, the pick is what there is, exclusions apply to pseudo-roles only and
  // the unrated card comes last.
  const Slot five{Rarity::Platinum, 5, Role::LeftDefender, std::nullopt};
  std::vector<P::SlotPlayer> fitting;
  for (const auto& card : pool) {
    // The slot names a real role, so the left defenders fit although the studied card's role
    // passed here is a goalkeeper's.
    if (P::Fits(five, *card, Role::GoalKeeper)) fitting.push_back(card);
  }
  // Five are wanted and three come back: 70, 80, then the unrated card; 95 is over the limit.
  EXPECT_EQ(ids(P::AutofillPick(fitting, five, 91, {Role::LeftDefender}, true)),
            (std::vector<engine::Guid>{pool[1]->Id(), pool[4]->Id(), pool[3]->Id()}));
}

}  // namespace
}  // namespace development_test
