#pragma once

#include <string_view>

#include "data/records/RoomRecords.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace Tamvire::Game::Controllers {
class TeamController;
}

namespace Tamvire::Game::Views::Renderers {

// One room card of the matches page: the room's name, its club power band
// ("∞" without a maximum) and an online or a solo face. A tap on a card of
// the list raises "PvpRoomPage.JoinRoom" (online face) or
// "PvpRoomPage.PlayRoom" (solo face) with the room number and the card; the
// lobby's card ignores taps.
class RoomRenderer : public engine::Component {
 public:
  using BattleRoomDto = Network::Data::ResultModels::Dtos::BattleRoomDto;

  engine::Label* _name = nullptr;
  engine::Label* _power = nullptr;
  engine::Label* _cost = nullptr;
  engine::GameObject* _onlineFace = nullptr;
  engine::GameObject* _soloFace = nullptr;
  engine::Button* _button = nullptr;
  bool isLobby = false;

  void SetData(const BattleRoomDto& data, bool isTournament, const Controllers::TeamController* team);
  void SwitchToOnline();
  void SwitchToSolo();
  // The club power lies in the room's band (a room without a minimum admits nobody).
  bool IsAvailableVal() const { return isAvailable_; }
  const BattleRoomDto& Data() const { return data_; }
  static bool InBand(const BattleRoomDto& room, double power);
  // TotalFootballPower of the signed-in club's details; 0 before they arrive.
  static double ClubPower(const Controllers::TeamController* team);

 protected:
  void Awake() override;

 private:
  void OnClick();

  BattleRoomDto data_;
  bool isAvailable_ = false;
  bool solo_ = false;
};

}  // namespace Tamvire::Game::Views::Renderers
