/*
 * Starts the client with and without a push service and checks what reaches the server and the
 * log. EarlyTokenPush hands out its token inside the subscribing call, so the client has it before
 * it has signed in. The first test then expects the registration request after the sign-in
 * request, and neither the token nor a message's text in the log. The second installs no service
 * and expects one error line and no registration. PlatformServices is shared by the tests, so a
 * service is installed before Start and the fixture's destructor resets it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "engine/log/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/UiSystem.h"
#include "tests/harness/ShellHarness.h"

namespace app_test {
namespace {

// A push service that is available and reports its token as soon as the
// client subscribes, long before the sign-in has finished.
class EarlyTokenPush : public engine::IPushService {
 public:
  void CheckAndFixDependencies(std::function<void(engine::PushDependencyStatus)> onStatus) override {
    onStatus(engine::PushDependencyStatus::Available);
  }
  void RequestPermission(std::function<void(bool)> onDone) override { onDone(true); }
  void QueryToken(std::function<void(std::optional<std::string>, std::string)> onDone) override {
    onDone(std::string(kToken), {});
  }
  void OnTokenReceived(std::function<void(const std::string&)> handler) override {
    // Called during the subscription, so the client's handler has to cope with a token before
    // OnTokenReceived has returned.
    if (handler) handler(std::string(kToken));
  }
  void OnMessageReceived(std::function<void(const engine::PushMessage&)> handler) override {
    // Kept so that the test can deliver a message later by calling onMessage.
    onMessage = std::move(handler);
  }
  static constexpr std::string_view kToken = "push-token-0f3a";
  std::function<void(const engine::PushMessage&)> onMessage;
};

class RootServicesTest : public ::testing::Test {
 protected:
  static hockey_test::HarnessOptions Options(engine::SystemLanguage language) {
    hockey_test::HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    engine::DeviceFacts facts;
    facts.version = "1.2.3";
    facts.systemLanguage = language;
    options.facts = facts;
    return options;
  }
  void Start(hockey_test::ShellHarness& harness) {
    // The same preparation as in ClientFixture's constructor, which has no way to pass device
    // facts.
    engine::UiSystem::Install();
    app::ClientComposition::RegisterTemplates();
    ASSERT_TRUE(harness.StartSignedIn());
    ASSERT_TRUE(harness.StepUntil([] { return app::ScreenOpenStep::MainReady(); }, 600));
  }
  ~RootServicesTest() override {
    // The harness is a local of the test body, so it is already destroyed when the service is
    // taken away.
    engine::PlatformServices::Reset();
    engine::Log::Mode(engine::RunMode::Device);
  }
};

TEST_F(RootServicesTest, AnEarlyTokenIsRegisteredAfterTheSignInWithTheRussianFlagAndNeverLogged) {
  auto push = std::make_shared<EarlyTokenPush>();
  // The registration is expected to carry "IsRus":true for Belarusian, so the flag does not stand
  // for the Russian language alone.
  hockey_test::ShellHarness harness(Options(engine::SystemLanguage::Belarusian));
  engine::PlatformServices::Push(push);
  Start(harness);
  ASSERT_TRUE(harness.StepUntil(
      [&] { return !harness.Peer().Requests("/Notification/RegisterNotification").empty() && harness.Answered(); }, 300))
      << [&] {
           std::string pushLines;
           for (const std::string& line : harness.LogLines()) {
             // "ush" finds both "Push" and "push".
             if (line.find("ush") != std::string::npos) pushLines += line + "\n";
           }
           return pushLines;
         }();

  const auto requests = harness.Peer().Requests();
  // The size of the list stands for not found. The first sign-in and the last registration are
  // kept: with the sign-in at 1 and the registration at 4 of 5 requests, 1 < 4 holds, while a
  // missing sign-in stays at 5 and fails.
  std::size_t signIn = requests.size();
  std::size_t registration = requests.size();
  for (std::size_t i = 0; i < requests.size(); ++i) {
    if (requests[i].path.find("SignIn") != std::string::npos && signIn == requests.size()) signIn = i;
    if (requests[i].path == "/Notification/RegisterNotification") registration = i;
  }
  EXPECT_LT(signIn, registration) << "no registration goes out before the sign-in";
  const std::string body = harness.Peer().Requests("/Notification/RegisterNotification").front().body;
  EXPECT_NE(body.find(EarlyTokenPush::kToken), std::string::npos);
  EXPECT_NE(body.find("\"IsRus\":true"), std::string::npos) << body;

  // Needs the client's subscription, as calling an empty onMessage would throw.
  push->onMessage(engine::PushMessage{"Match soon", "Your match starts in 5 minutes", {}, {}, {}, {}});
  harness.Driver().Step();
  // The registration is logged once its answer has run on the main thread.
  harness.StepUntil([&] { return harness.Driver().LogContains("PUSH registration: true"); }, 100);
  bool registered = false;
  for (const std::string& line : harness.LogLines()) {
    EXPECT_EQ(line.find(EarlyTokenPush::kToken), std::string::npos) << line;
    EXPECT_EQ(line.find("Your match starts"), std::string::npos) << "message contents stay out of a device log";
    registered = registered || line.find("PUSH registration: true") != std::string::npos;
  }
  EXPECT_TRUE(registered);
}

TEST_F(RootServicesTest, WithoutAPushServiceOneErrorLineAndNoRegistration) {
  hockey_test::ShellHarness harness(Options(engine::SystemLanguage::English));
  Start(harness);
  // An absent request gives nothing to wait for, so these frames give a late one the time to
  // appear.
  harness.StepFrames(90);
  int errors = 0;
  for (const std::string& line : harness.LogLines()) {
    if (line.find("Push. Could not resolve") != std::string::npos) ++errors;
  }
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(harness.Peer().Requests("/Notification/RegisterNotification").empty());
}

}  // namespace
}  // namespace app_test
