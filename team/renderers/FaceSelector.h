#pragma once

#include <functional>
#include <vector>

#include "data/enums/DomainEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Views::Renderers {

// The previous/next chooser of the captain face and captain role popups. In
// number mode it steps a face variant between two bounds; in role mode it
// steps through a list of field roles. Each step redraws the value and tells
// the callback.
class FaceSelector final : public engine::Component {
 public:
  using Role = JQW::Domain::Models::Enums::Role;
  using Callback = std::function<void()>;

  // Number mode with the given value, bounds and callback.
  void Set(int val, int min, int max, Callback callback);
  // Role mode: the value is the role's position in the list (0 for a role
  // that is not listed), the bounds the whole list.
  void Set(Role val, Callback callback);
  // Role mode for a second role: takes `val` out of the list, so the choice
  // differs from it, and starts at the first remaining role.
  void Set(Role val);

  int Value() const { return _val; }
  // The role at the value's position; the first role when none is there.
  Role ValueRole() const;
  const std::vector<Role>& Roles() const { return _roles; }

  void Previous();
  void Next();

  engine::Handle<engine::Button> _btnPrev;
  engine::Handle<engine::Button> _btnNext;
  engine::Handle<engine::Label> _value;

 protected:
  void Awake() override;

 private:
  void Redraw();
  void Step(int delta);

  int _rangeMin = 0;
  int _rangeMax = 0;
  int _val = 0;
  bool _isRoleMode = false;
  std::vector<Role> _roles = {Role::LeftAttacker,  Role::CentralAttacker, Role::RightAttacker,
                              Role::LeftDefender,  Role::RightDefender,   Role::GoalKeeper};
  Callback _onValueChanged;
};

}  // namespace Tamvire::Game::Views::Renderers
