#pragma once

namespace engine {

// The install-attribution tracker.
class IAttributionService {
 public:
  virtual ~IAttributionService() = default;
  virtual void TrackLevel(int level) = 0;
};

// No tracker runs here: the level is written to the log only.
class LocalAttributionService : public IAttributionService {
 public:
  void TrackLevel(int level) override;
};

}  // namespace engine
