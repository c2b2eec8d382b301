#include "engine/platform/PlatformServices.h"

namespace engine {
namespace {

struct Registry {
  std::shared_ptr<IPushService> push;
  std::shared_ptr<IAnalyticsService> analytics;
  std::shared_ptr<IAttributionService> attribution;
  std::shared_ptr<IAdvertService> adverts;
  std::shared_ptr<IGameServices> games;
};

Registry& Services() {
  static Registry registry;
  return registry;
}

template <typename Local, typename Interface>
Interface& OrLocal(std::shared_ptr<Interface>& slot) {
  if (!slot) slot = std::make_shared<Local>();
  return *slot;
}

}  // namespace

IPushService& PlatformServices::Push() { return OrLocal<LocalPushService>(Services().push); }
void PlatformServices::Push(std::shared_ptr<IPushService> service) { Services().push = std::move(service); }

IAnalyticsService& PlatformServices::Analytics() {
  return OrLocal<LocalAnalyticsService>(Services().analytics);
}
void PlatformServices::Analytics(std::shared_ptr<IAnalyticsService> service) {
  Services().analytics = std::move(service);
}

IAttributionService& PlatformServices::Attribution() {
  return OrLocal<LocalAttributionService>(Services().attribution);
}
void PlatformServices::Attribution(std::shared_ptr<IAttributionService> service) {
  Services().attribution = std::move(service);
}

IAdvertService& PlatformServices::Adverts() { return OrLocal<LocalAdvertService>(Services().adverts); }
void PlatformServices::Adverts(std::shared_ptr<IAdvertService> service) {
  Services().adverts = std::move(service);
}

IGameServices& PlatformServices::Games() { return OrLocal<LocalGameServices>(Services().games); }
void PlatformServices::Games(std::shared_ptr<IGameServices> service) {
  Services().games = std::move(service);
}

void PlatformServices::Reset() { Services() = Registry{}; }

}  // namespace engine
