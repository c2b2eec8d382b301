#pragma once

#include "data/enums/DataEnums.h"
#include "data/json/Fields.h"

namespace BrelloqDraskel::Data::ResultModels {

// The reward of a solved captcha: which currency and how much.
struct CapchaResetResultModel {
  Enums::CurrencyTypeEnum Currency{};
  int Amount = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = CapchaResetResultModel;
    return Fields(Field<&T::Currency>("Currency"), Field<&T::Amount>("Amount"));
  }
};

}  // namespace BrelloqDraskel::Data::ResultModels
