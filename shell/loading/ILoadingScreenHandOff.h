#pragma once

#include <any>

namespace Tamvire::Game::Popups {
class IPopup;
}

namespace Tamvire::Game::Loading {

// What the loading screen asks of the team controller and the e-mail
// binding, which the shell does not see. The application's composition
// implements it over the current root's registry.
class ILoadingScreenHandOff {
 public:
  virtual ~ILoadingScreenHandOff() = default;

  // The team controller holds the team information.
  virtual bool TeamInfoLoaded() = 0;
  // The pending gift as the gift popup's data; empty when there is none.
  virtual std::any NyGift() = 0;
  virtual void TakeNyGift() = 0;
  // The team has an e-mail record with a non-empty address.
  virtual bool HasEmailAddress() = 0;
  // Whether the deployment offers e-mail binding at all.
  virtual bool EmailBindingAvailable() = 0;
  // Puts the e-mail popup into its attach mode with the team's e-mail record.
  virtual void SetUpEmailPopup(Popups::IPopup& popup) = 0;
};

}  // namespace Tamvire::Game::Loading
