#include "tests/peer/HubPeer.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "tests/peer/HubPeerImpl.h"

// The hub's controls and its JSON handling; the WebSocket sessions are in
// HubSessionPlain.cpp and HubSessionTls.cpp.

namespace peer {

namespace json = boost::json;

namespace {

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
         "}" + kHubSeparator;
}

}  // namespace

std::optional<std::string> HubReply(const std::string& record) {
  boost::system::error_code error;
  const json::value value = json::parse(record, error);
  if (error || !value.is_object()) return std::nullopt;
  const json::object& object = value.as_object();
  const json::value* type = object.if_contains("type");
  if (!type || !type->is_int64()) return std::nullopt;
  if (type->as_int64() == 6) return std::string("{\"type\":6}") + kHubSeparator;
  if (const json::value* id = object.if_contains("invocationId"); type->as_int64() == 1 && id) {
    json::object completion{{"type", 3}, {"invocationId", *id}, {"result", nullptr}};
    return json::serialize(completion) + kHubSeparator;
  }
  return std::nullopt;
}

std::optional<std::string> HubHandshakeRefusal(const std::string& record) {
  boost::system::error_code error;
  const json::value value = json::parse(record, error);
  const json::value* protocol = !error && value.is_object() ? value.as_object().if_contains("protocol") : nullptr;
  const std::string name = protocol && protocol->is_string() ? std::string(protocol->as_string()) : "";
  if (name != "json") return "Requested protocol '" + name + "' is not available.";
  return std::nullopt;
}

std::string HubRefusalRecord(const std::string& error) {
  return "{\"error\":" + json::serialize(json::value(error)) + "}" + kHubSeparator;
}

std::optional<std::string> HubPeer::Impl::FixtureFile(const std::string& name) const {
  for (const auto* folder : {&overlay_, &fixtures_}) {
    if (folder->empty()) continue;
    if (auto text = ReadFile(*folder / name)) return text;
  }
  return std::nullopt;
}

std::optional<std::string> HubPeer::Impl::Arguments(const std::string& target) const {
  if (target.empty() || target.front() == '.' || target.find_first_of("/\\") != std::string::npos) {
    return std::nullopt;
  }
  auto text = FixtureFile("hub/" + target + ".json");
  if (text && clock_) return clock_->Stamp(*text);
  return text;
}

std::optional<std::string> HubPeer::Impl::SignInToken() const {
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

std::string HubPeer::Impl::ScenarioPushes() const {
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

std::shared_ptr<LiveSession> HubPeer::Impl::Newest(bool handshaken) const {
  std::lock_guard lock(mutex);
  for (auto it = infos.rbegin(); it != infos.rend(); ++it) {
    if (it->ended || (handshaken && !it->handshakeDone)) continue;
    if (auto live = live_.at(it->id).lock()) return live;
  }
  return nullptr;
}

int HubPeer::Impl::Register(std::weak_ptr<LiveSession> session) {
  std::lock_guard lock(mutex);
  const int id = static_cast<int>(infos.size()) + 1;
  infos.push_back(HubSessionInfo{id});
  live_[id] = std::move(session);
  return id;
}

void HubPeer::Impl::Update(int id, const std::function<void(HubSessionInfo&)>& change) {
  {
    std::lock_guard lock(mutex);
    change(infos[static_cast<std::size_t>(id - 1)]);
  }
  changed.notify_all();
}

void HubPeer::Impl::Record(int id, std::string text) {
  const int type = TypeOf(text);
  {
    std::lock_guard lock(mutex);
    records.push_back(HubRecord{id, std::move(text), type});
  }
  changed.notify_all();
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
  session->Enqueue(HubAction{HubAction::Kind::Write, bytes, chunk});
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
  session->Enqueue(HubAction{HubAction::Kind::Close, json::serialize(record) + kHubSeparator, 0});
  return true;
}

bool HubPeer::CloseWebSocket() {
  const auto session = impl_->Newest(false);
  if (!session) return false;
  session->Enqueue(HubAction{HubAction::Kind::CloseWebSocket, {}, 0});
  return true;
}

bool HubPeer::Drop() {
  const auto session = impl_->Newest(false);
  if (!session) return false;
  session->Enqueue(HubAction{HubAction::Kind::Drop, {}, 0});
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
