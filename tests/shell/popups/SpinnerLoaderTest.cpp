/*
 * Checks that the service overlay opens the right window, with localised text, for maintenance, a
 * ban or an obsolete build. The first two tests run a whole client against a scripted server, once
 * from the start and once for a new login inside the main scene, and wait for the event on the bus
 * before looking at the overlay. The last one builds only the overlay, raises the events by hand
 * and counts how often the built-in locale table is read. The two helpers read the windows by
 * their names and paths under the overlay's object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TestDriver.h"
#include "engine/ui/Label.h"
#include "shell/popups/PreloaderTemplates.h"
#include "shell/popups/SpinnerLoader.h"
#include "tests/shell/ShellTestSupport.h"
#include "toolkit/locale/LocaleManager.h"

namespace shell_test {
namespace {

using Tamvire::Game::Popups::SpinnerLoader;
using ZRTools::Localization::LocaleManager;

// Names of the objects under the overlay. ShownWindows reports in this order, not in the order of
// opening, so expected strings must follow it.
const char* kWindows[] = {"popupTechWorks", "popUpYouBanned", "popUpObsoleteVersion"};

// The names of the overlay's windows that are shown.
std::string ShownWindows(const SpinnerLoader& loader) {
  std::string shown;
  for (const char* name : kWindows) {
    const engine::GameObject* window = loader.gameObject().Find(name);
    // Joins the names with a space, with none before the first. A window that does not exist
    // counts as not shown.
    if (window != nullptr && window->activeSelf()) shown += shown.empty() ? name : std::string(" ") + name;
  }
  return shown;
}

std::string WindowText(const SpinnerLoader& loader, const char* window) {
  // A wrong path gives "(no text)", so the comparison fails with a readable message and no null
  // pointer is used.
  const engine::GameObject* text = loader.gameObject().Find(std::string(window) + "/Popup/Text");
  return text != nullptr ? text->GetComponent<engine::Label>()->text() : "(no text)";
}

// The stand-in server's service scenarios, signed in as the client does.
TEST(SpinnerLoaderTest, TheServiceScenariosOpenTheirWindow) {
  // One scenario from the server's side to the screen: the event it leads to, the window, the
  // text's locale key and the version shown. The version is empty for all but the obsolete build.
  struct Case {
    const char* scenario;
    const char* event;
    const char* window;
    const char* textKey;
    const char* version;
  };
  const Case cases[] = {
      {"maintenance", "TechWorksActivated", "popupTechWorks", "game.main.popup.techworks", ""},
      {"banned", "YouBanned", "popUpYouBanned", "game.main.popup.youBanned", ""},
      {"obsolete", "ObsoleteVersion", "popUpObsoleteVersion", "game.common.newbuild", "1.2.3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scenario);
    RecordedClient client(WithScenario(c.scenario));
    // Recording begins before the start, so an event raised early on is counted as well.
    BusRecord bus;
    ASSERT_TRUE(client.harness.Start());
    ASSERT_TRUE(client.harness.StepUntilScene("PreloadScene"));
    auto* loader = engine::GameObject::FindObjectOfType<SpinnerLoader>();
    ASSERT_NE(loader, nullptr);
    // The overlay exists from the moment the scene is reached, but its windows stay closed until
    // an event arrives.
    EXPECT_EQ(ShownWindows(*loader), "");
    ASSERT_TRUE(client.harness.StepUntil([&] { return bus.Count(c.event) == 1; }));
    client.harness.Driver().Step(3);

    EXPECT_EQ(ShownWindows(*loader), c.window);
    const std::string text = WindowText(*loader, c.window);
    EXPECT_EQ(text, LocaleManager::Instance().GetText(c.textKey));
    // Needed beside the check above: if the lookup gave the key back for a missing entry, both
    // sides there would be equal and the test would pass without any text.
    EXPECT_NE(text, c.textKey) << "the built-in table holds the window's text";
    EXPECT_EQ(loader->_version->text(), c.version);
    // The window's step finds the built-in table held: it is read once in the whole start.
    int tableReads = 0;
    // Counts the log line of a table load, over the start and the opening of the window together.
    for (const std::string& line : client.harness.LogLines()) {
      if (line.find("Loading Local Locales") != std::string::npos) ++tableReads;
    }
    EXPECT_EQ(tableReads, 1);
  }
}

// In "Main" a re-login that meets maintenance (a 503) opens the same window
// as at the start, without the start's loading line.
TEST(SpinnerLoaderTest, AReloginInMainThatMeetsMaintenanceOpensTheWindow) {
  RecordedClient client;
  ASSERT_TRUE(client.harness.StartSignedIn());
  ASSERT_TRUE(client.harness.StepUntilScene("Main"));
  auto* loader = engine::GameObject::FindObjectOfType<SpinnerLoader>();
  ASSERT_NE(loader, nullptr) << "Main has the service windows";
  EXPECT_EQ(ShownWindows(*loader), "");
  EXPECT_FALSE(loader->label->gameObject().activeSelf());
  // Made only once the main scene is up, so events from the first sign-in are not counted.
  BusRecord bus;
  // Has to be scripted before Login is called, so that the new sign-in meets the 503 and not a
  // normal answer.
  client.harness.Peer().Script("Account/DeviceSignIn", {peer::ScriptedAnswer::Json(503, "")});
  // The result callback is left empty because the outcome is awaited on the bus.
  client.Auth()->Login([](const auto&) {}, false);
  ASSERT_TRUE(client.harness.StepUntil([&] { return bus.Count("TechWorksActivated") == 1; }));
  client.harness.Driver().Step(3);
  EXPECT_EQ(ShownWindows(*loader), "popupTechWorks");
}

// The overlay has the built-in table held before it opens a window, so the
// window is localised whatever the table held before; the table is read again
// only when another one replaced it.
TEST(SpinnerLoaderTest, LoadsTheBuiltInTableFirstAndListensOnlyWhileEnabled) {
  engine::TestDriver driver;
  int reads = 0;
  LocaleManager::Services services = LocaleManager::Services::Engine();
  // The capture copies the original loader before the assignment replaces it, so the wrapper
  // counts and then calls the original, not itself.
  services.loadText = [&reads, load = services.loadText](std::string_view name) {
    ++reads;
    return load(name);
  };
  LocaleManager::Instance(std::make_unique<LocaleManager>(std::move(services)));
  // Creating the manager already reads the table once; the later counts build on this 1.
  ASSERT_EQ(reads, 1);
  Tamvire::Game::Popups::RegisterPreloaderTemplates();
  auto* loader = engine::Resources::Instantiate<SpinnerLoader>(Tamvire::Game::Popups::kSpinnerLoaderTemplate).Get();
  ASSERT_NE(loader, nullptr);
  driver.Step();
  // Puts in a table with a single row and none of the window texts. The count stays at 1, as the
  // data is passed in directly.
  LocaleManager::Instance().SetLocalesData("Key,EN,RU\nkey,English,Russian\n");
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();

  loader->enabled(false);
  // Ignored while disabled, and not made up for on enabling: the window opens only from the second
  // call below.
  bus.Call("YouBanned");
  EXPECT_EQ(ShownWindows(*loader), "");

  loader->enabled(true);
  bus.Call("YouBanned");
  EXPECT_EQ(ShownWindows(*loader), "popUpYouBanned");
  EXPECT_EQ(WindowText(*loader, "popUpYouBanned"), LocaleManager::Instance().GetText("game.main.popup.youBanned"));
  EXPECT_NE(WindowText(*loader, "popUpYouBanned"), "game.main.popup.youBanned");
  // One read on creation and one now, because the small table had replaced the built-in one. The
  // next window finds it in place, so the count stays at 2.
  EXPECT_EQ(reads, 2) << "the replaced table made the overlay read the built-in one again";
  bus.Call("TechWorksActivated");
  EXPECT_EQ(ShownWindows(*loader), "popupTechWorks popUpYouBanned") << "nothing closes a window again";
  EXPECT_EQ(WindowText(*loader, "popupTechWorks"), LocaleManager::Instance().GetText("game.main.popup.techworks"));
  EXPECT_EQ(reads, 2) << "the built-in table held is not read again";
  bus.Clear();
  engine::Resources::ResetForTests();
  // Removes the manager made above before the test returns: its loader refers to the local
  // `reads`, which ends with this function.
  LocaleManager::Instance(nullptr);
}

}  // namespace
}  // namespace shell_test
