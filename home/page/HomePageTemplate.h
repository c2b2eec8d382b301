#pragma once

#include <string_view>

namespace Tamvire::Game::Views {

// The home page's template, "Pages/Home", in place of the placeholder: the
// title, the scroll with the badges and the two queue boxes, and the
// closed-feature link.
class HomePageTemplate {
 public:
  static constexpr std::string_view Name = "Pages/Home";
  static constexpr std::string_view MatchQueueBox = "MatchQueue";
  static constexpr std::string_view CupQueueBox = "CupQueue";
  static constexpr std::string_view RatingButton = "RatingButton";
  static constexpr std::string_view DailyTasksLink = "DailyTasksLink";
  // The season banners' template, placed under the navigation bar when registered.
  static constexpr std::string_view SeasonBannersTemplate = "Home/SeasonBanners";
  // The main chat's preview, registered by the chat feature.
  static constexpr std::string_view ChatPreviewTemplate = "Home/ChatPreview";
  // The quest banner, registered by the progression screens.
  static constexpr std::string_view QuestBannerTemplate = "Home/QuestBanner";

  HomePageTemplate() = delete;

  static void Register();
};

}  // namespace Tamvire::Game::Views
