#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The ten events of a rewarded advert; any may be left empty.
struct RewardedAdEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> returnedToApplication;
  std::function<void()> leftApplication;
  std::function<void()> clicked;
  std::function<void()> shown;
  std::function<void()> dismissed;
  std::function<void(const std::optional<std::string>& impressionData)> impression;
  std::function<void(double amount, const std::string& type)> rewarded;
  std::function<void(const std::string& message)> failedToShow;
};

class IRewardedAd {
 public:
  virtual ~IRewardedAd() = default;
  // Events arrive later on the main thread.
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  // False when nothing is loaded; nothing is shown then.
  virtual bool Show() = 0;
  virtual void Destroy() = 0;
};

// The advertising service.
class IAdvertService {
 public:
  virtual ~IAdvertService() = default;
  virtual void SetAgeRestricted(bool restricted) = 0;
  virtual std::unique_ptr<IRewardedAd> CreateRewardedAd(std::string_view unitId, RewardedAdEvents events) = 0;
};

// No advertising service here: a load fails (the failed-to-load event with
// a message, on the main thread), nothing is ever loaded and Show answers false.
class LocalAdvertService : public IAdvertService {
 public:
  void SetAgeRestricted(bool restricted) override;
  std::unique_ptr<IRewardedAd> CreateRewardedAd(std::string_view unitId, RewardedAdEvents events) override;
};

}  // namespace engine
