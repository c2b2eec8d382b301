/*
 * Builds one checklist row from a shared template and fills it per step. Row() sets up the widgets
 * once, with the set button hidden; SetData then stores the step, passes a copy to the base row
 * and shows the button for an unfinished step. A press ends in CompleteAdmin, which only raises an
 * event from the stored step, so SetData has to come first.
 */
#include "admin/player/AdminTutorialTaskItemRenderer.h"

#include <memory>

#include "admin/AdminWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views::Admin {

const engine::Template& AdminTutorialTaskItemRenderer::Row() {
  static const engine::Template row("Admin/TutorialTaskRow", [](engine::GameObject& root) {
    Renderers::TutorialTaskItemRenderer::Build(root);
    auto* item = root.AddComponent<AdminTutorialTaskItemRenderer>();
    item->_row = root.GetComponent<Renderers::TutorialTaskItemRenderer>();
    item->_set = AdminWidgets::Press(root, "_set", "Выполнить", 10, 10, 250);
    item->_set->gameObject().parent()->SetActive(false);
  });
  return row;
}

void AdminTutorialTaskItemRenderer::SetData(const TutorialStepDto& step) {
  _step = step;
  if (_row) {
    _row->SetModel(std::make_shared<TutorialStepDto>(step), false);
    if (_row->_buttonGoto) _row->_buttonGoto->gameObject().SetActive(false);
    if (_row->_buttonNotComplete) _row->_buttonNotComplete->gameObject().SetActive(false);
    // Another user's reward is not the administrator's to take.
    if (_row->_buttonGainReward) _row->_buttonGainReward->interactable(false);
  }
  if (!_set) return;
  // SetData may run again on the same row; without the clearing, one press would raise the event
  // once per earlier fill.
  _set->onClick().RemoveAllListeners();
  // The listener holds a handle rather than a bare `this` and tests it at the press.
  engine::Handle<AdminTutorialTaskItemRenderer> self(this);
  _set->onClick().AddListener([self] {
    if (self) self->CompleteAdmin();
  });
  _set->gameObject().parent()->SetActive(!step.IsCompleted);
}

void AdminTutorialTaskItemRenderer::CompleteAdmin() {
  ZRTools::EventsSystem::EventsManager::Instance().Call(SetTutorEvent, _step.Type);
}

}  // namespace Tamvire::Game::Views::Admin
