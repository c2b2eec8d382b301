#include "team/renderers/SkillItemRenderer.h"

#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views::Renderers {

void SkillItemRenderer::SetModel(const JQW::Application::Managers::DTOs::SkillDto& skill) {
  if (!_model) _model = skill;
}

void SkillItemRenderer::Start() {
  if (addButton) addButton->onClick().AddListener([this] { OnAddClick(); });
}

void SkillItemRenderer::OnAddClick() {
  if (_model) ZRTools::EventsSystem::EventsManager::Instance().Call(OnAddPointClickEvent, *_model);
}

void SkillItemRenderer::OnDestroy() {
  if (addButton) addButton->onClick().RemoveAllListeners();
  _model.reset();
}

}  // namespace Tamvire::Game::Views::Renderers
