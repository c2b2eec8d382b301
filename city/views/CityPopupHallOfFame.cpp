/*
 * Shows the building's passive income and its excellence players, and lets the user put up one
 * platinum card for such a player. OnShow fills the slots; a slot's get button calls back into
 * Open, which resets the selector view for that player. ShowSelector lists the matching cards, and
 * taps on them return as a bus event that edits the temporary selection. OK copies this selection
 * into _selectedIds[0], which unlocks OnStudy; OnStudy sends the request and reveals the player
 * received.
 */
#include "city/views/CityPopupHallOfFame.h"

#include <algorithm>
#include <string>

#include "city/olymp/OlympPageText.h"
#include "city/views/CareerOlympView.h"
#include "data/json/EnumTable.h"
#include "data/records/PackDto.h"
#include "development/popups/DevelopmentPools.h"
#include "development/popups/PlatinumStudyView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/city/CityController.h"
#include "game/team/EPSController.h"
#include "game/team/PlayerTeamModel.h"
#include "progression/popups/OpenedStaffPackPopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/UISettings.h"
#include "team/renderers/PlayerInCollectionRenderer.h"
#include "team/renderers/PlayerRenderer.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views {

namespace {

using Bus = ZRTools::EventsSystem::EventsManager;
using Pages::OlympText::Format;
using Pages::OlympText::Write;
using Rarity = JQW::Domain::Models::Enums::Rarity;
using Models::EPS::PlayerTeamModel;

ZRTools::Localization::LocaleManager& Locale() { return ZRTools::Localization::LocaleManager::Instance(); }

// Does nothing on an empty handle, so callers need not check which scene parts are present; Enable
// works the same way.
void Activate(const engine::Handle<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

void Enable(const engine::Handle<engine::Button>& button, bool on) {
  if (button) button->interactable(on);
}

// Compares StaticId, not the card's own Id, since the excellence entry and an owned card are
// matched as the same player. A null list or a null entry is no match.
bool HasStaticId(const Controllers::EPSController::Shared<PlayerTeamModel>& list, int staticId) {
  if (!list) return false;
  return std::any_of(list->begin(), list->end(),
                     [staticId](const auto& player) { return player && player->StaticId() == staticId; });
}

}  // namespace

// ------------------------------------------------------------ ExcellenceSlot

void ExcellenceSlot::Awake() {
  if (_btnGet) _btnGet->onClick().AddListener([this] { Get(); });
  if (_btnShow) _btnShow->onClick().AddListener([this] { ShowInfo(); });
}

// Looks in the collection and among the squad's players, as an owned player may be in either.
// Without a squad the answer is false, so the slot offers the get button.
bool ExcellenceSlot::Owned(const PlayerDto& info, const Controllers::EPSController* squad) {
  if (squad == nullptr) return false;
  return HasStaticId(squad->CollectionList, info.StaticId) || HasStaticId(squad->PlayersList, info.StaticId);
}

void ExcellenceSlot::SetData(const PlayerDto& info, const Controllers::EPSController* squad) {
  // Kept as a copy, so that the buttons still have their player after the controller's list has
  // been replaced.
  _info = info;
  const bool owned = Owned(info, squad);
  Activate(_goGet, !owned);
  Activate(_goReceived, owned);
  if (_renderer) _renderer->SetData(PlayerTeamModel(std::make_shared<PlayerDto>(info)), false);
}

void ExcellenceSlot::Get() {
  // Set by the popup in OnAwake; a slot that nobody has hooked up ignores the tap.
  if (Selected) Selected(_info);
}

void ExcellenceSlot::ShowInfo() {
  // The type is spelled out so that the event carries a pointer to ISlotPlayer, not to the
  // PlayerTeamModel made here.
  Bus::Instance().Call<std::shared_ptr<Network::Data::Interfaces::ISlotPlayer>>(
      ShowPlayerCardsEvent, std::make_shared<PlayerTeamModel>(std::make_shared<PlayerDto>(_info)));
}

// ------------------------------------------------------- CityPopupHallOfFame

CityPopupHallOfFame::Stars CityPopupHallOfFame::StarsOf(int study) {
  // Every five levels fill one colour band, then the count starts over: 5 gives band 0 with 5
  // stars, 7 gives band 1 with 2, and 15 gives band 2 with 5. Above 15 the count stays at 5, so
  // the result never asks for a sixth star.
  if (study < 1) return {};
  if (study <= 5) return {0, study};
  if (study <= 10) return {1, study - 5};
  return {2, std::min(study - 10, 5)};
}

// All stars take the colour of the current band, and those past the lit count are hidden. At level
// 7 the first two show, in the second colour.
void CityPopupHallOfFame::SetStars(const std::vector<engine::Handle<engine::Image>>& stars, int study) {
  const Stars lit = StarsOf(study);
  for (std::size_t i = 0; i < stars.size(); ++i) {
    if (!stars[i]) continue;
    stars[i]->color(UISettings::PlatinumStudyColors[static_cast<std::size_t>(lit.band)]);
    stars[i]->gameObject().SetActive(static_cast<int>(i) < lit.shown);
  }
}

std::vector<CityPopupHallOfFame::SlotPlayer> CityPopupHallOfFame::CandidatesFor(const Controllers::EPSController& squad,
                                                                                Role role, int maxLevel) {
  // Only the collection is searched, not the squad's player list. A card must be a real platinum
  // one of the wanted role, at exactly maxLevel.
  std::vector<SlotPlayer> list;
  if (squad.CollectionList) {
    for (const auto& player : *squad.CollectionList) {
      if (!player || player->IsPlaceholder() || player->Rarity() != Rarity::Platinum) continue;
      // Comparing as optionals makes a card with no study level fail the test instead of passing
      // for level 0.
      if (player->PlatinumStudy() != std::optional<int>(maxLevel) || player->Role() != role) continue;
      list.push_back(player);
    }
  }
  DevelopmentPools::SortByRatingRarityRole(list);
  return list;
}

void CityPopupHallOfFame::OnAwake() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  _epsController = root != nullptr ? root->GetController<Controllers::EPSController>() : nullptr;
  // Creates slot 0, the one place for a confirmed choice. Open, SelectorOkPressed and OnStudy
  // index it without a check, so this has to run before them.
  _selectedIds.emplace_back();
  for (const auto& slot : _slots) {
    if (!slot) continue;
    slot->Selected = [this](const PlayerDto& entry) { Open(entry); };
  }
  if (_selectOk) _selectOk->onClick().AddListener([this] { SelectorOkPressed(); });
  if (_selectCancel) _selectCancel->onClick().AddListener([this] { SelectorCancelPressed(); });
  if (_studyButton) _studyButton->onClick().AddListener([this] { OnStudy(); });
  if (_closeButton) _closeButton->onClick().AddListener([this] { Close(); });
  if (_chooseButton) _chooseButton->onClick().AddListener([this] { ShowSelector(); });
  // The list asks the popup itself for its rows, through GetItemCount and SetCell over
  // _listSelectToChange.
  if (_selectList) _selectList->DataSource(this);
  // Heard for the popup's life; acted on only while the city is shown.
  Bus::Instance().Add(SelectPlayerForPlatinumEvent, this, &CityPopupHallOfFame::OnPlayerSelected);
  _listening = true;
}

void CityPopupHallOfFame::OnDestroy() {
  // Removes the handler only if OnAwake got as far as adding it.
  if (!_listening) return;
  _listening = false;
  Bus::Instance().Remove(SelectPlayerForPlatinumEvent, this, &CityPopupHallOfFame::OnPlayerSelected);
}

void CityPopupHallOfFame::OnShow(BuildingType /*type*/) {
  // Rate and maximum are optional; a missing one, or a missing building, leaves its text blank
  // instead of showing zero.
  const auto rate = building != nullptr ? building->ExternalMetaPassiveIncome : std::nullopt;
  const auto cap = building != nullptr ? building->ExternalMetaPassiveIncomeMaximum : std::nullopt;
  Write(_incomeRate, rate ? Locale().GetText(HourRateKey, {engine::FormatArg(*rate)}) : std::string());
  Write(_incomeMax, cap ? std::to_string(*cap) : std::string());
  const auto& entries = controller != nullptr ? controller->ExcellencePlayers : nullptr;
  // A missing list counts as empty and hides every slot. The number of slots is fixed by the
  // scene, so entries beyond it are not shown.
  const std::size_t count = entries ? entries->size() : 0;
  for (std::size_t k = 0; k < _slots.size(); ++k) {
    if (!_slots[k]) continue;
    const bool shown = k < count;
    _slots[k]->gameObject().SetActive(shown);
    if (shown) _slots[k]->SetData((*entries)[k], _epsController);
  }
  if (_careerOlympView) _careerOlympView->OnShow();
}

void CityPopupHallOfFame::Close() { Activate(_selectorView, false); }

// Starts afresh for the tapped player. The entry is copied into _model, which later supplies the
// role for the selector and the StaticId for the request.
void CityPopupHallOfFame::Open(const PlayerDto& entry) {
  Activate(_selectorView, true);
  _model = std::make_shared<PlayerDto>(entry);
  if (_newExcellence) _newExcellence->SetData(PlayerTeamModel(_model), false);
  // A card confirmed for the previous player must not carry over, or OnStudy could send it for
  // this one. For the same reason the study button stays off until a new choice is confirmed.
  _selectedIds[0].clear();
  _listSelectToChange.clear();
  Activate(_selectPopup, false);
  gameObject().SetActive(true);
  Enable(_studyButton, false);
  Write(_price, entry.SellPrice ? engine::TextFormat::ToStringTrimmed(static_cast<std::int64_t>(*entry.SellPrice),
                                                                       PriceFormat)
                                : std::string());
  Write(_playerSelected, Format(SelectedFormat, 0, 1));
  Write(_playerRole, Locale().GetText("jqw.players.ampluaOnly") +
                         Locale().GetText("jqw.players.state." + data::json::EnumToString(entry.Role)));
  if (_playerBackground) {
    if (Settings::IGameSettings* settings = Settings::GameSettings::Instance()) {
      _playerBackground->sprite(settings->GetBackground(Rarity::Platinum, false));
    }
  }
  // 15 is the top of the last band, so up to five stars light in the third colour.
  SetStars(_pl1Stars, 15);
}

void CityPopupHallOfFame::ShowSelector() {
  if (_model) ShowSelector(0, _model->Role);
}

void CityPopupHallOfFame::ShowSelector(int slot, Role role) {
  // Slots are those in _selectedIds; OnAwake makes one, so any other number is ignored.
  if (slot < 0 || slot >= static_cast<int>(_selectedIds.size())) return;
  Activate(_selectorView, true);
  if (_selectList) _selectList->gameObject().SetActive(false);
  Activate(_selectPopup, true);
  // Taps edit this copy, so cancelling leaves the confirmed choice as it was.
  _selectedIdsTemp = _selectedIds[static_cast<std::size_t>(slot)];
  // This flag is static and shared with other users of the selection, so it is set anew at each
  // opening: true with no card chosen, false with one.
  DevelopmentPools::PlatinumSelection::CanSelectMore = _selectedIdsTemp.size() < 1;
  UpdateChooserTitle();
  // Stays off, even if a card was confirmed earlier, until a selection event comes in.
  Enable(_selectOk, false);
  int maxLevel = 0;
  if (const auto& levels = GameData::GSConstData().PlatinumStudyItems(); levels && !levels->empty()) {
    // The levels are ordered by key, so the last key is the highest level, the one a card must
    // have reached.
    maxLevel = levels->rbegin()->first;
  } else {
    engine::Log::Warning("CityPopupHallOfFame: no platinum study levels; no player can be offered");
  }
  _listSelectToChange = _epsController != nullptr ? CandidatesFor(*_epsController, role, maxLevel)
                                                  : std::vector<SlotPlayer>();
  // A card confirmed for slot 0 may not be offered again for another slot.
  if (slot != 0) {
    const auto& first = _selectedIds[0];
    std::erase_if(_listSelectToChange, [&first](const SlotPlayer& player) {
      return std::find(first.begin(), first.end(), player->Id()) != first.end();
    });
  }
  Activate(_selectNoPlayersText, _listSelectToChange.empty());
  if (_selectList) {
    _selectList->Refresh();
    // The list comes back once two frames have placed its rows.
    engine::Handle<CityPopupHallOfFame> self(this);
    engine::Timers::NextFrame(
        2, [self] { if (self && self->_selectList) self->_selectList->gameObject().SetActive(true); },
        engine::FramePoint::EndOfFrame, gameObject().Id());
  }
}

void CityPopupHallOfFame::UpdateChooserTitle() {
  Write(_selectorTitle, Locale().GetText(ChooserTitleKey, {engine::FormatArg(static_cast<int>(_selectedIdsTemp.size())),
                                                           engine::FormatArg(1)}));
}

// The row is checked against the current count, as the list behind it can be emptied while cells
// still exist.
void CityPopupHallOfFame::SetCell(engine::GameObject& cell, int row) {
  if (row < 0 || row >= GetItemCount()) return;
  auto* renderer = cell.GetComponent<Renderers::PlayerInCollectionRenderer>();
  if (renderer == nullptr) return;
  const SlotPlayer& card = _listSelectToChange[static_cast<std::size_t>(row)];
  renderer->SetData(card);
  // The mark is worked out anew from the temporary selection, because a recycled cell may still
  // wear that of another card.
  renderer->SetMark(std::find(_selectedIdsTemp.begin(), _selectedIdsTemp.end(), card->Id()) != _selectedIdsTemp.end());
  renderer->SetCameStatus(card->IsStuff() ||
                          (_epsController != nullptr && DevelopmentPools::HasContract(*_epsController, card->Id())));
  if (renderer->_collectionClicker) {
    engine::Handle<Renderers::PlayerInCollectionRenderer> cellHandle(renderer);
    // A reused cell would otherwise keep its old listeners and report one tap several times.
    renderer->_collectionClicker->onClick().RemoveAllListeners();
    renderer->_collectionClicker->onClick().AddListener([cellHandle] {
      if (cellHandle) cellHandle->OnSelectForStudy();
    });
  }
}

void CityPopupHallOfFame::OnPlayerSelected(engine::Guid id, bool selected) {
  // The squad screens' platinum study raises the same event.
  if (!Pages::OlympText::Selected(NavigationPageTypes::City)) return;
  if (selected) {
    // A repeated event for the same card must not add it twice: a count of 2 would keep the study
    // button off, since it needs exactly one.
    if (std::find(_selectedIdsTemp.begin(), _selectedIdsTemp.end(), id) == _selectedIdsTemp.end()) {
      _selectedIdsTemp.push_back(id);
    }
  } else {
    std::erase(_selectedIdsTemp, id);
  }
  UpdateChooserTitle();
  DevelopmentPools::PlatinumSelection::CanSelectMore = _selectedIdsTemp.size() < 1;
  // OK follows the flag set just above: on with a card chosen, off again once it is deselected.
  Enable(_selectOk, !DevelopmentPools::PlatinumSelection::CanSelectMore);
}

// Makes the temporary choice the confirmed one; only this step can turn the study button on.
void CityPopupHallOfFame::SelectorOkPressed() {
  _selectedIds[0] = _selectedIdsTemp;
  _selectedIdsTemp.clear();
  Write(_playerSelected, Format(SelectedFormat, static_cast<int>(_selectedIds[0].size()), 1));
  Activate(_selectPopup, false);
  Enable(_studyButton, _selectedIds[0].size() == 1);
}

void CityPopupHallOfFame::SelectorCancelPressed() {
  // Emptied before the refresh, so the list redraws without rows. _selectedIds[0] is not touched,
  // and an earlier confirmed card stays valid.
  _listSelectToChange.clear();
  if (_selectList) _selectList->Refresh();
  Activate(_selectPopup, false);
  _selectedIdsTemp.clear();
}

void CityPopupHallOfFame::OnStudy() {
  const double now = engine::Time::realtimeSinceStartup();
  if (_clickerTimer > now) return;
  // Set before the checks below, so a tap that fails them also starts the pause. Further taps
  // within ClickerSeconds are dropped, which keeps a double tap from sending two requests.
  _clickerTimer = now + ClickerSeconds;
  if (controller == nullptr || !_model || _selectedIds[0].size() != 1) return;
  engine::Handle<CityPopupHallOfFame> self(this);
  controller->GetExcellencePlayer(_selectedIds[0].front(), _model->StaticId, [self](std::shared_ptr<PlayerDto> player) {
    // With no player in the answer nothing closes, and the choice stays in place for another try.
    if (!self || !player) return;
    // The reveal popup takes a pack, so the single player is wrapped in one.
    auto pack = std::make_shared<Network::Data::ResultModels::Dtos::PackDto>();
    pack->Players = std::make_shared<std::vector<std::shared_ptr<PlayerDto>>>();
    pack->Players->push_back(player);
    // The reveal gets the first slot's place on screen, measured before Hide below; without a slot
    // or its rect it stays an empty rect.
    engine::Rect from{};
    if (!self->_slots.empty() && self->_slots.front()) {
      if (auto* rect = engine::RectTransform::Of(&self->_slots.front()->gameObject())) {
        from = engine::RectTransformUtility::GetScreenRect(*rect);
      }
    }
    auto* popups = Popups::PopupsManager::Instance();
    auto* reveal = popups ? dynamic_cast<Popups::OpenedStaffPackPopup*>(
                                popups->AddPopup(PopupType::OpenedStaffPackPopup, true, true, false))
                          : nullptr;
    // If the popup could not be made, or is of another type, only the reveal is skipped; the hall
    // and its selector still close.
    if (reveal != nullptr) reveal->SetData(RevealPackKind, from, pack);
    self->Hide();
    Activate(self->_selectorView, false);
  });
}

}  // namespace Tamvire::Game::Views
