#pragma once

// The fixtures of the city and olymp screen tests: the signed-in client's
// fixture with the city's page opening and popup lookups, and the city page
// with taps on its buildings.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <utility>

#include "city/views/CityBuildingView.h"
#include "city/views/CityPage.h"
#include "engine/core/GameObject.h"
#include "game/city/CityController.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "tests/harness/ShellHarness.h"
#include "tests/harness/SignedInClientTest.h"
#include "toolkit/locale/LocaleManager.h"

namespace city_test {

inline std::string Loc(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }
template <class T>
std::string Text(const T& label) {
  return label ? label->text() : "<none>";
}

// Counts "serverRequestSended" for the tests that listen for it; a base ahead
// of the client's fixture, so it outlives the client's bus handlers.
struct AnnouncedRequests {
  int announced = 0;
};

class SignedInClientTest : protected AnnouncedRequests, public hockey_test::SignedInClientTest {
 protected:
  explicit SignedInClientTest(std::string scenario = {}) : hockey_test::SignedInClientTest(std::move(scenario)) {}

  // Opens the page the way the navigator does, waits for `awaited` to reach
  // the stand-in server and then for the client to settle.
  void GotoAndSettle(Tamvire::Game::NavigationPageTypes type, const std::string& awaited) {
    Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(type);
    ASSERT_TRUE(Run([&] { return !client.Peer().Requests(awaited).empty(); }, 600));
    ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); }));
  }
  Tamvire::Game::Popups::IPopup* Shown(Tamvire::Game::PopupType type) const {
    for (Tamvire::Game::Popups::IPopup* popup : Tamvire::Game::Popups::PopupsManager::Instance()->Stack()) {
      if (popup->Type() == type) return popup;
    }
    return nullptr;
  }
  bool Locked() const { return Tamvire::Game::Navigation::PageNavigatorManager::Instance()->IsLocked(); }
  bool HolderOn(Tamvire::Game::Popups::IPopup* popup, const std::string& name) const {
    engine::GameObject* holder = popup->PopupObject().Find("Popup/Holders/" + name);
    return holder != nullptr && holder->activeSelf();
  }
};

// The signed-in client on the city page with its map loaded, and the taps on
// its buildings that open their popups.
class CityBuildingTest : public SignedInClientTest {
 protected:
  using BuildingType = Network::Data::Enums::BuildingType;
  using SignedInClientTest::SignedInClientTest;

  void SetUp() override {
    SignedInClientTest::SetUp();
    if (HasFatalFailure()) return;
    city = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::CityController>();
    ASSERT_NE(city, nullptr);
    Tamvire::Game::Views::Pages::CityPage::GoHere();
    ASSERT_TRUE(Run([&] {
      return Tamvire::Game::Navigation::PageNavigatorManager::Instance()->SelectedPage() ==
                 Tamvire::Game::NavigationPageTypes::City &&
             city->MapLoaded;
    }, 900));
    ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); }));
    page = engine::GameObject::FindObjectOfType<Tamvire::Game::Views::Pages::CityPage>(true);
    ASSERT_NE(page, nullptr);
    RunSeconds(0.3);
  }

  // The building of `type`, ready for the tap that opens its popup: gathered
  // income is taken by a first tap (awaited), the popup opens on the next.
  void ReadyToOpen(BuildingType type, Tamvire::Game::Views::CityBuildingView*& building) {
    building = nullptr;
    for (const auto& view : page->_buildings) {
      if (view && view->_type == type) building = view.Get();
    }
    ASSERT_NE(building, nullptr);
    if (building->_incomeAccGo && building->_incomeAccGo->activeSelf()) {
      Click(building->gameObject());
      ASSERT_TRUE(Run([&] { return !client.Peer().Requests("City/CollectIncome").empty(); }, 600));
      ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); }));
      RunSeconds(1.5);
    }
  }

  Tamvire::Game::Controllers::CityController* city = nullptr;
  Tamvire::Game::Views::Pages::CityPage* page = nullptr;
};

}  // namespace city_test
