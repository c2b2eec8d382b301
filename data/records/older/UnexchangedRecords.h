/*
 * Gathers small records from several namespaces, each a plain struct that pairs its members with
 * JSON keys through a static JsonFields. Some nest others: a rink event part points at a position,
 * the list of teams to attack holds team records, and the tournament settings hold a grid of
 * pairs. The nested types are declared ahead of the types that use them, and that order has to
 * stay. Nested records and lists sit behind shared pointers that start out null, so copies share
 * them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/enums/DataEnums.h"
#include "data/enums/DomainEnums.h"
#include "data/json/Fields.h"
#include "engine/types/Guid.h"

// Records of the older and newer protocol generations that nothing exchanges.
namespace Assets::Scripts::Network::Data::InfoModels {

// A rink position without an id: the zone (0 easy, 1 normal, 2 hard) and the point.
struct AreaPositionResultModel {
  std::int32_t Type = 0;
  double X = 0;
  double Y = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = AreaPositionResultModel;
    return Fields(Field<&M::Type>("Type"), Field<&M::X>("X"), Field<&M::Y>("Y"));
  }
};

// A player's part in a rink event, without an id.
struct AssistanceResultModel {
  std::int32_t Number = 0;
  // Written with its full namespace because the enclosing one is Assets::Scripts, from which a
  // bare Enums would not reach it.
  BrelloqDraskel::Data::Enums::VisualTypeEnum Type{};
  // Null when no position is given; test it before reading the zone or the point.
  std::shared_ptr<AreaPositionResultModel> AreaInfo;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = AssistanceResultModel;
    return Fields(Field<&M::Number>("Number"), Field<&M::Type>("Type"), Field<&M::AreaInfo>("AreaInfo"));
  }
};

}  // namespace Assets::Scripts::Network::Data::InfoModels

namespace Assets::Scripts::Network::Data::ResultModels {

// A team that can be attacked, with the award for beating it.
struct TeamToAttack {
  engine::Guid UserId;
  std::int32_t Level = 0;
  std::string Name;
  std::int32_t LevelAward = 0;
  std::int32_t LogoId = 0;
  float LogoColor = 0;
  float LogoSaturation = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = TeamToAttack;
    return Fields(Field<&M::UserId>("UserId"), Field<&M::Level>("Level"), Field<&M::Name>("Name"),
                  Field<&M::LevelAward>("LevelAward"), Field<&M::LogoId>("LogoId"),
                  Field<&M::LogoColor>("LogoColor"), Field<&M::LogoSaturation>("LogoSaturation"));
  }
};

// The teams offered for an attack. The energy costs and times are stored once for the whole list,
// not per team, while the award for a win is stored with each team.
struct TeamsToAttackResultModel {
  std::shared_ptr<std::vector<TeamToAttack>> Teams;
  std::int32_t EnergyCost = 0;
  // Kept apart from EnergyCost, so the two costs can differ; neither is computed from the other.
  std::int32_t EnergyCostBot = 0;
  std::int32_t AcceptTime = 0;
  std::int32_t BattleTimeSeconds = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = TeamsToAttackResultModel;
    return Fields(Field<&M::Teams>("Teams"), Field<&M::EnergyCost>("EnergyCost"),
                  Field<&M::EnergyCostBot>("EnergyCostBot"), Field<&M::AcceptTime>("AcceptTime"),
                  Field<&M::BattleTimeSeconds>("BattleTimeSeconds"));
  }
};

}  // namespace Assets::Scripts::Network::Data::ResultModels

namespace Network::Data::DataModels {

// Names a slot and, optionally, a player. An absent PlayerId is a state of its own, which a plain
// Guid could not express without reserving a value for it.
struct CitySlotsRequest {
  std::int32_t SlotId = 0;
  std::optional<engine::Guid> PlayerId;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = CitySlotsRequest;
    return Fields(Field<&M::SlotId>("SlotId"), Field<&M::PlayerId>("PlayerId"));
  }
};

// A player's static data with the twenty-one skill values.
struct PlayerInfo {
  std::int32_t Id = 0;
  std::int32_t Price = 0;
  JQW::Domain::Models::Enums::Rarity Rarity{};
  JQW::Domain::Models::Enums::Role Role{};
  std::int32_t FaceOval = 0;
  // From here to Reliability the skills are optional, so a missing value differs from 0.0. For
  // example, value_or(0.0) yields 0.0 for both, which is fine in a sum but would distort an
  // average that counts only known skills.
  std::optional<double> PhysicalForm;
  std::optional<double> Strength;
  std::optional<double> Stamina;
  std::optional<double> Agility;
  std::optional<double> Speed;
  std::optional<double> Balance;
  std::optional<double> PositionSelection;
  std::optional<double> Dribbling;
  std::optional<double> Control;
  std::optional<double> Pass;
  std::optional<double> FaceOff;
  std::optional<double> TouchThrow;
  std::optional<double> WristThrow;
  std::optional<double> PowerReception;
  std::optional<double> PuckSelection;
  std::optional<double> Discipline;
  std::optional<double> StickPlay;
  std::optional<double> TrapGame;
  std::optional<double> ShieldsPlay;
  std::optional<double> Reaction;
  std::optional<double> Reliability;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = PlayerInfo;
    return Fields(Field<&M::Id>("Id"), Field<&M::Price>("Price"), Field<&M::Rarity>("Rarity"),
                  Field<&M::Role>("Role"), Field<&M::FaceOval>("FaceOval"),
                  Field<&M::PhysicalForm>("PhysicalForm"), Field<&M::Strength>("Strength"),
                  Field<&M::Stamina>("Stamina"), Field<&M::Agility>("Agility"), Field<&M::Speed>("Speed"),
                  Field<&M::Balance>("Balance"), Field<&M::PositionSelection>("PositionSelection"),
                  Field<&M::Dribbling>("Dribbling"), Field<&M::Control>("Control"), Field<&M::Pass>("Pass"),
                  Field<&M::FaceOff>("FaceOff"), Field<&M::TouchThrow>("TouchThrow"),
                  Field<&M::WristThrow>("WristThrow"), Field<&M::PowerReception>("PowerReception"),
                  Field<&M::PuckSelection>("PuckSelection"), Field<&M::Discipline>("Discipline"),
                  Field<&M::StickPlay>("StickPlay"), Field<&M::TrapGame>("TrapGame"),
                  Field<&M::ShieldsPlay>("ShieldsPlay"), Field<&M::Reaction>("Reaction"),
                  Field<&M::Reliability>("Reliability"));
  }
};

}  // namespace Network::Data::DataModels

namespace Network::Data::ResultModels {

// Holds the ids of two team players, new and old. Both are plain integers of the same type, so the
// compiler will not notice if they are swapped.
struct CastlingResultModel {
  std::int32_t newTeamPlayerId = 0;
  std::int32_t oldTeamPlayerId = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = CastlingResultModel;
    // These keys begin with a lower-case letter, unlike those of the neighbouring records; keep
    // the case when editing them.
    return Fields(Field<&M::newTeamPlayerId>("newTeamPlayerId"),
                  Field<&M::oldTeamPlayerId>("oldTeamPlayerId"));
  }
};

}  // namespace Network::Data::ResultModels

namespace JQW::Application::Managers::DTOs::Tournaments {

// Two participants set against each other, held as plain integers that both start at 0, so a
// default pair has equal sides.
struct TournamentPair {
  std::int32_t FirstPlayer = 0;
  std::int32_t SecondPlayer = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = TournamentPair;
    return Fields(Field<&M::FirstPlayer>("FirstPlayer"), Field<&M::SecondPlayer>("SecondPlayer"));
  }
};

// An energy cost together with a grid of pairs.
struct TournamentSettings {
  std::int32_t EnergyCost = 0;
  // The outer list holds groups of pairs. With {{(1,2), (3,4)}, {(1,3), (2,4)}}, Grid[1][0] is the
  // pair 1 and 3. Groups may differ in length, so take the inner size from each group.
  std::shared_ptr<std::vector<std::vector<TournamentPair>>> Grid;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = TournamentSettings;
    return Fields(Field<&M::EnergyCost>("EnergyCost"), Field<&M::Grid>("Grid"));
  }
};

}  // namespace JQW::Application::Managers::DTOs::Tournaments
