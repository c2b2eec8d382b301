// The select-a-player view of the team page: its title, the role-only choice
// and the candidates' list.

#include <algorithm>
#include <cctype>
#include <string>

#include "data/json/EnumTable.h"
#include "data/records/matches/SeasonTeamDto.h"
#include "engine/core/GameObject.h"
#include "game/team/EPSController.h"
#include "team/views/EPSPage.h"
#include "team/views/collection/CollectionRules.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Pages {

namespace {

// The goalkeeper is grouped with the staff because both have a title of their own and neither
// resets the role-only choice in ShowSelectPlayer.
bool IsStaffOrGoalkeeper(EPSPage::Role role) {
  return CollectionRules::IsStaffRole(role) || role == EPSPage::Role::GoalKeeper;
}

// The unsigned char parameter is needed, as tolower is undefined for negative values. "GoalKeeper"
// becomes "goalkeeper", the form used at the end of the title's key.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

void EPSPage::StartSelect() {
  if (_showOnlyByAmpluaToggle) {
    // Takes the remembered choice without notifying; the list is first filled when
    // ShowSelectPlayer runs.
    _showOnlyByAmpluaToggle->SetIsOnWithoutNotify(_showOnlyByAmplua);
    _showOnlyByAmpluaToggle->onValueChanged().AddListener([this](bool on) { OnShowOnlyByAmpluaChanged(on); });
  }
  if (_selectList && _selectDataSource) _selectList->DataSource(_selectDataSource.Get());
  if (_selectEmptyNotice) _selectEmptyNotice->SetActive(false);
}

// Remembers the role, the leaving player and the mode the choice needs, then
// offers the role-only choice by the slot's rule and fills the list.
void EPSPage::ShowSelectPlayer(const Role& role, const engine::Guid& oldId, const SelectorMode& mode) {
  const auto& locale = ZRTools::Localization::LocaleManager::Instance();
  const std::string roleName = data::json::EnumToString(role);
  if (_selectPlayerTitle) {
    _selectPlayerTitle->text(IsStaffOrGoalkeeper(role)
                                 ? locale.GetText("game.team.collection.selectTitle." + Lower(roleName))
                                 : locale.GetText("game.team.collection.selectTitle.fieldPlayer"));
  }
  // Stored before FillSelectList, which takes no arguments and reads the role and the mode from
  // these fields, also when the toggle changes later.
  _selectPlayerPopupType = role;
  _oldPlayerIdInChange = oldId;
  _oldPlayerModeInChange = mode;
  if (_showOnlyByAmpluaLabel) {
    _showOnlyByAmpluaLabel->text(locale.GetText("jqw.players.ampluaOnly") + " " +
                                 locale.GetText("jqw.players.state." + roleName));
  }
  Controllers::EPSController* squad = SquadController();
  const bool offered = squad != nullptr && CollectionRules::OffersRoleOnly(*squad, role, oldId, mode);
  // A field player's list would otherwise stay filtered by a toggle that is no longer shown.
  // Staff, goalkeepers and the other modes leave the remembered choice alone.
  if (!offered && mode == SelectorMode::Common && !IsStaffOrGoalkeeper(role)) {
    _showOnlyByAmplua = false;
    if (_showOnlyByAmpluaToggle) _showOnlyByAmpluaToggle->SetIsOnWithoutNotify(false);
  }
  if (_showOnlyByAmpluaToggle) _showOnlyByAmpluaToggle->gameObject().SetActive(offered);
  // The view takes the place of the field menu that asked for it.
  HideFieldMenu();
  if (_selectPlayerPopup) _selectPlayerPopup->SetActive(true);
  FillSelectList();
  // Done after the fill, so that the new list starts at its top and not where the last one was
  // left.
  if (_selectList) _selectList->ScrollPosition(0);
}

void EPSPage::HideSelectPlayer() {
  if (_selectPlayerPopup && _selectPlayerPopup->activeSelf()) _selectPlayerPopup->SetActive(false);
}

// The list is emptied before the squad is tested, so without a controller the view shows its empty
// notice rather than the candidates of an earlier choice. No season team gives season number 0.
void EPSPage::FillSelectList() {
  SelectPlayersToChangeDataSource* source = _selectDataSource.Get();
  if (source == nullptr) return;
  Controllers::EPSController* squad = SquadController();
  const auto season = SeasonTeamRecord();
  source->EpsController = squad;
  source->SeasonNum = season ? season->Num : 0;
  source->ListSelectToChange.clear();
  if (squad != nullptr) {
    source->ListSelectToChange = CollectionRules::Candidates(*squad, season.get(), _selectPlayerPopupType,
                                                             _oldPlayerModeInChange, _showOnlyByAmplua);
  }
  if (_selectEmptyNotice) _selectEmptyNotice->SetActive(source->ListSelectToChange.empty());
  if (_selectList) _selectList->Refresh();
}

// The data goes first and Refresh second, so the list redraws from the emptied source. The empty
// notice is not touched.
void EPSPage::ClearSelectList() {
  if (_selectDataSource) _selectDataSource->ListSelectToChange.clear();
  if (_selectList) _selectList->Refresh();
}

void EPSPage::OnShowOnlyByAmpluaChanged(bool on) {
  // The flag must be set before the fill, which reads it.
  _showOnlyByAmplua = on;
  FillSelectList();
}

}  // namespace Tamvire::Game::Views::Pages
