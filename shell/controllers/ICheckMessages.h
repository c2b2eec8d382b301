#pragma once

#include <string>

#include "data/json/ValueRecord.h"

namespace Tamvire::Game::Controllers {

// A controller that is offered the older journal messages (a type code and a
// dictionary-of-values record). The network manager asks CanCheckMessage
// first and calls CheckMessage only where the answer is true.
class ICheckMessages {
 public:
  virtual ~ICheckMessages() = default;
  virtual void CheckMessage(const data::json::ValueRecord& data, const std::string& msgCode) = 0;
  virtual bool CanCheckMessage(const std::string& msgType, const data::json::ValueRecord& data) = 0;
};

}  // namespace Tamvire::Game::Controllers
