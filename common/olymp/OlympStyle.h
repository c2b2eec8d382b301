#pragma once

#include <cstdint>
#include <string_view>

#include "engine/ui/Color.h"
#include "engine/core/Vector.h"

namespace Tamvire::Game::Views {

// Texts, keys, sizes and colours of the olymp screens: the token purchase,
// the list row and the two olymp pages.
struct OlympStyle {
  static constexpr std::string_view TokensFormat = "{0}/{1}";
  static constexpr std::string_view RowScoreFormat = "{0}:{1}{2}";
  static constexpr std::string_view PopupScoreFormat = "{0} : {1}{2}";
  static constexpr std::string_view RatingFormat = "{0} ({1:+0;-0;0})";
  static constexpr std::string_view ShootoutMark = "\xD0\x91";

  static constexpr std::string_view PayFullKey = "game.olymp.pay.textFull";
  static constexpr std::string_view PayN1Key = "game.olymp.pay.textN1";
  static constexpr std::string_view PayN234Key = "game.olymp.pay.textN234";
  static constexpr std::string_view PayN5Key = "game.olymp.pay.textN4i";

  static constexpr std::string_view PlayEvent = "OlympPage.PlayEvent";
  static constexpr std::string_view LeaderSelectedEvent = "OlympPage.OnLeaderItemSelectedEvent";
  static constexpr std::string_view RowTemplate = "Olymp/LeaderboardItem";
  static constexpr std::string_view RowPlayTemplate = "Olymp/LeaderboardItemPlay";
  static constexpr std::string_view ClickSound = "click";

  static constexpr float FontSize = 34;
  static constexpr float SmallFontSize = 28;
  static constexpr float RowHeight = 110;
  static constexpr float PlayMaskWidth = 224;
  // The entry of the olymp pages' rows: each grows in this long, the next
  // one this much later than the one above it.
  static constexpr float RowAppearSeconds = 0.2f;
  static constexpr float RowAppearStep = 0.02f;

  static constexpr engine::Color Panel{0.13f, 0.18f, 0.28f, 1};
  static constexpr engine::Color Button{0.22f, 0.40f, 0.70f, 1};
  static constexpr engine::Color Fill{0.25f, 0.70f, 0.35f, 1};
  static constexpr engine::Color Mark{1.0f, 0.82f, 0.35f, 1};
  static constexpr engine::Color Text{1, 1, 1, 1};
  // The result of a played enemy: a win green, anything else red (8-bit 32, 185, 38 and 255, 84, 84).
  static constexpr engine::Color Green{32 / 255.0f, 185 / 255.0f, 38 / 255.0f, 1};
  static constexpr engine::Color Red{1, 84 / 255.0f, 84 / 255.0f, 1};
};

}  // namespace Tamvire::Game::Views
