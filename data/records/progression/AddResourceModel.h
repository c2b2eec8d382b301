#pragma once

#include <string>

#include "data/json/ValueRecord.h"

namespace Network::Data::ResultModels::Dtos {

// One resource a shop offer adds, read from the older dictionary payload
// ("typeRes", "valueRes"): the resource's type text and its amount.
struct AddResourceModel {
  std::string TypeText;
  int ValueRes = 0;

  static AddResourceModel FromRecord(const data::json::ValueRecord& record) {
    AddResourceModel model;
    model.TypeText = record.GetString("typeRes").value_or("");
    model.ValueRes = record.GetInt("valueRes").value_or(0);
    return model;
  }
  // Coins are money; every other type counts as gold.
  bool IsMoney() const { return TypeText == "coins"; }
};

}  // namespace Network::Data::ResultModels::Dtos
