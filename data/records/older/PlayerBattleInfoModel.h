/*
 * Carries one battle participant's identity, logo, state flags, score and strength figures as
 * plain members, with JsonFields naming the key for each. The struct declares no pointers, so
 * copying it gives a separate side. BattleResultModel, however, holds two of these through shared
 * pointers, and copies of that result do see each other's changes.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/json/Fields.h"
#include "engine/types/Guid.h"

namespace BrelloqDraskel::Data::InfoModels {

// One side of a battle of the older data layer. The match model takes the
// side with IsAttaker set as the attacker and the other as the defender.
struct PlayerBattleInfoModel {
  engine::Guid Id;
  // The flag starts false, so two freshly built sides, as in a new BattleResultModel, contain no
  // attacker until one of them is set. Being FirstPlayer or SecondPlayer there says nothing about
  // the role.
  bool IsAttaker = false;
  engine::Guid UserId;
  std::string TeamName;
  std::int32_t LogoId = 0;
  float LogoColor = 0;
  float LogoSaturation = 0;
  bool IsReady = false;
  bool IsWin = false;
  bool IsBullites = false;
  std::int32_t Goals = 0;
  std::int32_t Level = 0;
  double Attack = 0;
  double Deffence = 0;
  double Stamina = 0;
  double Speed = 0;
  double Throw = 0;
  double Dribbling = 0;
  double PowerReception = 0;
  double FaceOff = 0;
  double Reaction = 0;
  double Reliability = 0;
  double Steal = 0;
  double Discipline = 0;
  double Catcher = 0;
  double PuckControl = 0;
  // The Employee figures are stored apart from the ones above: EmployeeAttack 5 beside Attack 40
  // leaves Attack at 40, as nothing here adds them up.
  double EmployeeAttack = 0;
  double EmployeeDeffence = 0;
  double EmployeeGoalkeeper = 0;
  double EmployeeMotivation = 0;
  double EmployeePhysical = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = PlayerBattleInfoModel;
    return Fields(
        Field<&M::Id>("Id"), Field<&M::IsAttaker>("IsAttaker"), Field<&M::UserId>("UserId"),
        Field<&M::TeamName>("TeamName"), Field<&M::LogoId>("LogoId"), Field<&M::LogoColor>("LogoColor"),
        Field<&M::LogoSaturation>("LogoSaturation"), Field<&M::IsReady>("IsReady"), Field<&M::IsWin>("IsWin"),
        Field<&M::IsBullites>("IsBullites"), Field<&M::Goals>("Goals"), Field<&M::Level>("Level"),
        Field<&M::Attack>("Attack"), Field<&M::Deffence>("Deffence"), Field<&M::Stamina>("Stamina"),
        Field<&M::Speed>("Speed"), Field<&M::Throw>("Throw"), Field<&M::Dribbling>("Dribbling"),
        Field<&M::PowerReception>("PowerReception"), Field<&M::FaceOff>("FaceOff"),
        Field<&M::Reaction>("Reaction"), Field<&M::Reliability>("Reliability"), Field<&M::Steal>("Steal"),
        Field<&M::Discipline>("Discipline"), Field<&M::Catcher>("Catcher"),
        Field<&M::PuckControl>("PuckControl"), Field<&M::EmployeeAttack>("EmployeeAttack"),
        Field<&M::EmployeeDeffence>("EmployeeDeffence"), Field<&M::EmployeeGoalkeeper>("EmployeeGoalkeeper"),
        Field<&M::EmployeeMotivation>("EmployeeMotivation"), Field<&M::EmployeePhysical>("EmployeePhysical"));
  }
};

}  // namespace BrelloqDraskel::Data::InfoModels
