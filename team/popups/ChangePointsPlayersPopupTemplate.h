#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Popups {

// The template of the skill-point popup and of its skill row, with their
// look, registered in place of the shell's placeholder together with the
// popup's --open opener.
struct ChangePointsPlayersPopupTemplate {
  static constexpr std::string_view SkillRowTemplate = "Team/ChangePointsSkillRow";
  // The stand-in's player the opener shows.
  static constexpr std::string_view PlayerFixture = "Team/SkillsPopupPlayer";

  static constexpr engine::Vector2 PanelSize{900, 1300};
  static constexpr engine::Vector2 RowSize{820, 110};
  static constexpr engine::Vector2 AddButtonSize{90, 90};
  static constexpr engine::Vector2 ButtonSize{320, 100};
  static constexpr engine::Vector2 HintSize{820, 120};
  static constexpr float RowSpacing = 8;
  static constexpr float TitleFontSize = 48;
  static constexpr float TextFontSize = 32;
  static constexpr engine::Color ShadeColor{0, 0, 0, 0.6f};
  static constexpr engine::Color PanelColor{0.13f, 0.16f, 0.22f, 1};
  static constexpr engine::Color RowColor{0.18f, 0.22f, 0.3f, 1};
  static constexpr engine::Color TitleColor{1, 0.85f, 0.3f, 1};
  static constexpr engine::Color HintColor{0.98f, 0.55f, 0.1f, 1};
  static constexpr engine::Color AddColor{0.2f, 0.62f, 0.3f, 1};
  static constexpr engine::Color NoColor{0.55f, 0.22f, 0.22f, 1};
  static constexpr std::string_view YesKey = "game.common.ok";
  static constexpr std::string_view NoKey = "game.common.closebutton";
  static constexpr std::string_view HintKey = "game.popups.changepoints.hint";

  static void BuildPopup(engine::GameObject& root);
  static void BuildSkillRow(engine::GameObject& root);
  static void Register();
};

}  // namespace Tamvire::Game::Popups
