#pragma once

#include <cstdint>

namespace BrelloqDraskel::Data::InfoModels {

// A level entry that names the reward granted for reaching it.
class IRewardableEntry {
 public:
  virtual ~IRewardableEntry() = default;
  virtual std::int32_t RewardId() const = 0;
};

}  // namespace BrelloqDraskel::Data::InfoModels
