#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace Tamvire::Game::Views::Renderers {

// One slider of the coach's bonus points before a match. Points from 0 to 200
// lie on a logarithmic scale, so the first points take most of the track. A
// slider never takes more than its popup has left: a move that would
// overspend is cut back to what was left.
class CoachSkillSliderRenderer final : public engine::Component {
 public:
  // What the slider needs of the popup that holds it (the coach bonus
  // selector, which lives in the matches feature above this one).
  class IPointsPool {
   public:
    virtual ~IPointsPool() = default;
    // The popup's total minus the values of all its sliders.
    virtual int AvailablePoints() const = 0;
    // View mode: key skills show reduced values and no mark.
    virtual bool HideKeySkills() const = 0;
  };

  static constexpr float MaxValue = 200.0f;
  static constexpr double Scale = 65.5;

  // The slider position of a number of points.
  static float GetSliderValue(int value);
  // The points at a slider position.
  static int PointsAt(float position);

  void SetData(int value, bool isKeySkill, IPointsPool* popup);
  void SetInteractable(bool isActive);
  int Value() const { return points_; }
  int ValueSlider() const;
  void ValueSlider(int value);

  engine::Handle<engine::Label> _value;
  engine::Handle<engine::Slider> _slider;
  engine::Handle<engine::Image> _fill;
  engine::Handle<engine::GameObject> _keySkill;
  std::function<void(float)> OnSliderChanged;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnSliderChangedValue(float position);
  void ShowPosition(float position);

  IPointsPool* _popup = nullptr;
  int points_ = 0;
};

}  // namespace Tamvire::Game::Views::Renderers
