/*
 * Taps through the olymp popup of the city as a signed-in client would and checks the result on
 * the popup's widgets, on the controller's fields and in the requests recorded by the peer. Open
 * has to come first, as it finds the popup and lets its loading settle; PickRole then switches the
 * role on which the slots, the bot and the match depend. The tests also write controller fields
 * directly to reach states such as a finished ladder or a used-up offer. Request checks compare
 * with a count taken beforehand where the same request may have gone out earlier.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "city/views/CityBuildingView.h"
#include "city/views/CityPage.h"
#include "city/views/CityPopupOlymp.h"
#include "common/olymp/OlympPayTokensPopup.h"
#include "common/renderers/CityOfferRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextCase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Toggle.h"
#include "game/city/CityController.h"
#include "game/team/PlayerTeamModel.h"
#include "matches/season/OlympRewardHolderView.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "tests/city/SignedInClientTest.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/locale/LocaleManager.h"

namespace city_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::CityController;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Popups::IPopup;
using Tamvire::Game::Views::CityBuildingView;
using Tamvire::Game::Views::CityPopupOlymp;
using Tamvire::Game::Views::OlympRewardHolderView;
using Tamvire::Game::Views::Pages::CityPage;
using BuildingType = Network::Data::Enums::BuildingType;
using Role = JQW::Domain::Models::Enums::Role;

// The signed-in client in the city of the scenario city-olymp, with the
// olymp popup opened by a tap on its building.
class CityOlympPopupTest : public CityBuildingTest {
 protected:
  CityOlympPopupTest() : CityBuildingTest("city-olymp") {}
  // The number of leaderboard requests is taken before the tap, so the wait further down ends on a
  // request that the opening itself caused. The last wait lets the answers arrive, so that a test
  // starts on a filled popup. A failed ASSERT leaves just this method, which is why callers wrap
  // it in ASSERT_NO_FATAL_FAILURE.
  void Open() {
    CityBuildingView* building = nullptr;
    ASSERT_NO_FATAL_FAILURE(ReadyToOpen(BuildingType::Olymp, building));
    const std::size_t boards = client.Peer().Requests("City/GetOlympLeaderboard").size();
    Click(building->gameObject());
    olymp = dynamic_cast<CityPopupOlymp*>(page->Popup(BuildingType::Olymp));
    ASSERT_NE(olymp, nullptr);
    ASSERT_TRUE(olymp->Shown());
    ASSERT_TRUE(Run([&] { return client.Peer().Requests("City/GetOlympLeaderboard").size() > boards; }, 600));
    ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); }));
  }
  // The index is a position in the row of toggles, not a Role value: 0 is the left attacker and 1
  // the central one. The wait lets whatever the switch loads arrive before the caller reads the
  // popup.
  void PickRole(std::size_t index) {
    Click(olymp->_roleToggles[index]->gameObject());
    ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); }));
  }

  // Null until Open has run; the tests use it without a check of their own.
  CityPopupOlymp* olymp = nullptr;
};

TEST_F(CityOlympPopupTest, TheCentralAttackersPlayAndTheShopSells) {
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(olymp->SelectedRole(), Role::LeftAttacker);
  EXPECT_TRUE(olymp->_roleToggles[0]->isOn());
  EXPECT_EQ(Text(olymp->_tokens), "3/10");

  // Slots 2 and 1 of the central attackers: the first two slots, the power
  // their sum.
  ASSERT_NO_FATAL_FAILURE(PickRole(1));
  EXPECT_EQ(olymp->SelectedRole(), Role::CentralAttacker);
  // The size and the two models are asserted, not just expected, because the lines below index and
  // dereference them. Rows follow the slot number: row 0 holds slot 1, row 1 holds slot 2, and row
  // 2 has no player and shows its empty look.
  ASSERT_EQ(olymp->_slots.size(), 3u);
  ASSERT_TRUE(olymp->_slots[0]->ModelInSlot());
  ASSERT_TRUE(olymp->_slots[1]->ModelInSlot());
  EXPECT_FALSE(olymp->_slots[2]->ModelInSlot());
  EXPECT_EQ(olymp->_slots[0]->ModelInSlot()->CityOlympSlot(), std::optional<int>(1));
  EXPECT_EQ(olymp->_slots[1]->ModelInSlot()->CityOlympSlot(), std::optional<int>(2));
  EXPECT_TRUE(olymp->_slots[2]->_emptySlot->activeSelf());
  EXPECT_EQ(Text(olymp->_power), ::ExtensionMethods::FormatPower(1350.5));
  EXPECT_EQ(Text(olymp->_powerTitle),
            ZRTools::Localization::LocaleManager::Instance().GetText(
                "city.olymp.power", {engine::FormatArg(Loc("jqw.players.state.CentralAttacker"))}));
  // The next bot of the role's ladder.
  EXPECT_TRUE(olymp->_botGoPlay->activeSelf());
  EXPECT_EQ(Text(olymp->_botLevel), "Level 1<size=37><color=#ffffffa0>/20</color></size>");
  EXPECT_EQ(Text(olymp->_botReward), "10");

  // The leaderboard: twenty rows, the own club's marked.
  Click(olymp->_tgLeaders->gameObject());
  ASSERT_TRUE(olymp->_goLeaders->activeSelf());
  EXPECT_FALSE(olymp->_goBot->activeSelf());
  // The list may not have built its rows when the tab opens, so the fifth row is awaited before
  // its component is read. Row 0 is checked further down to show that the mark is not put on other
  // clubs.
  ASSERT_TRUE(Run([&] { return olymp->_leadersListView->RowAt(4) != nullptr; }, 120));
  EXPECT_EQ(olymp->_leadersListView->RowCount(), 20);
  auto* own = olymp->_leadersListView->RowAt(4)->GetComponent<Tamvire::Game::Views::Renderers::OlympLeaderboardItemRenderer>();
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(own->IsMe());
  EXPECT_FALSE(olymp->_leadersListView->RowAt(0)
                   ->GetComponent<Tamvire::Game::Views::Renderers::OlympLeaderboardItemRenderer>()
                   ->IsMe());
  Click(olymp->_tgBot->gameObject());
  ASSERT_TRUE(olymp->_goBot->activeSelf());

  // The match.
  Click(olymp->_botPlay->gameObject());
  // The run and the input lock are expected straight after the tap, without waiting for an answer.
  // Both are checked again after the result popup is up, when the run ends and the lock has to be
  // gone.
  EXPECT_TRUE(olymp->MatchRunning());
  EXPECT_TRUE(Locked());
  ASSERT_TRUE(Run([&] { return Shown(PopupType::MatchWinLooseOlympPopup) != nullptr; }, 900));
  ASSERT_EQ(client.Peer().Requests("City/PlayOlympMatch").size(), 1u);
  IPopup* popup = Shown(PopupType::MatchWinLooseOlympPopup);
  EXPECT_EQ(Text(popup->As<BasePopup>()->_basePopupControls.winTextField.Get()), "3 : 1");
  auto* line = popup->PopupObject().GetComponentInChildren<OlympRewardHolderView>(true);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->ShownKind(), std::optional<int>(16384));
  EXPECT_EQ(Text(line->_amount), "50");
  ASSERT_TRUE(Run([&] { return !olymp->MatchRunning(); }, 300));
  EXPECT_FALSE(Locked());
  // The result popup is taken down and the client settled before the shop button is tapped.
  Tamvire::Game::Popups::PopupsManager::Instance()->RemovePopup(PopupType::MatchWinLooseOlympPopup, true);
  ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); }));

  // The shop: a row per offer; a purchase, then a reset (one offer is used up).
  Click(olymp->_btnShop->gameObject());
  ASSERT_TRUE(olymp->_shop->activeSelf());
  ASSERT_EQ(olymp->OfferRows().size(), 2u);
  Click(olymp->OfferRows()[0]->_buy->gameObject());
  ASSERT_TRUE(Run([&] { return !client.Peer().Requests("City/BuyInShop").empty(); }, 300));
  EXPECT_EQ(client.Peer().Requests("City/BuyInShop").back().body, "1") << "the rows stand by ascending id";
  // The purchase has to be answered before the reset is tapped. The shop must still be open then,
  // as the reset button is used without opening it again.
  ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); }));
  ASSERT_TRUE(olymp->_shop->activeSelf());
  Click(olymp->_resetLimits->gameObject());
  ASSERT_TRUE(Run([&] { return !client.Peer().Requests("City/ResetLimits").empty(); }, 300));
}

TEST_F(CityOlympPopupTest, RefusalsAndGuardsSendNothing) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // No slotted player of the role: the alert, no match.
  ASSERT_NO_FATAL_FAILURE(PickRole(3));
  // The missing request is checked once the alert is up, when the refusal has already been
  // decided; checked right after the tap, it would prove little.
  Click(olymp->_botPlay->gameObject());
  ASSERT_TRUE(Run([&] { return Shown(PopupType::AlertPopup) != nullptr; }, 300));
  EXPECT_TRUE(client.Peer().Requests("City/PlayOlympMatch").empty());
  EXPECT_FALSE(olymp->MatchRunning());
  // Removed so that the later wait for an alert, after the refused reset, cannot be met by this
  // one.
  Tamvire::Game::Popups::PopupsManager::Instance()->RemovePopup(PopupType::AlertPopup, true);

  // Ten tokens: nothing to buy.
  city->OlympTokens = 10;
  Click(olymp->_buyTokens->gameObject());
  // There is no event to wait for when nothing should happen, so a fixed time runs before the
  // check.
  RunSeconds(0.3);
  EXPECT_EQ(Shown(PopupType::OlympPayTokentsPopup), nullptr);

  // The reset: refused while every offer has purchases left.
  struct Case {
    std::vector<int> bought;
    bool allAvailable;
  };
  // Each list holds the purchases per offer. For the second offer 4 still leaves one and 5 uses it
  // up; for the first, 1 is fine and 3 is too many. One used-up offer is enough for false. The
  // list {1} has no count for the second offer, which then counts as available.
  for (const Case& c : std::vector<Case>{{{1, 5}, false}, {{1, 4}, true}, {{3, 0}, false}, {{1}, true}}) {
    city->ShopLimitsBuyCount = std::make_shared<std::vector<int>>(c.bought);
    EXPECT_EQ(olymp->AllLimitsAvailable(), c.allAvailable) << c.bought.size();
  }
  city->ShopLimitsBuyCount = std::make_shared<std::vector<int>>(std::vector<int>{1, 4});
  Click(olymp->_btnShop->gameObject());
  Click(olymp->_resetLimits->gameObject());
  ASSERT_TRUE(Run([&] { return Shown(PopupType::AlertPopup) != nullptr; }, 300));
  EXPECT_TRUE(client.Peer().Requests("City/ResetLimits").empty());
  Tamvire::Game::Popups::PopupsManager::Instance()->RemovePopup(PopupType::AlertPopup, true);

  // No reset time held: no map reload when the shop timer ticks.
  city->OffersResetAt = engine::DateTime();
  const std::size_t maps = client.Peer().Requests("City/GetCityMap").size();
  RunSeconds(1.5);
  EXPECT_EQ(client.Peer().Requests("City/GetCityMap").size(), maps);
}

TEST_F(CityOlympPopupTest, TheLadderEndAndAMissingBot) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_NO_FATAL_FAILURE(PickRole(1));
  // The role's ladder finished: the finished panel, no bot looked up.
  (*city->OlympLastBot)[1] = city->MaxBot;
  const std::size_t bots = client.Peer().Requests("City/GetOlympBots").size();
  olymp->FillBot();
  EXPECT_FALSE(olymp->_botGoPlay->activeSelf());
  EXPECT_TRUE(olymp->_botGoComplete->activeSelf());
  // The next bot missing: one reload, drawn from its answer.
  (*city->OlympLastBot)[1] = 0;
  // With 0 as the last bot, the next one is level 1, and the empty list makes its lookup fail. The
  // play panel is expected at once, while the bot's data is still being reloaded.
  city->CityOlympBots = std::make_shared<std::vector<Network::Data::DataModels::CityOlympBot>>();
  olymp->FillBot();
  EXPECT_TRUE(olymp->_botGoPlay->activeSelf());
  ASSERT_TRUE(Run([&] { return client.Peer().Requests("City/GetOlympBots").size() == bots + 1; }, 300));
  ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); }));
  EXPECT_EQ(Text(olymp->_botLevel), "Level 1<size=37><color=#ffffffa0>/20</color></size>");
  // A ladder that still lacks it after that reload asks no more this show.
  city->CityOlympBots = std::make_shared<std::vector<Network::Data::DataModels::CityOlympBot>>();
  olymp->FillBot();
  RunSeconds(0.5);
  // The count stays at one above the starting number: the second miss sends nothing. Without that
  // limit, a ladder lacking the bot would be asked for again on each fill.
  EXPECT_EQ(client.Peer().Requests("City/GetOlympBots").size(), bots + 1);
  EXPECT_EQ(Text(olymp->_botLevel), "");
}

}  // namespace
}  // namespace city_test
