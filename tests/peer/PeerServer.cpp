#include "tests/peer/PeerServer.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/json.hpp>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "engine/log/Log.h"
#include "tests/peer/GzipBody.h"
#include "tests/peer/HubSession.h"
#include "tests/peer/RouteTable.h"

namespace peer {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

constexpr std::size_t kBodyLimit = 64 * 1024 * 1024;
constexpr auto kPollStep = std::chrono::milliseconds(5);

// A change of the lines makes the server push the club's new powers.
bool ChangesTeamPower(std::string path) {
  if (!path.empty() && path.front() == '/') path.erase(0, 1);
  return path == "Club/replacement" || path == "Club/ActivatePreset" || path == "Club/set-president" ||
         path == "Club/set-trainer";
}

// The sign-ins, which need no bearer: they hand it out.
bool IsSignIn(const std::string& path) {
  return path == "/Account/DeviceSignIn" || path == "/Account/PasswordSignIn" || path == "/Account/ExternalSignIn";
}

// The bearer a complete 2xx sign-in answer hands out: its top-level "Token",
// beside the configuration a client runs on (an answer without it is one a
// client refuses, and keeps its old bearer).
std::optional<std::string> TokenOf(const std::string& body) {
  boost::system::error_code error;
  const boost::json::value value = boost::json::parse(body, error);
  if (error || !value.is_object() || !value.as_object().contains("ConfigurationInfo")) return std::nullopt;
  const boost::json::value* token = value.as_object().if_contains("Token");
  if (token == nullptr || !token->is_string() || token->as_string().empty()) return std::nullopt;
  return std::string(token->as_string());
}

bool AsksForGzip(const http::request<http::string_body>& request) {
  const auto found = request.find(http::field::accept_encoding);
  if (found == request.end()) return false;
  return std::string_view(found->value()).find("gzip") != std::string_view::npos;
}

RecordedRequest ToRecord(const http::request<http::string_body>& request) {
  RecordedRequest record;
  record.method = std::string(request.method_string());
  record.path = NormalizePath(std::string(request.target()));
  const std::string_view target = request.target();
  if (const auto mark = target.find('?'); mark != std::string_view::npos) record.query = std::string(target.substr(mark));
  for (const auto& field : request) {
    std::string name(field.name_string());
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    record.headers.emplace_back(std::move(name), std::string(field.value()));
  }
  record.body = request.body();
  record.shape = ShapeOf(record.body);
  record.received = std::chrono::steady_clock::now();
  return record;
}

}  // namespace

class PeerServer::Impl {
 public:
  explicit Impl(PeerOptions options)
      : options_(std::move(options)),
        clock_(std::make_shared<PeerClock>()),
        routes_(options_.fixtureFolder, options_.overlayFolder, clock_),
        hub_(options_.fixtureFolder, options_.overlayFolder),
        match_(hub_, clock_, options_.fixtureFolder, options_.overlayFolder),
        season3x3_(hub_, clock_, options_.fixtureFolder, options_.overlayFolder),
        leagueCall_(hub_, clock_, options_.fixtureFolder, options_.overlayFolder, Season3X3Script::LeagueCall()),
        cup_(hub_, clock_, options_.fixtureFolder, options_.overlayFolder) {
    hub_.Clock(clock_);
  }

  bool Start() {
    if (!options_.certificateFile.empty()) {
      try {
        tls_.use_certificate_chain_file(options_.certificateFile.string());
        tls_.use_private_key_file(options_.keyFile.string(), asio::ssl::context::pem);
        secure_ = true;
      } catch (const std::exception& error) {
        engine::Log::Error("Peer server: cannot load the TLS files: {}", error.what());
        return false;
      }
    }
    try {
      const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), options_.port);
      acceptor_.open(endpoint.protocol());
      acceptor_.set_option(asio::socket_base::reuse_address(true));
      acceptor_.bind(endpoint);
      acceptor_.listen(asio::socket_base::max_listen_connections);
      port_ = acceptor_.local_endpoint().port();
    } catch (const std::exception& error) {
      engine::Log::Error("Peer server: cannot listen: {}", error.what());
      return false;
    }
    asio::co_spawn(io_, Accept(), asio::detached);
    for (int i = 0; i < std::max(1, options_.threads); ++i) {
      threads_.emplace_back([this] { io_.run(); });
    }
    return true;
  }

  void Stop() {
    stopping_ = true;
    io_.stop();
    for (auto& thread : threads_) {
      if (thread.joinable()) thread.join();
    }
    threads_.clear();
    // Closed only now, so new connections are refused instead of waiting in the backlog.
    beast::error_code ignored;
    acceptor_.close(ignored);
  }

  asio::awaitable<void> Accept() {
    for (;;) {
      auto [error, socket] =
          co_await acceptor_.async_accept(asio::make_strand(io_), asio::as_tuple(asio::use_awaitable));
      if (error) co_return;
      socket.set_option(tcp::no_delay(true));
      if (secure_) {
        asio::co_spawn(socket.get_executor(), ServeTls(std::move(socket)), asio::detached);
      } else {
        asio::co_spawn(socket.get_executor(), ServePlain(std::move(socket)), asio::detached);
      }
    }
  }

  asio::awaitable<void> ServePlain(tcp::socket socket) {
    beast::tcp_stream stream(std::move(socket));
    co_await Serve(stream);
    beast::error_code ignored;
    stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
  }

  asio::awaitable<void> ServeTls(tcp::socket socket) {
    asio::ssl::stream<beast::tcp_stream> stream(beast::tcp_stream(std::move(socket)), tls_);
    // A client that refuses the certificate ends here; that is the expected outcome of such a test.
    auto [error] =
        co_await stream.async_handshake(asio::ssl::stream_base::server, asio::as_tuple(asio::use_awaitable));
    if (error) co_return;
    co_await Serve(stream);
    co_await stream.async_shutdown(asio::as_tuple(asio::use_awaitable));
  }

  template <class Stream>
  asio::awaitable<void> Serve(Stream& stream) {
    beast::flat_buffer buffer;
    for (;;) {
      http::request_parser<http::string_body> parser;
      parser.body_limit(kBodyLimit);
      auto [readError, bytes] =
          co_await http::async_read(stream, buffer, parser, asio::as_tuple(asio::use_awaitable));
      (void)bytes;
      if (readError) co_return;
      http::request<http::string_body> request = parser.release();
      const std::string path = NormalizePath(std::string(request.target()));
      ScriptedAnswer answer;
      bool pushPowers = false;
      if (IsHubUpgrade(request)) {
        const int status = HubUpgradeStatus(*hub_.Shared(), request);
        RecordedRequest record = ToRecord(request);
        hub_.RecordUpgrade(HubUpgrade{std::move(record.query), std::move(record.headers), status});
        if (status == 0) {
          co_await ServeHub(stream, std::move(request), hub_.Shared());
          co_return;
        }
        if (status < 0) co_return;
        answer = ScriptedAnswer::Json(status, "");
      } else {
        routes_.Record(ToRecord(request));
        const bool signIn = IsSignIn(path);
        // The REST interface posts; page fetches and the socket handshake
        // (GET) carry no bearer.
        if (!signIn && request.method() == http::verb::post && !HasBearer(request)) {
          // After a sign-in every other route wants the bearer it handed out.
          answer = ScriptedAnswer::Json(401, "");
        } else {
          // A route the test scripted answers from its script and starts no match.
          const bool scripted = routes_.HasScript(path);
          std::optional<ScriptedAnswer> played = scripted ? std::nullopt : match_.Answer(path);
          if (!scripted && !played) played = cup_.Answer(path, request.body());
          answer = played ? std::move(*played) : routes_.NextAnswer(path, request.body());
          if (!scripted) {
            match_.Answered(path, answer.status);
            season3x3_.Answered(path, answer.status);
            leagueCall_.Answered(path, answer.status);
            cup_.Answered(path, answer.status);
          }
          pushPowers = !scripted && answer.status >= 200 && answer.status <= 299 && ChangesTeamPower(path);
          if (signIn && answer.status >= 200 && answer.status <= 299) {
            if (std::optional<std::string> token = TokenOf(answer.body)) {
              std::lock_guard lock(bearerMutex_);
              bearer_ = std::move(token);
            }
          }
        }
      }

      asio::steady_timer timer(co_await asio::this_coro::executor);
      if (answer.delay.count() > 0) {
        timer.expires_after(answer.delay);
        co_await timer.async_wait(asio::as_tuple(asio::use_awaitable));
      }
      while ((answer.hold && !routes_.IsReleased(*answer.hold)) || (answer.silent && !stopping_)) {
        timer.expires_after(kPollStep);
        co_await timer.async_wait(asio::as_tuple(asio::use_awaitable));
      }
      if (answer.drop || answer.silent) co_return;

      http::response<http::string_body> response;
      response.version(request.version());
      response.result(static_cast<unsigned>(answer.status));
      response.set(http::field::server, "hockey-peer");
      for (const auto& [name, value] : answer.headers) response.set(name, value);
      const bool gzip =
          answer.gzip == GzipMode::Always || (answer.gzip == GzipMode::IfAsked && AsksForGzip(request));
      if (gzip) {
        response.body() = GzipCompress(answer.body);
        response.set(http::field::content_encoding, "gzip");
      } else {
        response.body() = std::move(answer.body);
      }
      response.keep_alive(request.keep_alive());
      response.prepare_payload();
      auto [writeError, written] =
          co_await http::async_write(stream, response, asio::as_tuple(asio::use_awaitable));
      (void)written;
      if (!writeError && pushPowers) PushTeamPowers();
      if (writeError || !request.keep_alive()) co_return;
    }
  }

  // Before any sign-in every request passes; after one, only those with
  // "Authorization: Bearer <the token it handed out>".
  bool HasBearer(const http::request<http::string_body>& request) {
    std::optional<std::string> expected;
    {
      std::lock_guard lock(bearerMutex_);
      expected = bearer_;
    }
    if (!expected) return true;
    const auto found = request.find(http::field::authorization);
    return found != request.end() && found->value() == "Bearer " + *expected;
  }

  // Pushes Club/Pushes/UpdateTeamPowerMessage.json (overlay first) when
  // there is one, after the reply that changed the lines has gone out.
  void PushTeamPowers() {
    for (const auto* folder : {&options_.overlayFolder, &options_.fixtureFolder}) {
      if (folder->empty()) continue;
      std::ifstream file(*folder / "Club" / "Pushes" / "UpdateTeamPowerMessage.json", std::ios::binary);
      if (!file) continue;
      std::ostringstream text;
      text << file.rdbuf();
      hub_.Push("UpdateTeamPowerMessage", text.str());
      return;
    }
  }

  PeerOptions options_;
  std::mutex bearerMutex_;
  std::optional<std::string> bearer_;
  std::shared_ptr<PeerClock> clock_;
  RouteTable routes_;
  HubPeer hub_;
  MatchScript match_;
  Season3X3Script season3x3_;
  Season3X3Script leagueCall_;
  CupScript cup_;
  asio::io_context io_;
  tcp::acceptor acceptor_{io_};
  asio::ssl::context tls_{asio::ssl::context::tls_server};
  bool secure_ = false;
  std::atomic<bool> stopping_{false};
  std::uint16_t port_ = 0;
  std::vector<std::thread> threads_;
};

PeerServer::PeerServer(PeerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

PeerServer::~PeerServer() { Stop(); }

bool PeerServer::Start() { return impl_->Start(); }

void PeerServer::Stop() { impl_->Stop(); }

std::uint16_t PeerServer::Port() const { return impl_->port_; }

std::string PeerServer::BaseUrl() const {
  return std::string(impl_->secure_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(impl_->port_) +
         "/";
}

void PeerServer::Script(std::string path, std::vector<ScriptedAnswer> answers) {
  impl_->routes_.Script(std::move(path), std::move(answers));
}

void PeerServer::Route(std::string path, ScriptedAnswer answer) {
  impl_->routes_.Script(std::move(path), {std::move(answer)});
}

void PeerServer::Release(const std::string& hold) { impl_->routes_.Release(hold); }

std::vector<RecordedRequest> PeerServer::Requests() const { return impl_->routes_.Requests(); }

std::vector<RecordedRequest> PeerServer::Requests(std::string path) const {
  return impl_->routes_.Requests(NormalizePath(std::move(path)));
}

bool PeerServer::WaitForRequests(std::size_t count, std::chrono::milliseconds wait) const {
  return impl_->routes_.WaitForRequests(count, wait);
}

void PeerServer::ClearRequests() { impl_->routes_.ClearRequests(); }

std::size_t PeerServer::RecordedCount() const { return impl_->routes_.RecordedCount(); }

HubPeer& PeerServer::Hub() { return impl_->hub_; }

PeerClock& PeerServer::Clock() { return *impl_->clock_; }

MatchScript& PeerServer::Match() { return impl_->match_; }

CupScript& PeerServer::Cup() { return impl_->cup_; }

}  // namespace peer
