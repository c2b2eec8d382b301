/*
 * Checks when coroutines run, wait, resume and stop, by having each append to a shared list of
 * lines. StartCoroutine runs a body up to its first wait, and driver steps then resume it, so the
 * order of the lines shows the exact schedule. The host component owns the coroutines, and its
 * object's activity decides whether they may run.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

class Host : public Component {};

class Coroutines : public ::testing::Test {
 protected:
  // Members are initialised before this body runs, so the driver exists before the first object is
  // created.
  Coroutines() { host = GameObject::Create("Host")->AddComponent<Host>(); }
  TestDriver driver;
  Host* host = nullptr;
  Lines lines;
};

Coroutine Child(Lines& lines) {
  lines.push_back("child starts");
  co_await NextFrame();
  lines.push_back("child ends");
}

Coroutine Instant(Lines& lines) {
  lines.push_back("instant");
  co_return;
}

// Awaiting Instant costs no frame because it ends without a wait. Awaiting Child suspends this
// coroutine too, and it goes on in the same step in which Child ends.
Coroutine Parent(Lines& lines) {
  lines.push_back("parent starts");
  co_await Instant(lines);
  lines.push_back("after instant");
  co_await Child(lines);
  lines.push_back("parent ends");
}

TEST_F(Coroutines, StartRunsToTheFirstWaitAndNestedCoroutinesResumeTheirCaller) {
  host->StartCoroutine(Parent(lines));
  EXPECT_EQ(lines, (Lines{"parent starts", "instant", "after instant", "child starts"}));
  driver.Step();
  EXPECT_EQ(lines, (Lines{"parent starts", "instant", "after instant", "child starts", "child ends",
                          "parent ends"}));
}

// The name is taken by value, so it is kept in the coroutine's frame. A reference to the temporary
// string made by the caller would dangle after the first wait.
Coroutine Ticker(Lines& lines, std::string name) {
  for (;;) {
    lines.push_back(name);
    co_await NextFrame();
  }
}

TEST_F(Coroutines, StopOneOrAll) {
  CoroutineHandle a = host->StartCoroutine(Ticker(lines, "a"));
  host->StartCoroutine(Ticker(lines, "b"));
  host->StopCoroutine(a);
  driver.Step();
  // Both wrote once when started; only b was left to write in the step.
  EXPECT_EQ(lines, (Lines{"a", "b", "b"}));
  host->StopAllCoroutines();
  driver.Step();
  EXPECT_EQ(lines, (Lines{"a", "b", "b"}));
}

TEST_F(Coroutines, DeactivationStopsThemButDisablingTheComponentDoesNot) {
  host->StartCoroutine(Ticker(lines, "t"));
  host->enabled(false);
  driver.Step();
  EXPECT_EQ(lines.size(), 2u);
  // Disabling the component let the second line through, but turning the object off ends the
  // coroutine for good, so the three later steps add nothing.
  host->gameObject().SetActive(false);
  host->gameObject().SetActive(true);
  driver.Step(3);
  EXPECT_EQ(lines.size(), 2u) << "a deactivated object's coroutines do not come back";
}

TEST_F(Coroutines, StartingOnAnInactiveObjectIsRefusedAndLogged) {
  host->gameObject().SetActive(false);
  CoroutineHandle h = host->StartCoroutine(Ticker(lines, "t"));
  EXPECT_FALSE(h);
  EXPECT_TRUE(lines.empty());
  EXPECT_TRUE(driver.LogContains("inactive", LogType::Warning));
}

Coroutine StopsItself(Component& owner, Lines& lines) {
  lines.push_back("before");
  co_await NextFrame();
  // The running body cannot be cut off in mid-step: it goes on to its next wait and is not resumed
  // from there.
  owner.StopAllCoroutines();
  lines.push_back("rest of the step still runs");
  co_await NextFrame();
  lines.push_back("never");
}

Coroutine Throws(Lines& lines) {
  lines.push_back("throws");
  co_await NextFrame();
  throw std::runtime_error("coroutine broke");
}

TEST_F(Coroutines, StoppingFromInsideAndThrowingEndOnlyThatCoroutine) {
  host->StartCoroutine(StopsItself(*host, lines));
  // The throwing coroutine lives on another object, so the StopAllCoroutines call above cannot be
  // what ends it.
  GameObject::Create("Other")->AddComponent<Host>()->StartCoroutine(Throws(lines));
  driver.Step(3);
  EXPECT_EQ(lines, (Lines{"before", "throws", "rest of the step still runs"}));
  EXPECT_TRUE(driver.LogContains("coroutine broke", LogType::Exception));
}

Coroutine WhileFlag(bool& flag, Lines& lines) {
  // The flag is read by reference at each check, so the test can release the wait by changing its
  // own variable.
  co_await WaitWhile([&] { return flag; });
  lines.push_back("released");
  co_await WaitForSecondsRealtime(0.5f);
  lines.push_back("half a real second");
}

TEST_F(Coroutines, WaitWhileAndRealtimeWaits) {
  bool flag = true;
  host->StartCoroutine(WhileFlag(flag, lines));
  driver.Step(5);
  EXPECT_TRUE(lines.empty());
  flag = false;
  driver.Step();
  EXPECT_EQ(lines, (Lines{"released"}));
  // Moving the real clock does not resume anything by itself; the step after it does.
  driver.AdvanceRealTime(0.5);
  driver.Step();
  EXPECT_EQ(lines, (Lines{"released", "half a real second"}));
}

// Calling a coroutine function only creates it. The body waits for StartCoroutine or a co_await,
// so dropping the object leaves no line.
TEST_F(Coroutines, UnstartedCoroutineIsFreedWithoutRunning) {
  { Coroutine never = Ticker(lines, "never"); }
  driver.Step();
  EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace engine
