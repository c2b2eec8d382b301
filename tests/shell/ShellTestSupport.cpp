/*
 * Records global bus events and builds clients whose harness runs over a RecordingComposition. A
 * BusRecord subscribes in its constructor and misses anything raised earlier, so tests create it
 * before they start the harness. The remaining helpers prepare harness options and the sign-in
 * reply that a test scripts.
 */
#include "tests/shell/ShellTestSupport.h"

#include "engine/core/Time.h"
#include "shell/session/GlobalEventTypes.h"

namespace shell_test {

using Tamvire::Game::GlobalEventTypes;
using ZRTools::EventsSystem::EventsManager;

BusRecord::BusRecord() {
  EventsManager& bus = EventsManager::Instance();
  for (std::string_view name :
       {GlobalEventTypes::TechWorksActivated, GlobalEventTypes::ObsoleteVersion, GlobalEventTypes::YouBanned,
        GlobalEventTypes::InternetConnectionLost, GlobalEventTypes::InternetConnectionExist}) {
    // The handlers capture this, so the record must stay at its address for as long as the bus can
    // raise these events.
    bus.Add<>(name, [this, name] { raised_.push_back({std::string(name), engine::Time::time()}); });
  }
  for (std::string_view name :
       {GlobalEventTypes::ServerRequestSended, GlobalEventTypes::ServerResponceRecieved}) {
    bus.Add<int>(name, [this, name](const int& key) {
      // The key joins the name, as in "serverRequestSended 0". Count and TimeOf compare whole
      // strings, so callers must include it.
      raised_.push_back({std::string(name) + " " + std::to_string(key), engine::Time::time()});
    });
  }
  // Subscribed with its own payload type; the messages are dropped and only the fact and time of
  // the error are kept.
  bus.Add<Network::ErrorMessageMap>(
      GlobalEventTypes::ServerResponceError, [this](const Network::ErrorMessageMap&) {
        raised_.push_back({std::string(GlobalEventTypes::ServerResponceError), engine::Time::time()});
      });
}

std::vector<std::string> BusRecord::Names() const {
  std::vector<std::string> names;
  for (const Raised& r : raised_) names.push_back(r.name);
  return names;
}

int BusRecord::Count(std::string_view name) const {
  int count = 0;
  for (const Raised& r : raised_) count += r.name == name ? 1 : 0;
  return count;
}

double BusRecord::TimeOf(std::string_view name, int occurrence) const {
  for (const Raised& r : raised_) {
    // occurrence counts from 0 and drops only on a matching name. With 1, the first match fails
    // the test and lowers it to 0, and the second match returns its time. Too few matches give -1.
    if (r.name == name && occurrence-- == 0) return r.time;
  }
  return -1;
}

namespace {

hockey_test::HarnessOptions WithComposition(hockey_test::HarnessOptions options,
                                            const std::shared_ptr<RecordingComposition>& composition) {
  options.composition = composition;
  return options;
}

}  // namespace

// The composition is declared, and so created, before the harness that receives it. Both share it,
// which lets a test change its fields between construction and Start.
RecordedClient::RecordedClient(hockey_test::HarnessOptions options)
    : composition(std::make_shared<RecordingComposition>()),
      harness(WithComposition(std::move(options), composition)) {}

// Null while no root exists, so tests can use it as the condition to step towards.
Tamvire::Game::GameRoot* RecordedClient::Root() const {
  return dynamic_cast<Tamvire::Game::GameRoot*>(Tamvire::Game::GameRoot::Instance());
}

Tamvire::Game::GSManager* RecordedClient::Manager() const {
  Tamvire::Game::GameRoot* root = Root();
  // The root is checked first because it is dereferenced to reach the manager; the result stays
  // null until both exist.
  return root != nullptr ? dynamic_cast<Tamvire::Game::GSManager*>(root->NetManager()) : nullptr;
}

Tamvire::Game::GSAuthorizationBehavior* RecordedClient::Auth() const {
  return Tamvire::Game::GSAuthorizationBehavior::Instance();
}

hockey_test::HarnessOptions WithScenario(std::string scenario) {
  hockey_test::HarnessOptions options;
  options.scenario = std::move(scenario);
  return options;
}

hockey_test::HarnessOptions WithStored(std::vector<std::pair<std::string, int>> ints,
                                       std::vector<std::pair<std::string, std::string>> strings) {
  hockey_test::HarnessOptions options;
  options.storedInts = std::move(ints);
  options.storedStrings = std::move(strings);
  return options;
}

std::string SignInFixture(std::string_view from, std::string_view to) {
  std::ifstream file(hockey_test::PeerFolder() / "fixtures" / "Account" / "DeviceSignIn.json");
  std::stringstream text;
  text << file.rdbuf();
  std::string body = text.str();
  // Only the first occurrence is replaced. With an empty from, or one the fixture does not
  // contain, the body comes back unchanged.
  if (!from.empty()) {
    const auto at = body.find(from);
    if (at != std::string::npos) body.replace(at, from.size(), to);
  }
  return body;
}

}  // namespace shell_test
