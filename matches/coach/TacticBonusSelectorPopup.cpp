/*
 * Fills five sliders from the coach's skills and keeps the title at the points still unspent. The
 * popup hands itself to the sliders as their shared pool, and a slider's change comes back through
 * OnChangeTacticBonus, which recomputes the rest from the slider values rather than keeping a
 * running count.
 */
#include "matches/coach/TacticBonusSelectorPopup.h"

#include <string>

#include "engine/core/GameObject.h"

namespace Tamvire::Game::Popups {

std::array<TacticBonusSelectorPopup::Slider*, 5> TacticBonusSelectorPopup::Sliders() const {
  return {_train.Get(), _motivation.Get(), _attack.Get(), _defense.Get(), _goalkeeper.Get()};
}

// A coach of level 3 has 3 * 10 + 20 = 50 points; sliders at 10, 5, 5, 0 and 10 leave 20. A
// missing slider counts as 0, and the result is not clamped.
int TacticBonusSelectorPopup::AvailablePoints() const {
  return TotalPoints - BonusTrain() - BonusMotivation() - BonusAttack() - BonusDefense() - BonusGoalkeeper();
}

void TacticBonusSelectorPopup::UpdateData() {
  const Coach* coach = std::any_cast<Coach>(&_data);
  _mainCoach = coach != nullptr ? *coach : nullptr;
  // A match viewed from the rink passes no coach: nothing is spread then.
  if (!_mainCoach) {
    TotalPoints = 0;
    for (Slider* slider : Sliders()) {
      if (slider != nullptr) slider->SetData(0, false, this);
    }
    SetTitleNumber(0);
    return;
  }
  const Models::EPS::EmployeeModel& c = *_mainCoach;
  // Set before the sliders get their data, because they receive this popup as their pool and can
  // ask it for the points left.
  TotalPoints = c.Level() * PointsPerLevel + BasePoints;
  if (_train) _train->SetData(c.SkillPhysical(), c.SkillPhysicalKey(), this);
  if (_motivation) _motivation->SetData(c.SkillMotivation(), c.SkillMotivationKey(), this);
  if (_attack) _attack->SetData(c.SkillAttack(), c.SkillAttackKey(), this);
  if (_defense) _defense->SetData(c.SkillDefense(), c.SkillDefenseKey(), this);
  if (_goalkeeper) _goalkeeper->SetData(c.SkillGoalkeeper(), c.SkillGoalkeeperKey(), this);
  UpdatePercentView();
}

void TacticBonusSelectorPopup::Start() {
  for (Slider* slider : Sliders()) {
    if (slider != nullptr) slider->OnSliderChanged = [this](float percent) { OnChangeTacticBonus(percent); };
  }
}

void TacticBonusSelectorPopup::OnChangeTacticBonus(float /*percent*/) { UpdatePercentView(); }

void TacticBonusSelectorPopup::UpdatePercentView() { SetTitleNumber(AvailablePoints()); }

void TacticBonusSelectorPopup::SetTitleNumber(int value) {
  if (_basePopupControls.title) _basePopupControls.title->text(std::to_string(value));
}

void TacticBonusSelectorPopup::Reset() {
  for (Slider* slider : Sliders()) {
    if (slider != nullptr) slider->SetData(0, false, this);
  }
  // Written directly, since AvailablePoints would give TotalPoints here: Reset leaves the total
  // and the coach as they were.
  SetTitleNumber(0);
}

void TacticBonusSelectorPopup::SetInteractable(bool isActive) {
  for (Slider* slider : Sliders()) {
    if (slider != nullptr) slider->SetInteractable(isActive);
  }
  if (_availablePoints) _availablePoints->SetActive(isActive);
}

}  // namespace Tamvire::Game::Popups
