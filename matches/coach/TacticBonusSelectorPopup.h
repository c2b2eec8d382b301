#pragma once

#include <array>
#include <memory>

#include "engine/core/Handle.h"
#include "shell/popups/BasePopup.h"
#include "game/team/EmployeeModel.h"
#include "team/renderers/CoachSkillSliderRenderer.h"

namespace Tamvire::Game::Popups {

// The main coach's bonus points spread over five match bonuses: physical
// training, motivation, attack, defence and goalkeeping. The coach's level
// gives the points; the title shows the points left. Its data is the coach
// (std::shared_ptr<EmployeeModel>); opened without one, every slider and the
// total are 0. With HideKeySkills set before the data, it is the read-only
// view of a match's bonuses: key skills show reduced and unmarked.
class TacticBonusSelectorPopup final : public BasePopup,
                                       public Views::Renderers::CoachSkillSliderRenderer::IPointsPool {
 public:
  using Slider = Views::Renderers::CoachSkillSliderRenderer;
  using Coach = std::shared_ptr<Models::EPS::EmployeeModel>;

  // Points a coach of level 0 has; each level adds PointsPerLevel.
  static constexpr int BasePoints = 20;
  static constexpr int PointsPerLevel = 10;

  int TotalPoints = 0;
  bool HideKeySkillsFlag = false;

  int AvailablePoints() const override;
  bool HideKeySkills() const override { return HideKeySkillsFlag; }
  int BonusTrain() const { return ValueOf(_train); }
  int BonusMotivation() const { return ValueOf(_motivation); }
  int BonusAttack() const { return ValueOf(_attack); }
  int BonusDefense() const { return ValueOf(_defense); }
  int BonusGoalkeeper() const { return ValueOf(_goalkeeper); }
  const Coach& MainCoach() const { return _mainCoach; }

  void Reset();
  void SetInteractable(bool isActive);
  void OnChangeTacticBonus(float percent);
  void UpdatePercentView();

  engine::Handle<Slider> _train;
  engine::Handle<Slider> _motivation;
  engine::Handle<Slider> _attack;
  engine::Handle<Slider> _defense;
  engine::Handle<Slider> _goalkeeper;
  engine::Handle<engine::GameObject> _availablePoints;

 protected:
  void Start() override;
  void UpdateData() override;

 private:
  static int ValueOf(const engine::Handle<Slider>& slider) { return slider ? slider->Value() : 0; }
  std::array<Slider*, 5> Sliders() const;
  void SetTitleNumber(int value);

  Coach _mainCoach;
};

}  // namespace Tamvire::Game::Popups
