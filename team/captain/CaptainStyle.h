#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Captain {

// Names, sizes, colours and texts of the captain's popups and of the
// captain buttons of the team page. Placeholder art: flat colours.
struct CaptainStyle {
  static constexpr engine::Color ShadeColor{0, 0, 0, 0.6f};
  static constexpr engine::Color PanelColor{0.13f, 0.16f, 0.22f, 1};
  static constexpr engine::Color TitleColor{1, 0.85f, 0.3f, 1};
  static constexpr engine::Color YesColor{0.2f, 0.62f, 0.3f, 1};
  static constexpr engine::Color NoColor{0.55f, 0.22f, 0.22f, 1};
  static constexpr engine::Color ButtonColor{0.2f, 0.45f, 0.8f, 1};
  static constexpr engine::Color BarColor{0.05f, 0.07f, 0.1f, 1};
  static constexpr engine::Color FillColor{0.95f, 0.65f, 0.1f, 1};
  static constexpr engine::Color GlossColor{1, 1, 1, 0.35f};
  static constexpr float TitleFontSize = 44;
  static constexpr float TextFontSize = 32;
  static constexpr engine::Vector2 ButtonSize{320, 100};
  static constexpr engine::Vector2 SmallButtonSize{90, 90};
  static constexpr engine::Vector2 CornerButtonSize{80, 80};

  // The points popup: four rows, each a bar with its gloss, the percent and a plus button.
  static constexpr engine::Vector2 PointsPanelSize{960, 1100};
  static constexpr engine::Vector2 BarSize{520, 50};
  static constexpr float RowTop = 300;
  static constexpr float RowStep = 140;
  // A gold price: the gold icon and the number.
  static constexpr engine::Vector2 PriceSize{140, 50};
  static constexpr engine::Vector2 GoldIconSize{40, 40};
  static constexpr std::string_view GoldSprite = "ui/icons/gold";
  static constexpr engine::Color GoldColor{1.00f, 0.85f, 0.25f, 1};
  // The caption over each five's bar.
  static constexpr float RowNameHeight = 30;
  static constexpr float NameFontSize = 26;
  static constexpr std::string_view FiveNameKey = "captain.points.five";
  // The gloss spans the fill minus these margins: the bar's inner width
  // loses 10, and the gloss ends 30 short of the fill's edge.
  static constexpr float GlossInset = 10;
  static constexpr float GlossShortfall = 30;
  static constexpr float GlossHeight = 16;
  // The most points one five holds.
  static constexpr int MaxFivePoints = 950;
  static constexpr std::string_view PercentFormat = "{0:0.##}%";
  static constexpr std::string_view DistributedKey = "captain.points.distributed";
  static constexpr std::string_view AvailableKey = "captain.points.available";
  static constexpr std::string_view ApplyKey = "captain.points.apply";
  static constexpr std::string_view ResetKey = "captain.points.reset";
  static constexpr std::string_view ConfirmResetKey = "captain.confirmResetPts";

  // The face popup: the preview card, seven choosers and the role chooser.
  static constexpr engine::Vector2 FacePanelSize{960, 1500};
  static constexpr engine::Vector2 PreviewSize{220, 300};
  static constexpr engine::Vector2 ChooserSize{560, 80};
  static constexpr float ChooserTop = 500;
  static constexpr float ChooserStep = 92;
  // The captions left of the choosers, one per face part in the face's
  // order, then the role's.
  static constexpr float PartNameWidth = 170;
  static constexpr std::string_view FacePartKeys[] = {"captain.face.oval", "captain.face.lips",  "captain.face.hair",
                                                      "captain.face.beard", "captain.face.eyes", "captain.face.nose",
                                                      "captain.face.color"};
  static constexpr std::string_view RoleNameKey = "captain.face.role";
  static constexpr std::string_view TitleCreateKey = "eps.captain.popup.titleCr";
  static constexpr std::string_view TitleEditKey = "eps.captain.popup.title";
  static constexpr std::string_view EditKey = "eps.captain.popup.edit";
  static constexpr std::string_view CreateKey = "eps.captain.popup.create";
  static constexpr std::string_view RoleHolderName = "RoleHolder";

  // The second-role popup: the role chooser of the create form, the two
  // role toggles of the swap form.
  static constexpr engine::Vector2 RolePanelSize{900, 700};
  static constexpr engine::Vector2 ToggleSize{380, 90};
  static constexpr std::string_view RoleTitleKey = "captain.SR.title";
  static constexpr std::string_view RoleStateKey = "jqw.players.state.{0}";

  // Texts shared by the three popups and the team page's captain flows.
  static constexpr std::string_view YesKey = "game.common.yesbutton";
  static constexpr std::string_view NoKey = "game.common.nobutton";
  static constexpr std::string_view CloseKey = "game.common.closebutton";
  static constexpr std::string_view NotEnoughGoldKey = "game.main.popup.title.notenoughgold";
  static constexpr std::string_view NetworkErrorKey = "jqw.popups.rooms.networkError";
  static constexpr std::string_view NotEnoughGoldCode = "not_enough_gold";
  static constexpr std::string_view NeedLevelKey = "captain.errors.SR.need_level";
  static constexpr std::string_view InfoWarnKey = "captain.SR.infoWarn";
  static constexpr std::string_view InfoWarnButton = "OK";
  // A second role needs a captain above this level.
  static constexpr int SecondRoleMinLevel = 51;

  // The points button of the card's captain block.
  static constexpr engine::Vector2 BlockButtonSize{220, 56};
  static constexpr std::string_view PointsButtonKey = "eps.captain.points";

  // What the popups open with on their own: the captain's details.
  static constexpr std::string_view CaptainFixture = "Club/get-playerdetails";
};

}  // namespace Tamvire::Game::Captain
