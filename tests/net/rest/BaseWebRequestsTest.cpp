/*
 * Sends requests through the web request layer to an in-process HTTP server and checks retries,
 * logging, decoding and shutdown. A request runs away from the test's thread, and its finished
 * envelope is posted as a callback that runs when the test drains the queue. Tests therefore wait
 * for the posted count, drain, and then read plain locals the callbacks wrote. A recording sleeper
 * stands in for the retry waits except where real time or an early stop is the point. Awaitable
 * forms return a future and bypass the queue unless they are handed to SafeInvoke.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "engine/types/Guid.h"
#include "net/rest/BaseWebRequests.h"
#include "net/rest/HttpExtensions.h"
#include "tests/net/rest/RestTestSupport.h"
#include "tests/peer/PeerServer.h"

namespace {

using namespace std::chrono_literals;
using Network::HttpRequestMessage;
using Network::HttpRequestResult;
using peer::ScriptedAnswer;
using rest_test::LogCapture;
using rest_test::RecordingSleeper;
using rest_test::TestMainQueue;
using rest_test::TestRequests;

ScriptedAnswer Status(int status, std::string body = {}) {
  return ScriptedAnswer::Json(status, std::move(body));
}

// Returns a configurator that owns its copy of the map, so it stays usable after the caller's
// temporary is gone, on whichever thread the layer runs it.
Network::BaseWebRequests::Configurator JsonBody(std::map<std::string, std::string> body) {
  return [body = std::move(body)](HttpRequestMessage& message) {
    Network::HttpExtensions::SetRequestBody(message, body);
  };
}

// Gives each test a fresh queue, log capture, sleeper and server. Callbacks capture locals by
// reference, so a test should drain the queue before those locals go out of scope.
class BaseWebRequestsTest : public ::testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so no test runs without a server.
  void SetUp() override {
    engine::Log::Mode(engine::RunMode::Device);
    ASSERT_TRUE(server.Start());
  }

  // Sends one untyped request and returns its envelope once the callback ran.
  std::optional<HttpRequestResult<>> Call(Network::BaseWebRequests& requests, const std::string& path,
                                          Network::BaseWebRequests::Configurator configure = nullptr,
                                          std::chrono::milliseconds wait = 20s) {
    std::optional<HttpRequestResult<>> received;
    // Waiting for one more than the current count keeps a callback that is already queued from
    // ending the wait early. An empty result means that nothing was posted in time.
    const std::size_t before = queue.Posted();
    requests.SafeRequest(
        path, [&](HttpRequestResult<> result) { received = std::move(result); }, configure);
    if (!queue.WaitForPosted(before + 1, wait)) return std::nullopt;
    queue.Drain();
    return received;
  }

  TestMainQueue queue;
  LogCapture log;
  RecordingSleeper sleeper;
  peer::PeerServer server;
};

// A request is sent at most four times. In the last row the fifth scripted reply, a 200, is
// therefore not reached and the caller gets the fourth 500. Statuses such as 400, 404 or 302 are
// answered after one attempt. Running out of attempts still yields the server's real reply and an
// empty error map.
TEST_F(BaseWebRequestsTest, TransientStatusesAreRetriedAfterTwoFourAndEightSecondsOthersAnsweredAtOnce) {
  struct Case {
    std::vector<int> statuses;
    int expected;
    std::size_t attempts;
  };
  const std::vector<Case> cases = {
      {{503, 200}, 200, 2},      {{500, 500, 500, 500}, 500, 4},
      {{408, 502, 200}, 200, 3}, {{400}, 400, 1},
      {{401}, 401, 1},           {{403}, 403, 1},
      {{404}, 404, 1},           {{409}, 409, 1},
      {{302}, 302, 1},           {{500, 500, 500, 500, 200}, 500, 4},
  };
  const std::vector<std::chrono::milliseconds> allWaits = {2000ms, 4000ms, 8000ms};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "case " << i);
    const std::string path = "Case/" + std::to_string(i);
    std::vector<ScriptedAnswer> script;
    for (const int status : cases[i].statuses) script.push_back(Status(status, status == 200 ? "{}" : ""));
    server.Script(path, script);
    // Each case records into its own sleeper, so waits from earlier rows do not count.
    RecordingSleeper waits;
    TestRequests requests(server.BaseUrl(), waits.Sleeper());
    const auto result = Call(requests, path, JsonBody({{"case", std::to_string(i)}}));
    ASSERT_TRUE(result);
    ASSERT_NE(result->MessageResponse(), nullptr);
    EXPECT_EQ(result->MessageResponse()->StatusCode, cases[i].expected);
    EXPECT_EQ(result->IsSuccess(), cases[i].expected == 200);
    EXPECT_TRUE(result->ErrorMessages().empty());
    const auto sent = server.Requests(path);
    ASSERT_EQ(sent.size(), cases[i].attempts);
    // There is one wait between two attempts, so n attempts give the first n - 1 waits: 408, 502,
    // 200 takes three attempts and records 2000 and 4000 ms.
    EXPECT_EQ(*waits.waits, std::vector(allWaits.begin(), allWaits.begin() + (cases[i].attempts - 1)));
    // Every retry carries the bytes and headers of the first attempt.
    for (const auto& attempt : sent) {
      EXPECT_EQ(attempt.body, sent.front().body);
      EXPECT_EQ(attempt.headers, sent.front().headers);
      EXPECT_EQ(attempt.method, "POST");
    }
    EXPECT_EQ(sent.front().Header("Content-Type"), "text/json; charset=utf-8");
  }
}

// The 503 is retried, and neither its body nor its status name may show in the log. A search for
// "busy" and "ServiceUnavailable" would find either one.
TEST_F(BaseWebRequestsTest, OneLogBlockPerRequestShowsTheFinalReplyOnly) {
  server.Script("Team/Info", {Status(503, "busy"), Status(200, "{\"a\":1}")});
  TestRequests requests(server.BaseUrl(), sleeper.Sleeper());
  ASSERT_TRUE(Call(requests, "Team/Info", JsonBody({{"id", "7"}})));
  const auto& entries = log.Entries();
  ASSERT_EQ(entries.size(), 1u);
  const std::string& block = entries[0];
  EXPECT_NE(block.find("] RequestUri = " + server.BaseUrl() + "Team/Info\r\n"), std::string::npos);
  EXPECT_NE(block.find("ResultCode = OK\r\nResponseContent = {\"a\":1}\r\n================STACK "
                       "TRACE================\r\n"),
            std::string::npos);
  EXPECT_EQ(block.find("busy"), std::string::npos);
  EXPECT_EQ(block.find("ServiceUnavailable"), std::string::npos);
  // The final reply came from a retry copy, whose body is plain bytes: no request line.
  EXPECT_EQ(block.find("RequestContent = "), std::string::npos);
}

TEST_F(BaseWebRequestsTest, NoAnswerEndsInAMadeUp408AfterFourAttempts) {
  ScriptedAnswer silent;
  // The server takes the request but sends no reply, so each attempt ends by the client's
  // time-out.
  silent.silent = true;
  server.Route("Slow", silent);
  // Long enough that each attempt reaches the server before it times out.
  TestRequests requests(server.BaseUrl(), sleeper.Sleeper(), 1000);
  const auto result = Call(requests, "Slow");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->MessageResponse()->StatusCode, 408);
  // IsMadeUp tells a status the client invented for want of a reply from one the server really
  // sent; the number 408 alone would not show the difference.
  EXPECT_TRUE(result->MessageResponse()->IsMadeUp);
  // The client gives up on its own clock: the server's worker may read the
  // last attempt only after that.
  EXPECT_TRUE(server.WaitForRequests(4, 20s));
  EXPECT_EQ(server.Requests("Slow").size(), 4u);
  // Four attempts have three waits between them, so a time-out is retried like a transient status.
  EXPECT_EQ(sleeper.waits->size(), 3u);
  EXPECT_NE(log.All().find("ResultCode = RequestTimeout\r\n"), std::string::npos);
}

// Covers two ways to get no reply: a connection the server drops after the request arrived, and an
// address where nobody listens any more. Both count as transient, and both end as a 500 with no
// exception reaching the caller.
TEST_F(BaseWebRequestsTest, RefusedOrDroppedConnectionsEndInAMadeUp500WithNoBody) {
  ScriptedAnswer drop;
  drop.drop = true;
  server.Route("Drop", drop);
  TestRequests dropping(server.BaseUrl(), sleeper.Sleeper());
  const auto dropped = Call(dropping, "Drop");
  ASSERT_TRUE(dropped);
  EXPECT_EQ(dropped->MessageResponse()->StatusCode, 500);
  EXPECT_EQ(server.Requests("Drop").size(), 4u);

  // The address is copied before the stop, because the second half needs a port that was real a
  // moment ago and now refuses connections.
  const std::string address = server.BaseUrl();
  server.Stop();
  TestRequests refused(address, sleeper.Sleeper());
  const auto result = Call(refused, "Account/current-time");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->MessageResponse()->StatusCode, 500);
  EXPECT_TRUE(result->MessageResponse()->IsMadeUp);
  EXPECT_TRUE(result->MessageResponse()->Body.empty());
  EXPECT_FALSE(result->IsSuccess());
  // A made-up 500 is neither a success nor a bad request, so callers that test only those two must
  // expect a third outcome.
  EXPECT_FALSE(result->IsBadRequest());
  EXPECT_TRUE(result->ErrorMessages().empty());
  const std::string all = log.All();
  // The made-up status, then why no answer came (the transport's own words).
  EXPECT_NE(all.find("ResultCode = InternalServerError\r\nNoAnswer = "), std::string::npos);
  EXPECT_NE(all.find("\r\n================STACK TRACE"), std::string::npos);
  EXPECT_EQ(all.find("ResponseContent = "), std::string::npos);
  EXPECT_EQ(all.find("RequestContent = "), std::string::npos);
}

// A 400 is an answer to the request and not a transient fault: it is sent once, and its body is
// decoded into lists of messages by key.
TEST_F(BaseWebRequestsTest, ABadRequestCarriesItsDecodedErrorMap) {
  server.Route("Shop/Buy",
               ScriptedAnswer::BadRequest({{"", {"not_enough_money"}}, {"penalty", {"1767139200"}}}));
  // The two replies are served in turn, one for each pass of the loop below. A missing body and a
  // JSON null both have to give an empty map and not a decoding failure.
  server.Script("Shop/Empty", {Status(400, ""), Status(400, "null")});
  TestRequests requests(server.BaseUrl(), sleeper.Sleeper());

  const auto result = Call(requests, "Shop/Buy");
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->IsBadRequest());
  EXPECT_FALSE(result->IsSuccess());
  EXPECT_EQ(result->GetErrorMessages(""), std::vector<std::string>{"not_enough_money"});
  EXPECT_EQ(result->GetErrorMessages("penalty"), std::vector<std::string>{"1767139200"});
  EXPECT_EQ(server.Requests("Shop/Buy").size(), 1u);
  for (int i = 0; i < 2; ++i) {
    const auto empty = Call(requests, "Shop/Empty");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->IsBadRequest());
    EXPECT_TRUE(empty->ErrorMessages().empty());
  }
}

// Walks the places where a request can fail: the configurator throws, the base address is
// unusable, the reply is no JSON, an int is wanted from an empty body, the error map has the wrong
// shape, and no permit comes free. Each must still lead to one callback, or a caller waiting for
// it would hang.
TEST_F(BaseWebRequestsTest, EveryPipelineFailureEndsInExactlyOneFailedCallback) {
  server.Route("Text", Status(200, "not json"));
  server.Route("Empty", Status(200, ""));
  server.Route("BadMap", Status(400, "[1,2]"));
  TestRequests requests(server.BaseUrl(), sleeper.Sleeper());
  TestRequests badBase("not an address", sleeper.Sleeper());

  int calls = 0;
  std::vector<bool> successes;
  // A generic lambda, so the same recorder takes typed and untyped envelopes. It needs no lock
  // because it runs only inside Drain(), on this thread.
  const auto record = [&](const auto& result) {
    ++calls;
    successes.push_back(result.IsSuccess());
  };
  requests.SafeRequest("Any", record, [](HttpRequestMessage&) { throw std::runtime_error("bad record"); });
  badBase.SafeRequest("Any", record);
  requests.SafeRequest<int>("Text", record);
  requests.SafeRequest<int>("Empty", record);
  requests.SafeRequest("BadMap", record);
  // The requests above end before the permits are taken: their own permits go
  // back however long the machine takes to run them.
  ASSERT_TRUE(queue.WaitForPosted(5));

  // With every permit held elsewhere, the wait of 200 ms runs out.
  std::vector<std::unique_ptr<Network::HttpClient>> held;
  // Each client holds one permit until it is destroyed, so keeping all of them in the vector
  // leaves none for the next request.
  for (int i = 0; i < Network::HttpClientPool::MaxParrallelRequestCount; ++i) {
    held.push_back(requests.ClientPool().GetClient(20s));
    ASSERT_NE(held.back(), nullptr);
  }
  requests.SafeRequest("Any", record);
  ASSERT_TRUE(queue.WaitForPosted(6));
  // Destroying the clients gives their permits back to the pool.
  held.clear();

  EXPECT_EQ(calls, 0);  // nothing runs before the main thread drains the queue
  queue.Drain();
  EXPECT_EQ(calls, 6);
  EXPECT_EQ(successes, std::vector<bool>(6, false));
  EXPECT_EQ(log.Count(engine::LogType::Error), 6u);
  // The three requests to "Any" fail before anything is sent: in the configurator, at the base
  // address and while waiting for a permit.
  EXPECT_TRUE(server.Requests("Any").empty());
}

// With an optional type an empty 204 is a success without data, whereas a plain int treats an
// empty body as a failure. The 404 row carries 42 as well, but the body of a failed reply is not
// decoded into Data.
TEST_F(BaseWebRequestsTest, TypedRepliesAreDecodedAndAnEmptySuccessGivesNoData) {
  server.Route("Number", Status(200, "42"));
  server.Route("Nothing", Status(204, ""));
  server.Route("Missing", Status(404, "42"));
  TestRequests requests(server.BaseUrl(), sleeper.Sleeper());

  std::vector<HttpRequestResult<std::optional<int>>> results;
  for (const char* path : {"Number", "Nothing", "Missing"}) {
    requests.SafeRequest<std::optional<int>>(
        path, [&](HttpRequestResult<std::optional<int>> r) { results.push_back(r); });
    ASSERT_TRUE(queue.WaitForPosted(1));
    // Draining before the next request keeps the results in the order of the paths, which the
    // indexes below rely on.
    queue.Drain();
  }
  ASSERT_EQ(results.size(), 3u);
  EXPECT_TRUE(results[0].IsSuccess());
  EXPECT_EQ(results[0].Data, 42);
  EXPECT_TRUE(results[1].IsSuccess());
  EXPECT_EQ(results[1].Data, std::nullopt);
  EXPECT_FALSE(results[2].IsSuccess());
  EXPECT_EQ(results[2].Data, std::nullopt);
}

TEST_F(BaseWebRequestsTest, CallbacksRunInTheOrderRequestsFinished) {
  ScriptedAnswer first = Status(200, "\"A\"");
  first.hold = "A";
  server.Route("A", first);
  server.Route("B", Status(200, "\"B\""));
  TestRequests requests(server.BaseUrl(), sleeper.Sleeper());

  std::vector<std::string> order;
  requests.SafeRequest("A", [&](HttpRequestResult<>) { order.push_back("A"); });
  // A must have reached the server before B is sent; otherwise the order of the callbacks would
  // not show that finishing, and not starting, decides it.
  ASSERT_TRUE(server.WaitForRequests(1, 20s));
  requests.SafeRequest("B", [&](HttpRequestResult<>) { order.push_back("B"); });
  ASSERT_TRUE(queue.WaitForPosted(1));
  // B's callback is already queued at this point, so A can only come second.
  server.Release("A");
  ASSERT_TRUE(queue.WaitForPosted(2));
  queue.Drain();
  EXPECT_EQ(order, (std::vector<std::string>{"B", "A"}));
}

TEST_F(BaseWebRequestsTest, AnAbsentCallbackSendsTheRequestAndQueuesNothing) {
  server.Route("Fire", Status(200, "{}"));
  TestRequests requests(server.BaseUrl(), sleeper.Sleeper());
  // An empty delegate still has to send the request; there is just nothing to post afterwards.
  requests.SafeRequest("Fire", Network::WebResponseDelegate<>());
  ASSERT_TRUE(server.WaitForRequests(1, 20s));
  // The request is over once its permit is back.
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  // With no callback to wait for, the returned permit is the sign that the request has ended. The
  // deadline keeps a lost permit from blocking the test for ever.
  while (requests.ClientPool().AvailablePermits() != Network::HttpClientPool::MaxParrallelRequestCount &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(requests.ClientPool().AvailablePermits(), Network::HttpClientPool::MaxParrallelRequestCount);
  EXPECT_EQ(queue.Posted(), 0u);
  // Without a configurator the request goes out with no body at all, not with an empty object.
  EXPECT_EQ(server.Requests("Fire").at(0).shape, peer::BodyShape::Absent);
}

// The stand-in server: once a sign-in handed out a token, every other route
// refuses a request without that bearer, so a test that forgets it fails.
TEST_F(BaseWebRequestsTest, TheStandInRefusesAMissingOrWrongBearerAfterSignIn) {
  server.Route("Team/Get", Status(200, "{}"));
  TestRequests requests(server.BaseUrl(), sleeper.Sleeper());
  // Reduces a call to its status. The value -1 stands for no callback or no response, so such a
  // failure cannot be mistaken for an HTTP status.
  const auto status = [&](const std::string& path) {
    const auto result = Call(requests, path);
    return result && result->MessageResponse() ? result->MessageResponse()->StatusCode : -1;
  };
  EXPECT_EQ(status("Team/Get"), 200) << "no sign-in yet";
  server.Route("Account/DeviceSignIn", Status(200, "{\"Token\":\"tok-0\"}"));
  EXPECT_EQ(status("Account/DeviceSignIn"), 200);
  EXPECT_EQ(status("Team/Get"), 200) << "an answer without the configuration hands out no bearer";
  server.Route("Account/DeviceSignIn", Status(200, "{\"Token\":\"tok-1\",\"ConfigurationInfo\":[]}"));
  EXPECT_EQ(status("Account/DeviceSignIn"), 200);
  // A missing header, another token and the right token without its scheme are each refused; the
  // exact bearer passes. Passing nullopt sends the request without the header.
  const std::pair<std::optional<std::string>, int> cases[] = {
      {std::nullopt, 401}, {"Bearer tok-2", 401}, {"tok-1", 401}, {"Bearer tok-1", 200}};
  for (const auto& [header, expected] : cases) {
    SCOPED_TRACE(header.value_or("(none)"));
    requests.SetDefaultHeader("Authorization", header);
    EXPECT_EQ(status("Team/Get"), expected);
    EXPECT_EQ(status("Account/DeviceSignIn"), 200) << "a sign-in needs no bearer";
  }
}

// For a sign-in path both bodies are logged as "redacted", while an ordinary path shows its body
// in full. Headers stay out of the log for both, down to the name Authorization.
TEST_F(BaseWebRequestsTest, CredentialCallsAndHeadersNeverReachTheLog) {
  server.Route("Account/PasswordSignIn", Status(200, "{\"token\":\"tok-123\"}"));
  server.Route("Team/Get", Status(200, "{}"));
  TestRequests requests(server.BaseUrl(), sleeper.Sleeper());
  requests.SetDefaultHeader("Authorization", "Bearer secret-bearer");
  ASSERT_TRUE(Call(requests, "Account/PasswordSignIn", JsonBody({{"password", "hunter2"}})));
  ASSERT_TRUE(Call(requests, "Team/Get", JsonBody({{"team", "1"}})));

  // The header really reached the server, so its absence from the log is not due to its never
  // having been set.
  EXPECT_EQ(server.Requests("Team/Get").at(0).Header("Authorization"), "Bearer secret-bearer");
  EXPECT_EQ(server.Requests("Team/Get").at(0).shape, peer::BodyShape::Object);
  const std::string all = log.All();
  EXPECT_NE(all.find("RequestContent = redacted\r\nResultCode = OK\r\nResponseContent = redacted\r\n"),
            std::string::npos);
  EXPECT_NE(all.find("RequestContent = {\"team\":\"1\"}\r\n"), std::string::npos);
  for (const char* secret : {"hunter2", "tok-123", "secret-bearer", "Authorization"}) {
    EXPECT_EQ(all.find(secret), std::string::npos) << secret;
  }

  // A reply that fails to decode is reported without quoting it.
  server.Route("Account/DeviceSignIn", Status(200, "\"tok-456\""));
  bool failed = false;
  // The reply is valid JSON but not a Guid, so the failure arises while decoding, where an error
  // message could easily quote the text it rejects.
  requests.SafeRequest<engine::Guid>("Account/DeviceSignIn",
                                     [&](HttpRequestResult<engine::Guid> r) { failed = !r.IsSuccess(); });
  ASSERT_TRUE(queue.WaitForPosted(1));
  queue.Drain();
  EXPECT_TRUE(failed);
  EXPECT_EQ(log.All().find("tok-456"), std::string::npos);

  // Signing out removes the default header from the pool, so later clients no longer carry the
  // bearer.
  requests.ClearAuth();
  EXPECT_FALSE(requests.ClientPool().DefaultHeader("Authorization"));
  EXPECT_NE(log.All().find("Logout. Setted empty auth header."), std::string::npos);
}

// The last argument decides whether the response is released before the envelope is returned. With
// true the status survives but the body is empty, so a caller that needs the raw body must pass
// false.
TEST_F(BaseWebRequestsTest, AwaitableFormsYieldTheEnvelopeOrTheFailure) {
  server.Route("Data", Status(200, "{\"x\":1}"));
  TestRequests requests(server.BaseUrl(), sleeper.Sleeper());

  auto kept = requests.SafeRequestAsync("Data", nullptr, false).get();
  EXPECT_EQ(kept.MessageResponse()->Body, "{\"x\":1}");
  auto disposed = requests.SafeRequestAsync("Data", nullptr, true).get();
  EXPECT_EQ(disposed.MessageResponse()->StatusCode, 200);
  EXPECT_TRUE(disposed.MessageResponse()->Body.empty());

  // An object cannot be read as an int. The awaitable form has no callback to report to, so the
  // failure is thrown from get() as RequestPipelineError.
  auto failing = requests.SafeRequestAsync<int>("Data", nullptr, false);
  EXPECT_THROW(failing.get(), Network::RequestPipelineError);
  // Awaited results go straight to the future, so nothing waits for the main thread.
  EXPECT_EQ(queue.Posted(), 0u);
}

// Starts as many requests as there are permits, each held for 50 ms so that they overlap. The
// plain counter is enough, because callbacks run one after another in Drain().
TEST_F(BaseWebRequestsTest, ManyRequestsInFlightAllComeBack) {
  ScriptedAnswer slow = Status(200, "{}");
  slow.delay = 50ms;
  server.Route("Slow", slow);
  TestRequests requests(server.BaseUrl(), sleeper.Sleeper());
  int calls = 0;
  for (int i = 0; i < Network::HttpClientPool::MaxParrallelRequestCount; ++i) {
    requests.SafeRequest("Slow", [&](HttpRequestResult<> r) { calls += r.IsSuccess() ? 1 : 0; });
  }
  ASSERT_TRUE(queue.WaitForPosted(Network::HttpClientPool::MaxParrallelRequestCount, 60s));
  queue.Drain();
  EXPECT_EQ(calls, Network::HttpClientPool::MaxParrallelRequestCount);
}

TEST_F(BaseWebRequestsTest, DestroyingTheLayerEndsRequestsInRetryWaitsAndTransfers) {
  server.Route("Down", Status(500));
  ScriptedAnswer silent;
  silent.silent = true;
  server.Route("Hang", silent);
  std::vector<bool> successes;
  {
    // The real sleeper and the ten-second time-out: only the stop can end these soon.
    Network::BaseWebRequests requests(server.BaseUrl());
    for (const char* path : {"Down", "Hang"}) {
      requests.SafeRequest(path, [&](HttpRequestResult<> r) { successes.push_back(r.IsSuccess()); });
    }
    // Both requests have arrived before the block ends. The destructor then meets one request that
    // got its 500, with a retry still ahead, and one that waits for a reply.
    ASSERT_TRUE(server.WaitForRequests(2, 20s));
  }
  // There is no waiting here on purpose: when the destructor returns, both requests have ended and
  // their callbacks are posted.
  EXPECT_EQ(queue.Posted(), 2u);
  queue.Drain();
  EXPECT_EQ(successes, std::vector<bool>(2, false));
  // A count of one shows that the stop cut off the retries and did not let them run out.
  EXPECT_EQ(server.Requests("Down").size(), 1u);
  EXPECT_EQ(server.Requests("Hang").size(), 1u);
}

// The one test that waits for real (14 s): the policy's own sleeper between four 500 replies.
TEST_F(BaseWebRequestsTest, RealRetryWaitsAreTwoFourAndEightSeconds) {
  server.Route("Down", Status(500));
  Network::BaseWebRequests requests(server.BaseUrl());
  // Fourteen seconds of waits, and four attempts of a loaded machine on top.
  const auto result = Call(requests, "Down", nullptr, 60s);
  ASSERT_TRUE(result);
  const auto sent = server.Requests("Down");
  ASSERT_EQ(sent.size(), 4u);
  const std::vector<std::chrono::milliseconds> expected = {2000ms, 4000ms, 8000ms};
  for (std::size_t i = 1; i < sent.size(); ++i) {
    const auto gap =
        std::chrono::duration_cast<std::chrono::milliseconds>(sent[i].received - sent[i - 1].received);
    // Only the lower bound is checked, since a busy machine may stretch a gap but must not shorten
    // it. Arrival times are taken at the server, so they include the time of the attempt itself.
    EXPECT_GE(gap, expected[i - 1]);
  }
}

}  // namespace

namespace {

// SafeInvoke waits for a future and then posts the callback with the caller's value in front, so a
// callback can tell which request it belongs to without capturing it.
TEST_F(BaseWebRequestsTest, AwaitedRequestsAreHandedToCallbacksWithTheCallersValue) {
  server.Route("Count", Status(200, "5"));
  TestRequests requests(server.BaseUrl(), sleeper.Sleeper());

  std::vector<std::pair<std::string, int>> seen;
  auto queued =
      requests.SafeInvoke<std::string, int>("room-1", requests.SafeRequestAsync<int>("Count", nullptr, false),
                                            [&](std::string room, HttpRequestResult<int> r) {
                                              seen.emplace_back(room, r.IsSuccess() ? r.Data : -1);
                                            });
  // A failed await is handed on as one failed envelope.
  auto failed = requests.SafeInvoke<std::string>(
      "room-2",
      requests.SafeRequestAsync(
          "Any", [](HttpRequestMessage&) { throw std::runtime_error("x"); }, false),
      [&](std::string room, HttpRequestResult<> r) { seen.emplace_back(room, r.IsSuccess() ? 1 : -1); });
  // These futures end once the callback has been posted, not once it has run; that is why the list
  // is still empty until the drain.
  queued.get();
  failed.get();
  EXPECT_TRUE(seen.empty());
  queue.Drain();
  // The two awaits finish independently of each other, so the order of their callbacks is not
  // fixed.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"room-1", 5}, {"room-2", -1}}));
}

}  // namespace

namespace {

// Without a poster of the test's own, callbacks wait in the engine's main-thread queue.
TEST(BaseWebRequestsMainThreadTest, CallbacksWaitInTheEnginesMainThreadQueue) {
  // This queue is shared by the whole process, so leftovers of earlier tests must go before the
  // count of one below can hold.
  engine::MainThreadQueue::Clear();
  peer::PeerServer server;
  ASSERT_TRUE(server.Start());
  server.Route("Ping", peer::ScriptedAnswer::Json(200, "{}"));
  rest_test::RecordingSleeper sleeper;
  rest_test::TestRequests requests(server.BaseUrl(), sleeper.Sleeper());
  bool called = false;
  requests.SafeRequest("Ping", [&](Network::HttpRequestResult<> r) { called = r.IsSuccess(); });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (engine::MainThreadQueue::PendingCount() == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(engine::MainThreadQueue::PendingCount(), 1u);
  EXPECT_FALSE(called);
  engine::MainThreadQueue::Drain();
  EXPECT_TRUE(called);
}

}  // namespace

namespace {

// The layer is destroyed while awaits keep coming in from its own request threads. An await handed
// over too late must still be answered, with one failed envelope, and must not be lost.
TEST_F(BaseWebRequestsTest, AnAwaitHandedOverWhileTheLayerShutsDownEndsInOneFailedCallback) {
  // Each callback handed over gives the next await from its request thread, until one is refused.
  constexpr int kLongChain = 100000;
  // Held by a raw pointer so that the test can pick the moment of destruction, in the middle of
  // the chain.
  auto* requests = new TestRequests(server.BaseUrl(), sleeper.Sleeper());
  std::atomic<int> given{0};
  std::vector<bool> successes;
  const auto give = [&] {
    ++given;
    // The promise is fulfilled before its future is handed over, so an accepted await succeeds at
    // once, and a failed envelope can only come from the shutdown.
    std::promise<HttpRequestResult<int>> ready;
    Network::HttpResponse ok;
    ok.StatusCode = 200;
    ready.set_value(HttpRequestResult<int>(ok, 1));
    requests->SafeInvoke<int>(ready.get_future(),
                              [&](HttpRequestResult<int> r) { successes.push_back(r.IsSuccess()); });
  };
  // Posts the callback first and then starts the next link. The flag is kept per thread: if
  // SafeInvoke refuses an await and posts the failure from within give(), this poster is entered
  // again, sees the flag and returns. That ends the chain after a single refusal.
  Network::BaseWebRequests::SetMainThreadPoster([&](std::function<void()> action) {
    static thread_local bool giving = false;
    queue.Post(std::move(action));
    if (giving || given >= kLongChain) return;
    giving = true;
    give();
    giving = false;
  });
  give();
  // Ten posted callbacks prove that the chain is running before the layer is deleted.
  ASSERT_TRUE(queue.WaitForPosted(10));
  delete requests;
  queue.Drain();
  // Fewer links than the limit means that the shutdown ended the chain, not the counter.
  EXPECT_LT(given, kLongChain);
  ASSERT_EQ(successes.size(), static_cast<std::size_t>(given.load()));
  EXPECT_FALSE(successes.back());
  // One callback came for each await given; the only failure is the last one, so nothing was
  // accepted after the refusal.
  EXPECT_EQ(std::count(successes.begin(), successes.end(), false), 1);
}

// Notes the threads on which its virtual settings are read.
class WatchedRequests : public TestRequests {
 public:
  using TestRequests::TestRequests;
  int GetTimeout() const override {
    Note();
    return TestRequests::GetTimeout();
  }
  // Always on, so the test can also find the reply in the log. The read is noted like that of the
  // time-out.
  bool GetLogging() const override {
    Note();
    return true;
  }
  // Returns a copy made under the lock, so the caller can compare it without holding the mutex.
  std::set<std::thread::id> Readers() const {
    std::lock_guard lock(mutex_);
    return readers_;
  }

 private:
  // Locked because a read from a request thread, the very thing the test looks for, could happen
  // at the same time as one from the test's thread. It is const, as the getters are, so the
  // members are mutable.
  void Note() const {
    std::lock_guard lock(mutex_);
    readers_.insert(std::this_thread::get_id());
  }
  mutable std::mutex mutex_;
  mutable std::set<std::thread::id> readers_;
};

// Virtual settings must be read before the work moves to another thread; a later read could reach
// a derived object that is already being destroyed. The set of readers therefore has to hold just
// this thread, for the callback form and the awaitable form alike.
TEST_F(BaseWebRequestsTest, SettingsAreReadOnTheCallingThreadAndATimeOutOfZeroOrLessIsTheDefault) {
  server.Route("Data", Status(200, "5"));
  WatchedRequests requests(server.BaseUrl(), sleeper.Sleeper());
  ASSERT_TRUE(Call(requests, "Data"));
  EXPECT_TRUE(requests.SafeRequestAsync<int>("Data", nullptr, false).get().IsSuccess());
  EXPECT_EQ(requests.Readers(), std::set<std::thread::id>{std::this_thread::get_id()});
  EXPECT_NE(log.All().find("ResponseContent = 5\r\n"), std::string::npos);

  // Zero and -5 fall back to the default, while 150 is used as given.
  for (const auto& [given, used] : std::vector<std::pair<int, std::chrono::milliseconds>>{
           {0, Network::BaseWebRequests::DefaultTimeout},
           {-5, Network::BaseWebRequests::DefaultTimeout},
           {150, 150ms}}) {
    TestRequests timed(server.BaseUrl(), sleeper.Sleeper(), given);
    EXPECT_EQ(timed.GetClient()->Timeout(), used) << given;
  }
  // The pool applies the same rule by itself, both to its own time-out and to one given for a
  // single client, so it holds without the request layer in front.
  Network::HttpClientPool pool(server.BaseUrl(), 0ms);
  EXPECT_EQ(pool.GetClient(1s)->Timeout(), Network::HttpClientPool::defaultTimeout);
  EXPECT_EQ(pool.GetClient(1s, std::nullopt, -1ms)->Timeout(), Network::HttpClientPool::defaultTimeout);
}

}  // namespace
