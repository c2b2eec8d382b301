#include "tests/peer/HubPeer.h"

#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/json.hpp>

#include <algorithm>
#include <cctype>
#include <deque>
#include <fstream>
#include <sstream>

#include "tests/peer/HubSession.h"

namespace peer {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace http = beast::http;
namespace json = boost::json;

namespace {

constexpr char kSeparator = '\x1e';
constexpr auto kTuple = asio::as_tuple(asio::use_awaitable);
constexpr auto kPollStep = std::chrono::milliseconds(5);

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

int TypeOf(const std::string& record) {
  boost::system::error_code error;
  const json::value value = json::parse(record, error);
  if (error || !value.is_object()) return -1;
  const json::value* type = value.as_object().if_contains("type");
  return type && type->is_int64() ? static_cast<int>(type->as_int64()) : -1;
}

std::string Invocation(const std::string& target, const std::string& argumentsJson) {
  return "{\"type\":1,\"target\":" + json::serialize(json::value(target)) + ",\"arguments\":" + argumentsJson +
         "}" + kSeparator;
}

// What a test asks a session to do, in order.
struct Action {
  enum class Kind { Write, Close, CloseWebSocket, Drop } kind = Kind::Write;
  std::string bytes;
  std::size_t chunk = 0;
};

}  // namespace

// One upgraded connection, seen from the controls.
class LiveSession {
 public:
  virtual ~LiveSession() = default;
  // Any thread: the action runs on the session's executor.
  virtual void Enqueue(Action action) = 0;
  virtual void Silence() = 0;
};

class HubPeer::Impl {
 public:
  Impl(std::filesystem::path fixtures, std::filesystem::path overlay)
      : fixtures_(std::move(fixtures)), overlay_(std::move(overlay)) {}

  std::optional<std::string> FixtureFile(const std::string& name) const {
    for (const auto* folder : {&overlay_, &fixtures_}) {
      if (folder->empty()) continue;
      if (auto text = ReadFile(*folder / name)) return text;
    }
    return std::nullopt;
  }

  std::optional<std::string> Arguments(const std::string& target) const {
    if (target.empty() || target.front() == '.' || target.find_first_of("/\\") != std::string::npos) {
      return std::nullopt;
    }
    auto text = FixtureFile("hub/" + target + ".json");
    if (text && clock_) return clock_->Stamp(*text);
    return text;
  }

  void Clock(std::shared_ptr<const PeerClock> clock) { clock_ = std::move(clock); }

  std::optional<std::string> SignInToken() const {
    for (const char* name : {"Account/DeviceSignIn.json", "Account/PasswordSignIn.json", "Account/ExternalSignIn.json"}) {
      const auto text = FixtureFile(name);
      if (!text) continue;
      boost::system::error_code error;
      const json::value value = json::parse(*text, error);
      if (error || !value.is_object()) continue;
      const json::value* token = value.as_object().if_contains("Token");
      if (token && token->is_string()) return std::string(token->as_string());
    }
    return std::nullopt;
  }

  // The scenario's pushes after a handshake, as whole records.
  std::string ScenarioPushes() const {
    const auto text = overlay_.empty() ? std::nullopt : ReadFile(overlay_ / "hub" / "pushes.json");
    if (!text) return {};
    boost::system::error_code error;
    const json::value list = json::parse(*text, error);
    if (error || !list.is_array()) return {};
    std::string out;
    for (const json::value& item : list.as_array()) {
      if (item.is_string()) {
        const std::string target(item.as_string());
        if (const auto arguments = Arguments(target)) out += Invocation(target, *arguments);
      } else if (item.is_object() && item.as_object().contains("target")) {
        const json::value* arguments = item.as_object().if_contains("arguments");
        out += Invocation(json::value_to<std::string>(item.at("target")),
                          arguments ? json::serialize(*arguments) : "[]");
      }
    }
    return out;
  }

  std::shared_ptr<LiveSession> Newest(bool handshaken) const {
    std::lock_guard lock(mutex);
    for (auto it = infos.rbegin(); it != infos.rend(); ++it) {
      if (it->ended || (handshaken && !it->handshakeDone)) continue;
      if (auto live = live_.at(it->id).lock()) return live;
    }
    return nullptr;
  }

  int Register(std::weak_ptr<LiveSession> session) {
    std::lock_guard lock(mutex);
    const int id = static_cast<int>(infos.size()) + 1;
    infos.push_back(HubSessionInfo{id});
    live_[id] = std::move(session);
    return id;
  }

  void Update(int id, const std::function<void(HubSessionInfo&)>& change) {
    {
      std::lock_guard lock(mutex);
      change(infos[static_cast<std::size_t>(id - 1)]);
    }
    changed.notify_all();
  }

  void Record(int id, std::string text) {
    const int type = TypeOf(text);
    {
      std::lock_guard lock(mutex);
      records.push_back(HubRecord{id, std::move(text), type});
    }
    changed.notify_all();
  }

  std::filesystem::path fixtures_;
  // Stamps the fixtures' times when pushed; set before the server starts.
  std::shared_ptr<const PeerClock> clock_;
  std::filesystem::path overlay_;
  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  std::optional<std::string> token;
  std::optional<std::string> refuseHandshake;
  int refuseUpgrade = 0;
  bool silenceAll = false;
  HubAfterHandshake afterHandshake = HubAfterHandshake::Stay;
  std::chrono::milliseconds pingInterval{15000};
  std::vector<HubUpgrade> upgrades;
  std::vector<HubRecord> records;
  std::vector<HubSessionInfo> infos;
  std::map<int, std::weak_ptr<LiveSession>> live_;
};

namespace {

template <class Stream>
class Session final : public LiveSession, public std::enable_shared_from_this<Session<Stream>> {
 public:
  Session(Stream& stream, std::shared_ptr<HubPeer::Impl> hub)
      : ws_(stream), hub_(std::move(hub)), wake_(stream.get_executor()), pinger_(stream.get_executor()) {}

  void Enqueue(Action action) override {
    asio::post(ws_.get_executor(), [self = this->shared_from_this(), action = std::move(action)]() mutable {
      if (self->silent_ && action.kind == Action::Kind::Write) return;
      self->queue_.push_back(std::move(action));
      self->wake_.cancel();
    });
  }

  void Silence() override {
    asio::post(ws_.get_executor(), [self = this->shared_from_this()] {
      self->silent_ = true;
      self->queue_.clear();
    });
  }

  asio::awaitable<void> Run(HubUpgradeRequest request) {
    id_ = hub_->Register(this->weak_from_this());
    ws_.read_message_max(64 * 1024 * 1024);
    auto [acceptError] = co_await ws_.async_accept(request, kTuple);
    if (acceptError) {
      hub_->Update(id_, [](HubSessionInfo& info) { info.ended = true; });
      co_return;
    }
    {
      std::lock_guard lock(hub_->mutex);
      silent_ = hub_->silenceAll;
    }
    ws_.text(true);
    helpers_ = 2;
    asio::co_spawn(ws_.get_executor(), Writer(this->shared_from_this()), [self = this->shared_from_this()](std::exception_ptr) { --self->helpers_; });
    asio::co_spawn(ws_.get_executor(), Pings(this->shared_from_this()), [self = this->shared_from_this()](std::exception_ptr) { --self->helpers_; });
    beast::flat_buffer buffer;
    std::string pending;
    bool handshaken = false;
    for (;;) {
      buffer.clear();
      auto [readError, bytes] = co_await ws_.async_read(buffer, kTuple);
      (void)bytes;
      if (readError) {
        const bool clean = readError == websocket::error::closed;
        hub_->Update(id_, [clean](HubSessionInfo& info) {
          info.ended = true;
          info.clientClosed = clean;
        });
        break;
      }
      pending += beast::buffers_to_string(buffer.cdata());
      for (std::size_t end; (end = pending.find(kSeparator)) != std::string::npos;) {
        std::string record = pending.substr(0, end);
        pending.erase(0, end + 1);
        hub_->Record(id_, record);
        if (!handshaken) {
          handshaken = true;
          AnswerHandshake(record);
        } else {
          Answer(record);
        }
      }
    }
    ended_ = true;
    // The stream belongs to the caller's frame: the helpers end before it goes.
    beast::error_code ignored;
    beast::get_lowest_layer(ws_).socket().close(ignored);
    asio::steady_timer wait(ws_.get_executor());
    while (helpers_ > 0) {
      wake_.cancel();
      pinger_.cancel();
      wait.expires_after(std::chrono::milliseconds(1));
      co_await wait.async_wait(kTuple);
    }
  }

 private:
  // A ping gets a ping; an invocation that awaits its result gets a completion.
  void Answer(const std::string& record) {
    if (silent_) return;
    boost::system::error_code error;
    const json::value value = json::parse(record, error);
    if (error || !value.is_object()) return;
    const json::object& object = value.as_object();
    const json::value* type = object.if_contains("type");
    if (!type || !type->is_int64()) return;
    if (type->as_int64() == 6) {
      queue_.push_back(Action{Action::Kind::Write, std::string("{\"type\":6}") + kSeparator, 0});
    } else if (const json::value* id = object.if_contains("invocationId"); type->as_int64() == 1 && id) {
      json::object completion{{"type", 3}, {"invocationId", *id}, {"result", nullptr}};
      queue_.push_back(Action{Action::Kind::Write, json::serialize(completion) + kSeparator, 0});
    } else {
      return;
    }
    wake_.cancel();
  }

  void AnswerHandshake(const std::string& record) {
    std::optional<std::string> refusal;
    HubAfterHandshake after;
    {
      std::lock_guard lock(hub_->mutex);
      refusal = hub_->refuseHandshake;
      after = hub_->afterHandshake;
    }
    if (silent_) return;
    if (!refusal) {
      boost::system::error_code error;
      const json::value value = json::parse(record, error);
      const json::value* protocol = !error && value.is_object() ? value.as_object().if_contains("protocol") : nullptr;
      const std::string name = protocol && protocol->is_string() ? std::string(protocol->as_string()) : "";
      if (name != "json") refusal = "Requested protocol '" + name + "' is not available.";
    }
    if (refusal) {
      queue_.push_back(Action{Action::Kind::Write, "{\"error\":" + json::serialize(json::value(*refusal)) + "}" + kSeparator, 0});
      queue_.push_back(Action{Action::Kind::CloseWebSocket, {}, 0});
    } else {
      queue_.push_back(Action{Action::Kind::Write, std::string("{}") + kSeparator + hub_->ScenarioPushes(), 0});
      hub_->Update(id_, [](HubSessionInfo& info) { info.handshakeDone = true; });
      if (after == HubAfterHandshake::CloseAllowingReconnect) {
        queue_.push_back(Action{Action::Kind::Close, std::string(R"({"type":7,"allowReconnect":true})") + kSeparator, 0});
      } else if (after == HubAfterHandshake::Drop) {
        queue_.push_back(Action{Action::Kind::Drop, {}, 0});
      }
    }
    wake_.cancel();
  }

  static asio::awaitable<void> Writer(std::shared_ptr<Session> self) {
    auto& ws = self->ws_;
    while (!self->ended_) {
      if (self->queue_.empty()) {
        self->wake_.expires_at(std::chrono::steady_clock::time_point::max());
        co_await self->wake_.async_wait(kTuple);
        continue;
      }
      Action action = std::move(self->queue_.front());
      self->queue_.pop_front();
      switch (action.kind) {
        case Action::Kind::Write: {
          const std::size_t chunk = action.chunk == 0 ? action.bytes.size() : action.chunk;
          for (std::size_t at = 0; at < action.bytes.size() || at == 0; at += chunk) {
            const std::string piece = action.bytes.substr(at, chunk);
            auto [error, written] = co_await ws.async_write(asio::buffer(piece), kTuple);
            (void)written;
            if (error) co_return;
            if (action.bytes.empty()) break;
          }
          break;
        }
        case Action::Kind::Close: {
          auto [error, written] = co_await ws.async_write(asio::buffer(action.bytes), kTuple);
          (void)written;
          if (error) co_return;
          [[fallthrough]];
        }
        case Action::Kind::CloseWebSocket: {
          auto [error] = co_await ws.async_close(websocket::close_code::normal, kTuple);
          (void)error;
          co_return;
        }
        case Action::Kind::Drop: {
          beast::error_code ignored;
          beast::get_lowest_layer(ws).socket().close(ignored);
          co_return;
        }
      }
    }
  }

  static asio::awaitable<void> Pings(std::shared_ptr<Session> self) {
    auto last = std::chrono::steady_clock::now();
    while (!self->ended_) {
      self->pinger_.expires_after(kPollStep);
      co_await self->pinger_.async_wait(kTuple);
      std::chrono::milliseconds interval;
      {
        std::lock_guard lock(self->hub_->mutex);
        interval = self->hub_->pingInterval;
      }
      const auto now = std::chrono::steady_clock::now();
      if (interval.count() <= 0 || self->silent_ || now - last < interval) continue;
      last = now;
      self->queue_.push_back(Action{Action::Kind::Write, std::string("{\"type\":6}") + kSeparator, 0});
      self->wake_.cancel();
    }
  }

  websocket::stream<Stream&> ws_;
  std::shared_ptr<HubPeer::Impl> hub_;
  asio::steady_timer wake_;
  asio::steady_timer pinger_;
  std::deque<Action> queue_;
  int id_ = 0;
  int helpers_ = 0;
  bool silent_ = false;
  bool ended_ = false;
};

template <class Stream>
asio::awaitable<void> Serve(Stream& stream, HubUpgradeRequest request, std::shared_ptr<HubPeer::Impl> hub) {
  auto session = std::make_shared<Session<Stream>>(stream, std::move(hub));
  co_await session->Run(std::move(request));
}

}  // namespace

bool IsHubUpgrade(const HubUpgradeRequest& request) {
  std::string_view target = request.target();
  target = target.substr(0, target.find('?'));
  return target == "/notifications" && websocket::is_upgrade(request);
}

int HubUpgradeStatus(const HubPeer::Impl& hub, const HubUpgradeRequest& request) {
  std::optional<std::string> expected;
  {
    std::lock_guard lock(hub.mutex);
    if (hub.refuseUpgrade != 0) return hub.refuseUpgrade;
    expected = hub.token;
  }
  if (!expected) expected = hub.SignInToken();
  const auto found = request.find(http::field::authorization);
  if (!expected || found == request.end() || found->value() != "Bearer " + *expected) return 401;
  return 0;
}

asio::awaitable<void> ServeHub(beast::tcp_stream& stream, HubUpgradeRequest request,
                               std::shared_ptr<HubPeer::Impl> hub) {
  co_await Serve(stream, std::move(request), std::move(hub));
}

asio::awaitable<void> ServeHub(asio::ssl::stream<beast::tcp_stream>& stream, HubUpgradeRequest request,
                               std::shared_ptr<HubPeer::Impl> hub) {
  co_await Serve(stream, std::move(request), std::move(hub));
}

HubPeer::HubPeer(std::filesystem::path fixtureFolder, std::filesystem::path overlayFolder)
    : impl_(std::make_shared<Impl>(std::move(fixtureFolder), std::move(overlayFolder))) {}

HubPeer::~HubPeer() = default;

void HubPeer::Token(std::string token) {
  std::lock_guard lock(impl_->mutex);
  impl_->token = std::move(token);
}

std::optional<std::string> HubPeer::ExpectedToken() const {
  {
    std::lock_guard lock(impl_->mutex);
    if (impl_->token) return impl_->token;
  }
  return impl_->SignInToken();
}

void HubPeer::RefuseHandshake(std::optional<std::string> error) {
  std::lock_guard lock(impl_->mutex);
  impl_->refuseHandshake = std::move(error);
}

void HubPeer::RefuseUpgrade(int status) {
  std::lock_guard lock(impl_->mutex);
  impl_->refuseUpgrade = status;
}

int HubPeer::UpgradeRefusal() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->refuseUpgrade;
}

bool HubPeer::Push(const std::string& target, const std::string& argumentsJson) {
  return SendRaw(Invocation(target, argumentsJson));
}

void HubPeer::Clock(std::shared_ptr<const PeerClock> clock) { impl_->Clock(std::move(clock)); }

bool HubPeer::PushFixture(const std::string& target) {
  const auto arguments = impl_->Arguments(target);
  return arguments && Push(target, *arguments);
}

bool HubPeer::SendRaw(const std::string& bytes, std::size_t chunk) {
  const auto session = impl_->Newest(true);
  if (!session) return false;
  session->Enqueue(Action{Action::Kind::Write, bytes, chunk});
  return true;
}

void HubPeer::ServerPings(std::chrono::milliseconds interval) {
  std::lock_guard lock(impl_->mutex);
  impl_->pingInterval = interval;
}

void HubPeer::AfterHandshake(HubAfterHandshake mode) {
  std::lock_guard lock(impl_->mutex);
  impl_->afterHandshake = mode;
}

bool HubPeer::Close(std::optional<std::string> error, bool allowReconnect) {
  const auto session = impl_->Newest(false);
  if (!session) return false;
  json::object record{{"type", 7}};
  if (error) record["error"] = *error;
  if (allowReconnect) record["allowReconnect"] = true;
  session->Enqueue(Action{Action::Kind::Close, json::serialize(record) + kSeparator, 0});
  return true;
}

bool HubPeer::CloseWebSocket() {
  const auto session = impl_->Newest(false);
  if (!session) return false;
  session->Enqueue(Action{Action::Kind::CloseWebSocket, {}, 0});
  return true;
}

bool HubPeer::Drop() {
  const auto session = impl_->Newest(false);
  if (!session) return false;
  session->Enqueue(Action{Action::Kind::Drop, {}, 0});
  return true;
}

void HubPeer::Silence(bool all) {
  if (all) {
    std::lock_guard lock(impl_->mutex);
    impl_->silenceAll = true;
  }
  if (const auto session = impl_->Newest(false)) session->Silence();
}

std::optional<std::string> HubUpgrade::Header(std::string_view name) const {
  std::string wanted(name);
  std::transform(wanted.begin(), wanted.end(), wanted.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const auto& [key, value] : headers) {
    if (key == wanted) return value;
  }
  return std::nullopt;
}

std::vector<HubUpgrade> HubPeer::Upgrades() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->upgrades;
}

void HubPeer::RecordUpgrade(HubUpgrade upgrade) {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->upgrades.push_back(std::move(upgrade));
  }
  impl_->changed.notify_all();
}

std::vector<HubRecord> HubPeer::Records() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->records;
}

std::vector<HubRecord> HubPeer::Invocations() const {
  std::vector<HubRecord> out;
  for (auto& record : Records()) {
    if (record.type == 1) out.push_back(std::move(record));
  }
  return out;
}

std::size_t HubPeer::Pings() const {
  const auto records = Records();
  return static_cast<std::size_t>(
      std::count_if(records.begin(), records.end(), [](const HubRecord& r) { return r.type == 6; }));
}

std::vector<HubSessionInfo> HubPeer::Sessions() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->infos;
}

bool HubPeer::WaitFor(
    const std::function<bool(const std::vector<HubRecord>&, const std::vector<HubSessionInfo>&)>& pred,
    std::chrono::milliseconds wait) const {
  std::unique_lock lock(impl_->mutex);
  return impl_->changed.wait_for(lock, wait, [&] { return pred(impl_->records, impl_->infos); });
}

bool HubPeer::WaitForHandshakes(std::size_t count, std::chrono::milliseconds wait) const {
  return WaitFor(
      [count](const auto&, const std::vector<HubSessionInfo>& sessions) {
        return static_cast<std::size_t>(std::count_if(sessions.begin(), sessions.end(),
                                                      [](const HubSessionInfo& s) { return s.handshakeDone; })) >=
               count;
      },
      wait);
}

}  // namespace peer
