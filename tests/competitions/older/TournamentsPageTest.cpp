/*
 * Exercises the older player cups page, its waiting and history rows and its cup notice inside a
 * signed-in client. Tests build cups by hand, set them as the controller's current cup, then
 * change page or raise a controller event and read the page's widgets. The cup has to be in place
 * before the event, because the page draws from it. Tests that set a current cup put it back to
 * null at the end, and the log lines collected since sign-in show how often the history was asked
 * for.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "competitions/older/CupUserWaitRenderer.h"
#include "competitions/older/TournamentBattleHistoryRenderer.h"
#include "competitions/older/TournamentsPage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "engine/types/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "game/competitions/TournamentBattleController.h"
#include "game/matches/AttackTeamModel.h"
#include "toolkit/timer/GameTimer.h"
#include "shell/navigation/InnerPageNavigation.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "shell/session/GameData.h"
#include "tests/harness/ShellHarness.h"
#include "tests/harness/SignedInClientTest.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

// The older player cups page (the page object of TournamentHistory, told of
// every page change) and its rows, in the signed-in client.
namespace older_cups_page_test {
namespace {

using Tamvire::Game::GameData;
using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::OpenScreenRegistry;
using Tamvire::Game::PopupType;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Controllers::TournamentBattleController;
using Tamvire::Game::Models::TournamentBattleModel;
using Tamvire::Game::Models::TournamentBattleStates;
using Tamvire::Game::Models::TournamentUserModel;
using Tamvire::Game::Navigation::PageNavigatorManager;
using Tamvire::Game::Views::Pages::TournamentsPage;
using Tamvire::Game::Views::Renderers::CupUserWaitRenderer;
using Tamvire::Game::Views::Renderers::TournamentBattleHistoryRenderer;
using ZRTools::EventsSystem::EventsManager;
using ZRTools::Localization::LocaleManager;

// Leaves the stand-in's clock at its default.
class TournamentsPageTest : public hockey_test::SignedInClientTest {
 protected:
  // A fatal failure inside SignIn returns only from SignIn, so it is checked here before going on.
  // The listener is added after sign-in, which keeps earlier log lines out of the count.
  void SetUp() override {
    SignIn();
    if (HasFatalFailure()) return;
    logId = engine::Log::AddListener([this](const engine::LogMessage& message) { log.push_back(message.text); });
  }
  // The listener captures this fixture and must go before the fixture does. TearDown also runs
  // when SetUp stopped early; logId is then still 0.
  void TearDown() override { engine::Log::RemoveListener(logId); }

  TournamentBattleController& Cups() { return *client.Root()->GetController<TournamentBattleController>(); }
  static NavigationPageTypes Shown() { return PageNavigatorManager::Instance()->SelectedPage(); }
  // Compares whole lines, so a message that merely contains the text is not counted.
  int TodoLines() const {
    int count = 0;
    for (const std::string& line : log) count += line == TournamentBattleController::kTodo ? 1 : 0;
    return count;
  }
  // Opens the page by screen name through the registry, whose callback delivers an empty string on
  // success. The initial "not answered" makes a callback that never comes fail the error check
  // too. Waits for both the callback and the selected page, as one may come before the other.
  TournamentsPage* OpenHistory() {
    bool opened = false;
    std::string error = "not answered";
    OpenScreenRegistry::Open(ScreenName::Page(NavigationPageTypes::TournamentHistory), [&](const std::string& e) {
      error = e;
      opened = true;
    });
    EXPECT_TRUE(client.StepUntil([&] { return opened && Shown() == NavigationPageTypes::TournamentHistory; }, 600));
    EXPECT_EQ(error, "");
    client.Driver().Step(2);
    return engine::GameObject::FindObjectOfType<TournamentsPage>(true);
  }
  void Click(const engine::GameObject& object) {
    ASSERT_TRUE(object.activeInHierarchy()) << object.name() << " is not shown";
    Tap(object);
  }
  // Bare cup with just the fields the page chooses by. The markup in the name is deliberate test
  // data; participants and results are left for the test to add.
  static std::shared_ptr<TournamentBattleModel> Cup(TournamentBattleStates state, int maxPlayers, int typeCup = 0) {
    auto cup = std::make_shared<TournamentBattleModel>();
    cup->Id = "cup-1";
    cup->Name = "Night <b>Cup</b>";
    cup->State = state;
    cup->MaxPlayers = maxPlayers;
    cup->TypeCup = typeCup;
    return cup;
  }

  std::vector<std::string> log;
  engine::Log::ListenerId logId = 0;
};

TEST_F(TournamentsPageTest, HistoryShowsAnEmptyListLogsOnceAndTheCupsTabRunsTheCupsPageChange) {
  TournamentsPage* page = OpenHistory();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->historyContent->gameObject().childCount(), 0);
  EXPECT_FALSE(page->tournamentCups->activeSelf());
  EXPECT_FALSE(page->tournamentGridBox->activeSelf());
  EXPECT_FLOAT_EQ(Tamvire::Game::Popups::PopupsManager::Instance()->PreloadDelaySeconds(), 0);
  // Opening the page once must produce exactly one line; the second visit below must leave the
  // count at 1.
  EXPECT_EQ(TodoLines(), 1) << "the first history ask after start logs the missing request";

  // The cups tab goes to page 8; the handler shows the page's own cups block.
  engine::GameObject* cupsTab = page->navBar->gameObject().Find("button_1");
  ASSERT_NE(cupsTab, nullptr);
  Click(*cupsTab);
  ASSERT_TRUE(client.StepUntil([] { return Shown() == NavigationPageTypes::Tournament; }, 120));
  // The same page object serves both pages: it was found on the history page and now shows its
  // cups block for the Tournament page.
  EXPECT_TRUE(page->tournamentCups->activeSelf());
  EXPECT_EQ(page->cupsContent->gameObject().childCount(), 0) << "the cup information is never answered";

  // Back on the history: still empty, and no second log line.
  PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::TournamentHistory);
  ASSERT_TRUE(client.StepUntil([] { return Shown() == NavigationPageTypes::TournamentHistory; }, 120));
  EXPECT_EQ(page->historyContent->gameObject().childCount(), 0);
  EXPECT_EQ(TodoLines(), 1);
}

TEST_F(TournamentsPageTest, LeavingTheCupsPageFinishesACompleteCupOnlyAndTimersNeedACup) {
  TournamentsPage* page = OpenHistory();
  ASSERT_NE(page, nullptr);
  auto* navigator = PageNavigatorManager::Instance();
  // Without a cup, leaving the cups page and the timers change nothing.
  navigator->GotoPage(NavigationPageTypes::Tournament);
  client.Driver().Step(2);
  // Sixty more steps give the page's timers time to run while there is no cup to read.
  client.Driver().Step(60);
  navigator->GotoPage(NavigationPageTypes::Home);
  client.Driver().Step(2);
  EXPECT_EQ(Cups().CurrentPlayCup(), nullptr);
  EXPECT_EQ(page->CurrentModelCup(), nullptr);
  EXPECT_EQ(page->idleTimer->text(), "");

  // Complete must turn into Finished on leaving the cups page, while Started must stay as it is.
  // Each pass enters the page again, since the change happens on the way out.
  for (TournamentBattleStates state : {TournamentBattleStates::Complete, TournamentBattleStates::Started}) {
    auto cup = Cup(state, 8);
    // The controller shares this object, so a state it changes can be read through the local
    // pointer.
    Cups().CurrentPlayCup(cup);
    navigator->GotoPage(NavigationPageTypes::Tournament);
    client.Driver().Step(2);
    navigator->GotoPage(NavigationPageTypes::Home);
    client.Driver().Step(2);
    EXPECT_EQ(cup->State, state == TournamentBattleStates::Complete ? TournamentBattleStates::Finished : state);
  }
  Cups().CurrentPlayCup(nullptr);
}

TEST_F(TournamentsPageTest, WaitingRoomDescriptionAndTheExitButtonOnlyDisablesItself) {
  struct Case {
    int maxPlayers;
    int typeCup;
    std::string_view key;
  };
  // The 12-team text is chosen for 4 or 12 teams and also for type 1: 8 teams give the plain text
  // with type 0 but the other text with type 1.
  for (const Case& c : {Case{4, 0, TournamentsPage::Desc12Key}, Case{12, 0, TournamentsPage::Desc12Key},
                        Case{8, 1, TournamentsPage::Desc12Key}, Case{8, 0, TournamentsPage::DescKey},
                        Case{16, 0, TournamentsPage::DescKey}}) {
    EXPECT_EQ(TournamentsPage::DescriptionKey(*Cup(TournamentBattleStates::Selection, c.maxPlayers, c.typeCup)), c.key)
        << c.maxPlayers << " teams, type " << c.typeCup;
  }

  TournamentsPage* page = OpenHistory();
  ASSERT_NE(page, nullptr);
  // A cup gathering teams, as a connected server would hand it: the waiting room.
  auto cup = Cup(TournamentBattleStates::Selection, 12);
  cup->Players = std::make_shared<std::vector<TournamentUserModel>>();
  TournamentUserModel rival;
  rival.UserId = engine::Guid::NewGuid();
  rival.Name = "<i>Rival</i>";
  cup->Players->push_back(rival);
  Cups().CurrentPlayCup(cup);
  // Setting the cup alone is not what the test relies on; this event tells the page that the
  // participants changed.
  EventsManager::Instance().Call(TournamentBattleController::CupPlayersChangedEvent);
  client.Driver().Step(2);
  ASSERT_TRUE(page->idleBox->activeSelf());
  EXPECT_EQ(page->idleDescription->text(), LocaleManager::Instance().GetText(TournamentsPage::Desc12Key));
  // One participant in a cup for 12 gives "1/12".
  EXPECT_EQ(page->idleWaiting->text(),
            LocaleManager::Instance().GetText("game.main.tournament.waitparticipants") + ": 1/12");
  ASSERT_EQ(page->gridPlayers->gameObject().childCount(), 1);
  auto* row = page->gridPlayers->gameObject().GetChild(0)->GetComponent<CupUserWaitRenderer>();
  // User names may contain rich-text tags, so the row must show them escaped, as plain characters.
  EXPECT_EQ(row->_name->text(), engine::EscapeRichText("<i>Rival</i>"));

  // Counted just before the tap, so requests from sign-in and opening do not matter. The 30 steps
  // further down leave time for a late request to be seen.
  const std::size_t before = client.Peer().Requests().size();
  Click(page->exitButton->gameObject());
  // The tap disables the button and nothing more: the cup stays in Selection and the waiting room
  // stays open.
  EXPECT_FALSE(page->exitButton->interactable());
  EXPECT_EQ(cup->State, TournamentBattleStates::Selection);
  EXPECT_TRUE(page->idleBox->activeSelf());
  client.Driver().Step(30);
  EXPECT_EQ(client.Peer().Requests().size(), before) << "cancelling a cup sends nothing";
  Cups().CurrentPlayCup(nullptr);
}

TEST_F(TournamentsPageTest, WaitingRowFillsAndOnlyAnotherClubsTapRaisesItsTeam) {
  // The row is created straight from its template, with no page around it, so the test also has to
  // destroy it.
  auto row = engine::Resources::Instantiate<CupUserWaitRenderer>(TournamentsPage::WaitRowTemplate);
  ASSERT_TRUE(row);
  TournamentUserModel rival;
  rival.UserId = engine::Guid::NewGuid();
  rival.Name = "<b>Ice</b>";
  rival.Position = 2;
  rival.LogoId = 3;
  row->SetModel(rival);
  // Positions count from 0 in the model and from 1 on screen, so 2 reads "3".
  EXPECT_EQ(row->_place->text(), "3");
  EXPECT_EQ(row->_name->text(), engine::EscapeRichText("<b>Ice</b>"));
  // The model was given no level, so dashes stand after the level caption.
  EXPECT_EQ(row->_level->text(), "<color=#817F7F>Ур.</color> --");

  std::vector<std::shared_ptr<Tamvire::Game::Models::AttackTeamModel>> raised;
  // Keeps the raised teams by shared pointer, so they can be inspected after the event has ended.
  auto listener = [&](const std::shared_ptr<Tamvire::Game::Models::AttackTeamModel>& team) { raised.push_back(team); };
  EventsManager::Instance().Add<std::shared_ptr<Tamvire::Game::Models::AttackTeamModel>>(
      CupUserWaitRenderer::CupTeamItemSelectedInfo, listener);
  engine::PointerEventData drag;
  drag.dragging = true;
  row->OnPointerClick(&drag);
  EXPECT_TRUE(raised.empty()) << "a drag is no tap";
  engine::PointerEventData tap;
  row->OnPointerClick(&tap);
  ASSERT_EQ(raised.size(), 1u);
  ASSERT_TRUE(raised[0] && raised[0]->TeamInfo);
  EXPECT_EQ(raised[0]->TeamInfo->UserId(), rival.UserId);
  // The event carries the raw name. Escaping belongs to the label, and whoever shows this name has
  // to escape it again.
  EXPECT_EQ(raised[0]->TeamInfo->Name(), "<b>Ice</b>");

  // Differs from the rival in the user id alone, so the silent tap can be due to nothing else.
  TournamentUserModel mine = rival;
  mine.UserId = GameData::UserID();
  row->SetModel(mine);
  row->OnPointerClick(&tap);
  EXPECT_EQ(raised.size(), 1u) << "one's own row stays silent";
  // The listener refers to the local vector, so it has to be gone before the test returns.
  EventsManager::Instance().RemoveType(CupUserWaitRenderer::CupTeamItemSelectedInfo);
  engine::Destroy(&row->gameObject());
}

TEST_F(TournamentsPageTest, HistoryRowDateAndTimeAreBothLocalAndAFinalNeedsFourRounds) {
  // 2026-05-01 22:30 UTC is 2 May 01:30 three hours east.
  engine::DateTime::SetFixedZone(engine::TimeSpan::FromHours(3));
  const std::int64_t start = 1777674600;
  // The zone shifts the day as well as the hour: 22:30 on 1 May becomes 01:30 on 2 May, so a date
  // taken in UTC would read 01/05/26.
  EXPECT_EQ(TournamentBattleHistoryRenderer::DateText(start), "02/05/26");
  EXPECT_EQ(TournamentBattleHistoryRenderer::TimeText(start), "01:30");
  // The zone is static state, so it is put back before anything else in this process reads local
  // time.
  engine::DateTime::SetZone({});
  EXPECT_EQ(TournamentBattleHistoryRenderer::DateText(INT64_MAX), "") << "an instant out of range shows nothing";

  using Tamvire::Game::Models::RoundResults;
  using Tamvire::Game::Models::TournamentResultObject;
  // The word final is only special in class and virtual function declarations, so it is a valid
  // variable name.
  TournamentResultObject final;
  final.NumberPlayer1 = GameData::UserID();
  final.GoalsPlayer1 = 3;
  final.GoalsPlayer2 = 1;
  EXPECT_FALSE(TournamentsPage::IsWin(RoundResults{}));
  // Three rounds holding a match the user won are not enough. With four rounds the last one must
  // also contain a match, which is why four empty rounds give false and four filled ones true.
  EXPECT_FALSE(TournamentsPage::IsWin(RoundResults(3, {final})));
  EXPECT_FALSE(TournamentsPage::IsWin(RoundResults(4))) << "an empty final";
  EXPECT_TRUE(TournamentsPage::IsWin(RoundResults(4, {final})));
  // The calendar's score puts the user's goals first, "B" after a shoot-out.
  final.IsBullites = true;
  EXPECT_EQ(TournamentsPage::CalendarScore(final, GameData::UserID()), "3:1B");
  final.IsBullites = false;
  // The user's id has to be copied to the second seat before the first seat is overwritten. The
  // goals stay 3 and 1, so the user is now the loser and the score reads "1:3".
  final.NumberPlayer2 = final.NumberPlayer1;
  final.NumberPlayer1 = engine::Guid::NewGuid();
  EXPECT_EQ(TournamentsPage::CalendarScore(final, GameData::UserID()), "1:3");
  // Scales the first value from a range of the second to a range of the third: 30 * 1800 / 60 =
  // 900, and 1 * 10 / 7 = 1.43, which becomes 1.
  EXPECT_EQ(TournamentsPage::ConvertTime(30, 60, 1800), 900);
  EXPECT_EQ(TournamentsPage::ConvertTime(1, 7, 10), 1) << "rounded toward zero";
}

TEST_F(TournamentsPageTest, AStartedCupShowsItsStandingsAndTheUsersMatchLive) {
  TournamentsPage* page = OpenHistory();
  ASSERT_NE(page, nullptr);
  const std::int64_t now = GameTimer::TimeStamp();
  TournamentUserModel me;
  me.UserId = GameData::UserID();
  TournamentUserModel rival;
  rival.UserId = engine::Guid::NewGuid();
  // The calendar is built from this list, so a single opponent gives a single step below.
  me.Opponents = {rival.UserId};
  auto cup = Cup(TournamentBattleStates::Started, 8);
  cup->Steps = 1;
  cup->TotalSteps = 7;
  cup->Players = std::make_shared<std::vector<TournamentUserModel>>(std::vector<TournamentUserModel>{me, rival});
  Tamvire::Game::Models::TournamentResultObject match;
  // The user is placed second on purpose, so the page has to swap the sides to show its own score
  // first.
  match.NumberPlayer1 = rival.UserId;
  match.NumberPlayer2 = me.UserId;
  match.GoalsPlayer1 = 1;
  match.GoalsPlayer2 = 2;
  cup->ResultsBattles = {{match}};
  cup->FullResultsBattles = std::make_shared<Tamvire::Game::Models::TournamentFullResultBattles>();
  Tamvire::Game::Models::TournamentFullBattleInfo info;
  info.Player1 = rival.UserId;
  info.Player2 = me.UserId;
  // Each entry is the score after a goal and the time it is due. At now, 1:0 and 1:2 have passed
  // and 1:3 lies 500 ahead, so 1:2 is current and the user, as second player, reads 2 to 1.
  info.GoalsTime = {{"1", "0", now - 20}, {"1", "2", now - 5}, {"1", "3", now + 500}};
  cup->FullResultsBattles->OtherInfo.BattleInfo = {{info}};
  // The period ends all lie ahead of now, so the match counts as still being played.
  cup->FullResultsBattles->EndPeriods = {{now + 30, now + 90, now + 150}};
  Cups().CurrentPlayCup(cup);

  PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Tournament);
  client.Driver().Step(2);
  // Raised after the page change so that the page fills its standings and calendar from the cup
  // just set.
  EventsManager::Instance().Call(TournamentBattleController::CupRoundCompleteEvent);
  client.Driver().Step(2);
  EXPECT_TRUE(page->tournamentGridBox->activeSelf());
  EXPECT_EQ(page->tableResults->gameObject().childCount(), 2) << "one standings row per participant";
  EXPECT_EQ(page->calendarResults->gameObject().childCount(), 1) << "one calendar step per opponent";
  EXPECT_EQ(page->CurrentModelCup(), cup);
  // The live score may take some steps to catch up with the goals already due, so it is polled
  // instead of read at once.
  ASSERT_TRUE(client.StepUntil([&] { return page->tableScoreMine->text() == "2"; }, 200));
  EXPECT_EQ(page->tableScoreRival->text(), "1") << "the last goal shown so far, own side first";
  EXPECT_EQ(page->calendarScoreMine->text(), "2");
  // The per-frame period and clock run only while the page object is shown,
  // and page 8 is the live cups' page: here they stay as they are.
  EXPECT_EQ(page->tablePeriod->text(), "");
  Cups().CurrentPlayCup(nullptr);
}

TEST_F(TournamentsPageTest, CupNoticeOpensFromTheStandInsCupWithItsEscapedName) {
  bool opened = false;
  std::string error = "not answered";
  // The callback reports an empty error on success, and the preset text marks a callback that
  // never came.
  OpenScreenRegistry::Open(ScreenName::Popup(PopupType::TournamentNotificationPopup), [&](const std::string& e) {
    error = e;
    opened = true;
  });
  ASSERT_TRUE(client.StepUntil([&] { return opened; }, 600));
  ASSERT_EQ(error, "");
  client.Driver().Step(20);
  Tamvire::Game::Popups::BasePopup* notice = nullptr;
  // The search can return popups of several kinds, hidden ones included, so the notice is picked
  // out by its type.
  for (auto* popup : engine::GameObject::FindObjectsOfType<Tamvire::Game::Popups::BasePopup>(true)) {
    if (popup->Type() == PopupType::TournamentNotificationPopup) notice = popup;
  }
  ASSERT_NE(notice, nullptr);
  // The name is shown in capitals, tags included, and escaped, so the markup appears as text and
  // does not turn the title bold.
  EXPECT_EQ(notice->_basePopupControls.title->text(), engine::EscapeRichText("<B>NIGHT</B> CUP"));
  // An ASSERT, because the holders are indexed next. Of the first two, only the one for a begun
  // cup may be active.
  ASSERT_EQ(notice->_basePopupControls.holders.size(), 3u);
  EXPECT_TRUE(notice->_basePopupControls.holders[0]->gameObject().activeSelf()) << "a cup begun";
  EXPECT_FALSE(notice->_basePopupControls.holders[1]->gameObject().activeSelf());
  // Accepting the notice must lead to the cups page.
  Click(notice->_basePopupControls.yesButton->gameObject());
  ASSERT_TRUE(client.StepUntil([] { return Shown() == NavigationPageTypes::Tournament; }, 120));
}

}  // namespace
}  // namespace older_cups_page_test
