#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "game/matches/MatchPlayerModel.h"
#include "shell/popups/BasePopup.h"
#include "toolkit/effects/LogoImage.h"

namespace Tamvire::Game::Popups {

// The notice of an older single-rival match: the other club's tinted logo,
// its name and level. Its data is the club (Models::MatchPlayerModel).
class MatchNotificationPopup final : public BasePopup {
 public:
  engine::Handle<UI::Components::LogoImage> logo;
  engine::Handle<engine::Label> teamInfoLabel;
  engine::Handle<engine::Label> levelLabel;

  const Models::MatchPlayerModel& Model() const { return model; }

 protected:
  void UpdateData() override;

 private:
  Models::MatchPlayerModel model;
};

}  // namespace Tamvire::Game::Popups
