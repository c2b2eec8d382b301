/*
 * Gathers the home page's layout numbers, colours and captions as compile-time constants, so they
 * need no instance and cannot change at run time.
 */
#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Views {

// Sizes, colours and texts of the home page, in the canvas's reference
// pixels (1080 x 1920).
struct HomeStyle {
  static constexpr float ContentHeight = 1400;
  // Agrees with the queue box width: 1080 less 40 on both sides leaves 1000. Change the two
  // together.
  static constexpr float Inset = 40;
  static constexpr engine::Vector2 BadgeSize{90, 90};
  static constexpr engine::Color BadgeColor{0.85f, 0.18f, 0.18f, 1};
  static constexpr engine::Color RushColor{0.98f, 0.62f, 0.10f, 1};
  static constexpr float BadgeFontSize = 40;
  static constexpr engine::Vector2 QueueBoxSize{1000, 140};
  static constexpr engine::Color MatchQueueColor{0.16f, 0.42f, 0.28f, 1};
  static constexpr engine::Color CupQueueColor{0.38f, 0.24f, 0.52f, 1};
  static constexpr float QueueFontSize = 56;
  // At 100 high it fits the 140 of a queue box, leaving 20 above and below when centred.
  static constexpr engine::Vector2 StopButtonSize{220, 100};
  static constexpr engine::Color StopButtonColor{0.75f, 0.22f, 0.20f, 1};
  static constexpr float StopFontSize = 38;
  static constexpr std::string_view StopText = "Stop";
  static constexpr std::string_view MatchQueueCaption = "Matches";
  static constexpr std::string_view CupQueueCaption = "Cups";
  static constexpr float CaptionFontSize = 40;
  static constexpr engine::Color TextColor{1, 1, 1, 1};
  // Only x and y start smaller, so a 1000 wide box begins at 900; z stays 1.
  static constexpr engine::Vector3 IntroScaleFrom{0.9f, 0.9f, 1};
  static constexpr float IntroSeconds = 0.3f;
};

}  // namespace Tamvire::Game::Views
