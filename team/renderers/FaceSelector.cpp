/*
 * Steps a value between two bounds with two buttons, the value being either a number or a position
 * in a list of roles. Each Set overload picks the mode, stores the value and bounds, and ends in
 * Redraw. Clicks go through Step, which has no bounds check: Redraw disables the button at a
 * bound, and that keeps clicks in range.
 */
#include "team/renderers/FaceSelector.h"

#include <algorithm>
#include <string>

#include "data/json/EnumTable.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Renderers {

using ZRTools::Localization::LocaleManager;

void FaceSelector::Awake() {
  if (_btnPrev) _btnPrev->onClick().AddListener([this] { Previous(); });
  if (_btnNext) _btnNext->onClick().AddListener([this] { Next(); });
}

void FaceSelector::Set(int val, int min, int max, Callback callback) {
  _isRoleMode = false;
  _val = val;
  _rangeMin = min;
  _rangeMax = max;
  _onValueChanged = std::move(callback);
  Redraw();
}

void FaceSelector::Set(Role val, Callback callback) {
  _isRoleMode = true;
  const auto at = std::find(_roles.begin(), _roles.end(), val);
  _val = at != _roles.end() ? static_cast<int>(at - _roles.begin()) : 0;
  _rangeMin = 0;
  // An empty list gives a maximum of -1, so at value 0 both buttons are disabled.
  _rangeMax = static_cast<int>(_roles.size()) - 1;
  _onValueChanged = std::move(callback);
  Redraw();
}

void FaceSelector::Set(Role val) {
  _isRoleMode = true;
  // Taking one of the six initial roles out leaves positions 0 to 4.
  std::erase(_roles, val);
  _val = 0;
  _rangeMin = 0;
  _rangeMax = static_cast<int>(_roles.size()) - 1;
  Redraw();
}

FaceSelector::Role FaceSelector::ValueRole() const {
  if (_val >= 0 && _val < static_cast<int>(_roles.size())) return _roles[static_cast<std::size_t>(_val)];
  return _roles.empty() ? Role{} : _roles.front();
}

void FaceSelector::Previous() { Step(-1); }

void FaceSelector::Next() { Step(1); }

void FaceSelector::Step(int delta) {
  _val += delta;
  Redraw();
  if (_onValueChanged) _onValueChanged();
}

void FaceSelector::Redraw() {
  if (_value) {
    const LocaleManager& locale = LocaleManager::Instance();
    if (_isRoleMode) {
      _value->text(locale.GetText("jqw.players.state." + data::json::EnumToString(ValueRole())));
    } else {
      // The text gets the value plus one: 0 passes 1, while -1 takes the other key and passes 0.
      _value->text(locale.GetText(_val < 0 ? "face.variant0" : "face.variant", {_val + 1}));
    }
  }
  if (_btnPrev) _btnPrev->interactable(_val > _rangeMin);
  if (_btnNext) _btnNext->interactable(_val < _rangeMax);
}

}  // namespace Tamvire::Game::Views::Renderers
