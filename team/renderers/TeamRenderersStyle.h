#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Views::Renderers {

// Sizes, colours, sprite and template names of the team's cards, rows and
// slots.
struct TeamRenderersStyle {
  // Template names, registered by TeamRendererTemplates::Register.
  static constexpr std::string_view PlayerRendererTemplate = "PlayerRenderer";
  static constexpr std::string_view PlayerInCollectionTemplate = "PlayerInCollectionRenderer";

  // Player card.
  static constexpr engine::Vector2 CardSize{150, 200};
  static constexpr engine::Vector2 FaceSize{110, 120};
  static constexpr float FaceTop = -30;
  static constexpr engine::Vector2 StarSize{18, 18};
  static constexpr int StarCount = 5;
  static constexpr float StarsBottom = 36;
  static constexpr engine::Vector2 MarkSize{22, 22};
  static constexpr float CardFontSize = 20;
  static constexpr float CardSmallFontSize = 14;
  static constexpr engine::Color CardTextColor{1, 1, 1, 1};
  static constexpr engine::Color CornerColor{0, 0, 0, 0.35f};
  static constexpr engine::Color GlowColor{1, 0.9f, 0.3f, 0.6f};
  static constexpr engine::Color InTeamColor{0.21f, 0.87f, 0.27f, 1};
  static constexpr engine::Color NotCameColor{0.9f, 0.2f, 0.2f, 1};
  static constexpr engine::Color SeasonBadgeColor{0.1f, 0.1f, 0.3f, 0.9f};
  static constexpr engine::Color CityMarkColor{1, 1, 1, 1};
  static constexpr std::string_view StarGenSprite = "Cards/star_gen";
  static constexpr std::string_view StarExcSprite = "Cards/star_exc";
  static constexpr std::string_view TalentStarSprite = "Cards/talent_star";
};

}  // namespace Tamvire::Game::Views::Renderers
