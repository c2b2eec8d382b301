/*
 * Checks the city page from its small helpers up to whole flows. Plain tests call the helpers on
 * records made by hand, without a client. The fixtures sign a client in under a scenario, enter
 * through the gate, tap widgets and compare labels, controller fields and the requests recorded by
 * the peer. Two pieces of state run through the flows: the static IsFlying flag, which holds back
 * the currency counters, and the match state of the page, under which pushed currencies wait until
 * the match is over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "city/views/CityBuildingView.h"
#include "common/renderers/CityOfferRenderer.h"
#include "city/views/CityPage.h"
#include "city/views/CityPopupArena.h"
#include "city/views/CityPopupHeadquarter.h"
#include "city/views/CityPopups.h"
#include "data/records/city/CityDto.h"
#include "engine/core/GameObject.h"
#include "engine/core/Timers.h"
#include "engine/text/TextCase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/city/CityController.h"
#include "game/city/NewOlympController.h"
#include "game/team/EPSController.h"
#include "game/team/PlayerTeamModel.h"
#include "team/views/collection/SelectPlayersToChangeDataSource.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/BasePopupControls.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "tests/city/SignedInClientTest.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/widgets/TextIconControl.h"

namespace city_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::CityController;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Views::CityBasePopup;
using Tamvire::Game::Views::CityBuildingView;
using Tamvire::Game::Views::CityPopupArena;
using Tamvire::Game::Views::CityPopupBank;
using Tamvire::Game::Views::CityPopupHeadquarter;
using Tamvire::Game::Views::CitySlotRenderer;
using Tamvire::Game::Controllers::EPSController;
using Tamvire::Game::Models::EPS::PlayerTeamModel;
using JQW::Application::Managers::DTOs::PlayerDto;
using Role = JQW::Domain::Models::Enums::Role;
using Rarity = JQW::Domain::Models::Enums::Rarity;
using Tamvire::Game::Views::CityRivalRenderer;
using Tamvire::Game::Views::Pages::CityPage;
using BuildingType = Network::Data::Enums::BuildingType;
using Network::Data::DataModels::BuildingDto;
using Network::Data::DataModels::BuildingInfo;

// Asks the navigator anew on each call, so it can stand inside a Run condition and notice the page
// change.
NavigationPageTypes Selected() { return Tamvire::Game::Navigation::PageNavigatorManager::Instance()->SelectedPage(); }

TEST(CityBuildingViewTest, TheLevelPictureFollowsTheStageThresholds) {
  CityBuildingView view;
  struct Case {
    int top;
    int level;
    std::optional<std::size_t> stage;
  };
  // In both tables the first edge lies at a quarter of the top: 12 / 4 = 3, so level 3 is still
  // stage 0 and level 4 is stage 1; with 60 the edge is between 15 and 16. Level 0 counts as stage
  // 0, the top itself is stage 3, and one level past the top has no stage at all.
  for (const Case& c : std::vector<Case>{{12, 0, 0}, {12, 3, 0}, {12, 4, 1}, {12, 12, 3}, {12, 13, std::nullopt},
                                         {60, 15, 0}, {60, 16, 1}, {60, 60, 3}, {60, 61, std::nullopt}}) {
    EXPECT_EQ(view.StageFor(c.level, c.top), c.stage) << "top " << c.top << " level " << c.level;
  }
}

TEST(CityBuildingViewTest, TheBadgeShowsTheGatheredIncomeAgainstItsMaximum) {
  BuildingDto building;
  building.Type = BuildingType::Shop;
  BuildingInfo info;
  info.PassiveIncomeMaximum = 100;

  // The fill is gathered income divided by the maximum, here 40 / 100 = 0.4, and the text carries
  // the same two numbers.
  building.IncomeAccumulator = 40;
  CityBuildingView::Badge badge = CityBuildingView::BadgeOf(building, &info);
  EXPECT_TRUE(badge.shown);
  EXPECT_EQ(badge.text, "40/100");
  EXPECT_FLOAT_EQ(badge.fill, 0.4f);

  // Zero income hides the badge even though a maximum is known.
  building.IncomeAccumulator = 0;
  EXPECT_FALSE(CityBuildingView::BadgeOf(building, &info).shown);

  // Without a level maximum the building's own one counts; without either,
  // or with 0, the fill stays empty. More than the maximum fills it once.
  building.IncomeAccumulator = 30;
  // Resetting the level's maximum makes the building's own value take over: 30 / 60 = 0.5.
  info.PassiveIncomeMaximum.reset();
  building.ExternalMetaPassiveIncomeMaximum = 60;
  EXPECT_FLOAT_EQ(CityBuildingView::BadgeOf(building, &info).fill, 0.5f);
  building.ExternalMetaPassiveIncomeMaximum.reset();
  // The level info may be null. With no maximum from either source the text shows 0 for it, and
  // the fill is 0 rather than the result of a division by zero.
  badge = CityBuildingView::BadgeOf(building, nullptr);
  EXPECT_EQ(badge.text, "30/0");
  EXPECT_FLOAT_EQ(badge.fill, 0);
  // 30 of 20 would be 1.5, so this is the case that needs the cap at 1.
  building.ExternalMetaPassiveIncomeMaximum = 20;
  EXPECT_FLOAT_EQ(CityBuildingView::BadgeOf(building, nullptr).fill, 1);
}

TEST(CityBasePopupTest, TheUpgradeRequirementComparesPowerOrArenaLevel) {
  CityController city;
  city.Buildings = std::make_shared<std::vector<BuildingDto>>();
  BuildingDto arena;
  arena.Type = BuildingType::Arena;
  arena.Level = 2;
  city.Buildings->push_back(arena);
  city.BuildingsMeta = std::make_shared<std::vector<BuildingInfo>>();
  // One entry is pushed twice per level, and push_back stores a copy, so changing it afterwards
  // leaves the arena's row alone. The power requirement is reset before the shop's row is pushed,
  // which leaves the shop with an arena level as its single requirement. The price of 100 times
  // the level is shared by both.
  for (int level = 1; level <= 3; ++level) {
    BuildingInfo entry;
    entry.Type = BuildingType::Arena;
    entry.Level = level;
    entry.Price = 100 * level;
    entry.RequireTeamFootballPower = 1000 * level;
    city.BuildingsMeta->push_back(entry);
    entry.Type = BuildingType::Shop;
    entry.RequireTeamFootballPower.reset();
    entry.RequireArenaLevel = level;
    city.BuildingsMeta->push_back(entry);
  }
  struct Case {
    BuildingType type;
    int level;
    int power;
    bool top;
    bool allowed;
    int price;
  };
  // The requirement and price are those of the next level. The arena at 2 looks at level 3: price
  // 300, power 3000, met by exactly 3000 and missed by 2999. The arena at 3 is at the top, so
  // there is no next level and the price is 0. The shop at 1 needs arena level 2, which the arena
  // has; at 2 it needs arena level 3, which it lacks, yet the price of 300 is still reported.
  for (const Case& c : std::vector<Case>{{BuildingType::Arena, 2, 3000, false, true, 300},
                                         {BuildingType::Arena, 2, 2999, false, false, 300},
                                         {BuildingType::Arena, 3, 0, true, false, 0},
                                         {BuildingType::Shop, 1, 0, false, true, 200},
                                         {BuildingType::Shop, 2, 0, false, false, 300}}) {
    city.MaxFootballPower = c.power;
    // The last argument is the top level for the building, here 3 for both types.
    const CityBasePopup::Upgrade upgrade = CityBasePopup::UpgradeOf(city, c.type, c.level, 3);
    SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.level);
    EXPECT_EQ(upgrade.top, c.top);
    EXPECT_EQ(upgrade.allowed, c.allowed);
    EXPECT_EQ(upgrade.met, c.allowed);
    EXPECT_EQ(upgrade.price, c.price);
  }
  // Power is set again because the last case of the loop left it at 0. The requirement text names
  // the power needed, which is read from the level 3 entry.
  city.MaxFootballPower = 3000;
  EXPECT_EQ(CityBasePopup::UpgradeOf(city, BuildingType::Arena, 2, 3).requirement, "3000");
}

// The signed-in client entering the city, in a scenario.
class CityPageTest : public SignedInClientTest {
 protected:
  // The default argument lets gtest construct this fixture by itself, while derived fixtures pass
  // the name of their scenario.
  explicit CityPageTest(std::string scenario = {}) : SignedInClientTest(std::move(scenario)) {}
  void SetUp() override {
    SignedInClientTest::SetUp();
    // A fatal failure in the base's SetUp returns from that method alone, so it is looked up here
    // before the game root is used.
    if (HasFatalFailure()) return;
    city = Tamvire::Game::GameRoot::Instance()->GetController<CityController>();
    ASSERT_NE(city, nullptr);
  }
  // Enters through the gate and waits for the page's fill.
  void Enter() {
    CityPage::GoHere();
    // The page being selected and the map being loaded are separate conditions, and the tests need
    // both: they read widgets of the page as well as records of the controller. The page is looked
    // up after the client has settled.
    ASSERT_TRUE(Run([&] { return Selected() == NavigationPageTypes::City && city->MapLoaded; }, 900));
    ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); }));
    page = engine::GameObject::FindObjectOfType<CityPage>(true);
    ASSERT_NE(page, nullptr);
    RunSeconds(0.3);
  }
  // Gives null when the page has no view of the type. Most callers dereference the result at once,
  // so they rely on the page having the building. Enter must have run before, as it sets the page;
  // empty entries in the list are skipped.
  CityBuildingView* View(BuildingType type) const {
    for (const auto& view : page->_buildings) {
      if (view && view->_type == type) return view.Get();
    }
    return nullptr;
  }

  // Opens the arena by a tap on its building and waits for the fresh rivals.
  CityPopupArena* OpenArena() {
    Click(View(BuildingType::Arena)->gameObject());
    auto* arena = dynamic_cast<CityPopupArena*>(page->Popup(BuildingType::Arena));
    // An ASSERT needs a function returning void, so failures here come back as null and the caller
    // asserts on the pointer. Null also means that the request or the three rows did not turn up
    // in time.
    if (arena == nullptr) return nullptr;
    if (!Run([&] { return !client.Peer().Requests("City/GetRivals").empty() && arena->_renderers.size() == 3; }, 600)) {
      return nullptr;
    }
    RunSeconds(0.2);
    return arena;
  }
  // Also false when the result popup is not up. A test that expects a holder to be off must
  // therefore wait for the popup first, or the check would pass for the wrong reason.
  bool ResultHolder(const std::string& name) {
    auto* popup = Shown(PopupType::MatchWinLoosePopup);
    return popup != nullptr && HolderOn(popup, name);
  }

  CityController* city = nullptr;
  // Null until Enter has run, unlike the controller, which SetUp finds.
  CityPage* page = nullptr;
};

TEST_F(CityPageTest, TheGateLoadsTheLadderAndTheMapBeforeTheCityOpens) {
  auto* olymp = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::NewOlympController>();
  ASSERT_NE(olymp, nullptr);
  // No ladder is held before the gate is used, so the single ladder request counted below belongs
  // to the entry.
  ASSERT_EQ(olymp->Model, nullptr);
  Enter();
  EXPECT_EQ(client.Peer().Requests("Olymp/GetUsersOlymp").size(), 1u);
  EXPECT_FALSE(client.Peer().Requests("City/GetCityMap").empty());
  EXPECT_EQ(Shown(PopupType::AlertPopup), nullptr);
  // The counters and the pack as the map gave them.
  EXPECT_EQ(Text(page->_cityCurrency->_label), "12500");
  EXPECT_EQ(Text(page->_cityTokens->_label), "3");
  EXPECT_EQ(Text(page->_cityFans->_label), "840");
  EXPECT_EQ(Text(page->_packPrice), "5");
  // The next token is 30 minutes away.
  EXPECT_TRUE(page->_nextTokenBlock->activeSelf());
  EXPECT_FALSE(page->_gainTokenBlock->activeSelf());
}

TEST_F(CityPageTest, ATokenTimeBeyondTenDaysCountsAsNone) {
  Enter();
  // The two offsets lie outside the accepted span on either side: 11 * 86400 = 950400 seconds is
  // past ten days, and -5 is already gone. OnTick is called directly, so the blocks are redrawn
  // without waiting for the page's own tick.
  for (std::int64_t ahead : {11 * 86400, -5}) {
    city->TokenTimer = GameTimer::ToDateTime(GameTimer::TimeStamp() + ahead);
    page->OnTick();
    EXPECT_FALSE(page->_nextTokenBlock->activeSelf()) << ahead;
    EXPECT_TRUE(page->_gainTokenBlock->activeSelf()) << ahead;
  }
  // Possible because the last case leaves the gain block showing.
  Click(page->_gainToken->gameObject());
  ASSERT_TRUE(Run([&] { return !client.Peer().Requests("City/GainToken").empty(); }, 300));
}

// TitleOf takes the building, its level and its top level. This test needs the fixture for the
// texts but not the page, so it does not call Enter. The arena at 11 of 12 has a level without the
// suffix, the shop at 60 of 60 lacks the suffix although it is at its top, and the bank's title
// has no level even at 5 of 5.
TEST_F(CityPageTest, TheTitleCarriesTheLevelAndTheTopSuffixOnlyForArenaAndHeadquarter) {
  const std::string max = Loc("city.maxLevel");
  const auto level = [](int value) {
    return ZRTools::Localization::LocaleManager::Instance().GetText("game.common.shortlevel2", {value});
  };
  EXPECT_EQ(CityBasePopup::TitleOf(BuildingType::Arena, 12, 12),
            Loc("city.arena") + "   <color=#2f8912>" + level(12) + max + "</color>");
  EXPECT_EQ(CityBasePopup::TitleOf(BuildingType::Headquarter, 4, 4),
            Loc("city.headquarter") + "   <color=#2f8912>" + level(4) + max + "</color>");
  EXPECT_EQ(CityBasePopup::TitleOf(BuildingType::Arena, 11, 12),
            Loc("city.arena") + "   <color=#2f8912>" + level(11) + "</color>");
  EXPECT_EQ(CityBasePopup::TitleOf(BuildingType::Shop, 60, 60),
            Loc("city.shop") + "   <color=#2f8912>" + level(60) + "</color>");
  EXPECT_EQ(CityBasePopup::TitleOf(BuildingType::Bank, 5, 5), Loc("city.bank"));
}

TEST_F(CityPageTest, TheSixPopupsOpenFromTheirBuildingsAndTheBus) {
  Enter();
  // Every building without gathered income opens its popup on a tap.
  Click(View(BuildingType::Arena)->gameObject());
  CityBasePopup* arena = page->Popup(BuildingType::Arena);
  ASSERT_NE(arena, nullptr);
  EXPECT_TRUE(arena->Shown());
  // Everything is hidden before the next opening, so that a popup found showing was opened by the
  // step under test.
  page->HideAllPopups();
  EXPECT_FALSE(arena->Shown());
  // Shop and cash box share the income popup; an unknown type opens nothing.
  ZRTools::EventsSystem::EventsManager::Instance().Call("City.ShowPopup", BuildingType::CashBox);
  EXPECT_TRUE(page->Popup(BuildingType::Shop)->Shown());
  // The shared popup is found under the shop's type, so which building it stands for can be told
  // just from the record it was given.
  EXPECT_EQ(page->Popup(BuildingType::Shop)->building->Type, BuildingType::CashBox);
  page->HideAllPopups();
  // The cast makes a value that matches no popup. The loop then looks at the whole list, because a
  // wrong choice could have opened some other popup; entries without a popup are passed over.
  page->OnShowPopup(static_cast<BuildingType>(9));
  for (const auto& popup : page->_popups) {
    if (popup) { EXPECT_FALSE(popup->Shown()); }
  }
  // The event's argument decides the direction: true opens the headquarter popup and false closes
  // it.
  ZRTools::EventsSystem::EventsManager::Instance().Call("City.HqPopup", true);
  EXPECT_TRUE(page->Popup(BuildingType::Headquarter)->Shown());
  ZRTools::EventsSystem::EventsManager::Instance().Call("City.HqPopup", false);
  EXPECT_FALSE(page->Popup(BuildingType::Headquarter)->Shown());
}

class CityLockedTest : public CityPageTest {
 protected:
  CityLockedTest() : CityPageTest("city-locked") {}
};

TEST_F(CityLockedTest, OneBotShortShowsTheAlertWhoseYesLeadsToTheOlymp) {
  // GoHere is used instead of Enter, which waits for the city page and would fail here, where the
  // gate is expected to refuse.
  CityPage::GoHere();
  ASSERT_TRUE(Run([&] { return Shown(PopupType::AlertPopup) != nullptr; }, 600));
  // The gate has decided by the time the alert is up, so an empty list shows that the map is not
  // asked for when the ladder falls short.
  EXPECT_TRUE(client.Peer().Requests("City/GetCityMap").empty());
  auto* alert = Shown(PopupType::AlertPopup)->As<BasePopup>();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(Text(alert->_basePopupControls.title),
            ZRTools::Localization::LocaleManager::Instance().GetText("city.popups.notAvailable", {10}));
  EXPECT_NE(Selected(), NavigationPageTypes::City);
  Click(alert->_basePopupControls.yesButton->gameObject());
  ASSERT_TRUE(Run([&] { return Selected() == NavigationPageTypes::NewOlymp; }, 300));
}

// In this scenario the shop and the hall of fame have income waiting and the cash box has none, so
// one city offers both kinds of tap.
class CityIncomesTest : public CityPageTest {
 protected:
  CityIncomesTest() : CityPageTest("city-incomes") {}
};

TEST_F(CityIncomesTest, ATapCollectsTheIncomeAndThePushRedrawsTheBadge) {
  Enter();
  CityBuildingView* shop = View(BuildingType::Shop);
  CityBuildingView* cashBox = View(BuildingType::CashBox);
  ASSERT_TRUE(shop && cashBox);
  EXPECT_TRUE(shop->_incomeAccGo->activeSelf());
  EXPECT_EQ(Text(shop->_incomeValue), "40/100");
  EXPECT_FLOAT_EQ(shop->_incomeProgress->fillAmount(), 0.4f);
  EXPECT_FALSE(cashBox->_incomeAccGo->activeSelf());
  EXPECT_TRUE(View(BuildingType::HallOfFame)->_incomeAccGo->activeSelf());
  // Nothing gathered: the tap opens the popup and collects nothing.
  Click(cashBox->gameObject());
  ASSERT_TRUE(page->Popup(BuildingType::Shop)->Shown());
  EXPECT_EQ(page->Popup(BuildingType::Shop)->building->Type, BuildingType::CashBox);
  EXPECT_FALSE(CityBuildingView::IsFlying);
  page->HideAllPopups();

  // The same tap that opened a popup on the cash box collects here, because the shop has income.
  // The badge goes and the flight starts before the request has been answered.
  Click(shop->gameObject());
  EXPECT_FALSE(shop->_incomeAccGo->activeSelf()) << "the badge goes at once";
  EXPECT_TRUE(CityBuildingView::IsFlying);
  ASSERT_TRUE(Run([&] { return !client.Peer().Requests("City/CollectIncome").empty(); }, 300));
  EXPECT_EQ(client.Peer().Requests("City/CollectIncome").back().body, "2");
  ASSERT_TRUE(Run([&] { return !CityBuildingView::IsFlying; }, 600));
  // The flight is over at this point; the extra time lets the counter arrive at its new value
  // before it is read.
  RunSeconds(1.5);
  EXPECT_EQ(Text(page->_cityCurrency->_label), "12840") << "the counter reads the collected balance after the fly";
  for (const auto& popup : page->_popups) {
    if (popup) { EXPECT_FALSE(popup->Shown()) << "a collect opens no popup"; }
  }

  // A pushed income change redraws from the controller.
  city->FindBuilding(BuildingType::Shop)->IncomeAccumulator = 70;
  ASSERT_TRUE(client.Peer().Hub().PushFixture("IncomeChanged"));
  ASSERT_TRUE(Run([&] { return shop->_incomeAccGo->activeSelf(); }, 300));
  EXPECT_EQ(Text(shop->_incomeValue), "70/100");
}

TEST_F(CityIncomesTest, APushedUpdateReachesTheControllerEvenDuringAFly) {
  Enter();
  // Set by hand to act as a flight in progress. The flag is static and outlives the page, so it
  // has to be cleared again further down; left on, it would hold back the counters of later tests
  // in the same process.
  CityBuildingView::IsFlying = true;
  ASSERT_TRUE(client.Peer().Hub().PushFixture("UpdateCurrencies"));
  // The wait looks at the controller and not at the label, because the label is expected to stay
  // at its old value during the flight.
  ASSERT_TRUE(Run([&] { return city->CityTokens == 7; }, 300));
  EXPECT_EQ(city->CityCurrency, 20000);
  EXPECT_EQ(city->CityFans, 900);
  EXPECT_EQ(city->OlympCurrency, 300);
  RunSeconds(1.5);
  EXPECT_EQ(Text(page->_cityTokens->_label), "3") << "the counter waits for the fly's end";
  CityBuildingView::IsFlying = false;
  // The event asks for the redraw that was held back, and the counter moves from 3 to 7 after it.
  ZRTools::EventsSystem::EventsManager::Instance().Call("City.UpdCurs");
  RunSeconds(1.5);
  EXPECT_EQ(Text(page->_cityTokens->_label), "7");

  // During a match the update is held, the last one wins, and it applies at the end.
  page->SetMatchPlaying(true);
  ASSERT_TRUE(client.Peer().Hub().Push("UpdateCurrencies", R"([{"CityTokens": 8}])"));
  ASSERT_TRUE(client.Peer().Hub().Push("UpdateCurrencies", R"([{"CityTokens": 9}])"));
  // Waiting for 9 makes sure that both pushes have arrived: the page keeps one held update, and
  // the later push replaces the 8. The controller still has the 7 from before the match.
  ASSERT_TRUE(Run([&] { return page->HeldRewards() && page->HeldRewards()->CityTokens == 9; }, 300));
  EXPECT_EQ(city->CityTokens, 7);
  // Ending the match applies the held update within the call, so the next line checks it without
  // waiting. The held push names just CityTokens, so the currency keeps the 20000 of the earlier
  // push.
  page->SetMatchPlaying(false);
  EXPECT_EQ(city->CityTokens, 9);
  EXPECT_EQ(city->CityCurrency, 20000) << "an absent value is unchanged";
}

TEST_F(CityIncomesTest, TheBankExchangesOnceForTwoQuickTaps) {
  Enter();
  Click(View(BuildingType::Bank)->gameObject());
  auto* bank = dynamic_cast<CityPopupBank*>(page->Popup(BuildingType::Bank));
  ASSERT_NE(bank, nullptr);
  ASSERT_TRUE(bank->Shown());
  EXPECT_EQ(Text(bank->_vouchersCount), "2");
  EXPECT_EQ(Text(bank->_currencyValue), "500");
  EXPECT_TRUE(bank->_toggleGroup->activeSelf());
  Click(bank->_exchange->gameObject());
  // No toggle is chosen yet, so the tap has to send nothing; a fixed time runs since there is no
  // event to wait for.
  RunSeconds(0.2);
  EXPECT_TRUE(client.Peer().Requests("City/ExchangeVoucher").empty()) << "no choice, no exchange";
  Click(bank->_fansToggle->gameObject());
  ASSERT_TRUE(bank->_fansToggle->isOn());
  // Both presses come without a driver step in between, so the second one is made before the first
  // exchange can be answered. The single request and the count going from 2 to 1 show that it was
  // ignored.
  Press(bank->_exchange->gameObject());
  Press(bank->_exchange->gameObject());
  client.Driver().Step(2);
  ASSERT_TRUE(Run([&] { return Text(bank->_vouchersCount) == "1"; }, 300));
  ASSERT_EQ(client.Peer().Requests("City/ExchangeVoucher").size(), 1u);
  // Choosing fans is sent as isCurrency false. After the exchange the toggle is off again, so
  // another exchange needs a new choice.
  EXPECT_NE(client.Peer().Requests("City/ExchangeVoucher").back().body.find("\"isCurrency\":false"), std::string::npos);
  EXPECT_EQ(Text(bank->_currencyValue), "400");
  EXPECT_FALSE(bank->_fansToggle->isOn());
}

// A player for the selector's table: name, role, rarity, rating and where he stands.
struct Candidate {
  std::string name;
  Role role;
  Rarity rarity;
  double rating;
  // The table fills this struct by position, so the order of the fields matters. An empty pair of
  // braces leaves an optional unset: {}, {}, 2 after the rating means no slot, no echelon and
  // olymp slot 2. New fields belong at the end, or the existing rows would change their meaning.
  std::optional<int> slot = std::nullopt;
  std::optional<int> echelon = std::nullopt;
  std::optional<int> olympSlot = std::nullopt;
  bool captain = false;
  bool placeholder = false;
};

// The test's names of the made players, by their records.
std::map<const PlayerDto*, std::string>& NameOf() {
  // Keyed by the address of the record, which is compared but not followed. The map lives as long
  // as the process, longer than the records; an address that is used again gets its new name when
  // Players stores it.
  static std::map<const PlayerDto*, std::string> names;
  return names;
}

// Builds one model per row and notes the name under the record's address, which Names later finds
// through the model's Data. The captain level and the placeholder mark are set just for rows that
// ask for them, and the other records keep their defaults.
std::shared_ptr<std::vector<std::shared_ptr<PlayerTeamModel>>> Players(const std::vector<Candidate>& list) {
  auto players = std::make_shared<std::vector<std::shared_ptr<PlayerTeamModel>>>();
  for (const Candidate& c : list) {
    auto dto = std::make_shared<PlayerDto>();
    NameOf()[dto.get()] = c.name;
    dto->Role = c.role;
    dto->Rarity = c.rarity;
    dto->Rating = c.rating;
    dto->CitySlot = c.slot;
    dto->CityEchelon = c.echelon;
    dto->CityOlympSlot = c.olympSlot;
    if (c.captain) dto->CaptainLevel = 1;
    if (c.placeholder) dto->IsPlaceholder = true;
    players->push_back(std::make_shared<PlayerTeamModel>(dto));
  }
  return players;
}

std::vector<std::string> Names(const CityPage::PlayerList& list) {
  std::vector<std::string> names;
  // The lookup adds a blank entry for an unknown record, so a player not made by Players appears
  // as a mismatch in the comparison instead of stopping the test.
  for (const auto& player : list) names.push_back(NameOf()[player->Data().get()]);
  return names;
}

TEST(CityPageSelectorTest, TheCandidatesOfTheCityOlympAndOfTheHeadquarter) {
  EPSController squad;
  // For the left attackers la-exc with rating 10 comes before la-high with 70, as rarity outranks
  // rating; la-olymp is out for its olymp slot, and the captain is left out as well. For the
  // headquarter the olymp slot does not matter, so la-olymp leads. The goalkeeper, the doctor, the
  // yellow card and the two placed defenders drop out despite ratings of 99. The three with
  // platinum and 70 stay in list order.
  squad.PlayersList = Players({{"la-low", Role::LeftAttacker, Rarity::Platinum, 50},
                               {"la-olymp", Role::LeftAttacker, Rarity::Excellence, 90, {}, {}, 2},
                               {"la-captain", Role::LeftAttacker, Rarity::Excellence, 95, {}, {}, {}, true},
                               {"la-high", Role::LeftAttacker, Rarity::Platinum, 70},
                               {"la-exc", Role::LeftAttacker, Rarity::Excellence, 10},
                               {"goalie", Role::GoalKeeper, Rarity::Excellence, 99},
                               {"doctor", Role::Doctor, Rarity::Excellence, 99},
                               {"rd-gold", Role::RightDefender, Rarity::Yellow, 99},
                               {"rd-slot", Role::RightDefender, Rarity::Platinum, 99, 3},
                               {"rd-echelon", Role::RightDefender, Rarity::Platinum, 99, {}, 1},
                               {"rd-first", Role::RightDefender, Rarity::Platinum, 70},
                               {"rd-second", Role::RightDefender, Rarity::Platinum, 70}});
  // The collection's left attacker is rated 80, above la-high, but comes last because the squad is
  // listed first. The placeholder is left out and the central attacker has the wrong role. None of
  // these is platinum or excellence, so none shows up for the headquarter.
  squad.CollectionList = Players({{"la-collection", Role::LeftAttacker, Rarity::Violet, 80},
                                  {"la-placeholder", Role::LeftAttacker, Rarity::Violet, 80, {}, {}, {}, false, true},
                                  {"ca-collection", Role::CentralAttacker, Rarity::Violet, 80}});
  // The city olymp: the role in no olymp slot, squad then collection, each by rarity then rating.
  EXPECT_EQ(Names(CityPage::Candidates(squad, Role::LeftAttacker)),
            (std::vector<std::string>{"la-exc", "la-high", "la-low", "la-collection"}));
  // The headquarter: platinum or excellence field players in no slot or
  // echelon, never the captain; equal ones keep their order.
  EXPECT_EQ(Names(CityPage::Candidates(squad, std::nullopt)),
            (std::vector<std::string>{"la-olymp", "la-exc", "la-high", "rd-first", "rd-second", "la-low"}));
}

TEST(CityRivalRendererTest, AResultNeedsBothGoalCountsAndIsWonOnlyWithFewerLetIn) {
  Network::Data::DataModels::CityRivalDto rival;
  struct Case {
    std::optional<int> goals;
    std::optional<int> passed;
    bool win;
  };
  // 3:2 is won, while the draw 3:3 and the loss 2:3 are not. With either count missing there is no
  // win, even for 3 goals with nothing known about the other side. In the failure message a
  // missing count is printed as -1.
  for (const Case& c : std::vector<Case>{{3, 2, true}, {3, 3, false}, {2, 3, false}, {3, std::nullopt, false},
                                         {std::nullopt, 1, false}}) {
    rival.Goals = c.goals;
    rival.GoalsPassed = c.passed;
    EXPECT_EQ(CityRivalRenderer::IsWin(rival), c.win) << c.goals.value_or(-1) << ":" << c.passed.value_or(-1);
  }
}

TEST_F(CityIncomesTest, AnArenaMatchRunsOneAtATimeAndHoldsThePushUntilTheResultCloses) {
  Enter();
  CityPopupArena* arena = OpenArena();
  ASSERT_NE(arena, nullptr);
  // Weakest first: the played rival shows its green score, the others play.
  CityRivalRenderer* played = arena->_renderers[0].Get();
  // This is the first rival still to be played: its button shows and its result label is off.
  CityRivalRenderer* next = arena->_renderers[1].Get();
  EXPECT_EQ(Text(played->_name), "Arena Rival 1");
  EXPECT_EQ(Text(played->_result), "3:1");
  EXPECT_FALSE(played->_animButton._playButtonGo->activeSelf());
  EXPECT_TRUE(next->_animButton._playButtonGo->activeSelf());
  EXPECT_FALSE(next->_result->gameObject().activeSelf());

  Click(next->_play->gameObject());
  ASSERT_TRUE(page->AnimRunning());
  EXPECT_TRUE(Locked());
  EXPECT_TRUE(next->_animButton._animGo->activeSelf());
  // A second play while the bar runs is ignored.
  page->PlayMatch(arena->_renderers[2]->_model.Id, &arena->_renderers[2]->_animButton);
  // Pushed while the bar runs, so the page has to hold it. Waiting for the held update proves that
  // it arrived, which makes the unchanged token count further down meaningful.
  ASSERT_TRUE(client.Peer().Hub().PushFixture("UpdateCurrencies"));
  ASSERT_TRUE(Run([&] { return page->HeldRewards() != nullptr; }, 300));
  ASSERT_TRUE(Run([&] { return Shown(PopupType::MatchWinLoosePopup) != nullptr; }, 900));
  ASSERT_EQ(client.Peer().Requests("City/PlayMatch").size(), 1u);
  EXPECT_NE(client.Peer().Requests("City/PlayMatch")[0].body.find(next->_model.Id.ToString()), std::string::npos);
  // The lock ends with the bar, when the result popup is up, whereas the pushed update goes on
  // waiting for that popup to close.
  EXPECT_FALSE(Locked());
  EXPECT_EQ(Text(Shown(PopupType::MatchWinLoosePopup)->As<BasePopup>()->_basePopupControls.title),
            engine::TextCase::ToUpper(Loc("game.main.matchcompletepopup.wintitle")));
  // Win holders are on and loss holders off; Rays stays off even for a win. Both sides are listed,
  // because a popup showing everything would pass a check of the win holders alone.
  for (const auto& [name, on] : std::vector<std::pair<std::string, bool>>{
           {"FullBackWin", true}, {"BackWin", true}, {"WinRatingIcon", true}, {"FullBackLoose", false},
           {"BackLoose", false}, {"LoseRatingIcon", false}, {"Rays", false}}) {
    EXPECT_EQ(ResultHolder(name), on) << name;
  }
  EXPECT_EQ(Text(next->_result), "4:2") << "the row refilled with its score";
  EXPECT_EQ(city->CityTokens, 3) << "the push waits for the popup to close";
  // Closing the popup by its button is what releases the update: the tokens go from 3 to 7, and
  // the page no longer holds anything.
  Click(Shown(PopupType::MatchWinLoosePopup)->As<BasePopup>()->_basePopupControls.yesButton->gameObject());
  ASSERT_TRUE(Run([&] { return city->CityTokens == 7; }, 300));
  EXPECT_EQ(page->HeldRewards(), nullptr);
}

TEST_F(CityIncomesTest, ARefusedMatchGivesThePlayButtonBackAndStopsHoldingPushes) {
  Enter();
  CityPopupArena* arena = OpenArena();
  ASSERT_NE(arena, nullptr);
  // The refusal has to be scripted before the tap, so that it is the answer to this match request.
  client.Peer().Script("City/PlayMatch", {peer::ScriptedAnswer::BadRequest({{"", {"rival_not_found"}}})});
  CityRivalRenderer* next = arena->_renderers[1].Get();
  Click(next->_play->gameObject());
  ASSERT_TRUE(Run([&] { return !client.Peer().Requests("City/PlayMatch").empty(); }, 300));
  // Sent after the match request has gone out. The update is still held although the match is
  // refused, because the hold lasts as long as the bar.
  ASSERT_TRUE(client.Peer().Hub().PushFixture("UpdateCurrencies"));
  ASSERT_TRUE(Run([&] { return page->HeldRewards() != nullptr; }, 300));
  // Runs half a second past the length of the bar. By then the lock, the button and the hold must
  // all be back to normal without a result popup, whose closing ends the hold after a played
  // match.
  RunSeconds(CityPage::MatchSeconds + 0.5);
  EXPECT_FALSE(page->AnimRunning());
  EXPECT_FALSE(Locked());
  EXPECT_TRUE(next->_animButton._playButtonGo->activeSelf());
  EXPECT_FALSE(page->IsMatchPlaying());
  EXPECT_EQ(city->CityTokens, 7) << "the held push applies once the bar has run out";
  EXPECT_EQ(Shown(PopupType::MatchWinLoosePopup), nullptr);
}

TEST_F(CityIncomesTest, TheArenaRowsFollowTheListAndAnOverDayReloadsThroughTheBackoff) {
  Enter();
  CityPopupArena* arena = OpenArena();
  ASSERT_NE(arena, nullptr);
  // A shorter list hides the rows past it; a longer one grows them.
  city->Rivals->pop_back();
  arena->FillRivals();
  EXPECT_TRUE(arena->_renderers[1]->gameObject().activeSelf());
  EXPECT_FALSE(arena->_renderers[2]->gameObject().activeSelf());
  // Two copies of the front entry make four rivals for three rows, so one more row must be made.
  // The same rival may appear several times, and each entry still gets its own row.
  city->Rivals->push_back(city->Rivals->front());
  city->Rivals->push_back(city->Rivals->front());
  arena->FillRivals();
  ASSERT_EQ(arena->_renderers.size(), 4u);
  EXPECT_TRUE(arena->_renderers[3]->gameObject().activeSelf());
  EXPECT_EQ(Text(arena->_renderers[3]->_name), "Arena Rival 4");

  // The day is over and every answer keeps it over: one reload at once,
  // then only as the backoff allows, not one per fill.
  const std::size_t before = client.Peer().Requests("City/GetRivals").size();
  city->RivalsNextDay = GameTimer::ToDateTime(GameTimer::TimeStamp() - 10);
  // Setting the end of the day ten seconds into the past brings one request soon. The count must
  // then stand still for 1.2 seconds before a second request is allowed, which shows that the wait
  // between reloads is kept although the day remains over.
  ASSERT_TRUE(Run([&] { return client.Peer().Requests("City/GetRivals").size() == before + 1; }, 120));
  RunSeconds(1.2);
  EXPECT_EQ(client.Peer().Requests("City/GetRivals").size(), before + 1);
  ASSERT_TRUE(Run([&] { return client.Peer().Requests("City/GetRivals").size() == before + 2; }, 300));
}

class CityArenaLossTest : public CityPageTest {
 protected:
  CityArenaLossTest() : CityPageTest("city-arena-loss") {}
};

// Takes the same steps as the won match under another scenario. PenaltyBox joins the loss holders,
// the win holders must be off, and Rays is off as it is for a win. The row shows the lost score
// too.
TEST_F(CityArenaLossTest, ALostMatchShowsTheLossHolders) {
  Enter();
  CityPopupArena* arena = OpenArena();
  ASSERT_NE(arena, nullptr);
  CityRivalRenderer* next = arena->_renderers[1].Get();
  Click(next->_play->gameObject());
  ASSERT_TRUE(Run([&] { return Shown(PopupType::MatchWinLoosePopup) != nullptr; }, 900));
  auto* popup = Shown(PopupType::MatchWinLoosePopup)->As<BasePopup>();
  EXPECT_EQ(Text(popup->_basePopupControls.title),
            engine::TextCase::ToUpper(Loc("game.main.matchcompletepopup.loosetitle")));
  for (const auto& [name, on] : std::vector<std::pair<std::string, bool>>{
           {"PenaltyBox", true}, {"FullBackLoose", true}, {"BackLoose", true}, {"LoseRatingIcon", true},
           {"FullBackWin", false}, {"BackWin", false}, {"WinRatingIcon", false}, {"Rays", false}}) {
    EXPECT_EQ(ResultHolder(name), on) << name;
  }
  EXPECT_EQ(Text(next->_result), "2:3");
}

TEST_F(CityIncomesTest, TheHeadquarterShowsAnEchelonAndPlacesAndUpgradesItsSlots) {
  Enter();
  auto* squad = Tamvire::Game::GameRoot::Instance()->GetController<EPSController>();
  // The size matters because players 0, 1 and 2 are all indexed below.
  ASSERT_TRUE(squad && squad->PlayersList && squad->PlayersList->size() >= 3);
  (*squad->PlayersList)[0]->CityEchelon(2);
  (*squad->PlayersList)[1]->CitySlot(6);
  // The two placements are written before this tap, so they are already in the squad when the
  // popup opens.
  Click(View(BuildingType::Headquarter)->gameObject());
  auto* hq = dynamic_cast<CityPopupHeadquarter*>(page->Popup(BuildingType::Headquarter));
  ASSERT_TRUE(hq && hq->Shown());
  // Echelons 3 and 4 are locked; the locked tab explains itself.
  EXPECT_FALSE(hq->_toggles[2]->interactable());
  EXPECT_TRUE(hq->_toggleLocks[2]->activeSelf());
  Click(hq->_toggles[2]->gameObject());
  ASSERT_TRUE(Run([&] { return Shown(PopupType::AlertPopup) != nullptr; }, 300));
  EXPECT_EQ(Text(Shown(PopupType::AlertPopup)->As<BasePopup>()->_basePopupControls.title),
            ZRTools::Localization::LocaleManager::Instance().GetText(
                "city.popup.nextLigament", {Tamvire::Game::GameData::GSConstData().CityEchelonOpen()}));
  EXPECT_EQ(hq->SelectedEchelon(), 1);
  Tamvire::Game::Popups::PopupsManager::Instance()->RemovePopup(Shown(PopupType::AlertPopup), true);

  Click(hq->_toggles[1]->gameObject());
  ASSERT_EQ(hq->SelectedEchelon(), 2);
  EXPECT_EQ(hq->_centralSlot->_modelInSlot, (*squad->PlayersList)[0]);
  EXPECT_EQ(hq->_centralSlot->_id, 2);
  // The central row carries the echelon's own number and the satellites carry running slot
  // numbers. Echelon 2 has 5 to 8, which fits four per echelon: (2 - 1) * 4 + 1 = 5. Row 1 is
  // therefore slot 6, where the second player was placed.
  std::vector<int> ids;
  for (const auto& row : hq->_slots) ids.push_back(row->_id);
  EXPECT_EQ(ids, (std::vector<int>{5, 6, 7, 8}));
  EXPECT_EQ(hq->_slots[1]->_modelInSlot, (*squad->PlayersList)[1]);
  EXPECT_TRUE(hq->_slots[0]->_emptySlot->activeSelf());
  // Slot 5 stands at level 1: the next level's price.
  EXPECT_EQ(Text(hq->_slots[0]->_price), "500");
  EXPECT_TRUE(hq->_slots[0]->_goBtn->activeSelf());

  // Choose on a satellite: the selector lists, a pick sends the placement.
  Click(hq->_slots[0]->_selectBtn->gameObject());
  ASSERT_TRUE(page->_selector->activeSelf());
  const auto& candidates = page->_selectorSource->ListSelectToChange;
  // Whether the list is empty depends on the players of the signed-in squad, so both outcomes are
  // handled. An empty list must show its notice, and a player is then handed to the page directly;
  // otherwise the first candidate is picked through the event. Either way one placement should
  // follow.
  if (candidates.empty()) {
    EXPECT_TRUE(page->_selectorEmpty->activeSelf());
    page->OnPlayerSelected((*squad->PlayersList)[2]->Guid());
  } else {
    ZRTools::EventsSystem::EventsManager::Instance().Call("CityPage.SelectPlayerForSlot", candidates[0]->Id());
  }
  EXPECT_FALSE(page->_selector->activeSelf()) << "the selector goes before the answer";
  ASSERT_TRUE(Run([&] { return !client.Peer().Requests("City/SetToSlot").empty(); }, 300));
  EXPECT_NE(client.Peer().Requests("City/SetToSlot").back().body.find("5"), std::string::npos);
  // The placement is allowed to finish before the upgrade is tried on the same row.
  ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); }));

  // Upgrade a satellite; the central row never upgrades.
  hq->_centralSlot->OnUpgradeSlot();
  Click(hq->_slots[0]->_upgradeSlotBtn->gameObject());
  ASSERT_TRUE(Run([&] { return !client.Peer().Requests("City/UpgradeSlot").empty(); }, 300));
  // The label is awaited rather than the request, because it changes from level 1 to 2 when the
  // row has been filled again. The bonus is read after that for the same reason.
  ASSERT_TRUE(Run([&] { return Text(hq->_slots[0]->_level) ==
                               ZRTools::Localization::LocaleManager::Instance().GetText("game.common.shortlevel", {2}); }, 300));
  EXPECT_EQ(client.Peer().Requests("City/UpgradeSlot").size(), 1u);
  EXPECT_EQ(Text(hq->_slots[0]->_bonus), "2.5%");

  // The card of a placed player offers the take-out at the slot kind's price.
  hq->_centralSlot->OnClearSlot();
  EXPECT_EQ(Text(hq->_unsetPrice), std::to_string(city->PriceUnsetCentral));
  // Calling it on another row moves the card to that row's player, and the price switches to the
  // satellite's. The take-out below therefore acts on row 1 and empties that row.
  hq->_slots[1]->OnClearSlot();
  EXPECT_EQ(Text(hq->_unsetPrice), std::to_string(city->PriceUnsetSatellite));
  ASSERT_TRUE(hq->_unsetBtn->gameObject().activeSelf());
  Click(hq->_unsetBtn->gameObject());
  ASSERT_TRUE(Run([&] { return !hq->_unsetBtn->gameObject().activeSelf(); }, 300));
  EXPECT_TRUE(hq->_slots[1]->_emptySlot->activeSelf());

  // The selected echelon survives closing the popup.
  page->HideAllPopups();
  Click(View(BuildingType::Headquarter)->gameObject());
  EXPECT_EQ(hq->SelectedEchelon(), 2);
}

TEST_F(CityPageTest, AShortSlotListAndFewEchelonFlagsShowTheEmptyLook) {
  Enter();
  // Five entries reach as far as slot 5, so on echelon 2 the first row still has its data and
  // slots 6 to 8 do not.
  city->Slots->resize(5);
  // Two flags for four tabs: the tabs without a flag count as locked.
  city->CityEchelonsOpen = std::make_shared<std::vector<bool>>(std::vector<bool>{true, true});
  // A building missing from the map leaves its view as it was.
  city->Buildings->erase(std::remove_if(city->Buildings->begin(), city->Buildings->end(),
                                        [](const BuildingDto& b) { return b.Type == BuildingType::Bank; }),
                         city->Buildings->end());
  ZRTools::EventsSystem::EventsManager::Instance().Call("Building.UpdateView");
  Click(View(BuildingType::Headquarter)->gameObject());
  auto* hq = dynamic_cast<CityPopupHeadquarter*>(page->Popup(BuildingType::Headquarter));
  ASSERT_TRUE(hq && hq->Shown());
  EXPECT_TRUE(hq->_toggles[1]->interactable());
  EXPECT_FALSE(hq->_toggles[2]->interactable());
  EXPECT_FALSE(hq->_toggles[3]->interactable());
  Click(hq->_toggles[1]->gameObject());
  ASSERT_EQ(hq->SelectedEchelon(), 2);
  EXPECT_EQ(hq->_slots[0]->_id, 5);
  EXPECT_TRUE(hq->_slots[0]->_goBtn->activeSelf());
  EXPECT_EQ(hq->_slots[1]->_id, 6);
  EXPECT_TRUE(hq->_slots[1]->_goMax->activeSelf()) << "a slot past the list shows the highest-level look";
  EXPECT_FALSE(hq->_slots[1]->_upgradeSlotBtn->gameObject().activeSelf());
}

TEST_F(CityPageTest, TheSquadPagesHeadquarterLinkOpensTheHeadquarterPopup) {
  Enter();
  Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::EPS);
  ASSERT_TRUE(Run([&] { return Selected() == NavigationPageTypes::EPS; }, 300));
  // What the squad page's link does: the city page, then its event after a
  // delay of real time.
  Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::City);
  // The timer runs on unscaled time, so it is not tied to the game's time scale.
  engine::Timers::After(EPSController::kHeadquarterDelaySeconds, [] {
    ZRTools::EventsSystem::EventsManager::Instance().Call(EPSController::CityShowPopupEvent, BuildingType::Headquarter);
  }, engine::TimeKind::Unscaled);
  // The loop waits by the steady clock because the delay passes in real time, and the limit of
  // five seconds keeps a missing popup from hanging the test. The assertion after the loop tells
  // success from running out of time.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!page->Popup(BuildingType::Headquarter)->Shown() && std::chrono::steady_clock::now() < until) {
    client.Driver().Step(1);
    SyncClock();
  }
  ASSERT_TRUE(page->Popup(BuildingType::Headquarter)->Shown());
  EXPECT_EQ(Selected(), NavigationPageTypes::City);
}

TEST_F(CityPageTest, OfferAndLotRowsByPluralLimitAndCap) {
  // The key follows the Slavic plural rule: 21 ends in 1 and takes the first form, 23 ends in 3
  // and takes the second, while 12 takes the third although it ends in 2, as the numbers from 11
  // to 14 do.
  EXPECT_EQ(Tamvire::Game::Views::CityOfferRenderer::TokensKey(21), "shop.city.tokensLbl.1");
  EXPECT_EQ(Tamvire::Game::Views::CityOfferRenderer::TokensKey(12), "shop.city.tokensLbl.5");
  EXPECT_EQ(Tamvire::Game::Views::CityOfferRenderer::TokensKey(23), "shop.city.tokensLbl.2");

  engine::GameObject* object = engine::GameObject::Create("Offer");
  auto* row = object->AddComponent<Tamvire::Game::Views::CityOfferRenderer>();
  // The row is put together by hand with just the two labels that the checks read.
  row->_amount = engine::GameObject::Create("Amount", object)->AddComponent<engine::Label>();
  row->_limit = engine::GameObject::Create("Limit", object)->AddComponent<engine::Label>();
  std::vector<int> bought;
  // The callback writes into the local list, so that list must outlive any call to Buy. The list
  // then records which purchases got through and with which value.
  const auto buy = [&](int value) { bought.push_back(value); };

  Tamvire::Game::Views::CityOfferRenderer::CityOffer offer;
  offer.Id = 3;
  offer.Limit = 2;
  offer.TokensAmount = 21;
  // With 1 of 2 bought, one purchase is left and Buy hands over the offer's id, 3. With 2 of 2 the
  // label shows 0 left, and Buy does not reach the callback.
  row->SetData(offer, 1, buy);
  row->Buy();
  row->SetData(offer, 2, buy);
  EXPECT_EQ(Text(row->_limit),
            ZRTools::Localization::LocaleManager::Instance().GetText("game.main.shop.limit.label", {0}));
  row->Buy();
  EXPECT_EQ(bought, (std::vector<int>{3})) << "a used-up limit buys nothing";

  Tamvire::Game::Views::CityOfferRenderer::UserEnergyLot lot;
  lot.Limit = 1;
  // An amount of 100 is shown as the maximum text, while 99 is shown as a number. For a lot, Buy
  // hands over the amount instead of an id, which puts 99 into the list.
  lot.Amount = 100;
  row->SetData(lot, buy);
  EXPECT_EQ(Text(row->_amount), Loc("game.auction.popups.maxLvl"));
  lot.Amount = 99;
  row->SetData(lot, buy);
  EXPECT_EQ(Text(row->_amount), "99");
  row->Buy();
  // One use of a limit of one blocks the lot, so the second Buy adds nothing and the list stays at
  // 3 and 99.
  lot.LimitUsed = 1;
  row->SetData(lot, buy);
  row->Buy();
  EXPECT_EQ(bought, (std::vector<int>{3, 99}));
  engine::Destroy(object);
}

}  // namespace
}  // namespace city_test
