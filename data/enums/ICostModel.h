#pragma once

#include <cstdint>
#include <string>

namespace BrelloqDraskel::Data::Interfaces {

// A price or an amount in the three plain currencies.
class ICostModel {
 public:
  virtual ~ICostModel() = default;
  virtual std::int32_t Money() const = 0;
  virtual void Money(std::int32_t value) = 0;
  virtual std::int32_t Gold() const = 0;
  virtual void Gold(std::int32_t value) = 0;
  virtual std::int32_t Fans() const = 0;
  virtual void Fans(std::int32_t value) = 0;
};

// A cost that can also grant relics.
class IRewardModel : public ICostModel {
 public:
  virtual std::string Relics() const = 0;
  virtual void Relics(std::string value) = 0;
};

class CostModelExtensions {
 public:
  // Adds data's amounts into cost (money, then fans, then gold), wrapping as
  // 32-bit sums. The same object may be both arguments: it doubles.
  static void Add(ICostModel& cost, const ICostModel& data);
};

}  // namespace BrelloqDraskel::Data::Interfaces
