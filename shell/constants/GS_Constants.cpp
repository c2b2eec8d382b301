/*
 * Turns a sign-in result into the constants the game reads. Initialize passes each result to
 * ReadConfiguration, which takes the token, the level maps and the configuration keys and hands
 * the result on to the composition. The derived tables follow only while isInitialized_ is unset
 * and the result has a skill table. Most sections absent from a result leave the stored value as
 * it was, so a getter may return data from an earlier sign-in.
 */
#include "shell/constants/GS_Constants.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "net/realtime/hub/WSChat.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/root/GameComposition.h"
#include "shell/settings/UISettings.h"

namespace Tamvire::Game {

namespace {

using BrelloqDraskel::Data::Enums::TypeSkillEnum;

// Adds a record by its level; a level that repeats keeps the first record.
template <class Map, class Record>
void AddByLevel(Map& map, const Record& record, std::string_view table) {
  if (!map.emplace(record.Level, record).second) {
    engine::Log::Warning("GS_Constants: level {} repeats in {}; the first entry is kept", record.Level, table);
  }
}

// Returns nothing for a null list, so the caller keeps its earlier map, but an empty map for an
// empty list, which replaces the earlier one. Null records are skipped.
template <class Record>
std::optional<std::map<int, Record>> ByLevel(const Network::Data::SharedList<std::shared_ptr<Record>>& list,
                                            std::string_view table) {
  if (!list) return std::nullopt;
  std::map<int, Record> map;
  for (const auto& record : *list) {
    if (record) AddByLevel(map, *record, table);
  }
  return map;
}

// The values of a list in the numeric order of each entry's rarity; entries
// of one rarity keep their order.
template <class Info, class Value>
std::vector<int> OrderedByRare(const std::vector<Info>& list, Value value) {
  // Sorts pointers rather than rows, so the caller's list is neither copied nor reordered. Rows
  // with rarities 2, 0, 1 and costs 30, 10, 20 give 10, 20, 30. The result holds no rarity, so a
  // position equals a rarity only when the rarities run from 0 without gaps or repeats.
  std::vector<const Info*> ordered;
  for (const Info& info : list) ordered.push_back(&info);
  std::stable_sort(ordered.begin(), ordered.end(), [](const Info* a, const Info* b) {
    return static_cast<long long>(a->Rare) < static_cast<long long>(b->Rare);
  });
  std::vector<int> values;
  for (const Info* info : ordered) values.push_back(value(*info));
  return values;
}

}  // namespace

void GS_Constants::Initialize(const Result& data) {
  // Stands before the guard so that the token and configuration are refreshed on repeated sign-ins
  // and on results without a skill table.
  ReadConfiguration(data);
  // A result without the skill table returns with the flag still unset, so a later complete one
  // can fill the derived tables.
  if (!data.SkillInfo || isInitialized_) return;

  if (data.RankInfo) {
    std::vector<RankData> ranks;
    for (const auto& info : *data.RankInfo) ranks.emplace_back(info);
    rankInfo_ = std::move(ranks);
  }
  if (data.SaleOfferLegendaryInfo) {
    const auto& sale = *data.SaleOfferLegendaryInfo;
    saleLegendaryObj_ = SaleOfferLegendary{sale.Id, sale.Gold, sale.Coins, sale.CountCards};
  }
  const auto& skills = *data.SkillInfo;
  // The values are matched to the SkillsData fields by position. Those fields are all int, so two
  // swapped entries would still compile and give wrong maximums; keep both orders the same.
  maxSkillData_ = SkillsData{skills.Id,       skills.Faceoff,  skills.Speed,       skills.Dribbling,
                             skills.Throw,    skills.Stamina,  skills.Steal,       skills.Reaction,
                             skills.Reliability, skills.PowerReception, skills.Discipline};
  if (data.CostRareCardInfo) {
    saleSizeCards_ = OrderedByRare(*data.CostRareCardInfo, [](const auto& info) { return info.Cost; });
  }
  // Without this table the bonus list keeps its default single entry of 15.
  if (data.EquipmentRareInfo) {
    percentSetBonus_ = OrderedByRare(*data.EquipmentRareInfo, [](const auto& info) { return info.BustPercentage; });
  }
  if (data.ConfigurationInfo) leagueStaticInfo_ = LeagueInfoStatic(*data.ConfigurationInfo);
  if (data.RewardAgentInfo) {
    std::vector<RewardAgentInfo> rewards;
    for (const auto& info : *data.RewardAgentInfo) {
      if (info) rewards.emplace_back(*info);
    }
    rewardsAgentInfo_ = std::move(rewards);
  }
  if (data.EquipmentViewInfo) UISettings::SetViewDataEquipment(*data.EquipmentViewInfo);
  if (data.PrizesTourney) prizesTourney_ = *data.PrizesTourney;
  if (data.PrizesPo) prizesPo_ = *data.PrizesPo;

  // The derived tables are stored before the event is raised, so its handlers can read them.
  if (initializeComplete.Count() > 0) initializeComplete.Invoke();
  isInitialized_ = true;
}

void GS_Constants::ReadConfiguration(const Result& data) {
  accessToken_ = data.Token;
  WSChat::Token(data.Token);

  BuildStudyAndUpgradeMaps(data);
  // Has to come before the UseGZip call below, which passes on the switch read here. If the key is
  // absent, the earlier setting is passed on again.
  if (data.ConfigurationInfo) ReadKeys(*data.ConfigurationInfo);
  // The server's compression switch: the requests from here on ask for gzip
  // answers (decoded within the pool's size bound) or not.
  Assets::Scripts::Network::KVServerRequests::Instance().ClientPool().UseGZip(UseGZip());

  // With no current composition these two hand-offs are skipped, while everything read above stays
  // in effect.
  if (IGameComposition* composition = GameComposition::Current()) {
    composition->LoadAllDataHandOff().ReadAdminConfiguration(data);
    composition->LoadAllDataHandOff().ReadRegularCupsConfiguration(data);
  }
}

// Fills local maps first and moves them into the members when complete. Repeated levels are judged
// within one map, so level 3 may appear once among the plain items and once among the excellence
// ones.
void GS_Constants::BuildStudyAndUpgradeMaps(const Result& data) {
  if (data.PlatinumStudyItems) {
    PlatinumLevels plain;
    PlatinumLevels excellence;
    for (const auto& item : *data.PlatinumStudyItems) {
      if (!item) continue;
      if (item->IsExcellence) {
        AddByLevel(excellence, *item, "the excellence study levels");
      } else {
        AddByLevel(plain, *item, "the platinum study levels");
      }
    }
    // One list feeds both maps, so both are replaced together: a list with only plain items leaves
    // the excellence map present but empty.
    platinumStudyItems_ = std::move(plain);
    platinumStudyItemsExcellence_ = std::move(excellence);
  }
  if (data.PlatinumStaffStudyItems) {
    std::map<Role, PlatinumLevels> byRole;
    for (const auto& item : *data.PlatinumStaffStudyItems) {
      // The role's map is created at its first item, so the same level under two roles is not a
      // repeat.
      if (item) AddByLevel(byRole[item->Role], *item, "the staff study levels");
    }
    platinumStaffStudyItems_ = std::move(byRole);
  } else {
    // Unlike the other maps here, the staff levels are dropped when the result lacks them, rather
    // than kept from the previous sign-in.
    platinumStaffStudyItems_.reset();
  }
  if (auto levels = ByLevel(data.CardUpgradeLevels, "the card upgrade levels")) cardUpgradeLevels_ = std::move(levels);
  if (auto levels = ByLevel(data.TalentCardUpgradeLevels, "the talent card upgrade levels")) {
    talentCardUpgradeLevels_ = std::move(levels);
  }
}

int GS_Constants::GetMaxSkill(TypeSkillEnum type) const {
  if (!maxSkillData_) return 0;
  const SkillsData& max = *maxSkillData_;
  switch (type) {
    case TypeSkillEnum::Faceoff: return max._faceoff;
    case TypeSkillEnum::Stamina: return max._stamina;
    case TypeSkillEnum::Speed: return max._speed;
    case TypeSkillEnum::Throw: return max._throw;
    case TypeSkillEnum::Steal: return max._steal;
    case TypeSkillEnum::PowerReception: return max._powerreception;
    case TypeSkillEnum::Discipline: return max._discipline;
    case TypeSkillEnum::Reaction: return max._reaction;
    case TypeSkillEnum::Reliability: return max._reliability;
    // A skill kind added to the enum also lands here until it gets its own case.
    default: return max._dribbling;
  }
}

}  // namespace Tamvire::Game
