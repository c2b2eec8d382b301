/*
 * Draws a card cell through its face renderer and turns taps into events on the shared event bus.
 * SetData stores the model, and the tap handlers return early while there is none. What the cell
 * cannot know itself, such as selection limits, the field menu and the season number, comes from
 * functions kept in static slots shared by all cells, which are asked at the time of use. The
 * selected state has no field of its own: it is the active flag of the mark object, which SetMark
 * writes and Marked reads.
 */
#include "team/renderers/PlayerInCollectionRenderer.h"

#include "data/records/ConfigurationLoadingExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/session/GameData.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/sound/SoundManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using JQW::Domain::Models::Enums::Role;

// One slot per type T, created empty on first use, so a setter may run before any cell exists. The
// type is the only key: two seams with the same std::function signature would share one slot and
// overwrite each other.
template <class T>
T& Seam() {
  static T value;
  return value;
}
using MenuSeam = PlayerInCollectionRenderer::FieldMenu;
using StudySeam = std::function<bool()>;
using MeltingSeam = std::function<PlayerInCollectionRenderer::MeltingChoice()>;
using SeasonSeam = std::function<std::optional<int>()>;

void Click() {
  if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->PlaySFX("click", 1, 1);
}

ZRTools::EventsSystem::EventsManager& Bus() { return ZRTools::EventsSystem::EventsManager::Instance(); }

}  // namespace

void PlayerInCollectionRenderer::SetFieldMenu(FieldMenu menu) { Seam<MenuSeam>() = std::move(menu); }
void PlayerInCollectionRenderer::SetStudyCanSelectMore(std::function<bool()> canSelectMore) {
  Seam<StudySeam>() = std::move(canSelectMore);
}
void PlayerInCollectionRenderer::SetMeltingChoice(std::function<MeltingChoice()> choice) {
  Seam<MeltingSeam>() = std::move(choice);
}
void PlayerInCollectionRenderer::SetSeasonNumber(std::function<std::optional<int>()> number) {
  Seam<SeasonSeam>() = std::move(number);
}

void PlayerInCollectionRenderer::Awake() {
  if (_collectionClicker) _collectionClicker->onClick().AddListener([this] { OnClick(); });
}

void PlayerInCollectionRenderer::SetData(SlotPlayer model) {
  _model = std::move(model);
  if (!_model || !_faceRenderer) return;
  _faceRenderer->SetData(*_model, false);
  if (_model->IsSeason()) {
    const auto& season = Seam<SeasonSeam>();
    // With no season source set, the status is still drawn, just without a number.
    _faceRenderer->SetCameStatus(true, season ? season() : std::nullopt);
  }
}

// The entry goes to _modelTour, apart from the _model that the tap handlers read. An entry that is
// neither collected nor the MVP is drawn dark.
void PlayerInCollectionRenderer::SetData(TourEntry model, bool isMvp) {
  gameObject().SetActive(true);
  _modelTour = std::move(model);
  if (!_modelTour || !_faceRenderer) return;
  _faceRenderer->SetData(*_modelTour, isMvp);
  SetMark(_modelTour->Collected());
  if (!isMvp && !_modelTour->Collected()) _faceRenderer->SetDark(true, true);
}

void PlayerInCollectionRenderer::SetInTeam(bool inTeam) {
  if (_faceRenderer) _faceRenderer->SetInTeam(inTeam);
}

void PlayerInCollectionRenderer::SetCameStatus(bool isCame, std::optional<int> seasonNum) {
  if (_faceRenderer) _faceRenderer->SetCameStatus(isCame, seasonNum);
}

void PlayerInCollectionRenderer::SetMark(bool isSelected) {
  if (_mark) _mark->SetActive(isSelected);
}

void PlayerInCollectionRenderer::OnClick() {
  if (!_model) return;
  Click();
  // The menu may run the select action later, when the cell is already gone. The handle is tested
  // at that moment, where a plain this would dangle.
  engine::Handle<PlayerInCollectionRenderer> self(this);
  if (const auto& menu = Seam<MenuSeam>()) menu(_model, [self] {
      if (self) self->ShowPlayerPage();
    });
}

void PlayerInCollectionRenderer::ShowPlayerPage() {
  if (!_model) {
    engine::Log::Error("model is null");
    return;
  }
  Click();
  Bus().Call(ShowPlayerCards, _model);
}

void PlayerInCollectionRenderer::OnSelectPlayer() {
  if (!_model) return;
  const Role role = _model->Role();
  const engine::Guid id = _model->Id();
  // The role decides which event carries the id: the two trainer roles here share one, the second
  // trainer and the doctor another, and the remaining roles depend on the page that is open.
  if (role == Role::MainTrainer || role == Role::GoalkeeperTrainer) {
    Bus().Call(SelectTrainerForChange, id);
  } else if (role == Role::SecondTrainer || role == Role::Doctor) {
    Bus().Call(SelectPresidentForChange, id);
  } else {
    const Navigation::IPageNavigator* navigator = Navigation::PageNavigatorManager::Instance();
    // Without a navigator this is false and the general selection event is sent.
    const bool city = navigator != nullptr && navigator->SelectedPage() == NavigationPageTypes::City;
    Bus().Call(city ? CitySelectPlayerForSlot : SelectPlayerForChange, id);
  }
  Click();
}

void PlayerInCollectionRenderer::OnSelectForStudy() {
  if (!_model) return;
  const auto& canSelectMore = Seam<StudySeam>();
  // Taking a mark off needs no permission. Setting one needs a limit function that answers true,
  // so with none set no player can be marked.
  if (!Marked() && !(canSelectMore && canSelectMore())) return;
  // The new state is worked out before SetMark, since Marked reads the object that SetMark
  // changes.
  const bool marked = !Marked();
  SetMark(marked);
  Bus().Call(SelectPlayerForPlatinum, _model->Id(), marked);
}

void PlayerInCollectionRenderer::OnSelectForMelting() {
  if (!_model) return;
  // The limits apply only when a player is being added, so a marked one can be released even when
  // the choice is full.
  if (!Marked()) {
    const auto& source = Seam<MeltingSeam>();
    // With no source the default choice applies, which refuses more players.
    const MeltingChoice choice = source ? source() : MeltingChoice{};
    if (!choice.canSelectMore) return;
    const GS_Constants& constants = GameData::GSConstData();
    const std::vector<int> factors = constants.MeltingFactors().value_or(std::vector<int>{});
    const int factor = BrelloqDraskel::Data::InfoModels::ConfigurationLoadingExtensions::FactorByRarity(
        std::vector<std::int32_t>(factors.begin(), factors.end()), _model->Rarity());
    // Reaching the target exactly is allowed: with 90 points chosen and a target of 100, a factor
    // of 10 passes and 11 is refused.
    if (choice.pointsTotal + factor > constants.MeltingTargetPoints()) return;
  }
  const bool marked = !Marked();
  SetMark(marked);
  Bus().Call(MeltingSelectEvent, _model, marked);
}

void PlayerInCollectionRenderer::ShowTipPopup() {
  Popups::PopupsManager* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr) return;
  if (Popups::IPopup* popup = popups->AddPopup(PopupType::BigAlertPopup)) {
    popup->SetTitle("game.eps.whatIsOtl.text").HideButtons(true, false).SetButtonLabels({}, "game.common.closebutton", true);
  }
}

}  // namespace Tamvire::Game::Views::Renderers
