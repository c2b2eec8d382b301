#pragma once

#include "data/enums/DomainEnums.h"
#include "data/records/PlayerParts.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Views::Renderers {

// A skill line of the player, trainer and president pages: the skill's
// name, its total and, where the layout has one, its icon.
class SimpleSkillItemRenderer final : public engine::Component {
 public:
  using Skills = JQW::Domain::Models::Enums::Skills;

  void SetData(const JQW::Application::Managers::DTOs::SkillDto& skill, bool isProfile);
  void SetData(const JQW::Application::Managers::DTOs::TrainerBonusDto& bonus);
  // A president's bonus to a skill.
  void SetData(double bonus, Skills skill);

  engine::Handle<engine::Label> _title;
  engine::Handle<engine::Label> _total;
  engine::Handle<engine::Image> _icon;
  engine::Handle<engine::GameObject> _profSkill;

 private:
  void SetIcon(Skills skill);
};

}  // namespace Tamvire::Game::Views::Renderers
