#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/json/ValueRecord.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "shell/controllers/ICheckMessages.h"
#include "shell/controllers/IGSResponceHandler.h"
#include "shell/network/GSClientLogger.h"
#include "shell/network/IGSManager.h"
#include "shell/signin/IGSAuthentication.h"

namespace Tamvire::Game {

class GSAuthorizationBehavior;

// The network manager, a component the root adds to itself at start-up. Two
// seconds after it starts it signs in through the sign-in component of its
// object and retries a failed sign-in every second without limit. It applies
// an accepted result to the session data, hands it to the response
// controllers one per frame, then raises OnUserAuthenticatedEvent. Each frame
// it advances the game timer, and every five seconds it checks reachability
// and announces a change on the bus. Main thread only.
class GSManager : public engine::Component, public IGSManager {
 public:
  engine::Event<> OnUserAuthenticatedEvent;
  // Set by the root at start, in registry order; the root owns the controllers.
  std::vector<Controllers::IGSResponceHandler*> responceControllers;
  std::vector<Controllers::ICheckMessages*> checkMessageControllers;
  float checkInternetDelaySeconds = 5;

  // Logs each journal message; the root switches it on once its controllers
  // are initialised.
  static inline bool VerboseLog = false;

  // How many sign-in attempts in a row got no answer from the server (the
  // connection failed or timed out); an answer of any kind resets it. The
  // client's run options read it to end a scripted run at once.
  static int UnansweredSignIns() { return unansweredSignIns_; }

  GSClientLogger* Logger() override;
  bool InternetExist() const override { return internetExist_; }
  void RunLogEventRequest(const std::string& request, std::function<void()> callback,
                          const std::string& errorMsg, bool isBackgroundRequest) override;
  void RunCustomLogEventRequest(const std::string& request, std::function<void()> callback,
                                bool isBackgroundRequest) override;

  // Offers the pending journal messages to the check-message controllers.
  // Nothing in the client fills the list, so this normally does nothing.
  void UpdateFromTeamJournal();
  // Tests: pending journal messages as the older backend delivered them.
  void SetPendingJournalForTests(std::vector<data::json::ValueRecord> messages) {
    lastActionsData_ = std::move(messages);
  }

  // The journal requests of the older backend: they build nothing and send nothing.
  void SendRestartEvent(int rewardsCount, bool isbkg);
  void CheckAndLoadJournalActions();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Coroutine LoginCoroutine(float delay);
  void OnLoginResultHandler(const SignInResult& result);
  engine::Coroutine InitControllers(
      std::shared_ptr<BrelloqDraskel::Data::ResultModels::SignInResultModel> loginData);
  void CheckInternetConnection();

  float internetCheckDelaySeconds_ = 5;
  bool internetExist_ = true;
  std::optional<std::vector<data::json::ValueRecord>> lastActionsData_;
  engine::Handle<GSClientLogger> logger_;
  engine::Handle<GSAuthorizationBehavior> authtorization_;
  static inline int unansweredSignIns_ = 0;
};

}  // namespace Tamvire::Game
