#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/enums/DomainEnums.h"
#include "data/enums/ISlotPlayer.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"
#include "shell/constants/GS_Constants.h"

namespace Tamvire::Game {

// What the running client knows about the signed-in player: the user id,
// whether the club was just created, the server constants and a few small
// operations many features share. Static; nothing is persisted. Main thread only.
class GameData {
 public:
  GameData() = delete;

  static constexpr std::string_view ExpTypeCompetition = "exp";
  static constexpr std::string_view CoinsTypeCompetition = "coins";
  static constexpr std::string_view GoalsTypeCompetition = "goals";
  static constexpr std::string_view StatisticTypeCompetition = "statistic";
  static constexpr std::string_view ExpTypeLeagueCompetition = "exp_league";
  static constexpr std::string_view GoalsTypeLeagueCompetition = "goals_league";
  static constexpr std::string_view StatisticTypeLeagueCompetition = "statistic_league";
  static constexpr std::string_view StonesTypeLeagueCompetition = "stones_league";
  static constexpr std::string_view MatchBattle = "match";
  static constexpr std::string_view TournamentBattle = "cup";
  static constexpr std::string_view AttackTraining = "attack";
  static constexpr std::string_view CommonTraining = "common";
  static constexpr std::string_view DeffenceTraining = "deffence";
  static constexpr std::string_view GatherTraining = "gather";
  static constexpr std::string_view FaceoffSKill = "faceoff";
  static constexpr std::string_view StaminaSkill = "stamina";
  static constexpr std::string_view DribblingSkill = "dribbling";
  static constexpr std::string_view ThrowSkill = "throw";
  static constexpr std::string_view SpeedSkill = "speed";
  static constexpr std::string_view ReactionSkill = "reaction";
  static constexpr std::string_view ReliabilitySKill = "reliability";
  static constexpr std::string_view StealSkill = "steal";
  static constexpr std::string_view PowerReceptionSkill = "powerreception";
  static constexpr std::string_view DisciplineSkill = "discipline";
  static constexpr std::string_view CatcherSkill = "catcher";
  static constexpr std::string_view PuckcontrolSkill = "puckcontrol";
  static constexpr int MaxHallInventorySlots = 16;
  static constexpr int MaxBuildingTypes = 8;
  static constexpr int ArenaBuildingPosition = 0;
  static constexpr int HallBuildingPosition = 1;
  static constexpr int ShopBuildingPosition = 2;
  static constexpr int BaseBuildingPosition = 4;
  static constexpr int CashboxTutorialPosition = 5;
  static constexpr int CurrencyGold = 1;
  static constexpr int CurrencyCoins = 2;

  static const engine::DateTime Jan1St1970;
  // The column of each role in the city olymp's five-role line.
  static const std::map<JQW::Domain::Models::Enums::Role, int> CityOlympRoleToIdx;

  // Stores the signed-in user and the new-team flag and tells the analytics
  // service: the user id, then a registration (new team) or a login.
  static void SetUserID(const engine::Guid& userId, bool isNew);
  static const engine::Guid& UserID() { return userID_; }
  static bool IsNewTeam() { return isNewTeam_; }

  // Created on first use and kept; each sign-in refreshes it.
  static GS_Constants& GSConstData();

  // Always true: a read stores true, and a write changes the flag only while
  // it is still false.
  static bool IsTutorialPassed();
  static void IsTutorialPassed(bool value);

  // The bound login and its state, set from each sign-in result.
  static void SetAttachLoginPassState(bool attached) { isAttachLoginPass_ = attached; }
  static void SetAttachLogin(std::string login) { loginPlayer_ = std::move(login); }
  static bool IsAttachLoginPass() { return isAttachLoginPass_; }
  static const std::string& LoginPlayer() { return loginPlayer_; }

  // Throws std::logic_error "GameData::IsMyTeam - userID not setted!" before sign-in.
  static bool IsMyUserId(const engine::Guid& userId);
  // Compares with the root's device identifier; throws the same error while
  // that is empty.
  static bool IsMyDeviceId(std::string_view deviceId);

  // The gold price of finishing a timer now: 3 per whole minute left, at least 3.
  static int GetTimerGoldPrice(std::int64_t endSecondsTime);
  // Whole seconds since 1970 by the device's UTC clock.
  static std::int64_t Seconds();

  static std::string GetFullName(const Network::Data::Interfaces::ISlotPlayer& player);
  // "First [nick] Last" when the nickname is longer than one character, else
  // "First Last" when the first name is, else the last name alone.
  static std::string GetFullName(std::string_view firstName, std::string_view nickName,
                                 std::string_view lastName);

  // Tests: everything back to the state before the first sign-in.
  static void ResetForTests();

 private:
  static inline bool isTutorialPassed_ = false;
  static inline std::unique_ptr<GS_Constants> gsConstData_;
  static inline bool isAttachLoginPass_ = false;
  static inline std::string loginPlayer_;
  static inline engine::Guid userID_{};
  static inline bool isNewTeam_ = false;
};

}  // namespace Tamvire::Game
