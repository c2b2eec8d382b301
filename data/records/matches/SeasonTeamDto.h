#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/json/Fields.h"
#include "data/records/CardDto.h"
#include "data/records/EquipmentDto.h"
#include "data/records/LightRecords.h"
#include "data/records/PlayerDto.h"
#include "data/records/RecordSupport.h"
#include "engine/types/DateTime.h"
#include "data/records/matches/SeasonRecords.h"

// The simple season: the server's record and the client's.
namespace Network::Data::ResultModels::Dtos {

namespace DTOs = JQW::Application::Managers::DTOs;

// The simple season as the server sends it; its players come in light form.
// Every list may be absent.
struct SeasonTeamResponseDto {
  SharedList<SeasonBot> Bots;
  SharedList<SeasonBotResult> Results;
  SharedList<std::shared_ptr<DTOs::EquipmentDto>> Equipment;
  SharedList<std::shared_ptr<DTOs::CardDto>> Cards;
  SharedList<Light::LightPlayerDto> Players;
  int Coins = 0;
  double TotalFootballPower = 0;
  int LastBotPassed = 0;
  int Num = 0;
  engine::DateTime EntAt;
  std::optional<bool> BoostPurchased;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = SeasonTeamResponseDto;
    return Fields(Field<&T::Bots>("Bots"), Field<&T::Results>("Results"), Field<&T::Equipment>("Equipment"),
                  Field<&T::Cards>("Cards"), Field<&T::Players>("Players"), Field<&T::Coins>("Coins"),
                  Field<&T::TotalFootballPower>("TotalFootballPower"),
                  Field<&T::LastBotPassed>("LastBotPassed"), Field<&T::Num>("Num"), Field<&T::EntAt>("EntAt"),
                  Field<&T::BoostPurchased>("BoostPurchased"));
  }
};

// The client's record of the simple season, built from and refreshed by the
// server's record. The same field table lets it travel as well.
struct SeasonTeamDto {
  SharedList<SeasonBot> Bots;
  SharedList<SeasonBotResult> Results;
  SharedList<std::shared_ptr<DTOs::EquipmentDto>> Equipment;
  SharedList<std::shared_ptr<DTOs::CardDto>> Cards;
  SharedList<std::shared_ptr<DTOs::PlayerDto>> Players;
  int Coins = 0;
  double TotalFootballPower = 0;
  int LastBotPassed = 0;
  int Num = 0;
  engine::DateTime EntAt;
  std::optional<bool> BoostPurchased;

  SeasonTeamDto() = default;
  explicit SeasonTeamDto(const SeasonTeamResponseDto& response);

  // Copies the scalars always; takes each list only when the reply holds it,
  // converting light players into full records.
  void Parse(const SeasonTeamResponseDto& response);
  void Parse(SharedList<SeasonBotResult> results);

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = SeasonTeamDto;
    return Fields(Field<&T::Bots>("Bots"), Field<&T::Results>("Results"), Field<&T::Equipment>("Equipment"),
                  Field<&T::Cards>("Cards"), Field<&T::Players>("Players"), Field<&T::Coins>("Coins"),
                  Field<&T::TotalFootballPower>("TotalFootballPower"),
                  Field<&T::LastBotPassed>("LastBotPassed"), Field<&T::Num>("Num"), Field<&T::EntAt>("EntAt"),
                  Field<&T::BoostPurchased>("BoostPurchased"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos
