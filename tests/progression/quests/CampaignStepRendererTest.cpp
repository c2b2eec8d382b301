/*
 * Drives one quest row and the claim queue of the campaign page through clicks and scripted server
 * answers. SetUp loads the quest, finds the queue, builds the row under the popups and fills it
 * with the quest and the club's progress. A click on a reward slot puts a claim in the queue,
 * which locks the navigator and sends claims one after another. The tests then compare the slots,
 * the queue and the request bodies the peer recorded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/progression/CampaignController.h"
#include "game/progression/QuestsController.h"
#include "progression/renderers/CampaignStepRenderer.h"
#include "progression/views/CampaignPage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/widgets/ShellFacts.h"

namespace progression_quests_test {
namespace {

using Tamvire::Game::Controllers::CampaignController;
using Tamvire::Game::Controllers::QuestsController;
using Tamvire::Game::Navigation::PageNavigatorManager;
using Tamvire::Game::Views::CampaignPage;
using Tamvire::Game::Views::Renderers::CampaignStepRenderer;
using peer::ScriptedAnswer;

// The quest row as the quest popup shows it, built on the home page, with
// the main screen's claim queue.
class CampaignStepRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(client.StartInMain());
    ASSERT_TRUE(client.harness.StepUntil([] { return Tamvire::Game::UI::ShellFacts::LoadingScreenGone(); }));
    auto* root = Tamvire::Game::GameRoot::Instance();
    quests = root->GetController<QuestsController>();
    bool loaded = false;
    quests->GetQuestInfo([&] { loaded = true; }, true);
    // The quest and the user's progress are dereferenced below, so the answer has to arrive first.
    ASSERT_TRUE(client.harness.StepUntil([&] { return loaded; }));
    queue = engine::GameObject::FindObjectOfType<CampaignPage>(true);
    ASSERT_NE(queue, nullptr);
    // Under the popups, as in the quest popup: the locked navigator leaves them pressable.
    auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
    ASSERT_NE(popups, nullptr);
    engine::Handle<engine::GameObject> object =
        engine::Instantiate(engine::Template("Rows/CampaignStepRenderer"), &popups->gameObject());
    ASSERT_TRUE(object);
    row = object->GetComponent<CampaignStepRenderer>();
    ASSERT_NE(row, nullptr);
    row->SkipAnim = true;
    // The quest comes before the progress: the row needs the targets before it can measure the
    // club against them. Later tests that swap the quest keep the same order.
    row->SetMetaData(quests->CurrentQuest()->QuestObjData, root->GetController<CampaignController>());
    row->UpdateQuestUserData(*quests->CurrentDataUserQuest());
    client.harness.Driver().Step(2);
    // Drops what startup and loading sent, so the tests count their own requests alone.
    Peer().ClearRequests();
  }
  peer::PeerServer& Peer() { return client.harness.Peer(); }
  // The bodies of the claims sent so far, in the order the peer lists them. Each body is the
  // number of the claimed part.
  std::vector<std::string> Claims() {
    std::vector<std::string> bodies;
    for (const auto& request : Peer().Requests("/Quests/GetTakeQuestReward")) bodies.push_back(request.body);
    return bodies;
  }

  app_test::ClientFixture client;
  QuestsController* quests = nullptr;
  CampaignPage* queue = nullptr;
  CampaignStepRenderer* row = nullptr;
};

TEST_F(CampaignStepRendererTest, DrawsTheTargetsAgainstTheClubAndOpensTheSlotsOfACompleteQuest) {
  // Targets 3 matches and 2 wins; the club has 5 and 2; the goals block stays hidden.
  EXPECT_TRUE(row->_reqGoMatchesPlay.block->activeSelf());
  EXPECT_TRUE(row->_reqGoMatchesWin.block->activeSelf());
  EXPECT_FALSE(row->_reqGoGoals.block->activeSelf());
  // The club has played 5 matches, but the counter stops at the target and shows 3 of 3.
  EXPECT_EQ(row->_reqGoMatchesPlay.text->text(), "<b>3</b>/<size=27>3</size>");
  EXPECT_EQ(row->_reqGoMatchesPlay.text->color(), CampaignStepRenderer::CompletedColor);
  EXPECT_EQ(row->_progressAll->text(), "100%");
  EXPECT_EQ(row->_rewardMoney.amount->text(), "500");
  // A slot shows one of three states, so the two others are checked as hidden along with the one
  // expected.
  for (auto* slot : {&row->_rewardMoney, &row->_rewardGold, &row->_rewardExp}) {
    EXPECT_TRUE(slot->opened->activeSelf());
    EXPECT_FALSE(slot->locked->activeSelf());
    EXPECT_FALSE(slot->taken->activeSelf());
  }
  // Short of a target: every slot locked, the counter in the plain colour.
  Tamvire::Game::Models::QuestUserModel shortOf = *quests->CurrentDataUserQuest();
  // Changes a copy, so the controller's own progress stays complete. The matches count as 3 of 3
  // and the wins as 1 of 2, which gives 4 of 5, or 80%. The overshoot in matches does not make up
  // for the missing win.
  shortOf.MatchWins = 1;
  row->UpdateQuestUserData(shortOf);
  EXPECT_EQ(row->_progressAll->text(), "80%");
  EXPECT_EQ(row->_reqGoMatchesWin.text->color(), CampaignStepRenderer::NotCompletedColor);
  EXPECT_TRUE(row->_rewardGold.locked->activeSelf());
  EXPECT_FALSE(row->_rewardGold.opened->activeSelf());
}

// Clicks money, gold and experience before the first claim has left the queue, with the second
// answer scripted to fail.
TEST_F(CampaignStepRendererTest, ThreeQuickClaimsRunOneAtATimeAndAFailureReopensItsSlot) {
  auto* navigator = PageNavigatorManager::Instance();
  // The gold claim fails; the queue goes on.
  Peer().Script("/Quests/GetTakeQuestReward",
                {ScriptedAnswer::Json(200, "true"), ScriptedAnswer::Json(500, ""), ScriptedAnswer::Json(200, "true")});
  client.Click(row->_rewardMoney.button->gameObject());
  client.Click(row->_rewardGold.button->gameObject());
  client.Click(row->_rewardExp.button->gameObject());
  EXPECT_TRUE(navigator->IsLocked());
  // All three items are still queued here, the front one included: an item leaves when its claim
  // is finished, not when it is sent.
  EXPECT_EQ(queue->Queue().size(), 3u);
  EXPECT_TRUE(row->_rewardGold.spinner->activeSelf());
  // A waiting slot shows its spinner in place of the button, so the same reward cannot be clicked
  // twice.
  EXPECT_FALSE(row->_rewardGold.button->gameObject().activeSelf());
  // Never two claims open at once: while items wait, the server has seen one
  // claim per item that has left the queue, plus the front one.
  std::size_t most = 0;
  ASSERT_TRUE(client.harness.StepUntil([&] {
    const std::size_t sent = Claims().size();
    const std::size_t left = 3 - queue->Queue().size();
    // With 2 claims sent and 1 item gone, 2 - 1 leaves one open claim. Both numbers are unsigned,
    // so an item that left before its claim was sent would wrap to a huge value and fail the limit
    // below too.
    most = std::max(most, sent - left);
    if (!queue->Queue().empty()) {
      EXPECT_TRUE(navigator->IsLocked());
    }
    return queue->Queue().empty();
  }));
  EXPECT_LE(most, 1u);
  // The order follows the clicks: 1 is money, 2 is gold and 1024 is experience. The failed gold
  // claim appears once, so it is not sent again.
  EXPECT_EQ(Claims(), (std::vector<std::string>{"1", "2", "1024"}));
  EXPECT_TRUE(row->_rewardMoney.taken->activeSelf());
  EXPECT_FALSE(row->_rewardMoney.opened->activeSelf());
  // The failed slot goes back to open with its button restored and its spinner gone, so the player
  // can claim it again.
  EXPECT_TRUE(row->_rewardGold.opened->activeSelf());
  EXPECT_TRUE(row->_rewardGold.button->gameObject().activeSelf());
  EXPECT_FALSE(row->_rewardGold.spinner->activeSelf());
  EXPECT_TRUE(row->_rewardExp.taken->activeSelf());
  // The lock may outlast the queue by some frames, so its release is waited for and not read at
  // once.
  ASSERT_TRUE(client.harness.StepUntil([&] { return !navigator->IsLocked(); }));
}

TEST_F(CampaignStepRendererTest, APartOfAmountZeroFliesNothingAndTheQueueGoesOnAtOnce) {
  // A copy, because the model is shared with the controller and the zero must not reach the loaded
  // quest.
  auto quest = std::make_shared<Tamvire::Game::Models::CampaignStepInfoModel>(*row->Model());
  quest->RewardCaptainExp = 0;
  row->SetMetaData(quest, row->Controller());
  row->UpdateQuestUserData(*quests->CurrentDataUserQuest());
  client.Click(row->_rewardExp.button->gameObject());
  ASSERT_TRUE(client.harness.StepUntil([&] { return queue->Queue().empty(); }));
  // A zero amount skips the flight but not the claim: the server is still asked, and the slot
  // still ends as taken.
  EXPECT_EQ(Claims(), (std::vector<std::string>{"1024"}));
  EXPECT_TRUE(row->_rewardExp.taken->activeSelf());
  ASSERT_TRUE(client.harness.StepUntil([&] { return !PageNavigatorManager::Instance()->IsLocked(); }));
}

}  // namespace
}  // namespace progression_quests_test
