/*
 * Plays through the career ladder and the hall of fame popup on a signed-in client, and checks the
 * rules behind them as plain functions. The fixture taps the building, waits for the career's
 * record and keeps pointers to the popup and its career view. Tests then click controls, let time
 * run, and compare the labels with the requests the peer has recorded. Several edit the
 * controller's model in place and call FillPage, which redraws from that model, or route another
 * answer on the peer before acting. The chooser tests reuse the same fixture on a scenario of
 * their own.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "city/views/CareerOlympView.h"
#include "city/views/CityBuildingView.h"
#include "city/views/CityPage.h"
#include "city/views/CityPopupHallOfFame.h"
#include "common/olymp/OlympPayTokensPopup.h"
#include "common/olymp/OlympRewardsHolder.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextCase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "game/city/CareerController.h"
#include "game/city/CityController.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "matches/season/OlympRewardHolderView.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "team/renderers/PlayerInCollectionRenderer.h"
#include "tests/city/SignedInClientTest.h"
#include "tests/peer/PeerServer.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/utils/MathUtils.h"

namespace city_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::CareerController;
using Tamvire::Game::Controllers::CityController;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Popups::IPopup;
using Tamvire::Game::Popups::OlympPayTokensPopup;
using Tamvire::Game::Views::CareerOlympView;
using Tamvire::Game::Views::CityBuildingView;
using Tamvire::Game::Views::CityPopupHallOfFame;
using Tamvire::Game::Views::OlympRewardHolderView;
using Tamvire::Game::Views::Pages::CityPage;
using BuildingType = Network::Data::Enums::BuildingType;
using Network::Data::DataModels::Career::CareerMetaDto;
using Network::Data::DataModels::Career::MatchInfoDto;

// Builds the expected text through the same localiser the client uses, so the assertions check the
// number and the key and do not depend on the wording.
std::string LocWith(std::string_view key, int value) {
  return ZRTools::Localization::LocaleManager::Instance().GetText(key, {engine::FormatArg(value)});
}

// The rows are given out of order on purpose: by bot they run 10, 20, 30 with level limits 5, 10,
// 15. Level 6 is past the limit of 5 and gets bot 20; level 16 is past every limit and falls back
// to the last row, bot 30.
TEST(CareerOlympViewTest, TheCaptainLevelRowIsTheFirstByBotThatAllowsTheLevelElseTheLast) {
  auto meta = std::make_shared<std::vector<CareerMetaDto>>();
  for (auto [level, bot] : std::vector<std::pair<int, int>>{{10, 20}, {5, 10}, {15, 30}}) {
    CareerMetaDto row;
    row.MaxCaptainLevel = level;
    row.MaxBotId = bot;
    meta->push_back(row);
  }
  struct Case {
    int level;
    int maxBot;
  };
  for (const Case& c : std::vector<Case>{{1, 10}, {5, 10}, {6, 20}, {7, 20}, {15, 30}, {16, 30}, {0, 10}}) {
    const auto row = CareerOlympView::MetaRowFor(meta, c.level);
    ASSERT_TRUE(row.has_value()) << c.level;
    EXPECT_EQ(row->MaxBotId, c.maxBot) << "level " << c.level;
  }
  // Equal bots keep the table's order.
  CareerMetaDto twin;
  twin.MaxCaptainLevel = 12;
  twin.MaxBotId = 20;
  meta->push_back(twin);
  // Level 11 passes over the first bot-20 row, which stops at 10, and takes the twin, which stops
  // at 12. Level 9 fits both, so the earlier row must win; a sort that reorders equal bots could
  // return 12 there.
  EXPECT_EQ(CareerOlympView::MetaRowFor(meta, 11)->MaxCaptainLevel, 12);
  EXPECT_EQ(CareerOlympView::MetaRowFor(meta, 9)->MaxCaptainLevel, 10);
  // No table: no row (the view leaves the choice to the server).
  EXPECT_FALSE(CareerOlympView::MetaRowFor(nullptr, 7).has_value());
  EXPECT_FALSE(CareerOlympView::MetaRowFor(std::make_shared<std::vector<CareerMetaDto>>(), 7).has_value());
}

TEST(CareerOlympViewTest, TheScoreMarksAShootOut) {
  MatchInfoDto match;
  match.Goals = 3;
  match.GoalsPassed = 2;
  EXPECT_EQ(CareerOlympView::ScoreText(match), "3 : 2");
  // The mark is one Cyrillic capital letter, written as its two UTF-8 bytes and joined to the
  // score without a space.
  match.IsBullites = true;
  EXPECT_EQ(CareerOlympView::ScoreText(match), "3 : 2\xD0\x91");
}

// The signed-in client in the city, with the hall of fame popup opened by a
// tap on its building.
class CareerViewTest : public CityBuildingTest {
 protected:
  // The scenario is a parameter so that a derived fixture can open the same hall on other data.
  explicit CareerViewTest(std::string scenario = "city-career") : CityBuildingTest(std::move(scenario)) {}
  void SetUp() override {
    CityBuildingTest::SetUp();
    // A failed ASSERT in the base set-up only returns from that function, so without this check
    // the code below would go on with a client that never started.
    if (HasFatalFailure()) return;
    career = Tamvire::Game::GameRoot::Instance()->GetController<CareerController>();
    ASSERT_NE(career, nullptr);
  }
  // Taps the building and waits for the career's record to be drawn.
  void OpenHall() {
    // Callers wrap this helper in ASSERT_NO_FATAL_FAILURE, since a failed ASSERT in here does not
    // stop the test and would leave hall or view null.
    CityBuildingView* building = nullptr;
    ASSERT_NO_FATAL_FAILURE(ReadyToOpen(BuildingType::HallOfFame, building));
    // Counted before the tap, because the career may have been requested earlier; only a request
    // beyond this number belongs to the opening.
    const std::size_t before = client.Peer().Requests("Career/GetUserData").size();
    Click(building->gameObject());
    hall = dynamic_cast<CityPopupHallOfFame*>(page->Popup(BuildingType::HallOfFame));
    ASSERT_NE(hall, nullptr);
    ASSERT_TRUE(hall->Shown());
    view = hall->_careerOlympView.Get();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Run([&] { return client.Peer().Requests("Career/GetUserData").size() > before && career->Model; }, 600));
    // The model may still be the one from an earlier load when the new request arrives, so the
    // labels can be read only after the client has settled.
    ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); }));
  }

  // Plain pointers to objects the client owns. The career is set in SetUp, while the popup and the
  // view stay null until OpenHall has succeeded.
  CareerController* career = nullptr;
  CityPopupHallOfFame* hall = nullptr;
  CareerOlympView* view = nullptr;
};

// One long path in which each step needs the one before: no tokens, a purchase of two, then a
// match that spends one. The counter reads 0/10, 2/10 and 1/10 along the way.
TEST_F(CareerViewTest, TheHallShowsTheCareerBuysTokensAndPlaysTheNextBot) {
  ASSERT_NO_FATAL_FAILURE(OpenHall());
  EXPECT_EQ(Text(view->_tokensAvailable), "0/10");
  EXPECT_EQ(Text(view->_matchPrice), "1");
  EXPECT_EQ(Text(view->_currency), std::to_string(career->Model->Currency));
  EXPECT_TRUE(view->_blockWithCap->activeSelf());
  EXPECT_FALSE(view->_blockNoCap->activeSelf());
  EXPECT_EQ(Text(view->_capLevel), "7");
  EXPECT_EQ(Text(view->_capMaxOpponent), LocWith("career.maxRivalLevel", 20));
  EXPECT_EQ(Text(view->_botLevel), LocWith("career.botLevel", 11));
  EXPECT_EQ(Text(view->_rewardDescr), "45");
  EXPECT_TRUE(view->_blockBot->activeSelf());
  EXPECT_FALSE(view->_blockAllPassed->activeSelf());
  EXPECT_TRUE(view->_play->interactable());
  EXPECT_FALSE(view->_capRequirement->enabled());
  // The next token is pending: the timer's holder shows.
  EXPECT_TRUE(view->_tokenTimer->gameObject().parent()->activeSelf());

  // No tokens: the play leads to the purchase and sends no match.
  Click(view->_play->gameObject());
  ASSERT_TRUE(Run([&] { return Shown(PopupType::NotEnoughTokensOlympPopup) != nullptr; }, 300));
  // No request and no running match show that the press was turned away on the client, before the
  // server was asked.
  EXPECT_TRUE(client.Peer().Requests("Career/AttackBot").empty());
  EXPECT_FALSE(view->MatchRunning());
  RunSeconds(0.5);
  Click(Shown(PopupType::NotEnoughTokensOlympPopup)->As<BasePopup>()->_basePopupControls.yesButton->gameObject());
  ASSERT_TRUE(Run([&] { return Shown(PopupType::OlympPayTokentsPopup) != nullptr; }, 300));
  RunSeconds(0.5);
  IPopup* pay = Shown(PopupType::OlympPayTokentsPopup);
  EXPECT_TRUE(pay->PopupObject().Find("Popup/TokenHolders/TokensGray")->activeSelf());
  EXPECT_FALSE(pay->PopupObject().Find("Popup/TokenHolders/TokensGreen")->activeSelf());
  auto* chooser = pay->PopupObject().GetComponent<OlympPayTokensPopup>();
  ASSERT_NE(chooser, nullptr);
  ASSERT_NE(chooser->Wallet(), nullptr);
  // The career's wallet, not the city olymp's of the page it opened on.
  EXPECT_EQ(chooser->Wallet()->CurrentTokensCount(), 0);
  EXPECT_EQ(chooser->Wallet()->TokenPriceInGold(), 15);
  EXPECT_EQ(chooser->Count(), 1);
  Click(chooser->_plus->gameObject());
  EXPECT_EQ(chooser->Count(), 2);
  Click(pay->As<BasePopup>()->_basePopupControls.yesButton->gameObject());
  ASSERT_TRUE(Run([&] { return !client.Peer().Requests("Career/BuyTokens").empty(); }, 300));
  // The body is the bare count from the chooser, which starts at 1 and went up to 2 with one press
  // of plus. The view then shows 0 + 2 out of 10.
  EXPECT_EQ(client.Peer().Requests("Career/BuyTokens").back().body, "2");
  ASSERT_TRUE(Run([&] { return Text(view->_tokensAvailable) == "2/10"; }, 600));

  // The match: the fill runs with the navigation locked, the result follows.
  Click(view->_play->gameObject());
  // Checked while the fill is still running; the lock must hold from the press until the match is
  // over, or the player could leave the page in between.
  EXPECT_TRUE(view->MatchRunning());
  EXPECT_TRUE(Locked());
  EXPECT_TRUE(view->_animButton._animGo->activeSelf());
  EXPECT_FALSE(view->_animButton._playButtonGo->activeSelf());
  ASSERT_TRUE(Run([&] { return Shown(PopupType::MatchWinLooseOlympPopup) != nullptr; }, 900));
  // Counts from the start of the test, so it also covers the first press, which had no tokens and
  // must not have sent a match.
  EXPECT_EQ(client.Peer().Requests("Career/AttackBot").size(), 1u);
  IPopup* popup = Shown(PopupType::MatchWinLooseOlympPopup);
  auto& controls = popup->As<BasePopup>()->_basePopupControls;
  EXPECT_EQ(controls.title->text(), engine::TextCase::ToUpper(Loc("game.main.matchcompletepopup.wintitle")));
  EXPECT_EQ(Text(controls.winTextField.Get()), "3 : 2\xD0\x91");
  EXPECT_TRUE(HolderOn(popup, "FullBackWin"));
  EXPECT_FALSE(HolderOn(popup, "FullBackLoose"));
  EXPECT_FALSE(HolderOn(popup, "Rating1"));
  auto* line = popup->PopupObject().GetComponentInChildren<OlympRewardHolderView>(true);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->ShownKind(), std::optional<int>(150001));
  EXPECT_EQ(Text(line->_amount), "45");
  // The answer's standing is drawn: the next rung, one token less.
  EXPECT_EQ(Text(view->_tokensAvailable), "1/10");
  EXPECT_EQ(Text(view->_botLevel), LocWith("career.botLevel", 12));
  // The result popup appears before the match counts as finished, so the end is waited for. The
  // navigation lock and the play button are checked only after it.
  ASSERT_TRUE(Run([&] { return !view->MatchRunning(); }, 300));
  EXPECT_FALSE(Locked());
  EXPECT_TRUE(view->_animButton._playButtonGo->activeSelf());
}

TEST_F(CareerViewTest, NotEnoughGoldOpensTheShopWithoutARequest) {
  ASSERT_NO_FATAL_FAILURE(OpenHall());
  auto* team = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::TeamController>();
  ASSERT_NE(team, nullptr);
  // Opens the purchase directly, without the press on play and the question about missing tokens
  // that the full path goes through.
  view->AddTokens();
  ASSERT_TRUE(Run([&] { return Shown(PopupType::OlympPayTokentsPopup) != nullptr; }, 300));
  RunSeconds(0.5);
  IPopup* pay = Shown(PopupType::OlympPayTokentsPopup);
  auto* chooser = pay->PopupObject().GetComponent<OlympPayTokensPopup>();
  ASSERT_NE(chooser, nullptr);
  // Ten tokens at a price no club of the fixture can pay.
  career->Model->TokenPriceInGold = 100000000;
  // The chooser was filled when the popup opened, so it is given the career again to take up the
  // price just changed in the model.
  chooser->SetCareer(*career);
  // Guards the test itself: if the club could pay this price, reaching the shop would no longer be
  // the expected outcome.
  ASSERT_FALSE(team->CanBuyForGold(chooser->Price()));
  Click(pay->As<BasePopup>()->_basePopupControls.yesButton->gameObject());
  ASSERT_TRUE(Run([&] {
    return Tamvire::Game::Navigation::PageNavigatorManager::Instance()->SelectedPage() == NavigationPageTypes::Shop;
  }, 600));
  // Looked at only once the shop is open, so a purchase sent on the way there would be in the
  // list.
  EXPECT_TRUE(client.Peer().Requests("Career/BuyTokens").empty());
}

TEST_F(CareerViewTest, ALockedBotAndTheFinishedLadder) {
  ASSERT_NO_FATAL_FAILURE(OpenHall());
  // The captain's row allows bot 20; bot 21 is locked with the next level
  // named.
  career->Model->LastBotPassed = 20;
  // Bot 21 is one above the captain's limit of 20, the smallest step that has to lock the play
  // button.
  career->Model->Bot->Id = 21;
  view->FillPage();
  EXPECT_FALSE(view->_play->interactable());
  EXPECT_TRUE(view->_capRequirement->enabled());
  EXPECT_EQ(Text(view->_capRequirement), LocWith("career.needCapLevel", 11));
  EXPECT_EQ(Text(view->_botLevel), LocWith("career.botLevel", 21));
  // A model without a bot means there is no next rival, and the view swaps the bot block for the
  // one that says all are passed.
  career->Model->Bot.reset();
  view->FillPage();
  EXPECT_FALSE(view->_blockBot->activeSelf());
  EXPECT_TRUE(view->_blockAllPassed->activeSelf());
}

TEST_F(CareerViewTest, ALostMatchShowsTheLossHoldersAndNoReward) {
  ASSERT_NO_FATAL_FAILURE(OpenHall());
  // Routed before the press so that the match gets this answer. The null user info and null reward
  // also check that the loss is drawn without them.
  client.Peer().Route("Career/AttackBot", peer::ScriptedAnswer::Json(200, R"({"IsWin":false,"Goals":1,
    "GoalsPassed":4,"IsBullites":false,"UserInfo":null,"CurrencyReward":null})"));
  // The scenario starts with no tokens, and at 0 the press would lead to the purchase instead of a
  // match.
  career->Model->CurrentTokensCount = 3;
  Click(view->_play->gameObject());
  ASSERT_TRUE(Run([&] { return Shown(PopupType::MatchWinLooseOlympPopup) != nullptr; }, 900));
  IPopup* popup = Shown(PopupType::MatchWinLooseOlympPopup);
  auto& controls = popup->As<BasePopup>()->_basePopupControls;
  EXPECT_EQ(controls.title->text(), engine::TextCase::ToUpper(Loc("game.main.matchcompletepopup.loosetitle")));
  EXPECT_EQ(Text(controls.loseTextField.Get()), "1 : 4");
  EXPECT_TRUE(HolderOn(popup, "PenaltyBox"));
  EXPECT_TRUE(HolderOn(popup, "FullBackLoose"));
  EXPECT_FALSE(HolderOn(popup, "FullBackWin"));
  EXPECT_FALSE(HolderOn(popup, "Rating2"));
  auto* line = popup->PopupObject().GetComponentInChildren<OlympRewardHolderView>(true);
  // Both outcomes are accepted: a popup without a reward line, or one whose line is switched off.
  if (line != nullptr) {
    EXPECT_FALSE(line->gameObject().activeSelf()) << "a loss shows no reward";
  }
  ASSERT_TRUE(Run([&] { return !view->MatchRunning(); }, 300));
  EXPECT_FALSE(Locked());
}

TEST_F(CareerViewTest, DataTheServerMayLeaveOutDrawsTheSafeBlocks) {
  ASSERT_NO_FATAL_FAILURE(OpenHall());
  auto* squad = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::EPSController>();
  ASSERT_NE(squad, nullptr);
  // This is the same captain object the view reads, so the changes made to it below show at the
  // next FillPage.
  auto captain = CareerOlympView::Captain(*squad);
  ASSERT_NE(captain, nullptr);
  // No table: no highest rival, and nothing locked here (the server decides).
  career->Meta.reset();
  // Bot 99 is far above the limit of 20 seen with the table, so the play button can stay usable
  // only because the table is gone.
  career->Model->Bot->Id = 99;
  view->FillPage();
  EXPECT_EQ(Text(view->_capMaxOpponent), "");
  EXPECT_TRUE(view->_play->interactable());
  EXPECT_FALSE(view->_capRequirement->enabled());
  // A captain without a level counts as level 0.
  captain->CaptainLevel(std::nullopt);
  view->FillPage();
  EXPECT_EQ(Text(view->_capLevel), "0");
  // A captain not created yet: the no-captain block.
  captain->FaceOval(-1);
  // The captain object still exists at this point; the negative face value alone has to bring up
  // the no-captain block.
  view->FillPage();
  EXPECT_TRUE(view->_blockNoCap->activeSelf());
  EXPECT_FALSE(view->_blockWithCap->activeSelf());
}

TEST_F(CareerViewTest, AnAbsentCountPlaysAndAPastTokenTimeReloadsOnceThenBacksOff) {
  ASSERT_NO_FATAL_FAILURE(OpenHall());
  // An absent count is not the same as 0: zero leads to the purchase, while an unknown count sends
  // the match and leaves the decision to the server.
  career->Model->CurrentTokensCount.reset();
  Click(view->_play->gameObject());
  ASSERT_TRUE(Run([&] { return !client.Peer().Requests("Career/AttackBot").empty(); }, 300));
  ASSERT_TRUE(Run([&] { return Shown(PopupType::MatchWinLooseOlympPopup) != nullptr && !view->MatchRunning(); }, 900));
  Tamvire::Game::Popups::PopupsManager::Instance()->RemovePopup(PopupType::MatchWinLooseOlympPopup, true);

  // The server keeps answering a next-token time 3 s past: one reload at
  // once, then only as the back-off allows.
  client.Peer().Route("Career/GetUserData", peer::ScriptedAnswer::Json(200, R"({"Meta":[],"LastBotPassed":10,
    "MaxTokensCount":10,"CurrentTokensCount":4,"NextTokenTime":"@utc-3","TokenPriceInGold":15,"Currency":5,
    "Bot":{"Id":11,"Power":950,"Reward":45}})"));
  // The model is put in the past as well, so that the FillPage below finds an expired time and
  // starts the first reload. Each answer then brings another expired time, which without a
  // back-off would reload without end.
  career->Model->NextTokenTime = engine::DateTime::FromUnixTimeSeconds(GameTimer::TimeStamp() - 3);
  const std::size_t before = client.Peer().Requests("Career/GetUserData").size();
  view->FillPage();
  // A time already past is drawn as zero and not as a negative count.
  EXPECT_EQ(Text(view->_tokenTimer), ZRTools::Utils::MathUtils::SecondsToTimeString(0));
  ASSERT_TRUE(Run([&] { return client.Peer().Requests("Career/GetUserData").size() == before + 1; }, 300));
  // After 1.2 s the count must still be one above the start, and the second reload has to come
  // later within the limit. This proves both that the back-off holds and that it does not stop the
  // reloads for good.
  RunSeconds(1.2);
  EXPECT_EQ(client.Peer().Requests("Career/GetUserData").size(), before + 1) << "no reload per answer";
  ASSERT_TRUE(Run([&] { return client.Peer().Requests("Career/GetUserData").size() == before + 2; }, 600));
}

// Five stars make a band, so for a positive study the band is (study - 1) / 5 and the stars shown
// are (study - 1) % 5 + 1. Study 10 gives band 1 with 5 stars, study 11 gives band 2 with 1. Zero
// and negative values give band 0 with no stars.
TEST(CityPopupHallOfFameTest, StudyStarsCountWithinTheirColourBand) {
  struct Case {
    int study;
    int band;
    int shown;
  };
  for (const Case& c : std::vector<Case>{{0, 0, 0}, {-1, 0, 0}, {1, 0, 1}, {5, 0, 5}, {6, 1, 1}, {7, 1, 2},
                                         {10, 1, 5}, {11, 2, 1}, {15, 2, 5}}) {
    const auto stars = CityPopupHallOfFame::StarsOf(c.study);
    EXPECT_EQ(stars.band, c.band) << c.study;
    EXPECT_EQ(stars.shown, c.shown) << c.study;
  }
}

class HallOfFameTest : public CareerViewTest {
 protected:
  HallOfFameTest() : CareerViewTest("city-hall") {}
  // The chooser's row showing candidate `index`, once the list is back.
  Tamvire::Game::Views::Renderers::PlayerInCollectionRenderer* Row(int index) {
    // Looked up anew on each call, since a recycling list may reuse its row objects for other
    // candidates; a kept pointer could end up on the wrong player. Null means that the row is not
    // there yet.
    engine::GameObject* row = hall->_selectList->RowAt(index);
    return row != nullptr ? row->GetComponent<Tamvire::Game::Views::Renderers::PlayerInCollectionRenderer>() : nullptr;
  }
  // The same click marks a free row and unmarks a marked one, so calling this twice with one index
  // takes the choice back.
  void Mark(int index) {
    auto* row = Row(index);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->_collectionClicker);
    Click(row->_collectionClicker->gameObject());
  }
};

TEST_F(HallOfFameTest, TheCatalogueTheChooserAndTheStudy) {
  ASSERT_NO_FATAL_FAILURE(OpenHall());
  // Income from the building's own values.
  EXPECT_EQ(Text(hall->_incomeRate), LocWith("city.income.hourRate", 40));
  EXPECT_EQ(Text(hall->_incomeMax), "480");
  // Three entries in five slots; the first is owned through the squad only.
  ASSERT_EQ(hall->_slots.size(), 5u);
  for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(hall->_slots[k]->gameObject().activeSelf(), k < 3) << k;
  EXPECT_TRUE(hall->_slots[0]->_goReceived->activeSelf());
  EXPECT_FALSE(hall->_slots[0]->_goGet->activeSelf());
  EXPECT_FALSE(hall->_slots[1]->_goReceived->activeSelf());
  EXPECT_TRUE(hall->_slots[1]->_goGet->activeSelf());

  // The left defender's study panel.
  Click(hall->_slots[1]->_btnGet->gameObject());
  ASSERT_TRUE(hall->_selectorView->activeSelf());
  EXPECT_EQ(Text(hall->_price), "1 250 000");
  EXPECT_EQ(Text(hall->_playerSelected), "0/1");
  EXPECT_EQ(Text(hall->_playerRole), Loc("jqw.players.ampluaOnly") + Loc("jqw.players.state.LeftDefender"));
  // The study stays closed until a player is confirmed, whatever the price shown above.
  EXPECT_FALSE(hall->_studyButton->interactable());
  int lit = 0;
  for (const auto& star : hall->_pl1Stars) lit += star->gameObject().activeSelf() ? 1 : 0;
  EXPECT_EQ(lit, 5);

  // The chooser: platinum left defenders at the top level, by rating, equal
  // ratings in the collection's order.
  Click(hall->_chooseButton->gameObject());
  ASSERT_TRUE(hall->_selectPopup->activeSelf());
  // The list is hidden while it is being filled, so both its return and its first row are waited
  // for before any row is clicked.
  ASSERT_TRUE(Run([&] { return hall->_selectList->gameObject().activeSelf() && Row(0) != nullptr; }, 120));
  std::vector<std::string> ids;
  // The id's text is 36 characters long with its hyphens, so cutting at 33 leaves the last three
  // digits, which are enough to tell the candidates apart.
  for (const auto& candidate : hall->Candidates()) ids.push_back(candidate->Id().ToString().substr(33));
  EXPECT_EQ(ids, (std::vector<std::string>{"102", "101", "106"}));
  EXPECT_FALSE(hall->_selectNoPlayersText->activeSelf());
  EXPECT_FALSE(hall->_selectOk->interactable());

  // One mark at a time: a second is refused, unmarking is allowed.
  ASSERT_NO_FATAL_FAILURE(Mark(0));
  // Marks are held in InProgress while the chooser is open; only the OK button carries them over
  // to Confirmed, which the study panel reads.
  EXPECT_EQ(hall->InProgress().size(), 1u);
  EXPECT_TRUE(hall->_selectOk->interactable());
  ASSERT_NO_FATAL_FAILURE(Mark(1));
  EXPECT_EQ(hall->InProgress().size(), 1u);
  ASSERT_NO_FATAL_FAILURE(Mark(0));
  EXPECT_TRUE(hall->InProgress().empty());
  ASSERT_NO_FATAL_FAILURE(Mark(1));
  Click(hall->_selectOk->gameObject());
  EXPECT_FALSE(hall->_selectPopup->activeSelf());
  ASSERT_EQ(hall->Confirmed().size(), 1u);
  // The second candidate was marked last, so this also shows that the withdrawn first mark left
  // nothing behind.
  EXPECT_EQ(hall->Confirmed()[0], hall->Candidates()[1]->Id());
  EXPECT_EQ(Text(hall->_playerSelected), "1/1");
  EXPECT_TRUE(hall->_studyButton->interactable());

  // Cancel keeps the confirmed choice.
  Click(hall->_chooseButton->gameObject());
  ASSERT_TRUE(Run([&] { return hall->_selectList->gameObject().activeSelf(); }, 60));
  Click(hall->_selectCancel->gameObject());
  EXPECT_EQ(hall->Confirmed().size(), 1u);
  EXPECT_TRUE(hall->_studyButton->interactable());

  // Two presses within 0.3 s send one study; the reveal follows.
  Press(hall->_studyButton->gameObject());
  client.Driver().Step(1);
  Press(hall->_studyButton->gameObject());
  client.Driver().Step(1);
  ASSERT_TRUE(Run([&] { return Shown(PopupType::OpenedStaffPackPopup) != nullptr; }, 600));
  // Counted after the reveal has opened, by which time a second study from the double press would
  // have reached the peer too.
  EXPECT_EQ(client.Peer().Requests("City/GetExcellencePlayer").size(), 1u);
  EXPECT_FALSE(hall->Shown());
}

// Asks the selection rule directly, without the list or any marks, so a failure here points at the
// filter or its order and not at the drawing.
TEST_F(HallOfFameTest, TheChooserOffersOnlyTopLevelPlatinumOfTheRole) {
  ASSERT_NO_FATAL_FAILURE(OpenHall());
  auto* squad = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::EPSController>();
  ASSERT_NE(squad, nullptr);
  using Role = JQW::Domain::Models::Enums::Role;
  struct Case {
    Role role;
    int maxLevel;
    std::vector<std::string> ids;
  };
  // The level is matched exactly and is no upper bound: 103 is offered at 4 but not at 5, and the
  // three players offered at 5 are missing at 4. A role with no match gives an empty list, with no
  // fallback to another level.
  for (const Case& c : std::vector<Case>{{Role::LeftDefender, 5, {"102", "101", "106"}},
                                         {Role::LeftDefender, 4, {"103"}},
                                         {Role::RightDefender, 5, {"104"}},
                                         {Role::RightDefender, 4, {}}}) {
    std::vector<std::string> ids;
    for (const auto& candidate : CityPopupHallOfFame::CandidatesFor(*squad, c.role, c.maxLevel)) {
      ids.push_back(candidate->Id().ToString().substr(33));
    }
    EXPECT_EQ(ids, c.ids) << static_cast<int>(c.role) << " at " << c.maxLevel;
  }
}

}  // namespace
}  // namespace city_test
