/*
 * Checks what EPSController sends to the peer for line, staff, tactic, preset and captain changes,
 * and how it merges the replies or reports refusals. Two table-driven tests do most of the work: a
 * row names the path, the operation and the expected outcome, and a shared loop calls Fresh(),
 * runs the operation and compares. Because each row starts from the same club, expected slots and
 * sizes can be written as plain numbers. The remaining tests cover the delayed city popup and
 * replies that name players the lists do not hold.
 */
#include "tests/game/team/EPSServerFixture.h"

namespace team_test {
namespace {

// The success path of each operation: one request with the right shape and body, then the merged
// state, the team flag, the callback and the tutorial step.
TEST_F(EPSServerTest, EachOperationSendsItsRequestAndMergesItsReply) {
  using Done = std::function<void()>;
  // Loaded once and kept for the whole table. The loop swaps in new player records for each row,
  // and the season rows read the results through this same object.
  const auto seasonTeam = LoadSeasonTeam();
  ASSERT_NE(seasonTeam, nullptr);
  // Filled by the event's subscriber and read only by the preset row. It must outlive the
  // operations, since the subscriber holds it by reference.
  std::set<engine::Guid> effect;
  Bus::Instance().Add<std::set<engine::Guid>>(EPSController::PlayPlayerEffectEvent,
                                              [&effect](const std::set<engine::Guid>& ids) { effect = ids; });
  // A bare Guid travels as a JSON string, so the quotes are part of the expected body.
  const auto guidBody = [](const engine::Guid& id) { return "\"" + id.ToString() + "\""; };
  struct Row {
    const char* name;
    const char* path;
    std::function<void(Done)> operation;
    BodyShape shape;
    std::string body;  // the whole body of a bare value; keys of an object
    // Whether the request should be announced, which is compared with the announced count after
    // the reply.
    bool foreground;
    std::function<void()> check;
    // Expected value of NeedUpdateTeamInfo(). The season changes, the tactic, the captain
    // operations and the refreshes leave it false.
    bool flagged;
    // False for the two detail refreshes, which take no callback, so the loop settles instead of
    // waiting for one.
    bool callsBack;
    int step;  // tutorial step counted, or 0
  };
  const Row rows[] = {
      {"line replacement", "Club/replacement",
       [&](Done done) { eps.ChangePlayerInEchelon(Player(25), Player(3), done); }, BodyShape::Object,
       "\"newPlayerId\":\"" + Player(25).ToString() + "\",\"oldPlayerId\":\"" + Player(3).ToString() + "\"", true,
       [&] {
         // The two players trade lists, so the sizes stay at 24 and 3. Player 25 is added at the
         // end of the lines and takes slot 5 from player 3, who joins the end of the collection
         // with slot -1.
         ASSERT_EQ(eps.PlayersList->size(), 24u);
         ASSERT_EQ(eps.CollectionList->size(), 3u);
         EXPECT_EQ(eps.PlayersList->back()->Id(), Player(25));
         EXPECT_EQ(eps.PlayersList->back()->Slot(), 5);
         EXPECT_TRUE(eps.PlayersList->back()->IsLoaded());
         EXPECT_EQ(eps.CollectionList->back()->Id(), Player(3));
         EXPECT_EQ(eps.CollectionList->back()->Slot(), -1);
       },
       true, true, 4},
      {"swap in the lines", "Club/replacement",
       [&](Done done) {
         client.Peer().Route("Club/replacement",
                             ScriptedAnswer::Json(200, R"({"NewPlayer": {"Id": ")" + Player(7).ToString() +
                                                           R"(", "t": 9}, "OldPlayer": {"Id": ")" +
                                                           Player(9).ToString() + R"(", "t": 7}})"));
         eps.SwapPlayers(Player(7), Player(9), done);
       },
       BodyShape::Object, "\"newPlayerId\":\"" + Player(7).ToString(), true,
       [&] {
         // The scripted reply carries 9 for player 7 and 7 for player 9, and these become their
         // slots. Only the slots trade; the positions in the list do not.
         EXPECT_EQ(Squad(7)->Slot(), 9);
         EXPECT_EQ(Squad(9)->Slot(), 7);
         EXPECT_EQ((*eps.PlayersList)[6], Squad(7)) << "both stay where they stood";
       },
       true, true, 5},
      {"season replacement", "Club/replacement-s",
       [&](Done done) { eps.ChangePlayerInSeasonEchelon(Player(25), Player(3), done); }, BodyShape::Object,
       "\"oldPlayerId\":\"" + Player(3).ToString(), true,
       [&] {
         // Index 0 is player 3 and index 1 is player 25, in the order the loop adds them. Each
         // gets its own values from the reply.
         EXPECT_DOUBLE_EQ((*seasonTeam->Players)[0]->Courage, 51.0);
         EXPECT_DOUBLE_EQ((*seasonTeam->Players)[1]->Courage, 49.0);
         EXPECT_EQ(Squad(3)->Slot(), 5) << "the club's lines are not touched";
         EXPECT_NE(Reserve(25), nullptr);
       },
       false, true, 0},
      {"season swap", "Club/replacement-s",
       [&](Done done) { eps.SwapSeasonPlayers(Player(25), Player(3), done); }, BodyShape::Object,
       "\"newPlayerId\"", true, [&] { EXPECT_EQ((*seasonTeam->Players)[1]->Slot, 5); }, false, true, 0},
      {"3x3 replacement", "Season/ReplacementSeason3X3",
       [&](Done done) { eps.ChangePlayerIn3X3(Player(8), Player(26), done); }, BodyShape::Object,
       "\"NewPlayerId\":\"" + Player(8).ToString() + "\",\"OldPlayerId\":\"" + Player(26).ToString() + "\"", false,
       [&] {
         // Player 8 belongs to the lines and player 26 to the collection. A 3x3 change gives
         // player 8 a 3x3 slot but moves neither between the lists.
         EXPECT_EQ(Squad(8)->Season3x3Slot(), 1);
         ASSERT_NE(Reserve(26), nullptr) << "refreshed, not removed";
         EXPECT_TRUE(Reserve(26)->IsLoaded());
       },
       true, true, 0},
      {"preset", "Club/ActivatePreset", [&](Done done) { eps.ActivatePreset(2, [done](bool ok) {
         // The callback is passed on only for true, so the loop's wait for it also proves that the
         // preset was reported as a success.
         if (ok) done();
       }); },
       BodyShape::BareValue, "2", true,
       [&] {
         // The preset's reply exchanges the slots of players 7 and 9, though the request names
         // only the preset number.
         EXPECT_EQ(Squad(7)->Slot(), 9);
         EXPECT_EQ(Squad(9)->Slot(), 7);
         EXPECT_FALSE(Reserve(26)->IsLoaded()) << "the collection is not refreshed";
         EXPECT_EQ(effect, (std::set<engine::Guid>{Player(7), Player(9), Player(26)}))
             << "every Id of the reply, in the squad or not";
       },
       true, true, 0},
      {"tactic", "Club/set-tactic", [&](Done done) { eps.ActivateTactic("3-2", done); }, BodyShape::BareValue,
       "\"3-2\"", true,
       [&] {
         // Fresh() leaves the tactic at "4-4-2", so the Id, the price and the slots must all come
         // from the reply.
         EXPECT_EQ(eps.Tactic.Id, "3-2");
         EXPECT_EQ(eps.Tactic.Price, 150);
         EXPECT_EQ(eps.Tactic.Slots->size(), 2u);
       },
       false, true, 0},
      {"president", "Club/set-president", [&](Done done) { eps.SetPresident(Staff('e', 3), Staff('e', 2), done); },
       BodyShape::BareValue, guidBody(Staff('e', 3)), true,
       [&] {
         // The first argument is the incoming member and the second the leaving one. Slot 4 passes
         // from the second president to the third, and the first keeps slot 3.
         EXPECT_FALSE((*eps.PresidentsList)[1]->Slot.has_value());
         EXPECT_EQ((*eps.PresidentsList)[2]->Slot, 4);
         EXPECT_TRUE((*eps.PresidentsList)[2]->IsLoaded());
         EXPECT_EQ((*eps.PresidentsList)[0]->Slot, 3);
       },
       true, true, 4},
      {"trainer", "Club/set-trainer", [&](Done done) { eps.SetTrainer(Staff('d', 3), Staff('d', 1), done); },
       BodyShape::BareValue, guidBody(Staff('d', 3)), true,
       [&] {
         // Same rule as for presidents: the leaving trainer's slot is emptied and slot 1 goes to
         // the incoming one.
         EXPECT_FALSE((*eps.TrainersList)[0]->Slot.has_value());
         EXPECT_EQ((*eps.TrainersList)[2]->Slot, 1);
       },
       true, true, 4},
      {"whole-team refresh", "Club/get-actual-squad-details", [&](Done done) { eps.UpdateAllTeam(done); },
       BodyShape::Absent, "", false,
       [&] {
         EXPECT_EQ(Squad(1)->Rating(), 99.5);
         EXPECT_EQ(Squad(5)->Rating(), 99.5);
         EXPECT_NE(Squad(6)->Rating(), 99.5) << "missing from the reply: unchanged";
         EXPECT_NE(Reserve(26)->Rating(), 99.5) << "the collection is not touched";
         EXPECT_EQ(eps.PlayersList->size(), 24u) << "unknown Ids are not added";
         // The refresh covers both staff lists as well as the lines.
         EXPECT_DOUBLE_EQ((*eps.PresidentsList)[0]->MediaPower, 333.0);
         EXPECT_DOUBLE_EQ((*eps.TrainersList)[0]->MediaPower, 444.0);
       },
       false, true, 0},
      {"details by role", "Club/GetPlayerDetailsByRole",
       [&](Done) { eps.UpdatePlayersStatsBy(Role::GoalKeeper); }, BodyShape::BareValue, "16", false,
       [&] {
         // The role is sent as a bare number, 16 for GoalKeeper here. The captain rows below send
         // 256 for RightAttacker and 64 for LeftDefender.
         EXPECT_EQ(Squad(3)->Rating(), 77.0);
         EXPECT_TRUE(Squad(3)->IsLoaded());
         EXPECT_FALSE(Reserve(25)->IsLoaded()) << "records outside the squad are ignored";
       },
       false, false, 0},
      {"details in team", "Club/GetPlayerDetailsInTeam", [&](Done) { eps.UpdatePlayersInTeam(); },
       BodyShape::Absent, "", false,
       [&] {
         EXPECT_EQ(Squad(1)->CaptainLevel(), 121);
         EXPECT_EQ(Squad(5)->Rating(), 66.0);
       },
       false, false, 0},
      {"second captain role", "Club/CaptainCreateSecondRole",
       [&](Done done) { eps.CreateSecondCaptainRole(Role::RightAttacker, [done](const Model&) { done(); }); },
       BodyShape::BareValue, "256", true,
       [&] {
         EXPECT_EQ(Squad(1)->Slot(), -1) << "the former captain in slot 0 loses its slot";
         // The former captain stays in the lines without a slot while player 28 is added, so 24
         // becomes 25.
         EXPECT_EQ(eps.PlayersList->size(), 25u);
         EXPECT_EQ(eps.PlayersList->back()->Id(), Player(28));
         EXPECT_EQ(eps.PlayersList->back()->Slot(), 0);
         // Counts the models that carry captain experience. The former captain keeps its own,
         // which is why the total rises instead of staying the same.
         const auto captains = std::count_if(eps.PlayersList->begin(), eps.PlayersList->end(),
                                             [](const Model& m) { return m->CaptainExp().has_value(); });
         EXPECT_EQ(captains, 3) << "the fixture's two cards and the new one";
       },
       false, true, 0},
      {"captain role swap", "Club/SwapCaptainRole",
       [&](Done done) {
         eps.SwapCaptainRole(Role::LeftDefender, [this, done](const Model& model) {
           // Compares pointers, so done runs only if the callback receives the squad's own model
           // of player 2. Any other model would make the loop's wait fail.
           if (model == Squad(2)) done();
         });
       },
       BodyShape::BareValue, "64", true,
       [&] {
         // Slot 0 moves from player 1 to player 2. Both are already in the lines, so nobody is
         // added and the size stays 24.
         EXPECT_EQ(Squad(1)->Slot(), -1);
         EXPECT_EQ(Squad(2)->Slot(), 0);
         EXPECT_EQ(eps.PlayersList->front(), Squad(2)) << "refreshed in place";
         EXPECT_EQ(eps.PlayersList->size(), 24u);
       },
       false, true, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Fresh();
    // A new list for each row, since the season rows write into the records. The order 3, 25 fixes
    // the indices that their checks use.
    seasonTeam->Players = std::make_shared<std::vector<std::shared_ptr<EPSController::PlayerDto>>>();
    for (int n : {3, 25}) {
      auto record = std::make_shared<EPSController::PlayerDto>();
      record->Id = Player(n);
      seasonTeam->Players->push_back(record);
    }
    // Read after Fresh() and before the operation, so the differences below hold only what this
    // operation counted.
    const int steps4 = Steps(4);
    const int steps5 = Steps(5);
    bool called = false;
    row.operation([&called] { called = true; });
    // Several rows share a path, for example Club/replacement, so this count relies on Fresh()
    // having dropped the requests of earlier rows.
    ASSERT_TRUE(client.StepUntil([&] { return client.Peer().Requests(row.path).size() == 1; }));
    if (row.callsBack) {
      ASSERT_TRUE(client.StepUntil([&called] { return called; }));
    } else {
      // Without a callback there is nothing to wait for after the request, so the reply gets time
      // to be merged before row.check() runs.
      Settle();
      EXPECT_FALSE(called);
    }
    const auto request = client.Peer().Requests(row.path).front();
    EXPECT_EQ(request.shape, row.shape);
    if (row.shape == BodyShape::BareValue) {
      // A bare value is compared whole, while an object is only searched for the given keys, which
      // leaves room for others.
      EXPECT_EQ(request.body, row.body);
    } else {
      EXPECT_NE(request.body.find(row.body), std::string::npos) << request.body;
    }
    EXPECT_EQ(announced > 0, row.foreground);
    row.check();
    EXPECT_EQ(team.NeedUpdateTeamInfo(), row.flagged);
    // Both counters are checked in each row, so an operation that counts the wrong step fails as
    // surely as one that counts none.
    EXPECT_EQ(Steps(4) - steps4, row.step == 4 ? 1 : 0);
    EXPECT_EQ(Steps(5) - steps5, row.step == 5 ? 1 : 0);
  }
}

// Each refusal must show exactly the listed alerts, call back or stay silent as listed, and leave
// the club unchanged.
TEST_F(EPSServerTest, FailuresShowTheirAlertsAndAnswerAsEachOperationDoes) {
  using Codes = std::vector<std::pair<std::string, std::vector<std::string>>>;
  const std::string notAvailable =
      ZRTools::Localization::LocaleManager::Instance().GetText("preset.popups.notAvailable", {5});
  std::vector<bool> presetAnswers;
  struct Row {
    const char* name;
    const char* path;
    Codes codes;
    std::function<void(std::function<void()>)> operation;
    // Compared as a vector, so the order and number of alerts matter, and an empty list means that
    // none may appear.
    std::vector<Alert> alerts;
    // After a refusal the swaps, the staff change and the presets still call back. The
    // replacements, the tactic and the captain operations do not.
    bool callsBack;
  };
  const auto line = [&](std::function<void()> done) { eps.ChangePlayerInEchelon(Player(25), Player(3), done); };
  const auto preset = [&](std::function<void()> done) {
    // Passes the callback on whatever the answer, unlike the success table, and keeps the bool so
    // that the loop can check it.
    eps.ActivatePreset(1, [&presetAnswers, done](bool ok) {
      presetAnswers.push_back(ok);
      done();
    });
  };
  const auto create = [&](std::function<void()> done) {
    eps.CreateSecondCaptainRole(Role::RightAttacker, [done](const Model&) { done(); });
  };
  const auto swap = [&](std::function<void()> done) {
    eps.SwapCaptainRole(Role::LeftDefender, [done](const Model&) { done(); });
  };
  const Alert same{Text("jqw.popups.team.samePlayerInTeam"), false, false};
  // The fallback alert of the preset and captain operations. It appears for the preset's "boom",
  // and for need_level or same_role on a swap, although creating a role has its own texts for
  // those two.
  const Alert network{Text("jqw.popups.rooms.networkError"), true, false};
  // A line replacement shows one alert per entry, taken from the entry's first code: two codes in
  // one list give one alert, two entries give two. The season replacement passes over used_in_city
  // and reports only the same-player code. For the captain operations the key matters too:
  // mission_active has its own text, but under the key "other" it falls back to the network alert.
  const Row rows[] = {
      {"same players and city in one list", "Club/replacement",
       {{"", {"team_can_not_contains_the_same_players", "used_in_city"}}}, line, {same}, false},
      {"city", "Club/replacement", {{"", {"used_in_city"}}}, line,
       {{Text("jqw.popups.team.playerInCity"), false, true}}, false},
      {"one alert per entry", "Club/replacement", {{"", {"used_in_s3x3"}}, {"second", {"used_in_city", "x"}}},
       line, {{Text("jqw.popups.team.playerIn3x3"), false, true}, {Text("jqw.popups.team.playerInCity"), false, true}},
       false},
      {"unlisted line code", "Club/replacement", {{"", {"not_enough_money"}}}, line, {}, false},
      {"season: same players only", "Club/replacement-s",
       {{"", {"used_in_city"}}, {"b", {"team_can_not_contains_the_same_players"}}},
       [&](auto done) { eps.ChangePlayerInSeasonEchelon(Player(25), Player(3), done); }, {same}, false},
      {"3x3: same players", "Season/ReplacementSeason3X3", {{"", {"team_can_not_contains_the_same_players"}}},
       [&](auto done) { eps.ChangePlayerIn3X3(Player(8), Player(26), done); }, {same}, false},
      {"swap", "Club/replacement", {{"", {"team_can_not_contains_the_same_players"}}},
       [&](auto done) { eps.SwapPlayers(Player(7), Player(9), done); }, {}, true},
      {"season swap", "Club/replacement-s", {{"", {"x"}}},
       [&](auto done) { eps.SwapSeasonPlayers(Player(7), Player(9), done); }, {}, true},
      {"staff", "Club/set-president", {{"", {"x"}}},
       [&](auto done) { eps.SetPresident(Staff('e', 3), Staff('e', 2), done); }, {}, true},
      {"tactic", "Club/set-tactic", {{"", {"x"}}}, [&](auto done) { eps.ActivateTactic("3-2", done); }, {}, false},
      {"preset already selected", "Club/ActivatePreset", {{"", {"already_selected"}}}, preset, {}, true},
      {"preset not available", "Club/ActivatePreset", {{"", {"not_available"}}}, preset,
       {{notAvailable, true, false}}, true},
      {"preset other code", "Club/ActivatePreset", {{"", {"boom"}}}, preset, {network}, true},
      {"create: need level", "Club/CaptainCreateSecondRole", {{"", {"need_level"}}}, create,
       {{Text("captain.errors.SR.need_level"), true, false}}, false},
      {"swap: need level", "Club/SwapCaptainRole", {{"", {"need_level"}}}, swap, {network}, false},
      {"create: same role", "Club/CaptainCreateSecondRole", {{"", {"same_role"}}}, create,
       {{Text("captain.errors.SR.same_role"), true, false}}, false},
      {"swap: same role", "Club/SwapCaptainRole", {{"", {"same_role"}}}, swap, {network}, false},
      {"create: mission", "Club/CaptainCreateSecondRole", {{"", {"mission_active"}}}, create,
       {{Text("captain.party.errors.mission_active"), true, false}}, false},
      {"swap: tour", "Club/SwapCaptainRole", {{"", {"tour_participated"}}}, swap,
       {{Text("captain.party.errors.tour_participated"), true, false}}, false},
      {"create: no general error", "Club/CaptainCreateSecondRole", {{"other", {"mission_active"}}}, create,
       {network}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Fresh();
    // The vector is shared by the preset rows, so answers left from an earlier row would break the
    // exact comparison below.
    presetAnswers.clear();
    client.Peer().Route(row.path, ScriptedAnswer::BadRequest(row.codes));
    bool called = false;
    const auto alerts = AlertsOf([&] { row.operation([&called] { called = true; }); });
    EXPECT_EQ(alerts, row.alerts);
    EXPECT_EQ(called, row.callsBack);
    if (std::string(row.path) == "Club/ActivatePreset") {
      // Exactly one answer, and it is false, even for already_selected, which shows no alert.
      EXPECT_EQ(presetAnswers, std::vector<bool>{false});
    }
    // These are the values Fresh() sets up: player 3 in slot 5, player 1 in slot 0, the second
    // president in slot 4 and tactic "4-4-2".
    EXPECT_EQ(Squad(3)->Slot(), 5) << "nothing changes";
    EXPECT_EQ(Squad(1)->Slot(), 0);
    EXPECT_EQ((*eps.PresidentsList)[1]->Slot, 4);
    EXPECT_EQ(eps.Tactic.Id, "4-4-2");
    EXPECT_FALSE(team.NeedUpdateTeamInfo());
  }
}

// Confirming the alert opens the City page at once, while the event that asks for the Headquarter
// popup follows after a delay.
TEST_F(EPSServerTest, TheCityAlertOpensTheHeadquarterHalfASecondOfRealTimeLater) {
  Fresh();
  client.Peer().Route("Club/replacement", ScriptedAnswer::BadRequest({{"", {"used_in_city"}}}));
  std::vector<Network::Data::Enums::BuildingType> shown;
  Bus::Instance().Add<Network::Data::Enums::BuildingType>(
      EPSController::CityShowPopupEvent,
      [&shown](const Network::Data::Enums::BuildingType& type) { shown.push_back(type); });
  eps.ChangePlayerInEchelon(Player(25), Player(3), [] {});
  ASSERT_TRUE(client.StepUntil([this] { return !popups->Stack().empty(); }));
  client.Driver().Step(15);
  IPopup* alert = popups->Stack().front();
  auto& controls = alert->As<BasePopup>()->_basePopupControls;
  EXPECT_EQ(controls.yesButton->GetComponentInChildren<engine::Label>()->text(),
            engine::TextCase::ToUpper(Text("city.headquarter")));

  // With scaled time stopped, a delay measured on the game clock would never end, so the event
  // arriving at all proves that real time is used.
  engine::Time::timeScale(0);
  Click(controls.yesButton->gameObject());
  EXPECT_EQ(navigator->SelectedPage(), NavigationPageTypes::City);
  // The two step counts bracket the delay: nothing after 20 steps, and the event by step 23.
  client.Driver().Step(20);
  EXPECT_TRUE(shown.empty());
  client.Driver().Step(3);
  EXPECT_EQ(shown, std::vector{Network::Data::Enums::BuildingType::Headquarter}) << "on the real-time clock";
}

TEST_F(EPSServerTest, RepliesNamingUnknownPlayersApplyWhatTheyFind) {
  Fresh();
  // A line change whose leaving player has left the squad meanwhile: the
  // incoming player still moves, the flag is set and the caller hears back.
  eps.PlayersList->erase(eps.PlayersList->begin() + 2);  // player 3
  bool called = false;
  // The list now lacks player 3, but the request still names it and the peer's reply still
  // describes it.
  eps.ChangePlayerInEchelon(Player(25), Player(3), [&called] { called = true; });
  ASSERT_TRUE(client.StepUntil([&called] { return called; }));
  EXPECT_EQ(eps.PlayersList->back()->Id(), Player(25));
  // Player 25 has left the collection and player 3 was not there to be moved into it, so 3 becomes
  // 2.
  EXPECT_EQ(eps.CollectionList->size(), 2u);
  EXPECT_TRUE(team.NeedUpdateTeamInfo());
  EXPECT_TRUE(client.Driver().LogContains("is not in its list; it is skipped"));

  // A staff change naming an empty slot as the leaving member.
  Fresh();
  called = false;
  // No trainer matches number 9, so no slot is emptied, but the incoming member still receives its
  // own.
  eps.SetTrainer(Staff('d', 3), Staff('d', 9), [&called] { called = true; });
  ASSERT_TRUE(client.StepUntil([&called] { return called; }));
  EXPECT_EQ((*eps.TrainersList)[2]->Slot, 1);
  // The first trainer was not named as leaving, so it and the third both hold slot 1 after this
  // reply.
  EXPECT_EQ((*eps.TrainersList)[0]->Slot, 1) << "nobody else loses a slot";

  // A 3x3 reply without OldPlayer: the leaving player leaves the collection.
  Fresh();
  client.Peer().Route("Season/ReplacementSeason3X3",
                      ScriptedAnswer::Json(200, R"({"NewPlayer": {"Id": ")" + Player(8).ToString() + R"(", "x3s": 2}})"));
  called = false;
  eps.ChangePlayerIn3X3(Player(8), Player(26), [&called] { called = true; });
  ASSERT_TRUE(client.StepUntil([&called] { return called; }));
  // In the success table the reply describes player 26, who is refreshed and stays. Here that part
  // is missing, and the player is removed from the collection instead.
  EXPECT_EQ(Reserve(26), nullptr);
  EXPECT_EQ(eps.CollectionList->size(), 2u);
  EXPECT_EQ(eps.PlayersList->size(), 24u);
  // The slot is the 2 given in the reply for player 8, not one worked out from the player who
  // left.
  EXPECT_EQ(Squad(8)->Season3x3Slot(), 2);

  // A refresh before the first club record changes nothing and still calls back.
  EPSController unloaded;
  // The flag is reused from the case above and must be reset, or the wait would end before the
  // refresh is answered.
  called = false;
  unloaded.UpdateAllTeam([&called] { called = true; });
  ASSERT_TRUE(client.StepUntil([&called] { return called; }));
  // A refresh does not create the list, unlike ParseBuyPackResult, which starts the lists it
  // needs.
  EXPECT_EQ(unloaded.PlayersList, nullptr);
}

}  // namespace
}  // namespace team_test
