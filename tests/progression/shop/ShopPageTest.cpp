/*
 * Drives the shop page as a player would, by pressing what is really on top of the screen, and
 * compares its labels, toggle and popups with the requests the server received. The fixture signs
 * in, and a test then opens the page from the footer, which also waits until the VIP block is
 * drawn. The page, the shop controller and the team's VIP status are checked against each other,
 * since a server reply or a hub message has to reach all that depend on it. A second fixture
 * starts the same client in a scenario where the reference data is missing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Toggle.h"
#include "game/progression/ShopController.h"
#include "game/team/TeamController.h"
#include "data/records/TeamDetailsDataModel.h"
#include "net/realtime/hub/WSChat.h"
#include "progression/shop/ShopPage.h"
#include "home/footer/FooterPanel.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/widgets/ShellFacts.h"

// The shop page's VIP block and promo code against the stand-in server.
namespace progression_shop_page_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::ShopController;
using Tamvire::Game::Controllers::TeamController;
using Tamvire::Game::Navigation::PageNavigatorManager;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::Pages::ShopPage;
using peer::ScriptedAnswer;

class ShopPageTest : public ::testing::Test {
 protected:
  // Lets a derived fixture choose the server's scenario, which has to be known before SetUp starts
  // the client.
  explicit ShopPageTest(std::string scenario = {}) : client(std::move(scenario)) {}
  void SetUp() override {
    ASSERT_TRUE(client.StartInMain());
    ASSERT_TRUE(client.harness.StepUntil([] { return Tamvire::Game::UI::ShellFacts::LoadingScreenGone(); }));
    auto* root = Tamvire::Game::GameRoot::Instance();
    shop = root->GetController<ShopController>();
    team = root->GetController<TeamController>();
    Peer().ClearRequests();
  }
  peer::PeerServer& Peer() { return client.harness.Peer(); }
  // Casts at the centre of the object's screen rectangle and accepts only the object itself as the
  // first hit. A popup or overlay above it gives false, and so does a child that takes the hit.
  static bool OnTop(engine::GameObject& object) {
    const engine::Rect rect = engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&object));
    const auto hits = engine::EventSystem::current().RaycastAll(rect.center());
    return !hits.empty() && hits.front().gameObject.Get() == &object;
  }
  // Waits until the object can be hit, because a click during a transition would land on whatever
  // covers it. A failed assertion leaves only this method, so the calling test still runs on.
  void Press(engine::GameObject& object) {
    ASSERT_TRUE(client.harness.StepUntil([&] { return object.activeInHierarchy() && OnTop(object); }))
        << object.name();
    client.Click(object);
  }
  // The footer's Shop tab, then the page with its VIP block drawn.
  ShopPage* OpenFromFooter() {
    engine::GameObject* tab = nullptr;
    auto* footer = engine::GameObject::FindObjectOfType<Tamvire::Game::Views::FooterPanel>(true);
    if (footer == nullptr) return nullptr;
    for (const auto& button : footer->_navButtons) {
      if (button->name() == "ShopTab") tab = &button->gameObject();
    }
    if (tab == nullptr) return nullptr;
    Press(*tab);
    // The level reads "0" until the status is drawn, so another text is the sign that the block is
    // ready. The instance is tested before its label is read, as the page may not exist yet.
    // Failures return null, which callers must assert on.
    if (!client.harness.StepUntil([&] {
          return PageNavigatorManager::Instance()->SelectedPage() == NavigationPageTypes::Shop && ShopPage::instance() &&
                 ShopPage::instance()->levelText->text() != "0";
        })) {
      return nullptr;
    }
    return ShopPage::instance();
  }
  // Only looks and leaves the popup open; a test that goes on has to remove it itself.
  Tamvire::Game::Popups::IPopup* Alert() {
    for (auto* popup : PopupsManager::Instance()->Stack()) {
      if (popup->Type() == PopupType::AlertPopup) return popup;
    }
    return nullptr;
  }

  app_test::ClientFixture client;
  ShopController* shop = nullptr;
  TeamController* team = nullptr;
};

TEST_F(ShopPageTest, TheShopTabShowsTheVipBlockAndAHubMessageRedrawsIt) {
  ShopPage* page = OpenFromFooter();
  ASSERT_NE(page, nullptr);
  // The team details' status: level 2, 1200 of 2000.
  EXPECT_EQ(page->levelText->text(), "2");
  EXPECT_EQ(page->progressText->text(), "1200/<size=27>2000</size>");
  // 1200 / 2000 = 0.6.
  EXPECT_FLOAT_EQ(page->progressBar->fillAmount(), 0.6F);
  EXPECT_FALSE(page->hideVipToggle->isOn());
  // Moving the toggle while the page draws sends nothing.
  EXPECT_TRUE(Peer().Requests("/Market/SetHideVip").empty());

  // A level the table has takes its bonuses; one it lacks keeps them.
  shop->VipLevels = std::make_shared<ShopController::VipLevelList::element_type>();
  // The table holds level 4 alone, so the two messages below cover a level that is found and one
  // that isn't.
  auto level = std::make_shared<Network::Data::ResultModels::Dtos::VipLevelDto>();
  level->Level = 4;
  level->RewardBonus = 12;
  level->MediaBonus = 7;
  shop->VipLevels->push_back(level);
  auto message = std::make_shared<Network::Data::UpdateVipStatusMessage>();
  message->CurrentLevel = 4;
  message->Experience = 1250;
  message->NextLevelExp = 0;
  // Handled within the call: the labels are checked right after it, without stepping a frame.
  WSChat::Instance().OnUpdateVipStatusMessage.Invoke(message);
  EXPECT_EQ(page->levelText->text(), "4");
  // With no next level the experience is shown as 0 too, although the message carries 1250, and
  // the bar stays empty.
  EXPECT_EQ(page->progressText->text(), "0/<size=27>0</size>");
  EXPECT_FLOAT_EQ(page->progressBar->fillAmount(), 0.0F);
  EXPECT_EQ(team->CurrentTeamInfo()->Vip->RewardBonus, 12);
  // The same message is sent again with a level that the table lacks: the number changes to 9,
  // while the bonuses 12 and 7 of level 4 stay.
  message->CurrentLevel = 9;
  WSChat::Instance().OnUpdateVipStatusMessage.Invoke(message);
  EXPECT_EQ(page->levelText->text(), "9");
  EXPECT_EQ(team->CurrentTeamInfo()->Vip->RewardBonus, 12);
  EXPECT_EQ(team->CurrentTeamInfo()->Vip->MediaBonus, 7);
}

TEST_F(ShopPageTest, ARefusedHideVipPutsTheToggleBack) {
  ShopPage* page = OpenFromFooter();
  ASSERT_NE(page, nullptr);
  Peer().Script("/Market/SetHideVip", {ScriptedAnswer::Json(200, "false")});
  // The press turns the toggle on at once, before the server has agreed.
  Press(page->hideVipToggle->gameObject());
  ASSERT_TRUE(client.harness.StepUntilRequested("/Market/SetHideVip"));
  client.harness.AwaitAnswers();
  ASSERT_TRUE(client.harness.StepUntil([&] { return !page->hideVipToggle->isOn(); }));
  EXPECT_FALSE(team->CurrentTeamInfo()->Vip->HideLevel);
  // Putting it back sent nothing more.
  client.harness.Driver().Step(5);
  EXPECT_EQ(Peer().Requests("/Market/SetHideVip").size(), 1u);
  // An accepted change keeps the toggle and the status.
  Peer().Script("/Market/SetHideVip", {});
  Press(page->hideVipToggle->gameObject());
  // Waits on the team's status and not on the toggle, which the press alone has already turned on.
  ASSERT_TRUE(client.harness.StepUntil([&] { return team->CurrentTeamInfo()->Vip->HideLevel; }));
  EXPECT_TRUE(page->hideVipToggle->isOn());
}

TEST_F(ShopPageTest, APromoCodeAsksBeforeOverwritingARunningPromotion) {
  ShopPage* page = OpenFromFooter();
  ASSERT_NE(page, nullptr);
  page->promoInput->text("WINTER");
  // No promotion yet: straight to the server, then the promotion is read.
  Press(page->activateButton->gameObject());
  // The promotion is read after the activation was accepted, so its record stands for both round
  // trips.
  ASSERT_TRUE(client.harness.StepUntil([&] { return shop->LotsPromoCode != nullptr; }));
  EXPECT_EQ(Peer().Requests("/Market/ActivatePromocode").size(), 1u);
  EXPECT_EQ(Peer().Requests("/Market/ActivatePromocode")[0].body, R"({"promocode":"WINTER"})");
  // Lets the remaining replies and their popups finish, so that the next press meets a page at
  // rest.
  client.harness.AwaitAnswers();
  client.harness.Driver().Step(5);
  // The promotion runs: the next press asks first and sends nothing.
  Press(page->activateButton->gameObject());
  ASSERT_TRUE(client.harness.StepUntil([&] { return Alert() != nullptr; }));
  client.harness.Driver().Step(5);
  EXPECT_EQ(Peer().Requests("/Market/ActivatePromocode").size(), 1u);
  // Confirming activates without asking again.
  PopupsManager::Instance()->RemovePopup(Alert(), true);
  // The alert was removed by hand, and the handler is called with true in place of pressing its
  // confirm button. The flag is what skips the question while the promotion still runs.
  page->OnPromocodeActivateClick(true);
  // The count is the total since SetUp, so 2 means one request more than before.
  ASSERT_TRUE(client.harness.StepUntilRequested("/Market/ActivatePromocode", 2));
}

class ShopRetryTest : public ShopPageTest {
 protected:
  // In this scenario the sign-in leaves out both lists and the loads that follow fail until a test
  // scripts an answer.
  ShopRetryTest() : ShopPageTest("shop-retry") {}
};

TEST_F(ShopRetryTest, TheShopAsksForMissingReferenceDataUntilItArrives) {
  // The sign-in carried neither list.
  EXPECT_EQ(shop->VipLevels, nullptr);
  EXPECT_EQ(shop->InGamePrices, nullptr);
  ShopPage* page = OpenFromFooter();
  ASSERT_NE(page, nullptr);
  // Both loads fail and are asked again on their delays, without a word to the player.
  ASSERT_TRUE(client.harness.StepUntilRequested("/Data/vip-levels", 2, std::chrono::seconds(20)));
  ASSERT_TRUE(client.harness.StepUntilRequested("/Market/GetInGamePrices", 2, std::chrono::seconds(20)));
  EXPECT_EQ(Alert(), nullptr);
  Peer().Script("/Data/vip-levels", {ScriptedAnswer::Json(200, R"([{"Level": 2, "RewardBonus": 5}])")});
  Peer().Script("/Market/GetInGamePrices", {ScriptedAnswer::Json(200, R"([{"Product": "EnergyRecoveryPriceInGold", "Price": 20}])")});
  // No new load is started here: the retries already under way pick up the scripted answers.
  ASSERT_TRUE(client.harness.StepUntil([&] { return shop->VipLevels && shop->InGamePrices; }, 3000));
  EXPECT_EQ(shop->LevelOf(2)->RewardBonus, 5);
  EXPECT_EQ(shop->PriceOf(ShopController::EnergyRecoveryPrice), 20);
  // Once both are in, nothing more is asked.
  const auto asked = Peer().Requests("/Data/vip-levels").size();
  // The count is taken at this point because the number of failed tries before it isn't fixed. The
  // 700 frames leave room for a retry that should no longer come.
  client.harness.StepFrames(700);
  EXPECT_EQ(Peer().Requests("/Data/vip-levels").size(), asked);
}

}  // namespace
}  // namespace progression_shop_page_test
