/*
 * Stores a granted reward whose amounts and relics are reached through the virtual accessors of
 * the reward interface, while the remaining data is public. The accessors read and write private
 * fields directly, with no range check or notification. JsonFields pairs those same fields with
 * the property names, so loaded values skip the setters.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "data/enums/DataEnums.h"
#include "data/enums/ICostModel.h"
#include "data/json/Fields.h"
#include "data/records/UserRecords.h"
#include "engine/types/Guid.h"

namespace BrelloqDraskel::Data::InfoModels {

// A reward granted to a user. Its amounts and relics are the properties of
// the reward interface, so they are kept in private fields.
class UserRewardInfoModel final : public Interfaces::IRewardModel {
 public:
  engine::Guid UserId;
  // Null until set. Copies of the reward point at the same user object.
  std::shared_ptr<DataModels::UserDataModel> User;
  std::string EnemyTeamName;
  Enums::RewardTypeEnum Type{};
  std::int32_t Id = 0;

  std::int32_t Money() const override { return money_; }
  void Money(std::int32_t value) override { money_ = value; }
  std::int32_t Gold() const override { return gold_; }
  void Gold(std::int32_t value) override { gold_ = value; }
  std::int32_t Fans() const override { return fans_; }
  void Fans(std::int32_t value) override { fans_ = value; }
  // Returns a copy, so editing the returned string leaves the reward unchanged; use the setter to
  // store a new value.
  std::string Relics() const override { return relics_; }
  // Taken by value and then moved, so a temporary is passed on without a deep copy of its text.
  void Relics(std::string value) override { relics_ = std::move(value); }

  static constexpr auto JsonFields() {
    using namespace data::json;
    using M = UserRewardInfoModel;
    // The pointers go to the private fields because &M::Money would name an overloaded pair of
    // functions. A member function may name private members, and the keys keep the property names
    // without the underscore.
    return Fields(Field<&M::UserId>("UserId"), Field<&M::User>("User"),
                  Field<&M::EnemyTeamName>("EnemyTeamName"), Field<&M::Type>("Type"), Field<&M::Id>("Id"),
                  Field<&M::money_>("Money"), Field<&M::gold_>("Gold"), Field<&M::fans_>("Fans"),
                  Field<&M::relics_>("Relics"));
  }

 private:
  std::int32_t money_ = 0;
  std::int32_t gold_ = 0;
  std::int32_t fans_ = 0;
  std::string relics_;
};

}  // namespace BrelloqDraskel::Data::InfoModels
