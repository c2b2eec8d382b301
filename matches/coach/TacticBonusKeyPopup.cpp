/*
 * Keeps five skill toggles, their locks and the yes button in step with the two-key limit.
 * UpdateData stores the coach and copies its key flags into the toggles; Start reads that stored
 * coach, so the data must be in place by then. From then on a switched toggle runs
 * OnChangeTacticBonus, which recounts the whole set, and AllSelectedKeys and Keys read the choice
 * straight from the toggles.
 */
#include "matches/coach/TacticBonusKeyPopup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace Tamvire::Game::Popups {

std::array<engine::Toggle*, 5> TacticBonusKeyPopup::Toggles() const {
  return {_train.Get(), _motivation.Get(), _attack.Get(), _defense.Get(), _goalkeeper.Get()};
}

// Data of another type, or none, makes the cast give null; the coach is then dropped and the
// toggles go off. They are set without notifying, so filling them does not count as a change by
// the user.
void TacticBonusKeyPopup::UpdateData() {
  const Coach* coach = std::any_cast<Coach>(&_data);
  _mainCoach = coach != nullptr ? *coach : nullptr;
  const Models::EPS::EmployeeModel* c = _mainCoach.get();
  const std::pair<engine::Toggle*, bool> keys[] = {
      {_train.Get(), c != nullptr && c->SkillPhysicalKey()},
      {_attack.Get(), c != nullptr && c->SkillAttackKey()},
      {_defense.Get(), c != nullptr && c->SkillDefenseKey()},
      {_goalkeeper.Get(), c != nullptr && c->SkillGoalkeeperKey()},
      {_motivation.Get(), c != nullptr && c->SkillMotivationKey()},
  };
  for (const auto& [toggle, on] : keys) {
    if (toggle != nullptr) toggle->SetIsOnWithoutNotify(on);
  }
}

void TacticBonusKeyPopup::Start() {
  for (engine::Toggle* toggle : Toggles()) {
    if (toggle != nullptr) toggle->onValueChanged().AddListener([this](bool isOn) { OnChangeTacticBonus(isOn); });
  }
  const Models::EPS::EmployeeModel* c = _mainCoach.get();
  const bool hasKey = c != nullptr && (c->SkillPhysicalKey() || c->SkillAttackKey() || c->SkillDefenseKey() ||
                                       c->SkillGoalkeeperKey() || c->SkillMotivationKey());
  if (_price) _price->SetActive(hasKey);
  OnChangeTacticBonus(false);
  // The keys the coach already has are no change to confirm.
  if (_basePopupControls.yesButton) _basePopupControls.yesButton->interactable(false);
}

void TacticBonusKeyPopup::OnChangeTacticBonus(bool /*isOn*/) {
  // Counting afresh keeps this independent of which toggle fired. With two on, the three others
  // lock but those two stay usable, so one can be switched off to free the rest.
  int on = 0;
  for (const engine::Toggle* toggle : Toggles()) on += toggle != nullptr && toggle->isOn() ? 1 : 0;
  const bool full = on >= MaxKeys;
  for (engine::Toggle* toggle : Toggles()) {
    if (toggle != nullptr) toggle->interactable(!full || toggle->isOn());
  }
  if (_basePopupControls.yesButton) _basePopupControls.yesButton->interactable(full);
}

std::vector<TacticBonusKeyPopup::Skill> TacticBonusKeyPopup::AllSelectedKeys() const {
  const std::pair<engine::Toggle*, Skill> order[] = {
      {_train.Get(), Skill::Physical}, {_motivation.Get(), Skill::Motivation}, {_attack.Get(), Skill::Attack},
      {_defense.Get(), Skill::Defense}, {_goalkeeper.Get(), Skill::Goalkeeper},
  };
  std::vector<Skill> keys;
  for (const auto& [toggle, skill] : order) {
    if (toggle != nullptr && toggle->isOn()) keys.push_back(skill);
  }
  return keys;
}

std::vector<TacticBonusKeyPopup::Skill> TacticBonusKeyPopup::Keys() const {
  std::vector<Skill> keys = AllSelectedKeys();
  if (keys.size() > MaxKeys) {
    engine::Log::Error("YOU CAN SELECT !!! ONLY 2 SKILLS AS KEY");
    // The order of AllSelectedKeys decides what survives: physical, attack and defence shrink to
    // physical and attack.
    keys.resize(MaxKeys);
  }
  return keys;
}

// The listeners capture this, so they are taken off before the base class tears the popup down.
void TacticBonusKeyPopup::OnDestroy() {
  for (engine::Toggle* toggle : Toggles()) {
    if (toggle != nullptr) toggle->onValueChanged().RemoveAllListeners();
  }
  BasePopup::OnDestroy();
}

}  // namespace Tamvire::Game::Popups
