/*
 * Declares the chained setters through which callers choose the address, the options and the retry
 * policy of a hub connection before building it.
 */
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "net/realtime/sulvane/IRetryPolicy.h"
#include "net/realtime/sulvane/SulvaneConnectionOptions.h"

namespace Network::Sulvane {

// A declaration is enough here, as the class is only named inside a shared_ptr.
class SulvaneHubConnection;

// Assembles the options of hub connections; every connection it builds
// shares its one options object.
class SulvaneHubConnectionBuilder {
 public:
  using Configure = std::function<void(SulvaneConnectionOptions&)>;

  SulvaneHubConnectionBuilder();

  SulvaneHubConnectionBuilder& WithUrl(std::string url);
  SulvaneHubConnectionBuilder& WithUrl(std::function<std::string()> urlHandle);
  // For an address that takes time to obtain; the start waits for the future on its worker.
  SulvaneHubConnectionBuilder& WithUrl(AsyncProvider<std::string> urlHandle);
  SulvaneHubConnectionBuilder& WithUrl(std::string url, const Configure& configureConnection);
  SulvaneHubConnectionBuilder& WithUrl(std::function<std::string()> urlHandle, const Configure& configureConnection);
  // Calls configureConnection with the options at once.
  SulvaneHubConnectionBuilder& WithOptions(const Configure& configureConnection);
  SulvaneHubConnectionBuilder& WithAutomaticReconnect(std::shared_ptr<IRetryPolicy> retryPolicy);
  SulvaneHubConnectionBuilder& WithAutomaticReconnect(std::function<std::shared_ptr<IRetryPolicy>()> retryPolicy);
  SulvaneHubConnectionBuilder& WithAutomaticReconnect(AsyncProvider<std::shared_ptr<IRetryPolicy>> retryPolicy);

  // Can be called repeatedly; each call creates a separate connection.
  std::shared_ptr<SulvaneHubConnection> Build() const;

  // The live object and not a copy, so changes through it reach connections already built.
  const std::shared_ptr<SulvaneConnectionOptions>& Options() const { return options_; }

 private:
  // Copying the builder copies this pointer, and both builders then edit the same options.
  std::shared_ptr<SulvaneConnectionOptions> options_;
};

}  // namespace Network::Sulvane
