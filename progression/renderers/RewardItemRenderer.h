#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/admin/AdminRewardDto.h"
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"
#include "game/progression/RewardModel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace Tamvire::Game::UI::Components {
class TextIconControl;
}

namespace Tamvire::Game::Views::Renderers {

// One reward of the inbox as a row of the rewards page's recycled list: the
// amounts it grants as amount-and-icon panels (a block with a rarity frame
// and study stars for granted players), a description by the reward's type,
// and a take button that turns into a spinner and then a collected mark.
// The take click raises "RewardItemRenderer.OnGainRewardClicked" with the row.
class RewardItemRenderer final : public engine::Component {
 public:
  using RewardModel = Models::RewardModel;
  using RewardData = Models::RewardData;
  using TextIconControl = UI::Components::TextIconControl;

  static constexpr std::string_view OnGainRewardClicked = "RewardItemRenderer.OnGainRewardClicked";

  // The entry each award panel may show, in the order panels take them.
  enum class Entry {
    Money,
    Gold,
    LeagueCurrency,
    CityTokens,
    SoloTokens,
    CityVouchers,
    CityFans,
    CityOlymp,
    CityBucks,
    CaptainExp,
    Players,
    PartyMaterial,
  };
  struct Award {
    Entry entry;
    int amount;
  };

  engine::GameObject* spinner = nullptr;
  engine::GameObject* gained = nullptr;
  engine::Label* gainedTime = nullptr;
  engine::Label* rewardLabel = nullptr;
  engine::Button* takeButton = nullptr;
  std::vector<TextIconControl*> awardPanels;
  engine::GameObject* _rwdPlayer = nullptr;
  engine::Label* _rwdPlrTitle = nullptr;
  engine::Label* _rwdPlrCount = nullptr;
  engine::Image* _rwdPlrFrame = nullptr;
  std::vector<engine::Image*> _stars;

  void SetModel(std::shared_ptr<RewardModel> model, bool isInQueue);
  // The administrators' card: the record as not queued, the take time (local)
  // inside the collected mark.
  void SetModelAdmin(const Network::Admin::AdminRewardDto& record);
  void HideSpinner(bool = true);
  void SetRewardData(const RewardData& data);
  void SetDescription(const std::string& text);
  static std::string GetRewardDescription(const RewardModel& model);

  const std::shared_ptr<RewardModel>& Model() const { return _model; }
  // The take button's rectangle on the screen, where the reward flies from.
  engine::Rect Rtransform();

  // The entries a reward fills its panels with, in panel order; the players
  // entry takes no panel but is listed at its place.
  static std::vector<Award> AwardsOf(const RewardData& data, int panelCount);
  // How many study stars a platinum study level lights and in which of the
  // three colours (0, 1, 2; -1 leaves the colour unchanged).
  struct Stars {
    int lit;
    int colour;
  };
  static Stars StarsOf(int level, int starCount);

  static void Build(engine::GameObject& root);

 protected:
  void Awake() override;

 private:
  void OnTakeClick();

  std::shared_ptr<RewardModel> _model;
  engine::RectTransform* rtransform = nullptr;
};

}  // namespace Tamvire::Game::Views::Renderers
