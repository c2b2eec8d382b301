/*
 * Runs the cycle of requesting, loading, showing and replacing one rewarded advert.
 * RequestRewardBasedVideo creates the advert with its handlers; a failed load returns to it
 * through a timer, a reward or a dismissal calls it directly. Each request raises generation_, and
 * handlers that change state first check that their number is still current. The callback of a
 * show waits in videoShown_ until an event uses or drops it.
 */
#include "shell/analytics/RewardedVideoAd.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/platform/PlatformServices.h"

namespace Tamvire::Game::Analytics {

void RewardedVideoAd::Awake() {
  // The newest component wins: the earlier one is destroyed, and whenever its OnDestroy runs, the
  // handle ends up at this one.
  if (auto* earlier = instance_.Get(); earlier != nullptr && earlier != this) engine::Destroy(earlier);
  instance_ = this;
}

void RewardedVideoAd::Start() { RequestRewardBasedVideo(); }

void RewardedVideoAd::OnDestroy() {
  retry_.Cancel();
  DestroyAd();
  if (instance_.Get() == this) instance_ = nullptr;
}

void RewardedVideoAd::DestroyAd() {
  if (rewardedAd_) {
    rewardedAd_->Destroy();
    rewardedAd_.reset();
  }
}

void RewardedVideoAd::RequestRewardBasedVideo() {
  // A direct request replaces a pending retry, which would otherwise discard the new advert when
  // it fires.
  retry_.Cancel();
  engine::IAdvertService& service = engine::PlatformServices::Adverts();
  service.SetAgeRestricted(true);
  DestroyAd();
  // If request 3 is replaced by request 4, a late event of advert 3 still carries 3, so current()
  // gives null and nothing changes.
  const int generation = ++generation_;
  // The advert of this request, while it is still the current one.
  auto current = [self = engine::Handle<RewardedVideoAd>(this), generation]() -> RewardedVideoAd* {
    auto* ad = self.Get();
    return ad != nullptr && ad->generation_ == generation ? ad : nullptr;
  };
  engine::RewardedAdEvents events;
  events.loaded = [current] {
    engine::Log::Info("HandleRewardedAdLoaded event received");
    if (auto* ad = current()) ad->retrySeconds_ = FirstRetrySeconds;
  };
  events.failedToLoad = [current](const std::string& message) {
    engine::Log::Info("HandleRewardedAdFailedToLoad event received with message: " + message);
    if (auto* ad = current()) ad->OnFailedToLoad(message);
  };
  events.returnedToApplication = [] { engine::Log::Info("HandleReturnedToApplication event received"); };
  events.leftApplication = [] { engine::Log::Info("HandleLeftApplication event received"); };
  events.clicked = [] { engine::Log::Info("HandleAdClicked event received"); };
  events.shown = [] { engine::Log::Info("HandleRewardedAdShown event received"); };
  events.impression = [](const std::optional<std::string>& data) {
    engine::Log::Info("HandleImpression event received with data: " + data.value_or("null"));
  };
  events.failedToShow = [current](const std::string& message) {
    engine::Log::Info("HandleRewardedAdFailedToShow event received with message: " + message);
    auto* ad = current();
    if (ad == nullptr) return;
    // Emptied before the call, so the callback runs at most once.
    if (auto callback = std::exchange(ad->videoShown_, {})) callback(false);
  };
  events.rewarded = [current](double amount, const std::string& type) {
    engine::Log::Info(fmt::format("HandleRewarded event received: amout = {0}, type = {1}", amount, type));
    auto* ad = current();
    if (ad == nullptr) return;
    if (auto callback = std::exchange(ad->videoShown_, {})) callback(true);
    // Raises the generation, so a dismissal that follows for the same advert is ignored and
    // doesn't make a second request.
    ad->RequestRewardBasedVideo();
  };
  events.dismissed = [current] {
    engine::Log::Info("HandleRewardedAdDismissed event received");
    auto* ad = current();
    if (ad == nullptr) return;
    ad->videoShown_ = {};
    ad->RequestRewardBasedVideo();
  };
  rewardedAd_ = service.CreateRewardedAd(unitId, std::move(events));
  if (rewardedAd_) rewardedAd_->Load();
  engine::Log::Info("Rewarded Ad is requested");
}

void RewardedVideoAd::OnFailedToLoad(const std::string&) {
  const float wait = retrySeconds_;
  // The waits run 30, 60, 120, 240 and 480 s; doubling 480 gives 960, which is capped at 600.
  retrySeconds_ = std::min(retrySeconds_ * 2, LastRetrySeconds);
  engine::Handle<RewardedVideoAd> self(this);
  retry_ = engine::Timers::After(
      wait,
      [self] {
        if (auto* ad = self.Get()) ad->RequestRewardBasedVideo();
      },
      engine::TimeKind::Unscaled, gameObject().Id());
}

bool RewardedVideoAd::Show(std::function<void(bool)> callback) {
  if (!rewardedAd_ || !rewardedAd_->IsLoaded()) return false;
  // Stored before the advert is shown, so an event raised during that call already finds it; a
  // refused show drops it again.
  videoShown_ = std::move(callback);
  if (!rewardedAd_->Show()) {
    videoShown_ = {};
    return false;
  }
  return true;
}

void RewardedVideoAd::ShowRewardedAd() {
  if (rewardedAd_) rewardedAd_->Show();
}

}  // namespace Tamvire::Game::Analytics
