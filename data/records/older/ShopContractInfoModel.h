#pragma once

#include <cstdint>

#include "data/enums/ICostModel.h"
#include "data/json/Fields.h"

namespace BrelloqDraskel::Data::InfoModels {

// The price of a contract in the shop. Its amounts are the properties of the
// cost interface, so they are kept in private fields.
class ShopContractInfoModel final : public Interfaces::ICostModel {
 public:
  std::int32_t Money() const override { return money_; }
  void Money(std::int32_t value) override { money_ = value; }
  std::int32_t Gold() const override { return gold_; }
  void Gold(std::int32_t value) override { gold_ = value; }
  std::int32_t Fans() const override { return fans_; }
  void Fans(std::int32_t value) override { fans_ = value; }

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = ShopContractInfoModel;
    return Fields(Field<&M::money_>("Money"), Field<&M::gold_>("Gold"), Field<&M::fans_>("Fans"));
  }

 private:
  std::int32_t money_ = 0;
  std::int32_t gold_ = 0;
  std::int32_t fans_ = 0;
};

}  // namespace BrelloqDraskel::Data::InfoModels
