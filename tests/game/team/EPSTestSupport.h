/*
 * Supplies the squad tests with a full club record read from disk, Ids that match the records in
 * it, and a minimal game root. ClubFixture reads and deserializes the file, Player and Staff
 * rebuild the Ids used in it, and Short turns an Id back into two digits for comparison.
 * ControllersRoot lets a controller find its siblings without a running game.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/json/Json.h"
#include "data/records/TeamDto.h"
#include "engine/types/Guid.h"
#include "shell/controllers/IGameRoot.h"

namespace team_test {

// The directory comes from the HOCKEY_PEER_FIXTURES macro. The stream is not checked, so a missing
// file yields an empty string rather than an error.
inline std::string ReadPeerFixture(const std::string& path) {
  std::ifstream file(std::filesystem::path(HOCKEY_PEER_FIXTURES) / path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The full club of tests/peer/fixtures/Club/GetTeamDetails.json.
inline JQW::Application::Managers::DTOs::TeamDto ClubFixture() {
  auto read = data::json::Deserialize<JQW::Application::Managers::DTOs::TeamDto>(
      ReadPeerFixture("Club/GetTeamDetails.json"));
  // A failed read gives a default record and drops the parse error, so a broken fixture shows up
  // as failed expectations in the calling test.
  return read ? read.Value : JQW::Application::Managers::DTOs::TeamDto{};
}

// The fixture players' Ids end in their number: Player(7) is "...000000000007".
inline engine::Guid Player(int number) {
  // Two digits complete the last group of twelve, so the number must lie between 0 and 99.
  const std::string tail = (number < 10 ? "0" : "") + std::to_string(number);
  return engine::Guid::Parse("c1000000-0000-4000-8000-0000000000" + tail);
}
// Only one digit is left for the number, so it must be 0 to 9, and kind must be a hex digit:
// Staff('d', 3) starts with d1 and ends in 3.
inline engine::Guid Staff(char kind, int number) {
  return engine::Guid::Parse(std::string(1, kind) + "1000000-0000-4000-8000-00000000000" + std::to_string(number));
}
// The last two digits of an Id.
inline std::string Short(const engine::Guid& id) { return id.ToString().substr(34); }

// A root that only answers the controller look-up.
class ControllersRoot final : public Tamvire::Game::Controllers::IGameRoot {
 public:
  // The root keeps plain pointers and owns none of them, so the controllers must outlive it.
  explicit ControllersRoot(std::vector<Tamvire::Game::Controllers::IGameController*> controllers)
      : controllers_(std::move(controllers)) {}
  bool IsPaused() const override { return false; }
  bool IsGameScreen() const override { return true; }
  bool IsGameStarted() const override { return true; }
  void IsGameStarted(bool) override {}
  Tamvire::Game::IGSManager* NetManager() const override { return nullptr; }
  Tamvire::Game::IGSAuthentication* Authtorization() const override { return nullptr; }
  // The coroutine is dropped and never runs, so code waiting for one to finish gets nowhere with
  // this root.
  void StartCoroutine(engine::Coroutine) override {}
  void RestartEvent() override {}
  const std::string& DeviceId() override { return deviceId_; }
  const std::vector<Tamvire::Game::Controllers::IGameController*>& Controllers() const override {
    return controllers_;
  }

 private:
  std::vector<Tamvire::Game::Controllers::IGameController*> controllers_;
  std::string deviceId_ = "n/a";
};

}  // namespace team_test
