#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/rest/facade/KVServerRequests.h"
#include "tests/net/rest/RestTestSupport.h"
#include "tests/peer/PeerServer.h"
#include "toolkit/events/EventsManager.h"

namespace facade_test {

using Facade = Assets::Scripts::Network::KVServerRequests;

// Reaches the facade's protected test hook.
struct FacadeAccess : Facade {
  using Facade::ResetStateForTests;
};

// A result delegate of any result type that counts its calls and notes them
// in the shared trace, after the busy events that came before it.
struct Done {
  std::shared_ptr<int> calls = std::make_shared<int>(0);
  std::shared_ptr<std::vector<std::string>> trace;

  template <class TResult>
  void operator()(TResult&&) const {
    ++*calls;
    if (trace) trace->push_back("callback");
  }
};

// Each test talks to its own stand-in server: the facade instance lives for
// the whole process, so the test points its base address at the server. The
// busy events are written to `trace` as "sent N", "received N" and "error CODE".
class FacadeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(Facade::ConfigureHost(server.BaseUrl()));
    FacadeAccess::ResetStateForTests();
    Facade::Instance().SetDefaultHeader("Authorization", std::nullopt);
    auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
    bus.Clear();
    bus.Add<int>(Facade::RequestSendedEvent,
                 [t = trace](int token) { t->push_back("sent " + std::to_string(token)); });
    bus.Add<int>(Facade::ResponceRecievedEvent,
                 [t = trace](int token) { t->push_back("received " + std::to_string(token)); });
    bus.Add<Facade::ErrorMessageMap>(
        Facade::ResponceErrorEvent, [t = trace](const Facade::ErrorMessageMap& map) {
          const auto codes = map.find("");
          t->push_back("error " +
                       (codes == map.end() || codes->second.empty() ? std::string() : codes->second[0]));
        });
  }
  void TearDown() override { ZRTools::EventsSystem::EventsManager::Instance().Clear(); }

  // Waits for `count` more callbacks to be queued, then runs them as the frame loop would.
  bool Deliver(std::size_t count = 1) {
    const bool arrived = queue.WaitForPosted(count);
    queue.Drain();
    return arrived;
  }

  Done Counter() const { return Done{std::make_shared<int>(0), trace}; }

  rest_test::TestMainQueue queue;
  rest_test::LogCapture log;
  peer::PeerServer server;
  std::shared_ptr<std::vector<std::string>> trace = std::make_shared<std::vector<std::string>>();
};

}  // namespace facade_test
