#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shell/popups/BasePopup.h"

namespace Tamvire::Game::Views {
class CityOfferRenderer;
}  // namespace Tamvire::Game::Views

namespace Tamvire::Game::Views::Popups {

// The energy offer, carried by the restore popup and the not-enough-energy
// popup alike; each template holds only the widgets it shows and every one
// is used only when present. The full restore is paid for in gold at the
// in-game price "EnergyRecoveryPriceInGold" (by the opener when it set a
// callback, by the popup itself otherwise). The restore popup also sells the
// team's energy lots, one row each, counting down to the daily reset that
// renews their limits.
class RestoreEnergyPopup final : public Game::Popups::BasePopup {
 public:
  // Where the pay and watch buttons sit; one choice for the whole run.
  enum class Mode { NotInitiated = 0, Normal = 1, Flipped = 2 };
  static inline Mode mode = Mode::NotInitiated;
  // Keeps the layout's own places; the main screen calls it after a full
  // restore, the popup when nothing chose yet.
  static void Randomize() { mode = Mode::Normal; }

  static constexpr std::string_view PriceKey = "EnergyRecoveryPriceInGold";
  static constexpr std::string_view BuySound = "buyenergy";

  // The opener's answer to the pay button: true hands the full restore to it.
  void SetCallback(std::function<void(bool)> callback) { _callback = std::move(callback); }

  void OnPay();
  // Leaves the not-enough-energy popup for the restore popup.
  void ShowPay();
  // One row per energy lot, smallest amount first; rows without a lot hide.
  void FillOffers();
  void OnTick();
  // Buys the lot of this amount (the lot's key on the server).
  void OnBuy(int amount);

  engine::Handle<engine::Button> _pay;
  engine::Handle<engine::Button> _watch;
  engine::Handle<engine::Button> _show;
  engine::Handle<engine::GameObject> _noVideo;
  engine::Handle<engine::GameObject> _watchButton;
  engine::Handle<engine::Label> _price;
  engine::Handle<engine::Label> _timer;
  std::vector<engine::Handle<CityOfferRenderer>> _offerRenderers;

  bool IsUpdating() const { return _isUpdating; }

 protected:
  void Start() override;

 private:
  // Both energy popups go: after a full restore, and on the way to the shop.
  static void CloseEnergyPopups();

  std::function<void(bool)> _callback;
  bool _isUpdating = false;
};

}  // namespace Tamvire::Game::Views::Popups
