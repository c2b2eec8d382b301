#pragma once

#include <functional>
#include <memory>

#include "data/records/RecordSupport.h"
#include "data/records/city/CareerDto.h"
#include "engine/events/LifetimeToken.h"
#include "net/rest/HttpRequestResult.h"
#include "shell/controllers/IGameController.h"

namespace Tamvire::Game::Controllers {

// The career ladder: holds the club's career record (the ladder, its match
// tokens and the excellence tree's currencies), sends the three "Career/"
// requests and applies their answers; a failed answer changes nothing and
// does not call back. A career match that changes the hall of fame's income
// writes it into the city's building and has the city redraw. Main thread
// only.
class CareerController final : public IGameController, public engine::LifetimeToken {
 public:
  using CareerDto = Network::Data::DataModels::Career::CareerDto;
  using CareerMetaDto = Network::Data::DataModels::Career::CareerMetaDto;
  using MatchInfoDto = Network::Data::DataModels::Career::MatchInfoDto;
  using MatchResult = Network::HttpRequestResult<std::shared_ptr<MatchInfoDto>>;
  using Action = std::function<void()>;

  // The bus events a match with a new hall of fame income raises.
  static constexpr const char* BuildingUpdateViewEvent = "Building.UpdateView";
  static constexpr const char* CityShowPopupEvent = "City.ShowPopup";

  CareerController() = default;
  CareerController(const CareerController&) = delete;
  CareerController& operator=(const CareerController&) = delete;

  void Initialize(IGameRoot* root) override { root_ = root; }
  // Keeps the record, the captain-level table and the update flag.
  void Reset() override {}

  // True when the held record may be out of date; the excellence tree's
  // buttons load it again then. Only a successful GetUserInfo clears it.
  bool NeedUpdate = false;
  // The career record; null until the first load.
  std::shared_ptr<CareerDto> Model;
  // The captain-level table, kept from the first answer that carried one.
  Network::Data::SharedList<CareerMetaDto> Meta;

  // Loads the record in the background, asking for the captain-level table
  // until one has arrived.
  void GetUserInfo(Action callback);
  // Buys match tokens; price is the caller's (the server prices the purchase).
  void BuyTokens(int count, int price, Action callback);
  // Plays the next bot; the callback gets the whole result.
  void PlayMatch(std::function<void(const MatchResult&)> callback);
  // Replaces the record (the excellence study's answers carry one).
  void SetModel(std::shared_ptr<CareerDto> model) { Model = std::move(model); }

 private:
  IGameRoot* root_ = nullptr;
};

}  // namespace Tamvire::Game::Controllers
