/*
 * Gives numeric error codes and category texts as compile-time constants, with one test that picks
 * out a small group of the codes. Nothing here links a code to a category, so a caller has to
 * choose the category itself. The struct holds no state, and the test depends on its argument
 * alone.
 */
#pragma once

#include <string_view>

namespace Tamvire::Game {

// The older numeric error codes and their categories. The server's result
// envelope reports errors as short text codes instead; these stay as a
// dictionary of their own.
struct GS_Errors {
  // These texts are not always the identifier in lower case: ErrorHallInventoryCategory is
  // "inventory" and ErrorMatchPvpCategory is "match". Compare against the constant, not a text
  // rebuilt from its name.
  static constexpr std::string_view ErrorBuildingsCategory = "buildings";
  static constexpr std::string_view ErrorPersonalCategory = "personal";
  static constexpr std::string_view ErrorEquipmentsCategory = "equipment";
  static constexpr std::string_view ErrorHallInventoryCategory = "inventory";
  static constexpr std::string_view ErrorTrainingsCategory = "trainings";
  static constexpr std::string_view ErrorMatchPvpCategory = "match";
  static constexpr std::string_view ErrorTournamentsCategory = "tournament";
  static constexpr std::string_view ErrorOtherCategory = "other";

  // Zero is a real code here, so it cannot double as "no error". The numbers have wide gaps, from
  // 0 to 10006, which makes them unsuitable as array indexes.
  static constexpr int BUILDING_UPGRADE_NOT_EXIST = 0;
  static constexpr int BUILDING_UPGRADE_IN_PROGRESS = 2;
  static constexpr int TEAM_CANNOT_BE_ATTACKED = 31;
  static constexpr int TOURNAMENT_NOT_EXIST = 38;
  static constexpr int TOURNAMENT_EFFECTIVE_ERROR = 44;
  static constexpr int TOURNEY_USED_DAY_ERROR = 45;
  static constexpr int EQUIPMENT_UPGRADE_NOT_EXIST = 55;
  static constexpr int ERROR_RESET_SKILLPOINTS = 1006;
  static constexpr int ERROR_NOT_ENOUGH_ENERGY = 1010;
  static constexpr int TECH_WORKS_ACTIVATED = 1203;
  static constexpr int TECH_BAN = 1204;
  static constexpr int ERROR_NAME_LEAGUE_ALREADY_CONTAINS = 1301;
  static constexpr int ERROR_PREFIX_LEAGUE_ALREADY_CONTAINS = 1302;
  static constexpr int MATCH_ATTACK_COUNT_WARNING = 1600;
  static constexpr int MATCH_ATTACK_EFFECTIVE_ERROR = 1601;
  static constexpr int ERROR_SMS_SEND_ERROR = 10001;
  static constexpr int ERROR_SMS_WRONG_CODE = 10002;
  static constexpr int ERROR_SMS_BLOCKED_PHONE = 10003;
  static constexpr int ERROR_SMS_PLAYER_NOT_FOUND = 10004;
  static constexpr int ERROR_SMS_ALREADY_IN_USE = 10005;
  static constexpr int ERROR_SMS_QUEUE = 10006;

  // True for the codes a caller would process itself: 0, 31, 38, 55 and 1006.
  static constexpr bool NeedProcessError(int type) {
    // An explicit list, not a range: 0 gives true while 2 gives false, and an unknown number also
    // gives false. A new code stays outside the group until it is added here.
    return type == BUILDING_UPGRADE_NOT_EXIST || type == TEAM_CANNOT_BE_ATTACKED ||
           type == TOURNAMENT_NOT_EXIST || type == EQUIPMENT_UPGRADE_NOT_EXIST ||
           type == ERROR_RESET_SKILLPOINTS;
  }
};

}  // namespace Tamvire::Game
