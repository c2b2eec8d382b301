#pragma once

#include "data/enums/DomainEnums.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "shell/popups/BasePopup.h"
#include "team/renderers/FaceSelector.h"

namespace Tamvire::Game::Captain {

// Chooses the role of the captain's new second role (the create form), or
// confirms switching the captain to his other role (the swap form: two role
// toggles, yes usable only while the other role is on). The opener sets the
// yes callback, which reads SelectedRole in the create form. Main thread only.
class CaptainCreateSecondRolePopup final : public Popups::BasePopup {
 public:
  using Role = JQW::Domain::Models::Enums::Role;

  // The create form: the chooser offers every field role but the present one.
  CaptainCreateSecondRolePopup& SetDataRole(Role captainRole);
  // The swap form: `role1` the present role, `role2` the other one.
  CaptainCreateSecondRolePopup& SetDataRole(Role role1, Role role2);
  Role SelectedRole() const;
  bool IsSwapForm() const { return _isSwap; }

  engine::Handle<Views::Renderers::FaceSelector> _roleSelector;
  engine::Handle<engine::Toggle> _toggleFirst;
  engine::Handle<engine::Toggle> _toggleSecond;
  engine::Handle<engine::Label> _toggleFirstLabel;
  engine::Handle<engine::Label> _toggleSecondLabel;
  engine::Handle<engine::GameObject> _createForm;
  engine::Handle<engine::GameObject> _swapForm;

 protected:
  void Awake() override;

 private:
  void SetYesInteractable(bool value);

  Role _initRole{};
  bool _isSwap = false;
};

}  // namespace Tamvire::Game::Captain
