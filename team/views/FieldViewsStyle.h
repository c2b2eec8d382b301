#pragma once

#include <array>
#include <string_view>

#include "data/enums/DomainEnums.h"
#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Views {

// Names, sizes and colours of the lines field, its menu, the ice-time and
// tactic panels. Placeholder art: flat colours only.
struct FieldViewsStyle {
  using Role = JQW::Domain::Models::Enums::Role;

  static constexpr std::string_view SlotCardTemplate = "Team/EchelonePlayerRenderer";
  static constexpr std::string_view StaffCardTemplate = "Team/EchelonsStaffCard";
  static constexpr std::string_view FieldTemplate = "Team/EchelonsField";
  static constexpr std::string_view FieldMenuTemplate = "Team/EcheloneFieldMenuRenderer";
  static constexpr std::string_view TimeViewTemplate = "Team/EchelonsTimeView";
  static constexpr std::string_view TacticPanelTemplate = "Team/TacticalSchemesView";
  static constexpr std::string_view TacticItemTemplate = "Team/TacticalSchemeRenderer";

  // The field: two goalkeepers, then four fives; one card per slot of the
  // server's schemes (slots 5 to 26), each with its own role.
  static constexpr Role G = Role::GoalKeeper;
  static constexpr Role RD = Role::RightDefender;
  static constexpr Role LD = Role::LeftDefender;
  static constexpr Role RA = Role::RightAttacker;
  static constexpr Role CA = Role::CentralAttacker;
  static constexpr Role LA = Role::LeftAttacker;
  static constexpr int RowCount = 5;
  static constexpr int FiveSize = 5;
  static constexpr std::array<Role, 2> GoalkeeperRoles = {G, G};
  static constexpr std::array<Role, 5> FiveRoles = {LD, RD, LA, CA, RA};

  static constexpr engine::Vector2 FieldSize{1080, 1510};
  static constexpr engine::Vector2 SlotCardSize{170, 240};
  static constexpr float RowHeight = 250;
  static constexpr float RowTop = 130;
  static constexpr float CardSpacing = 200;
  static constexpr float FaceScale = 0.95f;
  static constexpr float IconScale = 0.26f;
  static constexpr float IconStep = 27;
  static constexpr float IconRowY = 18;
  static constexpr engine::Vector2 StateMarkSize{16, 16};
  // The slot's role: sized so that it still reaches 22 units where the
  // team page draws the field at 0.8 of its size.
  static constexpr engine::Vector2 RoleLabelSize{210, 36};
  static constexpr float RoleLabelDrop = 14;
  static constexpr float RoleFontSize = 27.5f;
  static constexpr engine::Color RoleStripColor{0.05f, 0.08f, 0.12f, 0.85f};
  static constexpr engine::Vector2 CancelSize{44, 44};
  static constexpr float FontSize = 18;
  static constexpr engine::Color RinkColor{0.82f, 0.9f, 0.96f, 1};
  static constexpr engine::Color SlotsFrameColor{0.5f, 0.5f, 0.5f, 1};
  static constexpr engine::Color CancelColor{0.85f, 0.15f, 0.15f, 1};
  static constexpr engine::Color TapColor{1, 1, 1, 0};
  static constexpr engine::Color TextColor{1, 1, 1, 1};
  static constexpr engine::Color DarkTextColor{0.1f, 0.1f, 0.15f, 1};
  static constexpr engine::Color OverlayColor{0, 0, 0, 0.7f};

  // The field menu.
  static constexpr engine::Vector2 MenuPanelSize{960, 1100};
  static constexpr engine::Vector2 MenuButtonSize{200, 80};
  static constexpr engine::Vector2 SkillRowSize{420, 50};
  static constexpr float MenuFontSize = 26;
  static constexpr engine::Color MenuShadeColor{0, 0, 0, 0.6f};
  static constexpr engine::Color MenuPanelColor{0.12f, 0.16f, 0.24f, 1};
  static constexpr engine::Color MenuPanel2Color{0.2f, 0.12f, 0.24f, 1};
  static constexpr engine::Color ButtonColor{0.2f, 0.45f, 0.8f, 1};
  static constexpr engine::Color SellColor{0.85f, 0.55f, 0.1f, 1};
  static constexpr engine::Color CloseColor{0.5f, 0.5f, 0.5f, 1};

  // The ice-time panel: four attack lines, then four defence lines.
  static constexpr int IceTimeSliders = 8;
  static constexpr engine::Vector2 SliderSize{600, 40};
  static constexpr float SliderStep = 90;
  static constexpr engine::Color SliderColor{0.3f, 0.3f, 0.35f, 1};
  static constexpr engine::Color HandleColor{0.9f, 0.9f, 0.9f, 1};

  // The tactic panel and its items: a small rink with marker places for
  // lines of one to six players (attack at the top, defence at the bottom).
  static constexpr engine::Vector2 TacticItemSize{1000, 380};
  static constexpr engine::Vector2 TacticRinkSize{300, 340};
  static constexpr engine::Vector2 MarkerSize{60, 34};
  static constexpr int MaxLinePlayers = 6;
  static constexpr int MarkerCount = 22;
  static constexpr float TacticItemStep = 400;
  static constexpr engine::Color TacticFrameColor{0.15f, 0.2f, 0.3f, 1};
  static constexpr engine::Color SelfColor{1, 0.85f, 0.2f, 0.35f};
  static constexpr engine::Color MarkerColor{0.4f, 0.4f, 0.4f, 1};
};

}  // namespace Tamvire::Game::Views
