/*
 * Checks ChatController's message lists, their stored read marks and its history loading, together
 * with the rights check of GSAdminController. Most tests build a controller on the stack and feed
 * it directly; those that depend on the player's league also give it a root holding a
 * LeagueController. Messages enter by insertion, as hub messages or as a loaded history, and the
 * tests read back the lists, the unread state and the events on the bus. The settings store and
 * the bus are shared singletons, so tests reset them where one step must not see another's data.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/records/SignInResultModel.h"
#include "engine/platform/SettingsStore.h"
#include "engine/types/Guid.h"
#include "game/admin/GSAdminController.h"
#include "game/competitions/LeagueController.h"
#include "game/social/ChatController.h"
#include "tests/game/team/EPSTestSupport.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/events/EventsManager.h"

// The chat controller's lists and buffers, the unread rule with its stored
// read mark, the history requests against the stand-in server, and the
// guarded moderation operations of the administration controller.
namespace chat_test {
namespace {

using Tamvire::Game::Controllers::ChatController;
using Tamvire::Game::Controllers::GSAdminController;
using Tamvire::Game::Controllers::LeagueController;
using ChatMessageDto = ChatController::ChatMessageDto;
using Bus = ZRTools::EventsSystem::EventsManager;

// A fixed time with zero milliseconds, so that offsets such as 599 or 601 ms are exact and the
// stored text of the mark can be written out in full.
const engine::DateTime kBase(2026, 12, 30, 10, 0, 0, 0, engine::DateTimeKind::Utc);

// An id of 0 stands for a message without a server id. The sender gets a name because an empty one
// is replaced on arrival, which one test checks by clearing it.
ChatController::Message Msg(std::int64_t id, engine::DateTime time, std::string text = "m") {
  auto msg = std::make_shared<ChatMessageDto>();
  msg->Id = id;
  msg->Time = time;
  msg->Message = std::move(text);
  msg->FromTeamName = "Team";
  return msg;
}

// Reduces a list to its ids, so one comparison covers content, order and length.
std::vector<std::int64_t> Ids(const std::vector<ChatController::Message>& list) {
  std::vector<std::int64_t> ids;
  for (const auto& m : list) ids.push_back(m->Id);
  return ids;
}

// A fresh data folder (the settings store) and the stand-in server.
class ChatControllerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(client.StartServer()); }
  // The bus outlives the test, while its handlers hold references to the test's local counters;
  // left registered, they would write to variables that are gone.
  void TearDown() override { Bus::Instance().Clear(); }

  hockey_test::ShellHarness client{hockey_test::HarnessOptions{}};
};

// Identity and capacity of the main list and of a group buffer, which share
// the same rules: the server id names a message, its time only when it has
// no id, and the 25th entry pushes out the oldest.
TEST_F(ChatControllerTest, ListsKeepOneEntryPerMessageAndTheNewest24) {
  struct Case {
    const char* name;
    std::vector<ChatController::Message> inserted;
    std::vector<std::int64_t> listed;
  };
  // Thirty messages against room for 24: ids 1 to 6 must fall out and 7 to 30 stay, which the
  // condition i > 6 collects.
  std::vector<ChatController::Message> thirty;
  std::vector<std::int64_t> last24;
  for (int i = 1; i <= 30; ++i) {
    thirty.push_back(Msg(i, kBase.AddSeconds(i)));
    if (i > 6) last24.push_back(i);
  }
  const std::vector<Case> cases = {
      {"the 25th and later push out the oldest", thirty, last24},
      {"same id twice is one message", {Msg(7, kBase), Msg(7, kBase.AddSeconds(5))}, {7}},
      {"same time, different ids are both kept", {Msg(1, kBase), Msg(2, kBase)}, {1, 2}},
      {"without ids the time decides", {Msg(0, kBase), Msg(0, kBase), Msg(0, kBase.AddSeconds(1))}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChatController chat;
    for (const auto& m : c.inserted) {
      // Each list gets its own copy, so nothing that one list does to a message can show up in the
      // other.
      chat.InsertMessage(std::make_shared<ChatMessageDto>(*m), false, false);
      chat.InsertLeagueMessage(std::make_shared<ChatMessageDto>(*m), false, false);
    }
    // The same expectation is put to both lists, which holds the main list and the group buffer to
    // one rule.
    EXPECT_EQ(Ids(chat.MetaChatBufferCommon()), c.listed);
    EXPECT_EQ(Ids(chat.MetaChatBufferLeague().Messages()), c.listed);
  }
}

TEST_F(ChatControllerTest, HubMainMessagesKeepThreeLastLinesAndADeletionLeavesBoth) {
  ChatController chat;
  int raised = 0;
  Bus::Instance().Add<ChatController::Message>(ChatController::NewChatMessage,
                                               [&](const ChatController::Message&) { ++raised; });
  // Five arrivals with room for three last lines: 1 and 2 are pushed out, while the main list
  // keeps all five.
  for (int i = 1; i <= 5; ++i) chat.OnMainChatMessage(Msg(i, kBase.AddSeconds(i)));
  EXPECT_EQ(Ids(chat.LastChatMessages()), (std::vector<std::int64_t>{3, 4, 5}));
  chat.OnMainChatMessage(Msg(5, kBase.AddSeconds(5)));  // listed already: still announced
  // Five arrivals plus the repeat make six events, though the list stays at five entries.
  EXPECT_EQ(raised, 6);
  EXPECT_EQ(Ids(chat.MetaChatBufferCommon()), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
  auto nameless = Msg(6, kBase.AddSeconds(6));
  nameless->FromTeamName.clear();
  chat.OnMainChatMessage(nameless);
  // An empty sender name is stored as a single space.
  EXPECT_EQ(chat.MetaChatBufferCommon().back()->FromTeamName, " ");

  EXPECT_TRUE(chat.RemoveMainMessage(5));
  EXPECT_EQ(Ids(chat.MetaChatBufferCommon()), (std::vector<std::int64_t>{1, 2, 3, 4, 6}));
  // Traces the last lines: the repeat of 5 left 3, 4, 5 as they were, message 6 turned them into
  // 4, 5, 6, and removing 5 leaves 4, 6. Message 3 is not brought back to fill the gap.
  EXPECT_EQ(Ids(chat.LastChatMessages()), (std::vector<std::int64_t>{4, 6}));
  // An unknown id is reported as false and is no error.
  EXPECT_FALSE(chat.RemoveMainMessage(99));
}

// The read mark is the newest message the player saw; a later history counts
// as unread only when its newest message is more than 600 ms newer. The mark
// is read back by a controller of the next run.
TEST_F(ChatControllerTest, UnreadFromMoreThan600MsAfterTheStoredReadMark) {
  struct Case {
    int deltaMs;
    bool unread;
  };
  // Both sides of the limit and the limit itself: 600 ms is still read, 601 is unread. The last
  // case, a message older than the mark, must not count as unread.
  for (const Case& c : {Case{599, false}, Case{600, false}, Case{601, true}, Case{-5000, false}}) {
    SCOPED_TRACE(c.deltaMs);
    // Clears the mark stored by the case before, which the first controller would otherwise start
    // from.
    engine::SettingsStore::Instance().DeleteKey("bufferLastRead_Party");
    {
      ChatController seen;
      seen.InsertPartyMessage(Msg(1, kBase), false, false);
      // A message inserted on its own turns the buffer unread at once; MarkRead turns it back and
      // stores the time of message 1 as the mark.
      EXPECT_TRUE(seen.MetaChatBufferParty().State());
      seen.MetaChatBufferParty().MarkRead();
      EXPECT_FALSE(seen.MetaChatBufferParty().State());
    }
    // The stored form is month/day/year, then the time with milliseconds after a third colon.
    // ParseLastRead has to be able to read whatever is written here.
    EXPECT_EQ(engine::SettingsStore::Instance().GetString("bufferLastRead_Party"), "12/30/2026 10:00:00:000");
    engine::SettingsStore::ResetInstance();  // the next run reads the file

    ChatController next;
    std::vector<bool> changes;
    // Subscribed before the history goes in, because the first report comes during that call.
    next.MetaChatBufferParty().UnreadChanged += engine::Delegate<void(bool)>([&](bool v) { changes.push_back(v); });
    auto histories = std::make_shared<Network::Data::DataModels::AllHistories>();
    histories->Party = std::make_shared<std::vector<ChatMessageDto>>(
        std::vector<ChatMessageDto>{*Msg(2, kBase.AddMilliseconds(c.deltaMs))});
    next.SetAllHistories(histories);
    EXPECT_EQ(next.MetaChatBufferParty().State(), c.unread);
    // The first report is false even for the 601 ms case, whose state ends as unread; a listener
    // must therefore go by the latest value.
    EXPECT_EQ(changes.front(), false);  // every reload reports read first
  }
}

TEST_F(ChatControllerTest, TheReadMarkReaderTakesOtherSeparatorsAndRefusesJunk) {
  using Models = Tamvire::Game::Models::ChatBuffer;
  // The last argument is milliseconds. The comparison goes through Ticks(), so a parser that loses
  // the 250 ms fails.
  const auto expected = engine::DateTime(2026, 12, 30, 10, 0, 5, 250);
  for (const char* text : {"12/30/2026 10:00:05:250", "12.30.2026 10.00.05.250", "12-30-2026 10:00:05:250"}) {
    SCOPED_TRACE(text);
    const auto read = Models::ParseLastRead(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Ticks(), expected.Ticks());
  }
  // Among the refused texts are a month of 13, a time without its milliseconds and a valid mark
  // with one character too many: the whole text must fit, not just its start.
  for (const char* text : {"", "garbage", "13/30/2026 10:00:05:250", "12/30/2026 10:00:05", "12/30/2026 10:00:05:250x"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Models::ParseLastRead(text).has_value());
  }
  // Stored before the controller is made, so that the junk is what it finds as its mark.
  engine::SettingsStore::Instance().SetString("bufferLastRead_League", "garbage");
  ChatController chat;
  // An unreadable mark falls back to the earliest time instead of failing.
  EXPECT_EQ(chat.MetaChatBufferLeague().LastRead(), engine::DateTime::MinValue());
}

// One message goes into each of the four lists, so the test shows both what Reset clears and what
// it must leave: the party and captain party buffers.
TEST_F(ChatControllerTest, ResetEmptiesTheMainListsAndTheLeagueOnly) {
  ChatController chat;
  chat.InsertMessage(Msg(1, kBase), false, false);
  chat.InsertLeagueMessage(Msg(2, kBase), false, false);
  chat.InsertPartyMessage(Msg(3, kBase), false, false);
  chat.InsertCapPartyMessage(Msg(4, kBase), false, false);
  chat.Reset();
  EXPECT_TRUE(chat.MetaChatBufferCommon().empty());
  EXPECT_TRUE(chat.LastChatMessages().empty());
  EXPECT_EQ(chat.MetaChatBufferLeague().Count(), 0u);
  EXPECT_EQ(chat.MetaChatBufferParty().Count(), 1u);
  // Not just the messages survive; the party buffer's unread state does too.
  EXPECT_TRUE(chat.MetaChatBufferParty().State());
  EXPECT_EQ(chat.MetaChatBufferCapParty().Count(), 1u);
}

// A league message is taken only inside the player's league.
TEST_F(ChatControllerTest, LeagueMessagesOutsideThePlayersLeagueAreDropped) {
  using State = Network::Data::Enums::UserLeagueState;
  const auto mine = engine::Guid::Parse("1a2b00d3-0000-4000-8000-0000000000d3");
  const auto other = engine::Guid::Parse("1a2b00d4-0000-4000-8000-0000000000d4");
  struct Case {
    const char* name;
    bool hasRecord;
    State state;
    std::optional<engine::Guid> messageLeague;
    bool taken;
  };
  // The last row is the one that passes, and each row above differs from it in a single condition.
  // A failure thus points at the check that is missing.
  const std::vector<Case> cases = {
      {"no league record", false, State::Participant, mine, false},
      {"state 0 is not in a league", true, static_cast<State>(0), mine, false},
      {"available to join is not in a league", true, State::Available, mine, false},
      {"another league", true, State::Participant, other, false},
      {"no league on the message", true, State::Participant, std::nullopt, false},
      {"the player's league", true, State::Participant, mine, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LeagueController leagues;
    // Without a record the league controller is left as built, which stands for a player whose
    // league is not known.
    if (c.hasRecord) {
      auto record = std::make_shared<::UserLeagueDto>();
      record->LeagueId = mine;
      record->State = c.state;
      leagues.UserLeague(record);
    }
    // The chat controller gets at the league record through this root, so the record is in place
    // before Initialize and the message.
    team_test::ControllersRoot root({&leagues});
    ChatController chat;
    chat.Initialize(&root);
    int raised = 0;
    Bus::Instance().Add<ChatController::Message>(ChatController::NewChatMessageLeague,
                                                 [&](const ChatController::Message&) { ++raised; });
    auto msg = Msg(1, kBase);
    msg->LeagueId = c.messageLeague;
    chat.OnLeagueChatMessage(msg);
    EXPECT_EQ(chat.MetaChatBufferLeague().Count(), c.taken ? 1u : 0u);
    // A dropped message must be silent as well as unlisted, or the screen would announce something
    // it cannot show.
    EXPECT_EQ(raised, c.taken ? 1 : 0);
    // The handler refers to this pass's `raised`, which ends with the pass; the next case
    // registers its own.
    Bus::Instance().Clear();
  }
}

TEST_F(ChatControllerTest, ASecondGroupHistoryCallWhileOneRunsIsDropped) {
  ChatController chat;
  int first = 0;
  int second = 0;
  chat.LoadLeagueChatHistory([&] { ++first; });
  // The second call is dropped, not queued: it sends no request and its callback is never run, so
  // a caller cannot count on being told.
  chat.LoadLeagueChatHistory([&] { ++second; });
  // The flag goes up within the call, before any frame is stepped. That is what stops the second
  // call.
  EXPECT_TRUE(chat.IsLeagueLoading());
  ASSERT_TRUE(client.RunUntilSettled());
  EXPECT_EQ(client.Peer().Requests("Chat/GetLeagueChatHistory").size(), 1u);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(chat.IsLeagueLoading());
  EXPECT_GT(chat.MetaChatBufferLeague().Count(), 0u);

  // A failure clears the flag and keeps the list; the next call goes out.
  const std::size_t kept = chat.MetaChatBufferLeague().Count();
  client.Peer().Script("Chat/GetLeagueChatHistory", {peer::ScriptedAnswer::Json(500, "{}")});
  chat.LoadLeagueChatHistory([&] { ++first; });
  ASSERT_TRUE(client.RunUntilSettled());
  // The callback reports success only: after the failed request `first` is still 1.
  EXPECT_EQ(first, 1);
  EXPECT_EQ(chat.MetaChatBufferLeague().Count(), kept);
  chat.LoadLeagueChatHistory({});
  // The flag being up again proves that the call was let through; had the failure left it set, the
  // check after the next settling would be the one in doubt.
  EXPECT_TRUE(chat.IsLeagueLoading());
  // Lets the request finish while `chat` still exists.
  ASSERT_TRUE(client.RunUntilSettled());
}

TEST_F(ChatControllerTest, TheMainHistoryReplacesTheMainListOldestFirst) {
  ChatController chat;
  // A message from before the load, there to be replaced by it.
  chat.InsertMessage(Msg(1, kBase), false, false);
  bool called = false;
  chat.LoadChatHistory([&] { called = true; });
  ASSERT_TRUE(client.RunUntilSettled());
  ASSERT_TRUE(called);
  // Without entries the loop below would pass without comparing anything, and front() would have
  // nothing to return.
  ASSERT_FALSE(chat.MetaChatBufferCommon().empty());
  for (std::size_t i = 1; i < chat.MetaChatBufferCommon().size(); ++i) {
    // Neighbours are compared with "less or equal" since two messages may carry the same time.
    EXPECT_LE(chat.MetaChatBufferCommon()[i - 1]->Time, chat.MetaChatBufferCommon()[i]->Time);
  }
  EXPECT_NE(chat.MetaChatBufferCommon().front()->Id, 1);
}

// Without a connected hub nothing goes out and the caller learns it; a group
// chat the player is not in sends nothing at all.
TEST_F(ChatControllerTest, SendsReportWhatBecameOfThem) {
  // No league record is set and nobody signs in, so the player is in no group chat and the hub is
  // not connected.
  LeagueController leagues;
  team_test::ControllersRoot root({&leagues});
  ChatController chat;
  chat.Initialize(&root);
  std::vector<ChatController::SendResult> results;
  const auto record = [&](ChatController::SendResult r) { results.push_back(r); };
  chat.SendChatMessage("hi", record);
  chat.SendLeagueChatMessage("hi", record);
  chat.SendPartyChatMessage("hi", record);
  chat.SendCapPartyChatMessage("hi", record);
  using R = ChatController::SendResult;
  // The answers are there without stepping a frame, in the order of the calls. The hub is down for
  // all four, yet the group chats answer NoChat: membership is checked before the connection.
  EXPECT_EQ(results, (std::vector<R>{R::NotConnected, R::NoChat, R::NoChat, R::NoChat}));
  // A message that could not be sent is not shown in the main list either.
  EXPECT_TRUE(chat.MetaChatBufferCommon().empty());
}

// Builds a sign-in result whose configuration holds the single entry that ReadConfiguration is
// tested with.
BrelloqDraskel::Data::ResultModels::SignInResultModel WithConfig(const char* isAdmin) {
  BrelloqDraskel::Data::ResultModels::SignInResultModel result;
  result.ConfigurationInfo = std::make_shared<std::vector<BrelloqDraskel::Data::InfoModels::ConfigurationInfoModel>>();
  BrelloqDraskel::Data::InfoModels::ConfigurationInfoModel entry;
  entry.Key = "isAdmin";
  entry.Value = isAdmin;
  result.ConfigurationInfo->push_back(entry);
  return result;
}

// The moderation operations check the right first and never throw; with the
// right they still reach no server, so they answer unavailable, not success.
TEST_F(ChatControllerTest, ModerationIsRefusedWithoutTheRightAndUnavailableWithIt) {
  using R = GSAdminController::ModerationResult;
  // Counts the bus event for sent requests; together with the peer's empty log at the end it shows
  // that nothing went out.
  int announced = 0;
  Bus::Instance().Add<int>("serverRequestSended", [&](const int&) { ++announced; });
  const engine::Guid team = engine::Guid::Parse("1a2b0014-0000-4000-8000-000000000014");
  for (const char* flag : {"0", "TRUE"}) {
    SCOPED_TRACE(flag);
    GSAdminController admin;
    admin.ReadConfiguration(WithConfig(flag));
    // The expected answer follows what IsAdmin() made of the flag, so the test ties the operations
    // to that right without fixing the accepted spelling itself.
    const R expected = admin.IsAdmin() ? R::Unavailable : R::Denied;
    std::vector<R> answers;
    const auto keep = [&](R r) { answers.push_back(r); };
    EXPECT_NO_THROW(admin.LockChatForPlayer(team, 900, true, keep));
    EXPECT_NO_THROW(admin.BanPlayer(team, keep));
    EXPECT_NO_THROW(admin.RemoveChatMessage(9000000020, keep));
    // The callback may be empty. This fourth call therefore adds no answer, and the wait below
    // looks for three.
    EXPECT_NO_THROW(admin.LockChatForPlayer(team, 900, true, {}));
    // A refusal answers at once; the gateway's unavailable answer comes on the next frame.
    EXPECT_TRUE(client.StepUntil([&] { return answers.size() == 3; }, 10));
    EXPECT_EQ(answers, (std::vector<R>(3, expected)));
  }
  EXPECT_EQ(announced, 0);
  EXPECT_TRUE(client.Peer().Requests().empty());
}

TEST_F(ChatControllerTest, ChatAvailabilityFollowsALockUntilItIsReset) {
  GSAdminController admin;
  int raised = 0;
  Bus::Instance().Add(GSAdminController::ChatAvailableEvent, [&] { ++raised; });
  EXPECT_TRUE(admin.IsChatAvailable());
  admin.SetChatLocked(1798624890);
  EXPECT_FALSE(admin.IsChatAvailable());
  // The end time is kept exactly as it was passed in.
  EXPECT_EQ(admin.EndChatLockedTime(), 1798624890);
  EXPECT_EQ(raised, 1);
  // With false the check leaves a lock in place; passing true is what lifts it.
  admin.CheckIsChatAvailable(false);
  EXPECT_FALSE(admin.IsChatAvailable());
  admin.CheckIsChatAvailable(true);
  EXPECT_TRUE(admin.IsChatAvailable());
}

}  // namespace
}  // namespace chat_test
