/*
 * Holds the key texts of script-data sections as compile-time constants, plus one conversion for
 * time stamps. The identifier is only for C++ code; the quoted text is what has to match a
 * payload, and the two often differ. Comparing string views is case-sensitive and exact, so
 * changing a single letter of a text makes a lookup miss its section. The views point at string
 * literals, which live for the whole run, so they can be kept without copying. The time conversion
 * takes milliseconds: 1500000000 lands on 18 January 1970 in UTC, because it is only about 17.4
 * days.
 */
#pragma once

#include <string_view>

#include "engine/types/DateTime.h"

namespace Tamvire::Game {

// The names of the sections of the older script-data payloads. The sections
// the older parsers still read: "LastActionsData" (network manager),
// "RewardsData", "TeamData", "UserQuestInfo", "logoId", "logoColor",
// "logoSaturation" and "tacticksList".
struct GS_ScriptData {
  // The text has no "Data" ending although the identifier does, while the two keys below keep
  // theirs. The ending follows no rule, so read the literal before searching a payload for it.
  static constexpr std::string_view TutorialStepData = "TutorialStep";
  static constexpr std::string_view ArenaLockedLotsData = "ArenaLockedLotsData";
  static constexpr std::string_view UserLockedLotsData = "UserLockedLotsData";
  static constexpr std::string_view MatchData = "MatchData";
  static constexpr std::string_view MatchBattleData = "MatchBattleData";
  // The text leaves out "Team": a search for "MatchTeamSelectionData" in a payload would find
  // nothing.
  static constexpr std::string_view MatchTeamSelectionData = "MatchSelectionData";
  // The text uses the plural "Matches", unlike the other match keys around it.
  static constexpr std::string_view MatchHistoryData = "MatchesHistory";
  static constexpr std::string_view MatchBotBattle = "MatchBotBattle";
  // Separate from TournamentInfoData below, whose text is "TournamentInfo"; the two keys are not
  // interchangeable.
  static constexpr std::string_view TourneyInfo = "TourneyInfo";
  static constexpr std::string_view ChatAvaialbleData = "ChatAvailable";
  // This text is the beginning of "TournamentsHistory", so keys have to be compared whole. The
  // info and settings keys use the singular "Tournament" and do not share that beginning.
  static constexpr std::string_view TournamentsData = "Tournaments";
  static constexpr std::string_view TournamentsHistoryData = "TournamentsHistory";
  static constexpr std::string_view TournamentInfoData = "TournamentInfo";
  static constexpr std::string_view TournamentSettingsData = "TournamentSettings";
  static constexpr std::string_view LastActionsData = "LastActionsData";
  static constexpr std::string_view ChatHistoryData = "ChatHistory";
  static constexpr std::string_view CompetitionsData = "Competitions";
  static constexpr std::string_view CompetitionsLeagueInfo = "CompetitionsLeagueInfo";
  static constexpr std::string_view SalesCardAvailable = "SalesCardAvailable";
  static constexpr std::string_view LegendaryPayInfo = "LegendaryPayInfo";
  // Close to LeagueLeaderboardPlayers further down, whose text is "leaderboardPlayers": they
  // differ in capitals and in the ending, and name two separate sections.
  static constexpr std::string_view LeaderBoardPlayersData = "LeaderBoardPlayersData";
  static constexpr std::string_view CraftData = "CraftData";
  static constexpr std::string_view TeamData = "TeamData";
  static constexpr std::string_view TeamAttackInfoData = "TeamAttackInfoData";
  static constexpr std::string_view GameSettingsData = "GameSettings";
  static constexpr std::string_view TeamStatisticData = "TeamStatistic";
  static constexpr std::string_view TrainingsData = "Trainings";
  static constexpr std::string_view TeamSkillsData = "TeamSkillsData";
  // Starts with a small letter, unlike its neighbours; "Timestamp" would not match.
  static constexpr std::string_view Timestamp = "timestamp";
  static constexpr std::string_view BuildingsData = "BuildingsData";
  static constexpr std::string_view BuildingsCollectablesData = "BuildingsToCollect";
  // Three upgrade keys are easy to mix up. This one is "BuildingsUpgradeData", the next adds
  // "Destroy" to the same text, and BuildingUpgradeData has the singular "Building". A prefix test
  // for this key would also accept the "Destroy" one.
  static constexpr std::string_view BuildingsUpgradesData = "BuildingsUpgradeData";
  static constexpr std::string_view BuildingsUpgradesDataDestroy = "BuildingsUpgradeDataDestroy";
  static constexpr std::string_view BuildingUpgradeData = "BuildingUpgradeData";
  // "Equipments" is also the start of the "EquipmentsOther" and "EquipmentsMaxLevel" texts, so
  // only a whole-key comparison tells the three apart.
  static constexpr std::string_view EquipmentsData = "Equipments";
  static constexpr std::string_view EquipmentsDataOther = "EquipmentsOther";
  static constexpr std::string_view EquipmentsMaxLevelData = "EquipmentsMaxLevel";
  static constexpr std::string_view EquipmentUpgradeData = "EquipmentUpgrades";
  static constexpr std::string_view EquipmentAvailable = "EquipmentAvailable";
  static constexpr std::string_view PersonalData = "Personal";
  // The text is the short form "achievs", which cannot be worked out from the identifier.
  static constexpr std::string_view AchievementsData = "achievs";
  static constexpr std::string_view LogoId = "logoId";
  static constexpr std::string_view LogoColor = "logoColor";
  static constexpr std::string_view LogoSaturation = "logoSaturation";
  static constexpr std::string_view RewardsData = "RewardsData";
  static constexpr std::string_view TakeRewardData = "TakeRewardData";
  static constexpr std::string_view AllGainedRewards = "AllGainedRewards";
  // The text ends in "Data" here although the identifier does not, the reverse of
  // TutorialStepData.
  static constexpr std::string_view CheckReward = "CheckRewardData";
  static constexpr std::string_view PlayersData = "PlayersData";
  static constexpr std::string_view PlayerUpdateData = "PlayerUpdateData";
  static constexpr std::string_view HallItemsData = "HallItems";
  static constexpr std::string_view HallSlotsData = "HallSlotsData";
  static constexpr std::string_view HallItemsFansBonusData = "HallItemsFansBonusData";
  static constexpr std::string_view ErrorData = "ErrorData";
  static constexpr std::string_view Uknoun_type_error = "uknoun_type_error";
  static constexpr std::string_view LoginData = "loginData";
  static constexpr std::string_view NewsData = "News";
  static constexpr std::string_view EquipmentSetState = "EquipmentSetState";
  static constexpr std::string_view EquipmentHue = "EquipmentHue";
  static constexpr std::string_view EquipmentHueOther = "EquipmentHueOther";
  static constexpr std::string_view AvailableCups = "AvailableCups";
  // The text shares no wording with the identifier's "Variants". It must stay letter for letter as
  // written, since the older parsers look the section up by it.
  static constexpr std::string_view TacticVariants = "tacticksList";
  static constexpr std::string_view QuestInfo = "QuestInfo";
  static constexpr std::string_view UserQuestInfo = "UserQuestInfo";
  static constexpr std::string_view ChatsData = "ChatsData";
  // BlackListUser below begins with this same text, so the two are told apart only by comparing
  // the full key.
  static constexpr std::string_view BlackList = "BlackList";
  static constexpr std::string_view ChatMessages = "ChatMessages";
  static constexpr std::string_view AvailablePrivateMessages = "AvailablePrivateMessages";
  static constexpr std::string_view NewChatMsg = "NewChatMsg";
  static constexpr std::string_view BlackListUser = "BlackListUser";
  static constexpr std::string_view ChatInfo = "ChatInfo";
  static constexpr std::string_view UserLeagueInfo = "UserLeagueInfo";
  // Differs from InvitationsInLeague by the one word "To" against "In"; swapping them compiles
  // without complaint and reads another section.
  static constexpr std::string_view InvitationsToLeague = "InvitationsToLeague";
  static constexpr std::string_view LeagueInfo = "LeagueInfo";
  static constexpr std::string_view InvitationsInLeague = "InvitationsInLeague";
  static constexpr std::string_view SingleInviteInLeague = "SingleInviteInLeague";
  static constexpr std::string_view HallItemLeague = "HallItemLeague";
  static constexpr std::string_view PlayerInfoLeague = "PlayerInfoLeague";
  // CardsData and CardData differ by a single letter and are separate keys.
  static constexpr std::string_view CardsData = "CardsData";
  static constexpr std::string_view CardsInfo = "CardsInfo";
  static constexpr std::string_view CardData = "CardData";
  static constexpr std::string_view FreePackInfo = "FreePackInfo";
  static constexpr std::string_view LeagueChatHistory = "LeagueChatHistory";
  static constexpr std::string_view TourneyInLeagueState = "TourneyInLeagueState";
  static constexpr std::string_view LeagueLeaderboardPlayers = "leaderboardPlayers";
  static constexpr std::string_view LeaguesTop = "LeaguesTop";
  static constexpr std::string_view LeagueOtherInfo = "LeagueOtherInfo";
  // The cup keys vary in word order and number: "LeagueCupInfo", "CupLeagueData",
  // "LeagueCupsHistoryList" with the plural "Cups", and "LeagueCupHistoryInfo" with the singular.
  static constexpr std::string_view LeagueCupInfo = "LeagueCupInfo";
  static constexpr std::string_view CupLeagueData = "CupLeagueData";
  static constexpr std::string_view LeagueCupsHistoryList = "LeagueCupsHistoryList";
  static constexpr std::string_view LeagueCupHistoryInfo = "LeagueCupHistoryInfo";
  static constexpr std::string_view AgentInfo = "AgentInfo";

  // A time stamp in milliseconds since 1970-01-01 UTC, as local time.
  static engine::DateTime UnixTimeStampToDateTime(double unixTimeStamp);
};

}  // namespace Tamvire::Game
