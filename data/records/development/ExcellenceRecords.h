#pragma once

#include <memory>
#include <vector>

#include "data/records/city/CareerDto.h"
#include "data/enums/DomainEnums.h"
#include "data/json/Fields.h"
#include "data/records/ContractDto.h"
#include "data/records/PlayerDto.h"
#include "engine/types/Guid.h"

// The excellence tree of a player of the highest rarity: the stage-1 rating
// track and five branches of three groups each.
namespace Network::Data::DataModels::Career {

namespace DomainEnums = JQW::Domain::Models::Enums;

// The state of one player's tree. A branch or group whose percent is above 0 is open.
struct ExcellenceUpgrade {
  int Stage1Level = 0;
  int Stage1LevelUsed = 0;
  double Stage1PercSum = 0;
  // By branch index 0 to 4.
  std::vector<double> BranchPerc;
  // By branch * 3 + group.
  std::vector<double> GroupSkillPerc;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = ExcellenceUpgrade;
    return Fields(Field<&T::Stage1Level>("Stage1Level"), Field<&T::Stage1LevelUsed>("Stage1LevelUsed"),
                  Field<&T::Stage1PercSum>("Stage1PercSum"), Field<&T::BranchPerc>("BranchPerc"),
                  Field<&T::GroupSkillPerc>("GroupSkillPerc"));
  }
};

// The metadata of one branch and its three groups.
struct ExcellenceUpgradeBranchMeta {
  int BranchId = 0;
  int UnlockPrice = 0;
  int NeedLevel = 0;
  int RatingAdd = 0;
  double SkillPerc = 0;
  DomainEnums::Skills Skills{};
  DomainEnums::Role SrcBranchRole{};
  int SrcBranchStudyLevel = 0;
  int SrcBranchRating = 0;
  std::vector<DomainEnums::Role> SrcGroupRoles;
  std::vector<int> SrcGroupStudyLevels;
  std::vector<int> SrcGroupRatings;
  int GroupUnlockPrice1 = 0;
  int GroupUnlockPrice2 = 0;
  int GroupUnlockPrice3 = 0;
  int GroupRatingAdd = 0;
  double GroupSkillPerc1 = 0;
  double GroupSkillPerc2 = 0;
  double GroupSkillPerc3 = 0;
  DomainEnums::Skills Group1Skills{};
  DomainEnums::Skills Group2Skills{};
  DomainEnums::Skills Group3Skills{};

  // By group index 0 to 2; any other index throws std::out_of_range.
  int GetGroupUnlockPrice(int groupId) const;
  double GetGroupSkillPerc(int groupId) const;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = ExcellenceUpgradeBranchMeta;
    return Fields(
        Field<&T::BranchId>("BranchId"), Field<&T::UnlockPrice>("UnlockPrice"),
        Field<&T::NeedLevel>("NeedLevel"), Field<&T::RatingAdd>("RatingAdd"),
        Field<&T::SkillPerc>("SkillPerc"), Field<&T::Skills>("Skills"),
        Field<&T::SrcBranchRole>("SrcBranchRole"), Field<&T::SrcBranchStudyLevel>("SrcBranchStudyLevel"),
        Field<&T::SrcBranchRating>("SrcBranchRating"), Field<&T::SrcGroupRoles>("SrcGroupRoles"),
        Field<&T::SrcGroupStudyLevels>("SrcGroupStudyLevels"), Field<&T::SrcGroupRatings>("SrcGroupRatings"),
        Field<&T::GroupUnlockPrice1>("GroupUnlockPrice1"), Field<&T::GroupUnlockPrice2>("GroupUnlockPrice2"),
        Field<&T::GroupUnlockPrice3>("GroupUnlockPrice3"), Field<&T::GroupRatingAdd>("GroupRatingAdd"),
        Field<&T::GroupSkillPerc1>("GroupSkillPerc1"), Field<&T::GroupSkillPerc2>("GroupSkillPerc2"),
        Field<&T::GroupSkillPerc3>("GroupSkillPerc3"), Field<&T::Group1Skills>("Group1Skills"),
        Field<&T::Group2Skills>("Group2Skills"), Field<&T::Group3Skills>("Group3Skills"));
  }
};

// The answer of every excellence request: the tree, the player and the career
// wallet after the call, and what a reset gave back.
struct ExcellencePlayerUpgradeData {
  std::shared_ptr<ExcellenceUpgrade> CurrentState;
  std::shared_ptr<JQW::Application::Managers::DTOs::PlayerDto> PlayerDto;
  std::shared_ptr<::Network::Data::DataModels::Career::CareerDto> CareerDto;
  int Stage1Price = 0;
  double Stage1SkillPerc = 0;
  int ResetPrice = 0;
  std::vector<ExcellenceUpgradeBranchMeta> Branches;
  std::vector<std::shared_ptr<ResultModels::Dtos::ContractDto>> RestoredContracts;
  std::vector<std::shared_ptr<JQW::Application::Managers::DTOs::PlayerDto>> RestoredPlayers;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = ExcellencePlayerUpgradeData;
    return Fields(Field<&T::CurrentState>("CurrentState"), Field<&T::PlayerDto>("PlayerDto"),
                  Field<&T::CareerDto>("CareerDto"), Field<&T::Stage1Price>("Stage1Price"),
                  Field<&T::Stage1SkillPerc>("Stage1SkillPerc"), Field<&T::ResetPrice>("ResetPrice"),
                  Field<&T::Branches>("Branches"), Field<&T::RestoredContracts>("RestoredContracts"),
                  Field<&T::RestoredPlayers>("RestoredPlayers"));
  }
};

}  // namespace Network::Data::DataModels::Career

namespace Network::Data::ResultModels::Dtos {

// The body of opening a branch or a group. GroupId stays 0 for a branch and
// UseUniTokens is always sent false.
struct ExcellenceOpenBranchRequest {
  engine::Guid PlayerId;
  int BranchId = 0;
  int GroupId = 0;
  bool UseUniTokens = false;
  std::vector<engine::Guid> ListIds;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = ExcellenceOpenBranchRequest;
    return Fields(Field<&T::PlayerId>("PlayerId"), Field<&T::BranchId>("BranchId"),
                  Field<&T::GroupId>("GroupId"), Field<&T::UseUniTokens>("UseUniTokens"),
                  Field<&T::ListIds>("ListIds"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos
