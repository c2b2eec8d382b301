/*
 * Pins down how the string-keyed event bus delivers, removes and refuses handlers. The bus has
 * three separate stores: plain handlers (`Add`, `Call`), listener events (`AddEvent`, `CallEvent`)
 * and dispatchers fetched by number. Handlers append to a shared list of strings, so one
 * comparison checks which ran, in what order and with what argument. Most tests use a bus of their
 * own, so no handlers carry over between them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/events/LifetimeToken.h"
#include "tests/toolkit/LogCapture.h"
#include "toolkit/events/EventsManager.h"

namespace ZRTools::EventsSystem {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Calls = std::vector<std::string>;

// Stands for a component: registered in the object registry, so a handler
// bound to it is skipped once it is released.
struct Page {
  Page(Calls* c, std::string n) : calls(c), name(std::move(n)) {}
  // A copy would share the id, and the first of the two to be destroyed would release it for both.
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;
  ~Page() { engine::ObjectRegistry::Release(id); }
  Calls* calls;
  std::string name;
  // Registered during construction, so the object has an id before a handler can be bound to it.
  engine::ObjectId id = engine::ObjectRegistry::Register(this);
  engine::ObjectId Id() const { return id; }
  void OnTick() { calls->push_back(name + ".tick"); }
  void OnCount(int n) { calls->push_back(name + ".count " + std::to_string(n)); }
  void OnFlag(bool b) { calls->push_back(name + (b ? ".flag true" : ".flag false")); }
};

// A plain object, not a component: its lifetime token lets the bus see it go.
struct Panel : engine::LifetimeToken {
  Panel(Calls* c, std::string n) : calls(c), name(std::move(n)) {}
  Calls* calls;
  std::string name;
  void OnTick() { calls->push_back(name + ".tick"); }
};

// An interface and one implementation, used to show that a handler for the base pointer isn't
// reached by a derived pointer unless the raiser converts it.
struct ISlotPlayer {
  virtual ~ISlotPlayer() = default;
  virtual std::string Name() const = 0;
};
struct PlayerTeamModel final : ISlotPlayer {
  std::string Name() const override { return "player"; }
};

TEST(EventsManager, SnapshotDispatchForAddAndRemoveDuringACall) {
  EventsManager bus;
  Calls calls;
  Page a{&calls, "a"}, b{&calls, "b"}, c{&calls, "c"};
  // The first raise runs a snapshot of [self, b]: b still runs though removed, and c waits. The
  // second snapshot is [self, c]; the c added during that raise is a second entry and has to wait
  // as well, so c ticks once.
  bus.Add("tick", [&] {
    calls.push_back("self");
    bus.Remove("tick", &b, &Page::OnTick);
    bus.Add("tick", &c, &Page::OnTick);
  });
  bus.Add("tick", &b, &Page::OnTick);

  bus.Call("tick");
  EXPECT_THAT(calls, ElementsAre("self", "b.tick"));
  calls.clear();
  bus.Call("tick");
  EXPECT_THAT(calls, ElementsAre("self", "c.tick"));
}

TEST(EventsManager, DuplicatesRemovalAndNamePresence) {
  EventsManager bus;
  Calls calls;
  Page a{&calls, "a"};
  // The same handler added twice is kept twice and runs twice; each Remove takes off one entry,
  // and the name goes with the last.
  bus.Add("tikTakEventSecond", &a, &Page::OnTick);
  bus.Add("tikTakEventSecond", &a, &Page::OnTick);
  bus.Call("tikTakEventSecond");
  EXPECT_EQ(calls.size(), 2u);

  bus.Remove("tikTakEventSecond", &a, &Page::OnTick);
  EXPECT_TRUE(bus.HasEventType("tikTakEventSecond"));
  calls.clear();
  bus.Call("tikTakEventSecond");
  EXPECT_EQ(calls.size(), 1u);

  bus.Remove("tikTakEventSecond", &a, &Page::OnTick);
  EXPECT_FALSE(bus.HasEventType("tikTakEventSecond"));

  bus.Add("gamePaused", &a, &Page::OnTick);
  // RemoveType empties the list but keeps the name, unlike removing the last handler.
  bus.RemoveType("gamePaused");
  EXPECT_TRUE(bus.HasEventType("gamePaused"));
  calls.clear();
  bus.Call("gamePaused");
  EXPECT_TRUE(calls.empty());
  // OnCount was never added under this name, so nothing matches.
  bus.Remove("gamePaused", &a, &Page::OnCount);
  EXPECT_FALSE(bus.HasEventType("gamePaused")) << "a Remove that finds the list empty drops the name";

  // Raising or removing under an unknown name does nothing and doesn't create the name.
  bus.Call("never.used");
  bus.Remove("never.used", &a, &Page::OnTick);
  EXPECT_FALSE(bus.HasEventType("never.used"));
}

TEST(EventsManager, RunsOnlyHandlersOfTheRaisedTypesAndWarnsOncePerName) {
  toolkit_test::LogCapture log;
  EventsManager bus;
  Calls calls;
  Page a{&calls, "a"}, b{&calls, "b"};
  bus.Add("CampaignStepRenderer.OnGainRewardClicked", &a, &Page::OnCount);
  bus.Add("CampaignStepRenderer.OnGainRewardClicked", &a, &Page::OnFlag);
  bus.Add("CampaignStepRenderer.OnGainRewardClicked", &b, &Page::OnCount);
  // An empty delegate may be added; raising the event must pass over it and not try to call it.
  bus.Add("CampaignStepRenderer.OnGainRewardClicked", engine::Delegate<void(int)>());

  bus.Call("CampaignStepRenderer.OnGainRewardClicked", 3);
  // A long doesn't match handlers that take int, so none of them runs: argument types have to be
  // the same, with no widening.
  bus.Call("CampaignStepRenderer.OnGainRewardClicked", 4L);
  bus.Call("CampaignStepRenderer.OnGainRewardClicked", true);

  EXPECT_THAT(calls, ElementsAre("a.count 3", "b.count 3", "a.flag true"));
  const auto warnings = log.Warnings();
  // Each of the three raises leaves some handler of another type unrun, yet the name is reported
  // once only.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], HasSubstr("CampaignStepRenderer.OnGainRewardClicked"));
}

TEST(EventsManager, PassesArgumentsUnconvertedAndUpcastByTheRaiser) {
  EventsManager bus;
  std::vector<std::string> seen;
  bus.Add<std::shared_ptr<ISlotPlayer>>(
      "ShowPlayerCards", [&](const std::shared_ptr<ISlotPlayer>& p) { seen.push_back(p->Name()); });
  bus.Add<std::optional<int>, std::string, std::vector<int>>(
      "three", [&](std::optional<int> o, const std::string& s, const std::vector<int>& v) {
        seen.push_back(std::to_string(o.value_or(-1)) + s + std::to_string(v.size()));
      });

  const auto player = std::make_shared<PlayerTeamModel>();
  // Naming the type makes the raiser convert to the base pointer. The next call deduces the
  // derived pointer and reaches nobody, so "player" is seen once.
  bus.Call<std::shared_ptr<ISlotPlayer>>("ShowPlayerCards", player);
  bus.Call("ShowPlayerCards", player);
  // The string is built explicitly because a bare literal would be deduced as another type. The
  // empty optional reads as -1 and the vector has two items, hence "-1x2".
  bus.Call("three", std::optional<int>(), std::string("x"), std::vector<int>{1, 2});

  EXPECT_THAT(seen, ElementsAre("player", "-1x2"));
}

TEST(EventsManager, FailingHandlerStopsTheRaiseAndReachesTheRaiser) {
  EventsManager bus;
  Calls calls;
  Page a{&calls, "a"};
  bus.Add<int>("serverResponceRecieved", [](int) { throw std::runtime_error("handler failed"); });
  bus.Add("serverResponceRecieved", &a, &Page::OnCount);
  // The bus lets the exception through to the caller, so handlers later in the list don't run.
  EXPECT_THROW(bus.Call("serverResponceRecieved", 1), std::runtime_error);
  EXPECT_TRUE(calls.empty());
}

TEST(EventsManager, HandlerOfADestroyedReceiverIsSkipped) {
  EventsManager bus;
  Calls calls;
  Page gone{&calls, "gone"};
  Page kept{&calls, "kept"};
  bus.Add("tick", &gone, &Page::OnTick);
  bus.Add("tick", &kept, &Page::OnTick);
  // The object itself still exists here; only its id is released. The registry thus decides
  // whether a handler runs, not the memory behind the pointer.
  engine::ObjectRegistry::Release(gone.id);
  bus.Call("tick");
  EXPECT_THAT(calls, ElementsAre("kept.tick"));
}

TEST(EventsManager, HandlerRemovedDuringARaiseRunsOnlyWhileItsReceiverLives) {
  EventsManager bus;
  Calls calls;
  auto doomedPanel = std::make_unique<Panel>(&calls, "doomed panel");
  auto doomedPage = std::make_unique<Page>(&calls, "doomed page");
  Panel removedPanel{&calls, "removed panel"};
  // Removal during a raise doesn't stop a handler already in the snapshot, but the end of its
  // receiver does. Both doomed objects are destroyed before their turn, while the removed panel
  // lives and still runs.
  bus.Add("tick", [&] {
    calls.push_back("first");
    bus.Remove("tick", doomedPanel.get(), &Panel::OnTick);
    bus.Remove("tick", doomedPage.get(), &Page::OnTick);
    bus.Remove("tick", &removedPanel, &Panel::OnTick);
    doomedPanel.reset();
    doomedPage.reset();
  });
  bus.Add("tick", doomedPanel.get(), &Panel::OnTick);
  bus.Add("tick", doomedPage.get(), &Page::OnTick);
  bus.Add("tick", &removedPanel, &Panel::OnTick);
  bus.Call("tick");
  EXPECT_THAT(calls, ElementsAre("first", "removed panel.tick"));
  calls.clear();
  // By now both owning pointers are empty, so those Remove calls pass null and match nothing.
  bus.Call("tick");
  EXPECT_THAT(calls, ElementsAre("first"));
}

TEST(EventsManager, ClearDropsHandlersAndDispatchersButKeepsListenerEvents) {
  EventsManager bus;
  Calls calls;
  Page a{&calls, "a"};
  bus.Add("tick", &a, &Page::OnTick);
  bus.AddEvent("CinemaPage.StartWatch", engine::Delegate<void()>(&a, &Page::OnTick));
  bus.AddEvent<int>("counted", engine::Delegate<void(int)>(&a, &Page::OnCount));
  // The first request creates the dispatcher, so there is one for Clear to drop.
  ASSERT_TRUE(bus.GetDispatcher<int>(7));

  bus.Clear();
  bus.Call("tick");
  bus.CallEvent("CinemaPage.StartWatch");
  bus.CallEvent("counted", 5);

  EXPECT_FALSE(bus.HasEventType("tick"));
  EXPECT_FALSE(bus.HasDispatcher(7));
  // Both entries come from the listener events; the plain "tick" handler is gone.
  EXPECT_THAT(calls, ElementsAre("a.tick", "a.count 5"));

  // A newly built delegate matches the stored one because receiver and method are the same, so the
  // original needn't be kept for removal.
  bus.RemoveEvent<int>("counted", engine::Delegate<void(int)>(&a, &Page::OnCount));
  calls.clear();
  bus.CallEvent("counted", 5);
  EXPECT_TRUE(calls.empty());
}

TEST(EventsManager, ListenerEventOfOtherParameterTypeIsRefused) {
  toolkit_test::LogCapture log;
  EventsManager bus;
  Calls calls;
  Page a{&calls, "a"};
  // The first listener fixes the parameter type of the name to int.
  bus.AddEvent<int>("counted", engine::Delegate<void(int)>(&a, &Page::OnCount));
  bus.AddEvent<bool>("counted", engine::Delegate<void(bool)>(&a, &Page::OnFlag));
  bus.CallEvent("counted", true);
  bus.CallEvent("counted", 2);
  EXPECT_THAT(calls, ElementsAre("a.count 2"));
  // One error for adding the bool listener and one for raising with a bool; the int raise still
  // works.
  EXPECT_EQ(log.Errors().size(), 2u);
}

TEST(EventsManager, DispatcherTypeIsFixedByTheFirstRequest) {
  EventsManager bus;
  auto ints = bus.GetDispatcher<int>(11);
  ASSERT_TRUE(ints);
  // Asking again with the same type gives the same dispatcher, while another type gives an empty
  // result and leaves the first in place.
  EXPECT_EQ(bus.GetDispatcher<int>(11), ints);
  EXPECT_FALSE(bus.GetDispatcher<std::string>(11));

  // Removing a number that was never requested is allowed and does nothing.
  bus.RemoveDispatcher(12);
  ints->AddEventListener([](int) {});
  bus.RemoveDispatcher(11);
  EXPECT_FALSE(bus.HasDispatcher(11));
  // `ints` still holds the dispatcher after removal, so its listeners have to be cleared
  // explicitly; the drop from the bus alone wouldn't end them.
  EXPECT_FALSE(ints->HasEventListeners()) << "removing a dispatcher clears its chain";
}

TEST(EventDispatcher, FailingListenerIsLoggedAndRemoved) {
  toolkit_test::LogCapture log;
  EventDispatcher<int> dispatcher;
  Calls calls;
  Page a{&calls, "a"}, b{&calls, "b"};
  dispatcher.AddEventListener(engine::Delegate<void(int)>(&a, &Page::OnCount));
  // Adding the same listener again has no effect: "a.count 1" appears once below, unlike on the
  // bus, where duplicates run twice.
  dispatcher.AddEventListener(engine::Delegate<void(int)>(&a, &Page::OnCount));
  const engine::Delegate<void(int)> failing([](int n) {
    if (n == 1) throw std::runtime_error("stale");
  });
  dispatcher.AddEventListener(failing);
  dispatcher.AddEventListener(engine::Delegate<void(int)>(&b, &Page::OnCount));

  // Here the exception is caught and logged, but it still ends this dispatch, so b isn't reached.
  EXPECT_NO_THROW(dispatcher.DispatchEvent(1));
  EXPECT_THAT(calls, ElementsAre("a.count 1"));
  const auto errors = log.Errors();
  ASSERT_FALSE(errors.empty());
  EXPECT_THAT(errors[0], HasSubstr("not exist anymore"));

  calls.clear();
  // The same argument would make the failing listener throw again; b being reached shows that it
  // is gone.
  dispatcher.DispatchEvent(1);
  EXPECT_THAT(calls, ElementsAre("a.count 1", "b.count 1")) << "only the failing listener was removed";
}

}  // namespace
}  // namespace ZRTools::EventsSystem
