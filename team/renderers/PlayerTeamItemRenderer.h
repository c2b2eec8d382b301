#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/team/PlayerTeamModel.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"

namespace Tamvire::Game::Views::Renderers {

// An older list row of one squad player: the shirt number and the role over
// a picture drawn with the hue-saturation material, grey while the row is
// not active. A tap on the picture asks the team page to show the player's
// cards. No screen creates it.
class PlayerTeamItemRenderer final : public engine::Component {
 public:
  using Model = std::shared_ptr<Models::EPS::PlayerTeamModel>;

  static constexpr std::string_view ChangePlayerEvt = "ChangePlayerEvt";

  void SetData(Model model);
  // Full colour when active, grey otherwise, applied at the end of the frame.
  void UpdateState(bool isActive);
  const Model& GetModel() const { return _model; }

  engine::Handle<UI::Components::LogoImage> mainImage;
  engine::Handle<UI::Components::HSVShaderTuner> mainImageTuner;
  engine::Handle<engine::Button> mainImageButton;
  engine::Handle<engine::Label> numberText;
  engine::Handle<engine::Label> role;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void DrawNumber();
  void Unsubscribe();

  Model _model;
};

}  // namespace Tamvire::Game::Views::Renderers
