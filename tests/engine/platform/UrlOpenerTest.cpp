#include <gtest/gtest.h>

#include "engine/platform/UrlOpener.h"
#include "tests/engine/platform/LogCapture.h"

namespace engine {
namespace {

TEST(UrlOpenerTest, OpensOnlyWebAndMailAddressesAsOneArgument) {
  std::vector<std::vector<std::string>> launched;
  UrlOpener::SetLauncher([&launched](const std::vector<std::string>& arguments) {
    launched.push_back(arguments);
    return true;
  });
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://example.org/page?a=1&b=2", true},
      {"HTTP://example.org", true},
      {"mailto:support@example.org?subject=Hi&body=a%20b", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://example.org/$(touch%20x);rm", true},
      {"https://example.org/a b", false},
      {"--help", false},
      {"https://example.org/\n--x", false},
      {"mailto:", false},
      {"", false},
  };
  platform_testing::LogCapture log;
  for (const auto& [url, allowed] : cases) {
    SCOPED_TRACE(url);
    launched.clear();
    EXPECT_EQ(UrlOpener::OpenUrl(url), allowed);
    if (allowed) {
      ASSERT_EQ(launched.size(), 1u);
      EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", url}));
    } else {
      EXPECT_TRUE(launched.empty());
    }
  }
  EXPECT_TRUE(log.Contains(LogType::Warning, "Open URL refused (scheme \"file\")"));
  UrlOpener::SetLauncher({});
}

}  // namespace
}  // namespace engine
