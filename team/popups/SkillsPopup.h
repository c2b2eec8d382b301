#pragma once

#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "shell/popups/BasePopup.h"
#include "game/team/PlayerTeamModel.h"

namespace Tamvire::Game::Popups {

// The skills of one player, a row per skill in the player's order. Its data
// is the player's model (std::shared_ptr<PlayerTeamModel>); either close
// button closes it.
class SkillsPopup final : public BasePopup {
 public:
  using Model = std::shared_ptr<Models::EPS::PlayerTeamModel>;

  engine::Button* CloseButton() const { return _close2.Get(); }

  engine::Handle<engine::Button> _close1;
  engine::Handle<engine::Button> _close2;
  // The row template, a NewSkillItemRenderer.
  std::string _skillsPrefab;
  engine::Handle<engine::RectTransform> _skillsContent;

 protected:
  void Awake() override;
  void UpdateData() override;

 private:
  void Fill(const Models::EPS::PlayerTeamModel& player);
};

}  // namespace Tamvire::Game::Popups
