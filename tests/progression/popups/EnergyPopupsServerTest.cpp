/*
 * Tests the energy popups in the running client: buying single lots, refusals, the daily reset and
 * the full restore. The fixture signs in and keeps the team controller, whose energy and gold the
 * tests read or set. Its helpers open a popup, wait until it can be clicked and look up other
 * popups in the stack. Each test then clicks, steps frames until the client reacts and compares
 * the widgets, the team's energy and the requests the peer recorded. The peer's answers come from
 * its scenario unless a test scripts them first.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/renderers/CityOfferRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/progression/DailyTasksController.h"
#include "game/team/TeamController.h"
#include "home/main/MainScreen.h"
#include "progression/popups/RestoreEnergyPopup.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/widgets/ShellFacts.h"
#include "toolkit/timer/GameTimer.h"

namespace progression_energy_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::DailyTasksController;
using Tamvire::Game::Controllers::TeamController;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Popups::IPopup;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::CityOfferRenderer;
using Tamvire::Game::Views::Popups::RestoreEnergyPopup;
using ZRTools::Localization::LocaleManager;

// The expected label goes through the locale text, so the checks hold whatever the wording: one of
// three used is Limit(2).
std::string Limit(int left) { return LocaleManager::Instance().GetText("game.main.shop.limit.label", {engine::FormatArg(left)}); }

class EnergyPopupsServerTest : public ::testing::Test {
 protected:
  // The scenario is chosen when the client is built, before SetUp starts it, so a test that needs
  // another one derives a fixture and passes its name here.
  explicit EnergyPopupsServerTest(std::string scenario = {}) : client(std::move(scenario)) {}

  void SetUp() override {
    ASSERT_TRUE(client.StartInMain());
    ASSERT_TRUE(client.harness.StepUntil([] { return Tamvire::Game::UI::ShellFacts::LoadingScreenGone(); }));
    team = Tamvire::Game::GameRoot::Instance()->GetController<TeamController>();
    ASSERT_NE(team, nullptr);
    // Past the main screen's press guard.
    client.harness.Driver().Step(20);
  }

  peer::PeerServer& Peer() { return client.harness.Peer(); }

  IPopup* Current() { return PopupsManager::Instance()->GetCurrentPopup(); }
  // Looks only at the current popup, and is false when there is none. Use Open to find one
  // elsewhere in the stack.
  bool Shown(PopupType type) { return Current() != nullptr && Current()->Type() == type; }

  // Returns the same class for both energy popups, which differ only in their type. A timeout is
  // not reported: the caller gets what the last frame showed, null if the type was not current
  // then, so callers check for null.
  RestoreEnergyPopup* WaitFor(PopupType type) {
    RestoreEnergyPopup* shown = nullptr;
    client.harness.StepUntil([&] {
      shown = Shown(type) ? Current()->As<RestoreEnergyPopup>() : nullptr;
      // Taps reach it once its opening fade has ended.
      auto* fade = shown != nullptr ? shown->gameObject().GetComponent<engine::CanvasGroup>() : nullptr;
      return fade != nullptr && fade->alpha() >= 1;
    });
    return shown;
  }

  // Opens the restore popup through the main screen's energy button.
  RestoreEnergyPopup* OpenFromMainScreen() {
    // A null screen or button gives null instead of a crash, and the caller's ASSERT_NE then ends
    // the test.
    auto* screen = Tamvire::Game::Views::MainScreen::Instance();
    if (screen == nullptr || !screen->fillEnergyButton) return nullptr;
    client.Click(screen->fillEnergyButton->gameObject());
    return WaitFor(PopupType::RestoreEnergyPopup);
  }

  CityOfferRenderer& Row(RestoreEnergyPopup& popup, std::size_t i) { return *popup._offerRenderers.at(i).Get(); }

  // Alerts open on top of the popup: the first of the stack that is one.
  IPopup* Open(PopupType type) {
    for (IPopup* open : PopupsManager::Instance()->Stack())
      if (open != nullptr && open->Type() == type) return open;
    return nullptr;
  }

  // Empty when there is no alert or it has no title, so the comparison in the test fails with a
  // message instead of following a null pointer.
  std::string AlertTitle() {
    auto* alert = dynamic_cast<BasePopup*>(Open(PopupType::AlertPopup));
    return alert != nullptr && alert->_basePopupControls.title ? alert->_basePopupControls.title->text() : std::string();
  }

  app_test::ClientFixture client;
  TeamController* team = nullptr;
};

// Follows one popup through three purchases: a used-up lot, one that leaves the energy below the
// maximum, and one that fills it.
TEST_F(EnergyPopupsServerTest, TheLotsAreSortedLimitedAndBoughtUntilTheEnergyIsFull) {
  RestoreEnergyPopup* popup = OpenFromMainScreen();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->_offerRenderers.size(), 3u);
  // The sign-in's lots 25 (one of three used), 100 (one of one left) and 50
  // (used up), smallest first.
  EXPECT_EQ(Row(*popup, 0)._amount->text(), "25");
  EXPECT_EQ(Row(*popup, 0)._limit->text(), Limit(2));
  EXPECT_EQ(Row(*popup, 1)._amount->text(), "50");
  EXPECT_EQ(Row(*popup, 1)._limit->text(), Limit(0));
  EXPECT_FALSE(Row(*popup, 1)._buy->interactable());
  // The lot of 100 shows the locale's maximum text in place of its number; the smaller lots show
  // their amounts.
  EXPECT_EQ(Row(*popup, 2)._amount->text(), LocaleManager::Instance().GetText("game.auction.popups.maxLvl"));
  EXPECT_EQ(Row(*popup, 2)._price->text(), "40");

  // The used-up lot sends nothing.
  Peer().ClearRequests();
  client.Click(Row(*popup, 1)._buy->gameObject());
  // Ten frames in which a request would have gone out, so the empty list below is not merely too
  // early.
  client.harness.Driver().Step(10);
  EXPECT_TRUE(Peer().Requests("Energy/BuyEnergyLot").empty());

  // A lot short of the maximum: the server's energy, one use more, still open.
  client.Click(Row(*popup, 0)._buy->gameObject());
  // The energy starts at 37, so 62 is the lot of 25 added once.
  ASSERT_TRUE(client.harness.StepUntil([&] { return team->TeamData()->energy() == 62; }));
  const auto sent = Peer().Requests("Energy/BuyEnergyLot");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body, "25") << "the lot's amount is the whole body";
  // Two of three are now used, which leaves one. The same popup shows it without being reopened.
  EXPECT_EQ(Row(*popup, 0)._limit->text(), Limit(1));
  EXPECT_TRUE(Shown(PopupType::RestoreEnergyPopup));

  // A lot that fills the energy closes the popup.
  Peer().Script("Energy/BuyEnergyLot", {peer::ScriptedAnswer::Json(200, "100")});
  client.Click(Row(*popup, 2)._buy->gameObject());
  // The scripted 100 is the new total and not an amount to add: the energy ends at exactly 100.
  ASSERT_TRUE(client.harness.StepUntil([&] { return !Shown(PopupType::RestoreEnergyPopup); }));
  EXPECT_EQ(team->TeamData()->energy(), 100);
}

// Runs each refusal code through the same open popup. Nothing may carry over from one case to the
// next, so energy and limit are compared with their starting values every time.
TEST_F(EnergyPopupsServerTest, ARefusedLotShowsItsAlertAndChangesNothing) {
  struct Case {
    const char* code;
    const char* title;  // none: no alert
  };
  // The codes are sent as the error of a bad request. The last two expect the same title, that of
  // a network error.
  const std::vector<Case> cases = {{"none", nullptr},
                                   {"limit", "jqw.popups.shop.limitReached"},
                                   {"not_enough_gold", "game.main.popup.title.notenoughgold"},
                                   {"server_busy", "jqw.popups.rooms.networkError"},
                                   {"", "jqw.popups.rooms.networkError"}};
  RestoreEnergyPopup* popup = OpenFromMainScreen();
  ASSERT_NE(popup, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Peer().ClearRequests();
    Peer().Script("Energy/BuyEnergyLot", {peer::ScriptedAnswer::BadRequest({{"", {c.code}}})});
    client.Click(Row(*popup, 0)._buy->gameObject());
    ASSERT_TRUE(client.harness.StepUntilRequested("Energy/BuyEnergyLot"));
    // The request has arrived at this point, but its answer may still be on the way. Without this
    // wait the case that expects no alert could pass before the refusal was handled.
    ASSERT_TRUE(client.harness.AwaitAnswers());
    if (c.title != nullptr) {
      ASSERT_TRUE(client.harness.StepUntil([&] { return Open(PopupType::AlertPopup) != nullptr; }));
      EXPECT_EQ(AlertTitle(), LocaleManager::Instance().GetText(c.title));
      // Has to go before the next case: Open would find this alert again, and a code that raised
      // none would still seem to show one.
      PopupsManager::Instance()->RemovePopup(PopupType::AlertPopup, true);
    } else {
      client.harness.Driver().Step(10);
      EXPECT_FALSE(Open(PopupType::AlertPopup) != nullptr);
    }
    // The restore popup must have stayed open under the alert and be current again, as the next
    // case clicks in it.
    ASSERT_TRUE(client.harness.StepUntil([&] { return Shown(PopupType::RestoreEnergyPopup); }));
    EXPECT_EQ(team->TeamData()->energy(), 37);
    EXPECT_EQ(Row(*popup, 0)._limit->text(), Limit(2));
  }
}

// Lets the reset pass while the popup is open and checks that the limits are renewed and the tasks
// requested once, not on every frame after zero.
TEST_F(EnergyPopupsServerTest, TheDailyResetRenewsTheLimitsAndReloadsOnce) {
  auto* daily = Tamvire::Game::GameRoot::Instance()->GetController<DailyTasksController>();
  ASSERT_NE(daily, nullptr);
  bool loaded = false;
  // The reset time is part of the daily model, so the model has to be loaded before the test can
  // move it.
  daily->GetTasksData([&] { loaded = true; }, true);
  ASSERT_TRUE(client.harness.StepUntil([&] { return loaded; }));
  ASSERT_NE(daily->Model(), nullptr);
  // The reset lies a few seconds ahead; the reload's answer keeps it there.
  const std::int64_t peerNow = Peer().Clock().Now();
  // Taking the time left until peerNow away from peerNow gives the game timer's own present, and 3
  // seconds are added to that. If the timer sees peerNow 2 seconds ahead, Time becomes peerNow +
  // 1, which is 3 seconds away for the timer.
  daily->Model()->Time = peerNow - GameTimer::TimeLeftSeconds(peerNow) + 3;
  // Drops the load made above, so that the count of one below is the reload alone.
  Peer().ClearRequests();
  RestoreEnergyPopup* popup = OpenFromMainScreen();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->_timer->text().empty());
  // The old limit is checked while the reset is still ahead; otherwise the renewed one further
  // down would prove nothing.
  EXPECT_EQ(Row(*popup, 1)._limit->text(), Limit(0));
  ASSERT_TRUE(client.harness.StepUntil([&] { return popup->IsUpdating(); }));
  ASSERT_TRUE(client.harness.StepUntilRequested("Quests/GetDailyQuests"));
  ASSERT_TRUE(client.harness.AwaitAnswers());
  // Leaves 200 frames for a second reload to show up before the requests are counted.
  client.harness.Driver().Step(200);
  EXPECT_EQ(Peer().Requests("Quests/GetDailyQuests").size(), 1u) << "one reload while the popup is shown";
  // The used counts are back to zero: the first lot goes from two left to its full three, the
  // second from none to its full two, which enables its button again.
  EXPECT_EQ(Row(*popup, 0)._limit->text(), Limit(3));
  EXPECT_EQ(Row(*popup, 1)._limit->text(), Limit(2));
  EXPECT_TRUE(Row(*popup, 1)._buy->interactable());
}

// Covers both outcomes of the pay button, once from the restore popup and once straight from the
// notice.
TEST_F(EnergyPopupsServerTest, ThePayButtonWithoutACallbackBuysOrGoesToTheShop) {
  // Short of gold: the shop, both energy popups closed, nothing sent.
  PopupsManager::Instance()->AddPopup(PopupType::NotEnoughEnergy);
  RestoreEnergyPopup* notice = WaitFor(PopupType::NotEnoughEnergy);
  ASSERT_NE(notice, nullptr);
  ASSERT_TRUE(notice->_show);
  // The notice leads on to the restore popup.
  client.Click(notice->_show->gameObject());
  // Found by its type, since notice and restore popup share a class; the wait also covers its
  // opening fade.
  RestoreEnergyPopup* popup = WaitFor(PopupType::RestoreEnergyPopup);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(client.harness.StepUntil([&] { return Open(PopupType::NotEnoughEnergy) == nullptr; }));
  EXPECT_FALSE(popup->_price->text().empty());
  // Set only in the client's own data, so the way to the shop is decided there, before the peer is
  // asked.
  team->TeamData()->gold(0);
  Peer().ClearRequests();
  client.Click(popup->_pay->gameObject());
  auto* navigator = dynamic_cast<Tamvire::Game::Navigation::PageNavigatorManager*>(
      Tamvire::Game::Navigation::PageNavigatorManager::Instance());
  ASSERT_TRUE(client.harness.StepUntil([&] { return !Shown(PopupType::RestoreEnergyPopup); }));
  EXPECT_EQ(navigator->SelectedPage(), NavigationPageTypes::Shop);
  EXPECT_TRUE(Peer().Requests("Energy/BuyEnergy").empty());

  // With the gold: the full restore, the server's energy, the popup closed.
  team->TeamData()->gold(1000);
  // The notice is opened afresh, because the first part closed both popups on its way to the shop.
  PopupsManager::Instance()->AddPopup(PopupType::NotEnoughEnergy);
  notice = WaitFor(PopupType::NotEnoughEnergy);
  ASSERT_NE(notice, nullptr);
  client.Click(notice->_pay->gameObject());
  // The full restore has its own request, Energy/BuyEnergy, while the lots use
  // Energy/BuyEnergyLot.
  ASSERT_TRUE(client.harness.StepUntilRequested("Energy/BuyEnergy"));
  ASSERT_TRUE(client.harness.StepUntil([&] { return !Shown(PopupType::NotEnoughEnergy); }));
  EXPECT_EQ(team->TeamData()->energy(), 100);
}

// The same fixture and helpers with a peer whose scenario refuses purchases by itself.
class EnergyErrorsScenarioTest : public EnergyPopupsServerTest {
 protected:
  EnergyErrorsScenarioTest() : EnergyPopupsServerTest("energy-errors") {}
};

// Nothing is scripted here, so the refusal comes from the scenario. The alert must match the one
// for the scripted limit code, and the energy must stay at 37.
TEST_F(EnergyErrorsScenarioTest, TheScenarioRefusesTheLotAtItsLimit) {
  RestoreEnergyPopup* popup = OpenFromMainScreen();
  ASSERT_NE(popup, nullptr);
  client.Click(Row(*popup, 0)._buy->gameObject());
  ASSERT_TRUE(client.harness.StepUntil([&] { return Open(PopupType::AlertPopup) != nullptr; }));
  EXPECT_EQ(AlertTitle(), LocaleManager::Instance().GetText("jqw.popups.shop.limitReached"));
  EXPECT_EQ(team->TeamData()->energy(), 37);
}

}  // namespace
}  // namespace progression_energy_test
