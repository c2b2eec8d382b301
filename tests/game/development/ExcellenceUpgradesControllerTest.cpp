/*
 * Exercises the operations on an excellence player against scripted answers and follows what each
 * answer changes: the player's rating, the lists of the squad controller, the contracts and the
 * career wallet. Run is the path the tests share: it starts an operation, gathers the alerts,
 * stores what the callback received and empties the popup stack for the next run. Wallets arrive
 * through a static writer that the fixture points at its own career controller, so it has to be
 * set before an operation and cleared afterwards. Fresh is called between runs that must start
 * from the same lists.
 */
#include <optional>
#include <string>
#include <vector>

#include "game/city/CareerController.h"
#include "game/development/ExcellenceUpgradesController.h"
#include "tests/game/team/EPSServerFixture.h"

namespace team_test {
namespace {

using Tamvire::Game::Controllers::CareerController;
using Tamvire::Game::Controllers::ExcellenceUpgradesController;
using Request = ExcellenceUpgradesController::ExcellenceOpenBranchRequest;
using Data = ExcellenceUpgradesController::Data;

// The id of the player that Reserve(26) finds; the operations below work on it.
constexpr const char* kExcellence = "c1000000-0000-4000-8000-000000000026";
constexpr const char* kRestored = "c1000000-0000-4000-8000-000000000071";

engine::Guid G(const std::string& text) { return engine::Guid::Parse(text); }

// Copies the ids out as text, in list order, so a snapshot taken before an operation stays as it
// was when the list changes. A null list gives an empty result.
std::vector<std::string> IdsOf(const EPSController::Shared<EPSController::PlayerTeamModel>& list) {
  std::vector<std::string> ids;
  if (list) {
    for (const auto& model : *list) ids.push_back(model->Id().ToString());
  }
  return ids;
}

// The excellence controller against the stand-in server, with the squad of
// the club fixture and a career controller the answers' wallets go to.
class ExcellenceUpgradesControllerTest : public EPSServerTest {
 protected:
  void SetUp() override {
    EPSServerTest::SetUp();
    upgrades.Initialize(&upgradesRoot);
    // The writer is static and its lambda holds `this`. It moves the wallet of an answer into the
    // fixture's career controller, where the tests read it.
    ExcellenceUpgradesController::SetCareerWriter(
        [this](auto*, std::shared_ptr<CareerController::CareerDto> model) { career.SetModel(std::move(model)); });
    Fresh();
    // Emptied after Fresh, so a wallet found later can only come from the operation under test.
    career.Model.reset();
  }
  void TearDown() override {
    // Cleared before the fixture goes, since the writer would otherwise keep a pointer to a
    // destroyed object.
    ExcellenceUpgradesController::SetCareerWriter({});
    EPSServerTest::TearDown();
  }
  // Runs an operation and returns the alerts it opened; `called` tells
  // whether its callback ran.
  std::vector<Alert> Run(const std::function<void(ExcellenceUpgradesController::Callback)>& operation) {
    // Both are reset first, so a callback or an answer of the previous run cannot pass for one of
    // this run.
    called = false;
    answer.reset();
    const std::vector<Alert> alerts = AlertsOf([&] {
      operation([this](Data data) {
        called = true;
        answer = std::move(data);
        // The snapshot is taken inside the callback, which is how a test can tell that a list had
        // changed before the callback and not just after it.
        collectionAtCallback = IdsOf(eps.CollectionList);
      });
    });
    // The next run starts from an empty stack: the blocker and the alerts
    // of this one go.
    for (auto* popup : popups->Stack()) popups->RemovePopup(popup, true);
    client.Driver().Step();
    return alerts;
  }
  // Builds a request on kExcellence. `ids` are the players or staff to be consumed; an empty list
  // is accepted by the tests that look only at codes and alerts.
  Request Opening(int branch, int group, std::vector<engine::Guid> ids) const {
    Request request;
    request.PlayerId = G(kExcellence);
    request.BranchId = branch;
    request.GroupId = group;
    request.ListIds = std::move(ids);
    return request;
  }

  CareerController career;
  ExcellenceUpgradesController upgrades;
  // Holds pointers to the controllers, so it is declared after `career` and `upgrades`: members
  // are destroyed in reverse order, and the root goes before what it points to.
  ControllersRoot upgradesRoot{{&team, &season, &eps, &career, &upgrades}};
  bool called = false;
  Data answer;
  // Filled by Run in the callback; it keeps its old content when a run ends without one.
  std::vector<std::string> collectionAtCallback;
};

TEST_F(ExcellenceUpgradesControllerTest, GetDataAsksByTheBareIdOrTheStaticIdAndChangesNothing) {
  const auto collection = IdsOf(eps.CollectionList);
  EXPECT_TRUE(Run([&](auto done) { upgrades.GetData(G(kExcellence), 1026, done); }).empty());
  ASSERT_TRUE(called);
  ASSERT_EQ(client.Peer().Requests("ExcellenceUpgrades/GetPlayerData").size(), 1u);
  // The body is the id as a JSON string by itself, with no object around it. The static id 1026
  // passed along is not used while there is a real id.
  EXPECT_EQ(client.Peer().Requests("ExcellenceUpgrades/GetPlayerData")[0].body, std::string("\"") + kExcellence + "\"");
  EXPECT_EQ(answer->CurrentState->Stage1Level, 25);
  EXPECT_EQ(answer->Branches.size(), 5u);
  EXPECT_EQ(career.Model, nullptr) << "a read does not touch the wallet";
  EXPECT_EQ(IdsOf(eps.CollectionList), collection);

  client.Peer().ClearRequests();
  // An empty id switches to the other path, and the static id goes out as a bare number.
  EXPECT_TRUE(Run([&](auto done) { upgrades.GetData(engine::Guid(), 1026, done); }).empty());
  EXPECT_TRUE(called);
  EXPECT_TRUE(client.Peer().Requests("ExcellenceUpgrades/GetPlayerData").empty());
  ASSERT_EQ(client.Peer().Requests("ExcellenceUpgrades/GetStaticPlayerData").size(), 1u);
  EXPECT_EQ(client.Peer().Requests("ExcellenceUpgrades/GetStaticPlayerData")[0].body, "1026");

  client.Peer().Route("ExcellenceUpgrades/GetPlayerData", ScriptedAnswer::BadRequest({{"", {"player_not_found"}}}));
  EXPECT_EQ(Run([&](auto done) { upgrades.GetData(G(kExcellence), 0, done); }),
            (std::vector<Alert>{{Text("jqw.popups.rooms.networkError"), true, false}}));
  EXPECT_FALSE(called) << "nothing opens after a refusal";
}

// Each operation against each kind of answer: the alert, whether the
// callback ran, and the career wallet after it.
TEST_F(ExcellenceUpgradesControllerTest, EveryOperationMapsItsCodesToAlertsAndStopsAfterARefusal) {
  // One row per operation. `shape` is the form of the request body: the upgrade and the reset send
  // the bare id, the two openings an object.
  struct Op {
    const char* path;
    std::function<void(ExcellenceUpgradesController&, ExcellenceUpgradesController::Callback)> run;
    BodyShape shape;
    std::vector<std::string> codes;  // the operation's own codes
    const char* ownTitle;            // the title of its own codes; null: "excUpgrd.err." + code
  };
  const Op ops[] = {
      {"ExcellenceUpgrades/UpgradeRating",
       [](auto& c, auto done) { c.UpgradeRating(engine::Guid::Parse(kExcellence), false, done); }, BodyShape::BareValue,
       {"max_level", "not_enough_currency"}, nullptr},
      {"ExcellenceUpgrades/OpenBranch",
       [this](auto& c, auto done) { c.OpenBranch(Opening(0, 0, {}), false, done); }, BodyShape::Object,
       {"not_all_players_available", "not_enough_currency", "max_level", "need_level"}, nullptr},
      {"ExcellenceUpgrades/OpenGroup",
       [this](auto& c, auto done) { c.OpenGroup(Opening(0, 1, {}), false, done); }, BodyShape::Object,
       {"not_all_players_available", "not_enough_currency", "branch_not_opened", "already_opened"}, nullptr},
      {"ExcellenceUpgrades/Reset", [](auto& c, auto done) { c.ResetTree(engine::Guid::Parse(kExcellence), done); },
       BodyShape::BareValue, {"not_enough_gold"}, "game.main.popup.title.notenoughgold"},
  };
  for (const Op& op : ops) {
    SCOPED_TRACE(op.path);
    // Success: the wallet is the answer's, the callback runs.
    client.Peer().Route(op.path, ScriptedAnswer::Json(200, ReadPeerFixture(std::string(op.path) + ".json")));
    // The lists and the wallet are put back before each run, so a result of the previous operation
    // does not count for this one.
    Fresh();
    career.Model.reset();
    EXPECT_TRUE(Run([&](auto done) { op.run(upgrades, done); }).empty());
    EXPECT_TRUE(called);
    ASSERT_EQ(client.Peer().Requests(op.path).size(), 1u);
    EXPECT_EQ(client.Peer().Requests(op.path)[0].shape, op.shape);
    ASSERT_NE(career.Model, nullptr);
    // The wallet was null before the run, so this one came from the answer the callback also
    // received.
    EXPECT_EQ(career.Model->Currency, answer->CareerDto->Currency);

    // Pairs a code with the title of the alert it should open; nullopt means that no alert is
    // expected.
    std::vector<std::pair<std::string, std::optional<std::string>>> refusals;
    for (const char* common : {"user_not_found", "player_not_found", "not_excellence_player"}) {
      refusals.emplace_back(common, Text("jqw.popups.rooms.networkError"));
    }
    for (const std::string& code : op.codes) {
      // For the upgrade, max_level leads to the text excUpgrd.err.max_level. The reset names a
      // title of its own, so its not_enough_gold is not put behind that prefix.
      refusals.emplace_back(code, Text(op.ownTitle != nullptr ? op.ownTitle : "excUpgrd.err." + code));
    }
    refusals.emplace_back("something_new", std::nullopt);
    // need_level is a known code of OpenBranch. With a suffix it opens nothing, so codes are
    // compared whole and not by their beginning.
    refusals.emplace_back("need_level_x", std::nullopt);
    for (const auto& [code, title] : refusals) {
      SCOPED_TRACE(code);
      client.Peer().Route(op.path, ScriptedAnswer::BadRequest({{"", {code}}}));
      Fresh();
      career.Model.reset();
      // Taken after Fresh, so the comparison below covers this refusal alone.
      const auto collection = IdsOf(eps.CollectionList);
      const auto alerts = Run([&](auto done) { op.run(upgrades, done); });
      const std::vector<Alert> expected = title ? std::vector<Alert>{{*title, true, false}} : std::vector<Alert>{};
      EXPECT_EQ(alerts, expected);
      EXPECT_FALSE(called);
      EXPECT_EQ(career.Model, nullptr);
      EXPECT_EQ(IdsOf(eps.CollectionList), collection);
    }
  }
}

TEST_F(ExcellenceUpgradesControllerTest, UpgradeReparsesThePlayerInTheListItStandsIn) {
  const auto excellence = Reserve(26);
  ASSERT_NE(excellence, nullptr);
  // In the collection but asked as a squad player: no squad model matches, nothing changes.
  EXPECT_TRUE(Run([&](auto done) { upgrades.UpgradeRating(G(kExcellence), true, done); }).empty());
  // The server accepted the upgrade, so the callback runs even though no model was found to
  // update.
  EXPECT_TRUE(called);
  EXPECT_DOUBLE_EQ(excellence->Rating().value_or(0), 73.0);
  EXPECT_TRUE(Run([&](auto done) { upgrades.UpgradeRating(G(kExcellence), false, done); }).empty());
  // `excellence` was fetched before the upgrade and shows the new rating, so the model in the list
  // is updated in place and not replaced.
  EXPECT_DOUBLE_EQ(excellence->Rating().value_or(0), 73.5) << "re-parsed from the answer";
}

TEST_F(ExcellenceUpgradesControllerTest, OpeningRemovesTheConsumedFromCollectionTrainersAndPresidentsBeforeCallingBack) {
  const engine::Guid collected = Player(25);
  ASSERT_NE(Reserve(25), nullptr);
  // The last entries are taken as sources and the sizes are noted now, because the opening below
  // shortens both lists.
  const engine::Guid trainer = eps.TrainersList->back()->Id;
  const engine::Guid president = eps.PresidentsList->back()->Id;
  const std::size_t trainers = eps.TrainersList->size();
  const std::size_t presidents = eps.PresidentsList->size();

  EXPECT_TRUE(Run([&](auto done) { upgrades.OpenBranch(Opening(0, 0, {collected}), false, done); }).empty());
  ASSERT_TRUE(called);
  const auto sent = client.Peer().Requests("ExcellenceUpgrades/OpenBranch");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].body.find("\"UseUniTokens\":false"), std::string::npos) << sent[0].body;
  EXPECT_NE(sent[0].body.find("\"GroupId\":0"), std::string::npos) << sent[0].body;
  EXPECT_EQ(Reserve(25), nullptr);
  // Reads the snapshot made in the callback: the consumed player had already left the collection
  // when the caller was told.
  EXPECT_EQ(std::count(collectionAtCallback.begin(), collectionAtCallback.end(), collected.ToString()), 0);
  // The opening also re-parses the excellence player from the answer, here to 74.0.
  EXPECT_DOUBLE_EQ(Reserve(26)->Rating().value_or(0), 74.0);

  // Staff sources leave their lists too.
  EXPECT_TRUE(Run([&](auto done) { upgrades.OpenGroup(Opening(0, 1, {trainer, president}), false, done); }).empty());
  ASSERT_TRUE(called);
  const auto group = client.Peer().Requests("ExcellenceUpgrades/OpenGroup");
  ASSERT_EQ(group.size(), 1u);
  EXPECT_NE(group[0].body.find("\"GroupId\":1"), std::string::npos) << group[0].body;
  // One ListIds carried both ids. Each list lost exactly one entry, so a source is looked up in
  // the staff list it belongs to.
  EXPECT_EQ(eps.TrainersList->size(), trainers - 1);
  EXPECT_EQ(eps.PresidentsList->size(), presidents - 1);
}

TEST_F(ExcellenceUpgradesControllerTest, ResetRestoresContractsOnlyWithRestoredPlayers) {
  const std::size_t contracts = eps.AllAvailableContracts->size();
  const std::size_t collection = eps.CollectionList->size();
  EXPECT_TRUE(Run([&](auto done) { upgrades.ResetTree(G(kExcellence), done); }).empty());
  ASSERT_TRUE(called);
  EXPECT_EQ(eps.CollectionList->size(), collection + 1);
  // The restored player is appended at the end, which leaves the order of the others alone.
  EXPECT_EQ(eps.CollectionList->back()->Id().ToString(), kRestored);
  EXPECT_EQ(eps.AllAvailableContracts->size(), contracts + 1);
  EXPECT_DOUBLE_EQ(Reserve(26)->Rating().value_or(0), 73.0) << "a reset does not re-parse the player";

  // Contracts without players: nothing is added.
  std::string body = ReadPeerFixture("ExcellenceUpgrades/Reset.json");
  // Cuts from the key up to and including the first closing bracket after it and puts an empty
  // array there. This holds as long as the restored players contain no array of their own.
  const auto from = body.find("\"RestoredPlayers\"");
  ASSERT_NE(from, std::string::npos);
  const auto to = body.find(']', from);
  body.replace(from, to - from + 1, "\"RestoredPlayers\": []");
  client.Peer().Route("ExcellenceUpgrades/Reset", ScriptedAnswer::Json(200, body));
  Fresh();
  EXPECT_TRUE(Run([&](auto done) { upgrades.ResetTree(G(kExcellence), done); }).empty());
  EXPECT_TRUE(called);
  // Compared with the size from before the first reset: Fresh has taken the earlier restored
  // player out again.
  EXPECT_EQ(eps.CollectionList->size(), collection);
  EXPECT_EQ(eps.AllAvailableContracts->size(), contracts);
  // The wallet is taken over even when there is nothing to restore.
  ASSERT_NE(career.Model, nullptr);
}

}  // namespace
}  // namespace team_test
