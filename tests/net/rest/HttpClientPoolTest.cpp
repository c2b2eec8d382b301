/*
 * Drives a client pool over real sockets against a peer server that answers as each test scripts
 * it. A test registers a route, takes a client from a pool built on the server's base address,
 * sends one message and reads the outcome, which holds either a Response or an Error kind. Where
 * the bytes on the wire matter, it also reads the requests the server recorded. Clients hold a
 * permit while they live, so the one-line sends give theirs back when the temporary client dies at
 * the end of the statement.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "net/rest/HttpClientPool.h"
#include "net/rest/PolicyHandler.h"
#include "tests/peer/PeerServer.h"
#include "tests/peer/TestCertificates.h"

namespace {

using namespace std::chrono_literals;
using Network::HttpClientPool;
using Network::HttpRequestMessage;
using Network::HttpSendError;

// The path is relative, to be joined to the pool's base address, and the method stays at the
// message's default. An empty body leaves ContentType unset too.
HttpRequestMessage Post(std::string path, std::string body = {}) {
  HttpRequestMessage message;
  message.RequestUri = std::move(path);
  if (!body.empty()) {
    message.Body = std::move(body);
    message.ContentType = "text/json; charset=utf-8";
  }
  return message;
}

// GoogleTest builds a new fixture for each test, so the recorded requests start empty and indexes
// such as `at(0)` count from the test's own first send. A failed ASSERT in SetUp skips the test
// body.
class HttpClientPoolTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Start()); }
  peer::PeerServer server;
};

TEST_F(HttpClientPoolTest, AllPermitsHeldMakesTheWaitRunOutAndAReturnedPermitServesAWaiter) {
  HttpClientPool pool(server.BaseUrl());
  std::vector<std::unique_ptr<Network::HttpClient>> held;
  for (int i = 0; i < HttpClientPool::MaxParrallelRequestCount; ++i) {
    held.push_back(pool.GetClient(1000ms));
    ASSERT_NE(held.back(), nullptr) << i;
  }
  EXPECT_EQ(pool.AvailablePermits(), 0);
  EXPECT_EQ(pool.GetClient(200ms), nullptr);

  // The main thread is already waiting, or about to wait, in GetClient when the permit comes back
  // after 20 ms, far inside its 2000 ms limit. It leaves `held` alone until the join, so the
  // vector needs no lock.
  std::thread releaser([&] {
    std::this_thread::sleep_for(20ms);
    pool.FreeClient(std::move(held.back()));
  });
  auto waited = pool.GetClient(2000ms);
  releaser.join();
  EXPECT_NE(waited, nullptr);
  // These clients are destroyed without FreeClient, and the full count is still expected
  // afterwards: a client's end gives back its permit. The slot moved from by the releaser is null
  // and adds nothing.
  waited.reset();
  held.clear();
  EXPECT_EQ(pool.AvailablePermits(), HttpClientPool::MaxParrallelRequestCount);
}

TEST_F(HttpClientPoolTest, DefaultHeadersAreCopiedIntoNewClientsOnly) {
  HttpClientPool pool(server.BaseUrl());
  EXPECT_TRUE(pool.SetDefaultHeader("Authorization", std::nullopt));  // absent: nothing happens
  pool.SetDefaultHeader("Authorization", "Bearer one");
  auto before = pool.GetClient(1000ms);
  // Header names match in any letter case, so this replaces the first value. With X-Extra the
  // later client has two headers, not three, while `before` keeps the one it was made with.
  pool.SetDefaultHeader("authorization", "Bearer two");
  pool.SetDefaultHeader("X-Extra", "1");
  auto after = pool.GetClient(1000ms);

  ASSERT_TRUE(before && after);
  EXPECT_EQ(before->DefaultRequestHeaders().size(), 1u);
  ASSERT_EQ(after->DefaultRequestHeaders().size(), 2u);
  EXPECT_EQ(after->DefaultRequestHeaders()[0].second, "Bearer two");
  ASSERT_TRUE(after->Send(Post("Probe")).Response);
  EXPECT_EQ(server.Requests("Probe").at(0).Header("Authorization"), "Bearer two");

  pool.SetDefaultHeader("X-Extra", std::nullopt);
  EXPECT_FALSE(pool.DefaultHeader("X-Extra"));
}

TEST_F(HttpClientPoolTest, AValueWithLineBreaksIsRefusedAndTheOldOneKept) {
  HttpClientPool pool(server.BaseUrl());
  pool.SetDefaultHeader("Authorization", "Bearer good");
  for (const char* bad : {"Bearer x\r\nX-Injected: 1", "Bearer x\n"}) {
    EXPECT_FALSE(pool.SetDefaultHeader("Authorization", std::string(bad))) << bad;
  }
  // The explicit length of 3 keeps the NUL inside the string; built from the bare literal it would
  // end after "a" and be an acceptable value.
  EXPECT_FALSE(pool.SetDefaultHeader("Authorization", std::string("a\0b", 3)));
  EXPECT_EQ(pool.DefaultHeader("Authorization"), "Bearer good");
}

TEST_F(HttpClientPoolTest, GzipIsAskedForAndDecodedOnlyWhileTheSwitchIsOn) {
  const std::string body(5000, 'x');
  peer::ScriptedAnswer answer = peer::ScriptedAnswer::Json(200, body);
  answer.gzip = peer::GzipMode::Always;
  server.Route("Data", answer);
  HttpClientPool pool(server.BaseUrl());

  auto plain = pool.GetClient(1000ms)->Send(Post("Data"));
  ASSERT_TRUE(plain.Response);
  EXPECT_FALSE(server.Requests("Data").at(0).Header("Accept-Encoding"));
  EXPECT_NE(plain.Response->Body, body);  // still compressed: the client does not decode
  // Every gzip stream opens with these two bytes, so the body arrived compressed although the
  // request never asked for it.
  EXPECT_EQ(plain.Response->Body.substr(0, 2), "\x1f\x8b");

  pool.UseGZip(true);
  auto zipped = pool.GetClient(1000ms)->Send(Post("Data"));
  ASSERT_TRUE(zipped.Response);
  EXPECT_EQ(server.Requests("Data").at(1).Header("Accept-Encoding"), "gzip");
  EXPECT_EQ(zipped.Response->Body, body);
}

// A run of one repeated character compresses to a small fraction of its size, so only the decoded
// length, one byte over the cap, can break the limit. The send then fails as a whole instead of
// returning a shortened body.
TEST_F(HttpClientPoolTest, ADecompressedReplyOverTheCapFailsTheSend) {
  peer::ScriptedAnswer bomb = peer::ScriptedAnswer::Json(
      200, std::string(Network::HttpClientHandler::DefaultMaxResponseBytes + 1, '0'));
  bomb.gzip = peer::GzipMode::Always;
  server.Route("Bomb", bomb);
  HttpClientPool pool(server.BaseUrl());
  pool.UseGZip(true);
  auto outcome = pool.GetClient(1000ms)->Send(Post("Bomb"));
  EXPECT_FALSE(outcome.Response);
  EXPECT_EQ(outcome.Error, HttpSendError::Failure);
}

TEST_F(HttpClientPoolTest, RedirectsAreNotFollowedUnlessACustomHandlerSaysSo) {
  peer::ScriptedAnswer moved;
  moved.status = 302;
  moved.headers = {{"Location", "/Target"}};
  server.Route("Moved", moved);
  server.Route("Target", peer::ScriptedAnswer::Json(200, "1"));
  HttpClientPool pool(server.BaseUrl());

  auto own = pool.GetClient(1000ms)->Send(Post("Moved"));
  ASSERT_TRUE(own.Response);
  EXPECT_EQ(own.Response->StatusCode, 302);
  // The 302 alone would not rule out a second request whose answer was thrown away; the empty
  // record for the target does.
  EXPECT_TRUE(server.Requests("Target").empty());

  // A custom handler is used unchanged, even with gzip switched on in the pool.
  auto custom = std::make_shared<Network::HttpClientHandler>();
  custom->AllowAutoRedirect(true);
  pool.UseGZip(true);
  auto client = pool.GetClient(1000ms, std::nullopt, std::nullopt, custom);
  // Compares shared pointers, so it must be the very same handler object and not one with equal
  // settings.
  EXPECT_EQ(client->Handler(), custom);
  EXPECT_EQ(custom->AutomaticDecompression(), Network::DecompressionMethods::None);
}

// The `.invalid` domain is reserved and never resolves, so no outside host can be reached. The
// second address is loopback but has another scheme, which shows that the host alone does not make
// an address acceptable.
TEST_F(HttpClientPoolTest, PlainHttpIsRefusedForHostsOtherThanLoopback) {
  HttpClientPool pool("http://game.example.invalid/");
  auto outcome = pool.GetClient(1000ms)->Send(Post("Account/PasswordSignIn"));
  EXPECT_EQ(outcome.Error, HttpSendError::Failure);
  HttpClientPool other("ftp://127.0.0.1/");
  EXPECT_EQ(other.GetClient(1000ms)->Send(Post("x")).Error, HttpSendError::Failure);
}

TEST_F(HttpClientPoolTest, ConnectionRefusedAndDroppedAreTransportFailuresAndSilenceATimeOut) {
  peer::ScriptedAnswer drop;
  drop.drop = true;
  server.Route("Drop", drop);
  peer::ScriptedAnswer silent;
  silent.silent = true;
  server.Route("Silent", silent);

  // The second argument bounds each send: the silent route never answers, so that send ends after
  // about 300 ms as Timeout, while the dropped one ends as Transport.
  HttpClientPool pool(server.BaseUrl(), 300ms);
  EXPECT_EQ(pool.GetClient(1000ms)->Send(Post("Drop")).Error, HttpSendError::Transport);
  EXPECT_EQ(pool.GetClient(1000ms)->Send(Post("Silent")).Error, HttpSendError::Timeout);

  // The address is copied while the server still runs; once it stops, nothing listens on that port
  // and connecting is refused.
  const std::string closed = server.BaseUrl();
  server.Stop();
  HttpClientPool refused(closed);
  EXPECT_EQ(refused.GetClient(1000ms)->Send(Post("x")).Error, HttpSendError::Transport);
}

TEST(HttpClientPoolTlsTest, AServerCertificateIsTrustedOnlyThroughItsAuthority) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("hockey-tls-" + std::to_string(::getpid()));
  const auto certificates = peer::TestCertificates::Create(folder);
  ASSERT_TRUE(certificates);
  peer::PeerOptions options;
  options.certificateFile = certificates->certificateFile;
  options.keyFile = certificates->keyFile;
  peer::PeerServer server(options);
  ASSERT_TRUE(server.Start());
  server.Route("Secure", peer::ScriptedAnswer::Json(200, "true"));
  // Makes sure the server really speaks TLS; over plain loopback HTTP the checks below would say
  // nothing about certificates.
  ASSERT_EQ(server.BaseUrl().rfind("https://", 0), 0u);

  HttpClientPool untrusted(server.BaseUrl());
  // The system's authorities do not include the one made for this test.
  const auto refused = untrusted.GetClient(1000ms)->Send(Post("Secure"));
  EXPECT_FALSE(refused.Response);
  EXPECT_EQ(refused.Error, HttpSendError::Transport);

  HttpClientPool trusted(server.BaseUrl());
  // The authority is set before the client is taken, and it is the only difference from the pool
  // above.
  trusted.CertificateAuthorityFile(certificates->authorityFile.string());
  const auto accepted = trusted.GetClient(1000ms)->Send(Post("Secure"));
  ASSERT_TRUE(accepted.Response) << accepted.ErrorText;
  EXPECT_EQ(accepted.Response->Body, "true");
  // The server stops before its certificate and key files are deleted.
  server.Stop();
  std::filesystem::remove_all(folder);
}

}  // namespace
