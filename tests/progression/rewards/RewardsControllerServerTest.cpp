/*
 * Checks the rewards and achievements controller inside the running client: loading the inbox,
 * counting, taking one reward or all, promo codes, achievements and hub messages, and the static
 * helpers that turn rewards and achievements into row contents. Each test gets a freshly started
 * client and changes the server's replies by scripting a path. Expected results are awaited with
 * Step, while Settle comes before checks that something did not happen, because such a check would
 * pass trivially if made too early.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/types/Guid.h"
#include "game/progression/RewardsAchievementsController.h"
#include "progression/renderers/AchievementItemRenderer.h"
#include "progression/renderers/RewardItemRenderer.h"
#include "engine/ui/RichText.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/widgets/ShellFacts.h"

namespace progression_rewards_test {
namespace {

using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::RewardsAchievementsController;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Popups::PopupsManager;
using peer::BodyShape;
using peer::ScriptedAnswer;

// These ids must match entries in the server's default inbox. Find compares them as text with
// Id().ToString(), so the spelling matters too.
constexpr const char* kCoinId = "e5000000-0000-4000-8000-000000000001";
constexpr const char* kPlayerId = "e5000000-0000-4000-8000-000000000002";

class RewardsControllerServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(client.StartInMain());
    ASSERT_TRUE(Step([] { return Tamvire::Game::UI::ShellFacts::LoadingScreenGone(); }));
    rewards = Tamvire::Game::GameRoot::Instance()->GetController<RewardsAchievementsController>();
    ASSERT_NE(rewards, nullptr);
    ZRTools::EventsSystem::EventsManager::Instance().Add<>(RewardsAchievementsController::RewardsCountChanged,
                                                          [this] { ++countEvents; });
    Peer().ClearRequests();
  }

  bool Step(const std::function<bool()>& done, int frames = 1500) { return client.harness.StepUntil(done, frames); }
  peer::PeerServer& Peer() { return client.harness.Peer(); }

  // Loads the whole inbox and waits for it.
  void LoadInbox() {
    bool loaded = false;
    // The first flag forces a read from the server even when the inbox is current, and the second
    // would ask for the count alone. The callback runs only on success, so a failed load shows up
    // here as a timeout.
    rewards->LoadRewards([&] { loaded = true; }, true, false);
    ASSERT_TRUE(Step([&] { return loaded; }));
  }

  // Gives null when no reward has the id. It returns the list's own pointer, so tests can compare
  // two results to see whether a reload kept the same object.
  std::shared_ptr<RewardsAchievementsController::RewardModel> Find(const std::string& id) const {
    for (const auto& reward : rewards->RewardsList()) {
      if (reward->Id().ToString() == id) return reward;
    }
    return nullptr;
  }

  // Waits until the server has answered every request it has seen.
  void Settle() {
    client.harness.AwaitAnswers();
    // An answer that has been sent still has to be applied by the client, and that takes frames.
    client.harness.Driver().Step(5);
  }

  // Null covers two cases: no popup is open, or the current one is not a BasePopup.
  BasePopup* TopPopup() const {
    auto* current = PopupsManager::Instance()->GetCurrentPopup();
    return current ? dynamic_cast<BasePopup*>(current) : nullptr;
  }

  app_test::ClientFixture client;
  RewardsAchievementsController* rewards = nullptr;
  int countEvents = 0;
};

TEST_F(RewardsControllerServerTest, LoadsMergeByIdCountAndFailedLoadsChangeNothing) {
  LoadInbox();
  ASSERT_EQ(rewards->RewardsList().size(), 3u);
  EXPECT_EQ(rewards->RewardsCount(), 3);
  EXPECT_GE(countEvents, 1);
  EXPECT_TRUE(rewards->RewardsLoaded());
  EXPECT_EQ(Find(kCoinId)->Data().Money, 500);
  // From an inbox record the city currencies are present even at 0; the player entry as received.
  EXPECT_EQ(Find(kCoinId)->Data().CityFans, std::optional<int>(0));
  EXPECT_EQ(Find(kPlayerId)->Data().PlayersCount, std::optional<int>(1));
  // GetReward searches by type: null when no reward in the inbox has it, otherwise the reward
  // itself, here the player entry.
  EXPECT_EQ(rewards->GetReward(BrelloqDraskel::Data::Enums::RewardTypeEnum::VipLevel), nullptr);
  EXPECT_EQ(rewards->GetReward(BrelloqDraskel::Data::Enums::RewardTypeEnum::Rating), Find(kPlayerId));

  // A known reward is parsed again in place, a new one appended, a missing one kept.
  const auto coin = Find(kCoinId);
  // The answer repeats the coin reward with a new amount, adds one unknown id and leaves out the
  // other two. Merging by id gives 3 held + 1 new = 4 rewards, and the coin's Money goes from 500
  // to 900.
  Peer().Script("/Rewards/rewards",
                {ScriptedAnswer::Json(200, std::string(R"([{"Id": ")") + kCoinId + R"(", "Type": 4, "Money": 900},)" +
                                               R"({"Id": "e5000000-0000-4000-8000-000000000009", "Type": 2, "Gold": 3}])")});
  LoadInbox();
  ASSERT_EQ(rewards->RewardsList().size(), 4u);
  // Pointer equality matters: whoever already holds the reward sees the new amount without looking
  // it up again.
  EXPECT_EQ(Find(kCoinId), coin);
  EXPECT_EQ(coin->Data().Money, 900);
  EXPECT_NE(Find(kPlayerId), nullptr);
  EXPECT_EQ(rewards->RewardsCount(), 4);

  // Count only: an answer without a number counts 0.
  Peer().Script("/Rewards/rewardsCount", {ScriptedAnswer::Json(200, "null")});
  // This answer is a success without a value, so the callback still runs. The count drops from 4
  // to 0 while the list keeps its four rewards, as the checks at the end show.
  bool counted = false;
  rewards->LoadRewards([&] { counted = true; }, true, true);
  ASSERT_TRUE(Step([&] { return counted; }));
  EXPECT_EQ(rewards->RewardsCount(), 0);

  // Failed loads run no callback and leave the state.
  Peer().Script("/Rewards/rewards", {ScriptedAnswer::Json(500, "")});
  Peer().Script("/Rewards/rewardsCount", {ScriptedAnswer::Json(500, "")});
  Peer().Script("/Quests/GetAchievements", {ScriptedAnswer::Json(500, "")});
  bool ran = false;
  rewards->LoadRewards([&] { ran = true; }, true, false);
  rewards->LoadRewards([&] { ran = true; }, true, true);
  rewards->LoadAchievements([&] { ran = true; }, true);
  // The callbacks must not run, so they cannot be waited for; the wait is on the requests instead.
  // Three inbox reads are the two LoadInbox calls plus the one that fails.
  ASSERT_TRUE(Step([&] {
    return Peer().Requests("/Rewards/rewards").size() == 3u && Peer().Requests("/Rewards/rewardsCount").size() >= 2u &&
           !Peer().Requests("/Quests/GetAchievements").empty();
  }));
  // A request is visible before its answer has been applied. Without settling, `ran` could be
  // false only because it was read too soon.
  Settle();
  EXPECT_FALSE(ran);
  EXPECT_EQ(rewards->RewardsList().size(), 4u);
  // The 0 is left over from the count-only answer. A failed load that counted the list again would
  // give 4.
  EXPECT_EQ(rewards->RewardsCount(), 0);
  EXPECT_EQ(Peer().Requests("/Rewards/rewards").size(), 3u);
}

TEST_F(RewardsControllerServerTest, TakesOneOrAllAndAFailedTakeKeepsTheReward) {
  LoadInbox();
  Peer().ClearRequests();
  // The optional separates "not answered yet" from "answered with false", which a plain bool could
  // not do.
  std::optional<bool> taken;
  rewards->GainReward(Find(kCoinId), {}, [&](bool ok) { taken = ok; });
  ASSERT_TRUE(Step([&] { return taken.has_value(); }));
  EXPECT_TRUE(*taken);
  auto takes = Peer().Requests("/Rewards/take");
  ASSERT_EQ(takes.size(), 1u);
  // The body is the id as a quoted JSON string, with no object around it.
  EXPECT_EQ(takes[0].body, std::string("\"") + kCoinId + "\"");
  EXPECT_EQ(takes[0].shape, BodyShape::BareValue);
  EXPECT_EQ(Find(kCoinId), nullptr);
  EXPECT_EQ(rewards->RewardsCount(), 2);

  // A refused take: the reward stays and is not gained, the count is kept,
  // and the inbox is read again once, replacing the local list.
  Peer().Script("/Rewards/take", {ScriptedAnswer::BadRequest({{"", {"server_busy"}}})});
  // This answer leaves the promo reward out. An ordinary load would keep it by merging, so the
  // list shrinking from two to one shows that the read after a refusal drops what the server no
  // longer lists.
  Peer().Script("/Rewards/rewards", {ScriptedAnswer::Json(200, std::string(R"([{"Id": ")") + kPlayerId +
                                                                   R"(", "Type": 64, "Gold": 20, "PlayersCount": 1}])")});
  Peer().ClearRequests();
  const auto player = Find(kPlayerId);
  taken.reset();
  // The count as the refusal is told: the second read of the inbox can be
  // answered within the same frame, so it is taken in the callback.
  int countAtRefusal = -1;
  rewards->GainReward(player, {}, [&](bool ok) {
    taken = ok;
    countAtRefusal = rewards->RewardsCount();
  });
  ASSERT_TRUE(Step([&] { return taken.has_value(); }));
  EXPECT_FALSE(*taken);
  EXPECT_FALSE(player->IsGained);
  EXPECT_EQ(Find(kPlayerId), player);
  EXPECT_EQ(countAtRefusal, 2);
  ASSERT_TRUE(Step([&] { return rewards->RewardsList().size() == 1u; })) << "the promo reward was taken elsewhere";
  Settle();
  EXPECT_EQ(Peer().Requests("/Rewards/rewards").size(), 1u);
  EXPECT_EQ(rewards->RewardsCount(), 1);
  // The list was replaced, yet a reward that is still in the answer keeps its object.
  EXPECT_EQ(Find(kPlayerId), player);

  // A refused take-all changes nothing and tells only its failure.
  bool failed = false;
  bool gained = false;
  // The refusal scripted for the single take is still in force, because a script lasts until its
  // path is scripted again. It therefore refuses this take-all as well.
  rewards->GainAllRewards([&](RewardsAchievementsController::RewardData) { gained = true; }, {}, [&] { failed = true; });
  ASSERT_TRUE(Step([&] { return failed; }));
  EXPECT_FALSE(gained);
  EXPECT_EQ(rewards->RewardsList().size(), 1u);

  // Take-all: the zero id, the list empties, the callback gets the total.
  Peer().Script("/Rewards/take", {});
  // The empty script just above lifts the refusal. Clearing the record here leaves the accepted
  // take-all as the only request to look at.
  Peer().ClearRequests();
  std::optional<RewardsAchievementsController::RewardData> total;
  rewards->GainAllRewards([&](RewardsAchievementsController::RewardData data) { total = data; }, {});
  ASSERT_TRUE(Step([&] { return total.has_value(); }));
  takes = Peer().Requests("/Rewards/take");
  ASSERT_EQ(takes.size(), 1u);
  EXPECT_EQ(takes[0].body, "\"00000000-0000-0000-0000-000000000000\"");
  EXPECT_TRUE(rewards->RewardsList().empty());
  EXPECT_EQ(rewards->RewardsCount(), 0);
  // The inbox was last answered with one reward of 20 gold and no money, so 600 and 25 cannot be
  // the sum of that list.
  EXPECT_EQ(total->Money, 600);
  EXPECT_EQ(total->Gold, 25);
  // The reward has left the list, but an outside holder still sees it marked as gained.
  EXPECT_EQ(player->IsGained, true);
}

TEST_F(RewardsControllerServerTest, PromoCodesShowTheirAlertAndCallBackOnlyOnSuccess) {
  struct Case {
    const char* message;  // null: the server accepts
    const char* title;    // null: no alert
  };
  // Two codes share one title, and an unknown code has no title and so opens no alert. Only the
  // last row, where the server accepts, may run the callback.
  const Case cases[] = {
      {"user_not_found", "jqw.shop.promoCode.notValid"},
      {"expired", "jqw.shop.promoCode.notValid"},
      {"already_used", "jqw.shop.promoCodes.alreadyUsed"},
      {"for_new", "jqw.shop.promoCodes.onlyNewbie"},
      {"something_else", nullptr},
      {nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message ? c.message : "accepted");
    // The mapping is checked directly as well as through the popup; an empty string stands for "no
    // alert".
    EXPECT_EQ(RewardsAchievementsController::PromoAlertTitle(c.message ? c.message : ""), c.title ? c.title : "");
    if (c.message) {
      Peer().Script("/Rewards/ActivatePromocode", {ScriptedAnswer::BadRequest({{"", {c.message}}})});
    } else {
      // Needed because the refusal scripted by the row before would otherwise still answer this
      // request.
      Peer().Script("/Rewards/ActivatePromocode", {});
    }
    Peer().ClearRequests();
    bool called = false;
    rewards->ActivateCode("HOCKEY", [&] { called = true; });
    // Most rows never run the callback, so the wait is for the request; Settle then gives the
    // answer time to open an alert or call back.
    ASSERT_TRUE(Step([&] { return !Peer().Requests("/Rewards/ActivatePromocode").empty(); }));
    Settle();
    const auto sent = Peer().Requests("/Rewards/ActivatePromocode");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, "\"HOCKEY\"");
    EXPECT_EQ(sent[0].shape, BodyShape::BareValue);
    EXPECT_EQ(called, c.message == nullptr);
    BasePopup* alert = TopPopup();
    if (c.title) {
      ASSERT_NE(alert, nullptr);
      EXPECT_EQ(alert->Type(), PopupType::AlertPopup);
      // An alert left open would be found by the next row, which could then pass or fail on the
      // wrong popup.
      PopupsManager::Instance()->RemovePopup(alert, true);
      client.harness.Driver().Step(2);
    } else {
      EXPECT_EQ(alert, nullptr);
    }
  }
}

TEST_F(RewardsControllerServerTest, AchievementsKeepTheServerOrderWithinARank) {
  bool loaded = false;
  rewards->LoadAchievements([&] { loaded = true; }, true);
  ASSERT_TRUE(Step([&] { return loaded; }));
  const auto& list = rewards->Achievements();
  ASSERT_EQ(list.size(), 4u);
  // MatchPlay ranks first; the two MatchWin keep their order (5/10 before 7/20); Packs last.
  EXPECT_EQ(list[0]->Type, "MatchPlay");
  EXPECT_EQ(list[1]->Type, "MatchWin");
  EXPECT_EQ(list[1]->CurVal, 5);
  EXPECT_EQ(list[2]->Type, "MatchWin");
  EXPECT_EQ(list[2]->CurVal, 7);
  EXPECT_EQ(list[3]->Type, "Packs");
  // An absent target means the achievement has no end. The infinity sign then takes the target's
  // place in the text, and the bar stays empty although 12 have been counted.
  EXPECT_FALSE(list[3]->Target.has_value());
  using Row = Tamvire::Game::Views::Renderers::AchievementItemRenderer;
  EXPECT_EQ(Row::ProgressTextOf(*list[3]), "<b>12</b>/<size=27>\u221e</size>");
  EXPECT_LT(Row::FillOf(*list[3]), 0.001f);
  EXPECT_EQ(Row::ProgressTextOf(*list[1]), "<b>5</b>/<size=27>10</size>");
  // With a target the bar is the plain quotient, here 5 / 10 = 0.5.
  EXPECT_FLOAT_EQ(Row::FillOf(*list[1]), 0.5f);
  ASSERT_TRUE(list[1]->Reward.has_value());
  EXPECT_EQ(list[1]->Reward->Money, 100);
}

TEST_F(RewardsControllerServerTest, HubCountMarksTheInboxStaleAndAnAchievementOpensItsPopupLater) {
  LoadInbox();
  Peer().ClearRequests();
  bool ran = false;
  // Not forced, so a current inbox is used as it stands. The callback has already run when the
  // call returns, with no frame stepped.
  rewards->LoadRewards([&] { ran = true; }, false, false);
  EXPECT_TRUE(ran) << "a current inbox answers at once";
  EXPECT_TRUE(Peer().Requests("/Rewards/rewards").empty());

  ASSERT_TRUE(Peer().Hub().PushFixture("UpdateRewardsCount"));
  // The hub message only marks the inbox as out of date. The next unforced load then goes to the
  // server, which makes one read in all.
  ASSERT_TRUE(Step([&] { return !rewards->RewardsLoaded(); }));
  ran = false;
  rewards->LoadRewards([&] { ran = true; }, false, false);
  ASSERT_TRUE(Step([&] { return ran; }));
  EXPECT_EQ(Peer().Requests("/Rewards/rewards").size(), 1u);

  // The achievement popup waits 1.5 s of real time, also with the game paused.
  const auto shown = [this] {
    BasePopup* popup = TopPopup();
    return popup != nullptr && popup->Type() == PopupType::AchievementEarnedPopup;
  };
  // Scaled time stands still from here on, so a delay counted in it would never end. The checks
  // below therefore read unscaledTime.
  engine::Time::timeScale(0);
  auto record = std::make_shared<RewardsAchievementsController::AchievementResultModel>();
  record->Type = BrelloqDraskel::Data::Enums::AchievementTypeEnum::MatchWin;
  // Taken before the call, so the measured span cannot come out shorter than the popup's own wait.
  const float start = engine::Time::unscaledTime();
  rewards->OnAchievementReachedMessage(record);
  // Looks just short of the limit: at 1.4 s nothing may be shown, and once the popup is there at
  // least 1.5 s must have passed.
  ASSERT_TRUE(Step([&] { return engine::Time::unscaledTime() - start >= 1.4f; }));
  EXPECT_FALSE(shown());
  ASSERT_TRUE(Step(shown, 200));
  EXPECT_GE(engine::Time::unscaledTime() - start, 1.5f);
  // The time scale is global, so it is put back before the hub message has to pass through the
  // same path.
  engine::Time::timeScale(1);
  // With this popup still open, `shown` would be true at once and the hub check below would prove
  // nothing.
  PopupsManager::Instance()->RemovePopup(TopPopup(), true);
  client.harness.Driver().Step(2);

  // The hub's message reaches the same path.
  ASSERT_TRUE(Peer().Hub().PushFixture("AchievementReachedMessage"));
  ASSERT_TRUE(Step(shown, 600));
}

TEST_F(RewardsControllerServerTest, RowsTakeTheirEntriesInOrderAndDescribeTheReward) {
  using Row = Tamvire::Game::Views::Renderers::RewardItemRenderer;
  using E = Row::Entry;
  const auto entries = [](const RewardsAchievementsController::RewardData& data, int panels) {
    std::vector<E> list;
    for (const auto& award : Row::AwardsOf(data, panels)) list.push_back(award.entry);
    return list;
  };
  RewardsAchievementsController::RewardData data;
  data.Money = 10;
  data.Gold = 2;
  data.CityTokens = 3;
  // Three currencies are set but there are only two panels, so the city tokens at the end are left
  // out.
  EXPECT_EQ(entries(data, 2), (std::vector<E>{E::Money, E::Gold})) << "two panels show money and gold only";
  RewardsAchievementsController::RewardData players;
  players.PlayersCount = 1;
  players.PartyMaterial = 4;
  players.CityFans = 0;
  // The player block does not count against the limit: one panel still gives two entries.
  EXPECT_EQ(entries(players, 1), (std::vector<E>{E::Players, E::PartyMaterial})) << "the block takes no panel";
  struct Stars {
    int level, lit, colour;
  };
  // Each colour covers five levels. Level 3 lights 3 stars of colour 0, 7 lights 7 - 5 = 2 of
  // colour 1, and 12 lights 12 - 10 = 2 of colour 2. Level 40 stops at five stars of the last
  // colour, while 0 and below light none and give -1.
  for (const Stars& s : {Stars{0, 0, -1}, Stars{-3, 0, -1}, Stars{3, 3, 0}, Stars{7, 2, 1}, Stars{12, 2, 2}, Stars{40, 5, 2}}) {
    const auto stars = Row::StarsOf(s.level, 5);
    EXPECT_EQ(stars.lit, s.lit) << s.level;
    EXPECT_EQ(stars.colour, s.colour) << s.level;
  }

  LoadInbox();
  // The rival's club name is shown as typed, not as tags.
  const std::string win = Row::GetRewardDescription(*Find(kCoinId));
  // Parsing turns real tags into formatting and drops them from the plain text. The tags in the
  // club name must survive it, so the name has to reach the description protected from the parser.
  EXPECT_NE(engine::ParseRichText(win, 30).PlainText().find("Ice <b>Wolves</b>"), std::string::npos) << win;
  EXPECT_NE(Row::GetRewardDescription(*Find(kPlayerId)).find('3'), std::string::npos) << "the rating place";
  Tamvire::Game::Models::RewardModel::Record unknown;
  // The cast produces a type that has no description text; the result is an empty string, not an
  // error.
  unknown.Type = static_cast<BrelloqDraskel::Data::Enums::RewardTypeEnum>(3);
  EXPECT_EQ(Row::GetRewardDescription(Tamvire::Game::Models::RewardModel(unknown)), "");
}

}  // namespace
}  // namespace progression_rewards_test
