#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>

namespace engine {

using AnalyticsParameters = std::map<std::string, std::string>;

// The analytics tracker the client reports to ("LogoInit", "OpenPack",
// "Pvp-Match" ...).
class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;

  virtual void Configure(std::chrono::seconds buffering, std::chrono::seconds forcing) = 0;
  // Starts the tracker with its account key (a build setting, empty when the
  // build has none) and the region its data is kept in.
  virtual void Initialize(std::string_view accountKey, std::string_view dataRegion) = 0;
  virtual void SetUserId(std::string_view userId) = 0;
  virtual void TrackRegistration() = 0;
  virtual void TrackLogin() = 0;
  virtual void TrackEvent(std::string_view name, const AnalyticsParameters& parameters = {}) = 0;
};

// No tracker runs here: each call is written to the log (user ids are not,
// they identify a player) and nothing is sent.
class LocalAnalyticsService : public IAnalyticsService {
 public:
  void Configure(std::chrono::seconds buffering, std::chrono::seconds forcing) override;
  void Initialize(std::string_view accountKey, std::string_view dataRegion) override;
  void SetUserId(std::string_view userId) override;
  void TrackRegistration() override;
  void TrackLogin() override;
  void TrackEvent(std::string_view name, const AnalyticsParameters& parameters = {}) override;
};

}  // namespace engine
