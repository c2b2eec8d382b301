/*
 * Checks how relative paths, file names and avatar addresses map to places inside the data folder,
 * and that input leading out of it is refused. The fixture points the process-wide platform root
 * at a temporary folder for the length of one test. The two table tests compare returned values
 * and need no fixture.
 */
#include <gtest/gtest.h>

#include "engine/platform/AvatarCache.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlatformPaths.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { PlatformPaths::Root(folder_.Path()); }
  // The root is static state, so the override is taken back here, before folder_ is destroyed.
  void TearDown() override { PlatformPaths::Root(std::nullopt); }
  platform_testing::TempFolder folder_;
};

TEST_F(DataFolderTest, ReadsAndWritesBytesInsideTheFolderOnly) {
  const std::vector<std::uint8_t> bytes{0, 1, 2, 255};
  // No parent folder is created beforehand, so WriteBytes() has to make the missing ones.
  ASSERT_TRUE(DataFolder::WriteBytes("jqwAvatars/files/a/b.png", bytes));
  EXPECT_TRUE(std::filesystem::exists(folder_.Path() / "jqwAvatars/files/a/b.png"));
  EXPECT_EQ(DataFolder::ReadBytes("jqwAvatars/files/a/b.png"), bytes);
  EXPECT_FALSE(DataFolder::ReadBytes("missing.bin").has_value());
  EXPECT_TRUE(DataFolder::CreateDirectories("logs/old"));
  EXPECT_TRUE(std::filesystem::is_directory(folder_.Path() / "logs/old"));

  // The second path starts inside but climbs out: a, back to the root, then one level above it.
  // Absolute and empty paths are refused as well.
  for (const char* escape : {"../outside.bin", "a/../../outside.bin", "/tmp/outside.bin", ""}) {
    SCOPED_TRACE(escape);
    EXPECT_FALSE(DataFolder::Resolve(escape).has_value());
    EXPECT_FALSE(DataFolder::WriteBytes(escape, bytes));
  }
  EXPECT_FALSE(std::filesystem::exists(folder_.Path().parent_path() / "outside.bin"));
}

// Each unwanted character becomes one underscore, so the length in characters is kept: in the last
// case the dollar sign and the bracket give two. An empty name becomes a single underscore, and
// Cyrillic letters stay. The case with the zero byte passes its length, as the text would
// otherwise end at x.
TEST(SafeSegmentTest, ReducesOutsideTextToAPlainFileName) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"b.png?v=2", "b.png?v=2"},
      {"..", "__"},
      {".", "_"},
      {"", "_"},
      {"a/b", "a_b"},
      {"a\\b", "a_b"},
      {std::string("x\0y", 3), "x_y"},
      {"ctrl\n\t", "ctrl__"},
      {"ава.png", "ава.png"},
      {"$(rm -rf).png", "__rm_-rf_.png"},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(DataFolder::SafeSegment(input), expected) << input;
  // Common Linux file systems limit a file name to 255 bytes.
  EXPECT_LE(DataFolder::SafeSegment(std::string(1000, 'a')).size(), 255u);
}

// The query stays in the name, so v=2 and v=3 are two files, while the fragment is dropped.
// Backslashes turn into slashes, and empty or single-dot segments vanish. A double-dot segment
// refuses the whole address, even in files/a/.. which would stay inside; an address ending in a
// slash names no file.
TEST(AvatarPathTest, MapsPathAndQueryUnderTheAvatarFolder) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"https://cdn.example.org/files/a/b.png?v=2", "jqwAvatars/files/a/b.png?v=2"},
      {"https://cdn.example.org/files/a/b.png?v=3", "jqwAvatars/files/a/b.png?v=3"},
      {"https://cdn.example.org/files\\a\\c.jpg", "jqwAvatars/files/a/c.jpg"},
      {"https://cdn.example.org/files//a/./d.png#top", "jqwAvatars/files/a/d.png"},
      {"https://cdn.example.org/files/all/", std::nullopt},
      {"https://cdn.example.org/files/../../etc/passwd", std::nullopt},
      {"https://cdn.example.org/files/a/..", std::nullopt},
      {"https://cdn.example.org/files/a/", std::nullopt},
      {"https://cdn.example.org", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [url, expected] : cases) EXPECT_EQ(AvatarCache::LocalPath(url), expected) << url;
}

}  // namespace
}  // namespace engine
