/*
 * Checks how events run and drop their handlers: order, changes made during a call, removal by
 * equality, dead receivers and exceptions. Most handlers append to a log local to the test, so one
 * comparison covers order, count and absence together. The two event types differ in removal:
 * Event takes out one equal handler per call, ListenerEvent takes out every equal one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/events/ListenerEvent.h"
#include "tests/engine/events/TrackedReceiver.h"

namespace engine {
namespace {

using test::PlainReceiver;
using test::TrackedReceiver;
using Log = std::vector<std::string>;

TEST(Event, RunsHandlersInOrderOverASnapshot) {
  Log log;
  Event<int> event;
  // Kept in a variable because a lambda wrapped a second time would not equal the stored handler,
  // and Remove() could not find it.
  Delegate<void(int)> second([&log](int v) { log.push_back("second " + std::to_string(v)); });
  Delegate<void(int)> late([&log](int v) { log.push_back("late " + std::to_string(v)); });
  event.Add([&](int v) {
    log.push_back("first " + std::to_string(v));
    if (v == 1) {
      // Both changes count from the next Invoke(): second still runs for 1, and late runs for 2
      // but not for 1.
      event.Remove(second);
      event.Add(late);
    }
  });
  event.Add(second);

  event.Invoke(1);
  event.Invoke(2);

  EXPECT_EQ(log, (Log{"first 1", "second 1", "first 2", "late 2"}));
}

TEST(Event, RemoveTakesTheFirstEqualHandlerOnly) {
  Log log;
  PlainReceiver p{&log};
  Event<> event;
  event += Delegate<void()>(&p, &PlainReceiver::OnPing);
  event += Delegate<void()>(&p, &PlainReceiver::OnPong);
  event += Delegate<void()>(&p, &PlainReceiver::OnPing);

  // From ping, pong, ping the first ping goes, which leaves pong, ping in that order.
  event -= Delegate<void()>(&p, &PlainReceiver::OnPing);
  event.Invoke();
  EXPECT_EQ(log, (Log{"plain.pong", "plain.ping"}));

  // A newly wrapped lambda equals no stored handler, so there is nothing to remove and the result
  // is false.
  EXPECT_FALSE(event.Remove(Delegate<void()>([] {})));
  event.RemoveAll();
  EXPECT_FALSE(event.HasListeners());
}

TEST(Event, DestroyedReceiverIsSkippedAndDropped) {
  Log log;
  TrackedReceiver gone(log, "gone");
  TrackedReceiver kept(log, "kept");
  Event<> event;
  event.Add(Delegate<void()>(&gone, &TrackedReceiver::OnPing));
  EXPECT_TRUE(event.HasListeners());
  event.Add(Delegate<void()>(&kept, &TrackedReceiver::OnPing));

  gone.Kill();
  event.Invoke();

  EXPECT_EQ(log, Log{"kept.ping"});
  // Invoke() did more than skip the dead handler: it took it out of the list.
  EXPECT_EQ(event.Count(), 1u);
  // No Invoke() follows this Kill(), so HasListeners() itself must leave dead receivers out.
  kept.Kill();
  EXPECT_FALSE(event.HasListeners());
}

TEST(Event, FailingHandlerStopsTheCallAndReachesTheCaller) {
  Log log;
  Event<> event;
  // The exception leaves Invoke() before the second handler gets its turn, hence the empty log.
  event.Add([] { throw std::runtime_error("boom"); });
  event.Add([&log] { log.push_back("after"); });
  EXPECT_THROW(event.Invoke(), std::runtime_error);
  EXPECT_TRUE(log.empty());
}

TEST(ListenerEvent, RemoveListenerTakesEveryEqualListener) {
  Log log;
  PlainReceiver p{&log};
  ListenerEvent<std::string, int> twoParams;
  twoParams.AddListener([&log](std::string s, int n) { log.push_back(s + std::to_string(n)); });
  twoParams.Invoke("x", 1);

  ListenerEvent<> event;
  event.AddListener(Delegate<void()>(&p, &PlainReceiver::OnPing));
  event.AddListener(Delegate<void()>(&p, &PlainReceiver::OnPong));
  event.AddListener(Delegate<void()>(&p, &PlainReceiver::OnPing));
  event.RemoveListener(Delegate<void()>(&p, &PlainReceiver::OnPing));
  event.Invoke();
  event.RemoveAllListeners();
  event.Invoke();

  EXPECT_EQ(log, (Log{"x1", "plain.pong"}));
}

}  // namespace
}  // namespace engine
