/*
 * Checks which send results count as worth retrying, and how a handler that wraps another one acts
 * on that. WithStatus and ListHandler supply canned results, so nothing here touches a network.
 * The retry policy gets a callback that records each wait instead of sleeping, and the tests then
 * compare the recorded waits, the number of sends and the result that finally comes out.
 */
#include <gtest/gtest.h>

#include "net/rest/PolicyHandler.h"
#include "net/rest/RetryPolicy.h"

namespace {

using namespace std::chrono_literals;
using Network::HttpSendError;
using Network::HttpSendResult;

HttpSendResult WithStatus(int status) {
  Network::HttpResponse response;
  response.StatusCode = status;
  return {response, HttpSendError::None, {}};
}

TEST(RetryPolicyTest, TransientOutcomes) {
  struct Case {
    HttpSendResult outcome;
    bool transient;
  };
  // The statuses sit on both sides of each limit: 499 and 500 part the client errors from the
  // server errors, and 408 is the one 4xx here that is retried.
  const std::vector<Case> cases = {
      {WithStatus(500), true},
      {WithStatus(503), true},
      {WithStatus(599), true},
      {WithStatus(408), true},
      {WithStatus(499), false},
      {WithStatus(400), false},
      {WithStatus(200), false},
      {WithStatus(302), false},
      {HttpSendResult::Fail(HttpSendError::Transport, "refused"), true},
      {HttpSendResult::Fail(HttpSendError::Timeout, "slow"), true},
      {HttpSendResult::Fail(HttpSendError::Failure, "bad header"), false},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(Network::RetryPolicy::IsTransient(cases[i].outcome), cases[i].transient) << i;
  }
}

// A handler that answers from a list and counts the sends.
class ListHandler : public Network::HttpMessageHandler {
 public:
  explicit ListHandler(std::vector<HttpSendResult> answers) : answers_(std::move(answers)) {}
  HttpSendResult Send(const Network::HttpRequestMessage&, const Network::HttpSendContext&) override {
    // The last answer repeats once the list runs out, so a list of one stands for a server that
    // stays down. The list must not be empty, or at() throws.
    return answers_.at(std::min(sends++, answers_.size() - 1));
  }
  std::size_t sends = 0;

 private:
  std::vector<HttpSendResult> answers_;
};

TEST(RetryPolicyTest, PolicyHandlerRetriesItsInnerHandlerAndPassesOtherFailuresThrough) {
  std::vector<std::chrono::milliseconds> waits;
  auto policy = std::make_shared<Network::RetryPolicy>(
      Network::RetryPolicy::DefaultWaits(), [&](std::chrono::milliseconds w) { waits.push_back(w); });
  auto flaky = std::make_shared<ListHandler>(std::vector<HttpSendResult>{
      HttpSendResult::Fail(HttpSendError::Transport, "x"), WithStatus(502), WithStatus(201)});
  Network::PolicyHandler handler(policy, flaky);
  EXPECT_EQ(handler.Send({}, {}).Response->StatusCode, 201);
  EXPECT_EQ(flaky->sends, 3u);
  // Two failures before the 201 mean two waits, one ahead of each resend.
  EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{2000ms, 4000ms}));

  auto broken = std::make_shared<ListHandler>(
      std::vector<HttpSendResult>{HttpSendResult::Fail(HttpSendError::Failure, "x")});
  Network::PolicyHandler chosen([&](const Network::HttpRequestMessage&) { return policy; }, broken);
  EXPECT_EQ(chosen.Send({}, {}).Error, HttpSendError::Failure);
  EXPECT_EQ(broken->sends, 1u);

  auto down = std::make_shared<ListHandler>(
      std::vector<HttpSendResult>{HttpSendResult::Fail(HttpSendError::Transport, "x")});
  Network::PolicyHandler exhausted(policy, down);
  EXPECT_EQ(exhausted.Send({}, {}).Error, HttpSendError::Transport);
  // One first send and three retries, after which the last error comes back unchanged.
  EXPECT_EQ(down->sends, 4u);
}

}  // namespace
