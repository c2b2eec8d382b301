#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/enums/DataEnums.h"
#include "data/models/TeamInfoModel.h"
#include "data/records/SignInResultModel.h"
#include "engine/types/Guid.h"

namespace Tamvire::Game::Models {

// The signed-in club as the wallet sees it: its team information and the
// balances read and written through the information's view record, so that
// every holder of that record sees the same values. The model raises no
// event; the team controller raises the balance events. Main thread only.
class TeamModel {
 public:
  using UserEnergyLot = Network::Data::ResultModels::UserEnergyLot;

  explicit TeamModel(const engine::Guid& userId) : teamInfo_(userId) {}

  TeamInfoModel& TeamInfo() { return teamInfo_; }
  const TeamInfoModel& TeamInfo() const { return teamInfo_; }

  int fans() const { return View().Fans; }
  void fans(int value) { View().Fans = value; }
  int energy() const { return View().Energy; }
  void energy(int value) { View().Energy = value; }
  int coins() const { return View().CoinCount; }
  void coins(int value) { View().CoinCount = value; }
  int gold() const { return View().GoldCount; }
  void gold(int value) { View().GoldCount = value; }
  int material() const { return View().PartyMaterialCount; }
  void material(int value) { View().PartyMaterialCount = value; }

  BrelloqDraskel::Data::Enums::RankTypeEnum rank = BrelloqDraskel::Data::Enums::RankTypeEnum::Beginner;
  Network::Data::SharedList<UserEnergyLot> EnergyLots;
  int LotsRestorePrice = 0;

  std::string ToString() const { return "name: " + teamInfo_.Name(); }

 private:
  BrelloqDraskel::Data::DataModels::UserDataModel& View() const { return *teamInfo_.UserInfo(); }

  TeamInfoModel teamInfo_;
};

}  // namespace Tamvire::Game::Models
