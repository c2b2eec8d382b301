#pragma once

#include <string>
#include <string_view>

#include "data/json/ReadContext.h"

namespace data::json {

class ValueRecord;

// Parses a whole document and feeds it into the slot as it is read, without
// building a document tree. Returns the error text, empty on success.
std::string ReadDocument(std::string_view text, const Slot& root, const ReadOptions& options);

// Feeds an already parsed value into the slot.
std::string ReadParsed(const ValueRecord& value, const Slot& root, const ReadOptions& options);

}  // namespace data::json
