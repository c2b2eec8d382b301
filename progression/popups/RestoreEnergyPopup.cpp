/*
 * Runs the energy offer for two popups that share one class, so each widget is tested before use.
 * Start wires the buttons and, where a timer label exists, begins the countdown and fills the lot
 * rows. Purchases go to the server; the answers update the team's data, from which FillOffers
 * redraws the rows. Request answers can arrive after the popup has gone, so their callbacks either
 * test a handle to it or do not use it.
 */
#include "progression/popups/RestoreEnergyPopup.h"

#include <algorithm>
#include <string>

#include "common/renderers/CityOfferRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/progression/DailyTasksController.h"
#include "game/progression/ShopController.h"
#include "game/team/TeamController.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/utils/MathUtils.h"

namespace Tamvire::Game::Views::Popups {

namespace {

using Requests = Assets::Scripts::Network::KVServerRequests;
using Controllers::TeamController;
using Game::Popups::PopupsManager;

// Null when there is no game root yet, so callers need only one null test for both a missing root
// and a missing controller.
template <class Controller>
Controller* Find() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<Controller>() : nullptr;
}

// No shop and no price both come back as an empty optional: Start then leaves the label blank and
// OnPay does nothing.
std::optional<int> RecoveryPrice() {
  auto* shop = Find<Controllers::ShopController>();
  return shop != nullptr ? shop->PriceOf(RestoreEnergyPopup::PriceKey) : std::nullopt;
}

void ShowAlert(std::string_view title) {
  PopupsManager* popups = PopupsManager::Instance();
  if (popups == nullptr) return;
  if (auto* popup = popups->AddPopup(PopupType::AlertPopup, true, true, true)) {
    popup->HideButtons(true, false).SetTitle(title).SetButtonLabels({}, "game.common.closebutton");
  }
}

// The refusal of a lot purchase, by the first text under the empty key.
void ShowLotRefusal(const std::string& code) {
  // "none" ends silently, while a code not listed here falls through to the network error alert.
  if (code == "none") return;
  if (code == "limit") {
    ShowAlert("jqw.popups.shop.limitReached");
  } else if (code == "not_enough_gold") {
    ShowAlert("game.main.popup.title.notenoughgold");
  } else {
    ShowAlert("jqw.popups.rooms.networkError");
  }
}

}  // namespace

// Removes both types because the pay button's code is shared and does not know which of the two
// popups it runs in.
void RestoreEnergyPopup::CloseEnergyPopups() {
  PopupsManager* popups = PopupsManager::Instance();
  if (popups == nullptr) return;
  popups->RemovePopup(PopupType::RestoreEnergyPopup);
  popups->RemovePopup(PopupType::NotEnoughEnergy);
}

void RestoreEnergyPopup::Start() {
  if (mode == Mode::NotInitiated) Randomize();
  // The swap needs both buttons; a template with only one keeps its layout in either mode.
  if (mode == Mode::Flipped && _pay && _watch) {
    engine::GameObject& pay = _pay->gameObject();
    engine::GameObject& watch = _watch->gameObject();
    // Saved first, since the next line overwrites the pay button's position.
    const engine::Vector3 place = pay.localPosition();
    pay.localPosition(watch.localPosition());
    watch.localPosition(place);
  }
  const engine::Handle<RestoreEnergyPopup> self(this);
  if (_basePopupControls.noButton) {
    _basePopupControls.noButton->onClick().AddListener([self] {
      if (self) self->HidePopup();
    });
  }
  if (_pay) {
    _pay->onClick().AddListener([self] {
      if (self) self->OnPay();
    });
  }
  if (_show) {
    _show->onClick().AddListener([self] {
      if (self) self->ShowPay();
    });
  }
  if (_price) {
    const std::optional<int> price = RecoveryPrice();
    _price->text(price ? std::to_string(*price) : std::string());
  }
  if (_timer) {
    // The popup's own tick ends with the popup.
    SetSecondsTickUpdate([](Game::Popups::IPopup& popup) { static_cast<RestoreEnergyPopup&>(popup).OnTick(); });
    // Called once by hand so the label is filled before the first tick. FillOffers follows because
    // OnTick reaches it only when the countdown has run out.
    OnTick();
    FillOffers();
  }
}

void RestoreEnergyPopup::OnTick() {
  auto* daily = Find<Controllers::DailyTasksController>();
  // Daily data without a reset time (0) has no countdown and renews nothing.
  if (daily == nullptr || daily->Model() == nullptr || daily->Model()->Time <= 0 || !_timer) return;
  const std::int64_t left = GameTimer::TimeLeftSeconds(daily->Model()->Time);
  _timer->text(ZRTools::Utils::MathUtils::SecondsToTimeString(std::max<std::int64_t>(0, left)));
  // With 1 second left the text is updated and nothing more happens; at 0 or below the renewal
  // runs. The flag is never cleared here, so later ticks at zero only rewrite the label.
  if (left >= 1 || _isUpdating) return;
  // The lots' daily limits renew with the daily tasks: once per popup, the
  // used counts start again and the day's data reloads in the background.
  _isUpdating = true;
  if (auto* team = Find<TeamController>(); team != nullptr && team->TeamData() != nullptr && team->TeamData()->EnergyLots) {
    for (auto& lot : *team->TeamData()->EnergyLots) lot.LimitUsed = 0;
  }
  // Shows the cleared counts at once; the callback below fills the rows again when the reloaded
  // data is in.
  FillOffers();
  const engine::Handle<RestoreEnergyPopup> self(this);
  daily->GetTasksData(
      [self] {
        if (self) self->FillOffers();
      },
      true);
}

void RestoreEnergyPopup::FillOffers() {
  auto* team = Find<TeamController>();
  std::vector<Network::Data::ResultModels::UserEnergyLot> lots;
  if (team != nullptr && team->TeamData() != nullptr && team->TeamData()->EnergyLots) lots = *team->TeamData()->EnergyLots;
  // Sorts a local copy, so the team's own list keeps its order. Amounts 50, 10, 20 fill the rows
  // as 10, 20, 50, and equal amounts keep their relative order.
  std::stable_sort(lots.begin(), lots.end(), [](const auto& a, const auto& b) { return a.Amount < b.Amount; });
  const engine::Handle<RestoreEnergyPopup> self(this);
  for (std::size_t i = 0; i < _offerRenderers.size(); ++i) {
    CityOfferRenderer* row = _offerRenderers[i].Get();
    if (row == nullptr) continue;
    // Fewer lots than rows: the rows left over hide.
    row->gameObject().SetActive(i < lots.size());
    // With two lots and three rows, rows 0 and 1 get data and row 2 has just been hidden, so
    // lots[2] is never read.
    if (i >= lots.size()) continue;
    row->SetData(lots[i], [self](int amount) {
      if (self) self->OnBuy(amount);
    });
  }
}

void RestoreEnergyPopup::OnBuy(int amount) {
  const engine::Handle<RestoreEnergyPopup> self(this);
  Requests::BuyEnergyLot(amount, [self, amount](Requests::Result<int> result) {
    if (!result.IsSuccess()) {
      const std::vector<std::string> codes = result.GetErrorMessages("");
      // An alert needs a reason code from the server; a failure without one is only logged.
      if (!result.ErrorMessages().empty() && !codes.empty()) {
        ShowLotRefusal(codes.front());
      } else {
        engine::Log::Warning("RestoreEnergyPopup: the energy lot {} was not bought and the answer says no reason", amount);
      }
      return;
    }
    auto* team = Find<TeamController>();
    if (team == nullptr || team->TeamData() == nullptr) return;
    if (team->TeamData()->EnergyLots) {
      for (auto& lot : *team->TeamData()->EnergyLots) {
        // The amount is the key, so the count goes up on the first lot that matches and the search
        // stops.
        if (lot.Amount == amount) {
          ++lot.LimitUsed;
          break;
        }
      }
    }
    if (self) self->FillOffers();
    // The answer's energy is the server's; the change is announced with it.
    team->UpdateEnergyValue(result.Data);
    // Read after UpdateEnergyValue: a purchase that brings the team to MaxEnergy closes the popup,
    // a smaller one leaves it open for another lot.
    if (self && team->TeamData()->energy() >= TeamController::MaxEnergy) self->HidePopup();
  });
}

void RestoreEnergyPopup::OnPay() {
  if (_callback) {
    // Copied to a local so that the call after HidePopup does not depend on this popup's member.
    // The opener takes over completely: no price, gold check or request happens here.
    const std::function<void(bool)> callback = _callback;
    HidePopup();
    callback(true);
    return;
  }
  const std::optional<int> price = RecoveryPrice();
  if (!price) return;
  auto* team = Find<TeamController>();
  if (team == nullptr) return;
  // Too little gold leads to the shop page, and no request is sent.
  if (!team->CanBuyForGold(*price)) {
    if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(NavigationPageTypes::Shop);
    CloseEnergyPopups();
    return;
  }
  if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->PlaySFX(BuySound, 1, 1);
  // Captures nothing and looks the team up again when the answer comes, so it works whether or not
  // this popup still exists. Both popups close on success and on failure alike.
  Requests::BuyEnergy([](Requests::Result<int> result) {
    if (result.IsSuccess()) {
      if (auto* current = Find<TeamController>()) current->UpdateEnergyValue(result.Data);
    }
    CloseEnergyPopups();
  });
}

void RestoreEnergyPopup::ShowPay() {
  PopupsManager* popups = PopupsManager::Instance();
  if (popups == nullptr) return;
  // The notice goes before the offer is added, so the two are not stacked.
  popups->RemovePopup(PopupType::NotEnoughEnergy);
  popups->AddPopup(PopupType::RestoreEnergyPopup);
}

}  // namespace Tamvire::Game::Views::Popups
