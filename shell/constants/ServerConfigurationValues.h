/*
 * Keeps the sign-in constants in memory as private fields, each reached through two overloads of
 * one name: the call without an argument reads, the call with one writes. ReadKeys fills the
 * fields from a list of entries, while a setter changes its own field alone, with no range check
 * and no notice to readers. Until one of them has run, a reader sees the initialisers at the end
 * of the class: zero, false or an empty optional, apart from one price that starts at 275. Code
 * that copied a value out must ask again after a later read.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/records/ConfigurationRecords.h"

namespace Tamvire::Game {

// The server constants that come as key/value pairs in the sign-in result,
// one typed property per key. ReadKeys reads the keys in their fixed order:
// most keep their value when absent; the rename price falls back to 2000
// and eight price and limit keys to 0. A value that does not parse is
// skipped with a warning naming the key, so the property keeps its value
// and the later keys are still read. "targetFrameRate" sets the engine's
// frame rate at once. Main thread only.
class ServerConfigurationValues {
 public:
  using Entries = std::vector<BrelloqDraskel::Data::InfoModels::ConfigurationInfoModel>;

  // For most keys a read is an update, not a reset: a value from an earlier list, or one written
  // through a setter, survives when the new list lacks its key. Start from a new object where no
  // earlier value may remain. The list is borrowed as const, so the caller keeps it unchanged.
  void ReadKeys(const Entries& list);

  // The reader and the writer differ only in their parameter, so a pointer to this member needs a
  // cast or a typed target to tell the compiler which overload is meant.
  int LeagueBotsNeed() const { return leagueBotsNeed_; }
  void LeagueBotsNeed(int value) { leagueBotsNeed_ = value; }
  int PresetBotsNeed() const { return presetBotsNeed_; }
  void PresetBotsNeed(int value) { presetBotsNeed_ = value; }
  int CityBotsNeed() const { return cityBotsNeed_; }
  void CityBotsNeed(int value) { cityBotsNeed_ = value; }
  // Held as an int although the name reads like a flag, so a test for truth accepts every non-zero
  // value, and 2 stays distinguishable from 1.
  int CityEchelonOpen() const { return cityEchelonOpen_; }
  void CityEchelonOpen(int value) { cityEchelonOpen_ = value; }
  int LeagueCreatePrice() const { return leagueCreatePrice_; }
  // The int setters accept a floating argument through implicit conversion and drop its fraction:
  // 199.9 is stored as 199. Negative numbers are stored as given, so a caller that needs a lower
  // bound has to apply it before the call.
  void LeagueCreatePrice(int value) { leagueCreatePrice_ = value; }
  int LeagueMaxTeams() const { return leagueMaxTeams_; }
  void LeagueMaxTeams(int value) { leagueMaxTeams_ = value; }
  int LeaguePenalty() const { return leaguePenalty_; }
  void LeaguePenalty(int value) { leaguePenalty_ = value; }
  int LeagueBattleMaxTokens() const { return leagueBattleMaxTokens_; }
  void LeagueBattleMaxTokens(int value) { leagueBattleMaxTokens_ = value; }
  int LeagueBattleTokensRestoreTime() const { return leagueBattleTokensRestoreTime_; }
  void LeagueBattleTokensRestoreTime(int value) { leagueBattleTokensRestoreTime_ = value; }
  int RegularCupMaxParticipants() const { return regularCupMaxParticipants_; }
  void RegularCupMaxParticipants(int value) { regularCupMaxParticipants_ = value; }
  int RegularCupMatchDurationSec() const { return regularCupMatchDurationSec_; }
  void RegularCupMatchDurationSec(int value) { regularCupMatchDurationSec_ = value; }
  // Reads 275 on a new object, so a caller cannot take a non-zero price as proof that a list has
  // been read.
  int AllTrainsPricePerEvent() const { return allTrainsPricePerEvent_; }
  void AllTrainsPricePerEvent(int value) { allTrainsPricePerEvent_ = value; }
  float AcademyLevelPercent() const { return academyLevelPercent_; }
  // A float holds the nearest value it can represent: after storing 0.1, comparing the reader's
  // result with the double 0.1 by == gives false. Compare with a tolerance, or with 0.1f.
  void AcademyLevelPercent(float value) { academyLevelPercent_ = value; }
  int AcademyMaxUpgrade() const { return academyMaxUpgrade_; }
  void AcademyMaxUpgrade(int value) { academyMaxUpgrade_ = value; }
  int AcademyPriceFactor() const { return academyPriceFactor_; }
  void AcademyPriceFactor(int value) { academyPriceFactor_ = value; }
  // Returns a reference into this object, not a copy. It must not outlive the object, and a later
  // write replaces the list behind it, so references or iterators to single elements must not be
  // kept across a write. Check that the optional holds a list before dereferencing it.
  const std::optional<std::vector<int>>& SellConsumablesPrices() const { return sellConsumablesPrices_; }
  // Takes its argument by value and moves it into the field: a caller passing a temporary or using
  // std::move avoids copying the elements, while one passing a named list keeps its own copy.
  // Passing std::nullopt clears the field.
  void SellConsumablesPrices(std::optional<std::vector<int>> value) { sellConsumablesPrices_ = std::move(value); }
  // An empty optional and a list with no elements are two different states, and only the first
  // tests false. Code that indexes the factors has to check both the optional and the size: a
  // stored list of 3 allows the indexes 0 to 2.
  const std::optional<std::vector<int>>& MeltingFactors() const { return meltingFactors_; }
  void MeltingFactors(std::optional<std::vector<int>> value) { meltingFactors_ = std::move(value); }
  int MeltingPriceInGold() const { return meltingPriceInGold_; }
  void MeltingPriceInGold(int value) { meltingPriceInGold_ = value; }
  int MeltingTargetPoints() const { return meltingTargetPoints_; }
  void MeltingTargetPoints(int value) { meltingTargetPoints_ = value; }
  bool UseGZip() const { return useGZip_; }
  // A number passed here converts to bool, so 2 is stored as true and only 0 as false.
  void UseGZip(bool value) { useGZip_ = value; }
  int SeasonMatchPrice() const { return seasonMatchPrice_; }
  void SeasonMatchPrice(int value) { seasonMatchPrice_ = value; }
  int SeasonPackPrice() const { return seasonPackPrice_; }
  void SeasonPackPrice(int value) { seasonPackPrice_ = value; }
  float SeasonCoef() const { return seasonCoef_; }
  void SeasonCoef(float value) { seasonCoef_ = value; }
  int SeasonPackFree() const { return seasonPackFree_; }
  void SeasonPackFree(int value) { seasonPackFree_ = value; }
  int SeasonPackBlue() const { return seasonPackBlue_; }
  void SeasonPackBlue(int value) { seasonPackBlue_ = value; }
  int SeasonPackRed() const { return seasonPackRed_; }
  void SeasonPackRed(int value) { seasonPackRed_ = value; }
  int SeasonPackMelting() const { return seasonPackMelting_; }
  void SeasonPackMelting(int value) { seasonPackMelting_ = value; }
  int SeasonPackCinema() const { return seasonPackCinema_; }
  void SeasonPackCinema(int value) { seasonPackCinema_ = value; }
  int CaptainFacePrice() const { return captainFacePrice_; }
  void CaptainFacePrice(int value) { captainFacePrice_ = value; }
  int CaptainMaxLevel() const { return captainMaxLevel_; }
  void CaptainMaxLevel(int value) { captainMaxLevel_ = value; }
  int CaptainFirstLevel() const { return captainFirstLevel_; }
  void CaptainFirstLevel(int value) { captainFirstLevel_ = value; }
  int CaptainLevelStep() const { return captainLevelStep_; }
  void CaptainLevelStep(int value) { captainLevelStep_ = value; }
  float CaptainLevelPerc() const { return captainLevelPerc_; }
  void CaptainLevelPerc(float value) { captainLevelPerc_ = value; }
  float CaptainPowerPercPerPoint() const { return captainPowerPercPerPoint_; }
  void CaptainPowerPercPerPoint(float value) { captainPowerPercPerPoint_ = value; }
  int CaptainResetPointsPrice() const { return captainResetPointsPrice_; }
  void CaptainResetPointsPrice(int value) { captainResetPointsPrice_ = value; }
  int SeasonBoostMoney() const { return seasonBoostMoney_; }
  void SeasonBoostMoney(int value) { seasonBoostMoney_ = value; }
  int SeasonBoostCoins() const { return seasonBoostCoins_; }
  void SeasonBoostCoins(int value) { seasonBoostCoins_ = value; }
  float SeasonBoostPerc() const { return seasonBoostPerc_; }
  void SeasonBoostPerc(float value) { seasonBoostPerc_ = value; }
  int TalentCardPrice() const { return talentCardPrice_; }
  void TalentCardPrice(int value) { talentCardPrice_ = value; }
  bool PromoCodesIsEnabled() const { return promoCodesIsEnabled_; }
  void PromoCodesIsEnabled(bool value) { promoCodesIsEnabled_ = value; }
  int MaxSkillPoints() const { return maxSkillPoints_; }
  void MaxSkillPoints(int value) { maxSkillPoints_ = value; }
  const std::optional<std::string>& StoreUrl() const { return storeUrl_; }
  // Passing std::nullopt or {} leaves the optional empty, whereas passing "" stores a present
  // string of length 0. A reader that tests only for presence treats the two differently.
  void StoreUrl(std::optional<std::string> value) { storeUrl_ = std::move(value); }
  int ModerLockChatTimeSeconds() const { return moderLockChatTimeSeconds_; }
  void ModerLockChatTimeSeconds(int value) { moderLockChatTimeSeconds_ = value; }
  // The 2000 in the class comment is the fallback applied while a list is read, not the starting
  // value: on a new object this returns 0.
  int TeamNameChangeGoldPrice() const { return teamNameChangeGoldPrice_; }
  void TeamNameChangeGoldPrice(int value) { teamNameChangeGoldPrice_ = value; }
  // 64 bits wide, unlike the int times around it. Keep the result in a std::int64_t: an int ends
  // at 2147483647, and a larger value would not survive the narrowing.
  std::int64_t LeagueOfficeUnlockTime() const { return leagueOfficeUnlockTime_; }
  void LeagueOfficeUnlockTime(std::int64_t value) { leagueOfficeUnlockTime_ = value; }
  bool RegularPlayoffAvailable() const { return regularPlayoffAvailable_; }
  void RegularPlayoffAvailable(bool value) { regularPlayoffAvailable_ = value; }
  int TrainingsRefreshGoldPrice() const { return trainingsRefreshGoldPrice_; }
  void TrainingsRefreshGoldPrice(int value) { trainingsRefreshGoldPrice_ = value; }
  int ResetSkillsGoldPrice() const { return resetSkillsGoldPrice_; }
  void ResetSkillsGoldPrice(int value) { resetSkillsGoldPrice_ = value; }
  int CashboxGoldPriceForFans() const { return cashboxGoldPriceForFans_; }
  void CashboxGoldPriceForFans(int value) { cashboxGoldPriceForFans_ = value; }
  int MaxBuildingsOnMapCount() const { return maxBuildingsOnMapCount_; }
  void MaxBuildingsOnMapCount(int value) { maxBuildingsOnMapCount_ = value; }
  int ArenaUpgradeFansLimitPercent() const { return arenaUpgradeFansLimitPercent_; }
  void ArenaUpgradeFansLimitPercent(int value) { arenaUpgradeFansLimitPercent_ = value; }
  int EnergyRecoveryTime() const { return energyRecoveryTime_; }
  void EnergyRecoveryTime(int value) { energyRecoveryTime_ = value; }
  int MaxTeamLevel() const { return maxTeamLevel_; }
  void MaxTeamLevel(int value) { maxTeamLevel_ = value; }
  int MaxCountRewards() const { return maxCountRewards_; }
  void MaxCountRewards(int value) { maxCountRewards_ = value; }
  bool NeedShowAgentInfo() const { return needShowAgentInfo_; }
  void NeedShowAgentInfo(bool value) { needShowAgentInfo_ = value; }
  bool NeedCapchaAtStart() const { return needCapchaAtStart_; }
  void NeedCapchaAtStart(bool value) { needCapchaAtStart_ = value; }
  int CupTourneyPrice() const { return cupTourneyPrice_; }
  void CupTourneyPrice(int value) { cupTourneyPrice_ = value; }
  int PriceGoldDestroyBuilding() const { return priceGoldDestroyBuilding_; }
  void PriceGoldDestroyBuilding(int value) { priceGoldDestroyBuilding_ = value; }
  int PriceGoldReplaceBuilding() const { return priceGoldReplaceBuilding_; }
  void PriceGoldReplaceBuilding(int value) { priceGoldReplaceBuilding_ = value; }
  int TourneyDays() const { return tourneyDays_; }
  void TourneyDays(int value) { tourneyDays_ = value; }
  // An independent stored flag: writing MaxSkillPoints does not raise it, and reading it does not
  // clear it.
  bool IsChangedSkillPoints() const { return isChangedSkillPoints_; }
  void IsChangedSkillPoints(bool value) { isChangedSkillPoints_ = value; }
  int MaxGoldPriceFans() const { return maxGoldPriceFans_; }
  void MaxGoldPriceFans(int value) { maxGoldPriceFans_ = value; }
  int PercFansExludeMatch() const { return percFansExludeMatch_; }
  // Holds whole numbers only, so 12.5 would be stored as 12; the percentages kept as float, such
  // as CaptainLevelPerc, retain their fraction.
  void PercFansExludeMatch(int value) { percFansExludeMatch_ = value; }
  int EffectiveExludeMatch() const { return effectiveExludeMatch_; }
  void EffectiveExludeMatch(int value) { effectiveExludeMatch_ = value; }
  int MinEffectiveToAttackMatch() const { return minEffectiveToAttackMatch_; }
  void MinEffectiveToAttackMatch(int value) { minEffectiveToAttackMatch_ = value; }
  int MinEffectiveCup() const { return minEffectiveCup_; }
  void MinEffectiveCup(int value) { minEffectiveCup_ = value; }
  int MinContributionLeagueCup() const { return minContributionLeagueCup_; }
  // The minimum and the maximum are stored independently and neither setter compares them, so they
  // can be written in either order. Between two writes a reader may see a new minimum beside the
  // old maximum, for example 50 beside 20.
  void MinContributionLeagueCup(int value) { minContributionLeagueCup_ = value; }
  int MaxContributionLeagueCup() const { return maxContributionLeagueCup_; }
  void MaxContributionLeagueCup(int value) { maxContributionLeagueCup_ = value; }
  int MaxPlayersInLeagueCup() const { return maxPlayersInLeagueCup_; }
  void MaxPlayersInLeagueCup(int value) { maxPlayersInLeagueCup_ = value; }
  int SizeRewardTeamAgent() const { return sizeRewardTeamAgent_; }
  void SizeRewardTeamAgent(int value) { sizeRewardTeamAgent_ = value; }

 private:
  // The empty braces set the field to zero. Without them a default-initialised object would hold
  // an indeterminate number, and reading it before a list arrives would be undefined behaviour.
  // Give a newly added field an initialiser too.
  int leagueBotsNeed_{};
  int presetBotsNeed_{};
  int cityBotsNeed_{};
  int cityEchelonOpen_{};
  int leagueCreatePrice_{};
  int leagueMaxTeams_{};
  int leaguePenalty_{};
  int leagueBattleMaxTokens_{};
  int leagueBattleTokensRestoreTime_{};
  int regularCupMaxParticipants_{};
  int regularCupMatchDurationSec_{};
  // The one number here with a non-zero start; it applies until a read or a setter replaces it.
  int allTrainsPricePerEvent_ = 275;
  float academyLevelPercent_{};
  int academyMaxUpgrade_{};
  int academyPriceFactor_{};
  // Needs no initialiser, because a default-constructed optional is already empty.
  std::optional<std::vector<int>> sellConsumablesPrices_;
  std::optional<std::vector<int>> meltingFactors_;
  int meltingPriceInGold_{};
  int meltingTargetPoints_{};
  bool useGZip_{};
  int seasonMatchPrice_{};
  int seasonPackPrice_{};
  float seasonCoef_{};
  int seasonPackFree_{};
  int seasonPackBlue_{};
  int seasonPackRed_{};
  int seasonPackMelting_{};
  int seasonPackCinema_{};
  int captainFacePrice_{};
  int captainMaxLevel_{};
  int captainFirstLevel_{};
  int captainLevelStep_{};
  float captainLevelPerc_{};
  float captainPowerPercPerPoint_{};
  int captainResetPointsPrice_{};
  int seasonBoostMoney_{};
  int seasonBoostCoins_{};
  float seasonBoostPerc_{};
  int talentCardPrice_{};
  // Starts false, so a reader sees the feature as disabled until a value has been stored.
  bool promoCodesIsEnabled_{};
  int maxSkillPoints_{};
  std::optional<std::string> storeUrl_;
  int moderLockChatTimeSeconds_{};
  int teamNameChangeGoldPrice_{};
  // The type must stay as wide as that of its accessors, or large values would be cut on the way
  // in.
  std::int64_t leagueOfficeUnlockTime_{};
  bool regularPlayoffAvailable_{};
  int trainingsRefreshGoldPrice_{};
  int resetSkillsGoldPrice_{};
  int cashboxGoldPriceForFans_{};
  int maxBuildingsOnMapCount_{};
  int arenaUpgradeFansLimitPercent_{};
  int energyRecoveryTime_{};
  int maxTeamLevel_{};
  int maxCountRewards_{};
  bool needShowAgentInfo_{};
  bool needCapchaAtStart_{};
  int cupTourneyPrice_{};
  int priceGoldDestroyBuilding_{};
  int priceGoldReplaceBuilding_{};
  int tourneyDays_{};
  bool isChangedSkillPoints_{};
  int maxGoldPriceFans_{};
  int percFansExludeMatch_{};
  int effectiveExludeMatch_{};
  int minEffectiveToAttackMatch_{};
  int minEffectiveCup_{};
  int minContributionLeagueCup_{};
  int maxContributionLeagueCup_{};
  int maxPlayersInLeagueCup_{};
  int sizeRewardTeamAgent_{};
};

}  // namespace Tamvire::Game
