#pragma once

#include <string_view>

#include "engine/ui/Color.h"


namespace Tamvire::Game::Views {

// The city screens' bus events, texts and colours.
struct CityStyle {
  // Bus events, with their payloads.
  static constexpr std::string_view UpdCursEvent = "City.UpdCurs";                       // none
  static constexpr std::string_view PageUpdateEvent = "CityPage.Update";                 // none
  static constexpr std::string_view ShowPopupEvent = "City.ShowPopup";                   // BuildingType
  static constexpr std::string_view HqPopupEvent = "City.HqPopup";                       // bool
  static constexpr std::string_view PlayEvent = "CityPage.PlayEvent";                    // Guid, AnimButton*
  static constexpr std::string_view SelectPlayerEvent = "CityPage.SelectPlayer";         // bool, int, int role (0: none)
  static constexpr std::string_view SelectPlayerForSlotEvent = "CityPage.SelectPlayerForSlot";  // Guid
  static constexpr std::string_view BuildingUpdateEvent = "Building.UpdateView";         // none

  // Locale keys.
  static constexpr std::string_view NotAvailableKey = "city.popups.notAvailable";
  static constexpr std::string_view ToOlympKey = "toOlymp";
  static constexpr std::string_view CloseKey = "game.common.closebutton";
  static constexpr std::string_view LevelKey = "game.common.shortlevel2";
  static constexpr std::string_view MaxLevelKey = "city.maxLevel";
  static constexpr std::string_view RequirementArenaKey = "city.upgrades.requirementsArena";
  static constexpr std::string_view RequirementDoneKey = "city.upgrades.requirementscomplete";

  // "{0}   <color=#2f8912>{1}{2}</color>": the name, then the level part in green.
  static constexpr std::string_view TitleFormat = "{0}   <color=#2f8912>{1}{2}</color>";
  static constexpr std::string_view BadgeFormat = "{0}/{1}";

  // The map's ground and the income badge's fill.
  static constexpr engine::Color MapGround{0.22f, 0.36f, 0.22f, 1};
  static constexpr engine::Color BadgeFill{0.95f, 0.75f, 0.15f, 1};

  // A token time farther than this (or past) counts as none left.
  static constexpr int MaxTimerSeconds = 864000;
  // The pack button comes back this long (real time) after its request ends.
  static constexpr float PackCooldownSeconds = 1;
  // Bank exchange taps closer together than this (real time) send one request.
  static constexpr float ExchangeClickerSeconds = 0.3f;
};

}  // namespace Tamvire::Game::Views
