#pragma once

#include <optional>
#include <string>

#include "data/enums/DomainEnums.h"
#include "data/json/Fields.h"
#include "data/records/RecordSupport.h"

namespace JQW::Application::Managers::DTOs {

// One place of a tactic scheme.
struct SlotDto {
  std::optional<int> Id;
  std::optional<JQW::Domain::Models::Enums::Role> Role;
  std::optional<int> Line;

  // All three members of the source; all absent when there is no source.
  static SlotDto CopyOf(const SlotDto* source) { return source != nullptr ? *source : SlotDto{}; }

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&SlotDto::Id>("Id"), Field<&SlotDto::Role>("Role"), Field<&SlotDto::Line>("Line"));
  }
};

}  // namespace JQW::Application::Managers::DTOs

namespace Network::Data::ResultModels {

// A tactic scheme; its description is the localisation key
// "game.tactic.n{0}.descr" with the id.
struct TacticDto {
  std::string Id;
  int Price = 0;
  SharedList<JQW::Application::Managers::DTOs::SlotDto> Slots;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&TacticDto::Id>("Id"), Field<&TacticDto::Price>("Price"),
                  Field<&TacticDto::Slots>("Slots"));
  }
};

}  // namespace Network::Data::ResultModels
