#include <cstdint>

#include "data/enums/ICostModel.h"

namespace BrelloqDraskel::Data::Interfaces {
namespace {

std::int32_t WrappingSum(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

void CostModelExtensions::Add(ICostModel& cost, const ICostModel& data) {
  // Each amount is read from data just before it is added, so adding an
  // object to itself doubles every amount.
  cost.Money(WrappingSum(cost.Money(), data.Money()));
  cost.Fans(WrappingSum(cost.Fans(), data.Fans()));
  cost.Gold(WrappingSum(cost.Gold(), data.Gold()));
}

}  // namespace BrelloqDraskel::Data::Interfaces
