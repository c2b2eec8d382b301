/*
 * Sells packs ten at a time, for coins or for season coins. Start and the hub's season messages
 * both lead to SetPackPrices, which keeps retrying until the shop's price list has arrived and
 * then fills the labels. A tap first checks the player's balance and shows an alert if it is too
 * low; otherwise the squad or season controller opens the packs, and its callback puts the reveal
 * on top of this popup. Closing the reveal raises an event so that the lists behind it can update.
 */
#include "progression/popups/Packsx10Popup.h"

#include <cmath>
#include <string>

#include "data/records/PackDto.h"
#include "data/records/UserRecords.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformServices.h"
#include "game/matches/SeasonController.h"
#include "game/progression/ShopController.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "net/realtime/hub/WSChat.h"
#include "progression/popups/OpenedStaffPackPopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Popups {

namespace {

using PackDto = Network::Data::ResultModels::Dtos::PackDto;

template <class Controller>
Controller* Find() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<Controller>() : nullptr;
}

std::optional<int> PriceOf(std::string_view key) {
  auto* shop = Find<Controllers::ShopController>();
  return shop != nullptr ? shop->PriceOf(key) : std::nullopt;
}

// A price list that exists but is empty counts as not loaded, so the retry goes on in that case
// too.
bool PricesLoaded() {
  auto* shop = Find<Controllers::ShopController>();
  return shop != nullptr && shop->InGamePrices && !shop->InGamePrices->empty();
}

std::shared_ptr<Network::Data::ResultModels::Dtos::SeasonTeamDto> SeasonTeam() {
  auto* season = Find<Controllers::SeasonController>();
  return season != nullptr ? season->ModelSimple() : nullptr;
}

void WriteText(const engine::Handle<engine::Label>& label, std::string text) {
  if (label) label->text(std::move(text));
}

void ShowAlert(std::string_view title) {
  PopupsManager* popups = PopupsManager::Instance();
  if (popups == nullptr) return;
  if (IPopup* popup = popups->AddPopup(PopupType::AlertPopup, true, true, true)) {
    popup->HideButtons(true, false).SetTitle(title).SetButtonLabels({}, "game.common.closebutton");
  }
}

// The ten-pack reveal on top; `onClose` runs when it is closed.
void ShowReveal(std::shared_ptr<PackDto> pack, std::function<void()> onClose) {
  PopupsManager* popups = PopupsManager::Instance();
  IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::OpenedStaffPackPopup, true, true, true) : nullptr;
  if (popup == nullptr) return;
  popup->SetCallbacks({}, std::move(onClose));
  if (auto* reveal = popup->As<OpenedStaffPackPopup>()) reveal->SetDataX10(std::move(pack));
}

}  // namespace

void Packsx10Popup::Awake() {
  ::WSChat& hub = ::WSChat::Instance();
  hub.OnUpdateSeasonStatusReceived += engine::MakeDelegate(this, &Packsx10Popup::OnSeasonStatus);
  hub.OnUpdateCurrenciesReceived += engine::MakeDelegate(this, &Packsx10Popup::OnCurrencies);
  // The listeners hold a handle and test it at the tap, so one that outlives the popup does
  // nothing.
  const engine::Handle<Packsx10Popup> self(this);
  if (_basePopupControls.noButton) {
    _basePopupControls.noButton->onClick().AddListener([self] {
      if (self) self->HidePopup();
    });
  }
  if (_packBlueButton) {
    _packBlueButton->onClick().AddListener([self] {
      if (self) self->OnBluePackOpened();
    });
  }
  if (_packRedButton) {
    _packRedButton->onClick().AddListener([self] {
      if (self) self->OnRedPackOpened();
    });
  }
  if (_packSeasonButton) {
    _packSeasonButton->onClick().AddListener([self] {
      if (self) self->OpenSeasonPack();
    });
  }
}

void Packsx10Popup::OnDestroy() {
  ::WSChat& hub = ::WSChat::Instance();
  // The hub is a shared instance, so both delegates added in Awake have to come off here, or it
  // would go on calling a destroyed popup.
  hub.OnUpdateSeasonStatusReceived -= engine::MakeDelegate(this, &Packsx10Popup::OnSeasonStatus);
  hub.OnUpdateCurrenciesReceived -= engine::MakeDelegate(this, &Packsx10Popup::OnCurrencies);
  _priceRetry.Cancel();
  BasePopup::OnDestroy();
}

void Packsx10Popup::Start() {
  // The season pack's price comes from the game constants, not the shop's price list, so it is
  // written once and needs no retry.
  WriteText(_packSeasonCost, std::to_string(GameData::GSConstData().SeasonPackPrice() * Packs));
  // Having a season team stands for a running season until the hub reports a status.
  SetPackPrices(SeasonTeam() != nullptr);
}

void Packsx10Popup::OnSeasonStatus(bool active) { SetPackPrices(active); }

// The hub's wallet is the server's: the coins are replaced, counting over 5 s.
void Packsx10Popup::OnCurrencies(std::shared_ptr<BrelloqDraskel::Data::InfoModels::UpdateCurrenciesInfoModel> message) {
  if (!message) return;
  if (auto* team = Find<Controllers::TeamController>()) team->AddCoins(message->Money, 5, false);
}

void Packsx10Popup::SetPackPrices(bool seasonActive) {
  if (!PricesLoaded()) {
    const engine::Handle<Packsx10Popup> self(this);
    // The retry carries the same season flag back into this method, so the polling repeats until
    // the list arrives or OnDestroy cancels it.
    engine::Timers::Replace(_priceRetry, PriceRetrySeconds, [self, seasonActive] {
      if (self) self->SetPackPrices(seasonActive);
    });
    return;
  }
  // An unknown price gives an empty text; a price of 150 gives "1500".
  const auto tenTimes = [](std::optional<int> price) { return price ? std::to_string(*price * Packs) : std::string(); };
  WriteText(_packBluePrice, tenTimes(PriceOf(RegularPriceKey)));
  WriteText(_packRedPrice, tenTimes(PriceOf(RedPriceKey)));
  if (_seasonBlueGo) _seasonBlueGo->SetActive(seasonActive);
  if (_seasonRedGo) _seasonRedGo->SetActive(seasonActive);
  // The season amounts sit in the two holders just hidden, so without a season there is nothing
  // more to write.
  if (!seasonActive) return;
  const auto& constants = GameData::GSConstData();
  const auto season = SeasonTeam();
  // A purchased boost of 20 percent gives 1.2; no season team, or an unset boost flag, gives 1.
  const double factor = season && season->BoostPurchased.value_or(false) ? 1 + constants.SeasonBoostPerc() / 100.0 : 1;
  const auto coins = [factor](int perPack) {
    // Rounding up happens per pack, before the multiplication by ten. With 7 coins a pack and a 15
    // percent boost, 8.05 becomes 9 and the label shows 90, where rounding the total would show
    // 81.
    return std::to_string(static_cast<long long>(std::ceil(factor * perPack)) * Packs);
  };
  WriteText(_seasonBlue, coins(constants.SeasonPackBlue()));
  WriteText(_seasonRed, coins(constants.SeasonPackRed()));
}

void Packsx10Popup::OnBluePackOpened() { OpenCoinPack(false); }

void Packsx10Popup::OnRedPackOpened() { OpenCoinPack(true); }

// Checks the coins for ten packs, then has the squad controller open them. A price of 150 needs
// 1500 coins, and a known price with no team controller counts as not enough.
void Packsx10Popup::OpenCoinPack(bool red) {
  const std::optional<int> price = PriceOf(red ? RedPriceKey : RegularPriceKey);
  auto* team = Find<Controllers::TeamController>();
  // Without the price list the purchase goes on and the server decides.
  if (price && (team == nullptr || !team->CanBuyForCoins(*price * Packs))) {
    ShowAlert("game.main.popup.title.notenoughmoney");
    return;
  }
  auto* squad = Find<Controllers::EPSController>();
  if (squad == nullptr) return;
  // Works for both kinds: it shows the reveal first, then reports the opening twice, once as a
  // general event with the type as a parameter and once under a name such as "OpenPack-Red-x10".
  auto opened = [red](const std::shared_ptr<PackDto>& pack) {
    ShowReveal(pack, [] {
      ZRTools::EventsSystem::EventsManager::Instance().Call(std::string_view("UpdateCollectionListsVisual"), true);
    });
    const std::string type = red ? "Red" : "Regular";
    auto& analytics = engine::PlatformServices::Analytics();
    analytics.TrackEvent("OpenPackX10", {{"PackType", type}});
    analytics.TrackEvent("OpenPack-" + type + "-x10");
  };
  if (red) {
    squad->OpenRedPack(opened, true);
  } else {
    squad->OpenBluePack(opened, true);
  }
}

// The price here comes from the constants, so unlike a coin purchase this check is not skipped
// when the shop's list is missing. At 3 season coins a pack the team needs 30.
void Packsx10Popup::OpenSeasonPack() {
  const auto season = SeasonTeam();
  auto* controller = Find<Controllers::SeasonController>();
  // Season packs are bought with season coins, which only a running season has.
  if (!season || controller == nullptr || season->Coins < GameData::GSConstData().SeasonPackPrice() * Packs) {
    ShowAlert("season.notEnoughCurrency");
    return;
  }
  controller->OpenSeasonPack(
      [](const std::shared_ptr<PackDto>& pack) {
        ShowReveal(pack, [] { ZRTools::EventsSystem::EventsManager::Instance().Call(std::string_view("SeasonPage.Update")); });
      },
      true);
}

}  // namespace Tamvire::Game::Popups
