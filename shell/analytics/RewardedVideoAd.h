#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Timers.h"
#include "engine/platform/AdvertService.h"

namespace Tamvire::Game::Analytics {

// Keeps one rewarded video advert of the advertising service loaded, shows it
// on request and tells the caller whether the player earned the reward. A
// load that fails is tried again after 30 s, the pause doubling up to ten
// minutes; a loaded advert resets the pause. After a reward or a dismissal a
// fresh advert is requested. The caller of a show hears true once per
// reward, false when the advert could not be shown, nothing on dismissal.
class RewardedVideoAd : public engine::Component {
 public:
  static constexpr float FirstRetrySeconds = 30;
  static constexpr float LastRetrySeconds = 600;

  static RewardedVideoAd* Instance() { return instance_.Get(); }

  // The advertising account's unit for this game (a deployment setting).
  std::string unitId;

  // False when no advert is loaded; otherwise remembers the callback, shows
  // the advert and answers true.
  bool Show(std::function<void(bool)> callback);
  // Shows the current advert without a check.
  void ShowRewardedAd();
  // The pause before the next retry of a failed load.
  float RetrySeconds() const { return retrySeconds_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void RequestRewardBasedVideo();
  void DestroyAd();
  void OnFailedToLoad(const std::string& message);

  static inline engine::Handle<RewardedVideoAd> instance_;
  std::unique_ptr<engine::IRewardedAd> rewardedAd_;
  std::function<void(bool)> videoShown_;
  float retrySeconds_ = FirstRetrySeconds;
  // Counts the adverts created; events of an advert already replaced are dropped.
  int generation_ = 0;
  engine::DelayedCall retry_;
};

}  // namespace Tamvire::Game::Analytics
