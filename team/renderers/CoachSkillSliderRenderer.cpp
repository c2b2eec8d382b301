/*
 * Converts between points and positions on a logarithmic track, and keeps the slider, label and
 * fill bar in step with the points held. SetData places a value without raising a change, while
 * the listener added in Start sends later moves to OnSliderChangedValue, which checks them against
 * the popup's pool before showing them.
 */
#include "team/renderers/CoachSkillSliderRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"

namespace Tamvire::Game::Views::Renderers {

// Adding 10 before the logarithm keeps 0 points at position 0. Flooring here pairs with the
// ceiling in PointsAt: 10 points give 45.4, so position 45, which reads back as 9.88 and rounds up
// to 10. Near the top a point can be lost: 200 sits at 199 and reads back as 199.
float CoachSkillSliderRenderer::GetSliderValue(int value) {
  const double position = std::floor(std::log((value + 10) / 10.0) * Scale);
  return static_cast<float>(std::clamp(position, 0.0, static_cast<double>(MaxValue)));
}

int CoachSkillSliderRenderer::PointsAt(float position) {
  const double points = std::ceil(std::exp(position / Scale) * 10.0 - 10.0);
  return static_cast<int>(std::clamp(points, 0.0, static_cast<double>(MaxValue)));
}

int CoachSkillSliderRenderer::ValueSlider() const { return _slider ? PointsAt(_slider->value()) : 0; }

void CoachSkillSliderRenderer::ValueSlider(int value) {
  if (_slider) _slider->value(GetSliderValue(value));
}

void CoachSkillSliderRenderer::Start() {
  if (_slider) _slider->onValueChanged().AddListener([this](float position) { OnSliderChangedValue(position); });
}

void CoachSkillSliderRenderer::SetData(int value, bool isKeySkill, IPointsPool* popup) {
  if (popup != nullptr) {
    _popup = popup;
    // Rounds up, so a key skill of 50 shows as 42.
    if (popup->HideKeySkills() && isKeySkill) value = static_cast<int>(std::ceil(value / 1.2));
  }
  if (_value) _value->text(std::to_string(value));
  points_ = value;
  if (_slider) {
    _slider->wholeNumbers(false);
    _slider->maxValue(MaxValue);
    // Placing the slider is not a move of the player's: the shown value
    // stays as given even where the scale would round it.
    _slider->SetValueWithoutNotify(GetSliderValue(value));
  }
  ShowPosition(GetSliderValue(value));
  if (_keySkill) _keySkill->SetActive(isKeySkill && (_popup == nullptr || !_popup->HideKeySkills()));
}

void CoachSkillSliderRenderer::OnSliderChangedValue(float position) {
  if (_popup == nullptr) return;
  // The pool counts this slider's own value, so points_ must hold the new points before
  // AvailablePoints is asked. Moving to 30 with -5 left gives 25.
  points_ = PointsAt(position);
  const int left = _popup->AvailablePoints();
  if (left < 0) points_ += left;
  const float placed = GetSliderValue(points_);
  if (_slider) _slider->SetValueWithoutNotify(placed);
  if (_value) _value->text(engine::TextFormat::Format("{0:F0}", points_).text);
  ShowPosition(placed);
  if (OnSliderChanged) OnSliderChanged(static_cast<float>(points_));
}

void CoachSkillSliderRenderer::ShowPosition(float position) {
  if (_fill) _fill->fillAmount(position / MaxValue);
}

void CoachSkillSliderRenderer::SetInteractable(bool isActive) {
  if (_slider) _slider->interactable(isActive);
}

void CoachSkillSliderRenderer::OnDestroy() {
  if (_slider) _slider->onValueChanged().RemoveAllListeners();
  _popup = nullptr;
}

}  // namespace Tamvire::Game::Views::Renderers
