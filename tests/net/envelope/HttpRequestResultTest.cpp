/*
 * Builds HTTP responses in memory and checks what the result envelopes and the JSON body helpers
 * make of them, with no server involved. The envelope tests show how the status, a missing
 * response, a recorded pipeline failure and an error map decide the success and bad-request
 * answers and the error lookups. The helper tests cover both directions: a value written into a
 * request, and bytes in a declared character set read back into a value. Both halves meet in the
 * bad-request test, where a map decoded by the helper is handed to the envelope.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "data/json/Fields.h"
#include "net/rest/HttpExtensions.h"
#include "net/rest/HttpRequestResult.h"
#include "net/rest/WebRequestEnvelopes.h"

namespace {

using Network::BaseHttpRequestResult;
using Network::ErrorMessageMap;
using Network::HttpExtensions;
using Network::HttpRequestResult;
using Network::HttpResponse;

// Smallest payload with a named field: Reply{5} is written as {"g":5}.
struct Reply {
  int Gold = 0;
  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&Reply::Gold>("g"));
  }
};

// An empty contentType leaves the header out altogether instead of adding a blank one. The header
// name is lower case, so a lookup by "Content-Type" also proves that case is ignored.
HttpResponse Response(int status, std::string body = {}, std::string contentType = "application/json") {
  HttpResponse response;
  response.StatusCode = status;
  response.Body = std::move(body);
  if (!contentType.empty()) response.Headers.emplace_back("content-type", contentType);
  return response;
}

struct StatusCase {
  int status;
  bool success;
  bool badRequest;
};

TEST(HttpRequestResultTest, SuccessAndBadRequestFollowTheStatus) {
  // 199, 200 and 299 probe the edges of the success range. 408 shows that other 4xx codes do not
  // count as a bad request.
  const StatusCase cases[] = {{200, true, false},  {204, true, false},  {299, true, false},
                              {199, false, false}, {302, false, false}, {400, false, true},
                              {408, false, false}, {500, false, false}};
  for (const auto& c : cases) {
    HttpRequestResult<std::shared_ptr<Reply>> result(Response(c.status));
    EXPECT_EQ(result.IsSuccess(), c.success) << c.status;
    EXPECT_EQ(result.IsBadRequest(), c.badRequest) << c.status;
    // No body was decoded, so the pointer stays null even for a 200.
    EXPECT_EQ(result.Data, nullptr);
  }
}

TEST(HttpRequestResultTest, EnvelopeWithoutAResponseIsNeitherSuccessNorBadRequest) {
  HttpRequestResult<int> result;
  EXPECT_EQ(result.MessageResponse(), nullptr);
  EXPECT_FALSE(result.IsSuccess());
  EXPECT_FALSE(result.IsBadRequest());
  EXPECT_TRUE(result.ErrorMessages().empty());
  EXPECT_EQ(result.Data, 0);
}

TEST(HttpRequestResultTest, PipelineFailureIsNoSuccess) {
  // Status 200 alone would mean success, so only the mark below can turn the answer to false.
  HttpRequestResult<> result(Response(200, "{broken"));
  result.MarkPipelineFailure("undecodable body");
  EXPECT_FALSE(result.IsSuccess());
  ASSERT_TRUE(result.PipelineFailure().has_value());
}

TEST(HttpRequestResultTest, ErrorMessagesOfABadRequest) {
  // The empty string is a legal JSON key and is looked up like any other.
  const HttpResponse response = Response(400, R"({"":["not_enough_money"],"penalty":["1700000000"]})");
  auto messages = HttpExtensions::GetResponseBody<std::optional<ErrorMessageMap>>(response);
  ASSERT_TRUE(messages.Ok()) << messages.Error;
  HttpRequestResult<bool> result(response, messages.Value);
  EXPECT_TRUE(result.IsBadRequest());
  EXPECT_EQ(result.GetErrorMessages(""), std::vector<std::string>{"not_enough_money"});
  EXPECT_EQ(result.GetErrorMessages("penalty"), std::vector<std::string>{"1700000000"});
  // An unknown key gives an empty list, not a failure.
  EXPECT_TRUE(result.GetErrorMessages("league").empty());
  EXPECT_FALSE(result.Data);

  // A missing body and a literal null must both decode without error and leave the envelope with
  // no messages.
  for (const char* body : {"", "null"}) {
    auto none = HttpExtensions::GetResponseBody<std::optional<ErrorMessageMap>>(Response(400, body));
    ASSERT_TRUE(none.Ok()) << body;
    HttpRequestResult<> empty(Response(400, body), none.Value);
    EXPECT_TRUE(empty.ErrorMessages().empty()) << body;
  }
}

TEST(HttpRequestResultTest, FirstErrorListFollowsTheReplyOrder) {
  struct Case {
    const char* body;
    std::optional<std::string> first;
  };
  // "slot" wins the first row because it comes first in the text, not in sort order. In the third
  // row the first list is empty, and the search does not move on to the next one.
  const Case cases[] = {
      {R"({"slot":["need_level"],"":["not_enough_funds"],"a":["x"]})", "need_level"},
      {R"({"":["not_enough_gold"],"b":["y"]})", "not_enough_gold"},
      {R"({"z":[],"":["not_enough_funds"]})", std::nullopt},
      {R"({})", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto result = Network::envelopes::FromStatus<HttpRequestResult<bool>>(Response(400, c.body));
    EXPECT_EQ(result.FirstErrorOfFirstList(), c.first) << c.body;
  }
  const auto ordered = Network::envelopes::FromStatus<HttpRequestResult<bool>>(
      Response(400, R"({"slot":["need_level"],"":["not_enough_funds"]})"));
  // Sorted keys would put "" before "slot", so this order can only come from the reply text.
  EXPECT_EQ(ordered.ErrorKeysInOrder(), (std::vector<std::string>{"slot", ""}));
  EXPECT_EQ(ordered.GetErrorMessages(""), std::vector<std::string>{"not_enough_funds"}) << "the map reads as before";

  // A map built without a reply falls back to its own order.
  HttpRequestResult<bool> built(Response(400), ErrorMessageMap{{"b", {"second"}}, {"a", {"first"}}});
  // "b" is listed first above, yet "a" supplies the message: the fallback goes by key.
  EXPECT_EQ(built.FirstErrorOfFirstList(), "first");
}

TEST(HttpRequestResultTest, DisposeKeepsStatusAndHeaders) {
  HttpRequestResult<> result(Response(200, std::string(1000, 'x')));
  result.Dispose();
  ASSERT_NE(result.MessageResponse(), nullptr);
  EXPECT_EQ(result.MessageResponse()->StatusCode, 200);
  EXPECT_TRUE(result.MessageResponse()->Body.empty());
  EXPECT_EQ(result.MessageResponse()->Header("Content-Type"), "application/json");
}

// Stands in for a request with just the two members the helper fills. The initial "old" shows that
// the body is replaced.
struct FakeRequest {
  std::string Body = "old";
  std::string ContentType;
};

TEST(HttpExtensionsTest, RequestBodiesAreJsonWithTheTextJsonMediaType) {
  FakeRequest request;
  const auto id = engine::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_EQ(&HttpExtensions::SetRequestBody(request, id), &request);
  // 36 characters of the id plus the two JSON quotes.
  EXPECT_EQ(request.Body.size(), 38u);
  EXPECT_EQ(request.ContentType, "text/json; charset=utf-8");
  HttpExtensions::SetRequestBody(request, Reply{5});
  EXPECT_EQ(request.Body, R"({"g":5})");
  HttpExtensions::SetRequestBody(request, std::optional<engine::Guid>());
  EXPECT_EQ(request.Body, "null");
}

TEST(HttpExtensionsTest, ResponseBodiesDecodeFromTheirCharacterSet) {
  EXPECT_EQ(HttpExtensions::GetResponseBody<std::string>(
                Response(200, "\"caf\xE9\"", "text/json; charset=ISO-8859-1"))
                .Value,
            "caf\xC3\xA9");
  // The explicit length 6 keeps the zero bytes: a two-byte order mark, then "4" and "2" in two
  // bytes each. The literal is split so that \xFE does not absorb the 4, nor \0 the 2.
  EXPECT_EQ(HttpExtensions::GetResponseBody<int>(Response(200,
                                                          std::string("\xFF\xFE"
                                                                      "4\0"
                                                                      "2\0",
                                                                      6),
                                                          "application/json; charset=utf-16"))
                .Value,
            42);
  EXPECT_FALSE(HttpExtensions::GetResponseBody<int>(Response(200, "1", "text/json; charset=koi8-r")).Ok());

  // A pointer can express "no body" as null, while the int below has no such value and must report
  // an error.
  auto empty = HttpExtensions::GetResponseBody<std::shared_ptr<Reply>>(Response(204, "", ""));
  EXPECT_TRUE(empty.Ok());
  EXPECT_EQ(empty.Value, nullptr);
  EXPECT_FALSE(HttpExtensions::GetResponseBody<int>(Response(200, "")).Ok());
  // The key is "G" although the field is declared as "g", so reading ignores case.
  auto reply = HttpExtensions::GetResponseBody<std::shared_ptr<Reply>>(Response(200, R"({"G":7})"));
  ASSERT_TRUE(reply.Ok()) << reply.Error;
  EXPECT_EQ(reply.Value->Gold, 7);
}

}  // namespace
