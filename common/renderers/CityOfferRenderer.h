#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/records/SignInResultModel.h"
#include "data/records/city/CityDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Tamvire::Game::Views {

// A buy row: an olymp shop offer of the city (tokens for city currency, with
// the purchases left today) or an energy lot. The row's owner buys and
// refills it; Buy hands it the offer's id or the lot's amount.
class CityOfferRenderer final : public engine::Component {
 public:
  using CityOffer = Network::Data::DataModels::CityOffer;
  using UserEnergyLot = Network::Data::ResultModels::UserEnergyLot;

  engine::Handle<engine::Label> _amount;
  engine::Handle<engine::Label> _limit;
  engine::Handle<engine::Label> _price;
  engine::Handle<engine::Button> _buy;

  void SetData(const CityOffer& offer, int limitUsed, std::function<void(int)> callback);
  void SetData(const UserEnergyLot& offer, std::function<void(int)> callback);
  void Buy();

  // The plural key of a token amount: "shop.city.tokensLbl.1", ".2" or ".5".
  static std::string TokensKey(int amount);

 protected:
  void Awake() override;

 private:
  void WriteLimit(int limit, int used, int price);

  std::optional<CityOffer> _offer;
  std::optional<UserEnergyLot> _lot;
  int _limitUsed = 0;
  std::function<void(int)> _callback;
};

}  // namespace Tamvire::Game::Views
