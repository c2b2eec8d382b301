/*
 * Checks the season's pure rules by calling static functions of the match card, the page and the
 * banner with plain values, so no client, scene or server is started. Most tests walk a table
 * whose rows sit on the edges of a rule, and a failing row prints its own inputs. For the team
 * rules, Player builds the input records and StaticIds turns the resulting models into plain ids,
 * so one vector comparison checks both who is in a list and in which order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "matches/season/SeasonBanner.h"
#include "matches/season/SeasonMatchRenderer.h"
#include "matches/season/SeasonPage.h"
#include "game/team/PlayerTeamModel.h"

namespace matches_test {
namespace {

using Tamvire::Game::Views::SeasonBanner;
using Tamvire::Game::Views::Pages::SeasonPage;
using Card = Tamvire::Game::Views::Renderers::SeasonMatchRenderer;
using RewardType = Card::RewardType;
using RewardView = Card::RewardView;
using CardState = Card::CardState;
using Rarity = JQW::Domain::Models::Enums::Rarity;
using Role = JQW::Domain::Models::Enums::Role;
using PlayerDto = SeasonPage::PlayerDto;

// The state depends only on the bot's id against the last one beaten: up to it is beaten, exactly
// one above is next, higher is locked. With nothing beaten (0) bot 1 is next; after 5, bot 6 is
// next and 7 stays locked.
TEST(SeasonLadderRulesTest, CardStateFollowsTheLastBeatenBot) {
  struct Row {
    int id;
    int lastBotPassed;
    CardState state;
  };
  for (const Row& row : {Row{1, 0, CardState::Next}, Row{2, 0, CardState::Locked}, Row{1, 5, CardState::Beaten},
                         Row{5, 5, CardState::Beaten}, Row{6, 5, CardState::Next}, Row{7, 5, CardState::Locked}}) {
    EXPECT_EQ(Card::StateFor(row.id, row.lastBotPassed), row.state) << row.id << " after " << row.lastBotPassed;
  }
}

// A tier spans five levels and the stars start again at one in each. Level 10 is the fifth star of
// tier 2, level 11 the first of tier 3. A missing level and level 0 both give the default, empty
// Stars.
TEST(SeasonLadderRulesTest, PlatinumStarsTakeTheTierOfTheirLevel) {
  struct Row {
    std::optional<int> level;
    Card::Stars stars;
  };
  for (const Row& row : {Row{std::nullopt, {}}, Row{0, {}}, Row{1, {1, 1}}, Row{5, {1, 5}}, Row{6, {2, 1}},
                         Row{7, {2, 2}}, Row{10, {2, 5}}, Row{11, {3, 1}}, Row{13, {3, 3}}}) {
    const Card::Stars stars = Card::StarsFor(row.level);
    EXPECT_EQ(stars, row.stars) << "level " << row.level.value_or(-1) << ": tier " << stars.tier << ", "
                                << stars.shown << " shown";
  }
}

// The view follows from the type alone, while the title key exists only for people. A player's key
// also needs the rarity, so a player without one gets an empty key; staff keys ignore it, with or
// without a value.
TEST(SeasonLadderRulesTest, RewardKindsPickTheirViewAndTitleKey) {
  struct Row {
    RewardType type;
    std::optional<Rarity> rarity;
    std::optional<RewardView> view;
    std::string titleKey;
  };
  // The last row casts a number that must match no kind: it gets no view and no title, where a
  // fallback to some default view would fail.
  const Row rows[] = {
      {RewardType::Money, std::nullopt, RewardView::Money, ""},
      {RewardType::Gold, std::nullopt, RewardView::Gold, ""},
      {RewardType::Player, Rarity::Blue, RewardView::Player, "season.Player.Blue"},
      {RewardType::Player, Rarity::Excellence, RewardView::Player, "season.Player.Excellence"},
      {RewardType::Player, std::nullopt, RewardView::Player, ""},
      {RewardType::Staff, Rarity::Gray, RewardView::Player, "season.Staff.Staff"},
      {RewardType::MainTrainer, std::nullopt, RewardView::Player, "season.Staff.MainTrainer"},
      {RewardType::Doctor, Rarity::Violet, RewardView::Player, "season.Staff.Doctor"},
      {RewardType::Equipment, Rarity::Yellow, RewardView::Equipment, ""},
      {RewardType::Card, Rarity::Yellow, RewardView::Card, ""},
      {RewardType::PartyCard, std::nullopt, RewardView::Card, ""},
      {RewardType::Contract, Rarity::Green, RewardView::Contract, ""},
      {RewardType::CityTokens, std::nullopt, RewardView::Tokens, ""},
      {RewardType::CityVoucher, std::nullopt, RewardView::Voucher, ""},
      {RewardType::PartyMaterial, std::nullopt, RewardView::PartyMaterial, ""},
      {RewardType::CaptainExp, std::nullopt, RewardView::Experience, ""},
      {RewardType::ExcCurrency, std::nullopt, RewardView::Career, ""},
      {RewardType::ExcTokenBranch5, std::nullopt, RewardView::Career, ""},
      {static_cast<RewardType>(3), std::nullopt, std::nullopt, ""},
  };
  for (const Row& row : rows) {
    Card::SeasonBot bot;
    bot.RewardType = row.type;
    bot.Rarity = row.rarity;
    EXPECT_EQ(Card::ViewFor(row.type), row.view) << static_cast<int>(row.type);
    EXPECT_EQ(Card::TitleKey(bot), row.titleKey) << static_cast<int>(row.type);
  }
}

// The flag only appends the suffix. The two numbers keep their argument order, so a lost shootout
// reads "2 : 3" plus the letter.
TEST(SeasonLadderRulesTest, ResultScoreMarksAShootout) {
  EXPECT_EQ(Card::ScoreText(3, 1, false), "3 : 1");
  EXPECT_EQ(Card::ScoreText(2, 1, true), "2 : 1Б");
  EXPECT_EQ(Card::ScoreText(2, 3, true), "2 : 3Б");
}

// Builds one season player. Without a slot the player belongs to the collection instead of the
// line-up, and without a form the skill list is present but empty, which is how "has no form" is
// expressed here.
std::shared_ptr<PlayerDto> Player(int staticId, std::optional<int> slot, std::optional<double> rating, Rarity rarity,
                                  Role role, std::optional<double> form) {
  auto player = std::make_shared<PlayerDto>();
  player->StaticId = staticId;
  player->Slot = slot;
  player->Rating = rating;
  player->Rarity = rarity;
  player->Role = role;
  player->Skills = std::make_shared<std::vector<JQW::Application::Managers::DTOs::SkillDto>>();
  if (form) {
    JQW::Application::Managers::DTOs::SkillDto skill;
    skill.Type = JQW::Domain::Models::Enums::Skills::PhysicalForm;
    skill.TotalPoints = form;
    player->Skills->push_back(skill);
  }
  return player;
}

std::vector<int> StaticIds(const SeasonPage::PlayerModels& models) {
  std::vector<int> ids;
  for (const auto& model : models) ids.push_back(model->StaticId());
  return ids;
}

// The line-up by slot and its form average leave out the collection; the
// collection sorts by rating, then rarity down, then role up.
TEST(SeasonLadderRulesTest, LineUpCollectionAndFormOfTheSeasonTeam) {
  SeasonPage::SeasonTeamDto model;
  // The input order differs from both expected orders, so returning it unchanged fails. Slots 1, 3
  // and 5 belong to players 3, 5 and 1. In the collection 7 leads by rating; 6, 4 and 2 tie at 40,
  // Violet goes before Gray, and the role then separates 6 from 4.
  model.Players = std::make_shared<std::vector<std::shared_ptr<PlayerDto>>>(std::vector<std::shared_ptr<PlayerDto>>{
      Player(1, 5, 10, Rarity::Gray, Role::CentralAttacker, 80.0),
      Player(2, std::nullopt, 40, Rarity::Gray, Role::CentralAttacker, 10.0),
      Player(3, 1, 10, Rarity::Gray, Role::CentralAttacker, 90.5),
      Player(4, std::nullopt, 40, Rarity::Violet, Role::CentralAttacker, std::nullopt),
      Player(5, 3, 10, Rarity::Gray, Role::CentralAttacker, std::nullopt),
      Player(6, std::nullopt, 40, Rarity::Violet, Role::GoalKeeper, std::nullopt),
      Player(7, std::nullopt, 55, Rarity::Gray, Role::CentralAttacker, std::nullopt),
  });
  EXPECT_EQ(StaticIds(SeasonPage::LineUp(model)), (std::vector<int>{3, 5, 1}));
  EXPECT_EQ(StaticIds(SeasonPage::Collection(model)), (std::vector<int>{7, 6, 4, 2}))
      << "the goalkeeper's role (16) comes before the attacker's (128)";
  ASSERT_TRUE(SeasonPage::PhysicalForm(model).has_value());
  // The mean of 80.0 and 90.5 only. Counting player 2 from the collection, whose form is 10, would
  // pull it down to about 60.2.
  EXPECT_DOUBLE_EQ(*SeasonPage::PhysicalForm(model), 85.25) << "player 5 has no form and is left out";
  // 85.25 lies exactly between two one-decimal values, so this pins rounding the half up; half to
  // even would print 85.2.
  EXPECT_EQ(SeasonPage::PhysicalFormText(model), "85.3%");

  // Players is left unassigned here. The average is then absent rather than zero, and only the
  // text turns it into a zero.
  SeasonPage::SeasonTeamDto empty;
  EXPECT_FALSE(SeasonPage::PhysicalForm(empty).has_value());
  EXPECT_EQ(SeasonPage::PhysicalFormText(empty), "0.0%");
}

// Ten days are 864000 seconds and still count. One second more shows 0 rather than being held at
// the limit, and negative time shows 0 too.
TEST(SeasonBannerRulesTest, The3X3CountdownShowsZeroOutsideTenDays) {
  EXPECT_EQ(SeasonBanner::Shown3X3Seconds(-5), 0);
  EXPECT_EQ(SeasonBanner::Shown3X3Seconds(0), 0);
  EXPECT_EQ(SeasonBanner::Shown3X3Seconds(1), 1);
  EXPECT_EQ(SeasonBanner::Shown3X3Seconds(864000), 864000);
  EXPECT_EQ(SeasonBanner::Shown3X3Seconds(864001), 0);
}

}  // namespace
}  // namespace matches_test

namespace matches_test {
namespace {

using Cue = Tamvire::Game::Views::Pages::SeasonPage::Cue;

// The power cue rounds both powers halves to even before it compares them;
// the form cue reads the old value back from the label.
TEST(SeasonCueRulesTest, PowerAndFormCues) {
  // After rounding, the powers must differ by more than one. 100.5 and 101.5 become 100 and 102, a
  // cue; 100.4 and 101.4 become 100 and 101, none; 1.5 and 2.5 both become 2.
  struct PowerRow {
    double shown, pushed;
    Cue cue;
  };
  for (const PowerRow& row : {PowerRow{100.4, 101.4, Cue::None}, PowerRow{100.5, 101.5, Cue::Green},
                              PowerRow{102, 100, Cue::Red}, PowerRow{100, 101, Cue::None},
                              PowerRow{1.5, 2.5, Cue::None}}) {
    EXPECT_EQ(SeasonPage::PowerCue(row.shown, row.pushed), row.cue) << row.shown << " -> " << row.pushed;
  }
  // A label without a readable number gives no cue, as there is no old value to compare. A change
  // of 0.05 is too small to show, while 0.1 either way sets the colour.
  struct FormRow {
    const char* shown;
    double form;
    Cue cue;
  };
  for (const FormRow& row : {FormRow{"", 50, Cue::None}, FormRow{"abc%", 50, Cue::None}, FormRow{"50.0%", 50.05, Cue::None},
                             FormRow{"50.0%", 50.1, Cue::Green}, FormRow{"50.0%", 49.9, Cue::Red},
                             FormRow{"%", 10, Cue::None}}) {
    EXPECT_EQ(SeasonPage::FormCue(row.shown, row.form), row.cue) << row.shown << " -> " << row.form;
  }
}

}  // namespace
}  // namespace matches_test
