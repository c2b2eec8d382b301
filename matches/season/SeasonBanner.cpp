/*
 * Drives the two home banners from the season controller's models. Data enters through requests to
 * the controller, whose callbacks end in UpdateView; that shows or hides the banners, writes their
 * texts and moves the player home from a season page whose mode is gone. Between replies a
 * per-second tick redraws the countdowns and, once one has run out, asks its ExpiryBackoff whether
 * to reload through Reset. Subscriptions made in Awake bring the other triggers: the update event,
 * the resume and the two status pushes, which share one handler.
 */
#include "matches/season/SeasonBanner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Timers.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/util/Random.h"
#include "game/matches/SeasonController.h"
#include "matches/season/SeasonStyle.h"
#include "net/realtime/hub/WSChat.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GlobalEventTypes.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views {

namespace {

using S = SeasonStyle;
using ZRTools::EventsSystem::EventsManager;

Navigation::IPageNavigator* Navigator() { return Navigation::PageNavigatorManager::Instance(); }

// With no navigator the page reads as None, which is neither the home page nor a season page, so
// ticks and redirects then do nothing.
NavigationPageTypes ShownPage() {
  Navigation::IPageNavigator* navigator = Navigator();
  return navigator != nullptr ? navigator->SelectedPage() : NavigationPageTypes::None;
}

void GoHome() {
  if (Navigation::IPageNavigator* navigator = Navigator()) navigator->GotoPage(NavigationPageTypes::Home);
}

bool OnSeasonPage() {
  const NavigationPageTypes page = ShownPage();
  return page == NavigationPageTypes::Season || page == NavigationPageTypes::Season3X3;
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool value) {
  if (object) object->SetActive(value);
}

}  // namespace

// 864000 seconds are shown as they are, while 864001 gives 0. Tick3X3 takes 0 as run out, so a
// week end that lies too far ahead asks for a reload just like a passed one.
std::int64_t SeasonBanner::Shown3X3Seconds(std::int64_t left) { return left > 0 && left <= MaxWeekSeconds ? left : 0; }

void SeasonBanner::Awake() {
  if (Controllers::IGameRoot* root = GameRoot::Instance()) _controller = root->GetController<Controllers::SeasonController>();
  if (_bannerButton) {
    _bannerButton->onClick().AddListener([] {
      if (Navigation::IPageNavigator* navigator = Navigator()) navigator->GotoPage(NavigationPageTypes::Season);
    });
  }
  if (_banner3X3Button) {
    _banner3X3Button->onClick().AddListener([] {
      if (Navigation::IPageNavigator* navigator = Navigator()) navigator->GotoPage(NavigationPageTypes::Season3X3);
    });
  }
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &SeasonBanner::OnSecondsTick));
  auto& bus = EventsManager::Instance();
  bus.Add(UpdateData, this, &SeasonBanner::OnAdminUpdate);
  bus.Add(GlobalEventTypes::GameUnpaused, this, &SeasonBanner::OnUnpaused);
  WSChat& hub = WSChat::Instance();
  hub.OnUpdateSeasonStatusReceived += engine::MakeDelegate(this, &SeasonBanner::InstanceOnUpdateSeasonStatusReceived);
  hub.Season3x3StatusChanged += engine::MakeDelegate(this, &SeasonBanner::InstanceOnUpdateSeasonStatusReceived);
}

// Mirrors Awake: a subscription added there needs its removal here, with the same target and
// method. The two hub events share a handler, yet it has to be removed from each of them.
void SeasonBanner::OnDestroy() {
  GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &SeasonBanner::OnSecondsTick));
  auto& bus = EventsManager::Instance();
  bus.Remove(UpdateData, this, &SeasonBanner::OnAdminUpdate);
  bus.Remove(GlobalEventTypes::GameUnpaused, this, &SeasonBanner::OnUnpaused);
  WSChat& hub = WSChat::Instance();
  hub.OnUpdateSeasonStatusReceived -= engine::MakeDelegate(this, &SeasonBanner::InstanceOnUpdateSeasonStatusReceived);
  hub.Season3x3StatusChanged -= engine::MakeDelegate(this, &SeasonBanner::InstanceOnUpdateSeasonStatusReceived);
}

void SeasonBanner::Start() { WaitForFirstFetch(); }

// Every third frame until the controller has its first season reply, then one view update.
void SeasonBanner::WaitForFirstFetch() {
  engine::Timers::NextFrame(
      3,
      [self = engine::Handle<SeasonBanner>(this)] {
        // The chain of waits ends here once the banner is gone; otherwise it re-arms itself until
        // the first fetch is done.
        if (!self) return;
        if (self->_controller != nullptr && self->_controller->FirstFetchDone()) {
          self->UpdateView();
        } else {
          self->WaitForFirstFetch();
        }
      },
      engine::FramePoint::EndOfFrame, gameObject().Id());
}

void SeasonBanner::LoadData() {
  if (_controller == nullptr) return;
  _controller->GetSeasonData(false, true, true, true, [self = engine::Handle<SeasonBanner>(this)] {
    if (self) self->UpdateView();
  });
}

// Differs from LoadData only in the second argument of the request; the reply takes the same path
// into UpdateView.
void SeasonBanner::LoadDataNoTeam() {
  if (_controller == nullptr) return;
  _controller->GetSeasonData(false, false, true, true, [self = engine::Handle<SeasonBanner>(this)] {
    if (self) self->UpdateView();
  });
}

void SeasonBanner::Reset() {
  if (_controller != nullptr) _controller->Clear();
  SetActive(_banner, false);
  _isUpdating = false;
  LoadData();
}

void SeasonBanner::UpdateView() {
  _isUpdating = false;
  const bool hasSimple = _controller != nullptr && _controller->ModelSimple() != nullptr;
  const bool has3X3 = _controller != nullptr && _controller->Model3X3() != nullptr;
  SetActive(_banner, hasSimple);
  const NavigationPageTypes page = ShownPage();
  if (hasSimple) {
    if (_power) _power->text(engine::TextFormat::ToString(_controller->ModelSimple()->TotalFootballPower, S::PowerFormat));
    OnSecondsTick();
    // Only OnUnpaused sets _lastModeIsSimple, and an empty optional equals neither true nor false,
    // so this redirect needs a resume before it. Example: the game resumes without a simple model,
    // which records false; the reply brings one, and a player still on a season page goes home.
    if (_lastModeIsSimple == false && OnSeasonPage()) GoHome();
  } else if (page == NavigationPageTypes::Season) {
    GoHome();
  }
  SetActive(_banner3X3, has3X3);
  if (has3X3) {
    const auto& model = _controller->Model3X3();
    if (_section3X3) {
      const std::string format = ZRTools::Localization::LocaleManager::Instance().GetText(std::string(S::SectionKey));
      auto result = engine::TextFormat::Format(format, model->Section, model->SectionsTotal);
      // A translation that does not fit the two numbers is shown as it stands, so the label still
      // gets a text.
      _section3X3->text(result.ok() ? result.text : format);
    }
    OnSecondsTick();
    if (_lastModeIsSimple == true && OnSeasonPage()) GoHome();
  } else if (page == NavigationPageTypes::Season3X3) {
    GoHome();
  }
  // The recorded mode serves a single update. If it stayed set, a later reply could send a player
  // home long after the resume.
  _lastModeIsSimple.reset();
}

void SeasonBanner::OnSecondsTick() {
  // The guard holds back the expiry check as well as the texts: a countdown that runs out while
  // another page shows asks for its reload at the first tick back on the home page.
  if (ShownPage() != NavigationPageTypes::Home) return;
  TickSimple();
  Tick3X3();
}

void SeasonBanner::TickSimple() {
  const auto* model = _controller != nullptr ? _controller->ModelSimple().get() : nullptr;
  if (model == nullptr) {
    SetActive(_banner, false);
    return;
  }
  const std::int64_t end = GameTimer::ToUnixTimeStamp(model->EntAt);
  const std::int64_t left = GameTimer::TimeLeftSeconds(end);
  if (_timer) _timer->text(GameTimer::GetGameTimeStringLong(std::max<std::int64_t>(left, 0)));
  if (left >= 1) {
    // Without this the next expiry would count as a continuation of the last one and wait out its
    // long delay instead of reloading at once.
    _simpleExpiry.Reset();
    return;
  }
  if (!_isUpdating && _simpleExpiry.Decide(GameTimer::TimeStamp()) != ExpiryBackoff::Decision::None) {
    _isUpdating = true;
    // Reset clears the controller that owns the model, so the raw pointer taken above must not be
    // read after this call.
    Reset();
  }
}

void SeasonBanner::Tick3X3() {
  const auto* model = _controller != nullptr ? _controller->Model3X3().get() : nullptr;
  if (model == nullptr) {
    SetActive(_banner3X3, false);
    return;
  }
  const std::int64_t end = GameTimer::ToUnixTimeStamp(model->EndAt);
  const std::int64_t shown = Shown3X3Seconds(GameTimer::TimeLeftSeconds(end));
  if (_timer3x3) _timer3x3->text(GameTimer::GetGameTimeString(shown));
  if (shown != 0) {
    _expiry3X3.Reset();
    return;
  }
  if (!_isUpdating && _expiry3X3.Decide(GameTimer::TimeStamp()) != ExpiryBackoff::Decision::None) {
    _isUpdating = true;
    Reset();
  }
}

void SeasonBanner::SendHomeFromSeasonPages() const {
  if (OnSeasonPage()) GoHome();
}

void SeasonBanner::InstanceOnUpdateSeasonStatusReceived(bool isActive) {
  if (!isActive) return;
  SendHomeFromSeasonPages();
  // Only UpdateView turns the banners on again, so they stay hidden until some reply has passed
  // through it and found a model.
  SetActive(_banner, false);
  SetActive(_banner3X3, false);
  engine::Timers::After(
      engine::Random::Range(MinReloadDelay, MaxReloadDelay),
      [self = engine::Handle<SeasonBanner>(this)] {
        if (self) self->LoadDataNoTeam();
      },
      engine::TimeKind::Scaled, gameObject().Id());
}

void SeasonBanner::OnUnpaused() {
  // Recorded before the request goes out, because the UpdateView that answers it compares the new
  // models with this value.
  _lastModeIsSimple = _controller != nullptr && _controller->ModelSimple() != nullptr;
  if (_controller == nullptr) return;
  _controller->GetSeasonData(false, false, true, true, [self = engine::Handle<SeasonBanner>(this)] {
    if (self) self->UpdateView();
  });
}

}  // namespace Tamvire::Game::Views
