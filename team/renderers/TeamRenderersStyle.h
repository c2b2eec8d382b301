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
  static constexpr std::string_view ConsumablesIconTemplate = "ConsumablesIconRenderer";
  static constexpr std::string_view ConsumablesItemTemplate = "ConsumablesItemRenderer";
  static constexpr std::string_view ConsumablesSlotTemplate = "ConsumablesSlotRenderer";
  static constexpr std::string_view ConsumableManyTemplate = "ConsumableManyRenderer";
  static constexpr std::string_view FaceSelectorTemplate = "FaceSelector";
  static constexpr std::string_view NewCardItemTemplate = "NewCardItemRenderer";
  static constexpr std::string_view SlotCardItemTemplate = "SlotCardItemRenderer";
  static constexpr std::string_view NewSkillItemTemplate = "NewSkillItemRenderer";
  static constexpr std::string_view PlayerTeamItemTemplate = "PlayerTeamItemRenderer";
  static constexpr std::string_view PlayerItemTemplate = "PlayerItemRenderer";

  // Consumable icon, row, slot and sell-many row.
  static constexpr engine::Vector2 IconSize{100, 100};
  static constexpr engine::Vector2 IconMarkSize{40, 40};
  static constexpr engine::Vector2 SkillIconSize{44, 44};
  static constexpr engine::Vector2 BadgeSize{34, 34};
  static constexpr engine::Vector2 AmountBadgeSize{52, 34};
  static constexpr float IconFontSize = 24;
  static constexpr engine::Vector2 RowSize{700, 120};
  static constexpr engine::Vector2 SaleButtonSize{140, 70};
  static constexpr engine::Vector2 ToggleSize{50, 50};
  static constexpr float RowFontSize = 22;
  static constexpr engine::Color GlossColor{1, 1, 1, 0.25f};
  static constexpr engine::Color ContractColor{0.95f, 0.85f, 0.55f, 1};
  static constexpr engine::Color GlovesColor{0.85f, 0.3f, 0.3f, 1};
  static constexpr engine::Color BootsColor{0.3f, 0.3f, 0.85f, 1};
  static constexpr engine::Color BadgeColor{0.15f, 0.15f, 0.15f, 0.9f};
  static constexpr engine::Color LockColor{0, 0, 0, 0.6f};
  static constexpr engine::Color RowBackgroundColor{1, 1, 1, 0.08f};
  static constexpr engine::Color RowTapColor{1, 1, 1, 0};
  // Behind texts drawn in a rarity colour.
  static constexpr engine::Color TypeStripColor{0.03f, 0.03f, 0.05f, 1};
  static constexpr engine::Color SaleButtonColor{0.85f, 0.55f, 0.1f, 1};
  static constexpr engine::Color SelectedColor{0.21f, 0.87f, 0.27f, 0.5f};
  static constexpr engine::Color ToggleColor{0.3f, 0.3f, 0.3f, 1};
  static constexpr std::string_view InfiniteSprite = "Consumables/infinite";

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
  // The card's own labels (role, rating, nickname, badges) are sized for the
  // smallest the card is shown at: the team page's lines field draws it at
  // 0.8 x 0.95 of its size, and its texts must still reach 22 units there.
  // Each lies on a near-black strip so that white text reads on every card
  // colour, and a darkened card's grey text still stands out from it.
  static constexpr float CardLabelFontSize = 30;
  // The role strip: one line high, grown to fit a role name that wraps.
  static constexpr engine::Vector2 CardRoleSize{170, 40};
  static constexpr float CardRolePadding = 4;
  static constexpr engine::Vector2 CardFamilySize{170, 40};
  static constexpr engine::Vector2 CardNumSize{64, 38};
  static constexpr engine::Vector2 CardSeasonSize{70, 38};
  static constexpr engine::Vector2 CardTalentSize{38, 38};
  static constexpr engine::Color CardLabelBackColor{0, 0, 0, 0.9f};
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

  // Face selector.
  static constexpr engine::Vector2 SelectorSize{420, 80};
  static constexpr engine::Vector2 SelectorButtonSize{80, 80};
  static constexpr engine::Color SelectorButtonColor{0.2f, 0.45f, 0.75f, 1};

  // Card and instruction information block; older card slot.
  static constexpr engine::Vector2 InfoBlockSize{700, 160};
  static constexpr engine::Vector2 TypeImageSize{120, 120};
  static constexpr engine::Vector2 RankIconSize{36, 36};
  static constexpr engine::Vector2 SlotCardSize{90, 90};
  static constexpr engine::Color SlotCardColor{0.07f, 0.1f, 0.13f, 1};
  static constexpr engine::Color SlotBlockColor{0.3f, 0.3f, 0.3f, 1};

  // Skills popup row: its texts stand until the row is given its skill.
  static constexpr engine::Vector2 SkillRowSize{800, 90};
  static constexpr std::string_view SkillRowTitle = "-";
  static constexpr std::string_view SkillRowValue = "0";
  // Centres of the total and academy columns from the row's left edge.
  static constexpr float SkillTotalX = 560;
  static constexpr float SkillAcademyX = 700;
  static constexpr engine::Vector2 SkillValueSize{120, 40};
  static constexpr engine::Color NotifColor{0.9f, 0.2f, 0.2f, 1};

  // Older squad rows.
  static constexpr engine::Vector2 PlayerTeamItemSize{150, 150};
  static constexpr engine::Vector2 PlayerRowSize{1000, 110};
  static constexpr int PlayerRowCardSlots = 5;
  static constexpr engine::Vector2 PlayerRowSlotSize{30, 30};
  static constexpr engine::Vector2 PlayerRowButtonSize{110, 70};
  static constexpr engine::Color PlayerRowButtonColor{0.2f, 0.45f, 0.75f, 1};
  static constexpr std::string_view PlayerTeamItemSprite = "Cards/player_item";
};

}  // namespace Tamvire::Game::Views::Renderers
