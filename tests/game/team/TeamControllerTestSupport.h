/*
 * Test helpers for the team wallet: one records bus events as text, the other builds a sign-in
 * result to feed a wallet. A recorder must exist before the code under test raises anything, since
 * it subscribes in its constructor. Its handlers append to one shared list, which the test reads
 * back in order.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/records/SignInResultModel.h"
#include "toolkit/events/EventsManager.h"

namespace team_test {

// The wallet's bus events in the order raised, each with its payload
// ("TeamController.goldChanged 5"); it stops listening when it goes away.
class WalletEvents {
 public:
  WalletEvents() {
    auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
    for (const char* name : {"TeamController.goldChanged", "TeamController.coinsChanged", "TeamController.fansChanged",
                             "TeamController.maxFansChanged"}) {
      // The handler owns a share of the list instead of pointing at this object. The payload is
      // cut to a whole number, so 5.9 is recorded as 5.
      bus.Add<float>(name, [seen = seen_, name](const float& duration) {
        seen->push_back(std::string(name) + " " + std::to_string(static_cast<int>(duration)));
      });
    }
    for (const char* name : {"TeamController.energyChanged", "TeamController.CurrentActionStateChanged",
                             "TeamController.PowersChanged", "Event.OnStatsChanged", "TeamController.VipPrizeAlert"}) {
      bus.Add<>(name, [seen = seen_, name] { seen->push_back(name); });
    }
  }
  ~WalletEvents() { ZRTools::EventsSystem::EventsManager::Instance().Clear(); }

  // This is the live list, so later events show up through the same reference.
  const std::vector<std::string>& Seen() const { return *seen_; }
  void Clear() { seen_->clear(); }

 private:
  std::shared_ptr<std::vector<std::string>> seen_ = std::make_shared<std::vector<std::string>>();
};

// A sign-in result with a wallet and no player record.
inline BrelloqDraskel::Data::ResultModels::SignInResultModel SignIn(int gold, int money, int energy = 40) {
  // Id, names and the material count of 12 are fixed, so tests can assert on them.
  BrelloqDraskel::Data::ResultModels::SignInResultModel result;
  result.Id = engine::Guid::Parse("5d6e7f80-91a2-4b3c-8d4e-5f60718293a4");
  result.UserName = "wolves@example.org";
  result.TeamName = "Ice Wolves";
  result.Gold = gold;
  result.Money = money;
  result.Energy = energy;
  result.PartyMaterial = 12;
  return result;
}

}  // namespace team_test
