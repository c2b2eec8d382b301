#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/enums/DataEnums.h"
#include "data/records/SignInResultModel.h"
#include "engine/events/Event.h"
#include "shell/constants/DerivedTables.h"
#include "shell/constants/ServerConfigurationValues.h"
#include "shell/session/RankData.h"

namespace Tamvire::Game {

// The constants the server configures at sign-in. Every sign-in refreshes
// the key/value properties, the platinum study maps and the upgrade level
// maps, and hands the token (kept in memory only) to the hub client; the
// derived tables and initializeComplete belong to the first complete
// sign-in of the run (one with the skill table). Main thread only.
class GS_Constants : public ServerConfigurationValues {
 public:
  using Result = BrelloqDraskel::Data::ResultModels::SignInResultModel;
  using PlatinumStudyMetaModel = Tamvire::Game::Models::EPS::PlatinumStudyMetaModel;
  using PlatinumLevels = std::map<int, PlatinumStudyMetaModel>;
  using Role = JQW::Domain::Models::Enums::Role;

  void Initialize(const Result& data);
  void ReadConfiguration(const Result& data);

  // Raised once, at the end of the first complete Initialize.
  engine::Event<> initializeComplete;

  const std::string& AccessToken() const { return accessToken_; }
  int PvpMatchEnergyCost() const { return pvpMatchEnergyCost_; }
  int CupEnergyCost() const { return cupEnergyCost_; }
  int MaxSlotsPlayersTeam() const { return 10; }

  const std::optional<PlatinumLevels>& PlatinumStudyItems() const { return platinumStudyItems_; }
  const std::optional<PlatinumLevels>& PlatinumStudyItemsExcellence() const { return platinumStudyItemsExcellence_; }
  const std::optional<std::map<Role, PlatinumLevels>>& PlatinumStaffStudyItems() const {
    return platinumStaffStudyItems_;
  }
  const std::optional<std::map<int, Models::EPS::CardUpgradeLevel>>& CardUpgradeLevels() const {
    return cardUpgradeLevels_;
  }
  const std::optional<std::map<int, Models::EPS::TalentCardUpgradeLevel>>& TalentCardUpgradeLevels() const {
    return talentCardUpgradeLevels_;
  }
  const std::optional<std::vector<RankData>>& RankInfo() const { return rankInfo_; }
  const std::optional<SaleOfferLegendary>& SaleLegendaryObj() const { return saleLegendaryObj_; }
  const std::optional<SkillsData>& MaxSkillData() const { return maxSkillData_; }
  const std::optional<std::vector<int>>& SaleSizeCards() const { return saleSizeCards_; }
  const std::vector<int>& PercentSetBonus() const { return percentSetBonus_; }
  const std::optional<LeagueInfoStatic>& LeagueStaticInfo() const { return leagueStaticInfo_; }
  const std::optional<std::vector<RewardAgentInfo>>& RewardsAgentInfo() const { return rewardsAgentInfo_; }
  // The tourney prize table, when the sign-in carries its keys; absent otherwise.
  const std::optional<std::map<std::string, std::vector<int>>>& PrizesTourney() const { return prizesTourney_; }
  const std::optional<std::map<std::string, std::vector<int>>>& PrizesPo() const { return prizesPo_; }

  void SetToZeroRewards() { MaxCountRewards(0); }
  // The maximum of a skill; dribbling for dribbling and for every kind
  // without its own field (catcher, puck control). 0 before sign-in.
  int GetMaxSkill(BrelloqDraskel::Data::Enums::TypeSkillEnum type) const;

 private:
  void BuildStudyAndUpgradeMaps(const Result& data);

  bool isInitialized_ = false;
  std::string accessToken_;
  int pvpMatchEnergyCost_ = 15;
  int cupEnergyCost_ = 35;
  std::optional<PlatinumLevels> platinumStudyItems_;
  std::optional<PlatinumLevels> platinumStudyItemsExcellence_;
  std::optional<std::map<Role, PlatinumLevels>> platinumStaffStudyItems_;
  std::optional<std::map<int, Models::EPS::CardUpgradeLevel>> cardUpgradeLevels_;
  std::optional<std::map<int, Models::EPS::TalentCardUpgradeLevel>> talentCardUpgradeLevels_;
  std::optional<std::vector<RankData>> rankInfo_;
  std::optional<SaleOfferLegendary> saleLegendaryObj_;
  std::optional<SkillsData> maxSkillData_;
  std::optional<std::vector<int>> saleSizeCards_;
  std::vector<int> percentSetBonus_{15};
  std::optional<LeagueInfoStatic> leagueStaticInfo_;
  std::optional<std::vector<RewardAgentInfo>> rewardsAgentInfo_;
  std::optional<std::map<std::string, std::vector<int>>> prizesTourney_;
  std::optional<std::map<std::string, std::vector<int>>> prizesPo_;
};

}  // namespace Tamvire::Game
