/*
 * Accepts loopback connections on a small pool of threads and decides what each request gets. A
 * connection calls Decide, which records the request, checks the bearer and picks an answer from a
 * script, a running flow or the folders; Response then turns that answer into HTTP. Impl holds the
 * state the connections share, and PeerServer forwards to it. Start must succeed before the port
 * and address mean anything, and Stop joins the threads before that state goes away.
 */
#include "tests/peer/PeerServer.h"

#include <boost/asio.hpp>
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
#include "tests/peer/PeerConnection.h"
#include "tests/peer/RouteTable.h"

namespace peer {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// A change of the lines makes the server push the club's new powers.
bool ChangesTeamPower(std::string path) {
  // Paths arrive normalized with a leading slash, while the names below have none.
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
  // With an error code parse reports a malformed body instead of throwing, so a scripted sign-in
  // with any text as its body just yields no token.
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

// Copies what a test may look at later, since the request itself goes away with its round of the
// loop. A target "/a/b?x=1" is split into path "/a/b" and query "?x=1".
RecordedRequest ToRecord(const http::request<http::string_body>& request) {
  RecordedRequest record;
  record.method = std::string(request.method_string());
  record.path = NormalizePath(std::string(request.target()));
  const std::string_view target = request.target();
  if (const auto mark = target.find('?'); mark != std::string_view::npos) record.query = std::string(target.substr(mark));
  for (const auto& field : request) {
    std::string name(field.name_string());
    // RecordedRequest::Header lowers only the name it is asked for, so the stored names must be
    // lower case already.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    record.headers.emplace_back(std::move(name), std::string(field.value()));
  }
  record.body = request.body();
  record.shape = ShapeOf(record.body);
  record.received = std::chrono::steady_clock::now();
  return record;
}

}  // namespace

// Connections hold this object by reference through PeerConnectionHost, and several threads may
// call it at once. State that changes while serving therefore needs its own lock or an atomic.
class PeerServer::Impl final : public PeerConnectionHost {
 public:
  // Members are built in the order they are declared, not as listed here: options_ has to come
  // first because the folders are read from it, and clock_ and hub_ before the flows that receive
  // them.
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
      // The files are loaded before the port is opened, so a bad certificate or key leaves nothing
      // listening. secure_ turns true only when both have loaded.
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
      // Lets a fixed port be bound again soon after a previous run whose closed connections still
      // linger in the system.
      acceptor_.set_option(asio::socket_base::reuse_address(true));
      acceptor_.bind(endpoint);
      acceptor_.listen(asio::socket_base::max_listen_connections);
      // With port 0 the system chooses one at bind, so the actual number is read back for Port and
      // BaseUrl.
      port_ = acceptor_.local_endpoint().port();
    } catch (const std::exception& error) {
      engine::Log::Error("Peer server: cannot listen: {}", error.what());
      return false;
    }
    // Spawned before the threads start: run() returns at once when the context has no work, and
    // the pending accept is that work.
    asio::co_spawn(io_, Accept(), asio::detached);
    // A thread count of 0 or less still gives one thread.
    for (int i = 0; i < std::max(1, options_.threads); ++i) {
      threads_.emplace_back([this] { io_.run(); });
    }
    return true;
  }

  void Stop() {
    // The order matters: the context stops handing out work, and only after the joins can no
    // handler touch the acceptor any more. A second call, such as the destructor's after an
    // explicit Stop, finds no threads and closes an acceptor that is already closed, which does no
    // harm.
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
      // Each connection gets its own strand, so its handlers never run at the same time although
      // several threads run the context.
      auto [error, socket] =
          co_await acceptor_.async_accept(asio::make_strand(io_), asio::as_tuple(asio::use_awaitable));
      if (error) co_return;
      socket.set_option(tcp::no_delay(true));
      if (secure_) {
        // Taken before the call, because the order in which arguments are evaluated is unspecified
        // and the socket may already have been moved from.
        auto executor = socket.get_executor();
        asio::co_spawn(executor, ServeTlsConnection(std::move(socket), tls_, *this), asio::detached);
      } else {
        auto executor = socket.get_executor();
        asio::co_spawn(executor, ServePlainConnection(std::move(socket), *this), asio::detached);
      }
    }
  }

  // Runs once per request, and the order of its checks sets their priority: hub upgrade, then
  // bearer, then script, match flow, cup flow and finally the folders.
  PeerOutcome Decide(const http::request<http::string_body>& request) override {
    const std::string path = NormalizePath(std::string(request.target()));
    PeerOutcome outcome;
    ScriptedAnswer& answer = outcome.answer;
    if (IsHubUpgrade(request)) {
      // Zero lets the hub take the connection, a negative value ends it without a reply, and a
      // positive one is sent as the HTTP status of a refusal.
      const int status = HubUpgradeStatus(*hub_.Shared(), request);
      RecordedRequest record = ToRecord(request);
      hub_.RecordUpgrade(HubUpgrade{std::move(record.query), std::move(record.headers), status});
      if (status == 0) outcome.kind = PeerOutcome::Kind::Hub;
      if (status < 0) outcome.kind = PeerOutcome::Kind::End;
      if (status > 0) answer = ScriptedAnswer::Json(status, "");
      return outcome;
    }
    // Recorded ahead of the bearer check, so a request refused with 401 shows up in Requests() as
    // well.
    routes_.Record(ToRecord(request));
    const bool signIn = IsSignIn(path);
    // The REST interface posts; page fetches and the socket handshake
    // (GET) carry no bearer.
    if (!signIn && request.method() == http::verb::post && !HasBearer(request)) {
      // After a sign-in every other route wants the bearer it handed out.
      answer = ScriptedAnswer::Json(401, "");
      return outcome;
    }
    // A route the test scripted answers from its script and starts no match.
    const bool scripted = routes_.HasScript(path);
    std::optional<ScriptedAnswer> played = scripted ? std::nullopt : match_.Answer(path);
    if (!scripted && !played) played = cup_.Answer(path, request.body());
    // NextAnswer advances scripts and per-path counters, so it is called only when no flow has
    // answered; a flow's reply uses up no numbered overlay file.
    answer = played ? std::move(*played) : routes_.NextAnswer(path, request.body());
    // The flows learn the path and final status whichever source the answer came from, so a status
    // set in a folder reaches them too.
    if (!scripted) {
      match_.Answered(path, answer.status);
      season3x3_.Answered(path, answer.status);
      leagueCall_.Answered(path, answer.status);
      cup_.Answered(path, answer.status);
    }
    // An unscripted 200 for "/Club/set-trainer" asks for a push; a 400 for it, or a scripted 200,
    // does not.
    outcome.pushPowers = !scripted && answer.status >= 200 && answer.status <= 299 && ChangesTeamPower(path);
    // This holds for scripted sign-ins too. A later token replaces the earlier one, while an
    // answer without a usable token leaves the old bearer in force.
    if (signIn && answer.status >= 200 && answer.status <= 299) {
      if (std::optional<std::string> token = TokenOf(answer.body)) {
        std::lock_guard lock(bearerMutex_);
        bearer_ = std::move(token);
      }
    }
    return outcome;
  }

  bool Released(const std::string& hold) const override { return routes_.IsReleased(hold); }

  bool Stopping() const override { return stopping_; }

  PeerResponse Response(const PeerRequest& request, ScriptedAnswer answer) const override {
    http::response<http::string_body> response;
    response.version(request.version());
    response.result(static_cast<unsigned>(answer.status));
    response.set(http::field::server, "hockey-peer");
    // set replaces a field of the same name, so an answer may override the server name above, and
    // of two equal names in its list the last wins.
    for (const auto& [name, value] : answer.headers) response.set(name, value);
    const bool gzip = answer.gzip == GzipMode::Always || (answer.gzip == GzipMode::IfAsked && AsksForGzip(request));
    if (gzip) {
      response.body() = GzipCompress(answer.body);
      response.set(http::field::content_encoding, "gzip");
    } else {
      response.body() = std::move(answer.body);
    }
    response.keep_alive(request.keep_alive());
    // Sets the length from the body as it now stands, so it has to follow the compression.
    response.prepare_payload();
    return response;
  }

  std::shared_ptr<HubPeer::Impl> Hub() const override { return hub_.Shared(); }

  // Before any sign-in every request passes; after one, only those with
  // "Authorization: Bearer <the token it handed out>".
  bool HasBearer(const http::request<http::string_body>& request) {
    std::optional<std::string> expected;
    {
      std::lock_guard lock(bearerMutex_);
      // Copied under the lock so that the comparison below needs none, even if another connection
      // signs in meanwhile.
      expected = bearer_;
    }
    if (!expected) return true;
    const auto found = request.find(http::field::authorization);
    return found != request.end() && found->value() == "Bearer " + *expected;
  }

  // Pushes Club/Pushes/UpdateTeamPowerMessage.json (overlay first) when
  // there is one, after the reply that changed the lines has gone out.
  void PushTeamPowers() override {
    // The first folder that has the file wins and ends the search; with no file in either, nothing
    // is pushed. The file is read anew each time, so an edit shows at the next push.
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
  // Declared before the acceptor, which is built on it and must be destroyed first.
  asio::io_context io_;
  tcp::acceptor acceptor_{io_};
  asio::ssl::context tls_{asio::ssl::context::tls_server};
  bool secure_ = false;
  // Atomic because the thread that calls Stop writes it while the server's threads read it.
  std::atomic<bool> stopping_{false};
  std::uint16_t port_ = 0;
  std::vector<std::thread> threads_;
};

PeerServer::PeerServer(PeerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

// Joins the threads even if the owner never called Stop; destroying a std::thread that is still
// joinable would terminate the program.
PeerServer::~PeerServer() { Stop(); }

bool PeerServer::Start() { return impl_->Start(); }

void PeerServer::Stop() { impl_->Stop(); }

std::uint16_t PeerServer::Port() const { return impl_->port_; }

std::string PeerServer::BaseUrl() const {
  // Before Start has succeeded the port is still 0, so the address is of use only afterwards.
  return std::string(impl_->secure_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(impl_->port_) +
         "/";
}

void PeerServer::Script(std::string path, std::vector<ScriptedAnswer> answers) {
  impl_->routes_.Script(std::move(path), std::move(answers));
}

void PeerServer::Route(std::string path, ScriptedAnswer answer) {
  // A script of one answer repeats that answer for every request to the path.
  impl_->routes_.Script(std::move(path), {std::move(answer)});
}

void PeerServer::Release(const std::string& hold) { impl_->routes_.Release(hold); }

std::vector<RecordedRequest> PeerServer::Requests() const { return impl_->routes_.Requests(); }

std::vector<RecordedRequest> PeerServer::Requests(std::string path) const {
  // Recorded paths begin with a slash, so "Account/Login" has to be brought to the same form to
  // match.
  return impl_->routes_.Requests(NormalizePath(std::move(path)));
}

bool PeerServer::WaitForRequests(std::size_t count, std::chrono::milliseconds wait) const {
  return impl_->routes_.WaitForRequests(count, wait);
}

void PeerServer::ClearRequests() { impl_->routes_.ClearRequests(); }

std::size_t PeerServer::RecordedCount() const { return impl_->routes_.RecordedCount(); }

// This and the accessors below return references into impl_, valid only as long as the server
// lives.
HubPeer& PeerServer::Hub() { return impl_->hub_; }

PeerClock& PeerServer::Clock() { return *impl_->clock_; }

MatchScript& PeerServer::Match() { return impl_->match_; }

CupScript& PeerServer::Cup() { return impl_->cup_; }

}  // namespace peer
