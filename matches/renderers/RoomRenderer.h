#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/records/RoomRecords.h"
#include "data/records/TeamParts.h"
#include "data/records/competitions/RegularCupWeekDto.h"
#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace engine {
class Button;
class GameObject;
class Graphic;
class Image;
class Label;
}  // namespace engine

namespace Tamvire::Game::Controllers {
class TeamController;
}

namespace Tamvire::Game::Views::Renderers {

// The card of one room in the match-room list, the cup-room list and the
// weekly cup page: name and icon, the admitted power band, the energy and
// solo-token price, the VIP-scaled rewards, and a dark look when the club may
// not enter. The lobby page switches its solo and online looks; a tap raises
// the lobby's event of the page shown (match rooms or cup rooms) with the room
// number and the card. The lobby's own copy and a weekly cup card ignore taps.
class RoomRenderer : public engine::Component {
 public:
  using BattleRoomDto = Network::Data::ResultModels::Dtos::BattleRoomDto;
  using RegularCupDto = Network::Data::ResultModels::Dtos::RegularCupDto;
  using UpdateTeamPowerMessage = Network::Data::ResultModels::Dtos::UpdateTeamPowerMessage;

  static constexpr std::string_view PvpPlayRoomEvent = "PvpRoomPage.PlayRoom";
  static constexpr std::string_view PvpJoinRoomEvent = "PvpRoomPage.JoinRoom";
  static constexpr std::string_view CupsPlayRoomEvent = "CupsRoomPage.PlayRoom";
  static constexpr std::string_view CupsJoinRoomEvent = "CupsRoomPage.JoinRoom";
  static constexpr std::string_view ClickSound = "click";
  // The name's key is this prefix and the room number.
  static constexpr std::string_view RoomNamePrefix = "jqw.pvp.roomName.";

  engine::Image* _icon = nullptr;
  engine::Label* _roomName = nullptr;
  engine::Label* _roomReqMedia = nullptr;
  engine::Label* _roomReqEnergy = nullptr;
  engine::Label* _roomReqTokens = nullptr;
  engine::Label* _rewardPerWinMoney = nullptr;
  engine::Label* _rewardPerWinGold = nullptr;
  engine::Label* _rewardPerGoalMoney = nullptr;
  // Everything of the gold reward, shown only when the room gives gold.
  std::vector<engine::GameObject*> _goldReward;
  // The copy of the card inside the lobby; it ignores taps.
  bool _isLobby = false;
  // The solo look (at least one object) and the online look.
  std::vector<engine::GameObject*> _gosSolo;
  std::vector<engine::GameObject*> _gosOnline;
  // Element 0 is the dark overlay; the others are tinted while dark.
  std::vector<engine::Graphic*> _darkImages;
  engine::GameObject* _frame = nullptr;
  engine::Button* _button = nullptr;
  // Tint of the graphics while dark (its alpha is not used) and the overlay's colour.
  engine::Color _darkColor{0.38f, 0.38f, 0.38f, 0.5f};
  engine::Color _darkColor2{0.07f, 0.09f, 0.11f, 0.5f};

  // A match room (isTournament false) or a cup room (true).
  void SetData(const BattleRoomDto& data, bool isTournament, const Controllers::TeamController* team);
  // A weekly cup: name, icon and power band only; the rest keeps the template's look.
  void SetData(const RegularCupDto& weekCup, const Controllers::TeamController* team);
  void SwitchToSolo();
  void SwitchToOnline();
  void SetFrame(bool isOn);
  // `fast` has no effect: every colour changes at once.
  void SetDark(bool isDark, bool fast = false);
  // p = the club's TotalFootballPower; both bounds: min <= p <= max; only the
  // lower one: min <= p; no lower bound, no team or no details: false.
  bool IsAvailable(std::optional<int> min, std::optional<int> max) const;

  bool IsAvailableVal() const { return _isAvailable; }
  void IsAvailableVal(bool value) { _isAvailable = value; }
  bool HasData() const { return _data.has_value(); }
  // The room record; an empty one while the card has none.
  const BattleRoomDto& Data() const;
  const std::optional<RegularCupDto>& WeekDto() const { return _weekDto; }
  bool IsTournament() const { return _isTournament; }
  bool IsSolo() const;

  // The band rule for a power: the lobby's own check before joining.
  static bool InBand(const BattleRoomDto& room, double power);
  // TotalFootballPower of the signed-in club's details; 0 before they arrive.
  static double ClubPower(const Controllers::TeamController* team);
  // "min-max" through the power formatter: "0" without a lower bound, "∞" without an upper.
  static std::string PowerText(std::optional<int> min, std::optional<int> max);
  // The reward scaled by the VIP bonus (a whole percentage), halves to even.
  static int ScaledReward(int reward, int bonusPercent);

  // The hub's team-power message, as the card hears it while active.
  void OnUpdatePowers(std::shared_ptr<UpdateTeamPowerMessage> message);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClick();
  void ApplyAvailability();

  const Controllers::TeamController* _team = nullptr;
  std::optional<BattleRoomDto> _data;
  std::optional<RegularCupDto> _weekDto;
  bool _isTournament = false;
  bool _isAvailable = false;
  // The club's media power as of the last fill or the last message that changed it.
  std::optional<double> _seenMediaPower;
  std::map<engine::Graphic*, engine::Color> _darkImagesInitColors;
  bool _colorsTaken = false;
};

}  // namespace Tamvire::Game::Views::Renderers
