#pragma once

#include <array>
#include <functional>
#include <memory>

#include "data/enums/DomainEnums.h"
#include "data/enums/ISlotPlayer.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shell/popups/BasePopup.h"
#include "team/captain/PressGuard.h"
#include "team/renderers/FaceSelector.h"
#include "team/renderers/PlayerRenderer.h"

namespace Tamvire::Game::Captain {

// Edits the captain's face for gold, or, in create mode, chooses the face
// and role of a new captain. It changes nothing itself: its confirm buttons
// hand the seven face parts and the role to OnApply, and the opener sends
// them. Its data is the captain (a std::shared_ptr to a PlayerTeamModel or
// another ISlotPlayer). Main thread only.
class CaptainFacePopup final : public Popups::BasePopup {
 public:
  using Role = JQW::Domain::Models::Enums::Role;
  using Face = std::array<int, 7>;
  using ApplyCallback = std::function<void(const Face& face, Role role)>;

  // The parts in face order: oval, lips, hair, beard, eyes, nose, hair colour.
  static constexpr Face FaceMin = {0, 0, -1, -1, 0, 0, 0};
  static constexpr Face FaceMax = {2, 18, 22, 8, 19, 19, 3};
  // A captain that never had a face starts from these parts and role.
  static constexpr Face NewCaptainFace = {0, 0, -1, -1, 0, 0, 0};
  static constexpr Role NewCaptainRole = Role::LeftAttacker;

  // Before the data: the create form, with the role chooser and the create button.
  void SetCreateMode();
  bool IsCreateMode() const { return _isCreateMode; }
  const Face& CurrentFace() const { return _face; }
  Role CurrentRole() const;

  ApplyCallback OnApply;

  engine::Handle<engine::Label> _title;
  engine::Handle<engine::Label> _price;
  engine::Handle<Views::Renderers::PlayerRenderer> _playerRenderer;
  std::array<engine::Handle<Views::Renderers::FaceSelector>, 7> _selectors;
  engine::Handle<Views::Renderers::FaceSelector> _selectorRole;
  engine::Handle<engine::GameObject> _roleHolder;
  engine::Handle<engine::Button> _ok;
  engine::Handle<engine::Button> _okCreate;

 protected:
  void Awake() override;
  void UpdateData() override;

 private:
  void UpdateFace();
  void Apply();

  std::shared_ptr<Network::Data::Interfaces::ISlotPlayer> _model;
  Face _face = NewCaptainFace;
  Role _role = NewCaptainRole;
  bool _isCreateMode = false;
  PressGuard applyGuard_;
};

}  // namespace Tamvire::Game::Captain
