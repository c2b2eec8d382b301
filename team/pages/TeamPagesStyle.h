/*
 * Holds compile-time constants and nothing else: template names, locale keys, colours and layout
 * measures for one page. Every member is static constexpr, so the struct needs no instance and has
 * no order of initialisation to respect. The strings are views of literals, which live as long as
 * the program; code that needs an owning std::string has to make the copy itself.
 */
#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Views::Pages {

// Sizes, colours and template names of the team information page with its
// leaderboard and skill report tabs.
struct TeamPagesStyle {
  static constexpr std::string_view TemplateName = "Pages/TeamInfo";
  static constexpr std::string_view TabTemplate = "TeamInfo/Tab";
  static constexpr std::string_view TabLabelTemplate = "TeamInfo/TabLabel";
  static constexpr std::string_view TabSpacerTemplate = "TeamInfo/TabSpacer";
  static constexpr std::string_view ReportRowTemplate = "TeamInfo/ReportRow";

  // Dotted keys for localised texts, not texts to show as they are.
  static constexpr std::string_view TabInfoKey = "game.main.teaminfo.tab.info";
  static constexpr std::string_view TabAnalyticsKey = "game.main.teaminfo.tab.analytics";
  static constexpr std::string_view TabLeaderboardKey = "game.main.teaminfo.tab.leaderboard";
  static constexpr std::string_view NoReportsKey = "game.analytics.noreports";
  static constexpr std::string_view PayKey = "game.analytics.buy";
  static constexpr std::string_view AllTimeKey = "game.main.teaminfo.statistics.alltime";
  static constexpr std::string_view HoursKey = "game.main.teaminfo.statistics.hours";

  // Channels run from 0 to 1 and the last value is the alpha, so 1 makes these colours opaque.
  static constexpr engine::Color Background{0.09f, 0.11f, 0.16f, 1};
  static constexpr engine::Color Panel{0.14f, 0.17f, 0.24f, 1};
  static constexpr engine::Color Text{1, 1, 1, 1};
  static constexpr engine::Color Muted{0.7f, 0.74f, 0.8f, 1};
  static constexpr engine::Color Button{0.16f, 0.45f, 0.85f, 1};
  static constexpr engine::Color Tab{0.2f, 0.24f, 0.33f, 1};

  static constexpr float TabsHeight = 90;
  static constexpr float Margin = 30;
  static constexpr float NameHeight = 80;
  static constexpr float NameFontSize = 44;
  static constexpr engine::Vector2 LogoSize{200, 200};
  static constexpr engine::Vector2 ChangeLogoButtonSize{200, 70};
  // The height leaves room around the font size: 42 - 28 = 14 units for a box, and 38 - 26 = 12
  // for a line below.
  static constexpr float BoxHeight = 42;
  static constexpr float BoxFontSize = 28;
  static constexpr float ColumnWidth = 480;
  static constexpr float LineHeight = 38;
  static constexpr float LineFontSize = 26;
  static constexpr engine::Vector2 ToggleSize{220, 70};
  static constexpr float RowHeight = 60;
};

}  // namespace Tamvire::Game::Views::Pages
