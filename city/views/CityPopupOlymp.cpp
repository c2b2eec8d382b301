/*
 * Runs the city olymp popup: slots for a chosen role, the next bot to beat, a leaderboard, and a
 * shop with purchase limits. SelectRole is the centre, as it fills the slots and their total
 * power, then the bot block, and asks for the role's leaderboard. Most figures are read from the
 * city controller, and its answers come back through callbacks that test a handle to the popup
 * before redrawing. The second ticks and leader events are subscribed only between OnShown and
 * OnHidden. A match goes through PlayMatch, a timed reveal and the result popup, with
 * _matchRunning shared by the steps.
 */
#include "city/views/CityPopupOlymp.h"

#include <algorithm>
#include <map>
#include <string>

#include "city/olymp/OlympPageText.h"
#include "city/views/CityStyle.h"
#include "city/views/OlympMatchSteps.h"
#include "common/olymp/OlympPayTokensPopup.h"
#include "common/olymp/OlympStyle.h"
#include "common/renderers/CityOfferRenderer.h"
#include "common/renderers/RatingItemRenderer.h"
#include "data/json/EnumTable.h"
#include "data/records/city/CityOlympInfoResponse.h"
#include "data/records/city/IRatingPlayer.h"
#include "data/records/city/NewOlympDto.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Toggle.h"
#include "game/city/CityController.h"
#include "game/team/EPSController.h"
#include "game/team/PlayerTeamModel.h"
#include "game/team/TeamController.h"
#include "matches/season/OlympRewardHolderView.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "team/renderers/PlayerRenderer.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/utils/MathUtils.h"

namespace Tamvire::Game::Views {

namespace {

using Bus = ZRTools::EventsSystem::EventsManager;
using Pages::OlympText::Format;
using Pages::OlympText::Locale;
using Pages::OlympText::Write;
using RewardType = Network::Data::ResultModels::Dtos::OlympBotRewardType;
using Models::EPS::PlayerTeamModel;

// Null when there is no game root, so whoever stores the result has to test it before use.
template <class T>
T* Controller() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<T>() : nullptr;
}

void Activate(const engine::Handle<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

// A role that is not in Roles gives the array's size, one past the last valid index, so the result
// needs a range check before it is used.
int RoleIndex(CityPopupOlymp::Role role) {
  const auto& roles = CityPopupOlymp::Roles;
  return static_cast<int>(std::find(roles.begin(), roles.end(), role) - roles.begin());
}

// With no squad or no contract list the player counts as having no contract, which SetPlayer shows
// as a dark card.
bool HasContract(const Controllers::EPSController* squad, const engine::Guid& id) {
  if (squad == nullptr || !squad->AllAvailableContracts) return false;
  return std::any_of(squad->AllAvailableContracts->begin(), squad->AllAvailableContracts->end(),
                     [&id](const auto& contract) { return contract && contract->PlayerId == id; });
}

}  // namespace

// ------------------------------------------------------- CityOlympSlotRenderer

void CityOlympSlotRenderer::Awake() {
  _epsController = Controller<Controllers::EPSController>();
  if (_selectBtn) _selectBtn->onClick().AddListener([this] { OnSelectToSlot(); });
  if (_clearSlotBtn) _clearSlotBtn->onClick().AddListener([this] { OnClearSlot(); });
}

void CityOlympSlotRenderer::OnSelectToSlot() {
  // Slot numbers repeat for each role, so the role goes along to tell slot 1 of one role from slot
  // 1 of another. There are no central places here, hence the false.
  Bus::Instance().Call(CityStyle::SelectPlayerEvent, false, _slotId, static_cast<int>(SlotRole));
}

void CityOlympSlotRenderer::OnClearSlot() {
  // The request goes through the popup because clearing a slot also changes the total power, which
  // only the popup can redraw.
  if (_modelInSlot && Popup != nullptr) Popup->ClearSlot(_modelInSlot, _slotId);
}

void CityOlympSlotRenderer::SetPlayer(PlayerPtr model) {
  _modelInSlot = std::move(model);
  // An empty slot hides the clear button as well as the card, leaving just the placeholder.
  if (!_modelInSlot) {
    Activate(_emptySlot, true);
    if (_playerRenderer) _playerRenderer->gameObject().SetActive(false);
    if (_clearSlotBtn) _clearSlotBtn->gameObject().SetActive(false);
    return;
  }
  Activate(_emptySlot, false);
  if (_clearSlotBtn) _clearSlotBtn->gameObject().SetActive(true);
  if (!_playerRenderer) return;
  _playerRenderer->gameObject().SetActive(true);
  _playerRenderer->SetData(*_modelInSlot, false);
  const bool came = HasContract(_epsController, _modelInSlot->Id());
  _modelInSlot->IsCame(came);
  _playerRenderer->SetCameStatus(came);
  // Set in both directions, unlike a plain darkening: the same row is reused when the role
  // changes, and must lose the dark look of the player before.
  _playerRenderer->SetDark(!came, true);
}

// -------------------------------------------------------------- CityPopupOlymp

void CityPopupOlymp::OnAwake() {
  _epsController = Controller<Controllers::EPSController>();
  _teamController = Controller<Controllers::TeamController>();
  for (std::size_t i = 0; i < _roleToggles.size(); ++i) {
    if (!_roleToggles[i]) continue;
    const Role role = Roles[i];
    // Reacts only to the tab being turned on, so the tab being left does not load its own role
    // again.
    _roleToggles[i]->onValueChanged().AddListener([this, role](bool on) {
      if (on) SelectRole(role);
    });
  }
  if (_tgBot) _tgBot->onValueChanged().AddListener([this](bool on) { OnModeChanged(on); });
  if (_tgLeaders) _tgLeaders->onValueChanged().AddListener([this](bool on) { OnModeChanged(on); });
  if (_botPlay) _botPlay->onClick().AddListener([this] { PlayMatch(); });
  if (_buyTokens) _buyTokens->onClick().AddListener([this] { AddTokens(); });
  if (_btnShop) _btnShop->onClick().AddListener([this] { FillShop(); });
  if (_resetLimits) _resetLimits->onClick().AddListener([this] { ResetLimitsClicked(); });
  for (const auto& slot : _slots) {
    if (slot) slot->Popup = this;
  }
  if (_leadersListView) {
    _leadersListView->ItemCallback([this](engine::GameObject& row, int index) {
      auto* renderer = row.GetComponent<Renderers::OlympLeaderboardItemRenderer>();
      if (renderer == nullptr || controller == nullptr || !controller->Leaderboard) return;
      // The row count was set earlier by FillLeaderboard, while the list is read afresh here, so
      // the index is checked against the list as it is now.
      if (index < 0 || index >= static_cast<int>(controller->Leaderboard->size())) return;
      const auto& entry = (*controller->Leaderboard)[static_cast<std::size_t>(index)];
      auto player = std::make_shared<Network::Data::ResultModels::Dtos::RatingPlayerOf<
          Network::Data::ResultModels::Dtos::OlympTeamDto>>(
          std::make_shared<Network::Data::ResultModels::Dtos::OlympTeamDto>(entry));
      // Before sign-in has set the club's id no row is the own one.
      const engine::Guid me = GameData::UserID();
      // Row indexes start at 0 and places at 1, so the first row is shown as place 1.
      renderer->SetData(player, index + 1, me != engine::Guid::Empty() && entry.TeamId == me, -1);
    });
  }
}

void CityPopupOlymp::OnShow(BuildingType /*type*/) {
  _shown = true;
  OnShown();
  // Allows one ladder reload for this showing. It has to be cleared before a role is selected,
  // since that runs FillBot, which may set it.
  _botAsked = false;
  // Turning the first tab on reaches SelectRole through its listener. A tab that is already on
  // reports no change, so the role is then selected directly.
  if (_roleToggles[0] && !_roleToggles[0]->isOn()) {
    _roleToggles[0]->isOn(true);
  } else {
    SelectRole(Role::LeftAttacker);
  }
  FillPage();
}

// Reached from both OnShow and OnEnable; the flag keeps the second call from subscribing twice and
// doubling each tick.
void CityPopupOlymp::OnShown() {
  if (_listening) return;
  _listening = true;
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &CityPopupOlymp::OnSeconds));
  Bus::Instance().Add(OlympStyle::LeaderSelectedEvent, this, &CityPopupOlymp::ItemSelected);
}

// Reached from OnDisable and again from OnDestroy. The shop is closed each time, but the
// subscriptions are removed only once.
void CityPopupOlymp::OnHidden() {
  Activate(_shop, false);
  if (!_listening) return;
  _listening = false;
  GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &CityPopupOlymp::OnSeconds));
  Bus::Instance().Remove(OlympStyle::LeaderSelectedEvent, this, &CityPopupOlymp::ItemSelected);
}

void CityPopupOlymp::OnEnable() {
  // The city page shown again over a popup left open: the timers go on.
  if (_shown) OnShown();
}

// Leaves _shown set, which is how OnEnable knows that it has to subscribe again.
void CityPopupOlymp::OnDisable() { OnHidden(); }

void CityPopupOlymp::OnDestroy() {
  OnHidden();
  // A popup destroyed while its fill runs must not leave the navigation locked.
  if (_matchRunning) StopAnim(false);
}

void CityPopupOlymp::ItemSelected(engine::Guid id) { Renderers::RatingItemRenderer::OpenEnemyCard(id); }

// Returns 0 when the role has no entry, so FillBot then offers the bot with id 1.
int CityPopupOlymp::LastBot(Role role) const {
  const int index = RoleIndex(role);
  if (controller == nullptr || !controller->OlympLastBot ||
      index >= static_cast<int>(controller->OlympLastBot->size())) {
    engine::Log::Warning("CityPopupOlymp: no passed bot for role index {}; counted as none", index);
    return 0;
  }
  return (*controller->OlympLastBot)[static_cast<std::size_t>(index)];
}

// Offer ids start at 1 and the counts at 0: offer 3 reads element 2. An offer without a count is
// treated as not bought yet.
int CityPopupOlymp::Purchases(int offerId) const {
  if (controller == nullptr || !controller->ShopLimitsBuyCount || offerId < 1 ||
      offerId > static_cast<int>(controller->ShopLimitsBuyCount->size())) {
    engine::Log::Warning("CityPopupOlymp: no purchase count for offer {}; counted as none", offerId);
    return 0;
  }
  return (*controller->ShopLimitsBuyCount)[static_cast<std::size_t>(offerId - 1)];
}

// True while each offer can still be bought at least once. A limit of 5 with 4 bought passes, and
// with 5 bought it fails. With no offers it is also true, so ResetLimitsClicked refuses the reset.
bool CityPopupOlymp::AllLimitsAvailable() const {
  if (controller == nullptr || !controller->Offers) return true;
  return std::all_of(controller->Offers->begin(), controller->Offers->end(),
                     [this](const auto& offer) { return offer.Limit - Purchases(offer.Id) > 0; });
}

// Income values that the building does not have are written as blanks, so text from an earlier
// fill does not stay on screen.
void CityPopupOlymp::FillPage() {
  if (controller == nullptr) return;
  Write(_incomeRate, buildingInfo != nullptr && buildingInfo->PassiveIncome
                         ? Format(IncomeFormat, *buildingInfo->PassiveIncome)
                         : std::string());
  Write(_incomeMax, buildingInfo != nullptr && buildingInfo->PassiveIncomeMaximum
                        ? std::to_string(*buildingInfo->PassiveIncomeMaximum)
                        : std::string());
  Write(_currency, std::to_string(controller->OlympCurrency));
  Write(_tokens, Format(TokensFormat, controller->OlympTokens));
  // The level in the title is the best passed bot over all roles, not that of the selected one:
  // results of 3, 7 and 5 give 7, and no results give 0.
  int highest = 0;
  if (controller->OlympLastBot) {
    for (int bot : *controller->OlympLastBot) highest = std::max(highest, bot);
  }
  Write(_title, Format(CityStyle::TitleFormat, Locale("city.olymp"),
                       ZRTools::Localization::LocaleManager::Instance().GetText(CityStyle::LevelKey,
                                                                              {engine::FormatArg(highest)}),
                       std::string()));
  _manualUpdateSent = false;
  RefreshBots();
  // Draws the countdowns at once, without waiting for the next tick.
  OnSeconds();
}

void CityPopupOlymp::RefreshBots() {
  if (controller == nullptr) return;
  engine::Handle<CityPopupOlymp> self(this);
  controller->GetBots([self] {
    if (self) self->FillBot();
  });
}

void CityPopupOlymp::SelectRole(Role role) {
  // Stored before anything is filled, because FillBot and PlayMatch read the role from here.
  _selectedRole = role;
  // The squad, then the collection: the role's players by their slot number.
  std::map<int, std::shared_ptr<PlayerTeamModel>> bySlot;
  if (_epsController != nullptr) {
    for (const auto* list : {&_epsController->PlayersList, &_epsController->CollectionList}) {
      if (!*list) continue;
      for (const auto& player : **list) {
        if (!player || player->Role() != role || !player->CityOlympSlot()) continue;
        // emplace keeps the first entry for a key, and the squad is walked before the collection,
        // so the squad's player wins when both lists name the same slot.
        bySlot.emplace(*player->CityOlympSlot(), player);
      }
    }
  }
  double power = 0;
  for (std::size_t k = 0; k < _slots.size(); ++k) {
    if (!_slots[k]) continue;
    _slots[k]->SlotRole = role;
    // Row index 0 stands for slot 1. Players whose slot number is beyond the rows are not found
    // here, so they add nothing to the power either.
    const auto found = bySlot.find(static_cast<int>(k) + 1);
    if (found == bySlot.end()) {
      _slots[k]->SetPlayer(nullptr);
      continue;
    }
    _slots[k]->SetPlayer(found->second);
    // A player without a power value counts as 0, so the total can be lower than the number of
    // filled slots suggests.
    power += found->second->CityOlympFootballPower().value_or(0);
  }
  Write(_power, ::ExtensionMethods::FormatPower(power));
  Write(_powerTitle, ZRTools::Localization::LocaleManager::Instance().GetText(
                         PowerKey, {engine::FormatArg(Locale("jqw.players.state." + data::json::EnumToString(role)))}));
  // The bot block can be drawn from what the controller already holds; the leaderboard belongs to
  // one role and has to be asked for.
  FillBot();
  if (controller == nullptr) return;
  engine::Handle<CityPopupOlymp> self(this);
  controller->GetLeaderboard(role, [self] {
    if (self) self->FillLeaderboard();
  });
}

void CityPopupOlymp::FillBot() {
  if (controller == nullptr) return;
  const int lastBot = LastBot(_selectedRole);
  // Having passed the bot numbered MaxBot means the ladder is finished, so the play block is
  // swapped for the completed one and no bot is looked up.
  if (lastBot == controller->MaxBot) {
    Activate(_botGoPlay, false);
    Activate(_botGoComplete, true);
    return;
  }
  Activate(_botGoPlay, true);
  Activate(_botGoComplete, false);
  const Network::Data::DataModels::CityOlympBot* bot = nullptr;
  if (controller->CityOlympBots) {
    for (const auto& candidate : *controller->CityOlympBots) {
      // Bots are searched by id and not by position: after passing bot 6 the one with id 7 is
      // wanted, wherever it stands in the list.
      if (candidate.Id == lastBot + 1) {
        bot = &candidate;
        break;
      }
    }
  }
  if (bot != nullptr) {
    Write(_botPower, ::ExtensionMethods::FormatPower(bot->FootballPower));
    Write(_botLevel, Format(LevelFormat, bot->Id, controller->MaxBot));
    Write(_botReward, engine::TextFormat::ToStringTrimmed(bot->Reward, RewardFormat));
    return;
  }
  // A ladder still lacking the next bot after one reload shows an empty bot
  // block until the next show, instead of asking after every answer.
  Write(_botPower, std::string());
  Write(_botLevel, std::string());
  Write(_botReward, std::string());
  if (_botAsked) {
    engine::Log::Warning("CityPopupOlymp: the ladder has no bot {} after a reload", lastBot + 1);
    return;
  }
  // Set before the request because the answer comes back into this method. If the bot is still
  // absent then, the branch above ends the cycle.
  _botAsked = true;
  RefreshBots();
}

void CityPopupOlymp::OnModeChanged(bool isOn) {
  if (!isOn) return;
  // Both mode toggles share this handler, so the mode is read from the bot toggle and not from
  // whichever one reported. Without a bot toggle the leaders are shown.
  const bool bot = _tgBot && _tgBot->isOn();
  Activate(_goBot, bot);
  Activate(_goLeaders, !bot);
  if (bot) FillLeaderboard();
}

void CityPopupOlymp::FillLeaderboard() {
  if (!_leadersListView || controller == nullptr) return;
  // The count goes first, so that the refresh asks for rows of the present list. No leaderboard
  // means zero rows, which empties the view.
  _leadersListView->RowCount(controller->Leaderboard ? static_cast<int>(controller->Leaderboard->size()) : 0);
  _leadersListView->Refresh();
}

void CityPopupOlymp::ClearSlot(const std::shared_ptr<PlayerTeamModel>& player, int slot) {
  if (!player || controller == nullptr) return;
  if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX("click");
  // Taken before the request, so the answer redraws the role that was cleared. Selecting it again
  // refreshes the slots, the power, the bot and the leaderboard.
  const Role role = player->Role();
  engine::Handle<CityPopupOlymp> self(this);
  controller->OlympClearSlot(role, slot, player->Id(), [self, role] {
    if (self) self->SelectRole(role);
  });
}

void CityPopupOlymp::ShowAlert(std::string_view key, bool onTop) {
  auto* popups = Popups::PopupsManager::Instance();
  Popups::IPopup* alert = popups ? popups->AddPopup(PopupType::AlertPopup, true, true, onTop) : nullptr;
  if (alert == nullptr) return;
  alert->HideButtons(true, false)
      .SetTitle(std::string(key))
      .SetButtonLabels({}, CityStyle::CloseKey, true);
}

void CityPopupOlymp::AddTokens() {
  // Stops when the tokens are at the maximum or above. With one token short of it, the offer is
  // still made.
  if (controller == nullptr || controller->OlympTokens > MaxTokens - 1) return;
  engine::Handle<CityPopupOlymp> self(this);
  OlympMatchSteps::OfferTokens(
      _teamController, [self] { return self && self->controller != nullptr; }, {},
      [self](int count, int price) {
        self->controller->BuyTokens(count, price, [self] {
          if (self) self->FillPage();
        });
      });
}

void CityPopupOlymp::PlayMatch() {
  // A second press during the fill would start another match, so it is ignored until the flag is
  // cleared.
  if (controller == nullptr || _matchRunning) return;
  // Tokens are checked before the players, so a club short of both is asked about tokens first.
  if (controller->OlympTokens == 0) {
    engine::Handle<CityPopupOlymp> self(this);
    OlympMatchSteps::AskForTokens("game.olymp.notEnoughTokens", [self] {
      if (self) self->AddTokens();
    });
    return;
  }
  // One filled slot is enough to play; the other slots may be empty.
  const bool anyPlayer =
      std::any_of(_slots.begin(), _slots.end(), [](const auto& slot) { return slot && slot->ModelInSlot(); });
  if (!anyPlayer) {
    ShowAlert(NoPlayersKey, false);
    return;
  }
  // The fill runs in two parts: this one covers the wait for the answer, and the answer starts a
  // shorter or longer one of RevealSeconds before the result appears.
  StartAnim(MatchSeconds, true);
  _manualUpdateSent = true;
  engine::Handle<CityPopupOlymp> self(this);
  controller->PlayOlympMatch(_selectedRole, [self](std::shared_ptr<Network::Data::CityOlympMatchResult> match) {
    if (!self) return;
    // Comes before the test for an empty answer, so the waiting fill is replaced in that case too.
    self->StartAnim(RevealSeconds, false);
    if (!match) {
      engine::Log::Warning("CityPopupOlymp: the city olymp match answer is empty");
      return;
    }
    OlympMatchSteps::AfterReveal(RevealSeconds, self->Id(), [self, match] {
      // The popup may have been destroyed during the reveal, so it is tested again. The captured
      // pointer keeps the match result alive until then.
      if (!self) return;
      self->ShowResultPopup(*match);
      if (self->controller != nullptr && self->building != nullptr && self->controller->BuildingsMeta) {
        for (const auto& entry : *self->controller->BuildingsMeta) {
          if (entry.Type == BuildingType::Olymp && entry.Level == self->building->Level) {
            // buildingInfo points into the controller's list, so it is found again by type and
            // level before FillPage reads the income from it. If no entry matches, the earlier
            // pointer stays.
            self->buildingInfo = &entry;
            break;
          }
        }
      }
      self->FillPage();
    });
  });
}

// StartAnim and StopAnim pass on the same button, mask width and running flag, so either one acts
// on the fill the other began.
void CityPopupOlymp::StartAnim(float dur, bool fromFull) {
  OlympMatchSteps::StartFill(engine::Handle<CityPopupOlymp>(this), _animButton, MaskWidth, dur, fromFull, _matchRunning);
}

void CityPopupOlymp::StopAnim(bool enablePlay) {
  OlympMatchSteps::StopFill(_animButton, MaskWidth, enablePlay, _matchRunning);
}

void CityPopupOlymp::ShowResultPopup(const Network::Data::CityOlympMatchResult& match) {
  const std::string score = Format(OlympStyle::PopupScoreFormat, match.Goals, match.GoalsPassed,
                                   match.IsBullites ? OlympStyle::ShootoutMark : std::string_view());
  // The result popup may give no reward line, and the reward is then left out. The shootout mark
  // joins the score only when IsBullites is set.
  if (OlympRewardHolderView* line = OlympMatchSteps::ShowResultWithLine(match.IsWin, score)) {
    line->Fill(RewardType::CityOlympCurrency, match.GainedReward);
    line->Click = OlympMatchSteps::CloseResult;
  }
}

void CityPopupOlymp::FillShop() {
  Activate(_shop, true);
  if (controller == nullptr) return;
  Write(_shopResetPrice, ZRTools::Localization::LocaleManager::Instance().GetText(
                             ResetPriceKey, {engine::FormatArg(controller->ResetLimitsPrice)}));
  // A refill follows each purchase and reset, so the old rows have to go first or the list would
  // grow with copies.
  for (const auto& row : _offersRenderers) {
    if (row) engine::Destroy(&row->gameObject());
  }
  _offersRenderers.clear();
  if (!controller->Offers || !_container) return;
  // Sorted as a copy, which leaves the controller's own order alone. Purchases finds its count by
  // offer id, so sorting does not disturb it.
  std::vector<Network::Data::DataModels::CityOffer> offers(controller->Offers->begin(), controller->Offers->end());
  std::stable_sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
  engine::Handle<CityPopupOlymp> self(this);
  for (const auto& offer : offers) {
    auto row = engine::Resources::Instantiate<CityOfferRenderer>(std::string(OfferRowTemplate), _container.Get());
    // All rows come from the same template, so if one cannot be made the rest are not tried.
    if (!row) break;
    row->SetData(offer, Purchases(offer.Id), [self](int lotId) {
      if (self) self->OnBuyInShop(lotId);
    });
    _offersRenderers.emplace_back(row);
  }
}

void CityPopupOlymp::OnBuyInShop(int lotId) {
  if (controller == nullptr) return;
  engine::Handle<CityPopupOlymp> self(this);
  controller->BuyInShop(lotId, [self] {
    if (!self) return;
    // The page shows the currency left after the purchase, and the shop rows show the new counts;
    // both come from the controller after its answer.
    self->FillPage();
    self->FillShop();
  });
}

void CityPopupOlymp::ResetLimitsClicked() {
  if (controller == nullptr) return;
  // A reset is only worth paying for once some offer is used up; until then an alert appears and
  // no request is sent.
  if (AllLimitsAvailable()) {
    ShowAlert(AllLimitAvailableKey, true);
    return;
  }
  engine::Handle<CityPopupOlymp> self(this);
  controller->ResetLimits([self] {
    if (!self || self->controller == nullptr) return;
    // Only the currency label and the shop are redrawn; a full FillPage would also ask for the
    // bots again.
    Write(self->_currency, std::to_string(self->controller->OlympCurrency));
    self->FillShop();
  });
}

void CityPopupOlymp::OnSeconds() {
  // Ticks go on while another page is in front, so nothing is counted or requested until the city
  // page is the selected one.
  if (!Pages::OlympText::Selected(NavigationPageTypes::City) || controller == nullptr) return;
  // Years up to 2021 mean the server holds no reset time.
  if (controller->OffersResetAt.Year() > 2021) {
    const std::int64_t left = GameTimer::TimeLeftSeconds(GameTimer::ToUnixTimeStamp(controller->OffersResetAt));
    if (left < 1) {
      // Cleared before the request goes out, so that the following ticks do not send another while
      // this one is under way. With one second left the timer is still drawn; at zero the map is
      // loaded.
      controller->OffersResetAt = engine::DateTime();
      engine::Handle<CityPopupOlymp> self(this);
      controller->LoadMap([self] {
        if (self) self->FillShop();
      });
    } else {
      Write(_shopTimer, ZRTools::Utils::MathUtils::SecondsToTimeString(left));
    }
  }
  engine::GameObject* holder = nullptr;
  // The holder is two levels above the label, and stays null if the label has no parent.
  if (_tokenTimer && _tokenTimer->gameObject().parent()) holder = _tokenTimer->gameObject().parent()->parent();
  OlympMatchSteps::TokenCountdown(holder, controller->OlympNextTokenTime, _tokenTimer, _tokenBackoff, _matchRunning,
                                  [this] {
                                    _manualUpdateSent = true;
                                    engine::Handle<CityPopupOlymp> self(this);
                                    // The answer refills the whole page and not just the bot
                                    // block, because the token count is written in FillPage.
                                    controller->GetBots([self] {
                                      if (self) self->FillPage();
                                    });
                                  });
}

}  // namespace Tamvire::Game::Views
