#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Popups {

// Sizes, colours, texts and stand-in fixtures of the team's popups.
struct TeamPopupsStyle {
  static constexpr engine::Color ShadeColor{0, 0, 0, 0.6f};
  static constexpr engine::Color PanelColor{0.13f, 0.16f, 0.22f, 1};
  static constexpr engine::Color TitleColor{1, 0.85f, 0.3f, 1};
  static constexpr engine::Color TextColor{1, 1, 1, 1};
  // Behind texts drawn in a rarity colour.
  static constexpr engine::Color TypeStripColor{0.03f, 0.03f, 0.05f, 1};
  static constexpr engine::Color YesColor{0.2f, 0.62f, 0.3f, 1};
  static constexpr engine::Color NoColor{0.55f, 0.22f, 0.22f, 1};
  static constexpr float TitleFontSize = 48;
  static constexpr float TextFontSize = 34;
  static constexpr float ButtonFontSize = 34;
  static constexpr engine::Vector2 ButtonSize{320, 100};
  static constexpr engine::Vector2 CornerButtonSize{80, 80};

  // The sale confirmation: its title, the item's row and two buttons.
  static constexpr engine::Vector2 SalePanelSize{900, 520};
  // The skills of a player: a column of rows between the title and the button.
  static constexpr engine::Vector2 SkillsPanelSize{900, 1300};
  static constexpr float SkillsRowSpacing = 8;
  static constexpr float SkillsContentInset = 20;
  // Centre of the column captions below the panel's top edge.
  static constexpr float SkillsCaptionY = 130;
  static constexpr float CaptionFontSize = 26;
  static constexpr std::string_view SkillsTotalKey = "jqw.popups.skills.total";
  static constexpr std::string_view SkillsAcademyKey = "jqw.popups.skills.academy";
  // The card of an older slot, shown beside the slot.
  static constexpr engine::Vector2 SlotCardPanelSize{520, 300};

  // Object names callers and tests find.
  static constexpr std::string_view PanelName = "Popup";
  static constexpr std::string_view YesName = "Yes";
  static constexpr std::string_view NoName = "No";
  static constexpr std::string_view CloseName = "Close";
  static constexpr std::string_view ContentName = "Content";
  static constexpr std::string_view ButtonLabelName = "Label";

  static constexpr std::string_view YesKey = "game.common.ok";
  static constexpr std::string_view NoKey = "game.common.closebutton";
  static constexpr std::string_view RemoveKey = "game.main.cardspage.slots.remove";
  static constexpr std::string_view SkillsTitleKey = "jqw.popups.skills.title";
  static constexpr std::string_view CloseMark = "X";

  // The stand-in answers the popups open with on their own: a club to take
  // a consumable from, and a player with a few skills.
  static constexpr std::string_view SaleFixture = "Club/GetTeamDetails";
  static constexpr std::string_view SkillsFixture = "Team/SkillsPopupPlayer";
  // The obtained card popup: its stand-in card, the backgrounds and effect
  // colours of Rare, Unique, Legendary and Epic, in that order.
  static constexpr std::string_view CraftCardFixture = "Data/CraftCard";
  static constexpr std::string_view CraftCardOkKey = "game.common.ok";
  static constexpr engine::Vector2 CraftCardPanelSize{760, 900};
  static constexpr engine::Vector2 CraftCardSize{300, 420};
  static constexpr std::string_view CraftCardBackgrounds[] = {"Cards/craft_back_rare", "Cards/craft_back_unique",
                                                              "Cards/craft_back_legendary", "Cards/craft_back_epic"};
  static constexpr engine::Color CraftCardEffectColors[] = {
      {0.30f, 0.55f, 1.00f, 1}, {0.70f, 0.35f, 0.95f, 1}, {1.00f, 0.75f, 0.20f, 1}, {1.00f, 0.30f, 0.30f, 1}};
};

}  // namespace Tamvire::Game::Popups
