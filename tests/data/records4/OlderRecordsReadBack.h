#pragma once

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "data/json/Json.h"

namespace older_records_test {

// Each record reads back what it writes, starting from its construction: a
// wrong kind or a key used twice in a field table shows here.
template <class... Records>
inline void ExpectEachReadsBackItsConstruction() {
  const auto check = []<class Record>(Record*) {
    const std::string text = data::json::Serialize(Record{});
    auto back = data::json::Deserialize<Record>(text);
    ASSERT_TRUE(back.Ok()) << typeid(Record).name() << ": " << back.Error;
    EXPECT_EQ(data::json::Serialize(back.Value), text) << typeid(Record).name();
  };
  (check(static_cast<Records*>(nullptr)), ...);
}

}  // namespace older_records_test
