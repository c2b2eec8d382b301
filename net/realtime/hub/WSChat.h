#pragma once

#include <functional>
#include <string>

// The notifications hub client, as far as start-up needs it: the bearer token
// handed over at sign-in and StartConnect. The connection itself is not built
// yet: StartConnect keeps its callbacks and logs, and nothing connects, so a
// caller waiting for the hub waits. Tests make it report a connection with
// ReportConnected. The token is held in memory only, never stored or logged.
// Main thread only.
class WSChat {
 public:
  using Callback = std::function<void()>;

  WSChat() = delete;

  static void Token(std::string token);
  static bool HasToken();

  // Keeps the callbacks, replacing any earlier pair, and asks for a connection
  // with the token. While ReportConnected is on, the success callback runs at once.
  static void StartConnect(Callback callback, Callback callbackError);
  // Forgets the callbacks and the token, as the reload does.
  static void Destroy();

  // Tests: on runs the waiting success callback now and every later one at
  // once; off returns to never connecting.
  static void ReportConnected(bool connected);
  static int ConnectAttempts();

 private:
  static void RunConnected();
};
