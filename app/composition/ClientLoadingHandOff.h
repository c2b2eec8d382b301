#pragma once

#include "shell/loading/ILoadingScreenHandOff.h"

namespace app {

// The loading screen's questions, answered by the team controller of the
// current root's registry. E-mail binding is not offered until the
// deployment's account settings say so, so the e-mail popup stays closed.
class ClientLoadingHandOff final : public Tamvire::Game::Loading::ILoadingScreenHandOff {
 public:
  bool TeamInfoLoaded() override;
  std::any NyGift() override;
  void TakeNyGift() override;
  bool HasEmailAddress() override;
  bool EmailBindingAvailable() override;
  void SetUpEmailPopup(Tamvire::Game::Popups::IPopup& popup) override;
};

}  // namespace app
