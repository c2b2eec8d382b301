/*
 * Holds one end point string that can be set on construction or paired with its JSON key.
 */
#pragma once

#include <string>
#include <utility>

#include "data/json/Fields.h"

namespace BrelloqDraskel::Data::DataModels {

// The end point of the hub.
struct WSDataModel {
  std::string EndPoint;

  // Has to be declared because the constructor below suppresses the implicit default one.
  WSDataModel() = default;
  // Being explicit, it keeps a plain string from turning into this record unnoticed.
  explicit WSDataModel(std::string endPoint) : EndPoint(std::move(endPoint)) {}

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&WSDataModel::EndPoint>("EndPoint"));
  }
};

}  // namespace BrelloqDraskel::Data::DataModels
