/*
 * Checks when two delegates count as the same, what invoking does for each kind of target, and how
 * a type-erased delegate matches its arguments. The receivers write to a log local to the test, so
 * comparing the whole log proves both that the expected calls ran and that no others did. Free
 * functions have no log; one of them counts in a file-wide variable that outlives a test. Death of
 * a receiver is played by Kill(), which releases its registry id while the C++ object itself stays
 * valid.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/events/AnyDelegate.h"
#include "engine/events/Delegate.h"
#include "tests/engine/events/TrackedReceiver.h"

namespace engine {
namespace {

using test::PlainReceiver;
using test::TrackedReceiver;
using Log = std::vector<std::string>;

int gFreeCalls = 0;
void FreePing() { ++gFreeCalls; }
void OtherFreePing() {}

TEST(Delegate, IdentityIsReceiverPlusOperation) {
  Log log;
  PlainReceiver a{&log}, b{&log};
  using D = Delegate<void()>;
  auto lambda = [] {};
  // Copies of this one delegate share an identity, while each D(lambda) in the table wraps the
  // lambda anew and equals nothing else.
  const D lambdaOnce(lambda);

  struct Case {
    const char* what;
    D left, right;
    bool equal;
  };
  const Case cases[] = {
      {"same receiver and method, built twice", D(&a, &PlainReceiver::OnPing), D(&a, &PlainReceiver::OnPing),
       true},
      {"other receiver", D(&a, &PlainReceiver::OnPing), D(&b, &PlainReceiver::OnPing), false},
      {"other method", D(&a, &PlainReceiver::OnPing), D(&a, &PlainReceiver::OnPong), false},
      {"same free function", D(&FreePing), D(&FreePing), true},
      {"other free function", D(&FreePing), D(&OtherFreePing), false},
      {"copy of one lambda delegate", lambdaOnce, lambdaOnce, true},
      {"the same lambda wrapped twice", D(lambda), D(lambda), false},
      {"two empty delegates", D(), D(), true},
      {"empty against bound", D(), D(&FreePing), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.left == c.right, c.equal) << c.what;
    // Equal delegates must hash alike, or a hashed container would keep duplicates. Unequal ones
    // may collide, so their hashes are not compared.
    if (c.equal) {
      EXPECT_EQ(std::hash<D>{}(c.left), std::hash<D>{}(c.right)) << c.what;
    }
  }

  // Three insertions, the first two equal, leave two elements.
  std::unordered_set<D> set{D(&a, &PlainReceiver::OnPing), D(&a, &PlainReceiver::OnPing),
                            D(&b, &PlainReceiver::OnPing)};
  EXPECT_EQ(set.size(), 2u);
}

TEST(Delegate, OverloadsOfOneNameDifferBySignature) {
  Log log;
  TrackedReceiver r(log);
  // The cast picks the overload, as OnValue exists for int and for bool. Both are held as
  // AnyDelegate because Delegate<void(int)> and Delegate<void(bool)> are different types.
  const AnyDelegate asInt =
      Delegate<void(int)>(&r, static_cast<void (TrackedReceiver::*)(int)>(&TrackedReceiver::OnValue));
  const AnyDelegate asBool =
      Delegate<void(bool)>(&r, static_cast<void (TrackedReceiver::*)(bool)>(&TrackedReceiver::OnValue));
  const AnyDelegate asIntAgain =
      Delegate<void(int)>(&r, static_cast<void (TrackedReceiver::*)(int)>(&TrackedReceiver::OnValue));
  EXPECT_FALSE(asInt == asBool);
  EXPECT_TRUE(asInt == asIntAgain);
}

TEST(Delegate, InvokesEachKindOfTarget) {
  Log log;
  TrackedReceiver r(log);
  // The counter is shared by the whole file, so it restarts here for the exact count below.
  gFreeCalls = 0;
  int captured = 0;

  Delegate<void(int)>(&r, static_cast<void (TrackedReceiver::*)(int)>(&TrackedReceiver::OnValue)).Invoke(7);
  Delegate<void()>{&FreePing}.Invoke();
  Delegate<void(int)>([&captured](int v) { captured = v; })(3);
  EXPECT_EQ(Delegate<int(int)>(&r, &TrackedReceiver::Twice).Invoke(21), 42);

  // Twice() returns its result without logging, so the int call is the one entry.
  EXPECT_EQ(log, Log{"r.int 7"});
  EXPECT_EQ(gFreeCalls, 1);
  EXPECT_EQ(captured, 3);
}

TEST(Delegate, TrackedReceiverIsSkippedOnceDestroyed) {
  Log log;
  TrackedReceiver r(log);
  const Delegate<void()> ping(&r, &TrackedReceiver::OnPing);
  const Delegate<int(int)> twice(&r, &TrackedReceiver::Twice);
  int ownedRuns = 0;
  // A lambda has no receiver of its own; passing the id ties it to r, so it stops running after
  // Kill() too.
  const Delegate<void()> owned(r.Id(), [&ownedRuns] { ++ownedRuns; });

  ping();
  owned();
  // r's destructor calls Kill() again at the end of the test, so the same id is released twice.
  r.Kill();
  ping();
  owned();

  EXPECT_EQ(log, Log{"r.ping"});
  EXPECT_EQ(ownedRuns, 1);
  EXPECT_FALSE(ping.IsAlive());
  // Dead is not empty: the delegate still knows its target, which is what keeps the comparison
  // below true.
  EXPECT_FALSE(ping.IsEmpty());
  EXPECT_EQ(twice.Invoke(5), 0) << "a dead delegate returns a value-initialised result";
  EXPECT_TRUE(ping == Delegate<void()>(&r, &TrackedReceiver::OnPing)) << "identity survives the receiver";
}

TEST(Delegate, EmptyDelegateDoesNothing) {
  const Delegate<int()> empty;
  // The cast gives the null a function pointer type. Such a delegate counts as empty, so calling
  // it below does nothing.
  const Delegate<void()> fromNullFunction(static_cast<void (*)()>(nullptr));
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_FALSE(empty);
  EXPECT_EQ(empty(), 0);
  EXPECT_TRUE(fromNullFunction.IsEmpty());
  fromNullFunction();
}

TEST(AnyDelegate, RunsOnlyForTheExactArgumentTypes) {
  Log log;
  TrackedReceiver r(log);
  const AnyDelegate text = Delegate<void(const std::string&)>(&r, &TrackedReceiver::OnText);
  const AnyDelegate number =
      Delegate<void(int)>(&r, static_cast<void (TrackedReceiver::*)(int)>(&TrackedReceiver::OnValue));

  EXPECT_TRUE(text.TryInvoke(std::string("a")));
  EXPECT_FALSE(text.TryInvoke(1));
  EXPECT_FALSE(number.TryInvoke(1L)) << "long is not int: no conversion";
  // Refused even though r has a bool overload: the delegate was bound to the int one.
  EXPECT_FALSE(number.TryInvoke(true));
  EXPECT_FALSE(number.TryInvoke());
  EXPECT_TRUE(number.TryInvoke(5));
  // Constness and reference do not count as a difference: a by-value std::string parameter accepts
  // a const std::string&.
  EXPECT_TRUE((AnyDelegate(Delegate<void(std::string)>([](std::string) {})).Accepts<const std::string&>()));

  // The four refused calls left no entry.
  EXPECT_EQ(log, (Log{"r.text a", "r.int 5"}));
}

}  // namespace
}  // namespace engine
