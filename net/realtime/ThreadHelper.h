#pragma once

#include <functional>

// Hands work from background threads to the main thread. Posted actions run on
// the main thread in the order posted, through the engine's main-thread queue,
// which the frame loop drains at every fixed step (and once in a frame without
// one). No scene object is needed for that: the queue exists from the first
// post to the end of the process and survives scene changes and reloads.
class ThreadHelper {
 public:
  // Any thread; never blocks. An empty action is ignored.
  static void InvokeOnMain(std::function<void()> action);
};
