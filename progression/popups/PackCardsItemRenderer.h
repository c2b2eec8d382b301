#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Popups {

// A pack row of the packs popup: the pack's picture and texts, its price in
// coins, its buy button and the players-pack bundle button of its kind (1
// regular, 2 red). A bundle tap raises "PayPackBundleEvt" with the kind only
// while a bundle of that kind is counted as available.
class PackCardsItemRenderer final : public engine::Component {
 public:
  static constexpr std::string_view PayPackBundleEvent = "PayPackBundleEvt";
  static constexpr std::string_view BuyPlayersPacksBundleEvent = "PackCardsItemRenderer.BuyPlayersPacksBundle";
  static constexpr std::string_view UpdateAvailablePlayersPacksEvent = "PackCardsItemRenderer.UpdateAvailablePlayersPacks";
  static constexpr std::string_view BundleLabelKey = "game.popups.paypackcards.availablePlayersPacks";

  // The bundle kind; -1 for a row without one.
  int playersPackIdx = -1;
  int availablePlayersPacks = 0;
  int availablePlayersPacks2 = 0;

  engine::Handle<engine::Image> _packImage;
  engine::Handle<engine::Label> _mainInfo;
  engine::Handle<engine::Label> _additionalInfo;
  engine::Handle<engine::Label> _priceText;
  engine::Handle<engine::Button> _packButton;
  engine::Handle<engine::Button> _bundleButton;
  engine::Handle<engine::Label> _playersPackBundleLabel;

  // Keeps both counts; the row's own count, from 1, titles its bundle label.
  void UpdatePlayersPacksBundleButton(int availablePacks, int availablePacks2);
  void PayPlayersPackByndleHandler();
  // Writes the price of one pack of the row's kind (empty when unknown) and
  // hands taps on the pack button to `buy` with the kind.
  void SetPack(std::function<void(int kind)> buy);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int AvailableOfKind() const;

  std::function<void(int)> _buy;
};

}  // namespace Tamvire::Game::Popups
