/*
 * Checks the ten-pack popup in a started client: one test covers its prices and season coins, the
 * other a purchase that starts on the season page and ends in the reveal. Prices, constants and
 * balances are written straight into the client's models, and the popup's labels are then compared
 * with ten times the single pack's figures. Refused purchases are recognised by an alert together
 * with an empty request log. Popups are looked up in the whole stack, because an alert or a reveal
 * lies over the ten-pack popup.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common/OpenedStaffPackData.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/fakes/FakeAnalyticsService.h"
#include "engine/ui/CanvasGroup.h"
#include "game/matches/SeasonController.h"
#include "game/progression/ShopController.h"
#include "game/team/TeamController.h"
#include "matches/season/SeasonMatchRenderer.h"
#include "matches/season/SeasonPage.h"
#include "progression/popups/Packsx10Popup.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/widgets/ShellFacts.h"

namespace progression_packs_x10_test {
namespace {

using Tamvire::Game::GameData;
using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::SeasonController;
using Tamvire::Game::Controllers::ShopController;
using Tamvire::Game::Controllers::TeamController;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Popups::IPopup;
using Tamvire::Game::Popups::OpenedStaffPackData;
using Tamvire::Game::Popups::Packsx10Popup;
using Tamvire::Game::Popups::PopupsManager;
using ZRTools::Localization::LocaleManager;

class PacksX10PopupServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(client.StartInMain());
    ASSERT_TRUE(client.harness.StepUntil([] { return Tamvire::Game::UI::ShellFacts::LoadingScreenGone(); }));
    root = Tamvire::Game::GameRoot::Instance();
    team = root->GetController<TeamController>();
    season = root->GetController<SeasonController>();
    shop = root->GetController<ShopController>();
    // The tests read and change the season model, so the season's first fetch has to be over
    // before a body starts.
    ASSERT_TRUE(client.harness.StepUntil([&] { return season->FirstFetchDone(); }));
    auto& constants = GameData::GSConstData();
    // Fixed constants behind the expected texts: 12 a pack makes a season cost of 120, and 3 and 4
    // coins a pack make 30 and 40 without the boost.
    constants.SeasonPackPrice(12);
    constants.SeasonPackBlue(3);
    constants.SeasonPackRed(4);
    constants.SeasonBoostPerc(20);
  }

  peer::PeerServer& Peer() { return client.harness.Peer(); }

  // The first popup of the stack of this type (alerts and reveals open on top).
  IPopup* Open(PopupType type) {
    for (IPopup* open : PopupsManager::Instance()->Stack())
      if (open != nullptr && open->Type() == type) return open;
    return nullptr;
  }

  // For the test that needs no page: the popup is added directly and then awaited in the same way
  // as one opened by a tap.
  Packsx10Popup* OpenPopup() {
    PopupsManager::Instance()->AddPopup(PopupType::PacksX10Popup);
    return WaitForPopup();
  }

  // Null means that the last step tested found no such popup. The pointer is looked up again on
  // each step, so it is not kept from an earlier frame.
  Packsx10Popup* WaitForPopup() {
    Packsx10Popup* shown = nullptr;
    client.harness.StepUntil([&] {
      IPopup* open = Open(PopupType::PacksX10Popup);
      shown = open != nullptr ? open->As<Packsx10Popup>() : nullptr;
      // Taps reach it once its opening fade has ended.
      auto* fade = shown != nullptr ? shown->gameObject().GetComponent<engine::CanvasGroup>() : nullptr;
      return fade != nullptr && fade->alpha() >= 1;
    });
    return shown;
  }

  // The empty string stands for no alert, for one that is not a BasePopup and for one without a
  // title control, so a comparison with a real title fails in each of these cases.
  std::string AlertTitle() {
    auto* alert = dynamic_cast<BasePopup*>(Open(PopupType::AlertPopup));
    return alert != nullptr && alert->_basePopupControls.title ? alert->_basePopupControls.title->text() : std::string();
  }

  // Changes the product's first entry in place and appends one only when there is none, so no
  // second entry with another price arises for the same product. The price list itself must exist;
  // the caller asserts that first.
  void SetPrice(std::string_view product, int price) {
    for (auto& entry : *shop->InGamePrices) {
      if (entry.Product == product) {
        entry.Price = price;
        return;
      }
    }
    shop->InGamePrices->push_back({});
    shop->InGamePrices->back().Product = std::string(product);
    shop->InGamePrices->back().Price = price;
  }

  app_test::ClientFixture client;
  // Borrowed from the game root in SetUp; the fixture does not delete them.
  Tamvire::Game::Controllers::IGameRoot* root = nullptr;
  TeamController* team = nullptr;
  SeasonController* season = nullptr;
  ShopController* shop = nullptr;
};

TEST_F(PacksX10PopupServerTest, PricesAreTenPacksAndTheSeasonCoinsCarryTheBoost) {
  ASSERT_NE(season->ModelSimple(), nullptr) << "the stand-in runs a season";
  ASSERT_TRUE(shop->InGamePrices);
  // Prices of a single pack: 50 and 70 have to show up as 500 and 700 in the popup.
  SetPrice(Packsx10Popup::RegularPriceKey, 50);
  SetPrice(Packsx10Popup::RedPriceKey, 70);
  // The expected coins are for ten packs, and the rounding comes before the tenfold: 3.6 becomes 4
  // and then 40, where ten times 3.6 would give 36.
  struct Case {
    bool boost;
    const char* blue;
    const char* red;
  };
  // 3 and 4 coins a pack; a 20 % boost gives 3.6 -> 4 and 4.8 -> 5.
  for (const Case& c : {Case{false, "30", "40"}, Case{true, "40", "50"}}) {
    SCOPED_TRACE(c.boost);
    // Set before the popup opens, because its texts are compared as soon as it has faded in.
    season->ModelSimple()->BoostPurchased = c.boost;
    Packsx10Popup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_packBluePrice->text(), "500");
    EXPECT_EQ(popup->_packRedPrice->text(), "700");
    EXPECT_EQ(popup->_packSeasonCost->text(), "120");
    EXPECT_TRUE(popup->_seasonBlueGo->activeSelf());
    EXPECT_EQ(popup->_seasonBlue->text(), c.blue);
    EXPECT_EQ(popup->_seasonRed->text(), c.red);
    // The lookup returns the first popup of this type in the stack, so the old one has to go
    // before the next pass opens its own. The two frames after it let the removal take effect.
    PopupsManager::Instance()->RemovePopup(PopupType::PacksX10Popup, true);
    client.harness.Driver().Step(2);
  }

  // A season that ends hides both season holders at once.
  Packsx10Popup* popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Peer().Hub().Push("SeasonStatusChanged", "[false]"));
  // Waits for the blue holder only. The red one is then checked without another step, so both must
  // have been hidden by the same update.
  ASSERT_TRUE(client.harness.StepUntilWithin([&] { return !popup->_seasonBlueGo->activeSelf(); }));
  EXPECT_FALSE(popup->_seasonRedGo->activeSelf());

  // The hub's wallet replaces the coins.
  ASSERT_TRUE(Peer().Hub().PushFixture("UpdateCurrencies"));
  ASSERT_TRUE(client.harness.StepUntilWithin([&] { return team->TeamData()->coins() == 36000; }));
}

TEST_F(PacksX10PopupServerTest, ShortCoinsSendNothingAndTheSeasonPageOpensTheBlueTenPack) {
  auto analytics = std::make_shared<engine::FakeAnalyticsService>();
  // Installed before the page is opened, so the events of the whole visit are recorded. The test
  // keeps its own pointer to read them at the end.
  engine::PlatformServices::Analytics(analytics);
  auto* navigator = Tamvire::Game::Navigation::PageNavigatorManager::Instance();
  navigator->GotoPage(NavigationPageTypes::Season);
  auto* page = Tamvire::Game::Views::Pages::SeasonPage::Instance();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(client.harness.StepUntil([&] { return page->IsVisible(); }));
  // Twenty more frames take the tap past the page buttons' press guard.
  client.harness.Driver().Step(20);
  client.Click(page->_packsX10Btn->gameObject());
  Packsx10Popup* popup = WaitForPopup();
  ASSERT_NE(popup, nullptr);
  // The stand-in's regular pack costs 5000: ten are 50000, more than 48250.
  EXPECT_EQ(popup->_packBluePrice->text(), "50000");
  // Cleared once, ahead of both refused taps, so the empty logs checked further down speak for the
  // two of them.
  Peer().ClearRequests();
  client.Click(popup->_packBlueButton->gameObject());
  ASSERT_TRUE(client.harness.StepUntil([&] { return Open(PopupType::AlertPopup) != nullptr; }));
  EXPECT_EQ(AlertTitle(), LocaleManager::Instance().GetText("game.main.popup.title.notenoughmoney"));
  // Without this removal the next wait for an alert would be met at once by the old one.
  PopupsManager::Instance()->RemovePopup(PopupType::AlertPopup, true);

  // Season coins short of ten season packs: the season alert, nothing sent.
  season->ModelSimple()->Coins = 119;
  // Ten season packs at 12 cost 120, so a balance of 119 is the largest that must be refused.
  client.Click(popup->_packSeasonButton->gameObject());
  ASSERT_TRUE(client.harness.StepUntil([&] { return Open(PopupType::AlertPopup) != nullptr; }));
  EXPECT_EQ(AlertTitle(), LocaleManager::Instance().GetText("season.notEnoughCurrency"));
  PopupsManager::Instance()->RemovePopup(PopupType::AlertPopup, true);
  // Gives a request that should not exist time to reach the log before the log is found empty.
  client.harness.Driver().Step(5);
  EXPECT_TRUE(Peer().Requests("Packs/BuyRegularPackX10").empty());
  EXPECT_TRUE(Peer().Requests("Packs/BuySeasonModePackX10").empty());

  // 60000 covers the 50000 for ten packs. The popup is still the one opened before, so it has to
  // go by the balance at the time of the tap.
  team->TeamData()->coins(60000);
  client.Click(popup->_packBlueButton->gameObject());
  ASSERT_TRUE(client.harness.StepUntilRequested("Packs/BuyRegularPackX10"));
  ASSERT_TRUE(client.harness.StepUntil([&] { return Open(PopupType::OpenedStaffPackPopup) != nullptr; }));
  // The pointer form of any_cast gives null for another type instead of throwing, which the next
  // assertion relies on. The result points into the popup's own data, so it is read while the
  // reveal is open.
  const auto* data = std::any_cast<OpenedStaffPackData>(&Open(PopupType::OpenedStaffPackPopup)->GetData());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->fill, OpenedStaffPackData::Fill::X10);
  std::vector<std::string> names;
  // Both spellings are searched because the two expected names differ in the case of the x.
  // Comparing the whole list also fixes their order and rules out a repeated event.
  for (const auto& [name, parameters] : analytics->events) {
    if (name.find("x10") != std::string::npos || name.find("X10") != std::string::npos) names.push_back(name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"OpenPackX10", "OpenPack-Regular-x10"}));
}

}  // namespace
}  // namespace progression_packs_x10_test
