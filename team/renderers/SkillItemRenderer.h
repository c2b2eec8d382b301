#pragma once

#include <optional>
#include <string_view>

#include "data/records/PlayerParts.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace Tamvire::Game::Views::Renderers {

// A skill row of the skill-points popup: the skill's name and points; its
// add button asks the team page to add a point to the row's skill. A row
// keeps the first skill it gets.
class SkillItemRenderer final : public engine::Component {
 public:
  static constexpr std::string_view OnAddPointClickEvent = "OnAddPointsClickEvent";

  void SetModel(const JQW::Application::Managers::DTOs::SkillDto& skill);
  const std::optional<JQW::Application::Managers::DTOs::SkillDto>& Model() const { return _model; }
  void OnAddClick();

  engine::Handle<engine::Label> nameLabel;
  engine::Handle<engine::Label> counterLabel;
  engine::Handle<engine::Slider> maxPointsProgress;
  engine::Handle<engine::Button> addButton;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::optional<JQW::Application::Managers::DTOs::SkillDto> _model;
};

}  // namespace Tamvire::Game::Views::Renderers
