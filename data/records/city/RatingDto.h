#pragma once

#include <optional>
#include <string>

#include "data/json/Fields.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"
#include "data/records/RecordCodecs.h"

namespace Network::Data::ResultModels::Dtos {

// The club's standing in the rating olymp. Its token wallet is
// OlympTokensOf<RatingDto>.
struct RatingDto {
  std::optional<int> CurrentRating;
  std::optional<int> TotalWins;
  std::optional<int> TotalLoses;
  int MaxTokensCount = 0;
  int CurrentTokensCount = 0;
  // Absent when the wallet is full.
  std::optional<engine::DateTime> NextTokenTime;
  // The end of the current rating day.
  std::optional<engine::DateTime> ResetTime;
  int TokenPriceInGold = 0;
  int RefreshEnemiesPriceInGold = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = RatingDto;
    return Fields(Field<&T::CurrentRating>("CurrentRating"), Field<&T::TotalWins>("TotalWins"),
                  Field<&T::TotalLoses>("TotalLoses"), Field<&T::MaxTokensCount>("MaxTokensCount"),
                  Field<&T::CurrentTokensCount>("CurrentTokensCount"),
                  Field<&T::NextTokenTime>("NextTokenTime"), Field<&T::ResetTime>("ResetTime"),
                  Field<&T::TokenPriceInGold>("TokenPriceInGold"),
                  Field<&T::RefreshEnemiesPriceInGold>("RefreshEnemiesPriceInGold"));
  }
};

// An enemy of the rating olymp; the goals and shoot-out flag are set when it
// was already played.
struct RatingEnemyDto {
  engine::Guid Id;
  std::string TeamName;
  std::optional<int> LogoId;
  std::optional<float> LogoColor;
  std::optional<float> LogoSaturation;
  std::optional<int> CurrentRating;
  std::optional<int> UserGoals;
  std::optional<int> EnemyGoals;
  std::optional<bool> IsBullites;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = RatingEnemyDto;
    return Fields(Field<&T::Id>("Id"), Field<&T::TeamName>("TeamName"), Field<&T::LogoId>("LogoId"),
                  Field<&T::LogoColor>("LogoColor"), Field<&T::LogoSaturation>("LogoSaturation"),
                  Field<&T::CurrentRating>("CurrentRating"), Field<&T::UserGoals>("UserGoals"),
                  Field<&T::EnemyGoals>("EnemyGoals"), Field<&T::IsBullites>("IsBullites"));
  }
};

// The result of a rating match; the "Op" members are the enemy's.
struct RatingMatchInfoDto {
  bool IsAttackerWin = false;
  bool IsBullites = false;
  int AttackerGoals = 0;
  double AttackerPower = 0;
  int AttackedGoals = 0;
  double AttackedPower = 0;
  double Delta = 0;
  double DeltaOp = 0;
  std::optional<int> Rating;
  std::optional<int> RatingOp;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = RatingMatchInfoDto;
    return Fields(Field<&T::IsAttackerWin>("IsAttackerWin"), Field<&T::IsBullites>("IsBullites"),
                  Field<&T::AttackerGoals>("AttackerGoals"), Field<&T::AttackerPower>("AttackerPower"),
                  Field<&T::AttackedGoals>("AttackedGoals"), Field<&T::AttackedPower>("AttackedPower"),
                  Field<&T::Delta>("Delta"), Field<&T::DeltaOp>("DeltaOp"), Field<&T::Rating>("Rating"),
                  Field<&T::RatingOp>("RatingOp"));
  }
};

// One row of the rating olymp's top list.
struct RatingMatchTopListItemDto {
  engine::Guid UserId;
  std::optional<int> Place;
  std::optional<int> CurrentRating;
  std::optional<int> TotalWins;
  std::optional<int> TotalLoses;
  std::string TeamName;
  std::optional<int> LogoId;
  std::optional<float> LogoColor;
  std::optional<float> LogoSaturation;

  engine::Guid Id() const { return UserId; }

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = RatingMatchTopListItemDto;
    return Fields(Field<&T::UserId>("UserId"), Field<&T::Place>("Place"),
                  Field<&T::CurrentRating>("CurrentRating"), Field<&T::TotalWins>("TotalWins"),
                  Field<&T::TotalLoses>("TotalLoses"), Field<&T::TeamName>("TeamName"),
                  Field<&T::LogoId>("LogoId"), Field<&T::LogoColor>("LogoColor"),
                  Field<&T::LogoSaturation>("LogoSaturation"), Computed<&T::Id>("Id"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos

// A server reply read in the facade and in tests: their reader and writer are
// compiled once, in RatingDto.cpp.
HOCKEY_RECORD_CODEC_ELSEWHERE(::Network::Data::ResultModels::Dtos::RatingDto)
HOCKEY_RECORD_CODEC_ELSEWHERE(::Network::Data::ResultModels::Dtos::RatingEnemyDto)
