#pragma once

#include <string>
#include <string_view>

#include "data/json/ReadContext.h"

namespace data::json {

class ValueRecord;

// Parses a whole document and feeds it into the slot as it is read, without
// building a document tree. Returns the error text, empty on success.
// The text is not read past its end: the parser's padding is the reader's own.
std::string ReadDocument(std::string_view text, const Slot& root, const ReadOptions& options);

// Feeds an already parsed value of the dictionary-of-values view into the slot.
std::string ReadParsed(const ValueRecord& value, const Slot& root, const ReadOptions& options);

}  // namespace data::json
