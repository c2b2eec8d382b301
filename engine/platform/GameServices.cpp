#include "engine/platform/GameServices.h"

#include "engine/core/MainThreadQueue.h"

namespace engine {

void LocalGameServices::Authenticate(std::function<void(bool signedIn)> onDone) {
  if (!onDone) return;
  MainThreadQueue::Post([onDone = std::move(onDone)] { onDone(false); });
}

}  // namespace engine
