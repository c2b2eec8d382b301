#pragma once

#include <memory>

#include "engine/platform/AdvertService.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/AttributionService.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/PushService.h"

namespace engine {

// The outside services of the device. Each starts as its local form (what
// a device without the service answers); tests inject fakes with the setters
// and Reset() puts the local forms back. Main thread only.
class PlatformServices {
 public:
  static IPushService& Push();
  static void Push(std::shared_ptr<IPushService> service);
  static IAnalyticsService& Analytics();
  static void Analytics(std::shared_ptr<IAnalyticsService> service);
  static IAttributionService& Attribution();
  static void Attribution(std::shared_ptr<IAttributionService> service);
  static IAdvertService& Adverts();
  static void Adverts(std::shared_ptr<IAdvertService> service);
  static IGameServices& Games();
  static void Games(std::shared_ptr<IGameServices> service);

  static void Reset();
};

}  // namespace engine
