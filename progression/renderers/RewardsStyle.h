#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Views {

// Sizes, colours, object names, templates and locale keys of the rewards
// page, its rows and the small reward popups.
struct RewardsStyle {
  static constexpr engine::Color Background{0.08f, 0.1f, 0.14f, 1};
  static constexpr engine::Color Panel{0.15f, 0.18f, 0.25f, 1};
  static constexpr engine::Color Button{0.2f, 0.55f, 0.3f, 1};
  static constexpr engine::Color CloseColor{0.55f, 0.22f, 0.22f, 1};
  static constexpr engine::Color Text{1, 1, 1, 1};
  static constexpr engine::Color Dim{0.65f, 0.7f, 0.78f, 1};
  static constexpr engine::Color Spinner{1, 0.85f, 0.3f, 1};
  static constexpr engine::Color Gained{0.3f, 0.8f, 0.4f, 1};
  static constexpr engine::Color Fill{0.16f, 0.47f, 0.82f, 1};
  static constexpr engine::Color StarOff{0.35f, 0.35f, 0.4f, 1};

  static constexpr float FontSize = 34;
  static constexpr float SmallFontSize = 28;
  static constexpr float HeaderHeight = 140;
  static constexpr float FooterHeight = 260;
  static constexpr float RewardRowHeight = 220;
  static constexpr float AchievementRowHeight = 180;
  static constexpr float RowSpacing = 12;
  static constexpr int AwardPanelCount = 4;
  static constexpr int StarCount = 5;
  static constexpr engine::Vector2 PanelSize{150, 60};
  static constexpr engine::Vector2 IconSize{44, 44};

  // Row appear animations: row i starts after i times this.
  static constexpr float AppearStep = 0.02f;
  static constexpr float AppearSeconds = 0.2f;
  // Achievement progress bars fill over this.
  static constexpr float FillSeconds = 0.5f;
  // Taps of the take-all button closer than this (real time) count once.
  static constexpr float TakeAllDebounce = 0.3f;
  // The promo code needs at least this many characters.
  static constexpr int MinCodeLength = 2;

  static constexpr std::string_view RewardRowTemplate = "Rows/RewardItemRenderer";
  static constexpr std::string_view AchievementRowTemplate = "Rows/AchievementItemRenderer";

  static constexpr std::string_view PickupSound = "pickupreward";

  // Locale keys.
  static constexpr std::string_view CountKey = "game.common.rewardsavailable";
  static constexpr std::string_view TakeKey = "game.main.rewards.take";
  static constexpr std::string_view TakeAllKey = "game.main.rewards.takeall";
  static constexpr std::string_view EmptyRewardsKey = "game.main.rewards.empty";
  static constexpr std::string_view EmptyAchievementsKey = "game.main.achievements.empty";
  static constexpr std::string_view CodeGetKey = "game.main.rewards.activatecode";
  static constexpr std::string_view PiecesKey = "rush.pcs";
  static constexpr std::string_view PlayerTitleKey = "rush.plr.{0}";
  static constexpr std::string_view NyPacksKey = "game.main.popup.ny.packs";
  // The achievement progress, with "∞" for a goal that never ends.
  static constexpr std::string_view ProgressFormat = "<b>{0}</b>/<size=27>{1}</size>";
  static constexpr std::string_view EndlessGoal = "\u221e";
  static constexpr double EndlessScale = 100000000.0;
};

}  // namespace Tamvire::Game::Views
