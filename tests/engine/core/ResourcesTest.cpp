/*
 * Tests building objects from registered templates, loading text and sprites by name, and
 * recycling objects through a pool. The fixture registers a popup template, writes a small asset
 * folder under the system temporary directory, points Resources at it and deletes it after each
 * test. Names that cannot be found give empty results or placeholder sprites, and a builder that
 * throws gives an empty result too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Resources.h"
#include "engine/core/TestDriver.h"

namespace engine {
namespace {

class AlertPopup : public Component {
 public:
  Handle<GameObject> okButton;
  std::string title;
  // The builder adds this component before the button exists, so this becomes true only if Awake
  // waits until the builder has finished.
  bool wokeWithButton = false;

 protected:
  void Awake() override { wokeWithButton = static_cast<bool>(okButton); }
};

class Resource : public ::testing::Test {
 protected:
  Resource() {
    Resources::RegisterTemplate("Popups/AlertPopup", [](GameObject& root) {
      auto* popup = root.AddComponent<AlertPopup>();
      popup->okButton = GameObject::Create("OkButton", &root);
      root.localScale({3, 3, 3});
      root.localScale(Vector3::one());
    });
    // The process id keeps test processes that run at the same time from sharing, and deleting,
    // one folder.
    dir = std::filesystem::temp_directory_path() / ("hockey-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "bkgs");
    std::ofstream(dir / "locales.csv") << "key,en\nhello,Hello\n";
    // A PNG signature and IHDR header of a 64x16 image.
    const unsigned char png[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                   'I',  'H', 'D', 'R', 0,    0,    0,    64,   0, 0, 0, 16};
    // Binary mode keeps the line-ending bytes as they are, and the length is explicit because the
    // data contains zeros. The array ends right after the two big-endian sizes, 0 0 0 64 and 0 0 0
    // 16, so the expected 64x16 must come from the header. The temporary stream closes the file at
    // the end of the statement.
    std::ofstream(dir / "bkgs" / "city1.png", std::ios::binary).write(reinterpret_cast<const char*>(png), 24);
    Resources::AssetRoot(dir);
  }
  ~Resource() override { std::filesystem::remove_all(dir); }

  TestDriver driver;
  std::filesystem::path dir;
};

TEST_F(Resource, InstantiateBuildsWiresAndWakesUnderTheHolder) {
  GameObject* holder = GameObject::Create("Canvas");
  // A holder scale other than one shows that the new root keeps its own local scale instead of
  // making up for its parent's.
  holder->localScale({0.5f, 0.5f, 1});
  Handle<AlertPopup> popup = Resources::Instantiate<AlertPopup>("Popups/AlertPopup", holder);
  ASSERT_TRUE(popup);
  // The object is named after the last part of the template name.
  EXPECT_EQ(popup->gameObject().name(), "AlertPopup");
  EXPECT_EQ(popup->gameObject().parent(), holder);
  EXPECT_EQ(popup->gameObject().localScale(), Vector3::one());
  EXPECT_TRUE(popup->wokeWithButton) << "fields are wired before Awake";
  EXPECT_EQ(popup->okButton->parent(), &popup->gameObject());
}

TEST_F(Resource, MissingTemplateIsAbsentAndLogged) {
  EXPECT_FALSE(Resources::HasTemplate("Popups/Nope"));
  EXPECT_FALSE(Resources::Instantiate("Popups/Nope", GameObject::Create("Canvas")));
  EXPECT_FALSE(Instantiate(Template("Popups/Nope")));
  EXPECT_TRUE(driver.LogContains("Popups/Nope", LogType::Error));
}

TEST_F(Resource, TemplateBuilderThatThrowsLeavesNothingBehind) {
  // Throws when a child already exists, so there is a half-built tree to remove. The exception is
  // logged and does not reach the caller of Instantiate.
  Resources::RegisterTemplate("Broken", [](GameObject& root) {
    GameObject::Create("Half", &root);
    throw std::runtime_error("bad field");
  });
  GameObject* holder = GameObject::Create("Holder");
  EXPECT_FALSE(Resources::Instantiate("Broken", holder));
  EXPECT_EQ(holder->childCount(), 0);
  EXPECT_TRUE(driver.LogContains("bad field", LogType::Exception));
}

TEST_F(Resource, TextAssetsByName) {
  // Names carry no extension: "locales" finds locales.csv.
  EXPECT_EQ(Resources::LoadText("locales"), "key,en\nhello,Hello\n");
  EXPECT_FALSE(Resources::LoadText("admin/game"));
  EXPECT_TRUE(driver.LogContains("admin/game", LogType::Warning));
}

TEST_F(Resource, NamesOutsideTheAssetFolderAreMissing) {
  // The file really exists, so an empty result means the name was refused, not that nothing was
  // there. The absolute name is a separate case because appending an absolute path to a folder
  // path replaces the folder.
  std::ofstream(dir.parent_path() / "outside.txt") << "secret";
  EXPECT_FALSE(Resources::LoadText("../outside"));
  EXPECT_FALSE(Resources::LoadText((dir.parent_path() / "outside.txt").string()));
  EXPECT_TRUE(Resources::LoadSprite("../outside")->placeholder);
  std::filesystem::remove(dir.parent_path() / "outside.txt");
}

TEST_F(Resource, SpritesFromFilesRegistrationsOrPlaceholders) {
  auto city = Resources::LoadSprite("bkgs/city1");
  EXPECT_FALSE(city->placeholder);
  EXPECT_EQ(city->width, 64);
  EXPECT_EQ(city->height, 16);
  EXPECT_EQ(city->path, dir / "bkgs" / "city1.png");
  EXPECT_EQ(Resources::LoadSprite("bkgs/city1"), city) << "shared and cached";
  Resources::RegisterSprite(Sprite{"gold", 24, 24, {}, false});
  EXPECT_EQ(Resources::LoadSprite("gold")->width, 24);
  // An unknown sprite still yields an object that carries the requested name, so callers can use
  // it without a null check.
  auto missing = Resources::LoadSprite("bkgs/city9");
  EXPECT_TRUE(missing->placeholder);
  EXPECT_EQ(missing->name, "bkgs/city9");
}

TEST_F(Resource, PoolReusesItemsAndReturnsAHoldersItemsLastFirst) {
  ObjectPool pool(Template("Popups/AlertPopup"), 2);
  EXPECT_EQ(pool.availableCount(), 2);
  GameObject* list = GameObject::Create("List");
  GameObject* a = pool.Take(list);
  GameObject* b = pool.Take(list);
  // Both prepared items are taken, so this one has to be created, which brings the count to 3. The
  // extra argument puts it first among the children of the list.
  GameObject* c = pool.Take(list, true);
  EXPECT_EQ(pool.createdCount(), 3);
  EXPECT_EQ(list->GetChild(0), c);
  EXPECT_TRUE(a->activeSelf() && b->activeSelf() && c->activeSelf());
  EXPECT_EQ(a->localScale(), Vector3::one());

  GameObject::Create("Header", list);  // not from the pool: left alone
  pool.ReturnAll(list);
  EXPECT_EQ(pool.availableCount(), 3);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(list->Find("Header")->activeSelf());
  // Returned last child first, so the first child went back last and is
  // the first to be taken again.
  EXPECT_EQ(pool.Take(list), c);

  // With c taken again, a and b are left in the pool. Destroying b takes effect during the next
  // frame, after which only a is counted.
  Destroy(b);
  driver.Step();
  EXPECT_EQ(pool.availableCount(), 1) << "an item destroyed elsewhere drops out";
}

}  // namespace
}  // namespace engine
