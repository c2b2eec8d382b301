/*
 * Drives the static Facade operations against a scripted HTTP peer and checks what callers, event
 * listeners and the log see of each exchange. A typical test routes a path to a ScriptedAnswer,
 * makes the call and lets Deliver hand the reply over, so an expectation placed before Deliver
 * describes what happened inside the call itself. Counter supplies delegates whose runs are read
 * through calls, while trace holds the busy events and callbacks in the order they came. Recorded
 * requests and trace entries pile up within a test, and the Facade's lists and host are static, so
 * loops either clear that state or rely on what the previous row left.
 */
#include <fstream>
#include <sstream>

#include "toolkit/timer/GameTimer.h"
#include "tests/net/facade/FacadeFixture.h"
#include "data/records/account/SignInQueryModel.h"
#include "data/records/RoomRecords.h"
#include "data/records/SignInResultModel.h"
#include "data/records/account/RegisterNotificationQueryModel.h"
#include "data/records/shell/SetTeamDataQueryModel.h"

namespace {

using namespace facade_test;
using namespace Assets::Scripts::Network;
using peer::ScriptedAnswer;

ScriptedAnswer Ok(std::string body) { return ScriptedAnswer::Json(200, std::move(body)); }

// The comma goes before every element but the first: a count of 2 gives
// [{"RoomNumber":0},{"RoomNumber":1}], and a count of 0 gives [].
std::string RoomsJson(int count) {
  std::string text = "[";
  for (int i = 0; i < count; ++i)
    text += (i ? ",{\"RoomNumber\":" : "{\"RoomNumber\":") + std::to_string(i) + "}";
  return text + "]";
}

// Takes what follows the first space, so "sent 12" gives "12". An entry without a space comes back
// whole, because npos + 1 wraps to 0.
std::string TokenOfEvent(const std::string& entry) { return entry.substr(entry.find(' ') + 1); }

TEST_F(FacadeTest, AnnouncingRequestRaisesSentThenReceivedOrErrorThenCallsBack) {
  struct Case {
    std::string name;
    ScriptedAnswer answer;
    std::string outcome;
  };
  // Of several codes under the empty key only the first is reported, and a parameter such as
  // penalty stays out of the event. A reply with no code to show still raises the error event,
  // with nothing after the space. Status 200 alone does not count as received: an array where an
  // object is expected ends as an error.
  const std::vector<Case> cases = {
      {"success", Ok("{}"), "received"},
      {"400 with codes and parameters",
       ScriptedAnswer::BadRequest({{"", {"not_enough_money", "second"}}, {"penalty", {"3"}}}),
       "error not_enough_money"},
      {"404 without an error map", ScriptedAnswer::Json(404, ""), "error "},
      {"2xx that does not decode", Ok("[1,2]"), "error "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trace->clear();
    server.Route("Club/get-user-statistic", c.answer);
    Facade::GetStatistics(Counter());
    ASSERT_EQ(trace->size(), 1u) << "the sent event comes before the request returns";
    ASSERT_TRUE(Deliver());
    ASSERT_EQ(trace->size(), 3u);
    // The token is not known in advance, so it is read from the sent event and must reappear in
    // the received one. Error events carry the error code in its place.
    const std::string token = TokenOfEvent((*trace)[0]);
    const std::string outcome = c.outcome == "received" ? "received " + token : c.outcome;
    EXPECT_EQ(*trace, (std::vector<std::string>{"sent " + token, outcome, "callback"}));
  }
}

// With null delegates the two requests leave four entries, two sent events and two outcomes, and
// no callback entry.
TEST_F(FacadeTest, RequestsInFlightTogetherHaveTheirOwnTokensAndEventsWithoutCallback) {
  server.Route("Club/get-user-statistic", Ok("{}"));
  Facade::GetStatistics(nullptr);
  Facade::GetStatistics(nullptr);
  ASSERT_TRUE(Deliver(2));
  ASSERT_EQ(trace->size(), 4u);
  const std::string first = TokenOfEvent((*trace)[0]);
  const std::string second = TokenOfEvent((*trace)[1]);
  EXPECT_NE(first, second);
  // The replies may arrive in either order, so both lists are sorted and only the set of tokens is
  // compared.
  std::vector<std::string> received = {(*trace)[2], (*trace)[3]};
  std::sort(received.begin(), received.end());
  std::vector<std::string> expected = {"received " + first, "received " + second};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(received, expected);
}

TEST_F(FacadeTest, SignInInstallsBearerOnSuccessOnlyAndNeverLogsTheToken) {
  // Looks at the header from the server's side: it makes one more request and reads the
  // authorization that came with the latest one. Earlier probes stay recorded, hence back() and
  // not front().
  const auto squadAuthorization = [this] {
    server.Route("Club/get-actual-squad-details", Ok("{}"));
    Facade::GetSquad(Counter());
    Deliver();
    const auto sent = server.Requests("Club/get-actual-squad-details");
    return sent.empty() ? std::optional<std::string>() : sent.back().Header("authorization");
  };
  EXPECT_EQ(squadAuthorization(), std::nullopt) << "no header before the first sign-in";

  struct Step {
    std::string name;
    std::function<void(Done)> call;
    std::string path;
    ScriptedAnswer answer;
    std::optional<std::string> header;
  };
  // A sign-in answer the client runs on holds the configuration lists.
  const auto answer = [](const std::string& fields) {
    return Ok("{" + fields + ",\"ConfigurationInfo\":[],\"PlatinumStudyItems\":[]}");
  };
  // The order of the rows matters, as each expects the header its predecessors left. The first
  // installs tok-first, which must survive a failure, a success without a token and a refused
  // answer. The external sign-in replaces it with tok-second, and the last row must leave that in
  // place, since a line break cannot be part of a header value.
  const std::vector<Step> steps = {
      {"device sign-in", [](Done d) { Facade::DeviceSignIn({}, d); }, "Account/DeviceSignIn",
       answer("\"Token\":\"tok-first\""), "Bearer tok-first"},
      {"failed password sign-in", [](Done d) { Facade::PasswordSignIn({}, d); }, "Account/PasswordSignIn",
       ScriptedAnswer::BadRequest({{"", {"wrong_password"}}}), "Bearer tok-first"},
      {"success without a token", [](Done d) { Facade::PasswordSignIn({}, d); }, "Account/PasswordSignIn",
       answer("\"TeamName\":\"x\""), "Bearer tok-first"},
      {"refused: a success without the configuration", [](Done d) { Facade::DeviceSignIn({}, d); },
       "Account/DeviceSignIn", Ok("{\"Token\":\"tok-refused\"}"), "Bearer tok-first"},
      {"external sign-in", [](Done d) { Facade::ExternalSignIn({}, d); }, "Account/ExternalSignIn",
       answer("\"Token\":\"tok-second\""), "Bearer tok-second"},
      {"token with a line break", [](Done d) { Facade::ExternalSignIn({}, d); }, "Account/ExternalSignIn",
       answer("\"Token\":\"tok\\r\\nX-Injected: 1\""), "Bearer tok-second"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    server.Route(step.path, step.answer);
    // The call takes the delegate by value, but calls is a pointer, so runs of the copy are
    // counted here too.
    Done done = Counter();
    step.call(done);
    ASSERT_TRUE(Deliver());
    // A failed or refused sign-in also calls back exactly once, so a caller waiting for the answer
    // is not left hanging.
    EXPECT_EQ(*done.calls, 1);
    EXPECT_EQ(squadAuthorization(), step.header);
  }
  const std::string logged = log.All();
  // This line proves that sign-in responses were logged at all; without it the search for tok-
  // below would pass on an empty log.
  EXPECT_NE(logged.find(">> LOGIN response raw"), std::string::npos);
  EXPECT_EQ(logged.find("tok-"), std::string::npos) << logged;
}

TEST_F(FacadeTest, DeviceSignInEndToEndWithTheSignInFixture) {
  std::ifstream file(std::string(HOCKEY_PEER_FIXTURES) + "/Account/DeviceSignIn.json");
  ASSERT_TRUE(file.good());
  std::stringstream fixture;
  fixture << file.rdbuf();
  server.Route("Account/DeviceSignIn", Ok(fixture.str()));

  DeviceSignInQueryModel query;
  query.DeviceId = "device-42";
  query.Ip = "127.0.0.1";
  // Stays empty until the callback runs, so the check after Deliver covers both a callback that
  // never came and a result that failed.
  std::optional<Facade::Result<Facade::Ptr<SignInResultModel>>> received;
  Facade::DeviceSignIn(query,
                       [&](Facade::Result<Facade::Ptr<SignInResultModel>> result) { received = result; });
  ASSERT_TRUE(Deliver());

  ASSERT_TRUE(received && received->IsSuccess())
      << (received ? received->PipelineFailure().value_or("") : "");
  ASSERT_TRUE(received->Data);
  EXPECT_EQ(received->Data->Id.ToString(), "5d6e7f80-91a2-4b3c-8d4e-5f60718293a4");
  EXPECT_EQ(received->Data->TeamName, "Ice Wolves");
  // The token is taken from the decoded result, so the header and log checks follow whatever the
  // fixture file holds.
  const std::string token = received->Data->Token;
  EXPECT_EQ(Facade::Instance().ClientPool().DefaultHeader("Authorization"), "Bearer " + token);
  EXPECT_TRUE(trace->empty()) << "sign-in is silent";

  const auto sent = server.Requests("Account/DeviceSignIn");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].body.find("\"DeviceId\":\"device-42\""), std::string::npos);
  EXPECT_EQ(log.All().find(token), std::string::npos);
}

TEST_F(FacadeTest, TimestampStoresServerTimeOnlyOnSuccess) {
  // A starting value that no answer carries, so the first row shows that a store really took
  // place.
  GameTimer::TimeStamp(100);
  struct Case {
    ScriptedAnswer answer;
    std::int64_t expected;
  };
  // The failure and the null in the middle must leave 1767081600 from the first row. The last
  // value, 4102444800, is above the signed 32-bit maximum of 2147483647, so it also shows that the
  // time is not narrowed on its way.
  const std::vector<Case> cases = {
      {Ok("1767081600"), 1767081600},
      {ScriptedAnswer::BadRequest({{"", {"x"}}}), 1767081600},
      {Ok("null"), 1767081600},
      {Ok("4102444800"), 4102444800},
  };
  for (const Case& c : cases) {
    server.Route("Account/current-time", c.answer);
    Facade::GetTimestamp();
    ASSERT_TRUE(Deliver());
    EXPECT_EQ(GameTimer::TimeStamp(), c.expected);
  }
  EXPECT_TRUE(trace->empty());
}

TEST_F(FacadeTest, TacticsListReplacesBothListsOnSuccessAndKeepsThemOtherwise) {
  struct Case {
    std::string name;
    ScriptedAnswer answer;
    std::vector<std::string> open;
  };
  // The lists are static and outlive each row, so the failure and the null must still find t2 and
  // t1 from the first one. A null body changes nothing, whereas [] is a valid answer that empties
  // both lists.
  const std::vector<Case> cases = {
      {"two tactics", Ok("[{\"Id\":\"t2\",\"Price\":5},{\"Id\":\"t1\"}]"), {"t2", "t1"}},
      {"failure keeps", ScriptedAnswer::BadRequest({{"", {"x"}}}), {"t2", "t1"}},
      {"null keeps", Ok("null"), {"t2", "t1"}},
      {"one tactic", Ok("[{\"Id\":\"t9\"}]"), {"t9"}},
      {"empty list empties", Ok("[]"), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.Route("Data/tactics", c.answer);
    Done done = Counter();
    Facade::DataGetTacticsList(done);
    ASSERT_TRUE(Deliver());
    EXPECT_EQ(*done.calls, 1);
    // The ids are expected in the order of the reply, t2 before t1, so sorting them would fail
    // here.
    EXPECT_EQ(Facade::OpenTactics, c.open);
    // The sizes must agree before the loop below indexes StaticTactics by the positions of the
    // expected ids.
    ASSERT_EQ(Facade::StaticTactics.size(), c.open.size());
    for (std::size_t i = 0; i < c.open.size(); ++i) EXPECT_EQ(Facade::StaticTactics[i].Id, c.open[i]);
  }
}

TEST_F(FacadeTest, RoomsListIsCachedOnlyFromASuccessfulReplyOfExactlyTenRooms) {
  struct Case {
    std::string name;
    ScriptedAnswer answer;
  };
  // These replies have to come before the one with ten rooms: once a list is cached, calls are
  // answered without a request and the count of two below could not be reached.
  const std::vector<Case> notCached = {
      {"nine rooms", Ok(RoomsJson(9))},
      {"eleven rooms", Ok(RoomsJson(11))},
      {"empty list", Ok("[]")},
      {"null", Ok("null")},
      {"failure", ScriptedAnswer::BadRequest({{"", {"x"}}})},
  };
  for (const Case& c : notCached) {
    SCOPED_TRACE(c.name);
    server.ClearRequests();
    server.Route("Matches/GetRoomsList", c.answer);
    for (int call = 0; call < 2; ++call) {
      Done done = Counter();
      Facade::PvpGetRoomsList(done, true);
      ASSERT_TRUE(Deliver());
      EXPECT_EQ(*done.calls, 1);
    }
    EXPECT_EQ(server.Requests().size(), 2u) << "an uncached reply makes the next call ask again";
  }

  // Exactly ten rooms fill the cache. The result is kept so that later answers can be compared
  // with it by pointer and not just by content.
  server.ClearRequests();
  server.Route("Matches/GetRoomsList", Ok(RoomsJson(10)));
  std::optional<Facade::Result<Facade::List<BattleRoomDto>>> first;
  Facade::PvpGetRoomsList([&](auto result) { first = result; }, true);
  ASSERT_TRUE(Deliver());
  ASSERT_TRUE(first && first->Data);

  trace->clear();
  // The list was fetched with the flag set to true, yet the cached answer must serve calls with
  // either value.
  for (const bool background : {false, true}) {
    std::optional<Facade::Result<Facade::List<BattleRoomDto>>> cached;
    Facade::PvpGetRoomsList([&](auto result) { cached = result; }, background);
    ASSERT_TRUE(cached) << "answered inside the call";
    EXPECT_EQ(cached->Data, first->Data) << "the same list object";
    EXPECT_TRUE(cached->IsSuccess());
  }
  // Nothing was queued for later delivery, and the single recorded request is the one that filled
  // the cache.
  EXPECT_EQ(queue.Posted(), 0u);
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_TRUE(trace->empty()) << "no busy events for a cached answer";
}

TEST_F(FacadeTest, HostAcceptsHttpsAndLoopbackHttpOnly) {
  // The host is shared by all tests of the process, so the address in use is kept, set again
  // before each row and restored at the end. Starting from it also shows that a refused address
  // changes nothing.
  const std::string own = Facade::Host();
  struct Case {
    std::string address;
    bool accepted;
    std::string host;
  };
  // Accepted addresses gain a trailing slash if they lack one, and a port or path is kept, as in
  // :8443/api/. Plain http passes only when the whole host is a loopback name:
  // 127.0.0.1.example.org merely begins like one and is refused. So are another scheme, no scheme,
  // a user part and an empty host.
  const std::vector<Case> cases = {
      {"https://game.example.org", true, "https://game.example.org/"},
      {"https://game.example.org:8443/api/", true, "https://game.example.org:8443/api/"},
      {"http://127.0.0.1:8080", true, "http://127.0.0.1:8080/"},
      {"http://localhost/", true, "http://localhost/"},
      {"http://game.example.org/", false, ""},
      {"http://127.0.0.1.example.org/", false, ""},
      {"ftp://game.example.org/", false, ""},
      {"game.example.org", false, ""},
      {"https://user@game.example.org/", false, ""},
      {"https:///", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    ASSERT_TRUE(Facade::ConfigureHost(own));
    EXPECT_EQ(Facade::ConfigureHost(c.address), c.accepted);
    EXPECT_EQ(Facade::Host(), c.accepted ? c.host : own);
    // The pool's base URL must follow the host whether or not the address was accepted, or
    // requests would go somewhere other than Host reports.
    EXPECT_EQ(Facade::Instance().ClientPool().BaseUrl(), Facade::Host());
  }
  ASSERT_TRUE(Facade::ConfigureHost(own));
}

}  // namespace

namespace {

// Every operation whose request or reply carries a credential, a code, a token
// or an e-mail address: neither body reaches the log, nor does the text of a
// reply that fails to decode.
TEST_F(FacadeTest, CallsCarryingSecretsKeepBothBodiesOutOfTheLog) {
  // Request values start with sec-req and reply values with sec-reply, so one search for sec-
  // covers both directions.
  const std::string secret = "sec-req";
  PasswordSignInQueryModel password;
  password.Email = secret;
  password.Password = secret;
  ExternalSignInQueryModel external;
  external.Token = secret;
  DeviceSignInQueryModel device;
  device.DeviceId = secret;
  ConfirmAccountQueryModel confirm;
  confirm.Email = secret;
  confirm.Code = secret;
  RegisterNotificationQueryModel push;
  push.Token = secret;
  struct Row {
    std::string path;
    std::function<void(Done)> call;
  };
  // ConfirmAccount and GetConfirmCode appear twice because their flag chooses between the plain
  // and the restore path. ActivatePromocode and ActivatePromoCode differ by one capital letter but
  // are separate operations with separate paths.
  const std::vector<Row> rows = {
      {Facade::PasswordSignInUrl, [&](Done d) { Facade::PasswordSignIn(password, d); }},
      {Facade::ExternalSignInUrl, [&](Done d) { Facade::ExternalSignIn(external, d); }},
      {Facade::DeviceSignInUrl, [&](Done d) { Facade::DeviceSignIn(device, d); }},
      {Facade::ConfirmAccountUrl, [&](Done d) { Facade::ConfirmAccount(confirm, false, d); }},
      {Facade::ConfirmAccountRestoreUrl, [&](Done d) { Facade::ConfirmAccount(confirm, true, d); }},
      {Facade::GetConfirmCodeUrl, [&](Done d) { Facade::GetConfirmCode(secret, false, d); }},
      {Facade::GetConfirmCodeRestoreUrl, [&](Done d) { Facade::GetConfirmCode(secret, true, d); }},
      {Facade::DetachEmailUrl, [](Done d) { Facade::DetachEmail(engine::Guid(), d); }},
      {Facade::RegisterNotificationUrl, [&](Done d) { Facade::RegisterNotification(push, d); }},
      {Facade::ActivatePromocodeUrl, [&](Done d) { Facade::ActivatePromocode(secret, d); }},
      {Facade::ActivatePromoCodeUrl, [&](Done d) { Facade::ActivatePromoCode(secret, d); }},
      {Facade::GetPromoCodeLotsUrl, [](Done d) { Facade::GetPromoCodeLots(d); }},
  };
  // A reply that decodes, with every secret field a reply of these calls has; one whose
  // reader error would quote a value (an identifier, a time, a number); one cut short.
  const std::vector<std::string> replies = {
      R"({"Token":"sec-reply","DetachedEmail":"sec-reply","ActivatedPromocode":"sec-reply"})",
      R"({"Id":"sec-reply","UserId":"sec-reply","PromotionTimeEnd":"sec-reply","Money":"sec-reply"})",
      R"({"Token":"sec-reply)"};
  for (const Row& row : rows) {
    for (const std::string& reply : replies) {
      SCOPED_TRACE(row.path + " answered " + reply);
      server.Route(row.path, Ok(reply));
      Done done = Counter();
      row.call(done);
      ASSERT_TRUE(Deliver());
      EXPECT_EQ(*done.calls, 1);
      const std::string logged = log.All();
      // The entry must exist with its path and status, and only the two bodies give way to the
      // word redacted; a call that logged nothing would otherwise pass the search below. The
      // result code stays OK even for the reply that is cut short, as it reflects the HTTP status
      // and not the decoding.
      EXPECT_NE(logged.find("RequestUri = " + server.BaseUrl() + row.path +
                            "\r\nRequestContent = redacted\r\nResultCode = OK\r\nResponseContent = redacted\r\n"),
                std::string::npos)
          << logged;
      EXPECT_EQ(logged.find("sec-"), std::string::npos) << logged;
    }
  }
  // The table names each call, so the bodies of its neighbours still show.
  server.Route(Facade::CheckTeamNameUrl, Ok("{}"));
  SetTeamDataQueryModel team;
  team.Name = "Ice";
  Facade::CheckTeamName(team, Counter());
  ASSERT_TRUE(Deliver());
  // The name travels alone as a JSON string, so the log shows it with its quotes. Redacting every
  // body would fail here.
  EXPECT_NE(log.All().find("RequestContent = \"Ice\"\r\n"), std::string::npos);
}

}  // namespace
