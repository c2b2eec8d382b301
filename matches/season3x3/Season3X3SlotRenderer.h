#pragma once

#include <memory>
#include <optional>

#include "data/enums/DomainEnums.h"
#include "data/records/matches/Season3X3TeamDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/types/Guid.h"
#include "team/captain/PressGuard.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace Tamvire::Game::Controllers {
class SeasonController;
class TeamController;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Models::EPS {
class PlayerTeamModel;
}

namespace Tamvire::Game::Views::Renderers {
class EcheloneFieldPlayer;
class EchelonePlayerRenderer;
}  // namespace Tamvire::Game::Views::Renderers

// One of the three slots of the 3x3 team: its bonus, its level, the price of
// its next upgrade (or the maximum mark), and the slot card of the player in
// it. The upgrade button asks the season controller to raise the slot's level;
// after the server agrees the slot is drawn again and the team page reloads
// the player, whose powers the slot bonus changes.
class Season3X3SlotRenderer final : public engine::Component {
 public:
  using Role = JQW::Domain::Models::Enums::Role;
  using PlayerTeamModel = Tamvire::Game::Models::EPS::PlayerTeamModel;

  engine::Button* _upgradeSlotBtn = nullptr;
  engine::Label* _bonus = nullptr;
  engine::Label* _price = nullptr;
  engine::Label* _level = nullptr;
  engine::GameObject* _goBtn = nullptr;
  engine::GameObject* _goMax = nullptr;
  Tamvire::Game::Views::Renderers::EcheloneFieldPlayer* _fieldPlayer = nullptr;
  Tamvire::Game::Views::Renderers::EchelonePlayerRenderer* _playerRenderer = nullptr;

  using SlotTable = Network::Data::SharedList<Network::Data::DataModels::Season3x3SlotInfo>;

  // The price of the upgrade after `level`: the table row of the next level;
  // none at the last level or without a level.
  static std::optional<int> NextPrice(const SlotTable& table, std::optional<int> level);
  // Any value the server left out leaves its text empty; an unknown level
  // shows neither the upgrade nor the maximum mark.
  void SetSlotData(int id, std::optional<double> bonus, std::optional<int> level, std::optional<int> price,
                   std::optional<Role> slotRole);
  void SetPlayerData(const std::shared_ptr<PlayerTeamModel>& player);
  void OnUpgradeSlot();

  int Id() const { return _id; }
  const engine::Guid& PlayerId() const { return _playerId; }
  std::optional<int> Price() const { return _priceVal; }
  // True from an upgrade press until its reply; the button is locked meanwhile.
  bool Upgrading() const { return _upgrading; }

 protected:
  void Awake() override;

 private:
  void OnCardTap();
  void SetUpgrading(bool upgrading);

  int _id = 0;
  std::optional<Role> _slotRole;
  engine::Guid _playerId;
  std::optional<int> _priceVal;
  bool _upgrading = false;
  Tamvire::Game::Captain::PressGuard _pressGuard;
  Tamvire::Game::Controllers::SeasonController* _controller = nullptr;
  Tamvire::Game::Controllers::TeamController* _teamController = nullptr;
};
