/*
 * Loads a player's face into a working copy, lets the choosers change it and hands it to OnApply.
 * UpdateData fills the copy and gives each chooser its value, range and callback; from then on a
 * change runs UpdateFace, which reads the choosers back and redraws the preview. The player itself
 * is only read.
 */
#include "team/captain/CaptainFacePopup.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/ui/RichText.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "team/captain/CaptainStyle.h"
#include "game/team/TeamController.h"
#include "game/team/PlayerTeamModel.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Captain {

namespace {

using S = CaptainStyle;
using SlotPlayer = std::shared_ptr<Network::Data::Interfaces::ISlotPlayer>;

Controllers::TeamController* Team() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<Controllers::TeamController>() : nullptr;
}

// any_cast matches the exact stored type, so a pointer to PlayerTeamModel needs its own attempt
// before it can convert to the interface pointer. Other contents give null.
SlotPlayer ModelOf(const std::any& data) {
  if (const auto* player = std::any_cast<std::shared_ptr<Models::EPS::PlayerTeamModel>>(&data)) return *player;
  if (const auto* player = std::any_cast<SlotPlayer>(&data)) return *player;
  return nullptr;
}

}  // namespace

void CaptainFacePopup::Awake() {
  if (_ok) _ok->onClick().AddListener([this] { Apply(); });
  if (_okCreate) _okCreate->onClick().AddListener([this] { Apply(); });
  if (_okCreate) _okCreate->gameObject().SetActive(false);
  if (_roleHolder) _roleHolder->SetActive(false);
}

// Must follow Awake, which would hide the create button and the role holder again.
void CaptainFacePopup::SetCreateMode() {
  _isCreateMode = true;
  if (_ok) _ok->gameObject().SetActive(false);
  if (_okCreate) _okCreate->gameObject().SetActive(true);
  if (_roleHolder) _roleHolder->SetActive(true);
}

CaptainFacePopup::Role CaptainFacePopup::CurrentRole() const {
  return _selectorRole ? _selectorRole->ValueRole() : _role;
}

void CaptainFacePopup::UpdateData() {
  _model = ModelOf(_data);
  if (!_model) {
    engine::Log::Warning("CaptainFacePopup: its data is not a player");
    return;
  }
  if (_playerRenderer) _playerRenderer->SetData(*_model, false);
  const int price = GameData::GSConstData().CaptainFacePrice();
  if (_price) _price->text(std::to_string(price));
  Controllers::TeamController* team = Team();
  // The price limits only the edit button; the create button's state is not touched here.
  if (_ok) _ok->interactable(team != nullptr && team->CanBuyForGold(price));
  if (_title) {
    // The club's name is the player's own text: escaped, it shows as typed
    // and cannot add tags to the title.
    std::string name;
    if (team != nullptr && team->TeamData() != nullptr) name = team->TeamData()->TeamInfo().Name();
    const auto& locale = ZRTools::Localization::LocaleManager::Instance();
    _title->text(locale.GetText(_isCreateMode ? S::TitleCreateKey : S::TitleEditKey,
                                {engine::FormatArg(engine::EscapeRichText(name))}));
  }
  // An oval of -1 marks a player without a face, so his other parts and his role are not read.
  if (_model->FaceOval() == -1) {
    _face = NewCaptainFace;
    _role = NewCaptainRole;
  } else {
    _face = {_model->FaceOval(), _model->FaceLips(), _model->FaceHair(), _model->FaceBeard(),
             _model->FaceEyes(), _model->FaceNose(), _model->FaceColor()};
    _role = _model->Role();
  }
  for (std::size_t i = 0; i < _selectors.size(); ++i) {
    if (_selectors[i]) _selectors[i]->Set(_face[i], FaceMin[i], FaceMax[i], [this] { UpdateFace(); });
  }
  if (_selectorRole) _selectorRole->Set(_role, [this] { UpdateFace(); });
  if (_roleHolder) _roleHolder->SetActive(_isCreateMode);
  UpdateFace();
}

void CaptainFacePopup::UpdateFace() {
  for (std::size_t i = 0; i < _selectors.size(); ++i) {
    // A missing chooser leaves its part as UpdateData loaded it.
    if (_selectors[i]) _face[i] = _selectors[i]->Value();
  }
  if (_playerRenderer) {
    // SetFace takes oval, hair, eyes, nose, beard, lips, colour, not the array's order. The parts
    // are plain ints, so the compiler would not notice a mix-up.
    _playerRenderer->SetFace(_face[0], _face[2], _face[4], _face[5], _face[3], _face[1], _face[6], CurrentRole());
  }
}

void CaptainFacePopup::Apply() {
  // OnApply is tested first, so a press without a handler does not reach the guard.
  if (OnApply && applyGuard_.Allow()) OnApply(_face, CurrentRole());
}

}  // namespace Tamvire::Game::Captain
