#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Toggle.h"
#include "shell/popups/BasePopup.h"
#include "game/team/EmployeeModel.h"

namespace Tamvire::Game::Popups {

// Marks two of the main coach's five skills as key skills. Once two are on,
// the others lock until one is switched off; the yes button needs exactly
// that and a change since the popup opened. Its data is the coach
// (std::shared_ptr<EmployeeModel>).
class TacticBonusKeyPopup final : public BasePopup {
 public:
  using Coach = std::shared_ptr<Models::EPS::EmployeeModel>;
  using Skill = Models::EPS::EmployeeModel::Skill;

  static constexpr int MaxKeys = 2;

  // The keys switched on, in the order physical, motivation, attack,
  // defence, goalkeeper.
  std::vector<Skill> AllSelectedKeys() const;
  // At most the first two of them.
  std::vector<Skill> Keys() const;
  void OnChangeTacticBonus(bool isOn);
  const Coach& MainCoach() const { return _mainCoach; }

  engine::Handle<engine::Toggle> _train;
  engine::Handle<engine::Toggle> _motivation;
  engine::Handle<engine::Toggle> _attack;
  engine::Handle<engine::Toggle> _defense;
  engine::Handle<engine::Toggle> _goalkeeper;
  engine::Handle<engine::GameObject> _price;

 protected:
  void Start() override;
  void UpdateData() override;
  void OnDestroy() override;

 private:
  std::array<engine::Toggle*, 5> Toggles() const;

  Coach _mainCoach;
};

}  // namespace Tamvire::Game::Popups
