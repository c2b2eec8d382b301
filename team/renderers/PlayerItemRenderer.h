#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/team/PlayerTeamModel.h"

namespace Tamvire::Game::Views::Renderers {

// The older squad row of one player: the shirt number, a card slot icon per
// available slot tinted by the card in it, the rank on its colour, and the
// buttons that open the skill-points and player settings popups. No screen
// creates it.
class PlayerItemRenderer final : public engine::Component {
 public:
  using Model = std::shared_ptr<Models::EPS::PlayerTeamModel>;

  static constexpr std::string_view OnApplySkillPointsPlayer = "OnApplySkillPointsPlayer";
  static constexpr std::string_view OnResetLocalSkillPointsPlayer = "OnResetLocalSkillPointsPlayer";

  void SetModel(Model model, int index);
  void OpenSkillsPopup();
  void OpenChangeInfoPopup();
  const std::vector<engine::Handle<engine::Image>>& CardIcons() const { return cardIcons_; }

  engine::Handle<engine::Label> numberText;
  std::vector<engine::Handle<engine::Button>> skillsButtons;
  engine::Handle<engine::Button> changeInfoButton;
  engine::Handle<engine::Button> playerIcon;
  // Holds the card slot icons, one image per child.
  engine::Handle<engine::GameObject> cardPanel;
  engine::Handle<engine::Label> rankText;
  engine::Handle<engine::Image> rankBackground;
  engine::Handle<engine::Image> backgroundImage;

 protected:
  void OnDestroy() override;

 private:
  void Draw();
  void Unsubscribe();
  void WireButtons();

  Model _model;
  int _index = 0;
  std::vector<engine::Handle<engine::Image>> cardIcons_;
  bool wired_ = false;
};

}  // namespace Tamvire::Game::Views::Renderers
