#pragma once

#include <string>
#include <utility>

#include "engine/ui/Label.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "tests/harness/SignedInClientTest.h"

namespace social_test {

using Tamvire::Game::NavigationPageTypes;

// The signed-in client on the main scene, the stand-in's clock following the
// client's server time frame by frame; Run waits 600 frames unless told.
class SocialClientTest : public hockey_test::SignedInClientTest {
 protected:
  explicit SocialClientTest(std::string scenario = {}) : SignedInClientTest(std::move(scenario), 600) {}

  static NavigationPageTypes Shown() {
    return Tamvire::Game::Navigation::PageNavigatorManager::Instance()->SelectedPage();
  }

  static void Goto(NavigationPageTypes page) {
    Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(page);
  }

  static std::string Text(const engine::Label* label) { return label ? label->text() : std::string("<none>"); }
};

}  // namespace social_test
