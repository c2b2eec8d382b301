#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Views {

// Sizes, colours and texts of the home page, in the canvas's reference
// pixels (1080 x 1920).
struct HomeStyle {
  static constexpr float ContentHeight = 1400;
  // The quest banner's top, measured up from the content's bottom: just under
  // the season banners, which end 980 below the content's top.
  static constexpr float QuestBannerBottom = 400;
  static constexpr float Inset = 40;
  static constexpr engine::Vector2 BadgeSize{90, 90};
  static constexpr engine::Color BadgeColor{0.85f, 0.18f, 0.18f, 1};
  static constexpr engine::Color RushColor{0.98f, 0.62f, 0.10f, 1};
  static constexpr float BadgeFontSize = 40;
  static constexpr engine::Vector2 QueueBoxSize{1000, 140};
  static constexpr engine::Color MatchQueueColor{0.16f, 0.42f, 0.28f, 1};
  static constexpr engine::Color CupQueueColor{0.38f, 0.24f, 0.52f, 1};
  static constexpr float QueueFontSize = 56;
  static constexpr engine::Vector2 StopButtonSize{220, 100};
  static constexpr engine::Color StopButtonColor{0.75f, 0.22f, 0.20f, 1};
  static constexpr float StopFontSize = 38;
  static constexpr std::string_view StopText = "Stop";
  static constexpr std::string_view MatchQueueCaption = "Matches";
  static constexpr std::string_view CupQueueCaption = "Cups";
  static constexpr float CaptionFontSize = 40;
  static constexpr engine::Color TextColor{1, 1, 1, 1};
  // The navigation bar: a row of feature buttons under the queue boxes, each
  // with its badge in the top right corner and its countdown box below.
  static constexpr float NavBarHeight = 300;
  static constexpr engine::Vector2 NavButtonSize{190, 190};
  static constexpr float NavButtonSpacing = 15;
  static constexpr engine::Color NavButtonColor{0.20f, 0.30f, 0.48f, 1};
  static constexpr engine::Color NavBlockerIconColor{0.1f, 0.1f, 0.1f, 0.85f};
  static constexpr float NavFontSize = 32;
  static constexpr engine::Vector2 NavBadgeSize{60, 60};
  static constexpr float NavBadgeFontSize = 30;
  static constexpr engine::Vector2 NavTimerBoxSize{190, 90};
  static constexpr engine::Vector2 NavTimerRingSize{60, 60};
  static constexpr engine::Color NavTimerColor{1, 1, 1, 1};
  static constexpr float NavTimerFontSize = 20;
  static constexpr std::string_view NavTrainingsText = "Training";
  static constexpr std::string_view NavMatchesText = "Matches";
  static constexpr std::string_view NavCupsText = "Cups";
  static constexpr std::string_view NavRewardsText = "Rewards";
  static constexpr std::string_view NavLeagueText = "League";
  // The advert reward button, in the top right corner of the content.
  static constexpr engine::Vector2 AdRewardButtonSize{220, 90};
  static constexpr engine::Color AdRewardButtonColor{0.85f, 0.65f, 0.15f, 1};
  // Dark text: white on the gold button is hard to read.
  static constexpr engine::Color AdRewardTextColor{0.12f, 0.09f, 0.02f, 1};
  static constexpr std::string_view AdRewardText = "Free reward";
  static constexpr float AdRewardFontSize = 32;
  static constexpr engine::Color RatingButtonColor{0.22f, 0.36f, 0.58f, 1};
  static constexpr std::string_view RatingText = "Ratings";
  // The closed-feature button, from the middle of the page: a low strip above
  // the tab bar, clear of the quest banner over the scrolled content.
  static constexpr float ClosedFeatureY = -680;
  static constexpr engine::Vector2 ClosedFeatureSize{640, 80};
  // The chat preview's bottom above the content's, clear of the closed-feature
  // button when the page is scrolled to its end.
  static constexpr float ChatPreviewLift = 260;
  static constexpr engine::Vector3 IntroScaleFrom{0.9f, 0.9f, 1};
  static constexpr float IntroSeconds = 0.3f;
};

}  // namespace Tamvire::Game::Views
