/*
 * Lists a player's skills as rows and wires two buttons that close the popup. Awake attaches the
 * same listener to both; UpdateData checks the data and hands the model to Fill, which replaces
 * the rows.
 */
#include "team/popups/SkillsPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "shell/popups/PopupsManager.h"
#include "team/renderers/NewSkillItemRenderer.h"

namespace Tamvire::Game::Popups {

namespace {

// Closes by popup type through the manager, so the listener needs no pointer to this popup;
// without a manager the tap does nothing.
void CloseSkills() {
  if (auto* popups = PopupsManager::Instance()) popups->RemovePopup(PopupType::SkillsPopup, false);
}

}  // namespace

void SkillsPopup::Awake() {
  for (const auto* button : {&_close1, &_close2}) {
    if (*button) (*button)->onClick().AddListener(CloseSkills);
  }
}

void SkillsPopup::UpdateData() {
  const Model* model = std::any_cast<Model>(&_data);
  if (model == nullptr || *model == nullptr) {
    engine::Log::Warning("SkillsPopup: the data is no player model");
    return;
  }
  Fill(**model);
}

void SkillsPopup::Fill(const Models::EPS::PlayerTeamModel& player) {
  if (!_skillsContent) return;
  // Old rows go before new ones are added, so a second fill does not repeat skills.
  for (engine::GameObject* row : _skillsContent->gameObject().Children()) engine::Destroy(row);
  for (const auto& skill : player.Skills()) {
    auto row = engine::Resources::Instantiate<Views::Renderers::NewSkillItemRenderer>(_skillsPrefab,
                                                                               &_skillsContent->gameObject());
    if (row) row->SetData(skill, player);
  }
}

}  // namespace Tamvire::Game::Popups
