#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/types/Guid.h"
#include "game/social/PrivateMessagesController.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/events/EventsManager.h"

// The private chats and blacklist against the stand-in server: the chat-list
// throttle, the hub's private messages, sending without a hub, the blacklist
// load and changes; and the models' invitation reading and sorting.
namespace private_messages_test {
namespace {

using Tamvire::Game::Controllers::PrivateMessagesController;
using Tamvire::Game::Models::PrivateChatModel;
using Tamvire::Game::Models::PrivateInvite;
using ChatMessageDto = PrivateMessagesController::ChatMessageDto;
using Room = PrivateMessagesController::Room;
using Bus = ZRTools::EventsSystem::EventsManager;

const engine::Guid kBears = engine::Guid::Parse("1a2b0021-0000-4000-8000-000000000021");
const engine::Guid kFoxes = engine::Guid::Parse("1a2b0022-0000-4000-8000-000000000022");
const engine::Guid kStranger = engine::Guid::Parse("1a2b0029-0000-4000-8000-000000000029");
const engine::Guid kSeals = engine::Guid::Parse("1a2b0023-0000-4000-8000-000000000023");
const engine::DateTime kBase(2026, 12, 30, 10, 0, 0, 0, engine::DateTimeKind::Utc);

std::shared_ptr<ChatMessageDto> Msg(const engine::Guid& from, std::string text, engine::DateTime time = kBase) {
  auto msg = std::make_shared<ChatMessageDto>();
  msg->FromId = from;
  msg->Message = std::move(text);
  msg->Time = time;
  return msg;
}

// Builds a room whose messages all come from the companion, in the order of times. It starts as
// read, so a later IsRead of false must come from a message that joined. An empty times gives a
// room with an empty message list, not a missing one.
Room RoomOf(int id, const engine::Guid& companion, std::vector<engine::DateTime> times) {
  Room room;
  room.Id = id;
  room.IsRead = true;
  room.Companion = std::make_shared<BrelloqDraskel::Data::DataModels::PrivateChatCompanionDataModel>();
  room.Companion->Id = companion;
  room.Messages = std::make_shared<std::vector<ChatMessageDto>>();
  for (const auto& t : times) room.Messages->push_back(*Msg(companion, "m", t));
  return room;
}

class PrivateMessagesControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(client.StartServer());
    Bus::Instance().Add<engine::Guid>(PrivateMessagesController::ReceiveNewMessage,
                                      [this](const engine::Guid& from) { raised.push_back(from); });
  }
  // The bus is a process-wide singleton while each test gets a new fixture, so a handler left
  // behind would write into the raised of a destroyed object.
  void TearDown() override { Bus::Instance().Clear(); }

  std::size_t Asked(const char* path) { return client.Peer().Requests(path).size(); }

  hockey_test::ShellHarness client{hockey_test::HarnessOptions{}};
  std::vector<engine::Guid> raised;
};

// One chat-list request per 2 s of real time; SetHistory counts as one.
TEST_F(PrivateMessagesControllerTest, TheChatListIsAskedAtMostOncePerTwoSeconds) {
  PrivateMessagesController pm;
  int calls = 0;
  // Sends the request and leaves its callback waiting. The call below falls inside the 2 s window
  // and runs its own callback before returning, which makes calls 1 and not 2.
  pm.GetPrivateChats([&] { ++calls; });
  pm.GetPrivateChats([&] { ++calls; });
  EXPECT_EQ(calls, 1) << "the throttled call answers at once";
  ASSERT_TRUE(client.RunUntilSettled());
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(Asked("Chat/GetPrivateChatHistory"), 1u);
  EXPECT_EQ(client.Peer().Requests("Chat/GetPrivateChatHistory").front().body, "false");
  ASSERT_EQ(pm.Chats().size(), 2u);
  EXPECT_FALSE(pm.NeedUpdatePrivateMessages());

  // Leaves the first request's window, so that the throttling checked next can come only from
  // SetHistory.
  client.Driver().AdvanceRealTime(2.1);
  pm.SetHistory({RoomOf(7, kStranger, {kBase})});
  // An empty callback is accepted. Had this call reached the server, the request count at the end
  // would be 3 instead of 2.
  pm.GetPrivateChats({});
  EXPECT_EQ(pm.Chats().size(), 1u) << "replaced by the history, and the request right after it is throttled";
  client.Driver().AdvanceRealTime(2.1);
  client.Peer().Script("Chat/GetPrivateChatHistory", {peer::ScriptedAnswer::Json(500, "{}")});
  pm.GetPrivateChats([&] { ++calls; });
  ASSERT_TRUE(client.RunUntilSettled());
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(pm.Chats().size(), 1u) << "a failure keeps the list";
  EXPECT_EQ(Asked("Chat/GetPrivateChatHistory"), 2u);
}

// A message of a listed companion joins its chat; of an unknown one reloads
// the list first; before any list it only sets the flag. No text is logged.
TEST_F(PrivateMessagesControllerTest, HubPrivateMessagesByWhatTheListKnows) {
  PrivateMessagesController pm;
  // With no list loaded there is no chat to join and no reload either: the sender is announced at
  // once, and the flag is what remains of the message.
  pm.OnPrivateMessage(Msg(kBears, "before any list"));
  EXPECT_TRUE(pm.IsAvailableNewMessages());
  EXPECT_TRUE(pm.Chats().empty());
  EXPECT_EQ(raised, std::vector<engine::Guid>{kBears});

  pm.SetHistory({RoomOf(501, kBears, {kBase})});
  pm.OnPrivateMessage(Msg(kBears, "top secret words", kBase.AddSeconds(60)));
  ASSERT_EQ(pm.Chats().front().Messages.size(), 2u);
  EXPECT_TRUE(pm.Chats().front().Messages.back().fromCompanion) << "the companion's message";
  EXPECT_FALSE(pm.Chats().front().IsRead);
  EXPECT_EQ(raised.size(), 2u);

  // SetHistory opened a throttle window; without this step the reload for the unknown sender would
  // be held back.
  client.Driver().AdvanceRealTime(2.1);
  pm.OnPrivateMessage(Msg(kStranger, "hello stranger"));
  EXPECT_EQ(raised.size(), 2u) << "raised only once the reload answered";
  ASSERT_TRUE(client.RunUntilSettled());
  EXPECT_EQ(Asked("Chat/GetPrivateChatHistory"), 1u);
  ASSERT_EQ(raised.size(), 3u);
  EXPECT_EQ(raised.back(), kStranger);

  // Recomputes the flag from the chats now listed, so an unread room in the reloaded list keeps it
  // set.
  pm.UpdateLocalStateChats();
  EXPECT_TRUE(pm.IsAvailableNewMessages()) << "the stand-in's second room is unread";
  for (const auto& line : client.LogLines()) {
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    EXPECT_EQ(line.find("hello stranger"), std::string::npos) << line;
  }
  EXPECT_TRUE(client.Driver().LogContains("On Private. From " + kBears.ToString()));
}

// Without a connected hub nothing is listed; no open chat and invitation
// texts are refused before the hub is asked.
TEST_F(PrivateMessagesControllerTest, ASendIsListedOnlyWhenTheHubTookIt) {
  using R = PrivateMessagesController::SendResult;
  PrivateMessagesController pm;
  std::vector<R> results;
  // Nothing pumps the client in this test, so all three results must arrive before
  // SendMessageToUser returns.
  const auto keep = [&](R r) { results.push_back(r); };
  pm.SendMessageToUser("hello", keep);
  pm.SetHistory({RoomOf(501, kBears, {kBase})});
  pm.SetCurrentChat(kBears);
  pm.SendMessageToUser("hello", keep);
  // The hub is still not connected, so getting Refused and not NotConnected shows that the
  // invitation marker is checked first.
  pm.SendMessageToUser(std::string(PrivateInvite::Marker) + "|Mine|x|0", keep);
  EXPECT_EQ(results, (std::vector<R>{R::Refused, R::NotConnected, R::Refused}));
  EXPECT_EQ(pm.Chats().front().Messages.size(), 1u);
}

// A failed blacklist load is asked again; a success is kept for the run.
// Changes send the bare user id and change the list only on success.
TEST_F(PrivateMessagesControllerTest, TheBlacklistRetriesAFailedLoadAndChangesOnSuccessOnly) {
  PrivateMessagesController pm;
  pm.SetHistory({RoomOf(501, kBears, {kBase}), RoomOf(502, kFoxes, {kBase})});
  // kSeals has no room in the history, yet it can be the open chat, which lets the availability
  // checks below depend on the blacklist alone.
  pm.SetCurrentChat(kSeals);
  client.Peer().Script("Chat/GetBlackList", {peer::ScriptedAnswer::Json(500, "{}")});
  int calls = 0;
  pm.GetBlackList([&] { ++calls; });
  ASSERT_TRUE(client.RunUntilSettled());
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(pm.NeedUpdateBlackList());
  EXPECT_TRUE(pm.AvailableSendCurrentChat());

  client.Peer().Script("Chat/GetBlackList", {});
  client.Peer().Route("Chat/GetBlackList", peer::ScriptedAnswer::Json(200, R"([{"Id": ")" + kSeals.ToString() +
                                                                            R"(", "Name": "Grey Seals"}])"));
  pm.GetBlackList([&] { ++calls; });
  ASSERT_TRUE(client.RunUntilSettled());
  EXPECT_FALSE(pm.NeedUpdateBlackList());
  ASSERT_TRUE(pm.BlackList());
  EXPECT_EQ(pm.BlackList()->size(), 1u);
  EXPECT_FALSE(pm.AvailableSendCurrentChat()) << "the open chat's companion is blacklisted";
  pm.GetBlackList([&] { ++calls; });
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(Asked("Chat/GetBlackList"), 2u);

  std::vector<bool> outcomes;
  const auto keep = [&](bool ok) { outcomes.push_back(ok); };
  // Traced through the three changes: the list starts as kSeals, gains kBears, loses kSeals, and
  // the failed add of kFoxes leaves kBears alone. Each change is settled before the next, which
  // keeps the outcomes in order.
  pm.ChangeBlackListUser(kBears, true, keep);
  ASSERT_TRUE(client.RunUntilSettled());
  pm.ChangeBlackListUser(kSeals, false, keep);
  ASSERT_TRUE(client.RunUntilSettled());
  client.Peer().Script("Chat/AddToBlacklist", {peer::ScriptedAnswer::Json(500, "{}")});
  pm.ChangeBlackListUser(kFoxes, true, keep);
  ASSERT_TRUE(client.RunUntilSettled());
  EXPECT_EQ(outcomes, (std::vector<bool>{true, true, false}));
  ASSERT_EQ(pm.BlackList()->size(), 1u);
  EXPECT_EQ(pm.BlackList()->front().Id, kBears);
  const auto added = client.Peer().Requests("Chat/AddToBlacklist");
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(added.front().body, "\"" + kBears.ToString() + "\"");
  EXPECT_EQ(added.front().shape, peer::BodyShape::BareValue);
  EXPECT_EQ(client.Peer().Requests("Chat/RemoveFromBlacklist").front().body, "\"" + kSeals.ToString() + "\"");
}

// Read and delete change the list on success only; a failed delete keeps
// the chat and drops the callback. A chat's messages are refilled.
TEST_F(PrivateMessagesControllerTest, ReadDeleteAndLoadMessages) {
  PrivateMessagesController pm;
  pm.GetPrivateChats({});
  ASSERT_TRUE(client.RunUntilSettled());
  ASSERT_NE(pm.GetChatByChatId(502), nullptr);
  int calls = 0;
  // Takes the companion and the chat id, but the request body carries the chat id alone. Room 502
  // was the unread one, so once it is read the new-message flag is off.
  pm.CheckPrivateChat(kFoxes, 502, [&] { ++calls; });
  ASSERT_TRUE(client.RunUntilSettled());
  EXPECT_TRUE(pm.GetChatByChatId(502)->IsRead);
  EXPECT_FALSE(pm.IsAvailableNewMessages());
  EXPECT_EQ(client.Peer().Requests("Chat/ReadMessage").front().body, "502");

  client.Peer().Script("Chat/DeletePrivateChat", {peer::ScriptedAnswer::Json(500, "{}")});
  pm.ClearChat(502, [&] { ++calls; });
  ASSERT_TRUE(client.RunUntilSettled());
  EXPECT_EQ(calls, 1);
  EXPECT_NE(pm.GetChatByChatId(502), nullptr);
  client.Peer().Script("Chat/DeletePrivateChat", {});
  client.Peer().Route("Chat/DeletePrivateChat", peer::ScriptedAnswer::Json(200, "true"));
  pm.ClearChat(502, [&] { ++calls; });
  ASSERT_TRUE(client.RunUntilSettled());
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(pm.GetChatByChatId(502), nullptr);

  // Emptied first, so the two messages found afterwards can come only from the load.
  pm.GetChatByChatId(501)->Messages.clear();
  pm.LoadChatMessages(kBears, [&] { ++calls; });
  ASSERT_TRUE(client.RunUntilSettled());
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(client.Peer().Requests("Chat/GetPrivateChatHistoryMessages").front().body, "501");
  const auto& messages = pm.GetChatByChatId(501)->Messages;
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_TRUE(messages[0].fromCompanion);
  EXPECT_FALSE(messages[1].fromCompanion) << "the player's own reply";
  // With no chat to take an id from, the callback runs before the call returns.
  pm.LoadChatMessages(kStranger, [&] { ++calls; });
  EXPECT_EQ(calls, 4) << "no chat of that user: at once";
}

// The parts are marker, name, id and type, split at the bars. A fifth part is ignored and markup
// in the name is kept as it is. Three parts, a word, an empty type or digits with a tail such as
// 1x give no invitation at all.
TEST(PrivateInviteTest, ReadsFourPartsWithAWholeTypeAndNothingElse) {
  struct Case {
    const char* text;
    std::optional<int> type;
    const char* name;
  };
  const std::vector<Case> cases = {
      {"[[[!--INVITE---]]]|Northern|id|0", 0, "Northern"},
      {"[[[!--INVITE---]]]|Party Kings|id|1", 1, "Party Kings"},
      {"[[[!--INVITE---]]]|Caps|id|2", 2, "Caps"},
      {"[[[!--INVITE---]]]|Other|id|3", 3, "Other"},
      {"[[[!--INVITE---]]]|<b>Bold</b>|id|1|extra", 1, "<b>Bold</b>"},
      {"[[[!--INVITE---]]]|Broken|2", std::nullopt, ""},
      {"[[[!--INVITE---]]]|Word|id|one", std::nullopt, ""},
      {"[[[!--INVITE---]]]|Empty|id|", std::nullopt, ""},
      {"[[[!--INVITE---]]]|Tail|id|1x", std::nullopt, ""},
      {"plain|text|with|bars", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto invite = PrivateInvite::Parse(c.text);
    ASSERT_EQ(invite.has_value(), c.type.has_value());
    if (!invite) continue;
    EXPECT_EQ(invite->type, *c.type);
    EXPECT_EQ(invite->name, c.name);
  }
}

// Index 0 is room 1 at kBase, 1 is the empty room 2, 2 is room 3 whose last message is 90 s later,
// and 3 is the chat opened from a team, whose Id stays 0. The two without a last message come
// first in the order they were added, then room 3, then room 1, giving 2, 0, 3, 1.
TEST(PrivateChatModelTest, SortsNewestFirstWithoutALastMessageOnTopAndEmptyRoomsHaveNone) {
  std::vector<PrivateChatModel> chats;
  chats.emplace_back(RoomOf(1, kBears, {kBase}));
  chats.emplace_back(RoomOf(2, kFoxes, {}));
  chats.emplace_back(RoomOf(3, kSeals, {kBase, kBase.AddSeconds(90)}));
  Network::Data::ResultModels::Dtos::EnemyTeamDto opened;
  opened.Id = kStranger;
  chats.emplace_back(opened);
  EXPECT_FALSE(chats[1].LastMessage) << "an empty room";
  EXPECT_FALSE(chats[3].LastMessage) << "opened on the client";
  Tamvire::Game::Models::SortNewestFirst(chats);
  std::vector<int> ids;
  for (const auto& c : chats) ids.push_back(c.Id);
  EXPECT_EQ(ids, (std::vector<int>{2, 0, 3, 1}));

  // A time without a zone is universal time.
  ChatMessageDto unzoned = *Msg(kBears, "x");
  // The same clock digits as kBase, so equal Unix seconds show that no local offset was applied.
  unzoned.Time = engine::DateTime(2026, 12, 30, 10, 0, 0, 0, engine::DateTimeKind::Unspecified);
  EXPECT_EQ(Tamvire::Game::Models::PrivateMessageModel(unzoned, kBears).Time, kBase.ToUnixTimeSeconds());
}

}  // namespace
}  // namespace private_messages_test
