#pragma once

#include <memory>

#include "data/records/progression/AddResourceModel.h"
#include "engine/core/Component.h"
#include "game/progression/RewardModel.h"
#include "shell/popups/BasePopup.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Tamvire::Game::Popups {

// The daily bonus (popup type DailyBonusPopup): its data is a reward model,
// whose money the first value counter shows.
class DailyBonusPopup final : public BasePopup {
 public:
  const std::shared_ptr<Models::RewardModel>& Reward() const { return _dailyBonusReward; }

 protected:
  void UpdateData() override;

 private:
  std::shared_ptr<Models::RewardModel> _dailyBonusReward;
};

// A holiday gift or a compensation (popup types NyGiftPopup and
// CompensationForPlayers): with a gift record as data, its gold and its
// packs; any other data leaves the texts as they are.
class CompensationForPlayersPopup final : public BasePopup {
 public:
  engine::Label* _gold = nullptr;
  engine::Label* _coins = nullptr;

 protected:
  void UpdateData() override;
};

// Asks the player to collect a reward (popup type RewardNeedGetPopup): its
// accept can be pressed once.
class RewardNeedGetPopup final : public BasePopup {
 protected:
  void Start() override;
};

// The templates of these popups, and their openers.
struct RewardPopupTemplates {
  static void Register();
};

}  // namespace Tamvire::Game::Popups

namespace Tamvire::Game::Views::Renderers {

// One resource a shop offer adds: its amount and the money or gold icon.
class ResourcesAddRenderer final : public engine::Component {
 public:
  using AddResourceModel = Network::Data::ResultModels::Dtos::AddResourceModel;

  engine::Label* textAddResource = nullptr;
  engine::Image* imageAddResource = nullptr;

  void SetModel(const AddResourceModel& model);
  // Whether the last model showed the money icon (else gold).
  bool ShowsMoney() const { return showsMoney_; }

  static void Build(engine::GameObject& root);

 private:
  bool showsMoney_ = false;
};

}  // namespace Tamvire::Game::Views::Renderers
