#pragma once

#include "data/json/Fields.h"

namespace Tamvire::Game::Models {

// A gift the loading screen shows in its gift popup when the club has one.
struct NyGift {
  int Gold = 0;
  int Packs = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&NyGift::Gold>("Gold"), Field<&NyGift::Packs>("Packs"));
  }
};

}  // namespace Tamvire::Game::Models
