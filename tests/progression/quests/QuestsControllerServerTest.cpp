/*
 * Checks how the quest controller loads, stores and announces quest data, and how the campaign
 * controller claims a quest's rewards, with the real client running against a scripted peer
 * server. The fixture starts the client, waits for the loading screen to go and then listens to
 * two signals: a delegate on the controller and an event on the global manager. Both handlers and
 * the load callback append a word to one `events` vector, so a test can compare the exact order in
 * which they ran.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Delegate.h"
#include "engine/events/LifetimeToken.h"
#include "engine/types/DateTime.h"
#include "game/progression/CampaignController.h"
#include "game/progression/QuestModel.h"
#include "game/progression/QuestProgress.h"
#include "game/progression/QuestsController.h"
#include "shell/root/GameRoot.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/widgets/ShellFacts.h"

namespace progression_quests_test {
namespace {

using Tamvire::Game::Controllers::CampaignController;
using Tamvire::Game::Controllers::QuestsController;
using Tamvire::Game::Models::CampaignStepInfoModel;
using Tamvire::Game::Models::QuestModel;
using Tamvire::Game::Models::QuestProgress;
using Tamvire::Game::Models::QuestUserModel;
using peer::ScriptedAnswer;
using ZRTools::EventsSystem::EventsManager;

class QuestsControllerServerTest : public ::testing::Test, public engine::LifetimeToken {
 protected:
  void SetUp() override {
    ASSERT_TRUE(client.StartInMain());
    ASSERT_TRUE(client.harness.StepUntil([] { return Tamvire::Game::UI::ShellFacts::LoadingScreenGone(); }));
    quests = Tamvire::Game::GameRoot::Instance()->GetController<QuestsController>();
    campaign = Tamvire::Game::GameRoot::Instance()->GetController<CampaignController>();
    ASSERT_NE(quests, nullptr);
    ASSERT_NE(campaign, nullptr);
    // Subscribed only once the loading screen has gone, so signals raised before that do not end
    // up in `events`.
    quests->eventChangeQuest.Add(engine::MakeDelegate(this, &QuestsControllerServerTest::OnChange));
    EventsManager::Instance().Add(QuestsController::UpdateStateQuest, this, &QuestsControllerServerTest::OnState);
    // Drops the start-up traffic, so the exact request counts below cover only what a test causes.
    Peer().ClearRequests();
  }
  void TearDown() override {
    // No handle is kept from SetUp: removal builds the delegate again from the same object and
    // method. Both handlers write to a member of the fixture, so they must be gone before it is
    // destroyed.
    quests->eventChangeQuest.Remove(engine::MakeDelegate(this, &QuestsControllerServerTest::OnChange));
    EventsManager::Instance().Remove(QuestsController::UpdateStateQuest, this, &QuestsControllerServerTest::OnState);
  }
  void OnChange() { events.push_back("change"); }
  void OnState() { events.push_back("state"); }
  peer::PeerServer& Peer() { return client.harness.Peer(); }
  void Load() {
    bool done = false;
    quests->GetQuestInfo([&] { done = true, events.push_back("callback"); }, true);
    ASSERT_TRUE(client.harness.StepUntil([&] { return done; }));
    // The change signal comes after the callback, so two more frames are stepped to let it arrive
    // before a test compares the order.
    client.harness.Driver().Step(2);
  }

  app_test::ClientFixture client;
  QuestsController* quests = nullptr;
  CampaignController* campaign = nullptr;
  std::vector<std::string> events;
};

TEST_F(QuestsControllerServerTest, SetRaisesBothEventsALoadOnlyTheChangeAndAFailureKeepsTheModels) {
  auto record = std::make_shared<QuestsController::Record>();
  // The value 2 differs from the server's: after the load below the same field reads 5, which
  // shows that the reply replaced this record.
  record->MatchPlays = 2;
  quests->SetQuestInfo(record);
  // No frame is stepped in between, so both signals must have been raised by the time SetQuestInfo
  // returns.
  EXPECT_EQ(events, (std::vector<std::string>{"change", "state"}));
  EXPECT_EQ(quests->CurrentDataUserQuest()->MatchPlays, 2);

  events.clear();
  Load();
  EXPECT_EQ(events, (std::vector<std::string>{"callback", "change"}));
  ASSERT_EQ(Peer().Requests("/Quests/GetUserQuestInfo").size(), 1u);
  // Both are kept so that the failed load can be shown to leave the very same objects in place,
  // not just equal values.
  const auto quest = quests->CurrentQuest();
  const auto user = quests->CurrentDataUserQuest();
  EXPECT_EQ(quest->QuestObjData->MatchPlays, 3);
  EXPECT_EQ(quest->QuestObjData->RewardMoney, 500);
  EXPECT_EQ(user->MatchPlays, 5);
  EXPECT_EQ(quest->Time, engine::DateTime(2026, 12, 31, 18, 0, 0, 0, engine::DateTimeKind::Utc).ToUnixTimeSeconds());

  // A failed reply keeps both models and still runs the callback.
  events.clear();
  Peer().Script("/Quests/GetUserQuestInfo", {ScriptedAnswer::Json(500, "")});
  Load();
  EXPECT_EQ(events, (std::vector<std::string>{"callback"}));
  EXPECT_EQ(quests->CurrentQuest(), quest);
  EXPECT_EQ(quests->CurrentDataUserQuest(), user);

  // The older change code loads again: the change arrives twice.
  Peer().Script("/Quests/GetUserQuestInfo", {});
  // The empty script set just above takes the 500 away, so the reload gets the server's normal
  // reply.
  events.clear();
  quests->CheckMessage({}, "CHANGE_QUEST");
  ASSERT_TRUE(client.harness.StepUntil([&] { return events.size() >= 2; }));
  EXPECT_EQ(events, (std::vector<std::string>{"change", "change"}));
  // The argument order differs between the two methods: CanCheckMessage takes the code first,
  // CheckMessage takes it last.
  EXPECT_TRUE(quests->CanCheckMessage("QUEST_DONE", {}));
  EXPECT_FALSE(quests->CanCheckMessage("CHANGE_DAILY", {}));
}

TEST_F(QuestsControllerServerTest, ClaimsSendTheBareCurrencyAndReloadTheQuest) {
  // The claims hand over QuestObjData of the current quest, so a quest has to be loaded first.
  Load();
  struct Row {
    const char* reward;
    const char* body;
    int amount;
  };
  // Each row pairs a reward name with the bare number sent as the body and the amount reported
  // back. "Money" goes out as 1 and reports 500, the RewardMoney of the loaded quest.
  for (const Row& row : {Row{"Money", "1", 500}, Row{"Gold", "2", 10}, Row{"CaptainExp", "1024", 25}}) {
    Peer().ClearRequests();
    events.clear();
    bool answered = false, success = false;
    // No row expects -1, so an amount that was never passed on cannot match by accident.
    int amount = -1;
    campaign->TakeRewardQuest(0, row.reward, quests->CurrentQuest()->QuestObjData,
                              [&](bool ok, std::shared_ptr<CampaignController::Card> card, int value) {
                                answered = true, success = ok, amount = value;
                                EXPECT_EQ(card, nullptr);
                              });
    ASSERT_TRUE(client.harness.StepUntil([&] { return answered; })) << row.reward;
    EXPECT_TRUE(success) << row.reward;
    EXPECT_EQ(amount, row.amount) << row.reward;
    const auto claims = Peer().Requests("/Quests/GetTakeQuestReward");
    ASSERT_EQ(claims.size(), 1u) << row.reward;
    EXPECT_EQ(claims[0].body, row.body) << row.reward;
    // The quest is read again and "UpdateStateQuest" follows.
    ASSERT_TRUE(client.harness.StepUntil([&] { return std::count(events.begin(), events.end(), "state") == 1; }))
        << row.reward;
    EXPECT_EQ(Peer().Requests("/Quests/GetUserQuestInfo").size(), 1u);
  }
  // A refused claim reports false and loads nothing; an unknown part sends nothing.
  Peer().ClearRequests();
  Peer().Script("/Quests/GetTakeQuestReward", {ScriptedAnswer::Json(500, "")});
  // Starts as true, so only a callback that really reports the refusal can turn it false.
  bool answered = false, success = true;
  campaign->TakeRewardQuest(0, "Gold", quests->CurrentQuest()->QuestObjData,
                            [&](bool ok, auto, int) { answered = true, success = ok; });
  ASSERT_TRUE(client.harness.StepUntil([&] { return answered; }));
  EXPECT_FALSE(success);
  answered = false;
  campaign->TakeRewardQuest(0, "Stones", quests->CurrentQuest()->QuestObjData,
                            [&](bool ok, auto, int) { answered = true, success = ok; });
  // Checked without stepping a frame: for an unknown part the callback runs before TakeRewardQuest
  // returns.
  EXPECT_TRUE(answered);
  EXPECT_FALSE(success);
  // An absence is being proved, so outstanding answers and three more frames are given time to
  // show a stray request. The one claim counted below is the refused "Gold".
  client.harness.AwaitAnswers();
  client.harness.Driver().Step(3);
  EXPECT_EQ(Peer().Requests("/Quests/GetTakeQuestReward").size(), 1u);
  EXPECT_TRUE(Peer().Requests("/Quests/GetUserQuestInfo").empty());
}

}  // namespace
}  // namespace progression_quests_test
