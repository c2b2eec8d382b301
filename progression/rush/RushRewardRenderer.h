#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/enums/IRushRewardDto.h"
#include "data/records/RewardRecords.h"
#include "data/records/progression/UserFussDto.h"
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Tamvire::Game::Views::Renderers {

// The reward step row of the rush, fuss, 3x3 season and party tracks: the
// take, taken and locked states and the reward's look, drawn once on the
// first SetData. A press raises the take event of the track it shows
// ("Quest.TakeReward" for a fuss reward, else by the selected page), with
// the reward's id and the row's screen rectangle.
class RushRewardRenderer : public engine::Component {
 public:
  using RushRewardDto = Network::Data::ResultModels::Dtos::RushRewardDto;
  using FussRewardDto = Network::Data::ResultModels::Dtos::FussRewardDto;
  using RushRewardType = Network::Data::ResultModels::Dtos::RushRewardType;

  static constexpr std::string_view Template = "Rows/RushRewardRenderer";

  // Which of the looks a reward type shows.
  enum class Look { None, Money, Gold, Tokens, SoloTokens, Voucher, PartyMaterial, Exp, Exc, Player, Equipment, Card,
                    CardPhys, PartyCard };
  static Look LookOf(RushRewardType type);
  // The excellence icon of an excellence reward (0 currency, 1 universal, 2..6 the branches), else -1.
  static int ExcIconOf(RushRewardType type);

  engine::Button* takeBtn = nullptr;
  engine::GameObject* bTake = nullptr;
  engine::GameObject* bGained = nullptr;
  engine::GameObject* bLocked = nullptr;
  // One object per look (index by Look), each with its amount text.
  std::vector<engine::GameObject*> looks;
  std::vector<engine::Label*> amounts;
  engine::Image* frame = nullptr;
  engine::Label* title = nullptr;
  std::vector<engine::Image*> stars;

  // A rush, 3x3 or party reward: locked by its stage or its threshold.
  void SetData(const RushRewardDto& data, bool stage2Unlocked, bool stage3Unlocked, const std::vector<int>& levels,
               double points);
  // A fuss reward: locked unless `unlocked`.
  void SetData(const FussRewardDto& data, bool unlocked);
  void OnTake();

  int RewardId() const { return _id; }
  bool IsFuss() const { return _isFuss; }
  bool Initialised() const { return initialised; }
  Look ShownLook() const { return _look; }
  engine::Rect ScreenRect() const;

  static void Build(engine::GameObject& root);

 protected:
  void Awake() override;

 private:
  void ShowState(bool collected, bool locked);
  void DrawLook(RushRewardType type, const std::optional<JQW::Domain::Models::Enums::Rarity>& rarity,
                const std::optional<int>& studyLevel, const std::optional<int>& amount);

  int _id = 0;
  bool _isFuss = false;
  bool initialised = false;
  Look _look = Look::None;
};

}  // namespace Tamvire::Game::Views::Renderers
