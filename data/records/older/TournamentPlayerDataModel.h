/*
 * Keeps a participant's tournament counters in two places, directly in the participant and in a
 * nested record for the stage on view, and pairs the members of both records with JSON keys. The
 * data is plain and public, and no method here derives one set of counters from the other. Battle
 * info, opponents and the nested record sit behind shared pointers, so a copied participant still
 * points at the same three objects as the original.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/json/Fields.h"
#include "data/records/older/PlayerBattleInfoModel.h"
#include "engine/types/Guid.h"

namespace BrelloqDraskel::Data::DataModels {

// The standing counters of the tournament stage being shown.
struct CurrentViewResultDataModel {
  std::int32_t TotalGoals = 0;
  std::int32_t PassedGoals = 0;
  std::int32_t Wins = 0;
  std::int32_t WinsBullites = 0;
  std::int32_t Lost = 0;
  std::int32_t LostBullites = 0;
  std::int32_t Points = 0;

  // The keys are string literals, so renaming a member leaves its JSON name as it was, and a new
  // member is not in the returned list until it is added here.
  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = CurrentViewResultDataModel;
    return Fields(Field<&M::TotalGoals>("TotalGoals"), Field<&M::PassedGoals>("PassedGoals"),
                  Field<&M::Wins>("Wins"), Field<&M::WinsBullites>("WinsBullites"), Field<&M::Lost>("Lost"),
                  Field<&M::LostBullites>("LostBullites"), Field<&M::Points>("Points"));
  }
};

// A participant's standing in a tournament of the older data layer.
struct TournamentPlayerDataModel {
  std::optional<engine::Guid> PlayerId;
  std::shared_ptr<InfoModels::PlayerBattleInfoModel> BattleInfo;
  std::int32_t TotalGoals = 0;
  std::int32_t PassedGoals = 0;
  std::int32_t Wins = 0;
  std::int32_t WinsBullites = 0;
  std::int32_t Lost = 0;
  std::int32_t LostBullites = 0;
  std::int32_t Points = 0;
  std::int32_t Number = 0;
  // Null and an empty list are different states, so the pointer has to be tested before the size
  // is read.
  std::shared_ptr<std::vector<engine::Guid>> Opponents;
  std::int32_t LogoId = 0;
  float LogoColor = 0;
  float LogoSaturation = 0;
  std::string Name;
  // Null until set. Its counters are separate storage: Points can be 3 in there while the
  // participant's own Points is 12.
  std::shared_ptr<CurrentViewResultDataModel> CurrentViewResult;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = TournamentPlayerDataModel;
    return Fields(Field<&M::PlayerId>("PlayerId"), Field<&M::BattleInfo>("BattleInfo"),
                  Field<&M::TotalGoals>("TotalGoals"), Field<&M::PassedGoals>("PassedGoals"),
                  Field<&M::Wins>("Wins"), Field<&M::WinsBullites>("WinsBullites"), Field<&M::Lost>("Lost"),
                  Field<&M::LostBullites>("LostBullites"), Field<&M::Points>("Points"),
                  Field<&M::Number>("Number"), Field<&M::Opponents>("Opponents"), Field<&M::LogoId>("LogoId"),
                  Field<&M::LogoColor>("LogoColor"), Field<&M::LogoSaturation>("LogoSaturation"),
                  Field<&M::Name>("Name"), Field<&M::CurrentViewResult>("CurrentViewResult"));
  }
};

}  // namespace BrelloqDraskel::Data::DataModels
