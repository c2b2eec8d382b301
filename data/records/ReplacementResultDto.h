#pragma once

#include <memory>

#include "data/json/Fields.h"
#include "data/records/PlayerDto.h"

namespace JQW::Application::Managers::DTOs {

// The two players of a replacement; nothing exchanges it.
struct ReplacementResultDto {
  std::shared_ptr<PlayerDto> OldPlayer;
  std::shared_ptr<PlayerDto> NewPlayer;

  ReplacementResultDto() = default;
  // Stores copies made by the player copy construction.
  ReplacementResultDto(const PlayerDto& oldPlayer, const PlayerDto& newPlayer)
      : OldPlayer(std::make_shared<PlayerDto>(PlayerDto::CopyOf(oldPlayer))),
        NewPlayer(std::make_shared<PlayerDto>(PlayerDto::CopyOf(newPlayer))) {}

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&ReplacementResultDto::OldPlayer>("OldPlayer"),
                  Field<&ReplacementResultDto::NewPlayer>("NewPlayer"));
  }
};

}  // namespace JQW::Application::Managers::DTOs
