#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/progression/RewardModel.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Tamvire::Game::UI::Components {
class TextIconControl;
}

namespace Tamvire::Game::Views::Renderers {

// One achievement: its label, its money and gold reward, and a bar filled to
// the progress towards the goal ("∞" and an almost empty bar without one).
class AchievementItemRenderer final : public engine::Component {
 public:
  using AchievementModel = Models::AchievementModel;
  using TextIconControl = UI::Components::TextIconControl;

  engine::Label* achievementLabel = nullptr;
  TextIconControl* expPanel = nullptr;
  TextIconControl* moneyPanel = nullptr;
  TextIconControl* fanspanel = nullptr;
  TextIconControl* goldPanel = nullptr;
  engine::Label* hallItemLabel = nullptr;
  engine::Label* progressText = nullptr;
  engine::Image* progress = nullptr;

  void SetModel(std::shared_ptr<AchievementModel> model);
  void UpdateLanguageFields();
  void Refresh() {}
  void PlayAppear(float delay);

  const std::shared_ptr<AchievementModel>& Model() const { return _model; }
  // The bar's goal share and the progress text of a model.
  static float FillOf(const AchievementModel& model);
  static std::string ProgressTextOf(const AchievementModel& model);

  static void Build(engine::GameObject& root);

 protected:
  void Awake() override;

 private:
  std::shared_ptr<AchievementModel> _model;
  engine::TweenPtr fillTween_;
};

}  // namespace Tamvire::Game::Views::Renderers
