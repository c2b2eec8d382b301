/*
 * Drives the rating page of a signed-in client against a scripted server and checks labels,
 * buttons, navigation lock and the requests sent. SetUp finds the controller, a test may then
 * replace server answers, and Open shows the page, so answers meant for the first load have to be
 * set before Open. Time moves only as the tests run the client, which lets them probe a moment
 * just before or after a timer is due.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "city/olymp/OlympPage.h"
#include "common/olymp/OlympLeaderboardItemRenderer.h"
#include "common/olymp/OlympPayTokensPopup.h"
#include "common/olymp/OlympStyle.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextCase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "game/city/OlympController.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "tests/city/SignedInClientTest.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

namespace city_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::OlympController;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Popups::IPopup;
using Tamvire::Game::Popups::OlympPayTokensPopup;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::OlympStyle;
using Tamvire::Game::Views::Pages::OlympPage;
using Tamvire::Game::Views::Renderers::OlympLeaderboardItemRenderer;
using Strings = std::vector<std::string>;

constexpr const char* kFirstEnemy = "e1000000-0000-4000-8000-000000000001";

// The signed-in client on the rating olymp page, its server clock moved
// along with the test driver's.
class OlympPageTest : public SignedInClientTest {
 protected:
  // A fatal assertion in the base SetUp only returns from that function, so the failure is checked
  // here before the client is used.
  void SetUp() override {
    SignedInClientTest::SetUp();
    if (HasFatalFailure()) return;
    rating = Tamvire::Game::GameRoot::Instance()->GetController<OlympController>();
    ASSERT_NE(rating, nullptr);
  }
  // Opens the page the way the navigator does and waits for its load.
  void Open() {
    // GotoAndSettle returns once the top teams request was sent and the client settled. A fatal
    // failure inside it would not stop Open by itself, hence the check before the page is looked
    // up.
    GotoAndSettle(NavigationPageTypes::Olimp, "Data/GetRatingMatchesTopTeams");
    if (HasFatalFailure()) return;
    page = engine::GameObject::FindObjectOfType<OlympPage>(true);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Run([&] { return page->gameObject().activeInHierarchy() && rating->Model != nullptr; }, 300));
    RunSeconds(0.5);
  }

  // Set by SetUp for every test, while the page below stays null until Open has run, so a test
  // that reads a page field has to call Open first.
  OlympController* rating = nullptr;
  OlympPage* page = nullptr;
};

TEST_F(OlympPageTest, TheResultTextsOfAMatch) {
  // A gain gets an explicit plus, a loss keeps the minus of the number, and zero has no sign.
  EXPECT_EQ(OlympPage::RatingText(1500, 12), "1500 (+12)");
  EXPECT_EQ(OlympPage::RatingText(1500, -3), "1500 (-3)");
  EXPECT_EQ(OlympPage::RatingText(1500, 0), "1500 (0)");
  // With the last argument true, one two-byte UTF-8 character follows the score; with false the
  // text ends at the number.
  EXPECT_EQ(OlympPage::ScoreText(3, 2, true), "3 : 2\xD0\x91");
  EXPECT_EQ(OlympPage::ScoreText(1, 4, false), "1 : 4");
}

TEST_F(OlympPageTest, ShowsTheStandingAndPlaysAnEnemy) {
  Open();
  EXPECT_EQ(Text(page->_myRating), "1488");
  EXPECT_EQ(Text(page->_tokensAvailable), "4/10");
  EXPECT_EQ(Text(page->_refreshPrice), "30");
  EXPECT_TRUE(page->_place->gameObject().activeSelf());
  EXPECT_EQ(Text(page->_place), ZRTools::Localization::LocaleManager::Instance().GetText("game.common.yourPlaceL", {8}));
  // Enemies in the order of their identifiers; the second was played, 1 to 2.
  ASSERT_EQ(page->_enemies.size(), 5u);
  Strings names;
  for (const auto& row : page->_enemies) names.push_back(row->Model() ? row->Model()->TeamName() : "");
  EXPECT_EQ(names, (Strings{"Red Foxes", "Iron Pikes", "Night Owls", "Storm Riders", "Polar Bears"}));
  // The row writes the score without spaces, unlike ScoreText, which puts them around the colon.
  EXPECT_EQ(Text(page->_enemies[1]->_result), "1:2");
  EXPECT_EQ(page->_enemies[1]->_result->color(), OlympStyle::Red);
  EXPECT_EQ(page->_recyclingList->RowCount(), 25);
  EXPECT_EQ(Text(page->_enemies[0]->_playPrice), "1") << "the match price from the sign-in's in-game prices";

  // Play the first enemy: the row's fill runs with the navigation locked; a
  // second press while it runs sends nothing.
  OlympLeaderboardItemRenderer* row = page->_enemies[0].Get();
  ASSERT_TRUE(row->_play->gameObject().activeInHierarchy());
  Click(row->_play->gameObject());
  EXPECT_TRUE(page->MatchRunning());
  EXPECT_TRUE(Tamvire::Game::Navigation::PageNavigatorManager::Instance()->IsLocked());
  EXPECT_FALSE(page->_refreshOpponents->interactable());
  // This call goes past the buttons straight to PlayMatch, so it is the page's own running check
  // that has to drop it. It passes the first enemy's identifier with the third row's button.
  page->PlayMatch(row->Model()->Id(), &page->_enemies[2]->_animButton);
  ASSERT_TRUE(Run([&] { return Shown(PopupType::MatchWinLoosePopup) != nullptr; }, 900));
  const auto attacks = client.Peer().Requests("Rating/AttackEnemyTeam");
  ASSERT_EQ(attacks.size(), 1u);
  // The body is a JSON string, so the quotes are part of what is compared.
  EXPECT_EQ(attacks[0].body, std::string("\"") + kFirstEnemy + "\"");

  auto& controls = Shown(PopupType::MatchWinLoosePopup)->As<BasePopup>()->_basePopupControls;
  EXPECT_EQ(controls.title->text(), engine::TextCase::ToUpper(Loc("game.main.matchcompletepopup.wintitle")));
  // The running state and the lock must already be released when the result popup appears, not
  // only after it is closed.
  EXPECT_FALSE(page->MatchRunning());
  EXPECT_FALSE(Tamvire::Game::Navigation::PageNavigatorManager::Instance()->IsLocked());
  EXPECT_TRUE(page->_refreshOpponents->interactable());
  // The result is applied here: rating, tokens, the enemy row, the top list.
  EXPECT_EQ(Text(page->_myRating), "1500");
  // The match took one token, from 4 to 3, and the rating rose by 12 from 1488 to 1500.
  EXPECT_EQ(Text(page->_tokensAvailable), "3/10");
  EXPECT_EQ(Text(row->_result), "3:2\xD0\x91");
  EXPECT_EQ(row->_result->color(), OlympStyle::Green);
}

TEST_F(OlympPageTest, TheTenthTokenReloadsTheStandingForItsTimer) {
  // Set before Open, so the first load already sees all 10 tokens; a full count hides the token
  // timer's parent object.
  client.Peer().Route("Rating/GetUsersRatingDetails",
                      peer::ScriptedAnswer::Json(200, R"({"CurrentRating": 1488, "MaxTokensCount": 10,
                        "CurrentTokensCount": 10, "ResetTime": "@utc+36000", "TokenPriceInGold": 15,
                        "RefreshEnemiesPriceInGold": 30})"));
  Open();
  EXPECT_EQ(Text(page->_tokensAvailable), "10/10");
  EXPECT_FALSE(page->_tokenTimer->gameObject().parent()->activeSelf());
  // Earlier loads are counted as a base, so the check after the match is for exactly one more
  // request, whatever was sent before it.
  const std::size_t loads = client.Peer().Requests("Rating/GetUsersRatingDetails").size();
  Click(page->_enemies[0]->_play->gameObject());
  ASSERT_TRUE(Run([&] { return client.Peer().Requests("Rating/GetUsersRatingDetails").size() > loads; }, 900));
  ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); }));
  EXPECT_EQ(client.Peer().Requests("Rating/GetUsersRatingDetails").size(), loads + 1);
  // The result popup may or may not be up by now. It is removed because the refused match below is
  // checked by the absence of that same popup type.
  if (IPopup* result = Shown(PopupType::MatchWinLoosePopup)) PopupsManager::Instance()->RemovePopup(result, true);

  // A refused match: the fill runs out, the play and the refresh come back.
  client.Peer().Route("Rating/AttackEnemyTeam", peer::ScriptedAnswer::BadRequest({{"", {"no_tokens"}}}));
  RunSeconds(1.5);
  Click(page->_enemies[2]->_play->gameObject());
  ASSERT_TRUE(page->MatchRunning());
  // This has to outlast the row's fill, since after a refusal the page is only freed when the fill
  // has run out.
  RunSeconds(6.5);
  EXPECT_FALSE(page->MatchRunning());
  EXPECT_TRUE(page->_refreshOpponents->interactable());
  EXPECT_TRUE(page->_enemies[2]->_play->gameObject().activeInHierarchy());
  EXPECT_EQ(Shown(PopupType::MatchWinLoosePopup), nullptr);
}

TEST_F(OlympPageTest, TheNewDayIsAwaitedAndThePurchaseBuysTheChosenCount) {
  // The answers are used in order: the first for the page's own load, the second for the first
  // reload, the third for the next one. The first two reset at the current time, so the day has
  // not begun; the third puts the reset a day ahead.
  client.Peer().Script("Rating/GetUsersRatingDetails",
                       {peer::ScriptedAnswer::Json(200, R"({"CurrentRating": 1488, "MaxTokensCount": 10,
                          "CurrentTokensCount": 4, "ResetTime": "@utc+0", "TokenPriceInGold": 15})"),
                        peer::ScriptedAnswer::Json(200, R"({"CurrentRating": 1488, "MaxTokensCount": 10,
                          "CurrentTokensCount": 4, "ResetTime": "@utc+0", "TokenPriceInGold": 15})"),
                        peer::ScriptedAnswer::Json(200, R"({"CurrentRating": 1000, "MaxTokensCount": 10,
                          "CurrentTokensCount": 10, "ResetTime": "@utc+86400", "TokenPriceInGold": 15})")});
  // The listener is added before Open so that a request announced by the page's own load would be
  // counted and fail the zero check.
  ZRTools::EventsSystem::EventsManager::Instance().Add<int>("serverRequestSended", [this](const int&) { ++announced; });
  Open();
  EXPECT_TRUE(page->_resultsWait->activeSelf());
  EXPECT_EQ(Text(page->_dayTimer), "00:00:00");
  EXPECT_EQ(announced, 0) << "the page's own load is silent";
  // The reload after the day's end announces its standing request.
  const auto frames = [](double seconds) { return static_cast<int>(seconds / hockey_test::ShellHarness::kFrame); };
  // The limit of Run is a number of frames, so seconds are converted. Half a second is left above
  // the longest wait of 7 s.
  ASSERT_TRUE(Run([&] { return announced == 1; }, frames(7.5))) << "one reload within 7 s";
  ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); }));
  // The day has not begun: the next reload waits 3 to 7 s after that answer.
  RunSeconds(2.9);
  // 2.9 s is just short of the 3 s minimum, so a reload that comes too early shows up as a second
  // announcement.
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(page->_resultsWait->activeSelf());
  EXPECT_EQ(client.Peer().Requests("Rating/GetEnemiesList").size(), 1u) << "a day not begun stops the chain";
  // Together with the 2.9 s already run this allows 7.4 s, just over the 7 s maximum.
  ASSERT_TRUE(Run([&] { return announced >= 2; }, frames(4.5)));
  // Only the third answer has a rating of 1000, so this text shows that the new day's standing has
  // reached the page.
  ASSERT_TRUE(Run([&] { return Text(page->_myRating) == "1000"; }, 600));
  ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); }));
  EXPECT_FALSE(page->_resultsWait->activeSelf());
  EXPECT_NE(Text(page->_dayTimer), "00:00:00");

  // The purchase: the popup over this page takes its wallet, the count goes out.
  client.Peer().Route("Rating/GetUsersRatingDetails",
                      peer::ScriptedAnswer::Json(200, R"({"MaxTokensCount": 10, "CurrentTokensCount": 6,
                        "ResetTime": "@utc+86400", "TokenPriceInGold": 15})"));
  // The loaded standing had 10 of 10 tokens. Lowering the model to 6 leaves 4 missing, so a count
  // of 2 fits under the maximum.
  rating->Model->CurrentTokensCount = 6;
  Click(page->_addTokens->gameObject());
  ASSERT_TRUE(Run([&] { return Shown(PopupType::OlympPayTokentsPopup) != nullptr; }, 300));
  RunSeconds(0.5);
  IPopup* popup = Shown(PopupType::OlympPayTokentsPopup);
  auto* chooser = popup->PopupObject().GetComponent<OlympPayTokensPopup>();
  ASSERT_NE(chooser, nullptr);
  ASSERT_NE(chooser->Wallet(), nullptr);
  EXPECT_EQ(chooser->Count(), 1);
  Click(chooser->_plus->gameObject());
  EXPECT_EQ(chooser->Count(), 2);
  // Two tokens at 15 gold each.
  EXPECT_EQ(Text(chooser->_price), "30");
  Click(popup->As<BasePopup>()->_basePopupControls.yesButton->gameObject());
  ASSERT_TRUE(Run([&] { return !client.Peer().Requests("Rating/BuyTokens").empty(); }, 300));
  // The count goes out as a bare JSON number, without quotes.
  EXPECT_EQ(client.Peer().Requests("Rating/BuyTokens").back().body, "2");
  ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); }));
  EXPECT_EQ(Text(page->_tokensAvailable), "10/10");
}

}  // namespace
}  // namespace city_test
