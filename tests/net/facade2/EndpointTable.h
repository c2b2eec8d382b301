#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "data/json/Json.h"
#include "engine/types/Guid.h"
#include "tests/net/facade/FacadeFixture.h"

namespace facade2_test {

using facade_test::Done;
using facade_test::Facade;

inline const engine::Guid kGuid = engine::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");

// The GUID as a bare JSON string.
inline std::string Quoted(const engine::Guid& id) { return "\"" + id.ToString() + "\""; }

inline std::string Concat(const std::string& a, const std::string& b, const std::string& c) {
  return a + b + c;
}

// A record body as the writer emits it with the record's own keys.
template <class T>
std::string Json(const T& record) {
  return data::json::Serialize(record);
}

// One call of one operation and what must reach the server: the literal path,
// the exact body (none: no content at all) and whether the busy events frame it.
struct EndpointRow {
  std::string label;
  std::function<void(Done)> call;
  std::string path;
  std::optional<std::string> body;
  bool announcing = false;
};

class FacadeAreaTableTest : public facade_test::FacadeTest {
 protected:
  void Check(const EndpointRow& row) {
    SCOPED_TRACE(row.label);
    server.ClearRequests();
    trace->clear();
    const Done done = Counter();
    row.call(done);
    ASSERT_TRUE(server.WaitForRequests(1, std::chrono::seconds(10)));
    ASSERT_TRUE(Deliver());
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& request = requests.front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(peer::NormalizePath(request.path), peer::NormalizePath(row.path));
    if (row.body) {
      EXPECT_NE(request.shape, peer::BodyShape::Absent);
      EXPECT_EQ(request.body, *row.body);
    } else {
      EXPECT_EQ(request.shape, peer::BodyShape::Absent);
      EXPECT_EQ(request.body, "");
    }
    EXPECT_EQ(*done.calls, 1);
    if (row.announcing) {
      // "sent N", then the received or error event, then the caller's delegate.
      ASSERT_EQ(trace->size(), 3u);
      EXPECT_EQ(trace->front().rfind("sent ", 0), 0u);
      EXPECT_EQ(trace->back(), "callback");
    } else {
      EXPECT_EQ(*trace, std::vector<std::string>{"callback"});
    }
  }
};

}  // namespace facade2_test
