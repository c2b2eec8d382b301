#pragma once

// Private to the stand-in server: one client connection's HTTP exchanges.
// The loop that reads requests and writes answers is compiled once per
// stream (PeerConnectionPlain.cpp, PeerConnectionTls.cpp); what the server
// answers is decided outside it, in PeerServer.cpp, with no Beast stream
// operation there.

#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <memory>
#include <string>

#include "tests/peer/HubPeer.h"
#include "tests/peer/PeerServer.h"

namespace peer {

using PeerRequest = boost::beast::http::request<boost::beast::http::string_body>;
using PeerResponse = boost::beast::http::response<boost::beast::http::string_body>;

// What a connection does with one request.
struct PeerOutcome {
  enum class Kind {
    // Answer with `answer` (after its delay and hold).
    Answer,
    // Hand the connection to the hub (the upgrade was taken).
    Hub,
    // End the connection without an answer.
    End,
  } kind = Kind::Answer;
  ScriptedAnswer answer;
  // Push the club's new powers once the answer has gone out.
  bool pushPowers = false;
};

// The server as its connections see it. Any thread.
class PeerConnectionHost {
 public:
  virtual ~PeerConnectionHost() = default;
  // Records the request and decides its outcome.
  virtual PeerOutcome Decide(const PeerRequest& request) = 0;
  virtual bool Released(const std::string& hold) const = 0;
  virtual bool Stopping() const = 0;
  // The HTTP answer to the request.
  virtual PeerResponse Response(const PeerRequest& request, ScriptedAnswer answer) const = 0;
  virtual void PushTeamPowers() = 0;
  virtual std::shared_ptr<HubPeer::Impl> Hub() const = 0;
};

// Serves the connection's requests until it ends.
boost::asio::awaitable<void> ServePlainConnection(boost::asio::ip::tcp::socket socket, PeerConnectionHost& host);
// The same after a TLS handshake with this context; a client that refuses
// the certificate ends the connection at the handshake.
boost::asio::awaitable<void> ServeTlsConnection(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& tls,
                                                PeerConnectionHost& host);

}  // namespace peer
