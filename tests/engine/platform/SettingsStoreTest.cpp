/*
 * Tests the settings file: values and their types across reopening, defaults, deletion, damaged
 * files, failed saves and saves cut short by a kill. Changes stay in memory until Save(), so tests
 * open the path again with a new store to see what is on disk. Some tests also look at the folder
 * around the file, where a save keeps its temporary file under a name with ".tmp-" and a damaged
 * file ends up under a name with ".damaged-".
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/platform/FileProtectedStorage.h"
#include "engine/platform/SettingsStore.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

using platform_testing::LogCapture;
using platform_testing::TempFolder;

// Reads in binary mode so that the bytes can be compared exactly. A file that cannot be opened
// gives an empty string.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The order of the entries is unspecified, so callers use the count or a single entry. A missing
// folder throws.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
  return files;
}

class SettingsStoreTest : public ::testing::Test {
 protected:
  TempFolder folder_;
  // The config folder does not exist yet, so a test that does not create it leaves that to Save().
  std::filesystem::path file_ = folder_.Path() / "config" / "settings.kv";
};

TEST_F(SettingsStoreTest, ValuesOfEveryTypeSurviveReopening) {
  {
    SettingsStore store(file_);
    store.SetInt("musicOnOffPrefKey", 0);
    // The smallest int, written this way because 2147483648 does not fit in an int before the
    // minus applies.
    store.SetInt("negative", -2147483647 - 1);
    store.SetFloat("volume", 0.1f);
    store.SetString("loc", "RU");
    store.SetString("odd\tkey\n", "line one\nline\ttwo \\ Ünïcode");
    store.SetString("empty", "");
    ASSERT_TRUE(store.Save());
  }
  SettingsStore store(file_);
  EXPECT_EQ(store.Count(), 6u);
  EXPECT_EQ(store.GetInt("musicOnOffPrefKey", 1), 0);
  EXPECT_EQ(store.GetInt("negative"), -2147483647 - 1);
  // Compared exactly, so the stored form must give back the very same float; 0.1f has no exact
  // binary value.
  EXPECT_EQ(store.GetFloat("volume"), 0.1f);
  EXPECT_EQ(store.GetString("loc"), "RU");
  EXPECT_EQ(store.GetString("odd\tkey\n"), "line one\nline\ttwo \\ Ünïcode");
  EXPECT_TRUE(store.HasKey("empty"));
  // An empty string is a stored value and not a missing key, so the default "x" is not used.
  EXPECT_EQ(store.GetString("empty", "x"), "");
}

TEST_F(SettingsStoreTest, MissingKeysAndOtherTypesAnswerTheDefault) {
  SettingsStore store(file_);
  store.SetString("DID_OFFSET", "-12345");
  store.SetInt("isChat", 1);
  EXPECT_FALSE(store.HasKey("antiBurnoutPrefKey"));
  EXPECT_EQ(store.GetInt("antiBurnoutPrefKey", 7), 7);
  // The text looks like a number but was stored as a string, and values are not converted between
  // types. In the same way the int 1 is not read as a float below.
  EXPECT_EQ(store.GetInt("DID_OFFSET", 3), 3);
  EXPECT_EQ(store.GetString("isChat", "none"), "none");
  EXPECT_EQ(store.GetFloat("isChat", 2.5f), 2.5f);
}

TEST_F(SettingsStoreTest, UnsavedChangesAndDeletionsAreNotOnDisk) {
  {
    SettingsStore store(file_);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.Save();
    store.DeleteKey("a");
    // The block ends without another Save(), and closing the store must not write. So "a" is still
    // on disk afterwards and "c" is not.
    store.SetInt("c", 3);
  }
  SettingsStore reopened(file_);
  EXPECT_TRUE(reopened.HasKey("a"));
  EXPECT_FALSE(reopened.HasKey("c"));
  reopened.DeleteKey("a");
  reopened.Save();
  EXPECT_FALSE(SettingsStore(file_).HasKey("a"));
}

TEST_F(SettingsStoreTest, DeleteAllLeavesOnlyWhatIsWrittenAfterIt) {
  auto secure = std::make_shared<FileProtectedStorage>(folder_.Path() / "protected.kv");
  SettingsStore store(file_);
  store.AttachProtected(secure);
  store.SetInt("musicOnOffPrefKey", 0);
  store.SetString("loc", "EN");
  secure->Set("1LoginUser", "player@example.org");
  // Also wipes the attached protected storage, which is why the login user is gone from its file
  // at the end.
  store.DeleteAll();
  store.SetString("DID_OFFSET", "42");
  store.Save();

  SettingsStore reopened(file_);
  EXPECT_EQ(reopened.Count(), 1u);
  EXPECT_EQ(reopened.GetString("DID_OFFSET"), "42");
  EXPECT_FALSE(FileProtectedStorage(folder_.Path() / "protected.kv").Has("1LoginUser"));
}

// Every kind of damage a crash, a full disk or a hand edit can leave; each
// must be set aside with a warning and give an empty store.
TEST_F(SettingsStoreTest, DamagedFileIsSetAsideWithAWarningAndTheStoreStartsEmpty) {
  std::string good;
  {
    SettingsStore store(file_);
    store.SetInt("musicOnOffPrefKey", 0);
    store.SetString("loc", "RU");
    store.Save();
    good = ReadText(file_);
  }
  std::string flipped = good;
  // Turns "RU" into "XU" and keeps the length, so this damage cannot be found from the size of the
  // file.
  flipped[flipped.find("RU")] = 'X';
  // The garbage entry gives its length of 10 because it begins with a zero byte, where a plain C
  // string would end.
  const std::vector<std::pair<std::string, std::string>> damages = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"trailer cut", good.substr(0, good.size() - 3)},
      {"value changed", flipped},
      {"garbage", std::string("\x00\xff\x13garbage", 10)},
      {"empty", ""},
  };
  for (const auto& [name, content] : damages) {
    SCOPED_TRACE(name);
    // Clears what the previous round left, so the file count below covers this round alone.
    std::filesystem::remove_all(file_.parent_path());
    std::filesystem::create_directories(file_.parent_path());
    std::ofstream(file_, std::ios::binary) << content;
    // Must exist before the store, since the warning is written while the store opens the file.
    LogCapture log;
    SettingsStore store(file_);
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "set aside"));
    std::vector<std::filesystem::path> files = FilesIn(file_.parent_path());
    // A single entry means that the damaged file was moved and not copied; its bytes must be
    // unchanged.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(files[0].filename().string().find("settings.kv.damaged-"), std::string::npos);
    EXPECT_EQ(ReadText(files[0]), content);
    store.SetInt("fresh", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(file_).GetInt("fresh"), 1);
  }
}

TEST_F(SettingsStoreTest, FailedSaveIsReportedAndKeepsTheValues) {
  std::filesystem::create_directories(file_);  // a folder where the file should be
  LogCapture log;
  SettingsStore store(file_);
  store.SetInt("a", 1);
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(log.Contains(LogType::Warning, "Settings store not saved"));
  EXPECT_EQ(store.GetInt("a"), 1);
}

// A child process saves two alternating versions of 200 keys over and over.
// The parent watches the folder and kills the child the moment a save has
// created its temporary file, so the kill lands inside a save. The file read
// afterwards holds one complete version and no temporary file is left.
TEST_F(SettingsStoreTest, StartUpRemovesOnlyTheTemporaryFilesNoSaveHoldsLocked) {
  std::filesystem::create_directories(file_.parent_path());
  // Makes a leftover beside the settings file, such as settings.kv.tmp-101, like one from an
  // interrupted save.
  auto temporary = [this](const char* pid) {
    std::filesystem::path path = file_;
    path += std::string(".tmp-") + pid;
    std::ofstream(path) << "partial";
    return path;
  };
  const auto crashed = temporary("101");
  const auto oldCrash = temporary("102");
  std::filesystem::last_write_time(oldCrash,
                                   std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5));
  // Another process's save under way holds its temporary file locked, however long it takes.
  const auto writing = temporary("103");
  // Made as old as the second leftover, so only the lock can explain why this one stays. The first
  // leftover is new and still goes, so age does not protect a file either.
  std::filesystem::last_write_time(writing, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5));
  // An flock lock belongs to the open file description, so the store meets it even though it opens
  // the file in the same process.
  const int writer = ::open(writing.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);
  { SettingsStore store(file_); }
  EXPECT_FALSE(std::filesystem::exists(crashed));
  EXPECT_FALSE(std::filesystem::exists(oldCrash));
  EXPECT_TRUE(std::filesystem::exists(writing));
  ::close(writer);
  { SettingsStore store(file_); }
  // Closing the descriptor released the lock, so the second start could remove the file.
  EXPECT_FALSE(std::filesystem::exists(writing));
}

TEST_F(SettingsStoreTest, KillDuringSaveLeavesTheLastCompleteSave) {
  // Every value of a version repeats one letter, so a file mixed from two saves would show
  // differing letters.
  auto fill = [](SettingsStore& store, char version) {
    for (int i = 0; i < 200; ++i) store.SetString("key" + std::to_string(i), std::string(512, version));
  };
  {
    SettingsStore store(file_);
    fill(store, 'A');
    ASSERT_TRUE(store.Save());
  }
  int killedMidSave = 0;
  for (int round = 0; round < 8; ++round) {
    // Set up before the fork so that no creation is missed. Being non-blocking, it lets the
    // skipping loop below end once the queue is empty.
    int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, file_.parent_path().c_str(), IN_CREATE), 0);
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      SettingsStore store(file_);
      for (long n = 0;; ++n) {
        fill(store, n % 2 ? 'B' : 'C');
        store.Save();
        // Signals once, after round + 1 complete saves, and then goes on saving until it is
        // killed. Round 0 signals after one save of 'C', round 1 after 'C' and 'B'.
        if (n == round) {
          char ready = 1;
          // _exit ends the child without running the exit handlers it inherited from the test
          // process.
          if (::write(pipeFds[1], &ready, 1) != 1) ::_exit(2);
        }
      }
    }
    ::close(pipeFds[1]);
    char ready = 0;
    // The parent has closed its own write end, so a child that dies early gives 0 here instead of
    // a wait without end.
    ASSERT_EQ(::read(pipeFds[0], &ready, 1), 1);
    // Skip the creations of the saves before the signal, then wait for the
    // next temporary file and kill at once.
    alignas(inotify_event) char events[4096];
    while (::read(watch, events, sizeof events) > 0) {
    }
    bool sawCreation = false;
    while (!sawCreation) {
      pollfd ready{watch, POLLIN, 0};
      ASSERT_EQ(::poll(&ready, 1, -1), 1);
      ssize_t got = ::read(watch, events, sizeof events);
      if (got <= 0) continue;
      for (char* at = events; at < events + got;) {
        auto* event = reinterpret_cast<inotify_event*>(at);
        if (event->len > 0 && std::string(event->name).find(".tmp-") != std::string::npos) sawCreation = true;
        // Events vary in length: a fixed header is followed by len bytes of name, so the step to
        // the next one adds both.
        at += sizeof(inotify_event) + event->len;
      }
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);
    ::close(watch);
    // Confirms that the child ended by the signal and not through its own _exit(2).
    ASSERT_TRUE(WIFSIGNALED(status));
    // Counted before a store opens the path, because opening removes the leftover temporary file
    // that shows the kill fell inside a save.
    if (FilesIn(file_.parent_path()).size() > 1) ++killedMidSave;

    LogCapture log;
    SettingsStore store(file_);
    ASSERT_EQ(store.Count(), 200u) << "round " << round;
    const char version = store.GetString("key0")[0];
    // 'A' is ruled out because the child finished at least one save of its own before the kill.
    EXPECT_TRUE(version == 'B' || version == 'C');
    for (int i = 0; i < 200; ++i)
      ASSERT_EQ(store.GetString("key" + std::to_string(i)), std::string(512, version));
    EXPECT_FALSE(log.Contains(LogType::Warning, "set aside"));
    EXPECT_EQ(FilesIn(file_.parent_path()).size(), 1u)
        << "the temporary file of the killed save was not removed";
  }
  // If every kill fell between two saves, the checks above would pass without having tested an
  // interrupted one.
  EXPECT_GT(killedMidSave, 0) << "no kill landed inside a save";
}

}  // namespace
}  // namespace engine
