#pragma once

#include <array>
#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Popups {

// Sizes, colours, texts and the stand-in fixture of the coach bonus popups.
struct CoachPopupsStyle {
  static constexpr engine::Vector2 PanelSize{960, 1200};
  static constexpr engine::Vector2 RowSize{880, 150};
  // A slider's value: one line of the title size fits its height.
  static constexpr engine::Vector2 ValueSize{160, 72};
  static constexpr engine::Vector2 TrackSize{560, 50};
  static constexpr engine::Vector2 HandleSize{50, 70};
  static constexpr engine::Vector2 ToggleSize{80, 80};
  static constexpr engine::Vector2 ButtonSize{320, 100};
  static constexpr engine::Vector2 KeyMarkSize{40, 40};
  static constexpr float RowSpacing = 14;
  static constexpr float TitleFontSize = 56;
  static constexpr float TextFontSize = 32;
  static constexpr engine::Color ShadeColor{0, 0, 0, 0.6f};
  static constexpr engine::Color PanelColor{0.12f, 0.15f, 0.21f, 1};
  static constexpr engine::Color RowColor{0.18f, 0.22f, 0.3f, 1};
  static constexpr engine::Color TrackColor{0.08f, 0.1f, 0.14f, 1};
  static constexpr engine::Color FillColor{0.25f, 0.7f, 0.35f, 1};
  static constexpr engine::Color HandleColor{1, 1, 1, 1};
  static constexpr engine::Color KeyColor{1, 0.8f, 0.2f, 1};
  static constexpr engine::Color TitleColor{1, 0.85f, 0.3f, 1};
  static constexpr engine::Color TextColor{1, 1, 1, 1};
  static constexpr engine::Color ToggleColor{0.3f, 0.34f, 0.42f, 1};
  static constexpr engine::Color CheckColor{0.25f, 0.7f, 0.35f, 1};
  static constexpr engine::Color YesColor{0.2f, 0.62f, 0.3f, 1};
  static constexpr engine::Color NoColor{0.55f, 0.22f, 0.22f, 1};

  // The five bonuses top to bottom: training, motivation, attack, defence,
  // goalkeeping; the object names and the locale keys of their captions.
  static constexpr std::array<std::string_view, 5> RowNames = {"Train", "Motivation", "Attack", "Defense",
                                                               "Goalkeeper"};
  static constexpr std::array<std::string_view, 5> RowKeys = {
      "game.popups.coachSkills.train", "game.popups.coachSkills.motivation", "game.popups.coachSkills.attack",
      "game.popups.coachSkills.defense", "game.popups.coachSkills.goalkeeper"};
  static constexpr std::string_view PointsLeftKey = "game.popups.coachSkills.pointsLeft";
  static constexpr std::string_view KeysTitleKey = "game.popups.coachSkills.keysTitle";
  static constexpr std::string_view PriceKey = "game.popups.coachSkills.keysPrice";
  static constexpr std::string_view YesKey = "game.common.ok";
  static constexpr std::string_view NoKey = "game.common.closebutton";

  // The stand-in's main coach the openers show.
  static constexpr std::string_view CoachFixture = "Team/MainCoach";
};

}  // namespace Tamvire::Game::Popups
