/*
 * Reads HTTP requests from one stream in turn, asks the host what becomes of each, and writes the
 * answer or hands the stream to the hub. The delay runs before the hold, and the push of powers
 * waits for a successful write. A failed read or write ends the loop, as does a request that does
 * not keep the connection alive.
 */
#pragma once

// Private to PeerConnectionPlain.cpp and PeerConnectionTls.cpp: the request
// loop of one connection over either stream.

#include <chrono>
#include <string>

#include "tests/peer/HubSession.h"
#include "tests/peer/PeerConnection.h"

namespace peer::connection {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

inline constexpr std::size_t kBodyLimit = 64 * 1024 * 1024;
inline constexpr auto kPollStep = std::chrono::milliseconds(5);

template <class Stream>
asio::awaitable<void> Serve(Stream& stream, PeerConnectionHost& host) {
  // Lives across rounds because a read may take in bytes of the next request, which the next
  // parser must find here.
  beast::flat_buffer buffer;
  for (;;) {
    http::request_parser<http::string_body> parser;
    parser.body_limit(kBodyLimit);
    auto [readError, bytes] = co_await http::async_read(stream, buffer, parser, asio::as_tuple(asio::use_awaitable));
    (void)bytes;
    if (readError) co_return;
    PeerRequest request = parser.release();
    PeerOutcome outcome = host.Decide(request);
    if (outcome.kind == PeerOutcome::Kind::End) co_return;
    if (outcome.kind == PeerOutcome::Kind::Hub) {
      co_await ServeHub(stream, std::move(request), host.Hub());
      co_return;
    }
    ScriptedAnswer& answer = outcome.answer;

    asio::steady_timer timer(co_await asio::this_coro::executor);
    if (answer.delay.count() > 0) {
      timer.expires_after(answer.delay);
      co_await timer.async_wait(asio::as_tuple(asio::use_awaitable));
    }
    // Waiting on a timer suspends only this coroutine, so the thread can serve other connections;
    // a release is noticed at the next poll.
    while ((answer.hold && !host.Released(*answer.hold)) || (answer.silent && !host.Stopping())) {
      timer.expires_after(kPollStep);
      co_await timer.async_wait(asio::as_tuple(asio::use_awaitable));
    }
    if (answer.drop || answer.silent) co_return;

    PeerResponse response = host.Response(request, std::move(answer));
    auto [writeError, written] = co_await http::async_write(stream, response, asio::as_tuple(asio::use_awaitable));
    (void)written;
    if (!writeError && outcome.pushPowers) host.PushTeamPowers();
    if (writeError || !request.keep_alive()) co_return;
  }
}

}  // namespace peer::connection
