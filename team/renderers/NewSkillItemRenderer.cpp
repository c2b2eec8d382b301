#include "team/renderers/NewSkillItemRenderer.h"

namespace Tamvire::Game::Views::Renderers {

void NewSkillItemRenderer::SetData(const JQW::Application::Managers::DTOs::SkillDto&,
                                   const Models::EPS::PlayerTeamModel&) {}

}  // namespace Tamvire::Game::Views::Renderers
