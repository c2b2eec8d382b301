/*
 * Exercises the captain party in a started, signed-in client by stepping its frames while scripted
 * answers and hub pushes arrive. The table tests share one client across their rows, so each row
 * begins with Reset and then puts its party in place or drops it. Send starts an operation and
 * waits until its request is answered, while Push delivers a hub message and leaves the waiting
 * for events to the test. Bus handlers added in SetUp fill busy and raised, which Reset empties.
 * Routes are not undone by Reset and stay until another replaces them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/composition/ClientComposition.h"
#include "engine/types/Guid.h"
#include "game/party/CaptainPartyController.h"
#include "shell/navigation/NavigationPageTypes.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

// The captain party controller inside the signed-in client against the
// stand-in server: what each operation sends, what a success leaves in the
// state and whether it calls back, the alert of each refusal, and the hub's
// party and cup messages.
namespace captain_party_test {
namespace {

using peer::ScriptedAnswer;
using Tamvire::Game::GameData;
using Tamvire::Game::GameRoot;
using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::CaptainPartyController;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Popups::IPopup;
using Tamvire::Game::Popups::PopupsManager;
using Bus = ZRTools::EventsSystem::EventsManager;
using Party = CaptainPartyController::CaptainPartyDto;
using Member = Network::Data::DataModels::Party::CaptainPartyMemberDto;
using Player = Network::Data::DataModels::Party::CaptainPartyPlayerDto;
using Invite = CaptainPartyController::PartyInviteDto;
using Week = CaptainPartyController::CaptainPartyCupWeekDto;
using State = Network::Data::ResultModels::Dtos::RegularCupState;
using Operation = CaptainPartyController::Operation;

// The user id that the controller takes for its own: Play stores its result in the member with
// this id.
const engine::Guid kMe = engine::Guid::Parse("5d6e7f80-91a2-4b3c-8d4e-5f60718293a4");
// The last two digits are 10 + n, so Id(0) ends in 10 and Id(7) in 17. Only n from 0 to 89 gives
// two digits and so a guid of the right length.
engine::Guid Id(int n) { return engine::Guid::Parse("c9000000-0000-4000-8000-0000000000" + std::to_string(10 + n)); }
// A guid is sent as a JSON string, so an expected body has quotes around it.
std::string Quoted(const engine::Guid& id) { return "\"" + id.ToString() + "\""; }
// Alerts show localized text, so expectations are looked up by key and do not depend on the
// wording.
std::string Text(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

// Slot and level sit in the captain model, while power sits on the member itself. Each member gets
// a model of its own, so changing one slot leaves the others alone. Results are not set here, and
// the Play row relies on that.
Member MemberOf(const engine::Guid& user, std::optional<int> slot, int level, double power) {
  Member member;
  member.UserId = user;
  member.FootballPower = power;
  member.CaptainModel = std::make_shared<Player>();
  member.CaptainModel->PartySlot = slot;
  member.CaptainModel->CaptainLevel = level;
  return member;
}
Invite InviteOf(const engine::Guid& id) {
  Invite invite;
  invite.Id = id;
  return invite;
}

class CaptainPartyControllerServerTest : public ::testing::Test {
 protected:
  // Feeds the initializer of client, which runs before SetUp, and so uses no state of the fixture.
  static hockey_test::HarnessOptions Options() {
    hockey_test::HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    return options;
  }
  void SetUp() override {
    ASSERT_TRUE(client.StartSignedIn());
    // The controller is looked up only after the client has started. It is a plain pointer that
    // the fixture does not own, so it must not be used once the client is gone.
    captains = GameRoot::Instance()->GetController<CaptainPartyController>();
    ASSERT_NE(captains, nullptr);
    // The main scene's own start-up requests are in before the counting starts.
    ASSERT_TRUE(client.RunUntilSettled());
    Bus::Instance().Add<int>("serverRequestSended", [this](const int&) { ++busy; });
    // Names are stored as they are raised, so the list keeps their order and repeats, and a test
    // can compare it as a whole.
    for (std::string_view event :
         {CaptainPartyController::UiEvent, CaptainPartyController::NotifEvent, CaptainPartyController::UiInvitesEvent}) {
      Bus::Instance().Add<>(event, [this, event] { raised.emplace_back(event); });
    }
  }
  void TearDown() override {
    // GoogleTest runs TearDown even when an assertion ended SetUp early, so the popup manager may
    // be missing here.
    if (auto* popups = PopupsManager::Instance()) {
      for (IPopup* popup : popups->Stack()) popups->RemovePopup(popup, true);
    }
  }
  // A party of three led by the signed-in club, with two sent invitations.
  std::shared_ptr<Party> Held() {
    // The members have levels 20, 30 and 10, an average of 20, and powers 1000, 2000 and 600, a
    // sum of 3600. They sit in slots 0 to 2, with the signed-in user first. CalcPowerAndLevels
    // must run after the members are in, or later checks would have no starting values to compare
    // with.
    auto party = std::make_shared<Party>();
    party->Id = Id(0);
    party->Name = "Ice Captains";
    party->Members = std::make_shared<std::vector<Member>>(std::vector<Member>{
        MemberOf(kMe, 0, 20, 1000), MemberOf(Id(1), 1, 30, 2000), MemberOf(Id(2), 2, 10, 600)});
    party->Invites = std::make_shared<std::vector<Invite>>(std::vector<Invite>{InviteOf(Id(7)), InviteOf(Id(8))});
    party->CalcPowerAndLevels();
    // The party goes straight into the controller, without a request. The returned pointer is the
    // same object, so a test sees changes made in place and can tell whether the party was
    // replaced.
    captains->CaptainParty = party;
    return party;
  }
  // The held party, the week, the rewards and the routes stay as they are. A row that needs a
  // known party has to call Held after this.
  void Reset() {
    if (auto* popups = PopupsManager::Instance()) {
      for (IPopup* popup : popups->Stack()) popups->RemovePopup(popup, true);
    }
    client.Peer().ClearRequests();
    busy = 0;
    raised.clear();
  }
  // Runs the operation and waits until its request is answered on the main thread.
  void Send(const std::function<void()>& operation, std::string_view path) {
    // The request is awaited first, because there is no answer to wait for before it is sent. The
    // extra frames leave time for what the answer sets off, such as a popup. An assertion that
    // fails in here ends Send only, and the checks after it still run.
    operation();
    ASSERT_TRUE(client.StepUntilRequested(path)) << path;
    ASSERT_TRUE(client.StepUntil([&] { return client.Answered(); }, 600));
    client.StepFrames(10);
  }
  std::string Body(const std::string& path) {
    const auto asked = client.Peer().Requests(path);
    return asked.empty() ? std::string("<none>") : asked.back().body;
  }
  // The alerts in front, their titles and whether the confirm button shows.
  std::vector<std::string> Alerts() {
    // Popups that are not a BasePopup are skipped. The titles come in stack order, and each call
    // also checks that the confirm button is hidden, so this suits only alerts without one.
    std::vector<std::string> titles;
    for (IPopup* popup : PopupsManager::Instance()->Stack()) {
      auto* base = popup->As<BasePopup>();
      if (base == nullptr) continue;
      titles.push_back(base->_basePopupControls.title->text());
      EXPECT_FALSE(base->_basePopupControls.yesButton->gameObject().activeSelf()) << "only the close button";
    }
    return titles;
  }
  bool Push(const std::string& target, const std::string& args) {
    // The push is tried again on each step until the hub takes it. The steps end at the first
    // success, so the message goes out once.
    return client.StepUntil([&] { return client.Peer().Hub().Push(target, args); }, 600);
  }

  hockey_test::ShellHarness client{Options()};
  CaptainPartyController* captains = nullptr;
  // Counts the requests that announce themselves as blocking; background requests leave it at
  // zero.
  int busy = 0;
  std::vector<std::string> raised;
};

TEST_F(CaptainPartyControllerServerTest, EachOperationSendsItsBodyAppliesItsAnswerAndCallsBack) {
  // Operations that hand over a value wrap the plain callback, so called means the same in each
  // row. The check reads the state after the answer, with the party of Held as the starting point.
  struct Row {
    std::string name;
    std::string path;
    std::function<void(CaptainPartyController&, std::function<void()>)> run;
    std::string body;  // as sent; empty: no body
    bool foreground;
    std::function<void(CaptainPartyController&)> check;
  };
  const Row rows[] = {
      {"LoadParty", "CaptainParty/GetParty", [](auto& c, auto done) { c.LoadParty(done); }, "", false,
       [](auto& c) {
         // Held named its party, so an empty name shows that the loaded one took its place.
         ASSERT_NE(c.CaptainParty, nullptr);
         EXPECT_TRUE(c.CaptainParty->Name.empty()) << "the fixture's party of nobody";
       }},
      {"LoadPartyLeaders", "CaptainParty/GetLeaderboardV2", [](auto& c, auto done) { c.LoadPartyLeaders(done); }, "",
       false,
       [](auto& c) {
         ASSERT_NE(c.Leaderboard, nullptr);
         EXPECT_EQ(c.Leaderboard->Parties->at(0).Points, 120);
       }},
      {"CreateParty", "CaptainParty/CreateParty", [](auto& c, auto done) { c.CreateParty("Ice \"Captains\"", done); },
       R"("Ice \"Captains\"")", false,
       [](auto& c) {
         // The answer's name counts and not the one sent. The quotes inside the sent name are
         // escaped in the body, as JSON needs.
         ASSERT_NE(c.CaptainParty, nullptr);
         EXPECT_EQ(c.CaptainParty->Name, "Ice Captains");
         EXPECT_EQ(c.CaptainParty->SumPower, 1810) << "computed on arrival";
       }},
      {"AcceptInvite", "CaptainParty/AcceptInvite", [](auto& c, auto done) { c.AcceptInvite(Id(7), done); },
       Quoted(Id(7)), false, [](auto& c) { EXPECT_EQ(c.CaptainParty->AverageLevel, 20); }},
      {"Invite", "CaptainParty/Invite", [](auto& c, auto done) { c.Invite(Id(3), done); }, Quoted(Id(3)), false,
       [](auto& c) { EXPECT_EQ(c.CaptainParty->Invites->size(), 3u); }},
      {"CancelInvite", "CaptainParty/CancelInvite", [](auto& c, auto done) { c.CancelInvite(Id(7), done); },
       Quoted(Id(7)), false,
       [](auto& c) {
         // Invitations 7 and 8 were held, so taking 7 away leaves 8 alone.
         ASSERT_EQ(c.CaptainParty->Invites->size(), 1u);
         EXPECT_EQ(c.CaptainParty->Invites->at(0).Id, Id(8));
       }},
      // Removing a member recomputes the party's level and power.
      {"ExcludeMember", "CaptainParty/Exclude", [](auto& c, auto done) { c.ExcludeMember(Id(1), done); },
       Quoted(Id(1)), false,
       [](auto& c) {
         // Levels 20 and 10 remain, an average of 15, and powers 1000 and 600 remain, a sum of
         // 1600.
         EXPECT_EQ(c.CaptainParty->Members->size(), 2u);
         EXPECT_EQ(c.CaptainParty->AverageLevel, 15);
         EXPECT_EQ(c.CaptainParty->SumPower, 1600);
       }},
      {"Exit", "CaptainParty/Exit", [](auto& c, auto done) { c.Exit(done); }, "", false,
       [](auto& c) { EXPECT_EQ(c.CaptainParty, nullptr); }},
      {"Swap", "CaptainParty/Swap", [](auto& c, auto done) { c.Swap(0, 3, done); }, R"({"slotA":0,"slotB":3})", true,
       [](auto& c) {
         // Seat 0's member goes, the answer's only member comes last.
         ASSERT_EQ(c.CaptainParty->Members->size(), 3u);
         // Three members less the one in slot 0 plus the one from the answer make three again.
         // Id(1) moves to the front, and the newcomer has slot 3, which no held member had.
         EXPECT_EQ(c.CaptainParty->Members->at(0).UserId, Id(1));
         EXPECT_EQ(c.CaptainParty->Members->back().CaptainModel->PartySlot, 3);
         EXPECT_EQ(c.CaptainParty->AverageLevel, 20) << "not recomputed";
       }},
      {"SelectMission", "CaptainParty/SelectMission", [](auto& c, auto done) { c.SelectMission(1, done); }, "1",
       false,
       [](auto& c) {
         // Only parts of the held party are replaced: the mission and the members are new, while
         // the name and the two invitations are those of Held.
         EXPECT_EQ(c.CaptainParty->MissionId, 1);
         EXPECT_EQ(c.CaptainParty->Members->size(), 1u) << "the answer's members";
         EXPECT_EQ(c.CaptainParty->AverageLevel, 20);
         EXPECT_EQ(c.CaptainParty->Invites->size(), 2u) << "the held invitations stay";
         EXPECT_EQ(c.CaptainParty->Name, "Ice Captains");
       }},
      {"Play", "CaptainParty/PlayMatch", [](auto& c, auto done) { c.Play(2, [done](auto) { done(); }); }, "2", false,
       [](auto& c) {
         // Held puts the signed-in user first, so this is the own member. It starts without
         // results, so the list has to be created before the score against bot 2, the argument of
         // Play, can be added.
         const auto& own = c.CaptainParty->Members->at(0);
         ASSERT_TRUE(own.Results);
         ASSERT_EQ(own.Results->size(), 1u) << "the list is created";
         EXPECT_EQ(own.Results->at(0).BotId, 2);
         EXPECT_EQ(own.Results->at(0).Goals, 3);
         EXPECT_EQ(own.Results->at(0).GoalsPassed, 1);
       }},
      {"Participate", "CaptainParty/Participate", [](auto& c, auto done) { c.Participate([done](int) { done(); }); },
       "", true, [](auto&) {}},
      {"Leave", "CaptainParty/Leave", [](auto& c, auto done) { c.Leave([done](int) { done(); }); }, "", true,
       [](auto&) {}},
      {"GetCupDetails", "CaptainParty/GetCupDetails",
       [](auto& c, auto done) { c.GetCupDetails(4, [done](auto cup) { if (cup) done(); }); }, "4", true,
       [](auto&) {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Reset();
    // Each row gets a new party, because a row such as Exit leaves none behind.
    Held();
    bool called = false;
    Send([&] { row.run(*captains, [&called] { called = true; }); }, row.path);
    EXPECT_EQ(Body(row.path), row.body.empty() ? std::string() : row.body);
    // Checked both ways: a foreground row must raise the bus event, and a background row must not.
    EXPECT_EQ(busy > 0, row.foreground);
    EXPECT_TRUE(called);
    EXPECT_TRUE(Alerts().empty());
    row.check(*captains);
  }
}

TEST_F(CaptainPartyControllerServerTest, RefusalsShowTheirAlertAndLeaveTheState) {
  struct Row {
    Operation operation;
    std::string path;
    std::string code;
    std::string key;  // empty: no alert
  };
  // The same code is treated differently by operation: "other" is silent for LoadParty and
  // CreateParty, gives the network error for the leaderboard and has a text of its own for Play.
  // "not_full" shows an alert for Participate and none for Leave.
  const Row rows[] = {
      {Operation::LoadParty, "CaptainParty/GetParty", "user_not_found", "jqw.popups.rooms.networkError"},
      {Operation::LoadParty, "CaptainParty/GetParty", "other", ""},
      {Operation::LoadPartyLeaders, "CaptainParty/GetLeaderboardV2", "other", "jqw.popups.rooms.networkError"},
      {Operation::CreateParty, "CaptainParty/CreateParty", "wrong_name", "party.errors.wrong_name"},
      {Operation::CreateParty, "CaptainParty/CreateParty", "level_need", "captain.party.errors.level_need"},
      {Operation::CreateParty, "CaptainParty/CreateParty", "other", ""},
      {Operation::AcceptInvite, "CaptainParty/AcceptInvite", "party_full", "party.errors.party_full"},
      {Operation::Invite, "CaptainParty/Invite", "level_need", "captain.party.errors.level_need"},
      {Operation::Invite, "CaptainParty/Invite", "already_invited", "party.errors.already_invited"},
      {Operation::CancelInvite, "CaptainParty/CancelInvite", "user_not_found", "jqw.popups.rooms.networkError"},
      {Operation::ExcludeMember, "CaptainParty/Exclude", "tour_participated", "captain.party.errors.tour_participated"},
      {Operation::Exit, "CaptainParty/Exit", "not_in_party", "party.errors.not_in_party"},
      {Operation::Swap, "CaptainParty/Swap", "not_leader", "jqw.popups.rooms.networkError"},
      {Operation::Swap, "CaptainParty/Swap", "mission_is_run", "captain.party.errors.mission_is_run_swap"},
      {Operation::SelectMission, "CaptainParty/SelectMission", "mission_not_found", "jqw.popups.rooms.networkError"},
      {Operation::SelectMission, "CaptainParty/SelectMission", "mission_active", "captain.party.errors.mission_active"},
      {Operation::Play, "CaptainParty/PlayMatch", "bot_is_played", "jqw.popups.rooms.networkError"},
      {Operation::Play, "CaptainParty/PlayMatch", "other", "captain.party.errors.other"},
      {Operation::Participate, "CaptainParty/Participate", "not_full", "regularka.errors.not_full"},
      {Operation::Leave, "CaptainParty/Leave", "not_full", ""},
      {Operation::Leave, "CaptainParty/Leave", "registration_finished", "regularka.errors.registration_finished"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path + " " + row.code);
    Reset();
    // Kept to compare by pointer, so that even an equal copy put in its place would fail the
    // check.
    const auto held = Held();
    client.Peer().Route(row.path, ScriptedAnswer::BadRequest({{"", {row.code}}}));
    bool called = false;
    const auto done = [&called] { called = true; };
    Send([&] {
      // Invitation 7 and member 1 exist in the held party, so a refusal applied by mistake would
      // show in the sizes checked below.
      switch (row.operation) {
        case Operation::LoadParty: captains->LoadParty(done); break;
        case Operation::LoadPartyLeaders: captains->LoadPartyLeaders(done); break;
        case Operation::CreateParty: captains->CreateParty("x", done); break;
        case Operation::AcceptInvite: captains->AcceptInvite(Id(7), done); break;
        case Operation::Invite: captains->Invite(Id(3), done); break;
        case Operation::CancelInvite: captains->CancelInvite(Id(7), done); break;
        case Operation::ExcludeMember: captains->ExcludeMember(Id(1), done); break;
        case Operation::Exit: captains->Exit(done); break;
        case Operation::Swap: captains->Swap(0, 1, done); break;
        case Operation::SelectMission: captains->SelectMission(1, done); break;
        case Operation::Play: captains->Play(0, [&](auto) { done(); }); break;
        case Operation::Participate: captains->Participate([&](int) { done(); }); break;
        case Operation::Leave: captains->Leave([&](int) { done(); }); break;
      }
    }, row.path);
    EXPECT_EQ(Alerts(), row.key.empty() ? std::vector<std::string>{} : std::vector<std::string>{Text(row.key)});
    // Callers of the other operations hear nothing when refused. A caller of Swap is called either
    // way, and since the callback has no argument, it cannot tell a refusal from a success by it.
    EXPECT_EQ(called, row.operation == Operation::Swap) << "only a swap calls back on a refusal";
    EXPECT_EQ(captains->CaptainParty, held);
    EXPECT_EQ(held->Members->size(), 3u);
    EXPECT_EQ(held->Invites->size(), 2u);
    ASSERT_NE(PopupsManager::Instance(), nullptr);
  }

  // Not enough energy opens its own popup.
  Reset();
  client.Peer().Route("CaptainParty/PlayMatch", ScriptedAnswer::BadRequest({{"", {"not_enough_energy"}}}));
  // The callback may be null: the refusal is handled without calling it. The popup is then checked
  // by its type, as it is not one of the plain alerts.
  Send([&] { captains->Play(0, nullptr); }, "CaptainParty/PlayMatch");
  const auto stack = PopupsManager::Instance()->Stack();
  ASSERT_EQ(stack.size(), 1u);
  EXPECT_EQ(stack[0]->Type(), PopupType::NotEnoughEnergy);

  // A null code is the bare prefix.
  Reset();
  client.Peer().Route("CaptainParty/Exit", ScriptedAnswer::Json(400, R"({"": [null]})"));
  Send([&] { captains->Exit(nullptr); }, "CaptainParty/Exit");
  // The key is normally the prefix plus the code, as in party.errors.not_in_party; a null code
  // adds nothing to it.
  EXPECT_EQ(Alerts(), std::vector<std::string>{Text("party.errors.")});
}

TEST_F(CaptainPartyControllerServerTest, FalseAnswersAndAMissingOwnMember) {
  // Exit and exclusion answered false keep the party and do not call back;
  // a cancel answered false still removes the invitation.
  Reset();
  const auto held = Held();
  bool called = false;
  client.Peer().Route("CaptainParty/Exit", ScriptedAnswer::Json(200, "false"));
  Send([&] { captains->Exit([&] { called = true; }); }, "CaptainParty/Exit");
  // A 200 answer is not enough to leave: its value must be true before the party is dropped.
  EXPECT_EQ(captains->CaptainParty, held);
  EXPECT_FALSE(called);
  client.Peer().Route("CaptainParty/Exclude", ScriptedAnswer::Json(200, "false"));
  Send([&] { captains->ExcludeMember(Id(1), [&] { called = true; }); }, "CaptainParty/Exclude");
  EXPECT_EQ(held->Members->size(), 3u);
  EXPECT_FALSE(called);
  client.Peer().Route("CaptainParty/CancelInvite", ScriptedAnswer::Json(200, "false"));
  Send([&] { captains->CancelInvite(Id(8), [&] { called = true; }); }, "CaptainParty/CancelInvite");
  EXPECT_EQ(held->Invites->size(), 1u);
  // Shared by all three sends and still false when the cancel starts, so true here belongs to the
  // cancel alone.
  EXPECT_TRUE(called);

  // A match played without the own member in the party still calls back.
  held->Members->erase(held->Members->begin());
  std::shared_ptr<CaptainPartyController::CaptainPartyMatchInfo> answer;
  Send([&] { captains->Play(1, [&](auto info) { answer = std::move(info); }); }, "CaptainParty/PlayMatch");
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->Exp, 40);
  // The result must not land on another member. A missing list and an empty one both pass.
  for (const Member& member : *held->Members) EXPECT_FALSE(member.Results && !member.Results->empty());
}

// Writes the numbers from 1 to count as a JSON array, "[1,2,3]" for 3 and "[]" for 0. Each value
// equals its position, so the first value of a split list tells where it was cut.
std::string Numbers(int count) {
  std::string out = "[";
  for (int v = 1; v <= count; ++v) out += (v > 1 ? "," : "") + std::to_string(v);
  return out + "]";
}

TEST_F(CaptainPartyControllerServerTest, TheWeekIsOneObjectInRoomOrderAndRewardsLoadWhileShort) {
  Reset();
  // The first 60 values go to Rewards and the rest to RewardsWeek: 150 gives 60 and 90, while 40
  // gives 40 and an empty second list. The short table of 40 is left in place, which makes the
  // first GetWeek ask for the rewards.
  captains->SetRewards(std::make_shared<std::vector<int>>(150, 5));
  EXPECT_EQ(captains->Rewards->size(), 60u);
  EXPECT_EQ(captains->RewardsWeek->size(), 90u);
  captains->SetRewards(std::make_shared<std::vector<int>>(40, 5));
  EXPECT_EQ(captains->Rewards->size(), 40u);
  EXPECT_TRUE(captains->RewardsWeek->empty());

  client.Peer().Route("CaptainParty/GetRewards", ScriptedAnswer::Json(200, Numbers(100)));
  client.Peer().Route("CaptainParty/GetCurrent",
                      ScriptedAnswer::Json(200, R"({"State": 2, "CurrentDay": 2, "IsPrev": true, "Cups": [
        {"Day": -1, "RoomNumber": 3}, {"Day": -1, "RoomNumber": 1}, {"Day": 2, "RoomNumber": 3},
        {"Day": -1, "RoomNumber": 2}]})"));
  // Set by hand, so that there is a value to keep during registration and one to clear by the next
  // load.
  captains->EndRegistrationDT = ::GameTimer::GetUtcDateTime();
  std::shared_ptr<Week> received;
  Send([&] { captains->GetWeek(true, false, [&](auto week) { received = std::move(week); }); },
       "CaptainParty/GetCurrent");
  // The rewards have a request of their own, while Send was given the path of the week, so their
  // arrival is awaited separately.
  ASSERT_TRUE(client.StepUntil([&] { return captains->Rewards->size() == 60u; }, 600));
  // 100 values give 60 and 40, and 61 in front shows that the cut comes right after the 60th. The
  // second list is still short of 90, so the next GetWeek asks once more.
  EXPECT_EQ(captains->RewardsWeek->size(), 40u);
  EXPECT_EQ(captains->RewardsWeek->front(), 61);
  ASSERT_NE(received, nullptr);
  EXPECT_EQ(received, captains->Week);
  EXPECT_EQ(Body("CaptainParty/GetCurrent"), "false");
  // The answer said true, yet the week ends up with false, the same value as in the body sent.
  EXPECT_FALSE(received->IsPrev);
  std::vector<std::pair<int, int>> order;
  for (const auto& cup : *received->Cups) order.emplace_back(cup.RoomNumber, cup.Day);
  // The cups arrive as rooms 3, 1, 3, 2 and end up as 1, 2, 3, 3. The two of room 3 keep their
  // order of arrival, day -1 before day 2.
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, -1}, {2, -1}, {3, -1}, {3, 2}})) << "stable";
  EXPECT_TRUE(captains->EndRegistrationDT.has_value()) << "kept in registration";

  // The next load is merged into the same object, asks for the short rewards
  // again and clears the end outside registration.
  client.Peer().Route("CaptainParty/GetRewards", ScriptedAnswer::Json(200, Numbers(150)));
  client.Peer().Route("CaptainParty/GetCurrent", ScriptedAnswer::Json(200, R"({"State": 3, "CurrentDay": 3})"));
  // Forgets the requests of the first load, so the single rewards request counted below belongs to
  // this one.
  client.Peer().ClearRequests();
  Send([&] { captains->GetWeek(false, false, [&](auto week) { received = std::move(week); }); },
       "CaptainParty/GetCurrent");
  EXPECT_EQ(received, captains->Week);
  EXPECT_EQ(captains->Week->CurrentDay, 3);
  EXPECT_FALSE(captains->EndRegistrationDT.has_value());
  ASSERT_TRUE(client.StepUntil([&] { return captains->RewardsWeek->size() == 90u; }, 600));
  EXPECT_EQ(client.Peer().Requests("CaptainParty/GetRewards").size(), 1u);

  // "processing" calls back with nothing and leaves the week.
  const auto week = captains->Week;
  client.Peer().Route("CaptainParty/GetCurrent", ScriptedAnswer::BadRequest({{"", {"processing"}}}));
  client.Peer().ClearRequests();
  bool called = false;
  // Becomes true only if the callback runs and gets null, so one flag checks both.
  Send([&] { captains->GetWeek(true, false, [&](auto answer) { called = answer == nullptr; }); },
       "CaptainParty/GetCurrent");
  EXPECT_TRUE(called);
  EXPECT_EQ(captains->Week, week);
  EXPECT_EQ(week->CurrentDay, 3);
  EXPECT_TRUE(client.Peer().Requests("CaptainParty/GetRewards").empty()) << "complete tables are not asked for";

  // The hub's end of registration counts from the server clock.
  captains->EndRegistration();
  // The last load left state 3, which is outside registration, so this value was set by
  // EndRegistration itself.
  EXPECT_EQ(week->State, State::Registration);
  EXPECT_LT(week->NextStepAt, ::GameTimer::GetUtcDateTime());
}

TEST_F(CaptainPartyControllerServerTest, HubMessagesChangeTheHeldPartyAndRaiseTheirEvents) {
  // The id ends in 19 and so equals Id(9). In the rows below, 17 is Id(7), an invitation that Held
  // puts in, and 99 belongs to none of them.
  const std::string invite = R"({"Id": "c9000000-0000-4000-8000-000000000019"})";
  // The held flag tells whether a party is in place when the message comes. The events are the
  // complete expected list, and an empty one means that nothing may be raised.
  struct Row {
    std::string target;
    std::string args;
    bool held;
    std::vector<std::string> events;
    std::function<void(CaptainPartyController&)> check;
  };
  // False as the last argument of the invitation and exclusion messages leaves the party alone and
  // raises nothing. In PartyMissionState it chooses the action instead: false clears the mission,
  // true loads the party again. Cancelling an unknown invitation removes nothing but still raises
  // the event. Without a party, the new invitation, the mission's end and the start of
  // registration raise nothing, while PartyBoostUpdate loads a party.
  const Row rows[] = {
      {"PartyNewInvite", "[" + invite + ", true]", true, {"CapParty.UIInvites"},
       [](auto& c) { EXPECT_EQ(c.CaptainParty->Invites->back().Id, Id(9)); }},
      {"PartyNewInvite", "[" + invite + ", false]", true, {},
       [](auto& c) { EXPECT_EQ(c.CaptainParty->Invites->size(), 2u); }},
      {"PartyNewInvite", "[" + invite + ", true]", false, {}, [](auto&) {}},
      {"PartyCancelInvite", R"(["c9000000-0000-4000-8000-000000000017", true])", true, {"CapParty.UIInvites"},
       [](auto& c) { EXPECT_EQ(c.CaptainParty->Invites->size(), 1u); }},
      {"PartyCancelInvite", R"(["c9000000-0000-4000-8000-000000000099", true])", true, {"CapParty.UIInvites"},
       [](auto& c) { EXPECT_EQ(c.CaptainParty->Invites->size(), 2u); }},
      {"PartyCancelInvite", R"(["c9000000-0000-4000-8000-000000000017", false])", true, {},
       [](auto& c) { EXPECT_EQ(c.CaptainParty->Invites->size(), 2u); }},
      {"ExcludeFromParty", "[false]", true, {}, [](auto& c) { EXPECT_NE(c.CaptainParty, nullptr); }},
      {"ExcludeFromParty", "[true]", true, {"CapParty.UIInvites"},
       [](auto& c) { EXPECT_EQ(c.CaptainParty, nullptr); }},
      {"PartyMissionState", "[false]", true, {"CapParty.UI"},
       [](auto& c) { EXPECT_FALSE(c.CaptainParty->MissionId.has_value()); }},
      {"PartyMissionState", "[false]", false, {}, [](auto&) {}},
      {"PartyMissionState", "[true]", true, {"CapParty.UI"},
       [](auto& c) { EXPECT_TRUE(c.CaptainParty->Name.empty()) << "reloaded"; }},
      {"PartyBoostUpdate", "[]", false, {"CapParty.UI"}, [](auto& c) { EXPECT_NE(c.CaptainParty, nullptr); }},
      {"StartRegistrationRegularCupCap", R"(["2027-01-02T06:30:00Z"])", true, {"CapParty.Notif"},
       [](auto& c) { EXPECT_EQ(c.CaptainParty->RegularState, State::Registration); }},
      {"StartRegistrationRegularCupCap", R"(["2027-01-02T06:30:00Z"])", false, {}, [](auto&) {}},
      {"MatchesRegularCupCap", "[]", true, {"CapParty.Notif"},
       [](auto& c) { EXPECT_EQ(c.CaptainParty->RegularState, State::CupsRunning); }},
      {"EndOfRegularCupCap", "[]", true, {"CapParty.Notif"},
       [](auto& c) { EXPECT_EQ(c.CaptainParty->RegularState, State::WaitRegistration); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.target + " " + row.args + (row.held ? " held" : " none"));
    Reset();
    if (row.held) {
      // Gives the row for PartyMissionState with false a mission to clear.
      Held()->MissionId = 4;
    } else {
      // The row before may have left a party behind, and Reset does not remove it.
      captains->CaptainParty.reset();
    }
    ASSERT_TRUE(Push(row.target, row.args));
    if (row.events.empty()) {
      // Silence has no event to wait for, so a fixed run of frames gives an unwanted one time to
      // show up.
      client.StepFrames(40);
    } else {
      // The wait ends at the first event and the state is read right after it. A reload therefore
      // has to be in place before its event is raised, or the check would still see the old party.
      ASSERT_TRUE(client.StepUntil([&] { return !raised.empty(); }, 600));
    }
    EXPECT_EQ(raised, row.events);
    row.check(*captains);
  }
  // The start page is still selected after all rows, so none of the messages moved the client to
  // another one.
  EXPECT_EQ(Tamvire::Game::Navigation::PageNavigatorManager::Instance()->SelectedPage(), NavigationPageTypes::Home);
}

}  // namespace
}  // namespace captain_party_test
