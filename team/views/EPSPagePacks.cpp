/*
 * Drives the packs row and the tours album of the team page: it draws prices and season rewards,
 * opens packs, counts down the free pack and the tour, and handles the claim of a tour's MVP.
 * StartPacks wires the controls to the handlers, which look up their controllers anew on each call
 * and stop or fall back when one is absent. Replies come back through a handle that is checked
 * before the page is touched. The album rests on _selectedTour and _toursIdxVsNumber:
 * FillTourList(true) must fill them before CurrentTour can find a tour for drawing, timing or
 * claiming.
 */
#include <cmath>

#include "data/records/team/TourSlotView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/RectTransform.h"
#include "net/rest/facade/KVServerRequests.h"
#include "game/progression/ShopController.h"
#include "common/OpenedStaffPackData.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "game/team/EPSController.h"
#include "game/team/ISeasonTeamHolder.h"
#include "game/team/TeamController.h"
#include "game/team/PlayerTeamModel.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "team/views/EPSPage.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Assets::Scripts::Network::KVServerRequests;
using JQW::Application::Managers::DTOs::PlayerDto;
using Network::Data::ResultModels::Dtos::PackDto;
using Network::Data::ResultModels::Dtos::TourPlayerDto;

// Null stands both for no game root and for no such controller, so callers test a single pointer.
// Code that runs after a reply, such as ApplyMvpReply, fetches the controller again rather than
// keep a pointer from before the request.
template <class T>
T* Controller() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<T>() : nullptr;
}

// Finds the holder by its interface, so no concrete controller class is named here. The first
// holder decides: if its model is null the search does not go on, and SetPackPrices() takes that
// null as no active season.
std::shared_ptr<Network::Data::ResultModels::Dtos::SeasonTeamDto> SeasonTeam() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  if (root == nullptr) return nullptr;
  for (Controllers::IGameController* controller : root->Controllers()) {
    if (auto* holder = dynamic_cast<Controllers::ISeasonTeamHolder*>(controller)) return holder->ModelSimple();
  }
  return nullptr;
}

void GoTo(NavigationPageTypes page) {
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(page);
}

// The price of a product of the shop's in-game list; none when the list or
// the entry has no value.
std::optional<int> PriceOf(std::string_view key) {
  auto* shop = Controller<Controllers::ShopController>();
  return shop != nullptr ? shop->PriceOf(key) : std::nullopt;
}

// An empty list counts as not loaded, so SetPackPrices goes on retrying instead of drawing blank
// prices.
bool PricesLoaded() {
  auto* shop = Controller<Controllers::ShopController>();
  return shop != nullptr && shop->InGamePrices && !shop->InGamePrices->empty();
}

void SetText(const engine::Handle<engine::Label>& label, std::string text) {
  if (label) label->text(std::move(text));
}

// Switches the label's whole object, not just its text, so children such as a currency icon go
// with it.
void SetShown(const engine::Handle<engine::Label>& label, bool shown) {
  if (label) label->gameObject().SetActive(shown);
}

// Sends the same opening twice: once with the type as a parameter and once with the type in the
// event's name, so "Daily" gives a name ending in "-Daily".
void TrackOpenPack(std::string_view type) {
  auto& analytics = engine::PlatformServices::Analytics();
  analytics.TrackEvent(EPSPage::OpenPackAnalytics, {{"PackType", std::string(type)}});
  analytics.TrackEvent(std::string(EPSPage::OpenPackAnalytics) + "-" + std::string(type));
}

// The const_cast is there because RectTransform::Of takes a mutable object; the object is only
// read. A null object, or one without a rect, gives an empty rectangle.
engine::Rect ScreenRectOf(const engine::GameObject* object) {
  if (object == nullptr) return {};
  if (auto* rect = engine::RectTransform::Of(const_cast<engine::GameObject*>(object))) return rect->WorldRect();
  return {};
}

// A tour without an expiry time gives 0, the same as one that has just run out, so callers that
// must tell the two apart also test ExpiryTime.
std::int64_t ExpirySeconds(const EPSPage::TourDto& tour) {
  return tour.ExpiryTime ? GameTimer::TimeLeftSeconds(GameTimer::ToUnixTimeStamp(*tour.ExpiryTime)) : 0;
}

// Tour records come in several types, and TourSlotView gives the card one way to read them. A null
// record hides the card, so a slot left over from the tour drawn before does not stay visible.
template <class Record>
void DrawTourCard(const engine::Handle<Renderers::PlayerRenderer>& card, const std::shared_ptr<const Record>& record,
                  bool isMvp) {
  if (!card) return;
  card->gameObject().SetActive(record != nullptr);
  if (record) card->SetData(Network::Data::TourSlotView<Record>(record), isMvp);
}

// A tour entry shared through its tour, so the card keeps the tour alive.
template <class Record>
std::shared_ptr<const Record> Entry(const std::shared_ptr<EPSPage::TourDto>& tour, const Record* entry) {
  // The aliasing constructor counts references on the tour while pointing at the entry, so nothing
  // is copied. A pointer into a vector such as Team holds only while that vector is not resized.
  return entry != nullptr ? std::shared_ptr<const Record>(tour, entry) : nullptr;
}

}  // namespace

// Must run once per page, since each run adds another listener to each control and a press would
// then be handled twice.
void EPSPage::StartPacks() {
  // The cards stay hidden until FillTourList has a tour to draw.
  for (const auto& card : _tourCards) {
    if (card) card->gameObject().SetActive(false);
  }
  if (_bluePackButton) _bluePackButton->onClick().AddListener([this] { OnBluePackOpened(); });
  if (_redPackButton) _redPackButton->onClick().AddListener([this] { OnRedPackOpened(); });
  if (_dailyPackButton) _dailyPackButton->onClick().AddListener([this] { OpenDailyPackHandler(); });
  if (getMoreCardButton) getMoreCardButton->onClick().AddListener([this] { OpenPopupPayPacks(); });
  if (_mvpButton) _mvpButton->onClick().AddListener([this] { OnGetMvpClicked(); });
  if (_toursToggle) _toursToggle->onValueChanged().AddListener([this](bool on) { OnTourOpened(on); });
  if (_toursDropdown) _toursDropdown->onValueChanged().AddListener([this](int index) { SelectedTourN(index); });
  if (_toursAlbum) _toursAlbum->SetActive(false);
  SetPackPrices();
}

// One guard serves the paid packs, the daily pack and the MVP button, so a press on one also
// blocks the others. A refused press does not move lastPress_, so the wait is counted from the
// last accepted one. With a guard of one second, say, presses at 10.0, 10.6 and 11.1 are accepted,
// refused and accepted. A negative lastPress_ means nothing has been pressed yet.
bool EPSPage::PressAllowed() {
  const float now = engine::Time::realtimeSinceStartup();
  if (lastPress_ >= 0 && now - lastPress_ < PressGuardSeconds) return false;
  lastPress_ = now;
  return true;
}

void EPSPage::OnUpdSeasonCoins() { SetPackPrices(); }

void EPSPage::OnSeasonStatus(bool active) { SetPackPrices(active); }

void EPSPage::SetPackPrices() { SetPackPrices(SeasonTeam() != nullptr); }

// While the price list is not loaded the labels stay as they are, and the same call is tried again
// after PriceRetrySeconds.
void EPSPage::SetPackPrices(bool seasonActive) {
  if (!PricesLoaded()) {
    // The retry goes through a handle, so the chain ends by itself once the page is gone. It
    // carries the seasonActive of the call that set it, and all retries share the priceRetry_
    // slot.
    engine::Handle<EPSPage> self(this);
    engine::Timers::Replace(priceRetry_, PriceRetrySeconds, [self, seasonActive] {
      if (self) self->SetPackPrices(seasonActive);
    });
    return;
  }
  const auto priceText = [](std::optional<int> price) { return price ? std::to_string(*price) : std::string(); };
  const std::optional<int> blue = PriceOf(RegularPackPriceKey);
  const std::optional<int> red = PriceOf(SeasonPackPriceKey);
  SetText(_bluePrice, priceText(blue));
  SetText(_redPrice, priceText(red));
  // Without a price the label is empty; its coin icon goes with it.
  SetShown(_bluePrice, blue.has_value());
  SetShown(_redPrice, red.has_value());
  // Pointers to the handles avoid copying them into the list. With no season the reward labels are
  // only hidden; their old text stays until the next active draw.
  for (const auto* label : {&_seasonBlue, &_seasonRed, &_seasonMelting}) SetShown(*label, seasonActive);
  if (!seasonActive) return;
  const auto& constants = GameData::GSConstData();
  const auto season = SeasonTeam();
  // The flag may come from OnSeasonStatus while no season team is held, hence the null test; a
  // missing team or an unset purchase means no boost. With a boost of 25 percent the factor is
  // 1.25, and a reward of 10 becomes 12.5, which ceil shows as 13. Dividing by 100.0 keeps the
  // fraction.
  const double boost = season && season->BoostPurchased.value_or(false) ? 1 + constants.SeasonBoostPerc() / 100.0 : 1;
  const auto reward = [boost](int value) { return std::to_string(static_cast<long long>(std::ceil(value * boost))); };
  SetText(_seasonBlue, reward(constants.SeasonPackBlue()));
  SetText(_seasonRed, reward(constants.SeasonPackRed()));
  SetText(_seasonMelting, reward(constants.SeasonPackMelting()));
}

void EPSPage::OnBluePackOpened() { OpenPaidPack(false); }

void EPSPage::OnRedPackOpened() { OpenPaidPack(true); }

// Serves the page's own two buttons and the rows of the packs popup, so the guard, the coin check,
// the request and the reveal are the same from both places.
void EPSPage::OpenPaidPack(bool red) {
  if (!PressAllowed()) return;
  const std::optional<int> price = PriceOf(red ? SeasonPackPriceKey : RegularPackPriceKey);
  auto* team = Controller<Controllers::TeamController>();
  // With a known price, a missing team controller counts as being unable to pay and leads to the
  // shop. Without a price there is nothing to compare, and the request goes out with no check
  // here.
  if (price && (team == nullptr || !team->CanBuyForCoins(*price))) {
    GoTo(NavigationPageTypes::Shop);
    return;
  }
  auto* squad = Controller<Controllers::EPSController>();
  if (squad == nullptr) return;
  engine::Handle<EPSPage> self(this);
  // Runs when the controller delivers the pack, so the page is checked first. Tracking sits here
  // and not at the press, which keeps openings that never deliver out of the counts.
  auto opened = [self, red](const std::shared_ptr<PackDto>& pack) {
    if (!self) return;
    self->ShowReveal(red ? 2 : 1, red ? self->_packRed.Get() : self->_packBlue.Get(), pack);
    TrackOpenPack(red ? "Season" : "Regular");
  };
  if (red) {
    squad->OpenRedPack(opened, false);
  } else {
    squad->OpenBluePack(opened, false);
  }
}

void EPSPage::OpenDailyPackHandler() {
  if (!PressAllowed()) return;
  auto* squad = Controller<Controllers::EPSController>();
  if (squad == nullptr) return;
  // The free pack has no price, so there is no coin check and no way to the shop.
  engine::Handle<EPSPage> self(this);
  squad->OpenFreePackCards([self](const std::shared_ptr<PackDto>& pack) {
    if (!self) return;
    self->ShowReveal(2, self->_packDaily.Get(), pack);
    // Redraws the daily blocks from the controller's state at once instead of waiting for the next
    // tick.
    self->OnSecondTickHandler();
    Analytics::AnalyticsManager::OpenPack(-1);
    TrackOpenPack("Daily");
  });
}

// The reveal has no apply action; its close asks the page for the collection.
void EPSPage::ShowReveal(int style, const engine::GameObject* from, std::shared_ptr<PackDto> pack) {
  auto* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr) return;
  Popups::IPopup* popup = popups->AddPopup(PopupType::OpenedStaffPackPopup);
  if (popup == nullptr) return;
  // The rectangle is that of the pack that was pressed. The last field is the model of a single
  // player: pack reveals leave it null, while ApplyMvpReply leaves the pack null and fills the
  // model instead.
  popup->SetData(Popups::OpenedStaffPackData{style, ScreenRectOf(from), std::move(pack), nullptr})
      .SetCallbacks({}, [] { ZRTools::EventsSystem::EventsManager::Instance().Call(UpdateCollectionEvent, true); });
}

// The packs popup needs the collection and the free pack's state.
void EPSPage::OpenPopupPayPacks() {
  auto* squad = Controller<Controllers::EPSController>();
  if (squad == nullptr) return;
  // May run at once or only after the collection has loaded, so it captures nothing and looks the
  // controller up again. The popup is added last, when the free pack's reply is in.
  const auto open = [] {
    auto* live = Controller<Controllers::EPSController>();
    if (live == nullptr) return;
    live->GetFreePackInfo([] {
      auto* popups = Popups::PopupsManager::Instance();
      Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::PayCardsPacksPopup) : nullptr;
      if (popup == nullptr) return;
      // The popup's pack rows buy through this page's paid-pack flow (kind 1
      // regular, 2 red): the coin check, the request and the reveal.
      popup->SetData(std::function<void(int)>([](int kind) {
        // The page is looked up at the moment of the press, so the popup holds no pointer to it. A
        // kind other than 2 is taken as regular.
        if (EPSPage* page = EPSPage::Instance()) page->OpenPaidPack(kind == 2);
      }));
    });
  };
  // The test is for a list, not for its content: a collection that is loaded but empty goes
  // straight on.
  if (squad->CollectionList) {
    open();
  } else {
    squad->LoadTeamPlayers(open, false);
  }
}

void EPSPage::OnPayPackBundle(const int& idx) { PayPlayersPackBundleHandler(idx); }

// No server operation opens a bundle: with none available the shop opens,
// otherwise there is nothing to do.
void EPSPage::PayPlayersPackBundleHandler(int idx) {
  auto* team = Controller<Controllers::TeamController>();
  // Index 1 reads the first counter and any other index the second. No team controller counts as
  // no packs, which leads to the shop.
  const int available = team == nullptr ? 0 : (idx == 1 ? team->AvailablePlayerPacks : team->AvailablePlayerPacks2);
  if (available >= 1) {
    engine::Log::Warning("EPSPage: player pack bundle {} has no opening; nothing is done", idx);
    return;
  }
  // The popup is closed before the page changes, so that it is not left open over the shop.
  if (auto* popups = Popups::PopupsManager::Instance()) popups->RemovePopup(PopupType::PayCardsPacksPopup);
  GoTo(NavigationPageTypes::Shop);
}

void EPSPage::OnSecondTick() { OnSecondTickHandler(); }

// Two separate parts: the chosen tour's countdown, then the free pack's. The first must not return
// early, or the second would stop whenever the album has no tour.
void EPSPage::OnSecondTickHandler() {
  if (auto tour = CurrentTour(); tour && tour->ExpiryTime) {
    const std::int64_t left = ExpirySeconds(*tour);
    if (left > 0) {
      SetText(_tourTimer, GameTimer::GetGameTimeString(left));
    } else if (_tourTimerBlock && _tourTimerBlock->activeInHierarchy() && !_tourUpdatingInProgress) {
      // Set before the request, so that the ticks passing while it runs do not start another. The
      // visibility test above keeps a closed album from loading at all.
      _tourUpdatingInProgress = true;
      if (auto* squad = Controller<Controllers::EPSController>()) {
        engine::Handle<EPSPage> self(this);
        squad->LoadToursList(
            [self](const auto&) {
              if (!self) return;
              // Cleared before the redraw. If the newly chosen tour has run out as well,
              // FillTourList hides the timer block, and that keeps the next tick from asking
              // again.
              self->_tourUpdatingInProgress = false;
              self->FillTourList(true);
            },
            true);
      }
    }
  }
  auto* squad = Controller<Controllers::EPSController>();
  if (squad == nullptr) return;
  // The flag is read on each tick, so the blocks also follow a change made elsewhere.
  if (!squad->IsAvailableFreePack) {
    const std::int64_t left = GameTimer::TimeLeftSeconds(squad->TimeNextPack);
    if (left <= 0) {
      // The end of the countdown is settled here without a request: the flag is raised and the
      // open button takes the timer's place.
      squad->IsAvailableFreePack = true;
      if (_dailyTimerBlock) _dailyTimerBlock->SetActive(false);
      if (_dailyOpenBlock) _dailyOpenBlock->SetActive(true);
      return;
    }
    SetText(_dailyTimerText, GameTimer::GetGameTimeString(left));
    if (_dailyTimerBlock) _dailyTimerBlock->SetActive(true);
    if (_dailyOpenBlock) _dailyOpenBlock->SetActive(false);
  } else {
    if (_dailyTimerBlock) _dailyTimerBlock->SetActive(false);
    if (_dailyOpenBlock) _dailyOpenBlock->SetActive(true);
  }
}

void EPSPage::ShowToursAll() {
  // Setting isOn notifies, unlike SetIsOnWithoutNotify, and the toggle group then turns the tours
  // toggle off. The album is also hidden directly, which covers a toggle that is already on or is
  // missing.
  if (_toggleToAll && !_toggleToAll->isOn()) _toggleToAll->isOn(true);
  if (_toursAlbum) _toursAlbum->SetActive(false);
}

void EPSPage::OnTourOpened(bool on) {
  // The album appears at once and is filled when the list arrives; closing it loads nothing.
  if (_toursAlbum) _toursAlbum->SetActive(on);
  if (!on) return;
  auto* squad = Controller<Controllers::EPSController>();
  if (squad == nullptr) return;
  engine::Handle<EPSPage> self(this);
  squad->LoadToursList(
      [self](const auto&) {
        if (self) self->FillTourList(true);
      },
      false);
}

void EPSPage::SelectedTourN(int index) {
  _selectedTour = index;
  // Passing false matters: a rebuild of the dropdown would set _selectedTour back to the last tour
  // and lose the choice just made.
  FillTourList(false);
}

// Goes from dropdown index to tour number to tour. With numbers {3, 4, 6} and index 2 it looks for
// tour 6. Positions in Tours cannot be used directly, because null entries are skipped when the
// dropdown is built. An index of -1, or a number no longer in the list, gives null.
std::shared_ptr<EPSPage::TourDto> EPSPage::CurrentTour() const {
  auto* squad = Controller<Controllers::EPSController>();
  if (squad == nullptr || !squad->Tours) return nullptr;
  if (_selectedTour < 0 || static_cast<std::size_t>(_selectedTour) >= _toursIdxVsNumber.size()) return nullptr;
  const int number = _toursIdxVsNumber[static_cast<std::size_t>(_selectedTour)];
  for (const auto& tour : *squad->Tours) {
    if (tour && tour->TourNumber == number) return tour;
  }
  return nullptr;
}

// Draws the chosen tour; every entry is looked up within bounds, so a tour
// with fewer entries than cards leaves the rest hidden.
void EPSPage::FillTourList(bool updateDropdown) {
  auto* squad = Controller<Controllers::EPSController>();
  if (squad == nullptr) return;
  if (updateDropdown) {
    // Names and numbers are added in pairs, and a null tour is skipped in both, so a dropdown
    // index fits _toursIdxVsNumber.
    _toursIdxVsNumber.clear();
    std::vector<std::string> names;
    if (squad->Tours) {
      for (const auto& tour : *squad->Tours) {
        if (!tour) continue;
        names.push_back(tour->Name);
        _toursIdxVsNumber.push_back(tour->TourNumber);
      }
    }
    // Picks the last tour: three tours give index 2, and none gives -1, which CurrentTour turns
    // into null.
    _selectedTour = static_cast<int>(_toursIdxVsNumber.size()) - 1;
    if (_toursDropdown) {
      _toursDropdown->ClearOptions();
      _toursDropdown->AddOptions(names);
      // A notifying set would call SelectedTourN and draw a second time from within this draw. The
      // dropdown gets 0 for an empty list, while _selectedTour keeps its -1.
      _toursDropdown->SetValueWithoutNotify(std::max(_selectedTour, 0));
    }
  }
  // The team cards are made anew on each draw. Removing the old ones before the tour is looked up
  // leaves the row empty when there is none.
  if (_tourTeamContainer) {
    for (engine::GameObject* child : _tourTeamContainer->Children()) engine::Destroy(child);
  }
  const std::shared_ptr<TourDto> tour = CurrentTour();
  if (!tour) {
    for (const auto& card : _tourCards) {
      if (card) card->gameObject().SetActive(false);
    }
    if (_mvpButton) _mvpButton->gameObject().SetActive(false);
    if (_tourTimerBlock) _tourTimerBlock->SetActive(false);
    return;
  }
  if (_tourTeamContainer) {
    for (const TourPlayerDto& player : tour->Team) {
      auto card = engine::Resources::Instantiate<Renderers::PlayerRenderer>(
          Renderers::TeamRenderersStyle::PlayerRendererTemplate, _tourTeamContainer.Get());
      if (card) card->SetData(Network::Data::TourPlayerSlot(Entry(tour, &player)), false);
    }
  }
  // Past the end it gives an empty handle, which DrawTourCard ignores.
  const auto card = [this](std::size_t i) {
    return i < _tourCards.size() ? _tourCards[i] : engine::Handle<Renderers::PlayerRenderer>();
  };
  // With a single entry, card 2 is drawn and card 3 gets null, which hides it.
  const auto best = [&tour](std::size_t i) { return i < tour->BestInConf.size() ? &tour->BestInConf[i] : nullptr; };
  // The slots are fixed: 0 president, 1 trainer, 2 and 3 best in conference, 4 challenge winner, 6
  // MVP. Slot 5 has no entry and stays hidden. The template must build the seven cards in this
  // order.
  DrawTourCard(card(0), Entry(tour, tour->President.get()), false);
  DrawTourCard(card(1), Entry(tour, tour->Trainer.get()), false);
  DrawTourCard(card(2), Entry(tour, best(0)), false);
  DrawTourCard(card(3), Entry(tour, best(1)), false);
  DrawTourCard(card(4), Entry(tour, tour->ChallengeWinner.get()), false);
  if (auto second = card(5)) second->gameObject().SetActive(false);
  DrawTourCard(card(6), Entry(tour, tour->Mvp.get()), true);
  if (_mvpButton) _mvpButton->gameObject().SetActive(!tour->Mvp || !tour->Mvp->Collected);
  const std::int64_t left = ExpirySeconds(*tour);
  if (_tourTimerBlock) _tourTimerBlock->SetActive(tour->ExpiryTime.has_value() && left > 0);
  // Writes the time now, so that the block does not show the tour drawn before until the next
  // tick.
  if (tour->ExpiryTime && left > 0) SetText(_tourTimer, GameTimer::GetGameTimeString(left));
}

void EPSPage::OnGetMvpClicked() {
  if (!PressAllowed()) return;
  const std::shared_ptr<TourDto> tour = CurrentTour();
  if (!tour) return;
  // A missing president, trainer or challenge winner counts as not collected, whereas an empty
  // BestInConf or Team adds no condition.
  const auto collected = [](const auto& entry) { return entry && entry->Collected; };
  bool all = collected(tour->President) && collected(tour->Trainer) && collected(tour->ChallengeWinner);
  for (const auto& entry : tour->BestInConf) all = all && entry.Collected;
  for (const auto& entry : tour->Team) all = all && entry.Collected;
  if (!all) {
    if (auto* popups = Popups::PopupsManager::Instance()) {
      if (Popups::IPopup* popup = popups->AddPopup(PopupType::AlertPopup)) {
        popup->HideButtons(true, false).SetTitle(NeedAllForMvpKey).SetButtonLabels({}, "game.common.closebutton");
      }
    }
    return;
  }
  engine::Handle<EPSPage> self(this);
  // The number is kept instead of the tour, as the list may be replaced while the request runs. A
  // failed or empty reply changes nothing.
  const int number = tour->TourNumber;
  KVServerRequests::OpenMVP(number, [self, number](KVServerRequests::Result<KVServerRequests::Ptr<PlayerDto>> result) {
    if (self && result.IsSuccess() && result.Data) self->ApplyMvpReply(number, result.Data);
  });
}

// Brings the local data in line with the reply without loading the collection or the tours again.
void EPSPage::ApplyMvpReply(int tourNumber, const std::shared_ptr<PlayerDto>& reply) {
  auto* squad = Controller<Controllers::EPSController>();
  if (squad == nullptr) return;
  // The model gets its own copy of the record, apart from the reply.
  auto model = std::make_shared<Models::EPS::PlayerTeamModel>(std::make_shared<PlayerDto>(*reply));
  if (!squad->CollectionList) squad->CollectionList = std::make_shared<std::vector<std::shared_ptr<Models::EPS::PlayerTeamModel>>>();
  squad->CollectionList->push_back(model);
  if (squad->Tours) {
    for (const auto& tour : *squad->Tours) {
      if (!tour || tour->TourNumber != tourNumber) continue;
      const int id = reply->StaticId;
      bool marked = false;
      for (auto& entry : tour->Team) {
        if (!marked && entry.StaticId == id) entry.Collected = marked = true;
      }
      if (!marked && tour->ChallengeWinner && tour->ChallengeWinner->StaticId == id) {
        tour->ChallengeWinner->Collected = marked = true;
      }
      if (!marked && tour->Mvp && tour->Mvp->StaticId == id) tour->Mvp->Collected = marked = true;
      for (auto& entry : tour->BestInConf) {
        if (!marked && entry.StaticId == id) entry.Collected = marked = true;
      }
      // Only the first tour with this number is updated.
      break;
    }
  }
  if (auto* popups = Popups::PopupsManager::Instance()) {
    if (Popups::IPopup* popup = popups->AddPopup(PopupType::OpenedStaffPackPopup)) {
      popup->SetData(Popups::OpenedStaffPackData{0, {}, nullptr, model});
    }
  }
  // Comes after the marks are set, so that the MVP button and the cards show them; false keeps the
  // chosen tour and the dropdown.
  FillTourList(false);
}

}  // namespace Tamvire::Game::Views::Pages
