/*
 * Gathers compile-time constants that fix the card's look: colours, icon sprites with their tints,
 * sizes and spacing, and the keys its texts are looked up by. Nothing here runs or holds state.
 * Some values depend on each other, such as a row's height and the step between rows, or the slot
 * count and the slots per row, so change those together.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Popups {

// Sizes, colours and texts of the other-team card's template.
struct AttackTeamPopupStyle {
  static constexpr std::string_view EnemyFixture = "Club/GetEnemyTeamDetails";

  // An alpha of 0.7 lets 30% of what lies behind the shade show through.
  static constexpr engine::Color ShadeColor{0, 0, 0, 0.7f};
  static constexpr engine::Color PanelColor{0.12f, 0.16f, 0.24f, 1};
  static constexpr engine::Color RowColor{0.18f, 0.22f, 0.32f, 1};
  // Icons before the card's numbers, naming what each counts: a sprite and
  // the tint that tells the flat placeholders apart.
  struct StatIcon {
    // A view that does not own its text, so the sprite path must outlive it. String literals do.
    std::string_view sprite;
    engine::Color color;
  };
  static constexpr engine::Vector2 StatIconSize{40, 40};
  static constexpr StatIcon MediaIcon{"ui/icons/media", {0.55f, 0.80f, 1.00f, 1}};
  static constexpr StatIcon PowerIcon{"ui/icons/football", {1.00f, 0.85f, 0.55f, 1}};
  static constexpr StatIcon CourageIcon{"ui/icons/courage", {1.00f, 0.60f, 0.45f, 1}};
  static constexpr StatIcon VipIcon{"ui/icons/vip", {0.80f, 0.55f, 1.00f, 1}};
  static constexpr StatIcon LevelIcon{"ui/icons/level", {0.45f, 0.85f, 0.50f, 1}};
  static constexpr StatIcon RatingIcon{"ui/icons/rating", {1.00f, 0.80f, 0.25f, 1}};
  static constexpr engine::Color ButtonColor{0.2f, 0.55f, 0.95f, 1};
  static constexpr engine::Color AttackColor{0.9f, 0.35f, 0.2f, 1};
  static constexpr engine::Color ExcludeColor{0.75f, 0.2f, 0.2f, 1};
  static constexpr engine::Color MarkColor{0.35f, 0.75f, 0.35f, 1};
  static constexpr engine::Color BusyColor{0.5f, 0.5f, 0.5f, 1};
  static constexpr engine::Color FillColor{1, 0.8f, 0.26f, 1};

  // The panel's inset from the screen's edges; the top one is the designed
  // inset that a wide screen replaces.
  static constexpr float SideInset = 40;
  // The wide-screen counterpart is AttackTeamPopup::WideTopInset, 175 against 100 here.
  static constexpr float TopInset = 100;
  static constexpr float BottomInset = 100;

  static constexpr float TitleFontSize = 52;
  static constexpr float TextFontSize = 38;
  static constexpr float SmallFontSize = 32;
  static constexpr engine::Vector2 LogoSize{200, 200};
  static constexpr engine::Vector2 ButtonSize{300, 90};
  static constexpr engine::Vector2 SmallButtonSize{160, 80};
  static constexpr engine::Vector2 StatisticSize{480, 50};
  // Must stay above the height in StatisticSize: 54 against 50 leaves a gap of 4 between rows, and
  // a smaller step than 50 would make them overlap.
  static constexpr float StatisticStep = 54;
  static constexpr engine::Vector2 SlotStep{105, 120};
  static constexpr int CaptainSlotCount = 10;
  // Ten slots at five per row make two rows. Filled row by row, index 7 falls in column 2 of row
  // 1, which is 210 across and 120 down by SlotStep.
  static constexpr int CaptainSlotsPerRow = 5;
  static constexpr float FieldScale = 0.85f;

  // The order follows the labels in AttackTeamPopup::_statistics, so a key moved here would name
  // another label's number. With fewer than eight keys the array still compiles, and its tail
  // holds empty views.
  static constexpr std::array<std::string_view, 8> StatisticKeys = {
      "attack.stat.pvp",   "attack.stat.rating", "attack.stat.cups",   "attack.stat.goals",
      "attack.stat.events", "attack.stat.quests", "attack.stat.weekly", "attack.stat.calls"};
  static constexpr std::string_view NoCaptainKey = "attack.noCaptain";
  static constexpr std::string_view AttackKey = "attack.attack";
  static constexpr std::string_view BusyKey = "attack.busy";
  static constexpr std::string_view InviteKey = "party.invite";
  static constexpr std::string_view InviteSentKey = "game.main.invites.popup.invitesended";
  static constexpr std::string_view AlreadyKey = "party.alreadyInParty";
  static constexpr std::string_view ExcludeKey = "party.exclude";
  static constexpr std::string_view LeagueExcludeKey = "leagues.exclude";
  static constexpr std::string_view ChatKey = "attack.privateChat";
  static constexpr std::string_view ShowTeamKey = "attack.showTeam";
  static constexpr std::string_view CloseKey = "game.common.closebutton";
  static constexpr std::string_view CallTitleKey = "attack.leagueCall";
  static constexpr std::string_view Season3x3Key = "attack.season3x3";
};

}  // namespace Tamvire::Game::Popups
