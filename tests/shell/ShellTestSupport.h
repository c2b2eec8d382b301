#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/network/GSManager.h"
#include "shell/root/GameRoot.h"
#include "shell/signin/GSAuthorizationBehavior.h"
#include "tests/harness/ShellHarness.h"
#include "tests/shell/RecordingComposition.h"
#include "toolkit/events/EventsManager.h"

namespace shell_test {

// The bus events of the sign-in and the network manager, in the order raised,
// each with the simulated time it came at.
class BusRecord {
 public:
  BusRecord();
  std::vector<std::string> Names() const;
  int Count(std::string_view name) const;
  double TimeOf(std::string_view name, int occurrence = 0) const;

 private:
  struct Raised {
    std::string name;
    double time;
  };
  std::vector<Raised> raised_;
};

// A harness over the recording composition.
struct RecordedClient {
  explicit RecordedClient(hockey_test::HarnessOptions options = {});

  std::shared_ptr<RecordingComposition> composition;
  hockey_test::ShellHarness harness;

  Tamvire::Game::GameRoot* Root() const;
  Tamvire::Game::GSManager* Manager() const;
  Tamvire::Game::GSAuthorizationBehavior* Auth() const;
};

hockey_test::HarnessOptions WithScenario(std::string scenario);
hockey_test::HarnessOptions WithStored(std::vector<std::pair<std::string, int>> ints,
                                       std::vector<std::pair<std::string, std::string>> strings = {});

// The fixture sign-in reply, with one text replaced.
std::string SignInFixture(std::string_view from = {}, std::string_view to = {});

}  // namespace shell_test
