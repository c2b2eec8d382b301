/*
 * Exercises the platform helpers: mail addresses, page fetches, the connection check, and camera
 * lookup with picking. Each test replaces the outside world at its edge, with a launcher that
 * records its arguments, a loopback HTTP server, a settable reachability source or fed pointer
 * input. Launcher, source and input are global, so the tests that change them reset them at the
 * end. Fetches answer through a callback, which the fixture turns into a plain return value by
 * draining the main queue.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"
#include "tests/engine/platform/LoopbackHttpServer.h"
#include "tests/engine/platform/MainQueueWait.h"
#include "tests/engine/ui/UiFixture.h"
#include "toolkit/platform/PlatformUtils.h"

namespace {

using ZRTools::Utils::HtmlResult;
using ZRTools::Utils::PlatformUtils;

TEST(SendEmailTest, OpensOneMailtoAddressWithTheSubjectAndBodyEscaped) {
  struct Case {
    const char* email;
    const char* subject;
    const char* body;
    const char* address;
  };
  // Escaping works byte by byte on the UTF-8 text. Each blank becomes its own %20, never a plus,
  // so a real plus has to become %2B to stay distinct; a newline gives %0A, and the Cyrillic
  // letter П, two bytes long, gives %D0%9F. An empty subject keeps its key with nothing after it.
  const Case cases[] = {
      {"support@example.org", "Hello world", "two  blanks",
       "mailto:support@example.org?subject=Hello%20world&body=two%20%20blanks"},
      {"a@b.c", "1+1", "x & y", "mailto:a@b.c?subject=1%2B1&body=x%20%26%20y"},
      {"a@b.c", "", "line one\nline two", "mailto:a@b.c?subject=&body=line%20one%0Aline%20two"},
      {"a@b.c", "Привет", "да=нет?",
       "mailto:a@b.c?subject=%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82&body=%D0%B4%D0%B0%3D%D0%BD%D0%B5%D1%82%3F"},
  };
  std::vector<std::vector<std::string>> opened;
  engine::UrlOpener::SetLauncher([&opened](const std::vector<std::string>& arguments) {
    opened.push_back(arguments);
    return true;
  });
  for (const Case& c : cases) {
    opened.clear();
    EXPECT_TRUE(PlatformUtils::SendEmail(c.email, c.subject, c.body));
    ASSERT_EQ(opened.size(), 1u);
    // The whole address is a single argument, so its & and ? are never split or read by a shell.
    EXPECT_EQ(opened[0], (std::vector<std::string>{"xdg-open", c.address}));
  }
  engine::UrlOpener::SetLauncher(nullptr);
}

class PlatformFetchTest : public ::testing::Test {
 protected:
  // Turns the callback into a return value. The callback writes to a local variable here, so the
  // method waits for the answer before it returns.
  std::optional<HtmlResult> Fetch(const std::string& url) {
    std::optional<HtmlResult> result;
    PlatformUtils::GetHtmlFromUri(url, [&result](const HtmlResult& r) { result = r; });
    EXPECT_TRUE(engine::platform_testing::DrainUntil([&result] { return result.has_value(); })) << url;
    return result;
  }
  engine::platform_testing::LoopbackHttpServer server_;
};

TEST_F(PlatformFetchTest, AnswersTheBodyForSuccessEmptyTextForOtherStatusesAndErrorsWithoutAnAnswer) {
  server_.Route("/page", {200, "<html>rink</html>"});
  server_.Route("/made", {201, "made"});
  server_.Route("/edge", {299, "edge"});
  server_.Route("/gone", {404, "not here"});
  server_.Route("/broken", {500, "oops"});
  // One byte over the cap, the smallest page that must be refused.
  server_.Route("/huge", {200, std::string(PlatformUtils::kMaxHtmlBytes + 1, 'x')});
  struct Case {
    std::string url;
    bool ok;
    std::string text;
  };
  // ok tells whether a usable answer arrived, not whether the status was good: 404 and 500 are ok
  // with empty text. The body is handed over for 200 and 201, but 299 already gives empty text, so
  // being in the 2xx range is not enough.
  const Case cases[] = {
      {server_.Url("/page"), true, "<html>rink</html>"},
      {server_.Url("/made"), true, "made"},
      {server_.Url("/edge"), true, ""},
      {server_.Url("/gone"), true, ""},
      {server_.Url("/broken"), true, ""},
      // Past the read cap: an error, not a cut page.
      {server_.Url("/huge"), false, ""},
      // Plain http only to a loopback host; nothing is sent elsewhere.
      {"http://example.org/", false, ""},
      {"ftp://127.0.0.1/", false, ""},
  };
  for (const Case& c : cases) {
    std::optional<HtmlResult> result = Fetch(c.url);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->ok(), c.ok) << c.url << ": " << result->error;
    EXPECT_EQ(result->text, c.text) << c.url;
  }
}

TEST_F(PlatformFetchTest, AnAddressThatDoesNotAnswerIsAnErrorForTheCaller) {
  // A port that was just free: nothing listens there.
  int port = 0;
  {
    engine::platform_testing::LoopbackHttpServer closed;
    port = std::stoi(closed.Url("").substr(std::string("http://127.0.0.1:").size()));
  }
  std::optional<HtmlResult> result = Fetch("http://127.0.0.1:" + std::to_string(port) + "/");
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(result->ok());
  EXPECT_EQ(result->text, "");
}

TEST(InternetConnectionTest, FollowsTheReachabilityReadingAndProbesOnlyHttps) {
  bool reachable = false;
  engine::Reachability::SetSource([&reachable] {
    return reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                     : engine::NetworkReachability::NotReachable;
  });
  EXPECT_FALSE(PlatformUtils::HasInternetConnection());
  reachable = true;
  // The last reading is kept, so a changed source shows only after it is invalidated.
  engine::Reachability::Invalidate();
  EXPECT_TRUE(PlatformUtils::HasInternetConnection());

  // The network counts as reachable by now, so the refusal is due to the plain http address.
  // Called without an argument the function gives back an optional, empty here, while passing
  // nullopt is accepted and yields true.
  EXPECT_FALSE(PlatformUtils::InternetCheckAddress(std::string("http://example.org/")));
  EXPECT_FALSE(PlatformUtils::InternetCheckAddress().has_value());
  EXPECT_TRUE(PlatformUtils::InternetCheckAddress(std::nullopt));
  engine::Reachability::SetSource(nullptr);
}

class PickingTest : public engine::testing::UiFixture {};

TEST_F(PickingTest, CamerasAreFoundByNameAndPickingHitsNothingButKeepsTheRay) {
  engine::GameObject* mainObject = engine::GameObject::Create("Main Camera");
  mainObject->tag("MainCamera");
  mainObject->position({3, 4, 0});
  auto* main = mainObject->AddComponent<engine::Camera>();
  auto* side = engine::GameObject::Create("SideCamera")->AddComponent<engine::Camera>();
  EXPECT_EQ(PlatformUtils::GetCamera(), main);
  EXPECT_EQ(PlatformUtils::GetCamera("SideCamera"), side);
  EXPECT_EQ(PlatformUtils::GetCamera("NoSuchCamera"), nullptr);

  // The middle of the screen, where the picking ray starts at the camera's own x and y, here 3 and
  // 4. The ray is kept even though no target is found.
  engine::Input::FeedPointerMove({540, 960});
  Frames(1);
  EXPECT_EQ(PlatformUtils::GetClickTarget(), nullptr);
  EXPECT_NEAR(PlatformUtils::LastRay().origin.x, 3, 1e-4);
  EXPECT_NEAR(PlatformUtils::LastRay().origin.y, 4, 1e-4);
  ZRTools::Utils::RaycastHit hit;
  EXPECT_FALSE(PlatformUtils::GetMouseHit(hit));
  EXPECT_FALSE(hit.object);
  engine::Input::Reset();
}

}  // namespace
