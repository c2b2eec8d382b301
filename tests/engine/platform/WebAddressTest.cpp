#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/WebAddress.h"

namespace {

using engine::WebAddress;

TEST(WebAddressTest, HttpsAnywhereAndPlainHttpOnlyToLoopback) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://game.example.org/", true},
      {"HTTPS://Game.Example.org:8443/notifications", true},
      {"http://127.0.0.1:8080/x", true},
      {"http://localhost/x", true},
      {"http://LOCALHOST:81/", true},
      {"http://[::1]:80/x", true},
      {"http://example.org/a.png", false},
      {"http://127.0.0.1.example.org/", false},
      {"http://127.0.0.2/", false},
      {"http://localhost.example.org/", false},
      {"http://[::2]/", false},
      {"http://127.0.0.1@evil.example/", false},
      {"http://127.0.0.1:80@evil.example/", false},
      {"http://evil.example@127.0.0.1/", false},
      {"https://user:secret@game.example.org/", false},
      {"http://127.0.0.1 /", false},
      {"http://127.0.0.1/\r\nX: y", false},
      {"ws://127.0.0.1/", false},
      {"file:///etc/passwd", false},
      {"ftp://example.org/x", false},
      {"not a url", false},
      {"", false},
  };
  for (const auto& [url, allowed] : cases) EXPECT_EQ(WebAddress::IsAllowed(url), allowed) << url;
}

TEST(WebAddressTest, PartsOfAnAddress) {
  const auto hub = WebAddress::Parse("https://Game.Example.org/api/notifications");
  ASSERT_TRUE(hub);
  EXPECT_EQ(hub->Scheme, "https");
  EXPECT_EQ(hub->Host, "game.example.org");
  EXPECT_EQ(hub->Port, 443);
  EXPECT_EQ(hub->Target, "/api/notifications");
  EXPECT_EQ(hub->HostHeader(), "game.example.org");

  const auto local = WebAddress::Parse("http://[::1]:5000/notifications?x=1");
  ASSERT_TRUE(local);
  EXPECT_EQ(local->HostName(), "::1");
  EXPECT_EQ(local->HostHeader(), "[::1]:5000");
  EXPECT_EQ(local->Target, "/notifications?x=1");

  EXPECT_EQ(WebAddress::Parse("http://127.0.0.1")->Target, "/");
}

}  // namespace
