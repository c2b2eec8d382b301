#include "net/realtime/ThreadHelper.h"
#include "net/rest/BaseWebRequests.h"

namespace Network {

void BaseWebRequests::DefaultPostToMain(std::function<void()> action) {
  ThreadHelper::InvokeOnMain(std::move(action));
}

}  // namespace Network
