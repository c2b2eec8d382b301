/*
 * Copies the server's key/value configuration into the typed properties. ReadKeys goes through the
 * list of known keys and gives each one to a small reader that fits its format: integer, real,
 * hundredths, switch, text or list. The readers work independently, so one unreadable value does
 * not stop the rest. A key without a fallback leaves its property untouched when absent, which
 * means that values from an earlier read stay in force.
 */
#include "shell/constants/ServerConfigurationValues.h"

#include <cmath>
#include <limits>

#include "data/records/ConfigurationLoadingExtensions.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace Tamvire::Game {

namespace {

using Config = BrelloqDraskel::Data::InfoModels::ConfigurationLoadingExtensions;
using Entries = ServerConfigurationValues::Entries;

// Each reader sets the property only from a value that parsed; an absent key
// sets the fallback where there is one. The getters warn about a value that
// does not parse.
template <class T, class V>
void Apply(const V& read, T& target, std::optional<T> whenAbsent = std::nullopt) {
  // There are three outcomes: a value that was read is stored, an absent key takes the fallback if
  // one is given, and a value that is present but unreadable changes nothing. So with a fallback
  // of 0 and a stored 50, a missing key gives 0 while a malformed one leaves 50.
  if (read.IsRead()) target = static_cast<T>(read.Value);
  else if (read.IsAbsent() && whenAbsent) target = *whenAbsent;
}

void ReadInt(const Entries& list, std::string_view key, int& target, std::optional<int> whenAbsent = std::nullopt) {
  Apply(Config::GetInt(list, key), target, whenAbsent);
}

// Takes no fallback, so an absent key keeps the stored 64-bit value.
void ReadLong(const Entries& list, std::string_view key, std::int64_t& target) {
  Apply(Config::GetLong(list, key), target);
}

void ReadReal(const Entries& list, std::string_view key, float& target) { Apply(Config::GetFloat(list, key), target); }

// An integer in hundredths: 150 reads as 1.5.
void ReadHundredths(const Entries& list, std::string_view key, float& target) {
  // The division is done in float, so 5 becomes 0.05 rather than 0.
  auto read = Config::GetInt(list, key);
  if (read.IsRead()) target = static_cast<float>(read.Value) / 100.0f;
}

// A real cut toward zero to an integer; one beyond the integer range is unreadable.
void ReadTruncated(const Entries& list, std::string_view key, int& target) {
  auto read = Config::GetFloat(list, key);
  if (!read.IsRead()) return;
  // Drops the fraction toward zero: 12.9 gives 12 and -3.7 gives -3.
  const float cut = std::trunc(read.Value);
  // The two bounds differ on purpose of float precision. The lowest int is exact as a float and is
  // allowed, but the highest, 2147483647, rounds up to 2147483648, which no longer fits an int, so
  // equality is refused there. Casting a value beyond the range would be undefined.
  if (cut < static_cast<float>(std::numeric_limits<int>::min()) ||
      cut >= static_cast<float>(std::numeric_limits<int>::max())) {
    // The getter has already accepted this text as a real, so the range failure has to be logged
    // here.
    engine::Log::Warning("Configuration value of \"{}\" cannot be read; the key is skipped", key);
    return;
  }
  target = static_cast<int>(cut);
}

void ReadBool(const Entries& list, std::string_view key, bool& target) {
  // GetBoolean gives no separate sign of absence, so the key is looked up first; without that
  // check a missing key would overwrite the stored setting.
  if (Config::ContainsKey(list, key)) target = Config::GetBoolean(list, key);
}

// An integer switch, on exactly when 1.
void ReadIsOne(const Entries& list, std::string_view key, bool& target) {
  // 1 turns the switch on, while 0, 2 or another integer turns it off. An absent or unreadable
  // value leaves it as it was.
  auto read = Config::GetInt(list, key);
  if (read.IsRead()) target = read.Value == 1;
}

void ReadString(const Entries& list, std::string_view key, std::optional<std::string>& target) {
  if (auto value = Config::GetString(list, key)) target = std::move(*value);
}

void ReadInts(const Entries& list, std::string_view key, std::optional<std::vector<int>>& target) {
  // The new list replaces the old one whole; entries are not merged.
  auto read = Config::GetInts(list, key);
  if (read.IsRead()) target = std::move(read.Value);
}

// Has no property to fill: the value goes straight to the engine as read, and an absent or
// unreadable key leaves the current frame rate alone.
void ReadFrameRate(const Entries& list, std::string_view key) {
  auto read = Config::GetInt(list, key);
  if (!read.IsRead()) return;
  engine::Time::targetFrameRate(read.Value);
  engine::Log::Info("Target frame rate set to {} by the server configuration", read.Value);
}

}  // namespace

// The key strings must match what the server sends letter for letter, including spellings such as
// "percFansExludeMatch", or the property silently keeps its old value. Each key writes its own
// target, so the order of the calls does not matter.
void ServerConfigurationValues::ReadKeys(const Entries& list) {
  ReadInt(list, "OlympBotsNeed", leagueBotsNeed_);
  ReadInt(list, "PresetBotsNeed", presetBotsNeed_);
  ReadInt(list, "CityBotsNeed", cityBotsNeed_);
  ReadInt(list, "CityEchelonOpen", cityEchelonOpen_);
  ReadInt(list, "CreateLeaguePrice", leagueCreatePrice_);
  ReadInt(list, "MaxTeams", leagueMaxTeams_);
  ReadInt(list, "ExitPenalty", leaguePenalty_);
  ReadInt(list, "LeagueBattleMaxTokens", leagueBattleMaxTokens_);
  ReadInt(list, "LeagueBattleTokensRestoreTime", leagueBattleTokensRestoreTime_);
  ReadInt(list, "RegCupMaxTeams", regularCupMaxParticipants_);
  ReadInt(list, "RegCupMatchDur", regularCupMatchDurationSec_);
  ReadInt(list, "BatchTrains", allTrainsPricePerEvent_);
  ReadReal(list, "AcademyLevelPercent", academyLevelPercent_);
  ReadInt(list, "AcademyMaxUpgrade", academyMaxUpgrade_);
  ReadInt(list, "AcademyPriceFactor", academyPriceFactor_);
  ReadInts(list, "SellConsumablesPrices", sellConsumablesPrices_);
  ReadInts(list, "MeltFactors", meltingFactors_);
  ReadInt(list, "MeltPrice", meltingPriceInGold_);
  ReadInt(list, "MeltTarget", meltingTargetPoints_);
  ReadBool(list, "UseGZip", useGZip_);
  ReadInt(list, "SeasonCost", seasonMatchPrice_);
  ReadInt(list, "SeasonPack", seasonPackPrice_);
  // Sent as a whole number of hundredths: 125 is stored as 1.25.
  ReadHundredths(list, "SeasonCoef", seasonCoef_);
  ReadInt(list, "SPFree", seasonPackFree_);
  ReadInt(list, "SPBlue", seasonPackBlue_);
  ReadInt(list, "SPRed", seasonPackRed_);
  ReadInt(list, "SPMelt", seasonPackMelting_);
  ReadInt(list, "SPCin", seasonPackCinema_);
  ReadInt(list, "CapFacePrice", captainFacePrice_);
  ReadInt(list, "CapMax", captainMaxLevel_);
  ReadInt(list, "Cap1E", captainFirstLevel_);
  ReadInt(list, "CapSE", captainLevelStep_);
  // This key and the next arrive in hundredths, whereas "sBP" further down is a real stored
  // unscaled. Swapping the readers would change the result by a factor of 100.
  ReadHundredths(list, "CapP", captainLevelPerc_);
  ReadHundredths(list, "CapPowP", captainPowerPercPerPoint_);
  ReadInt(list, "CapRP", captainResetPointsPrice_);
  ReadInt(list, "sBM", seasonBoostMoney_);
  ReadInt(list, "sBSM", seasonBoostCoins_);
  ReadReal(list, "sBP", seasonBoostPerc_);
  ReadInt(list, "TalentCardPrice", talentCardPrice_);
  ReadFrameRate(list, "targetFrameRate");
  // Sent as an integer, unlike the switches that go through ReadBool.
  ReadIsOne(list, "promoCodesIsOn", promoCodesIsEnabled_);
  ReadInt(list, "maxSkillPoints", maxSkillPoints_);
  ReadString(list, "marketUrl", storeUrl_);
  ReadInt(list, "lockChatTimeSeconds", moderLockChatTimeSeconds_);
  // A list without this key sets the price to 2000, even if an earlier list had set another.
  ReadInt(list, "teamNameChangeGoldPrice", teamNameChangeGoldPrice_, 2000);
  ReadLong(list, "leagueOfficeUnlockTime", leagueOfficeUnlockTime_);
  ReadBool(list, "regularPlayoffAvailable", regularPlayoffAvailable_);
  // From here to "maxCountRewards" the integer keys fall back to 0, so leaving one out clears its
  // earlier value instead of keeping it.
  ReadInt(list, "trainingsRefreshGoldPrice", trainingsRefreshGoldPrice_, 0);
  ReadInt(list, "resetSkillsGoldPrice", resetSkillsGoldPrice_, 0);
  ReadInt(list, "cashboxGoldPriceForFans", cashboxGoldPriceForFans_, 0);
  ReadInt(list, "maxBuildingsOnMap", maxBuildingsOnMapCount_, 0);
  ReadInt(list, "arenaUpgradeFansLimitPercent", arenaUpgradeFansLimitPercent_, 0);
  ReadInt(list, "energyRecoveryTime", energyRecoveryTime_, 0);
  ReadInt(list, "maxTeamLevel", maxTeamLevel_, 0);
  ReadInt(list, "maxCountRewards", maxCountRewards_, 0);
  // From here on there are no fallbacks again, and a missing key keeps the stored value.
  ReadBool(list, "needShowAgentInfo", needShowAgentInfo_);
  ReadBool(list, "capchaNeed", needCapchaAtStart_);
  ReadInt(list, "cupTourneyPrice", cupTourneyPrice_);
  ReadInt(list, "priceGoldDestroyBuilding", priceGoldDestroyBuilding_);
  ReadInt(list, "priceGoldReplaceBuilding", priceGoldReplaceBuilding_);
  ReadInt(list, "tourneyDays", tourneyDays_);
  ReadBool(list, "isChangedSkillPoints", isChangedSkillPoints_);
  ReadInt(list, "maxGoldPriceFans", maxGoldPriceFans_);
  // Read as a real because the value may carry a fraction, though the property is an integer.
  ReadTruncated(list, "percFansExludeMatch", percFansExludeMatch_);
  ReadInt(list, "effectiveExludeMatch", effectiveExludeMatch_);
  ReadInt(list, "minEffectiveToAttackMatch", minEffectiveToAttackMatch_);
  ReadInt(list, "minEffectiveCup", minEffectiveCup_);
  ReadInt(list, "minContributionLeagueCup", minContributionLeagueCup_);
  ReadInt(list, "maxContributionLeagueCup", maxContributionLeagueCup_);
  ReadInt(list, "maxPlayersInLeagueCup", maxPlayersInLeagueCup_);
  ReadInt(list, "sizeRewardTeamAgent", sizeRewardTeamAgent_);
}

}  // namespace Tamvire::Game
