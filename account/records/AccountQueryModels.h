#pragma once

#include <string>

#include "data/enums/DataEnums.h"
#include "data/json/Fields.h"

namespace BrelloqDraskel::Data::QueryModels {

// The name and logo of a new club. Locale is the number of the current
// language; AgentCode is -1 when no whole-number code was entered.
struct SetTeamDataQueryModel {
  std::string Name;
  int LogoId = 0;
  float LogoColor = 0;
  float LogoSaturation = 0;
  int Locale = 0;
  int AgentCode = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = SetTeamDataQueryModel;
    return Fields(Field<&T::Name>("Name"), Field<&T::LogoId>("LogoId"), Field<&T::LogoColor>("LogoColor"),
                  Field<&T::LogoSaturation>("LogoSaturation"), Field<&T::Locale>("Locale"),
                  Field<&T::AgentCode>("AgentCode"));
  }
};

// The device's push token; IsRus when the system language is Russian or Belarusian.
struct RegisterNotificationQueryModel {
  std::string Token;
  bool IsRus = false;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = RegisterNotificationQueryModel;
    return Fields(Field<&T::Token>("Token"), Field<&T::IsRus>("IsRus"));
  }
};

}  // namespace BrelloqDraskel::Data::QueryModels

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
