/*
 * Stands in for an advertising service: the adverts it creates never load or show, and a load
 * request is answered with a failure event. That event goes through the main-thread queue, so the
 * handler runs after Load() has returned. The advert holds the only lasting reference to its
 * events, which is how destroying it cancels an answer still queued.
 */
#include "engine/platform/AdvertService.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

class LocalRewardedAd : public IRewardedAd {
 public:
  explicit LocalRewardedAd(RewardedAdEvents events)
      : events_(std::make_shared<RewardedAdEvents>(std::move(events))) {}
  ~LocalRewardedAd() override { Destroy(); }

  void Load() override {
    // The event is posted with a weak reference: a destroyed advert raises nothing.
    std::weak_ptr<RewardedAdEvents> events = events_;
    MainThreadQueue::Post([events] {
      if (auto live = events.lock(); live && live->failedToLoad) {
        live->failedToLoad("no advertising service on this device");
      }
    });
  }
  bool IsLoaded() const override { return false; }
  bool Show() override { return false; }
  // After this lock() fails in any queued answer, and a later Load() raises nothing; a second
  // call, as from the destructor, changes nothing.
  void Destroy() override { events_.reset(); }

 private:
  std::shared_ptr<RewardedAdEvents> events_;
};

}  // namespace

void LocalAdvertService::SetAgeRestricted(bool restricted) {
  Log::Info("Adverts (local): age restricted {}", restricted);
}

std::unique_ptr<IRewardedAd> LocalAdvertService::CreateRewardedAd(std::string_view, RewardedAdEvents events) {
  return std::make_unique<LocalRewardedAd>(std::move(events));
}

}  // namespace engine
