#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Timers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shell/popups/BasePopup.h"

namespace BrelloqDraskel::Data::InfoModels {
struct UpdateCurrenciesInfoModel;
}  // namespace BrelloqDraskel::Data::InfoModels

namespace Tamvire::Game::Popups {

// Ten packs at once: ten regular (blue) or ten red packs for coins, or ten
// season-mode packs for season coins. Prices are ten times the in-game price
// of one pack; while a season runs the popup also shows the season coins the
// ten regular or red packs bring. The goods open in the reveal's ten-pack
// layout on top.
class Packsx10Popup final : public BasePopup {
 public:
  static constexpr std::string_view RegularPriceKey = "RegularPackPriceInMoney";
  static constexpr std::string_view RedPriceKey = "SeasonPackPriceInMoney";
  static constexpr float PriceRetrySeconds = 5;
  static constexpr int Packs = 10;

  // Writes both coin prices and, when `seasonActive`, the season coins; while
  // the price list is missing it tries again 5 seconds later.
  void SetPackPrices(bool seasonActive);
  void OnBluePackOpened();
  void OnRedPackOpened();
  void OpenSeasonPack();

  engine::Handle<engine::Button> _packBlueButton;
  engine::Handle<engine::Button> _packRedButton;
  engine::Handle<engine::Button> _packSeasonButton;
  engine::Handle<engine::Label> _packBluePrice;
  engine::Handle<engine::Label> _packRedPrice;
  engine::Handle<engine::Label> _packSeasonCost;
  engine::Handle<engine::Label> _seasonBlue;
  engine::Handle<engine::Label> _seasonRed;
  engine::Handle<engine::GameObject> _seasonBlueGo;
  engine::Handle<engine::GameObject> _seasonRedGo;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnSeasonStatus(bool active);
  void OnCurrencies(std::shared_ptr<BrelloqDraskel::Data::InfoModels::UpdateCurrenciesInfoModel> message);
  void OpenCoinPack(bool red);

  engine::DelayedCall _priceRetry;
};

}  // namespace Tamvire::Game::Popups
