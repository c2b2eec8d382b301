#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Toggle.h"
#include "game/progression/FussController.h"
#include "game/progression/QuestsController.h"
#include "progression/quests/FussStepRenderer.h"
#include "progression/quests/QuestInfoPopup.h"
#include "progression/quests/QuestPage.h"
#include "progression/rush/RushRewardRenderer.h"
#include "net/realtime/hub/WSChat.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/widgets/ShellFacts.h"

// The home page's quest banner and the quest popup with its fuss tab, in a
// session where a fuss and a rush run.
namespace progression_quest_popup_test {
namespace {

using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::FussController;
using Tamvire::Game::Controllers::QuestsController;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Popups::QuestInfoPopup;
using Tamvire::Game::Views::QuestPage;
using Tamvire::Game::Views::Renderers::FussStepRenderer;
using peer::ScriptedAnswer;

class QuestPopupTest : public ::testing::Test {
 protected:
  QuestPopupTest() : client("events-running") {}
  void SetUp() override {
    ASSERT_TRUE(client.StartInMain());
    ASSERT_TRUE(client.harness.StepUntil([] { return Tamvire::Game::UI::ShellFacts::LoadingScreenGone(); }));
    auto* root = Tamvire::Game::GameRoot::Instance();
    quests = root->GetController<QuestsController>();
    fuss = root->GetController<FussController>();
    banner = engine::GameObject::FindObjectOfType<QuestPage>(true);
    ASSERT_NE(banner, nullptr);
  }
  peer::PeerServer& Peer() { return client.harness.Peer(); }
  static bool OnTop(engine::GameObject& object) {
    const engine::Rect rect = engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&object));
    const auto hits = engine::EventSystem::current().RaycastAll(rect.center());
    return !hits.empty() && hits.front().gameObject.Get() == &object;
  }
  void Press(engine::GameObject& object) {
    ASSERT_TRUE(client.harness.StepUntil([&] { return object.activeInHierarchy() && OnTop(object); }))
        << object.name();
    client.Click(object);
  }
  QuestInfoPopup* Popup() {
    auto* current = PopupsManager::Instance()->GetCurrentPopup();
    return current && current->Type() == PopupType::QuestInfoPopup ? current->As<QuestInfoPopup>() : nullptr;
  }
  // The hub's fuss start has the banner ask for the quest; the scenario's
  // carries the fuss's end.
  void WaitForFuss() {
    bool loaded = false;
    quests->GetQuestInfo([&] { loaded = true; }, true);
    ASSERT_TRUE(client.harness.StepUntil([&] { return loaded; }));
    ASSERT_TRUE(client.harness.StepUntil([&] {
      return quests->CurrentDataUserQuest()->FussEndTIme && banner->_fussNotif->activeSelf();
    }));
  }
  QuestInfoPopup* OpenFussTab() {
    Press(banner->buttonOpenQuestInfo->gameObject());
    if (!client.harness.StepUntil([&] { return Popup() != nullptr; })) return nullptr;
    QuestInfoPopup* popup = Popup();
    Press(popup->_tgFuss->gameObject());
    if (!client.harness.StepUntil([&] { return popup->Rows().size() == 3; })) return nullptr;
    return popup;
  }

  app_test::ClientFixture client;
  QuestsController* quests = nullptr;
  FussController* fuss = nullptr;
  QuestPage* banner = nullptr;
};

TEST_F(QuestPopupTest, TheBannerOpensThePopupWhoseFussTabTakesAReadyStep) {
  WaitForFuss();
  // The fixture's quest: 5 of 3 and 2 of 2, nothing taken.
  EXPECT_EQ(banner->textPercent->text(), "100%");
  EXPECT_TRUE(banner->questRewardStatus->activeSelf());
  QuestInfoPopup* popup = OpenFussTab();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->_goTabsTwo->activeSelf());
  EXPECT_FALSE(popup->_goTabSignle->activeSelf());
  EXPECT_TRUE(popup->_goFussPrem->activeSelf());
  // The first load asked for the step table.
  EXPECT_EQ(Peer().Requests("/Fuss/GetFuss").front().body, "true");
  // Step 1 done, 2 current and expanded, 3 locked.
  FussStepRenderer* done = popup->Rows().at(1);
  FussStepRenderer* current = popup->Rows().at(2);
  FussStepRenderer* locked = popup->Rows().at(3);
  EXPECT_FALSE(done->Expanded());
  EXPECT_TRUE(current->Expanded());
  EXPECT_TRUE(locked->_lockGo->activeSelf());
  EXPECT_FALSE(locked->_progressGo->activeSelf());
  // A done step shows its counters full, whatever the club's say; the current one clamps.
  EXPECT_EQ(done->requirements[1].text->text(), "<b>1</b>/<size=27>1</size>");
  EXPECT_EQ(current->requirements[0].text->text(), "<b>4</b>/<size=27>6</size>");
  EXPECT_EQ(current->_progressAll->text(), "76%");
  // The done step's free reward is takeable, its premium one locked without the premium track.
  EXPECT_TRUE(done->_freeReward->bTake->activeSelf());
  EXPECT_TRUE(done->_premReward->bLocked->activeSelf());

  // The accordion: the done step's caption expands it and collapses the current one.
  done->OnCaptionPress();
  ASSERT_TRUE(client.harness.StepUntil([&] { return done->Expanded() && !current->Expanded(); }));
  // A locked step's caption only tells why.
  locked->OnCaptionPress();
  Tamvire::Game::Popups::IPopup* alert = nullptr;
  ASSERT_TRUE(client.harness.StepUntil([&] {
    for (auto* open : PopupsManager::Instance()->Stack()) {
      if (open->Type() == PopupType::AlertPopup) alert = open;
    }
    return alert != nullptr;
  }));
  PopupsManager::Instance()->RemovePopup(alert, true);
  client.harness.Driver().Step(2);
  EXPECT_TRUE(done->Expanded());

  // The take: the step and kind to the server; the row shows it taken.
  Press(*done->_freeReward->bTake);
  ASSERT_TRUE(client.harness.StepUntil([&] { return done->_freeReward->bGained->activeSelf(); }));
  EXPECT_EQ(Peer().Requests("/Fuss/TakeReward").back().body, R"({"stepId":1,"isPrem":false})");
  EXPECT_TRUE((*fuss->FussDto->Rewards)[0].IsCollected);

  // The close button takes the popup away.
  client.harness.AwaitAnswers();
  Press(popup->_closeButton->gameObject());
  ASSERT_TRUE(client.harness.StepUntil([&] { return Popup() == nullptr; }));
}

TEST_F(QuestPopupTest, AnExcellenceCardOpensTheTalentsRevealAndTheFussEndBringsTheQuestTabBack) {
  WaitForFuss();
  QuestInfoPopup* popup = OpenFussTab();
  ASSERT_NE(popup, nullptr);
  Peer().Script("/Fuss/TakeReward", {ScriptedAnswer::Json(200, R"({"Currency": null, "Cards": [
      {"a": "c9000000-0000-4000-8000-000000000001", "b": null, "c": null, "d": 64, "e": 1, "f": 1}]})")});
  popup->OnTakeReward(501, {});
  Tamvire::Game::Popups::IPopup* talents = nullptr;
  ASSERT_TRUE(client.harness.StepUntil([&] {
    for (auto* open : PopupsManager::Instance()->Stack()) {
      if (open->Type() == PopupType::OpenedTalentsPopup) talents = open;
    }
    return talents != nullptr;
  }));
  EXPECT_EQ(Peer().Requests("/Fuss/TakeReward").back().body, R"({"stepId":1,"isPrem":false})");
  PopupsManager::Instance()->RemovePopup(talents, true);
  client.harness.Driver().Step(2);
  ASSERT_TRUE(client.harness.StepUntil([&] { return Popup() != nullptr; }));

  // The event ends while its tab is open: the quest tab returns, the fuss tab goes.
  quests->CurrentDataUserQuest()->FussEndTIme = engine::DateTime(2000, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc);
  ASSERT_TRUE(client.harness.StepUntil([&] { return popup->_goQuest->activeSelf(); }));
  EXPECT_FALSE(popup->_goFuss->activeSelf());
  EXPECT_FALSE(popup->_tgFuss->gameObject().activeSelf());
  EXPECT_TRUE(popup->_goTabSignle->activeSelf());
  EXPECT_FALSE(quests->CurrentDataUserQuest()->FussEndTIme.has_value());
}

TEST_F(QuestPopupTest, AQuestThatHasRunOutIsAskedForOncePerTenSeconds) {
  WaitForFuss();
  // The server keeps giving a quest that is already over.
  Peer().Script("/Quests/GetUserQuestInfo", {ScriptedAnswer::Json(200, R"({"QuestId": 8, "State": 1,
      "CurrentQuest": {"Id": 8, "MatchPlays": 3, "ResetTime": "@utc-100"}, "FussEndTIme": null})")});
  bool loaded = false;
  quests->GetQuestInfo([&] { loaded = true; }, true);
  ASSERT_TRUE(client.harness.StepUntil([&] { return loaded; }));
  Peer().ClearRequests();
  ASSERT_TRUE(client.harness.StepUntilRequested("/Quests/GetUserQuestInfo"));
  EXPECT_TRUE(banner->IsUpdateQuest());
  client.harness.StepFrames(400);
  EXPECT_EQ(Peer().Requests("/Quests/GetUserQuestInfo").size(), 1u);
  ASSERT_TRUE(client.harness.StepUntilRequested("/Quests/GetUserQuestInfo", 2, std::chrono::seconds(20)));

  // The hub's quest change asks again; a fuss start shows the mark and asks too.
  Peer().Script("/Quests/GetUserQuestInfo", {});
  client.harness.AwaitAnswers();
  Peer().ClearRequests();
  WSChat::Instance().OnUpdateRegularQuestReceived.Invoke();
  ASSERT_TRUE(client.harness.StepUntilRequested("/Quests/GetUserQuestInfo"));
  client.harness.AwaitAnswers();
  banner->_fussNotif->SetActive(false);
  WSChat::Instance().OnFussStartedMessage.Invoke();
  EXPECT_TRUE(banner->_fussNotif->activeSelf());
  ASSERT_TRUE(client.harness.StepUntilRequested("/Quests/GetUserQuestInfo", 2));
  // A progress push is taken in place and drawn.
  auto push = std::make_shared<QuestsController::Record>();
  push->MatchPlays = 1;
  WSChat::Instance().OnUpdateUserRegularQuestReceived.Invoke(push);
  EXPECT_EQ(quests->CurrentDataUserQuest()->MatchPlays, 1);
}

}  // namespace
}  // namespace progression_quest_popup_test
