#pragma once

#include <optional>

#include "data/enums/DomainEnums.h"
#include "data/json/Fields.h"
#include "engine/types/Guid.h"

// The request bodies of the captain's points and face. Both are built from
// their values by a constructor; the empty construction is the reader's.
namespace Network::Data::QueryModels {

// The captain's points: the ones still free and those given to lines 1 to 4.
// The server answers the spreading call with a record of the same shape.
struct DistributeCaptainPointsRequest {
  engine::Guid CapId;
  int Available = 0;
  int Five1 = 0;
  int Five2 = 0;
  int Five3 = 0;
  int Five4 = 0;

  DistributeCaptainPointsRequest() = default;
  DistributeCaptainPointsRequest(engine::Guid capId, int available, int five1, int five2, int five3,
                                 int five4)
      : CapId(capId), Available(available), Five1(five1), Five2(five2), Five3(five3), Five4(five4) {}

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = DistributeCaptainPointsRequest;
    return Fields(Field<&T::CapId>("CapId"), Field<&T::Available>("Available"), Field<&T::Five1>("Five1"),
                  Field<&T::Five2>("Five2"), Field<&T::Five3>("Five3"), Field<&T::Five4>("Five4"));
  }
};

// A new face for the captain. Role is given only when the captain is created.
struct NewCaptainFaceRequest {
  int Oval = 0;
  int Lips = 0;
  int Hair = 0;
  int Beard = 0;
  int Eyes = 0;
  int Nose = 0;
  int Color = 0;
  engine::Guid CapId;
  std::optional<JQW::Domain::Models::Enums::Role> Role;

  NewCaptainFaceRequest() = default;
  NewCaptainFaceRequest(int oval, int lips, int hair, int beard, int eyes, int nose, int color,
                        engine::Guid capId, std::optional<JQW::Domain::Models::Enums::Role> role)
      : Oval(oval),
        Lips(lips),
        Hair(hair),
        Beard(beard),
        Eyes(eyes),
        Nose(nose),
        Color(color),
        CapId(capId),
        Role(role) {}

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = NewCaptainFaceRequest;
    return Fields(Field<&T::Oval>("Oval"), Field<&T::Lips>("Lips"), Field<&T::Hair>("Hair"),
                  Field<&T::Beard>("Beard"), Field<&T::Eyes>("Eyes"), Field<&T::Nose>("Nose"),
                  Field<&T::Color>("Color"), Field<&T::CapId>("CapId"), Field<&T::Role>("Role"));
  }
};

}  // namespace Network::Data::QueryModels
