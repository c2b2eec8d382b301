#include "matches/renderers/RoomRenderer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/team/TeamController.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

constexpr std::string_view kJoinRoomEvent = "PvpRoomPage.JoinRoom";
constexpr std::string_view kPlayRoomEvent = "PvpRoomPage.PlayRoom";

}  // namespace

double RoomRenderer::ClubPower(const Controllers::TeamController* team) {
  if (!team || !team->CurrentTeamInfo() || !team->CurrentTeamInfo()->Team) return 0;
  return team->CurrentTeamInfo()->Team->TotalFootballPower;
}

bool RoomRenderer::InBand(const BattleRoomDto& room, double power) {
  if (!room.MinMediaPower) return false;
  return power >= *room.MinMediaPower && (!room.MaxMediaPower || power <= *room.MaxMediaPower);
}

void RoomRenderer::Awake() {
  if (_button) _button->onClick().AddListener([this] { OnClick(); });
}

void RoomRenderer::SetData(const BattleRoomDto& data, bool, const Controllers::TeamController* team) {
  data_ = data;
  const double power = ClubPower(team);
  isAvailable_ = InBand(data, power);
  if (_name) {
    _name->text(ZRTools::Localization::LocaleManager::Instance().GetText("jqw.pvp.roomName." +
                                                                          std::to_string(data.RoomNumber)));
  }
  if (_power) {
    _power->text(std::to_string(data.MinMediaPower.value_or(0)) + " - " +
                 (data.MaxMediaPower ? std::to_string(*data.MaxMediaPower) : std::string("∞")));
  }
  if (_cost) _cost->text(data.SingleMatchCost ? std::to_string(*data.SingleMatchCost) : std::string());
}

void RoomRenderer::SwitchToOnline() {
  solo_ = false;
  if (_onlineFace) _onlineFace->SetActive(true);
  if (_soloFace) _soloFace->SetActive(false);
}

void RoomRenderer::SwitchToSolo() {
  solo_ = true;
  if (_onlineFace) _onlineFace->SetActive(false);
  if (_soloFace) _soloFace->SetActive(true);
}

void RoomRenderer::OnClick() {
  if (isLobby) return;
  RoomRenderer* self = this;
  ZRTools::EventsSystem::EventsManager::Instance().Call(solo_ ? kPlayRoomEvent : kJoinRoomEvent, data_.RoomNumber,
                                                        self);
}

}  // namespace Tamvire::Game::Views::Renderers
