/*
 * Holds handles to the registered toggles and keeps the one-on rule by calling back into them.
 * Toggle::Set reports a turn-on through NotifyToggleOn, which sets the other members off and so
 * re-enters Set on them. Registration order decides which member counts as first.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

// Returns a separate list without dead handles, so a listener that registers or unregisters
// toggles during a loop doesn't disturb the iteration.
std::vector<Toggle*> ToggleGroup::Members() const {
  std::vector<Toggle*> out;
  for (const auto& handle : toggles_) {
    if (Toggle* t = handle.Get()) out.push_back(t);
  }
  return out;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (toggle == nullptr) return;
  for (Toggle* t : Members()) {
    if (t == toggle) return;
  }
  toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  // Entries whose toggle no longer exists are dropped in the same pass.
  std::erase_if(toggles_,
                [toggle](const Handle<Toggle>& h) { return h.Get() == nullptr || h.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  for (Toggle* t : Members()) {
    if (t == toggle) continue;
    if (sendCallback) {
      t->isOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  const auto members = Members();
  return std::any_of(members.begin(), members.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* t : Members()) {
    if (t->isOn()) on.push_back(t);
  }
  return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  const auto on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool old = allowSwitchOff_;
  // Without this, Toggle::Set would turn the last member back on, finding none on and switching
  // off not allowed.
  allowSwitchOff_ = true;
  for (Toggle* t : Members()) {
    if (sendCallback) {
      t->isOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
  allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
  const auto members = Members();
  if (!allowSwitchOff_ && !AnyTogglesOn() && !members.empty()) members.front()->isOn(true);
}

}  // namespace engine
