#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
#include "engine/platform/MailSender.h"
#include "tests/engine/platform/MainQueueWait.h"
#include "toolkit/platform/PauseManager.h"
#include "toolkit/platform/SmtpMailSender.h"
#include "toolkit/platform/StateMachineBehavior.h"

namespace {

using ZRTools::Animator::AnimatorStateInfo;
using ZRTools::Animator::StateMachineBehavior;
using ZRTools::Utils::PauseManager;
using ZRTools::Utils::SmtpMailSender;

// Looks in the message and the stack alike. Pending entries are delivered first, since a text
// still waiting in the queue would otherwise be missed.
bool AnyLogContains(engine::TestDriver& driver, const std::string& text) {
  engine::Log::DeliverPending();
  for (const engine::LogMessage& m : driver.Logs()) {
    if (m.text.find(text) != std::string::npos || m.stack.find(text) != std::string::npos) return true;
  }
  return false;
}

class SmtpMailSenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mode_ = engine::Log::Mode();
    // Mail goes out in Authoring mode and is refused in Device mode, so the mode the test run
    // happens to have must not decide.
    engine::Log::Mode(engine::RunMode::Authoring);
    ::unsetenv(engine::MailSender::ConfigEnvironment);
    file_ = std::filesystem::temp_directory_path() / ("smtp-sender-" + std::to_string(::getpid()) + ".conf");
    engine::MailSender::SetTransport(
        [this](const engine::MailSettings& settings, const std::string& message) {
          // Covers the recorded fields in case the transport is called on a thread other than the
          // test's. The test reads sent_ and user_ directly only once the outcome has been logged.
          std::lock_guard lock(mutex_);
          sent_.push_back(message);
          user_ = settings.user;
          return transportError_;
        });
  }
  void TearDown() override {
    engine::MailSender::SetTransport(nullptr);
    engine::MailSender::ConfigFile(std::nullopt);
    std::filesystem::remove(file_);
    engine::Log::Mode(mode_);
  }
  std::size_t Sent() {
    std::lock_guard lock(mutex_);
    return sent_.size();
  }

  engine::TestDriver driver_;
  engine::RunMode mode_ = engine::RunMode::Device;
  std::filesystem::path file_;
  std::mutex mutex_;
  std::vector<std::string> sent_;
  std::string user_;
  // The transport's answer: empty means delivered, and any other text is the failure that the
  // sender logs as a warning.
  std::string transportError_;
};

TEST_F(SmtpMailSenderTest, SendsWithTheOperatorsFileAndNeverLogsThePassword) {
  auto* sender = engine::GameObject::Create("Mail")->AddComponent<SmtpMailSender>();
  EXPECT_FALSE(sender->Send("Report", "body"));
  EXPECT_TRUE(
      driver_.LogContains("Mail not sent: no mail settings file configured", engine::LogType::Warning));
  EXPECT_EQ(Sent(), 0u);

  // The temporary stream closes at the end of this statement, so the settings are fully written
  // before Send needs them.
  std::ofstream(file_) << "host = smtp.example.org\nuser = ops@example.org\npassword = s3cret-pass\n"
                          "from = ops@example.org\nto = dev@example.org\n";
  engine::MailSender::ConfigFile(file_);
  ASSERT_TRUE(sender->Send("Report", "line one"));
  ASSERT_TRUE(engine::platform_testing::DrainUntil([this] { return driver_.LogContains("success"); }));
  ASSERT_EQ(Sent(), 1u);
  EXPECT_EQ(user_, "ops@example.org");
  EXPECT_NE(sent_[0].find("Subject: Report\r\n"), std::string::npos);

  transportError_ = "Login denied";
  // Without this the success line of the first mail would fail the check further down.
  driver_.ClearLog();
  // Still true: the login is denied later, inside the transport, and shows up only in the log.
  ASSERT_TRUE(sender->Send("Report", "again"));
  ASSERT_TRUE(engine::platform_testing::DrainUntil(
      [this] { return driver_.LogContains("Login denied", engine::LogType::Warning); }));
  EXPECT_FALSE(driver_.LogContains("success"));

  // In a player's build the same file sends nothing.
  engine::Log::Mode(engine::RunMode::Device);
  EXPECT_FALSE(sender->Send("Report", "body"));
  // The delivered mail and the one denied at login both reached the transport; the Device call
  // added none.
  EXPECT_EQ(Sent(), 2u);
  EXPECT_FALSE(AnyLogContains(driver_, "s3cret-pass"));
}

TEST(PauseManagerTest, SetsTheTimeScaleLogsAndCallsBackWhenAsked) {
  engine::TestDriver driver;
  std::vector<bool> calls;
  PauseManager::OnPauseCallback([&calls](bool paused) { calls.push_back(paused); });
  struct Step {
    void (*action)();
    float timeScale;
    bool paused;
    const char* line;
    std::vector<bool> calls;
  };
  // Order matters: each step flips the state left by the one before, and the last removes the
  // callback. IsPaused with an argument sets the state and calls back, without one it only reads.
  // An empty calls list means no call was asked for or nobody was left to take it.
  const Step steps[] = {
      {[] { PauseManager::Pause(true); }, 0, true, "PauseManager: paused", {true}},
      {[] { PauseManager::UnPause(false); }, 1, false, "PauseManager: unpaused", {}},
      {[] { PauseManager::IsPaused(true); }, 0, true, "PauseManager: paused", {true}},
      {[] { PauseManager::IsPaused(false); }, 1, false, "PauseManager: unpaused", {false}},
      {[] { PauseManager::Pause(false); }, 0, true, "PauseManager: paused", {}},
      {[] {
         // With no callback set, UnPause(true) still unpauses and logs. Removing it also drops the
         // reference to the local calls before the test returns.
         PauseManager::OnPauseCallback(nullptr);
         PauseManager::UnPause(true);
       },
       1,
       false,
       "PauseManager: unpaused",
       {}},
  };
  for (const Step& step : steps) {
    calls.clear();
    driver.ClearLog();
    step.action();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), step.timeScale);
    EXPECT_EQ(PauseManager::IsPaused(), step.paused);
    EXPECT_TRUE(driver.LogContains(step.line, engine::LogType::Info)) << step.line;
    EXPECT_EQ(calls, step.calls) << step.line;
  }
}

TEST(StateMachineBehaviorTest, RaisesTheEventsItWasGivenForItsState) {
  struct Case {
    bool enter, exit, update;
    std::vector<std::string> seen;
  };
  const Case cases[] = {
      {true, true, true, {"enter Shoot 0", "update Shoot 0.5", "exit Shoot"}},
      {true, false, false, {"enter Shoot 0"}},
      {false, true, true, {"update Shoot 0.5", "exit Shoot"}},
      {false, false, false, {}},
  };
  for (const Case& c : cases) {
    engine::TestDriver driver;
    auto* animator = engine::GameObject::Create("Player")->AddComponent<engine::Animator>();
    animator->AddState("Idle");
    animator->AddState("Shoot", 1.0f, false, "Idle");
    animator->AddTransition(engine::Animator::kAnyState, "shoot", "Shoot");
    driver.Step();
    std::shared_ptr<StateMachineBehavior> behavior = StateMachineBehavior::AddTo(*animator, "Shoot");
    std::vector<std::string> seen;
    behavior->addEnterStateEvent = c.enter;
    behavior->addExitStateEvent = c.exit;
    behavior->addUpdateStateEvent = c.update;
    // A second AddEvents replaces the listeners of the first.
    behavior->AddEvents([](const AnimatorStateInfo&) { ADD_FAILURE(); },
                        [](const AnimatorStateInfo&) { ADD_FAILURE(); },
                        [](const AnimatorStateInfo&) { ADD_FAILURE(); });
    // The 0 is fixed text, so only the update entry reports a time taken from the state.
    behavior->AddEvents([&seen](const AnimatorStateInfo& i) { seen.push_back("enter " + i.name + " 0"); },
                        [&seen](const AnimatorStateInfo& i) { seen.push_back("exit " + i.name); },
                        [&seen](const AnimatorStateInfo& i) {
                          seen.push_back(fmt::format("update {} {}", i.name, i.normalizedTime));
                        });
    animator->SetTrigger("shoot");
    // Three frames of 0.5 s span the one-second state: entered at 0, updated at 0.5, left on
    // reaching 1. That is why there is exactly one update, and why the animator ends in Idle.
    driver.Step(3, 0.5);
    EXPECT_EQ(seen, c.seen);
    EXPECT_EQ(animator->currentState(), "Idle");

    seen.clear();
    // The three flags stay as they were, so in the cases that set them the silence comes from the
    // removed listeners.
    behavior->ClearEvents();
    animator->SetTrigger("shoot");
    driver.Step(3, 0.5);
    EXPECT_TRUE(seen.empty());
  }
}

}  // namespace
