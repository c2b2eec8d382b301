#pragma once

#include <functional>
#include <string>

namespace Tamvire::Game {

class GSClientLogger;

// The network manager's services to the root and the controllers.
class IGSManager {
 public:
  virtual ~IGSManager() = default;

  // The log collector of the manager's object, looked up again when not cached.
  virtual GSClientLogger* Logger() = 0;
  // The last known reachability of the network.
  virtual bool InternetExist() const = 0;
  // Event-log requests of the older backend: they do nothing, and the
  // callback is never called.
  virtual void RunLogEventRequest(const std::string& request, std::function<void()> callback,
                                  const std::string& errorMsg, bool isBackgroundRequest) = 0;
  virtual void RunCustomLogEventRequest(const std::string& request, std::function<void()> callback,
                                        bool isBackgroundRequest) = 0;
};

}  // namespace Tamvire::Game
