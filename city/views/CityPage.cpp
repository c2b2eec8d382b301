/*
 * Runs the city page: its currency counters, the token timer, staff packs, the building popups,
 * the player selector and the arena match. While the page is shown, Listen routes the tick, hub
 * pushes and bus events to it; the controller holds the values, and FillPage copies them out after
 * each map load. A match passes from PlayMatch through StartAnim and OnMatchResult to the result
 * popup, and currency pushes arriving while _isMatchPlaying is set are held back. The selector
 * remembers which slot it was opened for, and OnPlayerSelected uses that to choose the controller
 * call. Answers arriving late reach the page through a Handle that is tested first, since the page
 * may be gone by then.
 */
#include "city/views/CityPage.h"

#include <algorithm>

#include "city/olymp/OlympPageText.h"
#include "city/olymp/PlayBar.h"
#include "city/views/CityBuildingView.h"
#include "city/views/CityPopupArena.h"
#include "city/views/CityPopupOlymp.h"
#include "city/views/CityPopups.h"
#include "city/views/CityStyle.h"
#include "common/VisualEffectsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "engine/text/TextCase.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/city/CityController.h"
#include "game/city/NewOlympController.h"
#include "game/team/EPSController.h"
#include "game/team/PlayerTeamModel.h"
#include "net/realtime/hub/WSChat.h"
#include "progression/pages/TutorialTasksPage.h"
#include "progression/popups/OpenedStaffPackPopup.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "team/views/collection/SelectPlayersToChangeDataSource.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/widgets/TextIconControl.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Bus = ZRTools::EventsSystem::EventsManager;
using OlympText::Navigate;
using OlympText::Write;
using Style = CityStyle;

// Null when there is no game root yet, so callers test the result before use.
template <class T>
T* Controller() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<T>() : nullptr;
}

// Seconds to the time, 0 when it is past or farther than the bound.
std::int64_t SecondsLeft(const engine::DateTime& at) {
  const std::int64_t left = GameTimer::TimeLeftSeconds(GameTimer::ToUnixTimeStamp(at));
  return left < 0 || left > Style::MaxTimerSeconds ? 0 : left;
}

// Candidates uses this for city slots and echelons; a player in a role not listed here is not
// offered for them.
bool IsFieldRole(CityPage::Role role) {
  using R = CityPage::Role;
  return role == R::RightDefender || role == R::LeftDefender || role == R::CentralAttacker ||
         role == R::RightAttacker || role == R::LeftAttacker;
}

void Animate(const engine::Handle<UI::Components::TextIconControl>& counter, int value) {
  if (counter) counter->AnimateValue(value, UI::Components::TextIconControl::kCountDuration);
}

}  // namespace

// Opens the city in steps, calling itself again after each load: first the olymp model, then the
// map, then the navigation. Each call checks from the top, so the bot requirement is tested only
// once a model exists.
void CityPage::GoHere() {
  auto* olymp = Controller<Controllers::NewOlympController>();
  auto* city = Controller<Controllers::CityController>();
  if (olymp == nullptr || city == nullptr) {
    engine::Log::Warning("CityPage: no olymp or city controller; the city does not open");
    return;
  }
  if (!olymp->Model) {
    olymp->GetUserInfoOnly([olymp] {
      // A failed load leaves no model: stop here rather than ask again.
      if (olymp->Model) GoHere();
    });
    return;
  }
  const int need = GameData::GSConstData().CityBotsNeed();
  // The bound is inclusive: if 10 bots are needed, a player whose last passed bot is 10 gets in,
  // while 9 gets the alert.
  if (olymp->Model->LastBotPassed >= need) {
    if (city->MapLoaded) {
      Navigate(NavigationPageTypes::City);
    } else {
      city->LoadMap([] { GoHere(); });
    }
    return;
  }
  auto* popups = Popups::PopupsManager::Instance();
  Popups::IPopup* alert = popups ? popups->AddPopup(PopupType::AlertPopup, true, true) : nullptr;
  if (alert == nullptr) return;
  alert->SetTitle(ZRTools::Localization::LocaleManager::Instance().GetText(Style::NotAvailableKey, {engine::FormatArg(need)}),
                  false)
      .SetButtonLabels(Style::ToOlympKey, Style::CloseKey, true)
      .SetCallbacks([] { Navigate(NavigationPageTypes::NewOlymp); });
}

void CityPage::Awake() {
  _controller = Controller<Controllers::CityController>();
  _epsController = Controller<Controllers::EPSController>();
  if (_nextTokenBlock) _nextTokenBlock->SetActive(false);
  if (_gainTokenBlock) _gainTokenBlock->SetActive(false);
  if (_gainToken) _gainToken->onClick().AddListener([this] { GainToken(); });
  if (_packButton) _packButton->onClick().AddListener([this] { OpenPack(); });
  // The list is bound to its source once; ShowPlayerSelector later refills that same source and
  // refreshes the list.
  if (_selectorList && _selectorSource) _selectorList->DataSource(_selectorSource.Get());
  if (_selector) _selector->SetActive(false);
  for (const auto& popup : _popups) {
    if (popup) popup->CityPage = this;
  }
  if (auto* page = gameObject().GetComponent<Navigation::BasePage>()) {
    // Listening follows the page's show and hide events, not this component's own enabling.
    page->OnShow.Add(engine::MakeDelegate(this, &CityPage::OnShow));
    page->OnHide.Add(engine::MakeDelegate(this, &CityPage::OnHide));
  }
}

// Listening starts before the load, so events raised while the map is on its way already reach the
// page.
void CityPage::OnShow() {
  Listen(true);
  UpdateData();
  if (auto* tasks = TutorialTasksPage::Instance()) tasks->UpdateCity();
}

void CityPage::OnHide() { Listen(false); }

void CityPage::OnDestroy() {
  // A page destroyed while a bar runs must not leave the navigation locked.
  StopAnim(false);
  if (auto* page = gameObject().GetComponent<Navigation::BasePage>()) {
    page->OnShow.Remove(engine::MakeDelegate(this, &CityPage::OnShow));
    page->OnHide.Remove(engine::MakeDelegate(this, &CityPage::OnHide));
  }
  Listen(false);
}

// Safe to repeat: the flag makes a second call with the same value do nothing, as when OnHide is
// followed by OnDestroy. Each Add has its matching Remove below, so a new subscription needs a
// line in both branches.
void CityPage::Listen(bool on) {
  if (on == _listening) return;
  _listening = on;
  Bus& bus = Bus::Instance();
  WSChat& hub = WSChat::Instance();
  VisualEffectsManager* effects = VisualEffectsManager::Instance();
  if (on) {
    GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &CityPage::OnTick));
    hub.OnUpdateCurrenciesReceived.Add(engine::MakeDelegate(this, &CityPage::WSChatOnUpdateCurrenciesReceived));
    bus.Add(Style::UpdCursEvent, this, &CityPage::OnUpdateCurrencies);
    bus.Add(Style::PageUpdateEvent, this, &CityPage::UpdateData);
    bus.Add(Style::ShowPopupEvent, this, &CityPage::OnShowPopupEvent);
    bus.Add(Style::HqPopupEvent, this, &CityPage::OnHqPopupEvent);
    bus.Add(Style::SelectPlayerEvent, this, &CityPage::OnSelectPlayer);
    bus.Add(Style::SelectPlayerForSlotEvent, this, &CityPage::OnSelectPlayerForSlot);
    bus.Add(Style::PlayEvent, this, &CityPage::OnPlayEvent);
    // The city's income flies land on the city's own counters.
    if (effects) {
      effects->cityMoneyPanel = _cityCurrency;
      effects->cityFansPanel = _cityFans;
    }
  } else {
    GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &CityPage::OnTick));
    hub.OnUpdateCurrenciesReceived.Remove(engine::MakeDelegate(this, &CityPage::WSChatOnUpdateCurrenciesReceived));
    bus.Remove(Style::UpdCursEvent, this, &CityPage::OnUpdateCurrencies);
    bus.Remove(Style::PageUpdateEvent, this, &CityPage::UpdateData);
    bus.Remove(Style::ShowPopupEvent, this, &CityPage::OnShowPopupEvent);
    bus.Remove(Style::HqPopupEvent, this, &CityPage::OnHqPopupEvent);
    bus.Remove(Style::SelectPlayerEvent, this, &CityPage::OnSelectPlayer);
    bus.Remove(Style::SelectPlayerForSlotEvent, this, &CityPage::OnSelectPlayerForSlot);
    bus.Remove(Style::PlayEvent, this, &CityPage::OnPlayEvent);
  }
}

// Asks for the map each time, even when one is already loaded, so a PageUpdateEvent brings fresh
// values. The counters are filled only in the callback.
void CityPage::UpdateData() {
  if (_controller == nullptr) return;
  engine::Handle<CityPage> self(this);
  _controller->LoadMap([self] {
    if (self) self->FillPage();
  });
  // A refresh must not re-enable the button while a pack is being opened or its cooldown runs.
  if (_packButton && !_packBusy) _packButton->interactable(true);
}

void CityPage::FillPage() {
  if (_controller == nullptr) return;
  if (_cityCurrency) _cityCurrency->SetText(_controller->CityCurrency);
  if (_cityTokens) _cityTokens->SetText(_controller->CityTokens);
  if (_cityFans) _cityFans->SetText(_controller->CityFans);
  Write(_packCurrency, std::to_string(_controller->PackCurrency));
  Write(_packFans, std::to_string(_controller->PackFans));
  Write(_packPrice, std::to_string(_controller->PackPrice));
  // Run at once so that the token blocks match the new timer without waiting for the next second.
  OnTick();
  if (auto* tasks = TutorialTasksPage::Instance()) tasks->UpdateCity();
}

// While a timer exists exactly one block is on: 90 seconds left shows the countdown, 0 shows the
// gain block. SecondsLeft also gives 0 for a time beyond its bound, so such a timer offers the
// gain block too.
void CityPage::OnTick() {
  if (_controller == nullptr) return;
  if (!_controller->TokenTimer) {
    if (_nextTokenBlock) _nextTokenBlock->SetActive(false);
    return;
  }
  const std::int64_t left = SecondsLeft(*_controller->TokenTimer);
  if (_nextTokenBlock) _nextTokenBlock->SetActive(left > 0);
  if (_gainTokenBlock) _gainTokenBlock->SetActive(left == 0);
  Write(_tokenTimer, GameTimer::GetGameTimeString(left));
}

// The counter runs up to the new token count instead of jumping, and OnTick then picks the block
// for the controller's current timer.
void CityPage::GainToken() {
  if (_controller == nullptr) return;
  engine::Handle<CityPage> self(this);
  _controller->GainToken([self] {
    if (!self || !self->_controller) return;
    if (self->_cityTokens) {
      self->_cityTokens->AnimateValue(self->_controller->CityTokens, UI::Components::TextIconControl::kCountDuration);
      self->_cityTokens->AnimateIcon(1);
    }
    self->OnTick();
  });
}

// _packBusy is set before the request and cleared only after the cooldown, so neither another tap
// nor UpdateData can start a second opening in between.
void CityPage::OpenPack() {
  if (_controller == nullptr || _packBusy) return;
  _packBusy = true;
  if (_packButton) _packButton->interactable(false);
  engine::Handle<CityPage> self(this);
  _controller->OpenPack(
      [self](std::shared_ptr<Network::Data::ResultModels::Dtos::PackDto> pack) {
        if (!self || !pack) return;
        auto* popups = Popups::PopupsManager::Instance();
        auto* popup = popups ? dynamic_cast<Popups::OpenedStaffPackPopup*>(
                                   popups->AddPopup(PopupType::OpenedStaffPackPopup, true, true))
                             : nullptr;
        if (popup == nullptr) return;
        if (pack->Voucher) {
          popup->ShowVoucher();
        } else {
          popup->ShowCityCurrencies(pack->CityCur, pack->CityFans);
        }
        // The popup is given the button's screen rectangle; without a button the rectangle stays
        // empty.
        engine::Rect from{};
        if (self->_packButton) {
          if (auto* rect = engine::RectTransform::Of(&self->_packButton->gameObject())) {
            from = engine::RectTransformUtility::GetScreenRect(*rect);
          }
        }
        popup->SetData(4, from, pack);
      },
      [self] {
        // The button comes back a second of real time after the answer.
        engine::Timers::After(Style::PackCooldownSeconds, [self] {
          if (!self) return;
          self->_packBusy = false;
          if (self->_packButton) self->_packButton->interactable(true);
        }, engine::TimeKind::Unscaled);
      });
}

// _popups must follow the order of BuildingType, with the type of value 1 at index 0. Value 0
// gives index -1 and, like a type past the end of the list, yields null.
CityBasePopup* CityPage::Popup(BuildingType type) const {
  const int index = static_cast<int>(type) - 1;
  if (index < 0 || index >= static_cast<int>(_popups.size())) return nullptr;
  return _popups[static_cast<std::size_t>(index)].Get();
}

void CityPage::OnShowPopupEvent(const BuildingType& type) { OnShowPopup(type); }

void CityPage::OnShowPopup(BuildingType type) {
  const int value = static_cast<int>(type);
  if (value < static_cast<int>(BuildingType::Arena) || value > static_cast<int>(BuildingType::Olymp)) {
    engine::Log::Warning("CityPage: no popup for building type {}", value);
    return;
  }
  // The shop and the cash box share one popup.
  const BuildingType host = type == BuildingType::CashBox ? BuildingType::Shop : type;
  CityBasePopup* popup = Popup(host);
  if (popup == nullptr) {
    engine::Log::Warning("CityPage: the popup of building type {} is not built", value);
    return;
  }
  // The popup receives the requested type, not the host, so the shared popup can tell the cash box
  // from the shop.
  popup->Show(type);
}

void CityPage::OnHqPopupEvent(const bool& show) { OnShowHideHq(show); }

void CityPage::OnShowHideHq(bool show) {
  CityBasePopup* popup = Popup(BuildingType::Headquarter);
  if (popup == nullptr) return;
  if (show) {
    popup->Show(BuildingType::Headquarter);
  } else {
    popup->Hide();
  }
}

void CityPage::HideAllPopups() {
  for (const auto& popup : _popups) {
    if (popup) popup->Hide();
  }
}

// Takes the first view of that type; null when there is none or when it has no active picture with
// an image.
std::shared_ptr<const engine::Sprite> CityPage::GetBuildingSprite(BuildingType type) const {
  for (const auto& view : _buildings) {
    if (view && view->_type == type) return view->GetCurrentIcon();
  }
  return nullptr;
}

// Raised at the end of an income fly. It reads the controller, which by then also holds the values
// ApplyCurrencies stored without animating.
void CityPage::OnUpdateCurrencies() {
  if (_controller == nullptr) return;
  Animate(_cityCurrency, _controller->CityCurrency);
  Animate(_cityTokens, _controller->CityTokens);
  Animate(_cityFans, _controller->CityFans);
}

// Ending the match here releases a held currency update at once. OnMatchResult clears the flag
// directly instead, which leaves the update waiting for the result popup to close.
void CityPage::SetMatchPlaying(bool playing) {
  _isMatchPlaying = playing;
  if (!playing) ApplyHeldRewards();
}

void CityPage::ApplyHeldRewards() {
  if (!_matchRewards || _isMatchPlaying) return;
  // The member is emptied before the handler runs, so the update is applied once even though both
  // popup callbacks lead here. The check above matters as well: during a match the handler would
  // only store the update again.
  const std::shared_ptr<UpdateCurrenciesInfoModel> held = std::move(_matchRewards);
  _matchRewards.reset();
  WSChatOnUpdateCurrenciesReceived(held);
}

// ---------------------------------------------------------------- arena match

std::string CityPage::ScoreText(const Network::Data::DataModels::CityRivalDto& rival) {
  // Missing goals count as 0, so 2 scored with no value for goals let in reads "2 : 0".
  return OlympText::Format("{0} : {1}", rival.Goals.value_or(0), rival.GoalsPassed.value_or(0));
}

void CityPage::OnPlayEvent(const engine::Guid& rivalId, Renderers::AnimButton* const& animButton) {
  PlayMatch(rivalId, animButton);
}

void CityPage::PlayMatch(engine::Guid rivalId, Renderers::AnimButton* animButton) {
  // _animButton is set for as long as a bar runs, which makes it the guard against starting a
  // second match meanwhile.
  if (_animButton || animButton == nullptr || _controller == nullptr) return;
  _isMatchPlaying = true;
  _matchAnswered = false;
  // Kept as the page's own copy, since the pointer from the event is not used after this call.
  _animButton = *animButton;
  StartAnim(MatchSeconds, true);
  engine::Handle<CityPage> self(this);
  _controller->PlayMatch(rivalId, [self](const Network::Data::DataModels::CityRivalDto& rival) {
    if (self) self->OnMatchResult(rival);
  });
}

// fromFull also becomes StopAnim's enablePlay: the match bar passes true and leaves the play
// button usable when it ends, while the short fill after an answer passes false. Without a current
// button nothing starts.
void CityPage::StartAnim(float dur, bool fromFull) {
  if (!_animButton) return;
  engine::Handle<CityPage> self(this);
  PlayBar::Start(*_animButton, BarWidth, dur, fromFull, [self, fromFull] {
    if (self) self->StopAnim(fromFull);
  });
}

// Works once per bar: the button is reset after PlayBar::Stop has used it, so a later call returns
// at the top. That lets OnDestroy call it whether or not a bar is running.
void CityPage::StopAnim(bool enablePlay) {
  if (!_animButton) return;
  PlayBar::Stop(*_animButton, BarWidth, enablePlay);
  _animButton.reset();
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->UnLockControlls(0);
  // The bar ran out with no answer (a refused match never brings one): the
  // match is over for the currency pushes too.
  if (enablePlay && !_matchAnswered) SetMatchPlaying(false);
}

void CityPage::OnMatchResult(const Network::Data::DataModels::CityRivalDto& rival) {
  // Set before the new fill starts, so that StopAnim does not take the match for an unanswered
  // one. If the match bar has already run out, _animButton is empty and StartAnim does nothing,
  // but the timer below still brings up the result.
  _matchAnswered = true;
  StartAnim(ButtonFillDuration, false);
  engine::Handle<CityPage> self(this);
  // The timer lasts as long as the fill, so the result appears as the bar completes.
  engine::Timers::After(ButtonFillDuration, [self, rival] {
    if (!self) return;
    // The flag is cleared without calling SetMatchPlaying, so an update held during the match
    // stays held until the popup is closed.
    self->_isMatchPlaying = false;
    self->FillPage();
    if (auto* arena = dynamic_cast<CityPopupArena*>(self->Popup(BuildingType::Arena))) arena->FillRivals();
    self->ShowResultPopup(rival);
  });
}

void CityPage::ShowResultPopup(const Network::Data::DataModels::CityRivalDto& rival) {
  auto* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr) return;
  Popups::IPopup* popup = popups->AddPopup(PopupType::MatchWinLoosePopup, true, true);
  if (popup == nullptr) return;
  struct Holder {
    std::string_view name;
    bool on;
  };
  const bool win = CityRivalRenderer::IsWin(rival);
  const std::string score = ScoreText(rival);
  if (win) {
    if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX("battlewinner");
    popup->SetTitle(engine::TextCase::ToUpper(OlympText::Locale("game.main.matchcompletepopup.wintitle")), false);
    // The pieces of the other outcome are switched off by name as well as the win's own switched
    // on. Of the icons listed, only the rating icon for this outcome stays visible.
    for (const Holder& holder :
         {Holder{"FullBackWin", true}, Holder{"FullBackLoose", false}, Holder{"BackWin", true},
          Holder{"BackLoose", false}, Holder{"Bullites1", false}, Holder{"Bullites2", false},
          Holder{"Bullites3", false}, Holder{"WinMatchIcon", false}, Holder{"WinRatingIcon", true},
          Holder{"LoseMatchIcon", false}, Holder{"LoseRatingIcon", false}, Holder{"Rays", false},
          Holder{"Rating1", false}}) {
      popup->SetHolderVisibility(holder.name, holder.on);
    }
    popup->SetWinText(score, false);
  } else {
    popup->SetTitle(engine::TextCase::ToUpper(OlympText::Locale("game.main.matchcompletepopup.loosetitle")), false);
    for (const Holder& holder :
         {Holder{"PenaltyBox", true}, Holder{"FullBackWin", false}, Holder{"FullBackLoose", true},
          Holder{"BackWin", false}, Holder{"BackLoose", true}, Holder{"Bullites1G", false},
          Holder{"Bullites2G", false}, Holder{"Bullites3G", false}, Holder{"WinMatchIcon", false},
          Holder{"WinRatingIcon", false}, Holder{"LoseMatchIcon", false}, Holder{"LoseRatingIcon", true},
          Holder{"Rays", false}, Holder{"Rating2", false}}) {
      popup->SetHolderVisibility(holder.name, holder.on);
    }
    popup->SetLoseText(score, false);
  }
  // Closing by either button applies the update held during the match.
  engine::Handle<CityPage> self(this);
  // The second callback also removes the popup itself. It does so outside the test of self, so the
  // popup goes even when the page no longer exists.
  popup->SetCallbacks(
      [self] {
        if (self) self->ApplyHeldRewards();
      },
      [self] {
        if (auto* manager = Popups::PopupsManager::Instance()) manager->RemovePopup(PopupType::MatchWinLoosePopup);
        if (self) self->ApplyHeldRewards();
      });
}

void CityPage::WSChatOnUpdateCurrenciesReceived(std::shared_ptr<UpdateCurrenciesInfoModel> update) {
  if (!update || _controller == nullptr) return;
  // Applying the update now would move the counters before the result is shown; ApplyHeldRewards
  // sends it through here again later.
  if (_isMatchPlaying) {
    _matchRewards = std::move(update);
    return;
  }
  ApplyCurrencies(*update);
}

void CityPage::ApplyCurrencies(const UpdateCurrenciesInfoModel& update) {
  // The values always reach the controller; while an income flies only the
  // counters wait, for the fly's end re-reads the controller.
  const bool animate = !CityBuildingView::IsFlying;
  // Each currency in an update is optional, and one left out keeps its current value in the
  // controller and on its counter.
  if (update.CityTokens) {
    _controller->CityTokens = *update.CityTokens;
    if (animate) Animate(_cityTokens, *update.CityTokens);
  }
  if (update.CityFans) {
    _controller->CityFans = *update.CityFans;
    if (animate) Animate(_cityFans, *update.CityFans);
  }
  if (update.CityCurrency) {
    _controller->CityCurrency = *update.CityCurrency;
    if (animate) Animate(_cityCurrency, *update.CityCurrency);
  }
  // This page has no counter for the olymp currency, so the value is only stored.
  if (update.CityOlympCurrency) _controller->OlympCurrency = *update.CityOlympCurrency;
}

// Builds the selector's list in one of two ways, leaving out the captain in both. With a role it
// is for an olymp slot and draws on the squad and the collection; without one it is for a city
// slot or echelon and draws on the squad alone.
CityPage::PlayerList CityPage::Candidates(const Controllers::EPSController& squad, std::optional<Role> role) {
  PlayerList list;
  const auto add = [&](const auto& players, bool collection) {
    if (!players) return;
    for (const auto& player : *players) {
      if (!player || player->IsCaptain()) continue;
      if (role) {
        // For the olymp the role must match exactly, and a player already in an olymp slot is out.
        // Placeholders are skipped only among the collection's entries.
        if (player->Role() != *role || player->CityOlympSlot()) continue;
        if (collection && player->IsPlaceholder()) continue;
      } else {
        // For the city a player must be in neither a slot nor an echelon, have a field role, and
        // be of one of the two rarities tested below.
        if (player->CitySlot() || player->CityEchelon() || !IsFieldRole(player->Role())) continue;
        const auto rarity = player->Rarity();
        if (rarity != JQW::Domain::Models::Enums::Rarity::Platinum &&
            rarity != JQW::Domain::Models::Enums::Rarity::Excellence) {
          continue;
        }
      }
      list.push_back(player);
    }
  };
  add(squad.PlayersList, false);
  if (role) add(squad.CollectionList, true);
  // Higher rarity comes first, compared by enum value, then higher rating, with a missing rating
  // taken as 0. In one rarity a rating of 80 precedes 75; equal players keep their source order,
  // squad before collection.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    if (a->Rarity() != b->Rarity()) return static_cast<int>(a->Rarity()) > static_cast<int>(b->Rarity());
    return a->Rating().value_or(0) > b->Rating().value_or(0);
  });
  return list;
}

void CityPage::OnSelectPlayer(const bool& isCentral, const int& slotId, const int& role) {
  ShowPlayerSelector(isCentral, slotId, role);
}

void CityPage::ShowPlayerSelector(bool isCentral, int slotId, int role) {
  _selectorIsCentral = isCentral;
  _selectorSlotId = slotId;
  // The event carries the role as a plain number, where 0 means no olymp role. The optional
  // decides both which candidates are listed and where OnPlayerSelected sends the choice.
  _selectorOlympRole = role != 0 ? std::optional<Role>(static_cast<Role>(role)) : std::nullopt;
  if (_selector) {
    _selector->SetActive(true);
    _selector->SetAsLastSibling();
  }
  SelectPlayersToChangeDataSource* source = _selectorSource.Get();
  if (source == nullptr) return;
  source->EpsController = _epsController;
  // Cleared even without a squad controller, so candidates from an earlier opening cannot remain;
  // the empty notice then shows.
  source->ListSelectToChange.clear();
  if (_epsController != nullptr) {
    for (const auto& player : Candidates(*_epsController, _selectorOlympRole)) source->ListSelectToChange.push_back(player);
  }
  if (_selectorEmpty) _selectorEmpty->SetActive(source->ListSelectToChange.empty());
  if (_selectorList) {
    // The list must be refreshed after the source is refilled, and it then goes back to the top
    // instead of keeping the last position.
    _selectorList->Refresh();
    _selectorList->ScrollPosition(0);
  }
}

void CityPage::OnSelectPlayerForSlot(const engine::Guid& pid) { OnPlayerSelected(pid); }

// Uses the state saved by ShowPlayerSelector: an olymp role goes to OlympSetToSlot, otherwise the
// central flag picks the echelon and the rest go to a city slot. The same slot number serves all
// three calls.
void CityPage::OnPlayerSelected(engine::Guid pid) {
  if (_controller == nullptr) return;
  engine::Handle<CityPage> self(this);
  if (_selectorOlympRole) {
    // Copied for the callback, because _selectorOlympRole is reset below without waiting for the
    // answer.
    const Role role = *_selectorOlympRole;
    _controller->OlympSetToSlot(role, _selectorSlotId, pid, [self, role] {
      // Raised before the test of self, so other listeners are told even if this page has gone.
      Bus::Instance().Call(Style::PageUpdateEvent);
      if (!self) return;
      if (auto* olymp = dynamic_cast<CityPopupOlymp*>(self->Popup(BuildingType::Olymp))) olymp->SelectRole(role);
    });
    _selectorOlympRole.reset();
  } else if (_selectorIsCentral) {
    _controller->SetToEchelon(_selectorSlotId, pid, [self] {
      // The headquarters popup is shown again with the new line-up before the page update asks for
      // the map.
      if (self) self->OnShowPopup(BuildingType::Headquarter);
      Bus::Instance().Call(Style::PageUpdateEvent);
    });
  } else {
    _controller->SetToSlot(_selectorSlotId, pid, [self] {
      if (self) self->OnShowPopup(BuildingType::Headquarter);
    });
  }
  // The selector goes at once, before the answer.
  if (_selector) _selector->SetActive(false);
}

}  // namespace Tamvire::Game::Views::Pages
