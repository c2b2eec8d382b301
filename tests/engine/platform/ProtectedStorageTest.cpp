/*
 * Tests the file-backed store for credentials: values survive reopening, the file stays with its
 * owner, credentials move out of the plain settings store, and the password stays out of the log.
 * Where a test opens the same path with another object, it checks what reached the disk rather
 * than what the first object holds in memory.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "engine/platform/FileProtectedStorage.h"
#include "engine/platform/PlatformPaths.h"
#include "engine/platform/SettingsStore.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

using platform_testing::LogCapture;
using platform_testing::TempFolder;

constexpr const char* kPassword = "s3cret-Pa55word";

// Keeps the nine permission bits and drops the file type, so a regular file with st_mode 0100600
// gives 0600.
unsigned Mode(const std::filesystem::path& file) {
  struct stat info {};
  ::stat(file.c_str(), &info);
  return info.st_mode & 0777;
}

class ProtectedStorageTest : public ::testing::Test {
 protected:
  TempFolder folder_;
  // Must be declared after folder_, since members are initialized in the order of declaration.
  std::filesystem::path file_ = folder_.Path() / "protected.kv";
};

TEST_F(ProtectedStorageTest, KeepsSecretsOwnerOnlyAcrossRestarts) {
  {
    FileProtectedStorage storage(file_);
    ASSERT_TRUE(storage.Set("1LoginUser", "player@example.org"));
    ASSERT_TRUE(storage.Set("1PassUser", kPassword));
  }
  EXPECT_EQ(Mode(file_), 0600u);
  FileProtectedStorage reopened(file_);
  EXPECT_EQ(reopened.Get("1LoginUser"), "player@example.org");
  EXPECT_EQ(reopened.Get("1PassUser"), kPassword);
  EXPECT_FALSE(reopened.Get("other").has_value());
  ASSERT_TRUE(reopened.Delete("1PassUser"));
  // A new object reads the file again, which shows that Delete() reached the disk without a
  // separate save.
  EXPECT_FALSE(FileProtectedStorage(file_).Has("1PassUser"));
}

TEST_F(ProtectedStorageTest, WiderPermissionsAreNarrowedOnOpen) {
  FileProtectedStorage(file_).Set("1LoginUser", "a@b.c");
  // Opens the file to everybody (0777). Constructing the next object must be enough to bring it
  // back to 0600.
  std::filesystem::permissions(file_, std::filesystem::perms::all);
  FileProtectedStorage reopened(file_);
  EXPECT_EQ(Mode(file_), 0600u);
  EXPECT_TRUE(reopened.Has("1LoginUser"));
}

TEST_F(ProtectedStorageTest, MigrationMovesCredentialsOutOfThePlainStore) {
  SettingsStore plain(folder_.Path() / "settings.kv");
  plain.SetString("1LoginUser", "player@example.org");
  plain.SetString("1PassUser", kPassword);
  plain.SetInt("1SocialAccountLoginTypePrefKey", 5);
  // Puts the credentials on disk first. No Save() follows the migration, so the reopened store
  // shows that the migration itself wrote their removal.
  plain.Save();
  FileProtectedStorage secure(file_);

  LogCapture log;
  EXPECT_EQ(MigrateToProtectedStorage(plain, secure, {"1LoginUser", "1PassUser"}), 2);
  // The first run moved both keys, so the second finds nothing left to move and returns 0.
  EXPECT_EQ(MigrateToProtectedStorage(plain, secure, {"1LoginUser", "1PassUser"}), 0);

  SettingsStore reopened(folder_.Path() / "settings.kv");
  EXPECT_FALSE(reopened.HasKey("1LoginUser"));
  EXPECT_FALSE(reopened.HasKey("1PassUser"));
  EXPECT_EQ(reopened.GetInt("1SocialAccountLoginTypePrefKey"), 5);
  EXPECT_EQ(FileProtectedStorage(file_).Get("1PassUser"), kPassword);
  EXPECT_FALSE(log.AnyContains(kPassword));
}

// Damage, a failed save and ordinary use: the password shows up in no log line.
TEST_F(ProtectedStorageTest, SecretsNeverReachTheLog) {
  LogCapture log;
  {
    FileProtectedStorage storage(file_);
    storage.Set("1PassUser", kPassword);
  }
  std::string text;
  {
    std::ifstream in(file_, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Cuts off the last four bytes, so the next open has to detect the damage and warn.
  std::ofstream(file_, std::ios::binary) << text.substr(0, text.size() - 4);
  FileProtectedStorage damaged(file_);
  EXPECT_FALSE(damaged.Has("1PassUser"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "set aside"));

  std::filesystem::path blocked = folder_.Path() / "blocked.kv";
  // A folder at the file's path makes the save fail, which brings out the other warning that could
  // carry a value.
  std::filesystem::create_directories(blocked);
  FileProtectedStorage unwritable(blocked);
  EXPECT_FALSE(unwritable.Set("1PassUser", kPassword));
  EXPECT_TRUE(log.Contains(LogType::Warning, "Protected storage not saved"));
  EXPECT_FALSE(log.AnyContains(kPassword));
}

TEST_F(ProtectedStorageTest, ProcessStoreKeepsSecretsApartAndDeleteAllWipesBoth) {
  // The root is set before the instance is reset, so the instance created next works inside the
  // temporary folder.
  PlatformPaths::Root(folder_.Path());
  SettingsStore::ResetInstance();
  SettingsStore& store = SettingsStore::Instance();
  store.SetInt("musicOnOffPrefKey", 0);
  store.Save();
  ASSERT_TRUE(store.Protected());
  store.Protected()->Set("1PassUser", kPassword);
  EXPECT_NE(PlatformPaths::SettingsFile().parent_path(), PlatformPaths::ProtectedFile().parent_path());
  EXPECT_EQ(Mode(PlatformPaths::ProtectedFile()), 0600u);

  store.DeleteAll();
  store.Save();
  // Drops the instance in memory, so the next one has to read its state from disk.
  SettingsStore::ResetInstance();
  SettingsStore& reopened = SettingsStore::Instance();
  EXPECT_EQ(reopened.Count(), 0u);
  EXPECT_FALSE(reopened.Protected()->Has("1PassUser"));
  // Lets go of the instance tied to the temporary folder before the root is cleared for later
  // tests.
  SettingsStore::ResetInstance();
  PlatformPaths::Root(std::nullopt);
}

}  // namespace
}  // namespace engine
