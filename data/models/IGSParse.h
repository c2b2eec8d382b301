#pragma once

#include "data/json/ValueRecord.h"

namespace Tamvire::Game::Models {

// The older parse interface: a model fills itself from a dictionary-of-values
// record of the older backend.
class IGSParse {
 public:
  virtual ~IGSParse() = default;
  virtual void Parse(const data::json::ValueRecord& data) = 0;
};

}  // namespace Tamvire::Game::Models
