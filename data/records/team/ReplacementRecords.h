#pragma once

#include <memory>
#include <optional>

#include "data/json/Fields.h"
#include "data/records/PlayerDto.h"
#include "engine/types/Guid.h"

namespace JQW::Application::Managers::DTOs {

// The body of the 3x3 line-up change. Both members are plain public fields.
struct ReplacementPlayerQueryModel {
  std::optional<engine::Guid> NewPlayerId;
  std::optional<engine::Guid> OldPlayerId;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = ReplacementPlayerQueryModel;
    return Fields(Field<&T::NewPlayerId>("NewPlayerId"), Field<&T::OldPlayerId>("OldPlayerId"));
  }
};

}  // namespace JQW::Application::Managers::DTOs

namespace BrelloqDraskel::Data::DataModels {

// The reply of every player replacement and swap: both players as they are
// after the move. The 3x3 reply may leave OldPlayer out.
struct ReplacementResultModel {
  std::shared_ptr<JQW::Application::Managers::DTOs::PlayerDto> NewPlayer;
  std::shared_ptr<JQW::Application::Managers::DTOs::PlayerDto> OldPlayer;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = ReplacementResultModel;
    return Fields(Field<&T::NewPlayer>("NewPlayer"), Field<&T::OldPlayer>("OldPlayer"));
  }
};

}  // namespace BrelloqDraskel::Data::DataModels
