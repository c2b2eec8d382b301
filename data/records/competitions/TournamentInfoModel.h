#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/json/Fields.h"
#include "data/records/RecordSupport.h"

namespace BrelloqDraskel::Data::InfoModels {

struct TournamentInfoModel;

// A prize of a cup type. It refers back to its cup type, so that side is
// held through a pointer.
struct TournamentPrizeInfoModel {
  std::string TourneyId;
  std::shared_ptr<TournamentInfoModel> TourneyInfo;
  int Id = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = TournamentPrizeInfoModel;
    return Fields(Field<&T::TourneyId>("TourneyId"), Field<&T::TourneyInfo>("TourneyInfo"),
                  Field<&T::Id>("Id"));
  }
};

// A cup type that can be joined, as the sign-in reply lists them.
struct TournamentInfoModel {
  int Id = 0;
  int MaxPlayerCount = 0;
  int FeePrice = 0;
  std::uint8_t CurrencyType = 0;
  std::string Name;
  bool Regular = false;
  Network::Data::SharedList<TournamentPrizeInfoModel> PrizeInfoList;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = TournamentInfoModel;
    return Fields(Field<&T::Id>("Id"), Field<&T::MaxPlayerCount>("MaxPlayerCount"),
                  Field<&T::FeePrice>("FeePrice"), Field<&T::CurrencyType>("CurrencyType"),
                  Field<&T::Name>("Name"), Field<&T::Regular>("Regular"),
                  Field<&T::PrizeInfoList>("PrizeInfoList"));
  }
};

}  // namespace BrelloqDraskel::Data::InfoModels
