#pragma once

#include <string>
#include <string_view>

#include "data/json/Fields.h"
#include "engine/types/Guid.h"

namespace Network::Data::DataModels {

// A city bank voucher and the number held.
struct VoucherDto {
  engine::Guid Id;
  int CityCurrency = 0;
  int CityFans = 0;
  int VouchersCount = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&VoucherDto::Id>("Id"), Field<&VoucherDto::CityCurrency>("CityCurrency"),
                  Field<&VoucherDto::CityFans>("CityFans"),
                  Field<&VoucherDto::VouchersCount>("VouchersCount"));
  }
};

}  // namespace Network::Data::DataModels

namespace Network::Data {

// Payload of the hub messages that block and unblock the user.
struct UserBlockedMessage {
  std::string Text;
  int BlockExpired = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&UserBlockedMessage::Text>("Text"),
                  Field<&UserBlockedMessage::BlockExpired>("BlockExpired"));
  }
};

}  // namespace Network::Data

namespace Network::Data::Enums {

// Keys of the error-message map of a rejected request.
struct ErrorCodeKeys {
  // The list of error codes.
  static constexpr std::string_view GenericError = "";
  // The end of a league exit penalty, whole seconds since 1970-01-01 UTC as text.
  static constexpr std::string_view LeaguePenalty = "penalty";
  // The league the other user already belongs to.
  static constexpr std::string_view LeagueName = "league";
};

}  // namespace Network::Data::Enums
