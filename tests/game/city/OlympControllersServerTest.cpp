/*
 * Drives the ladder and the rating olymp controllers through whole server exchanges, then checks
 * the paths requested, the busy events, the callbacks and the state left behind. SetUp hooks the
 * bus events into one ordered list and builds both controllers on the city fixture's root. The
 * operations return before their answers are in, so a test starts one, steps the client until a
 * request count or a callback shows up, and settles before it reads anything. Scripted routes
 * replace the default answers where a test needs a refusal or a special time. The wallet test at
 * the end sends nothing and works on values set directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/city/NewOlympController.h"
#include "game/city/OlympController.h"
#include "game/city/OlympWallets.h"
#include "tests/game/city/CityServerFixture.h"
#include "toolkit/timer/GameTimer.h"

namespace city_test {
namespace {

using Tamvire::Game::Controllers::NewOlympController;
using Tamvire::Game::Controllers::OlympController;
using Tamvire::Game::Controllers::OlympWallets;

// The two olymp controllers against the stand-in server, the busy events
// recorded with their keys in the order they were raised.
class OlympControllersServerTest : public CityServerTest {
 protected:
  // The base SetUp comes first because it builds cityRoot through NewCity, and both olymp
  // controllers are initialised on that root.
  void SetUp() override {
    CityServerTest::SetUp();
    ladder = std::make_unique<NewOlympController>();
    rating = std::make_unique<OlympController>();
    ladder->Initialize(cityRoot.get());
    rating->Initialize(cityRoot.get());
    Bus::Instance().Add<int>("serverRequestSended", [this](const int& key) { busy.push_back({"sent", key}); });
    Bus::Instance().Add<int>("serverResponceRecieved", [this](const int& key) { busy.push_back({"received", key}); });
    // The error event brings a message map and no key, so its entry holds 0.
    Bus::Instance().Add<Network::ErrorMessageMap>("serverResponceError",
                                                  [this](const Network::ErrorMessageMap&) { busy.push_back({"error", 0}); });
    GameTimer::TimeStamp(client.Peer().Clock().Now());
    // The rating chain's fixed preloader needs the preloader object.
    popups->preloaderPopup = engine::GameObject::Create("Preloader", &popups->gameObject());
    popups->preloaderPopup->SetActive(false);
    Fresh();
  }

  // The key ties a sent event to its received event: within one bracket both carry the same
  // number.
  struct Busy {
    std::string kind;
    int key = 0;
  };
  // Drops the keys, so a test can compare a sequence such as sent, received without knowing
  // numbers that change from load to load.
  std::vector<std::string> BusyKinds() const {
    std::vector<std::string> kinds;
    for (const Busy& b : busy) kinds.push_back(b.kind);
    return kinds;
  }
  // Runs an operation and waits for the requests on the given path.
  void RunUntil(const std::string& path, std::size_t count, const std::function<void()>& operation) {
    // The count is the total on the path since the requests were last cleared, not what this
    // operation adds: a second load waits for 2, a third for 3. The wait ends once the request is
    // recorded, and Settle then lets the replies run.
    operation();
    ASSERT_TRUE(client.StepUntil([&] { return client.Peer().Requests(path).size() >= count; }));
    Settle();
  }
  // Lists the paths in sending order, with the leading slash the recorder keeps; lookups by path
  // in these tests leave the slash out.
  Strings Paths() {
    Strings paths;
    for (const auto& request : client.Peer().Requests()) paths.push_back(request.path);
    return paths;
  }

  std::unique_ptr<NewOlympController> ladder;
  std::unique_ptr<OlympController> rating;
  std::vector<Busy> busy;
};

// All four loads run on one controller without clearing the requests, so the leaderboard counts go
// 1, 2, 3, 4 and the results list grows to four entries.
TEST_F(OlympControllersServerTest, ALadderLoadInTheForegroundIsOneBusyBracket) {
  std::vector<int> results;
  // The last argument selects the background: false raises busy events, true makes the same load
  // silent.
  RunUntil("Olymp/GetOlympLeaderboard", 1, [&] { ladder->GetOlympData([&](int r) { results.push_back(r); }, false); });
  // The standing is asked for first and the leaderboard second, yet the two requests share a
  // single sent and received pair.
  EXPECT_EQ(Paths(), (Strings{"/Olymp/GetUsersOlymp", "/Olymp/GetOlympLeaderboard"}));
  ASSERT_EQ(BusyKinds(), (Strings{"sent", "received"}));
  EXPECT_EQ(busy[0].key, busy[1].key);
  EXPECT_NE(busy[0].key, 0);
  EXPECT_EQ(results, std::vector<int>{1});
  ASSERT_NE(ladder->Model, nullptr);
  EXPECT_EQ(ladder->Model->LastBotPassed, 12);
  EXPECT_EQ(ladder->Model->CurrentTokensCount, 3);
  ASSERT_NE(ladder->Leaderboard, nullptr);
  EXPECT_EQ(ladder->Leaderboard->size(), 30u);
  EXPECT_EQ(ladder->Leaderboard->back().CurrentRating(), 0) << "a row shows its bots beaten, also 0";

  // A second load draws a new key; in the background no busy events at all.
  const int first = busy[0].key;
  busy.clear();
  RunUntil("Olymp/GetOlympLeaderboard", 2, [&] { ladder->GetOlympData([&](int r) { results.push_back(r); }, false); });
  ASSERT_EQ(busy.size(), 2u);
  EXPECT_NE(busy[0].key, first);
  busy.clear();
  RunUntil("Olymp/GetOlympLeaderboard", 3, [&] { ladder->GetOlympData([&](int r) { results.push_back(r); }, true); });
  EXPECT_TRUE(busy.empty());
  EXPECT_EQ(results, (std::vector<int>{1, 1, 1}));

  // A refused standing: the error ends the busy state, the leaderboard is
  // still asked for, the model stays and the caller hears the end.
  const auto model = ladder->Model;
  client.Peer().Route("Olymp/GetUsersOlymp", ScriptedAnswer::BadRequest({{"", {"user_not_found"}}}));
  // An empty array, so the new list can be told from the 30 rows the earlier loads brought.
  client.Peer().Route("Olymp/GetOlympLeaderboard", ScriptedAnswer::Json(200, "[]"));
  RunUntil("Olymp/GetOlympLeaderboard", 4, [&] { ladder->GetOlympData([&](int r) { results.push_back(r); }, false); });
  EXPECT_EQ(BusyKinds(), (Strings{"sent", "error"}));
  // Compares pointers: the held object itself stays, not an equal copy of it.
  EXPECT_EQ(ladder->Model, model);
  // Only the count is checked, so the value the caller gets after a refused standing is left open
  // here.
  EXPECT_EQ(results.size(), 4u);
  EXPECT_TRUE(ladder->Leaderboard->empty());
}

TEST_F(OlympControllersServerTest, LadderPurchaseAndMatchMergeIntoTheStanding) {
  RunUntil("Olymp/GetOlympLeaderboard", 1, [&] { ladder->GetOlympData({}, true); });
  const auto lastWin = ladder->Model->LastBotWin;
  // This local list hides the fixture's member of the same name, so tutorial steps cannot mix into
  // it.
  Strings events;
  busy.clear();
  RunUntil("Olymp/BuyTokens", 1, [&] { ladder->BuyTokens(2, 40, [&] { events.push_back("bought"); }); });
  // The body is the bare token count; the price of 40 is not sent.
  EXPECT_EQ(client.Peer().Requests("Olymp/BuyTokens").back().body, "2");
  EXPECT_EQ(BusyKinds(), (Strings{"sent", "received"}));
  EXPECT_EQ(ladder->Model->CurrentTokensCount, 5);
  EXPECT_FALSE(ladder->Model->NextTokenTime.has_value());
  EXPECT_EQ(ladder->Model->LastBotPassed, 12);

  busy.clear();
  // Waits on the leaderboard and not on the attack, because a match that succeeds goes on to
  // reload it. The first request on that path came from the load above, so this one is the second.
  RunUntil("Olymp/GetOlympLeaderboard", 2, [&] {
    ladder->PlayMatch([&](const NewOlympController::MatchResult& result) {
      // A failing assertion leaves only this lambda; the missing event then fails the comparison
      // of the lists below.
      ASSERT_NE(result.Data, nullptr);
      events.push_back(result.Data->IsWin ? "won" : "lost");
    });
  });
  EXPECT_TRUE(busy.empty()) << "the attack is silent";
  EXPECT_EQ(events, (Strings{"bought", "won"}));
  EXPECT_EQ(ladder->Model->LastBotPassed, 13);
  EXPECT_EQ(ladder->Model->Place, 11);
  EXPECT_EQ(ladder->Model->CurrentTokensCount, 2);
  ASSERT_NE(ladder->Model->Bot, nullptr);
  EXPECT_EQ(ladder->Model->Bot->Gold, 50);
  EXPECT_EQ(ladder->Model->LastBotWin, lastWin) << "the last win time is carried, not merged";

  // A refused attack: nothing changes, nothing is called back, no leaderboard reload.
  client.Peer().Route("Olymp/AttackOlympBot", ScriptedAnswer::BadRequest({{"", {"no_tokens"}}}));
  // Here the wait is on the attack path, since a refused attack never reaches the leaderboard
  // reload.
  RunUntil("Olymp/AttackOlympBot", 2, [&] { ladder->PlayMatch([&](const auto&) { events.push_back("called"); }); });
  EXPECT_EQ(events.size(), 2u);
  EXPECT_EQ(client.Peer().Requests("Olymp/GetOlympLeaderboard").size(), 2u);
  EXPECT_EQ(ladder->Model->LastBotPassed, 13);
}

// The chain asks for the details, the enemies and the top teams in turn. A refusal in the middle
// neither stops it nor changes its result, which is still 1.
TEST_F(OlympControllersServerTest, TheRatingChainRemovesItsPreloaderAfterAFailingStep) {
  std::vector<int> results;
  client.Peer().Route("Rating/GetEnemiesList", ScriptedAnswer::BadRequest({{"", {"user_not_found"}}}));
  rating->GetOlympData(false, [&](int r) {
    results.push_back(r);
    EXPECT_TRUE(popups->IsFixedPreloader()) << "removed after the callback's own fill";
  });
  // The preloader is up as soon as the call returns, before any answer is in.
  EXPECT_TRUE(popups->IsFixedPreloader());
  ASSERT_TRUE(client.StepUntil([&] { return !results.empty(); }));
  Settle();
  EXPECT_EQ(results, std::vector<int>{1});
  EXPECT_FALSE(popups->IsFixedPreloader());
  EXPECT_EQ(Paths(), (Strings{"/Rating/GetUsersRatingDetails", "/Rating/GetEnemiesList", "/Data/GetRatingMatchesTopTeams"}));
  // A plain load sends false; RefreshEnemies sends true on the same path.
  EXPECT_EQ(client.Peer().Requests("Rating/GetEnemiesList").back().body, "false");
  EXPECT_TRUE(busy.empty()) << "the chain runs in the background under the preloader";
  ASSERT_NE(rating->Model, nullptr);
  EXPECT_EQ(rating->Model->CurrentRating, 1488);
  EXPECT_EQ(rating->Enemies, nullptr) << "the refused list is not taken";
  ASSERT_NE(rating->Leaderboard, nullptr);
  EXPECT_EQ(rating->Leaderboard->size(), 25u);
}

TEST_F(OlympControllersServerTest, AReloadAfterTheDaysEndWaitsForTheNewDay) {
  const std::int64_t now = client.Peer().Clock().Now();
  GameTimer::TimeStamp(now);
  struct Row {
    // Added to the server's current time to make ResetTime: 0 is a day that ends now, 2 one that
    // is still running.
    int ahead;
    // The callback gets -1 when the day is over and the chain stops after the details, 1 when it
    // runs to its end.
    int result;
    Strings paths;
  };
  const Row rows[] = {
      {0, -1, {"/Rating/GetUsersRatingDetails"}},
      {2, 1, {"/Rating/GetUsersRatingDetails", "/Rating/GetEnemiesList", "/Data/GetRatingMatchesTopTeams"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.ahead);
    // The stand-in's clock stands still; the game timer starts each row from it.
    GameTimer::TimeStamp(now);
    // Cleared so a model left by an earlier row cannot pass for this row's; the row that stops
    // early must find it still null.
    rating->Model = nullptr;
    client.Peer().ClearRequests();
    busy.clear();
    client.Peer().Route("Rating/GetUsersRatingDetails",
                        ScriptedAnswer::Json(200, R"({"CurrentRating": 900, "MaxTokensCount": 10, "ResetTime": "@utc+)" +
                                                      std::to_string(row.ahead) + R"("})"));
    std::vector<int> results;
    rating->GetOlympData(true, [&](int r) { results.push_back(r); });
    // A first argument of true loads without the fixed preloader and shows busy events instead.
    EXPECT_FALSE(popups->IsFixedPreloader());
    ASSERT_TRUE(client.StepUntil([&] { return !results.empty(); }));
    Settle();
    EXPECT_EQ(results, std::vector<int>{row.result});
    EXPECT_EQ(Paths(), row.paths);
    if (row.result < 0) {
      EXPECT_EQ(rating->Model, nullptr) << "the model stays as it was";
      EXPECT_EQ(BusyKinds(), (Strings{"sent", "received"}));
    } else {
      ASSERT_NE(rating->Model, nullptr);
      EXPECT_EQ(rating->Model->CurrentRating, 900);
      // Three requests give two brackets, so a request does not always have a bracket of its own.
      EXPECT_EQ(BusyKinds(), (Strings{"sent", "received", "sent", "received"})) << "in the foreground";
    }
  }
}

TEST_F(OlympControllersServerTest, RefreshPurchaseAndMatchOfTheRatingOlymp) {
  std::vector<int> results;
  rating->GetOlympData(false, [&](int r) { results.push_back(r); });
  ASSERT_TRUE(client.StepUntil([&] { return !results.empty(); }));
  Settle();
  // The model and the top list are held here, so later checks can tell a kept object from a
  // reloaded one by its pointer.
  const auto model = rating->Model;
  const auto top = rating->Leaderboard;
  ASSERT_EQ(rating->Enemies->size(), 5u);

  // One enemy instead of five, so a replaced list shows in its size.
  client.Peer().Route("Rating/GetEnemiesList",
                      ScriptedAnswer::Json(200, R"([{"Id": "e9000000-0000-4000-8000-000000000009", "TeamName": "New"}])"));
  Strings events;
  busy.clear();
  RunUntil("Rating/GetEnemiesList", 2, [&] { rating->RefreshEnemies([&] { events.push_back("refreshed"); }); });
  EXPECT_EQ(client.Peer().Requests("Rating/GetEnemiesList").back().body, "true");
  EXPECT_EQ(BusyKinds(), (Strings{"sent", "received"}));
  ASSERT_EQ(rating->Enemies->size(), 1u);
  EXPECT_EQ(rating->Enemies->front().TeamName, "New");
  EXPECT_EQ(rating->Model, model);
  EXPECT_EQ(rating->Leaderboard, top);

  RunUntil("Rating/BuyTokens", 1, [&] { rating->BuyTokens(6, 90, [&] { events.push_back("bought"); }); });
  EXPECT_EQ(client.Peer().Requests("Rating/BuyTokens").back().body, "6");
  EXPECT_EQ(rating->Model->CurrentTokensCount, 10);

  // A copy of the id, so it stays valid if the enemies list is replaced.
  const engine::Guid enemy = rating->Enemies->front().Id;
  busy.clear();
  RunUntil("Data/GetRatingMatchesTopTeams", 2, [&] {
    rating->PlayMatch(enemy, [&](const OlympController::RatingMatchInfoDto& info) {
      events.push_back("played " + std::to_string(info.AttackerGoals) + ":" + std::to_string(info.AttackedGoals));
    });
  });
  // The body is the id as a JSON string, so the quotes belong to it.
  EXPECT_EQ(client.Peer().Requests("Rating/AttackEnemyTeam").back().body, "\"" + enemy.ToString() + "\"");
  EXPECT_TRUE(busy.empty());
  EXPECT_EQ(events, (Strings{"refreshed", "bought", "played 3:2"}));
  EXPECT_EQ(rating->Model->CurrentTokensCount, 10) << "the page applies the match, not the controller";
  EXPECT_NE(rating->Leaderboard, top) << "the top list is reloaded";

  client.Peer().Route("Rating/AttackEnemyTeam", ScriptedAnswer::BadRequest({{"", {"no_tokens"}}}));
  RunUntil("Rating/AttackEnemyTeam", 2, [&] { rating->PlayMatch(enemy, [&](const auto&) { events.push_back("called"); }); });
  EXPECT_EQ(events.size(), 3u);
  EXPECT_EQ(client.Peer().Requests("Data/GetRatingMatchesTopTeams").size(), 2u);
}

// The wallet is built while the city holds 4 tokens and still reads 4 after the city goes to 9. It
// keeps its own values, so code that needs the new count must build a new wallet.
TEST_F(OlympControllersServerTest, WalletsOfTheCityAndThe3x3SeasonAreSnapshots) {
  city->OlympTokens = 4;
  city->OlympTokenPrice = 25;
  auto wallet = OlympWallets::CityOlymp(*city);
  city->OlympTokens = 9;
  EXPECT_EQ(wallet.MaxTokensCount(), 10);
  EXPECT_EQ(wallet.CurrentTokensCount(), 4);
  EXPECT_EQ(wallet.TokenPriceInGold(), 25);

  const auto none = OlympWallets::Season3X3(season);
  // Covers both cases: the maximum comes from the 3x3 model if the season has one, and is 0 if it
  // has none.
  EXPECT_EQ(none.MaxTokensCount(), season.Model3X3() ? season.Model3X3()->MaxTokensCount : 0);
}

}  // namespace
}  // namespace city_test
