/*
 * Runs complete clients against scripted or scenario-driven sign-in answers and checks the
 * consequences: a bus event, the manager's callback, a retry and the start of the data load. The
 * table test builds a fresh client and BusRecord for each answer, so recorded events do not carry
 * over between cases. Time is simulated, which makes the retry delay measurable to within a few
 * frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "net/realtime/hub/WSChat.h"
#include "tests/shell/ShellTestSupport.h"

namespace shell_test {
namespace {

using peer::ScriptedAnswer;

// One scripted answer to the first device sign-in, and what it must lead to.
struct AnswerCase {
  const char* name;
  ScriptedAnswer answer;
  const char* event;  // the bus event raised, or null
  bool callback;      // the network manager's handler ran
  bool retried;       // a second device sign-in followed, a second later
  bool dataLoad;      // the data load started (hub connect) on this answer
};

// Three patterns: a 503 or a known service code raises an event and ends there; other failures run
// the callback and are retried; a readable 200 runs the callback and starts the data load.
// "Blocked" set inside a 200 therefore differs from the blocked code: both raise YouBanned, but
// only the former also loads.
std::vector<AnswerCase> Cases() {
  return {
      {"503", ScriptedAnswer::Json(503, ""), "TechWorksActivated", false, false, false},
      {"obsolete", ScriptedAnswer::BadRequest({{"", {"{obsolete_version}"}}}), "ObsoleteVersion", false,
       false, false},
      {"maintenance", ScriptedAnswer::BadRequest({{"", {"{server_has_maintenance_state}"}}}),
       "TechWorksActivated", false, false, false},
      {"blocked code", ScriptedAnswer::BadRequest({{"", {"{user_is_blocked}"}}}), "YouBanned", false, false,
       false},
      {"other 400", ScriptedAnswer::BadRequest({{"", {"{wrong_device}"}}}), nullptr, true, true, false},
      {"500", ScriptedAnswer::Json(500, ""), nullptr, true, true, false},
      {"2xx unreadable", ScriptedAnswer::Json(200, "{\"Id\": "), nullptr, true, true, false},
      {"2xx without the configuration",
       ScriptedAnswer::Json(200, SignInFixture("\"ConfigurationInfo\"", "\"UnknownList\"")), nullptr, true, true,
       false},
      {"Blocked", ScriptedAnswer::Json(200, SignInFixture("\"Blocked\": false", "\"Blocked\": true")),
       "YouBanned", true, false, true},
      {"success", ScriptedAnswer::Json(200, SignInFixture()), nullptr, true, false, true},
  };
}

TEST(SignInTest, AnswersToTheDeviceSignIn) {
  for (const AnswerCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    RecordedClient client;
    BusRecord bus;
    // The second answer is a success in all cases, so a retry ends the sequence instead of failing
    // again.
    client.harness.Peer().Script("Account/DeviceSignIn",
                                 {c.answer, ScriptedAnswer::Json(200, SignInFixture())});
    ASSERT_TRUE(client.harness.Start());
    // The last connection is static and may remain from an earlier case, so a new load shows as a
    // change from this value, not as a non-null one.
    const auto hubBefore = Network::Hub::WSClient::LastConnection();
    ASSERT_TRUE(client.harness.StepUntil([&] { return bus.Count("serverRequestSended 0") == 1; }));
    ASSERT_TRUE(client.harness.StepUntil(
        [&] { return client.harness.Driver().LogContains("Login DeviceSignIn response"); }));
    const double answered = engine::Time::time();
    // Two frames let the load begin. The check must come before the retry a second later, whose
    // successful answer would start a load of its own.
    client.harness.Driver().Step(2);
    const bool loaded = Network::Hub::WSClient::LastConnection() != hubBefore;
    // Long enough for a retry a second later and its answer.
    client.harness.StepUntil(
        [&] { return client.harness.Peer().Requests("Account/DeviceSignIn").size() == 2; }, 90);
    client.harness.Driver().Step(10);

    if (c.event != nullptr) {
      EXPECT_EQ(bus.Count(c.event), 1);
    } else {
      // Counts cannot be negative, so a sum of 0 means none of the three was raised.
      EXPECT_EQ(bus.Count("TechWorksActivated") + bus.Count("ObsoleteVersion") + bus.Count("YouBanned"), 0);
    }
    EXPECT_EQ(client.harness.Driver().LogContains("gameroot >OnLoginResultHandler"), c.callback);
    EXPECT_EQ(client.harness.Peer().Requests("Account/DeviceSignIn").size(), c.retried ? 2u : 1u);
    if (c.retried) {
      // Occurrence 1 is the second request. It may leave no earlier than a second after the answer
      // and less than three frames beyond that, since timers fire on frame boundaries.
      EXPECT_GE(bus.TimeOf("serverRequestSended 0", 1) - answered, 1.0);
      EXPECT_LT(bus.TimeOf("serverRequestSended 0", 1) - answered,
                1.0 + 3 * hockey_test::ShellHarness::kFrame);
    }
    // The spinner's pair closes whenever the callback runs.
    EXPECT_EQ(bus.Count("serverResponceRecieved 0") >= 1, c.callback);
    EXPECT_EQ(loaded, c.dataLoad);
    if (std::string_view(c.name) == "2xx without the configuration") {
      EXPECT_TRUE(client.harness.Driver().LogContains("lacks \"ConfigurationInfo\"", engine::LogType::Warning));
    }
  }
}

// The scenarios of scripts/run for the sign-in's service states.
TEST(SignInTest, TheServiceScenariosRaiseTheirEvents) {
  const std::pair<const char*, const char*> cases[] = {
      {"maintenance", "TechWorksActivated"}, {"banned", "YouBanned"}, {"obsolete", "ObsoleteVersion"}};
  for (const auto& [scenario, event] : cases) {
    SCOPED_TRACE(scenario);
    RecordedClient client(WithScenario(scenario));
    BusRecord bus;
    ASSERT_TRUE(client.harness.Start());
    ASSERT_TRUE(client.harness.StepUntil([&, event = event] { return bus.Count(event) == 1; }));
    // The same 90 steps that the test above allows for a retry, so a second request would show in
    // the count below.
    client.harness.Driver().Step(90);
    EXPECT_EQ(client.harness.Peer().Requests("Account/DeviceSignIn").size(), 1u);
    EXPECT_EQ(client.harness.ActiveScene(), "PreloadScene");
  }
}

}  // namespace
}  // namespace shell_test
