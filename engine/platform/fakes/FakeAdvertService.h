#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AdvertService.h"

namespace engine {

// An advertising service for tests: Load() loads at once (or fails, with
// failLoads), Show() raises shown; the test then rewards or dismisses the
// advert through Created(). An advert that was destroyed, or whose owner
// dropped it, raises nothing more.
class FakeAdvertService : public IAdvertService {
 public:
  class Handle {
   public:
    void Reward(double amount = 1, const std::string& type = "coins") {
      if (!destroyed && events.rewarded) events.rewarded(amount, type);
    }
    void Dismiss() {
      if (!destroyed && events.dismissed) events.dismissed();
    }
    RewardedAdEvents events;
    bool loaded = false;
    bool destroyed = false;
    int shows = 0;
  };

  bool failLoads = false;
  bool ageRestricted = false;

  void SetAgeRestricted(bool restricted) override { ageRestricted = restricted; }
  std::unique_ptr<IRewardedAd> CreateRewardedAd(std::string_view, RewardedAdEvents events) override {
    auto handle = std::make_shared<Handle>();
    handle->events = std::move(events);
    created_.push_back(handle);
    return std::make_unique<Ad>(handle, failLoads);
  }
  // The adverts in creation order.
  const std::vector<std::shared_ptr<Handle>>& Created() const { return created_; }

 private:
  class Ad : public IRewardedAd {
   public:
    Ad(std::shared_ptr<Handle> handle, bool failLoads) : handle_(std::move(handle)), failLoads_(failLoads) {}
    ~Ad() override { handle_->destroyed = true; }
    void Load() override {
      if (handle_->destroyed) return;
      if (failLoads_) {
        if (handle_->events.failedToLoad) handle_->events.failedToLoad("fake load failure");
        return;
      }
      handle_->loaded = true;
      if (handle_->events.loaded) handle_->events.loaded();
    }
    bool IsLoaded() const override { return handle_->loaded && !handle_->destroyed; }
    bool Show() override {
      if (!IsLoaded()) return false;
      ++handle_->shows;
      if (handle_->events.shown) handle_->events.shown();
      return true;
    }
    void Destroy() override { handle_->destroyed = true; }

   private:
    std::shared_ptr<Handle> handle_;
    bool failLoads_;
  };

  std::vector<std::shared_ptr<Handle>> created_;
};

}  // namespace engine
