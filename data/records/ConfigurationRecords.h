#pragma once

#include <optional>
#include <string>

#include "data/enums/DataEnums.h"
#include "data/json/Fields.h"
#include "data/records/RecordSupport.h"

// The game's configuration as set on the server, carried by the sign-in reply.
namespace BrelloqDraskel::Data::InfoModels {

// One configuration setting; ConfigurationLoadingExtensions reads them by key.
struct ConfigurationInfoModel {
  std::string Key;
  std::string Value;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&ConfigurationInfoModel::Key>("k"), Field<&ConfigurationInfoModel::Value>("v"));
  }
};

// One rank and the club levels it spans.
struct RankInfoModel {
  int Id = 0;
  int StartLvl = 0;
  int EndLvl = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&RankInfoModel::Id>("Id"), Field<&RankInfoModel::StartLvl>("StartLvl"),
                  Field<&RankInfoModel::EndLvl>("EndLvl"));
  }
};

struct SaleOfferLegendaryInfoModel {
  int Id = 0;
  int Gold = 0;
  int Coins = 0;
  int CountCards = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = SaleOfferLegendaryInfoModel;
    return Fields(Field<&T::Id>("Id"), Field<&T::Gold>("Gold"), Field<&T::Coins>("Coins"),
                  Field<&T::CountCards>("CountCards"));
  }
};

// The sale price of a card of one rarity.
struct CostRareCardInfoModel {
  int Cost = 0;
  Enums::TypePlayerCardEnum Rare{};

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&CostRareCardInfoModel::Cost>("Cost"), Field<&CostRareCardInfoModel::Rare>("Rare"));
  }
};

// The bonus of one equipment set.
struct EquipmentRareInfoModel {
  Enums::EquipmentSetEnum Rare{};
  int BustPercentage = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&EquipmentRareInfoModel::Rare>("Rare"),
                  Field<&EquipmentRareInfoModel::BustPercentage>("BustPercentage"));
  }
};

// The level threshold of one picture stage.
struct BaseViewStateData {
  int Value = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&BaseViewStateData::Value>("Value"));
  }
};

struct EquipmentViewRangeInfoModel : BaseViewStateData {};

// Picture stages of items up to a maximum level: a comparison ("gt" or "gte")
// and the stage thresholds in stage order.
template <class TState>
struct BaseViewDataInfo {
  int MaxLevel = 0;
  std::string OP;
  Network::Data::SharedList<TState> Range;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&BaseViewDataInfo::MaxLevel>("MaxLevel"), Field<&BaseViewDataInfo::OP>("OP"),
                  Field<&BaseViewDataInfo::Range>("Range"));
  }
};

struct EquipmentViewInfoModel : BaseViewDataInfo<EquipmentViewRangeInfoModel> {};

}  // namespace BrelloqDraskel::Data::InfoModels
