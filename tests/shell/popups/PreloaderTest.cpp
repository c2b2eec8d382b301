/*
 * Plays short scripts of request and network events against a popup manager and checks when its
 * preloader shows, which request keys stay pending and which popup events are raised. Each script
 * is a list of words that PreloaderFixture::Run turns into bus calls, driver steps or checks, all
 * acting on the one fixture, so the order of the steps is the test. The other two tests use the
 * same steps but also reach into the manager, for enabling, draw order, the delay and the shop
 * page. Bus, templates and time scale are shared by the process and put back by the fixture's
 * destructor.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Resources.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "net/rest/HttpRequestResult.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/popups/PreloaderTemplates.h"
#include "shell/session/GlobalEventTypes.h"
#include "toolkit/events/EventsManager.h"

namespace shell_test {
namespace {

using Tamvire::Game::GlobalEventTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::Popups::IPopup;
using Tamvire::Game::Popups::PopupsManager;
using Bus = ZRTools::EventsSystem::EventsManager;
using Strings = std::vector<std::string>;

// A popup manager made as the scenes make it (its preloader from the
// template), an alert template, and the popup events it raises after its
// creation, in order.
class PreloaderFixture {
 public:
  PreloaderFixture() {
    engine::Resources::RegisterTemplate("Popups/AlertPopup", [](engine::GameObject& root) {
      root.AddComponent<Tamvire::Game::Popups::BasePopup>();
    });
    engine::RectTransform* canvas = engine::RectTransform::Create("Canvas");
    canvas->gameObject().AddComponent<engine::Canvas>();
    manager = Tamvire::Game::Popups::AddPopupsManager(canvas->gameObject());
    // Made together with the manager, so it can be kept as a plain pointer for the fixture's life.
    preloader = manager->preloaderPopup.Get();
    Bus& bus = Bus::Instance();
    bus.Add<>(PopupsManager::PopupAddedEvent, [this] { events.push_back("added"); });
    bus.Add<>(PopupsManager::LastPopupRemoved, [this] { events.push_back("last"); });
  }
  // The "paused" step leaves the shared time scale at 0, which would carry over into the next
  // fixture. The bus is cleared while `events`, which its handlers write to, still exists.
  ~PreloaderFixture() {
    engine::Time::timeScale(1);
    Bus::Instance().Clear();
    engine::Resources::ResetForTests();
  }

  bool Shown() const { return preloader->activeSelf(); }

  // One step of a script: "send K", "recv K", "error", "lost", "back" raise
  // the bus events; "post K" sends through the main-thread queue, as the
  // request layer does; "frame" runs one frame, "wait S" S frames of a real
  // second; "shown", "hidden" and "pending K,K" check.
  void Run(const std::string& step) {
    // A step with one word leaves `arg` empty. The steps that need a number pass it to std::stoi,
    // which throws on an empty or non-numeric word.
    std::istringstream in(step);
    std::string op;
    std::string arg;
    in >> op >> arg;
    Bus& bus = Bus::Instance();
    if (op == "send") {
      bus.Call<int>(GlobalEventTypes::ServerRequestSended, std::stoi(arg));
    } else if (op == "post") {
      const int key = std::stoi(arg);
      // The call runs later, inside a driver step, so it captures only the key and fetches the bus
      // again.
      engine::MainThreadQueue::Post([key] { Bus::Instance().Call<int>(GlobalEventTypes::ServerRequestSended, key); });
    } else if (op == "recv") {
      bus.Call<int>(GlobalEventTypes::ServerResponceRecieved, std::stoi(arg));
    } else if (op == "error") {
      // This event carries messages but no request key, so the manager cannot tell which request
      // failed; the scripts expect it to drop all pending keys.
      bus.Call<Network::ErrorMessageMap>(GlobalEventTypes::ServerResponceError, {{"", {"{some_error}"}}});
    } else if (op == "lost") {
      bus.Call(GlobalEventTypes::InternetConnectionLost);
    } else if (op == "back") {
      bus.Call(GlobalEventTypes::InternetConnectionExist);
    } else if (op == "frame") {
      driver.Step();
    } else if (op == "wait") {
      // Steps of a whole second make the time-out reachable in few frames: "wait 34" is 34 steps.
      driver.Step(std::stoi(arg), 1.0);
    } else if (op == "paused") {
      // Also a step: it stops scaled time until the fixture ends. Frames still run, which lets a
      // script show that the time-out counts real seconds.
      engine::Time::timeScale(0);
    } else if (op == "shown") {
      EXPECT_TRUE(Shown()) << step;
    } else if (op == "hidden") {
      EXPECT_FALSE(Shown()) << step;
    } else if (op == "pending") {
      // "pending" without a list gives no keys and so checks that none is pending. With a list the
      // order counts too: "1,2" means 1 was sent before 2.
      std::vector<int> keys;
      std::istringstream list(arg);
      for (std::string key; std::getline(list, key, ',');) keys.push_back(std::stoi(key));
      EXPECT_EQ(manager->PendingRequests(), keys) << step;
    } else {
      // FAIL leaves only this function; the caller goes on with the next step.
      FAIL() << "unknown step " << step;
    }
  }

  engine::TestDriver driver;
  PopupsManager* manager = nullptr;
  engine::GameObject* preloader = nullptr;
  Strings events;
};

// One script with the events expected over the whole of it, in order; checks inside the script
// raise none.
struct PreloaderCase {
  const char* name;
  Strings steps;
  Strings events;
};

// The first row in full: both sends only note their keys, the frame shows the preloader and raises
// "added", "recv 1" leaves key 2 pending, and "recv 2" empties the list, hides it and raises
// "last". In the time-out row it is still shown after 34 s, and the next 2 s pass the limit of 35.
TEST(PreloaderTest, FollowsTheRequestEvents) {
  const PreloaderCase cases[] = {
      {"two keys: it appears at the end of the frame and stays until both are settled",
       {"send 1", "send 2", "hidden", "frame", "shown", "pending 1,2", "recv 1", "shown", "recv 2", "hidden",
        "pending"},
       {"added", "last"}},
      {"a request that arrives through the queue shows it in that same frame",
       {"post 4", "frame", "shown", "pending 4"},
       {"added"}},
      {"a key sent twice is held once",
       {"send 3", "send 3", "frame", "pending 3", "recv 3", "hidden"},
       {"added", "last"}},
      {"a response for a key that is not pending changes nothing",
       {"send 1", "frame", "recv 7", "shown", "pending 1"},
       {"added"}},
      {"a response with no key pending hides it",
       {"recv 5", "hidden", "pending"},
       {"last"}},
      {"settled within the frame, it never appears",
       {"send 1", "recv 1", "frame", "hidden"},
       {"last"}},
      {"a failed request hides it whatever else is pending",
       {"send 1", "send 2", "frame", "error", "hidden", "pending", "frame", "hidden"},
       {"added", "last"}},
      {"the time-out hides it after 35 real seconds, paused or not, and forgets the keys",
       {"paused", "send 1", "frame", "wait 34", "shown", "wait 2", "hidden", "pending"},
       {"added", "last"}},
      {"after the time-out a late reply is ignored while newer keys are pending",
       {"send 1", "frame", "wait 36", "send 2", "frame", "shown", "recv 1", "shown", "pending 2", "recv 2", "hidden"},
       {"added", "last", "added", "last"}},
      {"after the time-out a late reply with none pending hides it again",
       {"send 1", "frame", "wait 36", "hidden", "recv 1", "hidden"},
       {"added", "last", "last"}},
      {"the fixed preloader stays through requests, failures and time-outs until the network returns",
       {"lost", "shown", "send 1", "frame", "recv 1", "send 2", "error", "wait 40", "shown", "back", "hidden"},
       {}},
      {"the fixed preloader keeps the shown preloader until the network returns",
       {"send 1", "frame", "lost", "recv 1", "shown", "pending", "back", "hidden", "send 2", "frame", "shown"},
       {"added", "added"}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // A new fixture for each row, so pending keys, a running time-out or a fixed preloader cannot
    // leak into the next one.
    PreloaderFixture f;
    for (const std::string& step : row.steps) f.Run(step);
    // "last" belongs to hiding with an empty stack, not to having been shown: the row settled
    // within its frame gets "last" with no "added" before it.
    EXPECT_EQ(f.events, row.events);
  }
}

TEST(PreloaderTest, CreationHidesItAndDisablingStopsListening) {
  PreloaderFixture f;
  EXPECT_FALSE(f.Shown());
  // The preloader is a child of the manager's own object, which is what lets the next test compare
  // its place with that of the popups.
  EXPECT_EQ(f.preloader->parent(), &f.manager->gameObject());

  f.manager->enabled(false);
  // A disabled manager misses the event for good: key 1 is not kept for later, so after enabling
  // only key 2 brings the preloader up.
  f.Run("send 1");
  f.Run("frame");
  EXPECT_FALSE(f.Shown());
  EXPECT_TRUE(f.manager->PendingRequests().empty());

  f.manager->enabled(true);
  f.Run("send 2");
  f.Run("frame");
  EXPECT_TRUE(f.Shown());
}

TEST(PreloaderTest, DrawOrderDelayAndTheShopPage) {
  PreloaderFixture f;
  IPopup* first = f.manager->AddPopup(PopupType::AlertPopup);
  // Showing keeps this value; the end of the test checks that hiding sets it back to 1.
  f.manager->SetPreloadDelaySeconds(0);
  f.Run("send 1");
  f.Run("frame");
  EXPECT_GT(f.preloader->GetSiblingIndex(), first->PopupObject().GetSiblingIndex())
      << "the preloader moves above the popups when it appears";
  EXPECT_EQ(f.manager->PreloadDelaySeconds(), 0);

  // On the shop page a popup added while the preloader shows waits for it.
  auto* navigator = engine::GameObject::Create("Navigator")
                        ->AddComponent<Tamvire::Game::Navigation::PageNavigatorManager>();
  // This navigator has no pages to go to, so the selected page is written straight into its field.
  navigator->_selectedPage = Tamvire::Game::NavigationPageTypes::Shop;
  IPopup* onTop = f.manager->AddPopup(PopupType::AlertPopup, true, false, true);
  EXPECT_FALSE(onTop->PopupObject().activeSelf());
  // Drops the events of the set-up, so the check below sees only what settling the request raises.
  f.events.clear();
  // Key 1 is the only one pending, so this hides the preloader and then shows the waiting front
  // popup. Two popups are in the stack, hence "added" and no "last".
  f.Run("recv 1");
  EXPECT_FALSE(f.Shown());
  EXPECT_TRUE(onTop->PopupObject().activeSelf());
  EXPECT_EQ(f.events, (Strings{"added"})) << "the front is shown again; the stack is not empty";
  EXPECT_EQ(f.manager->PreloadDelaySeconds(), 1) << "hiding restores the delay";
}

}  // namespace
}  // namespace shell_test
