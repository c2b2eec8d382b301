#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "engine/types/Guid.h"
#include "engine/ui/UiSystem.h"
#include "game/party/PartyController.h"
#include "shell/root/GameRoot.h"
#include "tests/game/team/EPSServerFixture.h"
#include "toolkit/events/EventsManager.h"

// The party controller against the stand-in server: what each operation
// sends, what a success stores and calls back, which alert each error code
// opens, and what the hub's party messages change.
namespace party_test {
namespace {

using namespace team_test;
using Tamvire::Game::GameData;
using Tamvire::Game::Controllers::PartyController;
using PartyDto = PartyController::PartyDto;
using PartyMemberDto = PartyController::PartyMemberDto;
using PartyInviteDto = PartyController::PartyInviteDto;
using PartyWeekDto = PartyController::PartyWeekDto;
using Errors = std::vector<std::pair<std::string, std::vector<std::string>>>;

const engine::Guid kMe = engine::Guid::Parse("5d6e7f80-91a2-4b3c-8d4e-5f60718293a4");
// Builds a test id from a small number by adding 10, which keeps the tail at two digits: Id(1)
// ends in 11 and Id(7) in 17. A valid GUID needs n between 0 and 89. The hub tests spell out the
// same ids in their JSON, so a change here must be made there too.
engine::Guid Id(int n) { return engine::Guid::Parse("4e000000-0000-4000-8000-0000000000" + std::to_string(10 + n)); }
// Request bodies are compared as raw text, and a lone id travels as a JSON string, quotes
// included.
std::string Quoted(const engine::Guid& id) { return "\"" + id.ToString() + "\""; }

// The id is optional because a party can hold a member without one; the hub test on task updates
// relies on that.
PartyMemberDto Member(std::optional<engine::Guid> id, const std::string& name, bool leader = false) {
  PartyMemberDto member;
  member.UserId = id;
  member.TeamName = name;
  member.IsLeader = leader;
  return member;
}
PartyInviteDto InviteOf(const engine::Guid& id) {
  PartyInviteDto invite;
  invite.Id = id;
  return invite;
}
// A party of three led by the user, with one sent invitation.
std::shared_ptr<PartyDto> PartyOfThree() {
  auto party = std::make_shared<PartyDto>();
  party->Name = "Ice Wolves";
  // The order matters to the tests: the leader is at index 0, Id(1) at 1 and Id(2) at 2, and later
  // checks address members by these positions.
  party->Members = std::make_shared<std::vector<PartyMemberDto>>(std::vector<PartyMemberDto>{
      Member(kMe, "Ice Wolves", true), Member(Id(1), "Bay Sharks"), Member(Id(2), "Cold Foxes")});
  party->Invites = std::make_shared<std::vector<PartyInviteDto>>(std::vector<PartyInviteDto>{InviteOf(Id(7))});
  // Mission and end time are both set, so that a test can see them cleared, and so that a refused
  // selection of mission 3 can be seen to leave 1 in place.
  party->MissionId = 1;
  party->MissionEnd = engine::DateTime::UtcNow();
  return party;
}

// The using-declarations make inherited members public, because the table's lambdas are not
// members of the class and reach the fixture from outside through a reference.
class PartyControllerServerTest : public EPSServerTest {
 public:
  using EPSServerTest::client;
  using EPSServerTest::popups;
  using EPSServerTest::team;
  using EPSServerTest::eps;
  void SetUp() override {
    EPSServerTest::SetUp();
    // Fixes the card price that the gain card row counts with: 100 material less 40 leaves 60.
    GameData::GSConstData().TalentCardPrice(40);
  }
  void TearDown() override {
    // Popups are closed while the base fixture still stands; its own teardown comes after.
    for (IPopup* popup : popups->Stack()) popups->RemovePopup(popup, true);
    EPSServerTest::TearDown();
  }
  std::unique_ptr<PartyController> parties;
  // Hands the base fixture's controllers to the party controller at Initialize. The gain card row
  // shows the link at work: the operation changes material in `team` and the card list in `eps`.
  ControllersRoot partyRoot{{&team, &season, &eps}};
};

// One case: a starting record, an operation with its answer, and what it leaves.
struct Row {
  const char* name;
  // Runs after Initialize and before the request log is cleared. Null leaves the new controller as
  // it is, with no party record.
  std::function<void(PartyControllerServerTest&)> prepare;
  // Starts the operation and passes `done` as its success callback. Where the operation hands over
  // a result, as TakeReward and GetCard do, the row wraps `done` in a lambda that takes it.
  std::function<void(PartyControllerServerTest&, std::function<void()> done)> run;
  // Serves twice: the route on which the answer is placed, and the filter by which the sent
  // requests are counted.
  const char* path;
  // Expected raw body. An empty text skips the comparison, so such a row says nothing about what
  // the body held.
  std::string body;
  // Error codes answered instead of the fixture, or a plain answer; neither: the fixture.
  Errors error;
  // Sent with status 200. The rows with "false" show that a successful status is not enough: the
  // operation must also be confirmed before the record changes or the callback runs.
  std::string answer;
  // Whether the success callback ran. Refused and unconfirmed operations must leave it false.
  bool called;
  // Titles of the alerts expected, in order. An empty list demands that no alert opens, which is
  // how the rows for unknown codes prove their silence.
  std::vector<std::string> alerts;
  // Looks at the state left behind, after the request and the alerts were compared. Null skips it.
  std::function<void(PartyControllerServerTest&)> check;
};

// Rows are independent of order: whatever an operation needs is set in its own `prepare`. A new
// operation needs a success row and, for each error code it treats apart, a row with the alert
// text.
TEST_F(PartyControllerServerTest, EachOperationSendsItsRequestAndAppliesItsAnswer) {
  // Several codes share this general text instead of one of their own: user_not_found on load and
  // on invite, and mission_not_found.
  const std::string network = Text(PartyController::kNetworkError);
  // Makes a new party at each call, so members or invitations dropped by one row are back for the
  // next.
  const auto own = [](auto& t) { t.parties->Party = PartyOfThree(); };
  const Row rows[] = {
      {"load: the no-party record", nullptr, [](auto& t, auto done) { t.parties->LoadParty(done); }, "Party/GetParty",
       "", {}, "", true, {},
       [](auto& t) {
         ASSERT_NE(t.parties->Party, nullptr);
         // Having no party is a loaded record with an empty name. A null pointer is a different
         // state: no record is held, as after a successful exit.
         EXPECT_TRUE(t.parties->Party->Name.empty());
         ASSERT_NE(t.parties->Party->Invites, nullptr);
       }},
      {"load: an unknown code shows nothing and keeps the record", own,
       [](auto& t, auto done) { t.parties->LoadParty(done); }, "Party/GetParty", "", Errors{{"", {"whatever"}}}, "",
       false, {}, [](auto& t) { EXPECT_EQ(t.parties->Party->Name, "Ice Wolves"); }},
      {"load: user_not_found", nullptr, [](auto& t, auto done) { t.parties->LoadParty(done); }, "Party/GetParty", "",
       Errors{{"", {"user_not_found"}}}, "", false, {network}, nullptr},
      {"week", nullptr, [](auto& t, auto done) { t.parties->LoadPartyWeek(done); }, "Party/GetWeek", "", {}, "", true,
       {}, [](auto& t) { EXPECT_EQ(t.parties->PartyWeek->Leaderboard->size(), 2u); }},
      {"create sends the name as typed", nullptr,
       [](auto& t, auto done) { t.parties->CreateParty("Ice \"Wolves\"", done); }, "Party/CreateParty",
       R"("Ice \"Wolves\"")", {}, "", true, {}, [](auto& t) { EXPECT_EQ(t.parties->Party->Name, "Ice Wolves"); }},
      {"create: wrong_name", nullptr, [](auto& t, auto done) { t.parties->CreateParty("x", done); },
       "Party/CreateParty", R"("x")", Errors{{"", {"wrong_name"}}}, "", false, {Text("party.errors.wrong_name")},
       [](auto& t) { EXPECT_EQ(t.parties->Party, nullptr); }},
      {"create: another code shows nothing", nullptr, [](auto& t, auto done) { t.parties->CreateParty("x", done); },
       "Party/CreateParty", R"("x")", Errors{{"", {"name_taken"}}}, "", false, {}, nullptr},
      {"select mission", nullptr, [](auto& t, auto done) { t.parties->SelectMission(1, done); },
       "Party/SelectMission", "1", {}, "", true, {}, [](auto& t) { EXPECT_EQ(t.parties->Party->MissionId, 1); }},
      {"select mission: mission_not_found", nullptr, [](auto& t, auto done) { t.parties->SelectMission(3, done); },
       "Party/SelectMission", "3", Errors{{"", {"mission_not_found"}}}, "", false, {network}, nullptr},
      {"select mission: not_leader", own, [](auto& t, auto done) { t.parties->SelectMission(3, done); },
       "Party/SelectMission", "3", Errors{{"", {"not_leader"}}}, "", false, {Text("party.errors.not_leader")},
       [](auto& t) { EXPECT_EQ(t.parties->Party->MissionId, 1); }},
      {"exit", own, [](auto& t, auto done) { t.parties->Exit(done); }, "Party/Exit", "", {}, "", true, {},
       [](auto& t) { EXPECT_EQ(t.parties->Party, nullptr); }},
      {"exit: false changes nothing", own, [](auto& t, auto done) { t.parties->Exit(done); }, "Party/Exit", "", {},
       "false", false, {}, [](auto& t) { EXPECT_NE(t.parties->Party, nullptr); }},
      {"exclude drops the member", own, [](auto& t, auto done) { t.parties->ExcludeMember(Id(1), done); },
       "Party/Exclude", Quoted(Id(1)), {}, "", true, {},
       [](auto& t) {
         // The size is asserted first because the next check indexes the list. Without Id(1) the
         // member at index 2 moves up to index 1.
         ASSERT_EQ(t.parties->Party->Members->size(), 2u);
         EXPECT_EQ((*t.parties->Party->Members)[1].TeamName, "Cold Foxes");
       }},
      {"exclude: an id not in the list still calls back", own,
       [](auto& t, auto done) { t.parties->ExcludeMember(Id(5), done); }, "Party/Exclude", Quoted(Id(5)), {}, "",
       true, {}, [](auto& t) { EXPECT_EQ(t.parties->Party->Members->size(), 3u); }},
      {"exclude: false changes nothing", own, [](auto& t, auto done) { t.parties->ExcludeMember(Id(1), done); },
       "Party/Exclude", Quoted(Id(1)), {}, "false", false, {},
       [](auto& t) { EXPECT_EQ(t.parties->Party->Members->size(), 3u); }},
      {"exclude: not_leader", own, [](auto& t, auto done) { t.parties->ExcludeMember(Id(1), done); },
       "Party/Exclude", Quoted(Id(1)), Errors{{"", {"not_leader"}}}, "", false, {Text("party.errors.not_leader")},
       nullptr},
      {"invite appends the invitation", own, [](auto& t, auto done) { t.parties->Invite(Id(3), done); },
       "Party/Invite", Quoted(Id(3)), {}, "", true, {},
       [](auto& t) { EXPECT_EQ(t.parties->Party->Invites->size(), 2u); }},
      {"invite without a party still calls back", nullptr, [](auto& t, auto done) { t.parties->Invite(Id(3), done); },
       "Party/Invite", Quoted(Id(3)), {}, "", true, {}, [](auto& t) { EXPECT_EQ(t.parties->Party, nullptr); }},
      {"invite: user_not_found", own, [](auto& t, auto done) { t.parties->Invite(Id(3), done); }, "Party/Invite",
       Quoted(Id(3)), Errors{{"", {"user_not_found"}}}, "", false, {network},
       [](auto& t) { EXPECT_EQ(t.parties->Party->Invites->size(), 1u); }},
      {"invite: party_full", own, [](auto& t, auto done) { t.parties->Invite(Id(3), done); }, "Party/Invite",
       Quoted(Id(3)), Errors{{"", {"party_full"}}}, "", false, {Text("party.errors.party_full")}, nullptr},
      {"cancel drops the invitation", own, [](auto& t, auto done) { t.parties->CancelInvite(Id(7), done); },
       "Party/CancelInvite", Quoted(Id(7)), {}, "", true, {},
       [](auto& t) { EXPECT_TRUE(t.parties->Party->Invites->empty()); }},
      {"accept replaces the record", nullptr, [](auto& t, auto done) { t.parties->AcceptInvite(Id(7), done); },
       "Party/AcceptInvite", Quoted(Id(7)), {}, "", true, {},
       [](auto& t) { EXPECT_EQ(t.parties->Party->Name, "Ice Wolves"); }},
      {"accept: invite_not_found", nullptr, [](auto& t, auto done) { t.parties->AcceptInvite(Id(7), done); },
       "Party/AcceptInvite", Quoted(Id(7)), Errors{{"", {"invite_not_found"}}}, "", false,
       {Text("party.errors.invite_not_found")}, [](auto& t) { EXPECT_EQ(t.parties->Party, nullptr); }},
      {"take reward before any week load still calls back", nullptr,
       [](auto& t, auto done) {
         // The callback receives the reward taken. If it is null, the assertion leaves the lambda
         // before `done`, so the row also fails on its `called` check.
         t.parties->TakeReward(12, [done](auto taken) {
           ASSERT_NE(taken, nullptr);
           EXPECT_EQ(taken->Currency->PartyMaterial, 15);
           done();
         });
       },
       "Party/TakeReward", "12", {}, "", true, {}, nullptr},
      {"take reward marks the loaded reward",
       [](auto& t) {
         // The week is set by hand, without a request, so that the log holds the reward request
         // alone. Two rewards with ids 11 and 12 let the check tell marking the right one from
         // marking the first or both.
         t.parties->PartyWeek = std::make_shared<PartyWeekDto>();
         t.parties->PartyWeek->Rewards =
             std::make_shared<std::vector<Network::Data::ResultModels::Dtos::RushRewardDto>>(2);
         (*t.parties->PartyWeek->Rewards)[0].Id = 11;
         (*t.parties->PartyWeek->Rewards)[1].Id = 12;
       },
       [](auto& t, auto done) { t.parties->TakeReward(12, [done](auto) { done(); }); }, "Party/TakeReward", "12", {},
       "", true, {},
       [](auto& t) {
         // Taking reward 12 must not touch its neighbour 11.
         EXPECT_FALSE((*t.parties->PartyWeek->Rewards)[0].IsCollected);
         EXPECT_TRUE((*t.parties->PartyWeek->Rewards)[1].IsCollected);
       }},
      {"take reward: already_taken", nullptr,
       [](auto& t, auto done) { t.parties->TakeReward(12, [done](auto) { done(); }); }, "Party/TakeReward", "12",
       Errors{{"", {"already_taken"}}}, "", false, {Text("rush.popup.alreadyTaken")}, nullptr},
      {"gain card: the card joins the list and the material drops by the price",
       [](auto& t) { t.team.TeamData()->material(100); },
       [](auto& t, auto done) {
         // GetCard passes the new card to its callback; as with the reward, a null card stops
         // before `done` and shows up as a missing callback.
         t.parties->GetCard([done](auto card) {
           ASSERT_NE(card, nullptr);
           done();
         });
       },
       "Party/GainCard", "", {}, "", true, {},
       [](auto& t) {
         // 100 set by the row, less the price of 40 from SetUp.
         EXPECT_EQ(t.team.TeamData()->material(), 60);
         ASSERT_NE(t.eps.AllAvailableCards, nullptr);
         // The gained card is appended, so it is looked for at the end of the list; its id is the
         // one in the fixture's answer.
         EXPECT_EQ(t.eps.AllAvailableCards->back()->Id, engine::Guid::Parse("3f000000-0000-4000-8000-000000000001"));
       }},
      {"gain card: not_enough_material", [](auto& t) { t.team.TeamData()->material(10); },
       [](auto& t, auto done) { t.parties->GetCard([done](auto) { done(); }); }, "Party/GainCard", "",
       Errors{{"", {"not_enough_material"}}}, "", false, {Text("party.notEnoughMaterial")},
       [](auto& t) { EXPECT_EQ(t.team.TeamData()->material(), 10); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new controller per row drops the party and week of the row before. The team controllers
    // behind the root live on, which is why the gain card rows set their material themselves.
    parties = std::make_unique<PartyController>();
    parties->Initialize(&partyRoot);
    if (row.prepare) row.prepare(*this);
    // A row fills in at most one of `error` and `answer`. With neither, no route is set and the
    // peer's fixture replies.
    if (!row.error.empty()) client.Peer().Route(row.path, ScriptedAnswer::BadRequest(row.error));
    if (!row.answer.empty()) client.Peer().Route(row.path, ScriptedAnswer::Json(200, row.answer));
    // Leaves in the log just what the operation itself sends, so the count of one below is exact.
    client.Peer().ClearRequests();
    bool called = false;
    // The operation runs inside AlertsOf, which returns the alerts it opened. The request log and
    // `called` are read only afterwards.
    const auto alerts = AlertsOf([&] { row.run(*this, [&called] { called = true; }); });
    const auto requests = client.Peer().Requests(row.path);
    // Exactly one request: a second one would mean a repeat. It is an assertion because front()
    // needs an entry; a failure here ends the test, and the rows after it do not run.
    ASSERT_EQ(requests.size(), 1u);
    if (!row.body.empty()) {
      EXPECT_EQ(requests.front().body, row.body);
    }
    EXPECT_EQ(called, row.called);
    std::vector<std::string> titles;
    // Error alerts share one form whatever the code: on top of other popups and without a confirm
    // button. The title is streamed so that a failure names the alert.
    for (const Alert& alert : alerts) {
      EXPECT_TRUE(alert.onTop) << alert.title;
      EXPECT_FALSE(alert.confirmShown) << alert.title;
      titles.push_back(alert.title);
    }
    EXPECT_EQ(titles, row.alerts);
    if (row.check) row.check(*this);
    for (IPopup* popup : popups->Stack()) popups->RemovePopup(popup, true);
    // An empty script gives the path back to the fixture. Otherwise a later row on the same path
    // that sets no answer of its own would still meet this row's refusal.
    client.Peer().Script(row.path, {});
  }
}

// The signed-in client's own controller, reached through the hub.
class PartyHubTest : public ::testing::Test {
 protected:
  // Runs once the harness exists and before SetUp signs in, so the UI system and the templates are
  // in place when the screens open.
  PartyHubTest() : client(Options()) {
    engine::UiSystem::Install();
    app::ClientComposition::RegisterTemplates();
  }
  // Static because it is called while `client` is still being built and no member can be used yet.
  static hockey_test::HarnessOptions Options() {
    hockey_test::HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    return options;
  }
  void SetUp() override {
    ASSERT_TRUE(client.StartSignedIn());
    // Signing in is not enough; the tests wait, for up to 600 steps, until the main screen is
    // ready, and fail in SetUp if it never is.
    ASSERT_TRUE(client.StepUntil([] { return app::ScreenOpenStep::MainReady(); }, 600));
    // The game root owns this controller; the fixture only borrows the pointer. Replacing it with
    // a new one would cut the test off from the hub messages.
    parties = Tamvire::Game::GameRoot::Instance()->GetController<PartyController>();
    ASSERT_NE(parties, nullptr);
    // Both handlers write to one list, so a comparison with it shows which event came, how often
    // and in what order.
    Bus::Instance().Add("Party.UI", [this] { events.push_back("Party.UI"); });
    Bus::Instance().Add("Party.UIInvites", [this] { events.push_back("Party.UIInvites"); });
  }
  // Pushes a message and waits until something was raised, or a while.
  void Push(const std::string& target, const std::string& args) {
    // Old events must go first, or the wait below would end at once on something an earlier
    // message raised.
    events.clear();
    ASSERT_TRUE(client.Peer().Hub().Push(target, args));
    // The outcome is not asserted, since some messages must raise nothing. For those the wait runs
    // through its full 200 steps before the caller checks that the list is still empty.
    client.StepUntil([this] { return !events.empty(); }, 200);
  }

  hockey_test::ShellHarness client;
  PartyController* parties = nullptr;
  std::vector<std::string> events;
};

// Follows one record through invitation, cancellation and exclusion. Each message is sent first
// with the captain flag true, which must change nothing, and then with false, which must act. The
// steps build on each other, so their order counts.
TEST_F(PartyHubTest, InvitationMessagesActForThePartyOnlyWhenNotCaptain) {
  ASSERT_NE(parties->Party, nullptr) << "the sign-in's no-party record";
  EXPECT_TRUE(parties->Party->Name.empty());
  // The id equals Id(7); the cancellation below names the same one.
  const std::string invite = R"({"Id": "4e000000-0000-4000-8000-000000000017", "PartyName": "Polar Union"})";

  Push("PartyNewInvite", "[" + invite + ", true]");
  EXPECT_TRUE(events.empty()) << "the captain party's";
  EXPECT_EQ(parties->Party->Invites, nullptr);

  Push("PartyNewInvite", "[" + invite + ", false]");
  EXPECT_EQ(events, std::vector<std::string>{"Party.UIInvites"});
  ASSERT_NE(parties->Party->Invites, nullptr) << "the list is made for it";
  ASSERT_EQ(parties->Party->Invites->size(), 1u);
  EXPECT_EQ(parties->Party->Invites->front().PartyName, "Polar Union");

  Push("PartyCancelInvite", R"(["4e000000-0000-4000-8000-000000000017", true])");
  EXPECT_TRUE(events.empty());
  Push("PartyCancelInvite", R"(["4e000000-0000-4000-8000-000000000017", false])");
  EXPECT_EQ(events, std::vector<std::string>{"Party.UIInvites"});
  // Cancelling the last invitation leaves an empty list, not a null one.
  EXPECT_TRUE(parties->Party->Invites->empty());

  Push("ExcludeFromParty", "[true]");
  EXPECT_TRUE(events.empty());
  EXPECT_NE(parties->Party, nullptr);
  Push("ExcludeFromParty", "[false]");
  EXPECT_EQ(events, std::vector<std::string>{"Party.UIInvites"});
  // Exclusion drops the whole record, and it raises the invitations event rather than Party.UI.
  EXPECT_EQ(parties->Party, nullptr);

  // Without a record nothing is held and nothing raised.
  Push("PartyNewInvite", "[" + invite + ", false]");
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(parties->Party, nullptr);
}

TEST_F(PartyHubTest, TaskAndMissionMessagesUpdateTheHeldParty) {
  // The record is put in directly, in place of the one from sign-in, so no party request is needed
  // for it.
  parties->Party = PartyOfThree();
  (*parties->Party->Members)[2].UserId.reset();

  // A member with an id matches only that id; an absent id matches the absent one.
  Push("UpdatePartyTask", R"([{"UserId": "4e000000-0000-4000-8000-000000000011", "TeamName": "Bay Sharks",
       "BoostUnlocked": true, "TaskId": 44, "Goals": 3}])");
  EXPECT_EQ(events, std::vector<std::string>{"Party.UI"});
  // Taken after the push, straight from the list, so the checks read what the message left at
  // index 1.
  const PartyMemberDto& sharks = (*parties->Party->Members)[1];
  EXPECT_EQ(sharks.TaskId, 44);
  EXPECT_EQ(sharks.Goals, 3);
  EXPECT_EQ(sharks.BoostUnlocked, true) << "the member is replaced as a whole";
  Push("UpdatePartyTask", R"([{"TeamName": "No Id", "Goals": 9}])");
  EXPECT_EQ(events, std::vector<std::string>{"Party.UI"});
  // The member without an id was "Cold Foxes"; the new name proves that it was matched by the
  // missing id and not by name.
  EXPECT_EQ((*parties->Party->Members)[2].TeamName, "No Id");
  EXPECT_EQ((*parties->Party->Members)[0].TeamName, "Ice Wolves");
  Push("UpdatePartyTask", R"([{"UserId": "4e000000-0000-4000-8000-000000000019", "TeamName": "Stranger"}])");
  EXPECT_TRUE(events.empty()) << "no member matches";

  Push("PartyMissionState", "[false]");
  EXPECT_EQ(events, std::vector<std::string>{"Party.UI"});
  // An ended mission clears both optional fields, which PartyOfThree had filled.
  EXPECT_FALSE(parties->Party->MissionId.has_value());
  EXPECT_FALSE(parties->Party->MissionEnd.has_value());

  // A started mission reloads the party and raises only once the reload is in.
  auto held = ScriptedAnswer::Json(200, R"({"Name": "Reloaded", "Invites": [], "MissionId": 1})");
  // Keeps the answer back at the peer until Release is called with the same word, which opens a
  // gap between request and reply to look into.
  held.hold = "reload";
  client.Peer().Route("Party/GetParty", held);
  events.clear();
  // Pushed directly because the Push helper would wait for an event that cannot come while the
  // answer is held.
  ASSERT_TRUE(client.Peer().Hub().Push("PartyMissionState", "[true]"));
  ASSERT_TRUE(client.StepUntilRequested("Party/GetParty"));
  // The request is known to be out; these frames give an event raised too early the time to show
  // itself.
  client.StepFrames(20);
  EXPECT_TRUE(events.empty()) << "nothing before the reload";
  client.Peer().Release("reload");
  ASSERT_TRUE(client.StepUntil([this] { return !events.empty(); }, 400));
  EXPECT_EQ(events, std::vector<std::string>{"Party.UI"});
  EXPECT_EQ(parties->Party->Name, "Reloaded");

  client.Peer().Script("Party/GetParty", {});
  // The reload above has left its own request in the log, which would spoil the count of one
  // below.
  client.Peer().ClearRequests();
  Push("PartyBoostUpdate", "[]");
  EXPECT_EQ(events, std::vector<std::string>{"Party.UI"});
  // A boost update carries no data of its own, so the controller fetches the party again, once.
  EXPECT_EQ(client.Peer().Requests("Party/GetParty").size(), 1u);
  EXPECT_TRUE(parties->Party->Name.empty()) << "the fixture's no-party record";
}

}  // namespace
}  // namespace party_test
