/*
 * Drives the season controller against a scripted server and checks what each reply, refusal and
 * hub event leaves in the two season models, the squad's lists and the popups. A fixture test
 * starts with Fresh, usually loads a season with Fetch, then sets a route for the next answer,
 * runs an operation and steps the client before reading state. Routes and models carry over inside
 * a test, so the order of steps and table rows matters. PopupsOf wraps an operation whose popups
 * are to be read, and the last test follows the main path in a client that signs in by itself.
 */
#include "app/composition/ClientComposition.h"
#include "net/realtime/hub/WSChat.h"
#include "tests/game/team/EPSServerFixture.h"

namespace team_test {
namespace {

using Network::Data::DataModels::Season3X3TeamDto;

// Reads the whole file in binary mode, so its bytes reach the route unchanged. A path that cannot
// be opened gives an empty string and no error, so a mistyped name shows only in the checks that
// follow.
std::string ScenarioFile(const std::string& path) {
  std::ifstream file(hockey_test::PeerFolder() / "scenarios" / path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The season controller against the stand-in server, with the squad and
// team controllers of the fixture's root. It listens to the hub client's
// events, so the season status it raises itself reaches its own handler.
class SeasonServerTest : public EPSServerTest {
 protected:
  // The base fixture goes first because the season controller is initialized with its root. The
  // bus handler only counts, so a test can tell one coin event from several.
  void SetUp() override {
    EPSServerTest::SetUp();
    season.Initialize(&root);
    Bus::Instance().Add<>(SeasonController::UpdateCoinsEvent, [this] { ++coinEvents; });
  }
  // The hub client is a shared instance whose handlers refer to this fixture's season and to
  // locals of the finished test. It is reset before the base fixture goes, so that they are not
  // called once those objects are gone.
  void TearDown() override {
    WSChat::ResetForTests();
    EPSServerTest::TearDown();
  }

  // Asks for the season info and waits for the reply; counts its callbacks.
  void Fetch(bool fromStart, bool isBkg = true) {
    // Earlier requests are dropped first, so the wait below ends on this call's request and
    // front() in a test finds it. The fixed arguments send needBots false and needTeam true. isBkg
    // is not part of the body; false makes the request a blocking one, which announced counts. A
    // failed assertion here ends Fetch but not the calling test.
    client.Peer().ClearRequests();
    season.GetSeasonData(false, true, fromStart, isBkg, [this] { ++fetched; });
    ASSERT_TRUE(client.StepUntil([this] { return !client.Peer().Requests("Season/GetSeason").empty(); }));
    Settle();
  }
  // The ids keep the order of the list, so comparing the result also checks order and doubles, not
  // just membership.
  std::vector<std::string> CollectionIds() const {
    std::vector<std::string> ids;
    for (const auto& model : *eps.CollectionList) ids.push_back(Short(model->Id()));
    return ids;
  }
  // The type, title and front position of the popups opened over a blocker.
  std::vector<std::pair<PopupType, Alert>> PopupsOf(const std::function<void()>& operation) {
    // The blocker is already in front when the operation runs. A popup opened over it lands at
    // index 0 of the stack, one placed behind it at index 1, and that gives the second value of
    // Alert: true for the network error, false for the not-enough-gold alert. Without the blocker
    // both would be at index 0.
    IPopup* blocker = popups->AddPopup(PopupType::HelpPopup, true, false, false);
    // The request may reach the server only some frames later; until then
    // there is nothing to wait for.
    const std::size_t recorded = client.Peer().RecordedCount();
    operation();
    // Any newly recorded request ends this wait, whatever its path. Settling afterwards lets the
    // answer arrive and its popups open before the stack is read.
    EXPECT_TRUE(client.StepUntil([&] { return client.Peer().RecordedCount() > recorded; }));
    EXPECT_TRUE(client.RunUntilSettled());
    std::vector<std::pair<PopupType, Alert>> shown;
    const auto stack = popups->Stack();
    for (std::size_t i = 0; i < stack.size(); ++i) {
      if (stack[i] == blocker) continue;
      auto& controls = stack[i]->As<BasePopup>()->_basePopupControls;
      shown.push_back({stack[i]->Type(), {controls.title->text(), i == 0, controls.yesButton->gameObject().activeSelf()}});
    }
    // The blocker goes too, so the next table row does not find popups of this one.
    for (IPopup* popup : popups->Stack()) popups->RemovePopup(popup, true);
    return shown;
  }

  // Counts the callbacks of Fetch alone. The counter below it belongs to operations a test starts
  // itself, so loading a season does not disturb it.
  int fetched = 0;
  int callbacks = 0;
  int coinEvents = 0;
};

TEST_F(SeasonServerTest, SeasonRepliesSetBothModesAndMergeThePlaceholdersOnlyFromTheStart) {
  Fresh();
  const std::string both = ReadPeerFixture("Season/GetSeason.json");
  EXPECT_FALSE(season.FirstFetchDone());

  // Both modes, from the start: the squad's placeholder (27) and 3x3 places go,
  // the three new placeholders and their contract join the collection.
  Squad(8)->Season3x3Slot(1);
  Reserve(26)->Season3x3Slot(2);
  Fetch(true, false);
  EXPECT_TRUE(season.FirstFetchDone());
  EXPECT_EQ(fetched, 1);
  EXPECT_EQ(announced, 1) << "a blocking request when asked so";
  EXPECT_EQ(client.Peer().Requests("Season/GetSeason").front().body,
            R"({"needBots":false,"needTeam":true,"fromStart":true})");
  ASSERT_NE(season.ModelSimple(), nullptr);
  EXPECT_EQ(season.ModelSimple()->Coins, 120);
  ASSERT_NE(season.ModelSimple()->Cards, nullptr) << "an absent list becomes empty";
  EXPECT_TRUE(season.ModelSimple()->Cards->empty());
  ASSERT_NE(season.ModelSimple()->Equipment, nullptr);
  ASSERT_EQ(season.ModelSimple()->Players->size(), 2u);
  for (const auto& player : *season.ModelSimple()->Players) EXPECT_TRUE(player->IsSeason) << "season players";
  ASSERT_NE(season.Model3X3(), nullptr);
  EXPECT_EQ(CollectionIds(), (Strings{"25", "26", "70", "71", "72"}));
  EXPECT_FALSE(Squad(8)->Season3x3Slot().has_value());
  EXPECT_FALSE(Reserve(26)->Season3x3Slot().has_value());
  EXPECT_EQ(eps.AllAvailableContracts->size(), 13u);
  ASSERT_NE(season.SlotsMeta, nullptr);
  EXPECT_EQ(season.SlotsMeta->size(), 4u);
  // Kept to tell an updated object from a new one, since comparing shared pointers checks identity
  // and not contents. Code that holds the simple model across a fetch goes on seeing current
  // values, while a held 3x3 model goes stale.
  const auto model3x3 = season.Model3X3();

  // The same reply again: one copy of each placeholder, one contract; the
  // simple model is refreshed in place, the 3x3 model replaced.
  const auto simple = season.ModelSimple();
  Fetch(true);
  EXPECT_EQ(CollectionIds(), (Strings{"25", "26", "70", "71", "72"}));
  EXPECT_EQ(eps.AllAvailableContracts->size(), 13u);
  EXPECT_EQ(season.ModelSimple(), simple);
  EXPECT_NE(season.Model3X3(), model3x3);

  // One row is one reply and what must hold after it. The two flags tell whether each model is
  // non-null. The collection and the slot table carry over from row to row, so a row that merges
  // nothing expects what the row before it left.
  struct Row {
    const char* name;
    std::string reply;
    bool fromStart;
    bool simple, threes;
    Strings collection;
    std::size_t slotRows;
  };
  const std::string twoPlaceholders =
      R"({"Season3X3": {"SlotsMeta": [{"Level": 1, "BonusPercent": 5, "Price": 0}], "PlaceholderPlayers": [)"
      R"({"Id": "c1000000-0000-4000-8000-000000000090", "iph": true}, )"
      R"({"Id": "c1000000-0000-4000-8000-000000000091", "iph": true}]}})";
  // Adds ten to the last two digits of the fixture's placeholder ids: 70 becomes 80, 71 becomes
  // 81, 72 becomes 82. The quotes belong to the searched text, so only a complete id matches, and
  // size() + 2 replaces them along with it. An id missing from the fixture makes find return npos
  // and replace throw std::out_of_range.
  const std::string threeOthers = [&] {
    std::string text = both;
    for (const char* n : {"70", "71", "72"}) {
      const std::string id = std::string("c1000000-0000-4000-8000-0000000000") + n;
      text.replace(text.find("\"" + id + "\""), id.size() + 2, "\"c1000000-0000-4000-8000-0000000000" + std::to_string(std::stoi(n) + 10) + "\"");
    }
    return text;
  }();
  // The same threeOthers reply changes nothing in the first row and swaps 70, 71, 72 for 80, 81,
  // 82 in the second, where fromStart is true. The fourth row offers a single placeholder, which
  // is not merged. A model whose part is absent from the reply becomes null, so "{}" clears both,
  // while the slot table outlives an absent or empty one.
  const Row rows[] = {
      {"not from the start: nothing merged", threeOthers, false, true, true, {"25", "26", "70", "71", "72"}, 4},
      {"three others from the start", threeOthers, true, true, true, {"25", "26", "80", "81", "82"}, 4},
      {"simple season only", R"({"Season": {"Coins": 5}})", true, true, false, {"25", "26", "80", "81", "82"}, 4},
      {"an empty slot table keeps the old one",
       R"({"Season3X3": {"SlotsMeta": [], "PlaceholderPlayers": [{"Id": "c1000000-0000-4000-8000-000000000070", "iph": true}]}})",
       true, false, true, {"25", "26", "80", "81", "82"}, 4},
      {"no season at all", "{}", true, false, false, {"25", "26", "80", "81", "82"}, 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    client.Peer().Route("Season/GetSeason", ScriptedAnswer::Json(200, row.reply));
    Fetch(row.fromStart);
    EXPECT_EQ(season.ModelSimple() != nullptr, row.simple);
    EXPECT_EQ(season.Model3X3() != nullptr, row.threes);
    EXPECT_EQ(CollectionIds(), row.collection);
    EXPECT_EQ(season.SlotsMeta->size(), row.slotRows);
  }

  // Two placeholders from the start: the 3x3 model and a non-empty table are
  // taken, the squad is left alone.
  client.Peer().Route("Season/GetSeason", ScriptedAnswer::Json(200, twoPlaceholders));
  // Starting from null, the one row counted below can only come from this reply.
  season.SlotsMeta = nullptr;
  Fetch(true);
  EXPECT_NE(season.Model3X3(), nullptr);
  EXPECT_EQ(CollectionIds(), (Strings{"25", "26", "80", "81", "82"}));
  ASSERT_NE(season.SlotsMeta, nullptr);
  EXPECT_EQ(season.SlotsMeta->size(), 1u);
  // Two fetches at the top, five table rows and the last one make 2 + 5 + 1 = 8, so the callback
  // ran for each 200 reply, even for "{}".
  EXPECT_EQ(fetched, 8);
}

TEST_F(SeasonServerTest, FailedSeasonRepliesRunTheirOneCallbackOrNone) {
  Fresh();
  Fetch(false);
  ASSERT_NE(season.ModelSimple(), nullptr);
  const auto threes = season.Model3X3();
  std::vector<bool> statuses;
  // Stays empty until the first refusal, which is how the callback below can prove that it runs
  // before the event.
  WSChat::Instance().OnUpdateSeasonStatusReceived += [&statuses](bool active) { statuses.push_back(active); };

  // Not active: the simple season ends, the callback runs once and then the
  // status event says false; the statistics follow it.
  team.LoadTeamInfo(nullptr, false, false, true, false, true);
  // The statistics are written into the current team info, so that has to be loaded before the
  // refusal sets off their request.
  ASSERT_TRUE(client.StepUntil([this] { return team.CurrentTeamInfo() != nullptr; }));
  client.Peer().Route("Club/get-user-statistic", ScriptedAnswer::Json(200, R"({"q": 7, "w": 5})"));
  client.Peer().Route("Season/GetSeason", ScriptedAnswer::BadRequest({{"", {"season_not_active"}}}));
  callbacks = 0;
  season.GetSeasonData(false, false, false, false, [&] {
    ++callbacks;
    EXPECT_TRUE(statuses.empty()) << "the callback runs before the status event";
  });
  // The status event comes after the callback, so waiting for it covers both. Settle then gives
  // the statistics request time to be answered.
  ASSERT_TRUE(client.StepUntil([&] { return !statuses.empty(); }));
  Settle();
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(statuses, std::vector<bool>{false});
  EXPECT_EQ(season.ModelSimple(), nullptr);
  EXPECT_EQ(season.Model3X3(), threes) << "only the simple season ends";
  EXPECT_EQ(client.Peer().Requests("Club/get-user-statistic").size(), 1u);
  ASSERT_NE(team.CurrentTeamInfo()->Statistic, nullptr);
  EXPECT_EQ(team.CurrentTeamInfo()->Statistic->TotalPvPMatchesWins, 5);

  // Unknown user: the network alert, no callback, nothing dropped.
  client.Peer().Route("Season/GetSeason", ScriptedAnswer::BadRequest({{"", {"user_not_found"}}}));
  // The count starts again at zero and stays there through both failures, the refused request and
  // the 500.
  callbacks = 0;
  const auto shown = PopupsOf([&] { season.GetSeasonData(false, false, false, true, [&] { ++callbacks; }); });
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].second, (Alert{Text("jqw.popups.rooms.networkError"), true, false}));
  client.Peer().Route("Season/GetSeason", ScriptedAnswer::Json(500, "{}"));
  season.GetSeasonData(false, false, false, true, [&] { ++callbacks; });
  Settle();
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(season.Model3X3(), threes);

  // The results request shares the rules; a success replaces the results.
  client.Peer().Route("Season/GetSeason", ScriptedAnswer::Json(200, ReadPeerFixture("Season/GetSeason.json")));
  // The first refusal left no simple model to hold results, so a season is loaded again. Clearing
  // Results then makes sure the two entries come from GetSeasonResults and not from this fetch.
  Fetch(false);
  season.ModelSimple()->Results = nullptr;
  season.GetSeasonResults(true, [&] { ++callbacks; });
  Settle();
  ASSERT_TRUE(season.ModelSimple()->Results);
  EXPECT_EQ(season.ModelSimple()->Results->size(), 2u);
  client.Peer().Route("Season/GetSeasonResults", ScriptedAnswer::BadRequest({{"", {"season_not_active"}}}));
  season.GetSeasonResults(false, [&] { ++callbacks; });
  Settle();
  EXPECT_EQ(season.ModelSimple(), nullptr);
  // One callback from the success and one from the refusal. The refusal also adds the second false
  // status, so season_not_active ends the simple season whichever of the two requests meets it.
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(statuses, (std::vector<bool>{false, false}));
}

TEST_F(SeasonServerTest, TheAttackTableAndItsSuccessRereadsTheSeason) {
  Fresh();
  // The answers list holds each value handed to the callback: empty means it must not run at all,
  // {false} that it runs once with false. Of the codes below, only the two busy ones expect a
  // call.
  struct Row {
    std::string code;
    PopupType type;
    std::string title;
    std::vector<bool> answers;
  };
  const Row rows[] = {
      {"no_call", PopupType::Alert3X3Popup, Text("jqw.popups.rooms.networkError"), {}},
      {"user_not_found", PopupType::Alert3X3Popup, Text("jqw.popups.rooms.networkError"), {}},
      {"i_am_busy", PopupType::Alert3X3Popup, Text("3x3.errors.i_am_busy"), {false}},
      {"is_busy", PopupType::Alert3X3Popup, Text("3x3.errors.is_busy"), {false}},
      {"no_tokens", PopupType::AlertLeaguesPopup, Text("league.call.errors.no_tokens"), {}},
  };
  const engine::Guid rival = engine::Guid::Parse("5d6e7f80-91a2-4b3c-8d4e-5f6071829001");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    client.Peer().Route("Season/AttackTeam", ScriptedAnswer::BadRequest({{"", {row.code}}}));
    std::vector<bool> answers;
    // 99 marks a callback that has not run. One popup at the time of the answer is the blocker
    // alone, so the caller hears false before the alert opens.
    std::size_t popupsAtAnswer = 99;
    const auto shown = PopupsOf([&] {
      season.Attack(rival, [&](bool ok) {
        answers.push_back(ok);
        popupsAtAnswer = popups->Stack().size();
      });
    });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, row.type);
    EXPECT_EQ(shown[0].second, (Alert{row.title, true, false}));
    EXPECT_EQ(answers, row.answers);
    if (!answers.empty()) {
      EXPECT_EQ(popupsAtAnswer, 1u) << "false comes before the popup";
    }
  }
  EXPECT_TRUE(client.Peer().Requests("Season/GetSeason").empty());

  client.Peer().Route("Season/AttackTeam", ScriptedAnswer::Json(200, "{}"));
  client.Peer().ClearRequests();
  std::vector<bool> answers;
  season.Attack(rival, [&answers](bool ok) { answers.push_back(ok); });
  Settle();
  EXPECT_EQ(answers, std::vector<bool>{true});
  // The body is a JSON string, so the id travels in quotes. The reread that follows is not from
  // the start, so it merges no placeholders.
  EXPECT_EQ(client.Peer().Requests("Season/AttackTeam").front().body, "\"" + rival.ToString() + "\"");
  ASSERT_EQ(client.Peer().Requests("Season/GetSeason").size(), 1u);
  EXPECT_EQ(client.Peer().Requests("Season/GetSeason").front().body,
            R"({"needBots":false,"needTeam":false,"fromStart":false})");
  EXPECT_EQ(announced, 0);
}

// The season reply from the start may come before the squad: its
// placeholders join the squad's lists once they are loaded, whichever is first.
TEST_F(SeasonServerTest, PlaceholdersThatCameBeforeTheSquadJoinItWhenItArrives) {
  Fresh();
  // Null lists stand for a squad that is not loaded yet. The fetch then keeps the placeholders in
  // the 3x3 model and must not create a collection; ParseTeamInfo takes them up later, and the
  // expected list holds the three newcomers and no 27.
  eps.PlayersList = nullptr;
  eps.CollectionList = nullptr;
  Fetch(true);
  ASSERT_NE(season.Model3X3(), nullptr);
  EXPECT_EQ(eps.CollectionList, nullptr);
  eps.ParseTeamInfo(ClubFixture());
  EXPECT_EQ(CollectionIds(), (Strings{"25", "26", "70", "71", "72"}));
}

TEST_F(SeasonServerTest, TokensSlotsAndRewardsChangeTheThreesModelInPlace) {
  Fresh();
  Fetch(false);
  // Held until the last fetch, so that each write must be visible through this pointer. A
  // controller that replaced the model instead of changing it would fail the checks.
  const std::shared_ptr<Season3X3TeamDto> threes = season.Model3X3();
  ASSERT_NE(threes, nullptr);
  ASSERT_TRUE(threes->NextTokenTime.has_value());

  // Tokens: below the maximum the next token's time stays; at it, it goes.
  client.Peer().Route("Season/BuyTokens", ScriptedAnswer::Json(200, "4"));
  season.BuyTokens(1, [&] { ++callbacks; });
  Settle();
  // The answer is the new total and not an amount to add: the season is loaded with 3 tokens, and
  // a reply of 4 gives 4.
  EXPECT_EQ(threes->Tokens, 4);
  EXPECT_TRUE(threes->NextTokenTime.has_value());
  client.Peer().Route("Season/BuyTokens", ScriptedAnswer::Json(200, ReadPeerFixture("Season/BuyTokens.json")));
  season.BuyTokens(1, [&] { ++callbacks; });
  Settle();
  EXPECT_EQ(threes->Tokens, 5);
  EXPECT_FALSE(threes->NextTokenTime.has_value());
  client.Peer().Route("Season/BuyTokens", ScriptedAnswer::Json(200, "null"));
  season.BuyTokens(1, [&] { ++callbacks; });
  Settle();
  EXPECT_EQ(callbacks, 2) << "a success without a value runs nothing";
  EXPECT_EQ(client.Peer().Requests("Season/BuyTokens").front().body, "1");

  // Slots: a known level takes its row's bonus; an unknown one keeps the bonus.
  season.Upgrade3X3Slot(1, [&] { ++callbacks; });
  Settle();
  // The reply carries the new level, and the bonus is then looked up in the slot table: slot 1
  // goes from level 2 to 3, whose row gives 15. Level 9 has no row, so slot 2 below takes the
  // level and keeps its bonus of 5.
  EXPECT_EQ(*threes->SlotLevels, (std::vector<int>{1, 3, 1}));
  EXPECT_EQ(*threes->SlotBonuses, (std::vector<double>{5, 15, 5}));
  client.Peer().Route("Season/UpgradeSlot", ScriptedAnswer::Json(200, "9"));
  season.Upgrade3X3Slot(2, [&] { ++callbacks; });
  Settle();
  EXPECT_EQ(*threes->SlotLevels, (std::vector<int>{1, 3, 9}));
  EXPECT_EQ(*threes->SlotBonuses, (std::vector<double>{5, 15, 5}));
  EXPECT_TRUE(client.Driver().LogContains("no slot table row for level 9"));
  // An index past the lists writes nothing and still calls back.
  season.Upgrade3X3Slot(3, [&] { ++callbacks; });
  Settle();
  EXPECT_EQ(threes->SlotLevels->size(), 3u);
  // Two callbacks from the tokens and one from each of the three upgrades. The route still answers
  // 9 for the last one, but slot 3 lies past the indices 0 to 2, so that level is dropped.
  EXPECT_EQ(callbacks, 5);
  EXPECT_TRUE(client.Driver().LogContains("slot 3 is outside the slot levels"));

  // Rewards: the named one is marked; an unknown Id marks nothing.
  std::vector<std::shared_ptr<SeasonController::SeasonRewardDto>> rewards;
  season.TakeReward(12, [&rewards](const auto& reward) { rewards.push_back(reward); });
  season.TakeReward(9, [&rewards](const auto& reward) { rewards.push_back(reward); });
  Settle();
  // Both calls hand over a result, the one for the unknown Id 9 too. Only Id 12, the entry at
  // index 1, gets its mark.
  ASSERT_EQ(rewards.size(), 2u);
  ASSERT_NE(rewards[0], nullptr);
  EXPECT_EQ(rewards[0]->Players->size(), 1u);
  EXPECT_TRUE((*threes->Rewards)[1]->IsCollected);
  EXPECT_FALSE((*threes->Rewards)[2]->IsCollected);

  // Without slot levels the reply writes nothing and still calls back.
  client.Peer().Route("Season/GetSeason",
                      ScriptedAnswer::Json(200, ScenarioFile("season-no-slot-levels/Season/GetSeason.json")));
  Fetch(false);
  // The fetch has replaced the 3x3 model, so the pointer held above is stale and the checks read
  // the controller's current one.
  ASSERT_EQ(season.Model3X3()->SlotLevels, nullptr);
  season.Upgrade3X3Slot(0, [&] { ++callbacks; });
  Settle();
  EXPECT_EQ(callbacks, 6);
  EXPECT_EQ(season.Model3X3()->SlotLevels, nullptr);
}

TEST_F(SeasonServerTest, ThreesFailuresShowTheirAlertsAndCallNothingBack) {
  Fresh();
  Fetch(false);
  const auto threes = season.Model3X3();
  // The operation is stored so that it can run inside PopupsOf once its route is set. The path has
  // to be the one that operation calls, or the refusal would not be served.
  struct Row {
    const char* path;
    std::string code;
    std::function<void()> operation;
    Alert alert;
  };
  const Alert network{Text("jqw.popups.rooms.networkError"), true, false};
  // The four operations share one counter, so a single zero at the end covers all eight rows.
  const auto tokens = [&] { season.BuyTokens(2, [&] { ++callbacks; }); };
  const auto slot = [&] { season.Upgrade3X3Slot(0, [&] { ++callbacks; }); };
  const auto reward = [&] { season.TakeReward(2, [&](const auto&) { ++callbacks; }); };
  const auto ladder = [&] { season.OpenSeasonPack([&](const auto&) { ++callbacks; }, false); };
  const Row rows[] = {
      {"Season/BuyTokens", "not_enough_gold", tokens, {Text("game.main.popup.title.notenoughgold"), false, false}},
      {"Season/BuyTokens", "limit", tokens, network},
      {"Season/UpgradeSlot", "not_enough_money", slot, {Text("game.main.popup.title.notenoughmoney"), false, false}},
      {"Season/UpgradeSlot", "max_level", slot, network},
      {"Season/TakeReward", "already_taken", reward, {Text("rush.popup.alreadyTaken"), true, false}},
      {"Season/TakeReward", "user_not_found", reward, network},
      {"Packs/BuySeasonModePack", "pack_not_found", ladder, network},
      {"Packs/BuySeasonModePack", "not_enough_coins", ladder, {Text("season.notEnoughCurrency"), false, false}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path + std::string(" ") + row.code);
    client.Peer().Route(row.path, ScriptedAnswer::BadRequest({{"", {row.code}}}));
    const auto shown = PopupsOf(row.operation);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, PopupType::AlertPopup);
    EXPECT_EQ(shown[0].second, row.alert);
  }
  EXPECT_EQ(callbacks, 0);
  // The model was read before the failures, so finding the loaded season's values in it shows that
  // no refusal wrote anything.
  EXPECT_EQ(threes->Tokens, 3);
  EXPECT_EQ(*threes->SlotLevels, (std::vector<int>{1, 2, 1}));
  EXPECT_FALSE((*threes->Rewards)[1]->IsCollected);
  EXPECT_TRUE(season.ModelSimple()->Cards->empty());
}

TEST_F(SeasonServerTest, LadderPackAndListRequestsHandOverTheirReplies) {
  Fresh();
  Fetch(false);
  const auto simple = season.ModelSimple();

  std::vector<std::shared_ptr<SeasonController::SeasonMatchInfoDto>> matches;
  season.PlayMatch(3, [&matches](const auto& info) { matches.push_back(info); });
  // The first match is answered before the route changes; otherwise the refusal meant for the
  // second call could answer it.
  Settle();
  client.Peer().Route("Season/AttackBot", ScriptedAnswer::BadRequest({{"", {"no_more_bots"}}}));
  const auto quiet = PopupsOf([&] { season.PlayMatch(4, [&matches](const auto& info) { matches.push_back(info); }); });
  client.Peer().Route("Season/AttackBot", ScriptedAnswer::BadRequest({{"", {"not_enough_coins"}}}));
  const auto coins = PopupsOf([&] { season.PlayMatch(4, [&matches](const auto& info) { matches.push_back(info); }); });
  // Each call hands over exactly one value, the match info on success and null on both refusals.
  // Running out of bots is silent, while too few coins also opens an alert.
  ASSERT_EQ(matches.size(), 3u);
  ASSERT_NE(matches[0], nullptr);
  EXPECT_TRUE(matches[0]->IsWin);
  EXPECT_EQ(matches[1], nullptr);
  EXPECT_EQ(matches[2], nullptr);
  EXPECT_TRUE(quiet.empty());
  ASSERT_EQ(coins.size(), 1u);
  EXPECT_EQ(coins[0].second, (Alert{Text("season.notEnoughCurrency"), false, false}));
  EXPECT_EQ(simple->Coins, 120) << "the ladder reply changes no model";
  EXPECT_EQ(client.Peer().Requests("Season/AttackBot").front().body, "3");

  // The season pack goes into the season team, not the club.
  std::vector<std::shared_ptr<SeasonController::PackDto>> packs;
  season.OpenSeasonPack([&packs](const auto& pack) { packs.push_back(pack); }, false);
  // The single pack has arrived before the next is asked for, so the two replies are applied one
  // after the other. Passing true below selects the X10 path.
  ASSERT_TRUE(client.StepUntil([&packs] { return packs.size() == 1; }));
  season.OpenSeasonPack([&packs](const auto& pack) { packs.push_back(pack); }, true);
  ASSERT_TRUE(client.StepUntil([&packs] { return packs.size() == 2; }));
  EXPECT_EQ(simple->Cards->size(), 3u);
  EXPECT_EQ(simple->Equipment->size(), 2u);
  EXPECT_EQ(simple->Players->size(), 6u);
  // Still 25, 26 and 27: the fetch was not from the start, so nothing was merged, and the packs
  // added nothing to the club. The season team grew from 2 players to 6 and from no cards to 3.
  EXPECT_EQ(eps.CollectionList->size(), 3u);
  EXPECT_EQ(client.Peer().Requests("Packs/BuySeasonModePackX10").size(), 1u);
  EXPECT_EQ(announced, 2) << "the season packs block the screen";
  announced = 0;

  // The three requests are in flight together, so each answer has its own place.
  std::vector<std::size_t> sizes(3, 99);
  season.GetLeaders([&sizes](const auto& list) { sizes[0] = list ? list->size() : 0; });
  season.GetLeadersTable([&sizes](const auto& list) { sizes[1] = list ? list->size() : 0; });
  season.GetHistory([&sizes](const auto& list) { sizes[2] = list ? list->size() : 0; });
  std::shared_ptr<SeasonController::CallMatch> current;
  season.GetMatch([&current](const auto& match) { current = match; });
  Settle();
  EXPECT_EQ(sizes, (std::vector<std::size_t>{3, 2, 1}));
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->Rating, 1512);

  client.Peer().Route("Season/GetLeaders", ScriptedAnswer::Json(500, "{}"));
  client.Peer().Route("Season/GetCurrentMatch", ScriptedAnswer::Json(500, "{}"));
  bool none = false;
  season.GetLeaders([&none](const auto& list) { none = list == nullptr; });
  // This callback would set current to null, so a non-null value afterwards proves that it did not
  // run. GetLeaders differs: its failure does call back, with null.
  season.GetMatch([&current](const auto&) { current = nullptr; });
  Settle();
  EXPECT_TRUE(none);
  EXPECT_NE(current, nullptr) << "a failed current match calls nothing back";
  EXPECT_EQ(announced, 0) << "the ladder and list requests run in the background";
}

TEST_F(SeasonServerTest, HubHandlersAreAddedOnceWhateverTheInitializations) {
  Fresh();
  Fetch(false);
  // SetUp has initialized the controller once already, so these make three. Handlers added again
  // would show below as extra coin events and statistics requests.
  season.Initialize(&root);
  season.Initialize(&root);
  // Raises the event directly, without the server, so the coins are checked at once and no frames
  // are stepped.
  WSChat::Instance().OnUpdateSeasonCoinsReceived.Invoke(77);
  EXPECT_EQ(season.ModelSimple()->Coins, 77);
  EXPECT_EQ(coinEvents, 1);
  client.Peer().ClearRequests();
  WSChat::Instance().CallOnUpdateSeasonStatusReceived(true);
  Settle();
  EXPECT_EQ(client.Peer().Requests("Club/get-user-statistic").size(), 1u);
}

// The client's own start-up: the sign-in asks for the season from the start,
// and the hub's coin and status pushes reach the season controller.
TEST(SeasonSignInTest, TheSignInFetchesTheSeasonAndTheHubPushesReachIt) {
  hockey_test::HarnessOptions options;
  // There is no fixture here: the composition wires the controllers, and the test itself calls
  // neither Initialize nor GetSeasonData.
  options.composition = std::make_shared<app::ClientComposition>();
  hockey_test::ShellHarness client(options);
  ASSERT_TRUE(client.StartSignedIn());
  auto* season = client.Root()->GetController<SeasonController>();
  auto* team = client.Root()->GetController<TeamController>();
  // Both are needed before the pushes: the models for the coins, and the team info for the
  // statistics answer.
  ASSERT_TRUE(client.StepUntil([&] { return season->FirstFetchDone() && team->CurrentTeamInfo() != nullptr; }));
  ASSERT_EQ(client.Peer().Requests("Season/GetSeason").size(), 1u);
  EXPECT_EQ(client.Peer().Requests("Season/GetSeason").front().body,
            R"({"needBots":false,"needTeam":false,"fromStart":true})");
  ASSERT_NE(season->ModelSimple(), nullptr);
  ASSERT_NE(season->Model3X3(), nullptr);
  int coinEvents = 0;
  Bus::Instance().Add<>(SeasonController::UpdateCoinsEvent, [&coinEvents] { ++coinEvents; });

  auto& hub = client.Peer().Hub();
  ASSERT_TRUE(hub.PushFixture("UpdateSeasonCoins"));
  ASSERT_TRUE(client.StepUntil([&] { return season->ModelSimple()->Coins == 43; }));
  EXPECT_EQ(coinEvents, 1);
  // Clear drops the simple model, so the push of 50 has nothing to write to. A status push follows
  // and the test waits for its effects; looking at the counter straight away would pass even
  // before the coin message was handled.
  season->Clear();
  ASSERT_TRUE(hub.Push("UpdateSeasonCoins", "[50]"));
  client.Peer().Route("Club/get-user-statistic", ScriptedAnswer::Json(200, R"({"q": 9, "w": 6})"));
  ASSERT_TRUE(hub.PushFixture("SeasonStatusChanged"));
  ASSERT_TRUE(client.StepUntil([&] { return !client.Peer().Requests("Club/get-user-statistic").empty(); }));
  // The request is only half the way; its answer must also reach the team info. Statistic is
  // tested first because it may still be null.
  ASSERT_TRUE(client.StepUntil([&] { return team->CurrentTeamInfo()->Statistic && team->CurrentTeamInfo()->Statistic->TotalPvPMatchesWins == 6; }));
  EXPECT_EQ(coinEvents, 1) << "no simple season: the coin push changes nothing";
  EXPECT_EQ(season->ModelSimple(), nullptr);
}

}  // namespace
}  // namespace team_test
