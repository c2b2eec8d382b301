/*
 * Forwards non-empty actions to the engine's main-thread queue.
 */
#include "net/realtime/ThreadHelper.h"

#include "engine/core/MainThreadQueue.h"

void ThreadHelper::InvokeOnMain(std::function<void()> action) {
  if (!action) return;
  engine::MainThreadQueue::Post(std::move(action));
}
