#pragma once

#include <string_view>

#include "data/records/competitions/AcademySkillDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Views::Renderers {

// One academy skill row of the league page: the skill's name with its bonus,
// its level, its icon, the price of the next level and the upgrade button,
// which the maximum-level mark replaces. The button raises "league.EvolveSkill"
// with the row; the page sends the upgrade.
class AcademySkillItemRenderer final : public engine::Component {
 public:
  using AcademySkillDto = Network::Data::DataModels::AcademySkillDto;

  static constexpr std::string_view TemplateName = "Leagues/AcademySkillRow";
  static constexpr std::string_view EvolveSkillEvent = "league.EvolveSkill";

  void SetData(const AcademySkillDto& skill);
  // Draws the row again from its record.
  void Refresh() { SetData(_model); }
  AcademySkillDto& Model() { return _model; }
  const AcademySkillDto& Model() const { return _model; }

  engine::Handle<engine::Image> _icon;
  engine::Handle<engine::Button> _upgradeButton;
  engine::Handle<engine::Label> _upgradeCost;
  engine::Handle<engine::Label> _level;
  engine::Handle<engine::Label> _skill;
  engine::Handle<engine::GameObject> _maxLabel;

  static void Register();

 protected:
  void Awake() override;

 private:
  void OnUpgrade();

  AcademySkillDto _model;
};

}  // namespace Tamvire::Game::Views::Renderers
