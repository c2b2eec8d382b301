#include <execinfo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

struct TwoStacks {
  std::vector<void*> captured;
  std::vector<void*> glibc;
};

// Both stacks from one function, so they differ only in their first frame (the
// two call sites in here).
[[gnu::noinline]] TwoStacks CaptureBoth(int capacity) {
  TwoStacks stacks;
  stacks.captured.resize(64);
  stacks.captured.resize(Log::CaptureReturnAddresses(stacks.captured.data(), capacity));
  stacks.glibc.resize(64);
  stacks.glibc.resize(backtrace(stacks.glibc.data(), 64));
  return stacks;
}

// A few frames more, so that frames seen before and new ones alternate.
[[gnu::noinline]] TwoStacks CaptureDeeper(int depth, int capacity) {
  if (depth == 0) return CaptureBoth(capacity);
  TwoStacks stacks = CaptureDeeper(depth - 1, capacity);
  asm volatile("" ::: "memory");  // not a tail call: this frame stays on the stack
  return stacks;
}

// Below the first frame, the captured frames are the last ones glibc found.
// glibc's list may start with one frame more: a sanitizer's interceptor of
// backtrace().
::testing::AssertionResult BelowTheFirstFrameAsGlibc(const TwoStacks& stacks) {
  const auto& captured = stacks.captured;
  const auto& glibc = stacks.glibc;
  if (captured.size() < 2 || glibc.size() < captured.size() || glibc.size() > captured.size() + 1) {
    return ::testing::AssertionFailure() << captured.size() << " frames captured, " << glibc.size() << " from glibc";
  }
  if (!std::equal(captured.begin() + 1, captured.end(), glibc.end() - (captured.size() - 1))) {
    return ::testing::AssertionFailure() << "other frames than glibc's";
  }
  return ::testing::AssertionSuccess();
}

void ExpectTheSameFramesAsGlibc(const char* where) {
  for (int round = 0; round < 3; ++round) {
    for (const int depth : {0, 3, 1}) {
      EXPECT_TRUE(BelowTheFirstFrameAsGlibc(CaptureDeeper(depth, 64)))
          << where << ", depth " << depth << ", round " << round;
    }
  }
}

class LogTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Log::ResetForTests();
    Log::CloseFile();
  }
};

TEST_F(LogTest, ListenerGetsEveryMessageInOrderOnlyWhenDelivered) {
  std::vector<std::pair<LogType, std::string>> seen;
  Log::AddListener([&](const LogMessage& m) { seen.emplace_back(m.type, m.text); });
  Log::Info("<color=yellow>Opened popup : {0}</color>");
  Log::Warning("[EVENT] missing");
  Log::Error("GS: failed");
  EXPECT_TRUE(seen.empty());
  Log::DeliverPending();
  ASSERT_EQ(seen.size(), 3u);
  // The text is kept verbatim, braces included.
  EXPECT_EQ(seen[0], std::make_pair(LogType::Info, std::string("<color=yellow>Opened popup : {0}</color>")));
  EXPECT_EQ(seen[1].first, LogType::Warning);
  EXPECT_EQ(seen[2].first, LogType::Error);
}

TEST_F(LogTest, MessagesFromOtherThreadsArriveOnTheDeliveringThread) {
  std::vector<std::thread::id> threads;
  int count = 0;
  Log::AddListener([&](const LogMessage&) {
    threads.push_back(std::this_thread::get_id());
    ++count;
  });
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t)
    writers.emplace_back([] {
      for (int i = 0; i < 100; ++i) Log::Info("worker line");
    });
  for (auto& w : writers) w.join();
  Log::DeliverPending();
  EXPECT_EQ(count, 400);
  for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(LogTest, FileSinkWritesLevelAndText) {
  const auto path = std::filesystem::temp_directory_path() / "hockey-log-test" / "client.log";
  std::filesystem::remove(path);
  ASSERT_TRUE(Log::OpenFile(path));
  Log::Exception("boom", "frame-a\nframe-b");
  Log::CloseFile();
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("[exception] boom"), std::string::npos);
  EXPECT_NE(text.str().find("frame-b"), std::string::npos);
}

TEST_F(LogTest, EachFileLineIsTheTimeTheTypeAndTheTextAsGiven) {
  const auto path = std::filesystem::temp_directory_path() / "hockey-log-test" / "lines.log";
  std::filesystem::remove(path);
  ASSERT_TRUE(Log::OpenFile(path));
  Log::Info("RequestUri = a\r\nResultCode = OK {0}");
  Log::Warning("second");
  Log::CloseFile();
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::regex expected(
      "\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z \\[info\\] RequestUri = a\r\nResultCode = OK \\{0\\}\n"
      "\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z \\[warning\\] second\n");
  EXPECT_TRUE(std::regex_match(text.str(), expected)) << text.str();
}

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Information lines may wait in the file's buffer; any other type reaches the
// file at once, and takes the waiting lines with it in their order.
TEST_F(LogTest, EveryTypeButInformationIsInTheFileAtOnceWithTheLinesBeforeIt) {
  const std::vector<std::pair<LogType, std::function<void()>>> writers = {
      {LogType::Warning, [] { Log::Warning("the line"); }},
      {LogType::Error, [] { Log::Error("the line"); }},
      {LogType::Exception, [] { Log::Exception("the line", "frame-a"); }},
      {LogType::Assert, [] { Log::Assert("the line"); }},
  };
  const auto path = std::filesystem::temp_directory_path() / "hockey-log-test" / "flush.log";
  for (const auto& [type, write] : writers) {
    std::filesystem::remove(path);
    ASSERT_TRUE(Log::OpenFile(path));
    Log::Info("waiting line");
    write();
    const std::string text = ReadWhole(path);  // the file is still open
    const auto waiting = text.find("[info] waiting line\n");
    const auto line = text.find("[" + std::string(ToString(type)) + "] the line\n");
    EXPECT_NE(waiting, std::string::npos) << ToString(type) << ": " << text;
    EXPECT_NE(line, std::string::npos) << ToString(type) << ": " << text;
    EXPECT_LT(waiting, line) << ToString(type);
    Log::CloseFile();
  }
}

// A process that dies right after an error still leaves the error in the file.
TEST_F(LogTest, AnErrorIsInTheFileWhenTheProcessAbortsRightAfterIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto path = std::filesystem::temp_directory_path() / "hockey-log-test" / "abort.log";
  std::filesystem::remove(path);
  EXPECT_DEATH(
      {
        Log::EnableStandardError(false);
        Log::OpenFile(path);
        Log::Info("before the error");
        Log::Error("the error before the crash");
        std::abort();
      },
      "");
  const std::string text = ReadWhole(path);
  EXPECT_NE(text.find("[info] before the error\n"), std::string::npos) << text;
  EXPECT_NE(text.find("[error] the error before the crash\n"), std::string::npos) << text;
}

TEST_F(LogTest, WritesTellsWhetherAnySinkOrListenerTakesMessages) {
  // With no file and no listener, only standard error is left: its state, which the test restores.
  Log::ResetForTests();
  const bool standardError = Log::Writes(LogType::Info);
  Log::EnableStandardError(false);
  EXPECT_FALSE(Log::Writes(LogType::Info));
  const auto path = std::filesystem::temp_directory_path() / "hockey-log-test" / "writes.log";
  ASSERT_TRUE(Log::OpenFile(path));
  EXPECT_TRUE(Log::Writes(LogType::Info));
  Log::CloseFile();
  const auto id = Log::AddListener([](const LogMessage&) {});
  EXPECT_TRUE(Log::Writes(LogType::Info));
  Log::RemoveListener(id);
  Log::EnableStandardError(true);
  EXPECT_TRUE(Log::Writes(LogType::Info));
  Log::EnableStandardError(standardError);
}

// The raw stack of a log block must be the true one: the same return addresses
// as glibc's unwinder finds, on the main thread and on another, when each call
// site is new and when it has been seen before.
TEST_F(LogTest, CapturedReturnAddressesAreGlibcsFrames) {
  ExpectTheSameFramesAsGlibc("main thread");
  std::thread worker([] { ExpectTheSameFramesAsGlibc("worker thread"); });
  worker.join();
  // A smaller capacity keeps the innermost frames.
  std::vector<TwoStacks> byCapacity;
  for (const int capacity : {64, 3}) byCapacity.push_back(CaptureBoth(capacity));
  ASSERT_EQ(byCapacity[1].captured.size(), 3u);
  EXPECT_TRUE(std::equal(byCapacity[1].captured.begin(), byCapacity[1].captured.end(),
                         byCapacity[0].captured.begin()));
  void* none[1];
  EXPECT_EQ(Log::CaptureReturnAddresses(none, 0), 0);
}

TEST_F(LogTest, StackIsCapturedForExceptions) {
  std::string stack;
  Log::AddListener([&](const LogMessage& m) { stack = m.stack; });
  Log::Exception("with stack");
  Log::DeliverPending();
  EXPECT_FALSE(stack.empty());
}

}  // namespace
}  // namespace engine
