/*
 * Checks the parts of setting up a connection that need no running peer: building the handshake
 * query, splitting a socket address, judging whether a socket host may be used, choosing among
 * resolved addresses and asking a retry policy for its delay. The tests share no state. The larger
 * ones walk a table of inputs and expected results, so a new edge case is usually one more row.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "net/realtime/sulvane/HostResolver.h"
#include "net/realtime/sulvane/SulvaneHandshake.h"
#include "net/realtime/sulvane/WSRetryPolicy.h"

namespace {

using Network::Sulvane::HostResolver;
using Network::Sulvane::RetryContext;
using Network::Sulvane::SulvaneHandshake;
using Network::Sulvane::WSRetryPolicy;

// A token of nothing but spaces counts as absent and leaves no name or separator behind. Encoding
// works on bytes: D0 B6 becomes %D0%B6, while letters, digits and - _ . ~ stay as they are.
TEST(SulvaneHandshake, QueryCarriesTheSessionAndTheTokenPercentEncoded) {
  struct Case {
    std::string session, token, query;
  };
  const std::vector<Case> cases = {
      {"", "tok", "?access_token=tok"},
      {"s1", "tok", "?session=s1&access_token=tok"},
      {"s1", "", "?session=s1"},
      {"s1", "  ", "?session=s1"},
      {" ", "", ""},
      {"a b&access_token=x", "t+/=?#", "?session=a%20b%26access_token%3Dx&access_token=t%2B%2F%3D%3F%23"},
      {"\xD0\xB6", "A-z_0.9~", "?session=%D0%B6&access_token=A-z_0.9~"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SulvaneHandshake::Query(c.session, c.token), c.query) << c.session << " / " << c.token;
  }
}

// The host comes back in lower case, without user name or brackets. An address without a port is
// still valid, but a written port must be a whole number in range: 0, 70000 and 12x each reject
// the address.
TEST(SulvaneHandshake, ReadsHostAndPortOfSocketAddresses) {
  struct Case {
    std::string url;
    bool valid;
    std::string host;
    std::optional<std::int32_t> port;
  };
  const std::vector<Case> cases = {
      {"tcp://127.0.0.1:4625", true, "127.0.0.1", 4625},
      {"tcp://Game.Example.org:80/hub?x=1", true, "game.example.org", 80},
      {"tcp://user@host:7", true, "host", 7},
      {"tcp://[::1]:9000/", true, "::1", 9000},
      {"https://host/path", true, "host", std::nullopt},
      {"tcp://host:0", false, "", std::nullopt},
      {"tcp://host:70000", false, "", std::nullopt},
      {"tcp://host:12x", false, "", std::nullopt},
      {"tcp://:80", false, "", std::nullopt},
      {"127.0.0.1:80", false, "", std::nullopt},
      {"tcp://[::1", false, "", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto parts = SulvaneHandshake::ParseUrl(c.url);
    ASSERT_EQ(parts.has_value(), c.valid) << c.url;
    // Rows that expect a rejection end here, since an empty optional must not be dereferenced.
    if (!parts) continue;
    EXPECT_EQ(parts->host, c.host) << c.url;
    EXPECT_EQ(parts->port, c.port) << c.url;
  }
}

TEST(SulvaneHandshake, SocketHostMustBeTheHandshakeHostOrAllowed) {
  const std::string handshake = "https://Hub.Example.org/negotiate";
  EXPECT_TRUE(SulvaneHandshake::SocketHostAllowed("hub.example.org", handshake, {}));
  EXPECT_FALSE(SulvaneHandshake::SocketHostAllowed("evil.example.org", handshake, {}));
  EXPECT_TRUE(SulvaneHandshake::SocketHostAllowed("sock.example.org", handshake, {"Sock.Example.org"}));
  // The list entry has brackets and the host under test has none, so the comparison must not
  // depend on them.
  EXPECT_TRUE(SulvaneHandshake::SocketHostAllowed("::1", handshake, {"[::1]"}));
  EXPECT_FALSE(SulvaneHandshake::SocketHostAllowed("", handshake, {""}));
}

TEST(HostResolver, ChoosesTheFirstIpv4AddressElseTheFirstIpv6) {
  using A = HostResolver::ResolvedAddress;
  struct Case {
    std::vector<A> resolved;
    std::optional<std::string> chosen;
  };
  const std::vector<Case> cases = {
      {{}, std::nullopt},
      {{A{true, "::1"}, A{false, "10.0.0.2"}, A{false, "10.0.0.3"}}, "10.0.0.2"},
      {{A{true, "fe80::1"}, A{true, "::1"}}, "fe80::1"},
      {{A{false, "127.0.0.1"}}, "127.0.0.1"},
  };
  for (const auto& c : cases) EXPECT_EQ(HostResolver::ChooseAddress(c.resolved), c.chosen);
  EXPECT_EQ(HostResolver::ChooseAddress(HostResolver::Resolve("127.0.0.1")), "127.0.0.1");
  // Names under .invalid are reserved and never exist; the failed lookup shows as an empty list,
  // not as an exception.
  EXPECT_TRUE(HostResolver::Resolve("no-such-host.invalid").empty());
}

TEST(WSRetryPolicy, StaticAnswersItsDelayForEveryContextAndNoneNever) {
  const auto fixed = WSRetryPolicy::CreateStaticPolicy(std::chrono::seconds(2));
  const auto none = WSRetryPolicy::CreateNone();
  for (const std::int64_t previous : {0, 1, 7}) {
    RetryContext context;
    context.PreviousRetryCount = previous;
    EXPECT_EQ(fixed->NextRetryDelay(context), std::chrono::milliseconds(2000));
    EXPECT_EQ(none->NextRetryDelay(context), std::nullopt);
  }
}

}  // namespace
