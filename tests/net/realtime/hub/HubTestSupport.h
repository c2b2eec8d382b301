#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/ValueRecord.h"
#include "engine/log/Log.h"
#include "net/realtime/hub/IWSChatHost.h"
#include "net/realtime/hubclient/HubProtocol.h"

namespace hub_test {

// Writes down every service the hub client asks of the shell.
class RecordingHost final : public Network::Hub::IWSChatHost {
 public:
  bool admin = false;
  std::vector<std::string> calls;
  int storedTokens = -1;

  void ShowReloadAlert(std::string_view titleKey) override { calls.push_back("alert " + std::string(titleKey)); }
  void ReloadGame(bool randomDelay) override { calls.push_back(randomDelay ? "reload delayed" : "reload"); }
  bool IsAdmin() override { return admin; }
  void IsTechWorks(bool value) override { calls.push_back(value ? "techworks on" : "techworks off"); }
  void CurrentSingleModeTokensPayed(int count) override {
    storedTokens = count;
    calls.push_back("tokens " + std::to_string(count));
  }
};

// The warnings and errors the log receives from its creation on.
class LogLines {
 public:
  LogLines() {
    engine::Log::DeliverPending();
    id_ = engine::Log::AddListener([this](const engine::LogMessage& m) {
      lines_.push_back({m.type, m.text});
    });
  }
  ~LogLines() { engine::Log::RemoveListener(id_); }

  // The lines of that level that start with the prefix.
  std::vector<std::string> Starting(std::string_view prefix, engine::LogType type = engine::LogType::Warning) {
    engine::Log::DeliverPending();
    std::vector<std::string> out;
    for (const auto& [t, text] : lines_) {
      if (t == type && text.starts_with(prefix)) out.push_back(text);
    }
    return out;
  }

 private:
  engine::Log::ListenerId id_ = 0;
  std::vector<std::pair<engine::LogType, std::string>> lines_;
};

inline std::string ReadFixture(std::string_view target) {
  std::ifstream in(std::string(HOCKEY_HUB_FIXTURES) + "/" + std::string(target) + ".json", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// An invocation of the target with the arguments (a JSON array), as it arrives.
inline Network::Hub::HubMessage Invocation(std::string_view target, std::string_view arguments) {
  const std::string record =
      "{\"type\":1,\"target\":\"" + std::string(target) + "\",\"arguments\":" + std::string(arguments) + "}";
  auto parsed = Network::Hub::HubProtocol::ParseMessage(record);
  EXPECT_TRUE(parsed.Message.has_value()) << parsed.Error;
  return parsed.Message.value_or(Network::Hub::HubMessage{});
}

// Every value the expected document holds is in the actual one: keys of a
// record (the actual may hold more), each element of a list, numbers by
// value, everything else by its JSON text.
inline ::testing::AssertionResult Covers(const data::json::ValueRecord& expected,
                                         const data::json::ValueRecord& actual, const std::string& path = "$") {
  using Kind = data::json::ValueRecord::Kind;
  switch (expected.GetKind()) {
    case Kind::Record:
      if (!actual.IsRecord()) return ::testing::AssertionFailure() << path << ": not a record: " << actual.ToJson();
      for (const auto& key : expected.Keys()) {
        if (!actual.ContainsKey(key)) return ::testing::AssertionFailure() << path << "." << key << ": missing";
        auto inner = Covers(expected.Get(key), actual.Get(key), path + "." + key);
        if (!inner) return inner;
      }
      return ::testing::AssertionSuccess();
    case Kind::List:
      if (!actual.IsList() || actual.Size() != expected.Size()) {
        return ::testing::AssertionFailure() << path << ": " << actual.ToJson() << " for " << expected.ToJson();
      }
      for (std::size_t i = 0; i < expected.Size(); ++i) {
        auto inner = Covers(expected.At(i), actual.At(i), path + "[" + std::to_string(i) + "]");
        if (!inner) return inner;
      }
      return ::testing::AssertionSuccess();
    case Kind::Integer:
    case Kind::Double:
      if (actual.AsDouble() == expected.AsDouble()) return ::testing::AssertionSuccess();
      break;
    default:
      if (actual.ToJson() == expected.ToJson()) return ::testing::AssertionSuccess();
      break;
  }
  return ::testing::AssertionFailure() << path << ": " << actual.ToJson() << " for " << expected.ToJson();
}

}  // namespace hub_test
