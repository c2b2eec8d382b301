/*
 * Signs the player in, spreads the result through the client and watches the connection. Start
 * launches LoginCoroutine, whose result comes back in OnLoginResultHandler: a failure launches the
 * coroutine again, while a success fills the session data and goes on to InitControllers. Update
 * runs independently of this chain and drives the game timer and the reachability check.
 * internetExist_ is shared by both paths, and bus events are sent when it changes.
 */
#include "shell/network/GSManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/platform/Reachability.h"
#include "net/rest/HttpResponse.h"
#include "shell/session/GameData.h"
#include "shell/session/GlobalEventTypes.h"
#include "shell/session/LogText.h"
#include "shell/signin/GSAuthorizationBehavior.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/timer/GameTimer.h"
#include "shell/loading/FixedWaits.h"

namespace Tamvire::Game {

using ZRTools::EventsSystem::EventsManager;

// The countdown starts full, so the first reachability check comes one whole interval after
// waking.
void GSManager::Awake() { internetCheckDelaySeconds_ = checkInternetDelaySeconds; }

void GSManager::Start() {
  logger_ = engine::Handle<GSClientLogger>(GetComponent<GSClientLogger>());
  StartCoroutine(LoginCoroutine(2));
}

// The logger is looked up again while the handle is empty, so a call before Start, or before the
// component was added, does no lasting harm.
GSClientLogger* GSManager::Logger() {
  if (!logger_) logger_ = engine::Handle<GSClientLogger>(GetComponent<GSClientLogger>());
  return logger_.Get();
}

void GSManager::RunLogEventRequest(const std::string&, std::function<void()>, const std::string&, bool) {}

void GSManager::RunCustomLogEventRequest(const std::string&, std::function<void()>, bool) {}

engine::Coroutine GSManager::LoginCoroutine(float delay) {
  {
    // The inner block ends this scope together with the delay, so the sign-in below runs outside
    // it.
    const Loading::FixedWaits::Scope wait;
    co_await engine::WaitForSeconds(delay);
  }
  engine::Log::Info("gameroot >> {}", BoolText(internetExist_));
  if (!internetExist_) {
    // An attempt assumes that the network is back. If it is not, the next reachability check finds
    // the flag set and announces the loss again.
    internetExist_ = true;
    EventsManager::Instance().Call(GlobalEventTypes::InternetConnectionExist);
  }
  authtorization_ = engine::Handle<GSAuthorizationBehavior>(GetComponent<GSAuthorizationBehavior>());
  if (!authtorization_) {
    engine::Log::Error("GSManager: the root object has no sign-in component; nobody signs in");
    co_return;
  }
  const engine::Handle<GSManager> self(this);
  authtorization_->Login([self](const SignInResult& result) {
    // A result that arrives after the root went away (account clean-up,
    // reload) belongs to no game any more.
    if (self) self->OnLoginResultHandler(result);
  });
}

void GSManager::OnLoginResultHandler(const SignInResult& result) {
  engine::Log::Info("gameroot >OnLoginResultHandler");
  if (!GSAuthorizationBehavior::IsAccepted(result)) {
    const ::Network::HttpResponse* response = result.MessageResponse();
    // A missing or made-up response means the server was not heard, which adds to the count. A
    // real refusal resets it, and both cases are tried again after a second.
    if (response == nullptr || response->IsMadeUp) {
      ++unansweredSignIns_;
      engine::Log::Warning("gameroot: the game server did not answer the sign-in ({} in a row); trying again in 1 s",
                           unansweredSignIns_);
    } else {
      unansweredSignIns_ = 0;
    }
    StartCoroutine(LoginCoroutine(1));
    return;
  }
  unansweredSignIns_ = 0;
  const auto& data = *result.Data;
  GameTimer::TimeStamp(data.CurrentTime);
  GameData::SetUserID(data.Id, data.New);
  GameData::SetAttachLoginPassState(data.PasswordSignAttached);
  GameData::SetAttachLogin(data.UserName);
  GameData::GSConstData().Initialize(data);
  // The session data above is filled before the controllers run, so they can read it. The shared
  // pointer is passed on by value and keeps the result alive over the frames this takes.
  StartCoroutine(InitControllers(result.Data));
}

engine::Coroutine GSManager::InitControllers(
    std::shared_ptr<BrelloqDraskel::Data::ResultModels::SignInResultModel> loginData) {
  co_await engine::WaitForEndOfFrame();
  // A copy: the list belongs to the root, which may change it meanwhile.
  const std::vector<Controllers::IGSResponceHandler*> handlers = responceControllers;
  for (Controllers::IGSResponceHandler* handler : handlers) {
    handler->UpdateFromGSResponce(*loginData);
    // One handler runs per frame to spread the work. With three handlers the coroutine waits for
    // four frame ends, one before the first handler and one after each, and then raises the event.
    co_await engine::WaitForEndOfFrame();
  }
  OnUserAuthenticatedEvent.Invoke();
}

void GSManager::Update() {
  // Unscaled time keeps the game timer and the check running when the game's time scale is zero.
  const float delta = engine::Time::unscaledDeltaTime();
  GameTimer::Update(delta);
  internetCheckDelaySeconds_ -= delta;
  if (internetCheckDelaySeconds_ <= 0) {
    internetCheckDelaySeconds_ = checkInternetDelaySeconds;
    CheckInternetConnection();
  }
}

void GSManager::CheckInternetConnection() {
  const bool connected = engine::Reachability::Current() != engine::NetworkReachability::NotReachable;
  // Events go out on a change only, and before the flag is updated, so a listener that calls
  // InternetExist() still reads the previous state.
  if (connected && !internetExist_) EventsManager::Instance().Call(GlobalEventTypes::InternetConnectionExist);
  if (!connected && internetExist_) EventsManager::Instance().Call(GlobalEventTypes::InternetConnectionLost);
  internetExist_ = connected;
}

void GSManager::UpdateFromTeamJournal() {
  if (!lastActionsData_ || lastActionsData_->empty()) return;
  std::vector<data::json::ValueRecord>& messages = *lastActionsData_;
  const auto moveToEnd = [&messages](std::string_view type) {
    const auto found =
        std::find_if(messages.begin(), messages.end(), [type](const data::json::ValueRecord& m) {
          return m.GetString("type") == std::optional<std::string>(std::string(type));
        });
    // Rotating moves the first message of the type to the end and keeps the order of the others;
    // later ones of the same type stay in place.
    if (found != messages.end()) std::rotate(found, found + 1, messages.end());
  };
  moveToEnd("CAMPAIGN_FIRST_MATCH_MSG");
  // This call comes second so that the completed step ends up last: step, A, first match, B
  // becomes A, B, first match, step.
  moveToEnd("CAMPAIGN_STEP_COMPLETE_MSG");
  const std::vector<Controllers::ICheckMessages*> controllers = checkMessageControllers;
  for (const data::json::ValueRecord& message : messages) {
    const std::string type = message.GetString("type").value_or(std::string());
    const data::json::ValueRecord data = message.Get("data");
    if (VerboseLog) engine::Log::Info("<p>GS: Team journal Message data: {}</p>", message.ToJson());
    if (const auto ts = data.GetLong("ts")) GameTimer::TimeStamp(*ts);
    for (Controllers::ICheckMessages* controller : controllers) {
      // A message is not used up by the first controller that accepts it; the rest are asked too.
      if (controller->CanCheckMessage(type, data)) controller->CheckMessage(data, type);
    }
  }
  if (VerboseLog) engine::Log::Info("Updates from team journal complete!");
  // The list is dropped after the loop, because `messages` refers into it, and a second call then
  // finds nothing to do.
  lastActionsData_.reset();
}

void GSManager::SendRestartEvent(int, bool) {}

void GSManager::CheckAndLoadJournalActions() { engine::Log::Info(" Load team journal!"); }

}  // namespace Tamvire::Game
