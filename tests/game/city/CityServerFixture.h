#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/city/CareerController.h"
#include "game/city/CityController.h"
#include "game/progression/TutorialProgress.h"
#include "tests/game/team/EPSServerFixture.h"

// The city and career controllers against the stand-in server, beside the
// squad, team and season controllers of the squad fixture.
namespace city_test {

using namespace team_test;
using Tamvire::Game::Controllers::CareerController;
using Tamvire::Game::Controllers::CityController;
using Tamvire::Game::Controllers::TutorialProgress;
using BuildingType = Network::Data::Enums::BuildingType;

// Public, so the table rows can reach the fixture through a reference.
class CityServerTest : public EPSServerTest {
 public:
  using EPSServerTest::AlertsOf;
  using EPSServerTest::announced;
  using EPSServerTest::client;
  using EPSServerTest::eps;
  using EPSServerTest::Reserve;
  using EPSServerTest::Squad;
  using EPSServerTest::team;

  void SetUp() override {
    EPSServerTest::SetUp();
    NewCity();
    // Steps and callbacks go into one list, so a test sees their order.
    TutorialProgress::SetReporter(
        [this](TutorialProgress::TutorialStepType step) { events.push_back("step " + std::to_string(int(step))); });
  }
  void TearDown() override {
    TutorialProgress::SetReporter({});
    EPSServerTest::TearDown();
  }

  // A city and a career controller that hold nothing yet, on a root with the
  // squad and team controllers.
  void NewCity() {
    city = std::make_unique<CityController>();
    career = std::make_unique<CareerController>();
    cityRoot = std::make_unique<ControllersRoot>(
        std::vector<Tamvire::Game::Controllers::IGameController*>{&team, &season, &eps, city.get(), career.get()});
    city->Initialize(cityRoot.get());
    career->Initialize(cityRoot.get());
  }
  // Runs an operation and waits for its request and every reply.
  void Run(const std::function<void()>& operation) {
    const std::size_t recorded = client.Peer().RecordedCount();
    operation();
    ASSERT_TRUE(client.StepUntil([&] { return client.Peer().RecordedCount() > recorded; }));
    Settle();
  }
  // A fresh club and a city loaded from the fixture's map, with its meta;
  // no requests, busy events or steps recorded.
  void LoadedCity() {
    Fresh();
    NewCity();
    Run([this] { city->LoadMap({}); });
    ASSERT_TRUE(city->MapLoaded);
    client.Peer().ClearRequests();
    announced = 0;
    events.clear();
  }
  // The last request on the path.
  peer::RecordedRequest Last(const std::string& path) {
    const auto requests = client.Peer().Requests(path);
    return requests.empty() ? peer::RecordedRequest{} : requests.back();
  }
  const CityController::BuildingDto& Building(BuildingType type) const {
    static const CityController::BuildingDto none;
    const auto* found = city->FindBuilding(type);
    return found != nullptr ? *found : none;
  }

  std::unique_ptr<CityController> city;
  std::unique_ptr<CareerController> career;
  std::unique_ptr<ControllersRoot> cityRoot;
  Strings events;
};

}  // namespace city_test
