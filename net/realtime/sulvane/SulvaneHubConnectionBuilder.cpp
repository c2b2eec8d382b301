/*
 * Fills one options object through chained calls and hands it to the connections it builds. The
 * address and the retry policy are stored as providers whatever form they arrive in: a ready
 * value, a plain function wrapped by Calling, or an asynchronous function kept as it is. A later
 * call for the same setting replaces the earlier one, and a change made after Build also reaches
 * the options of connections already built.
 */
#include "net/realtime/sulvane/SulvaneHubConnectionBuilder.h"

#include <utility>

#include "net/realtime/sulvane/SulvaneHubConnection.h"

namespace Network::Sulvane {

namespace {

// The function runs anew at each request, on the thread that asks. What it throws is kept in the
// future and comes out at get().
template <class T>
AsyncProvider<T> Calling(std::function<T()> handle) {
  return [handle = std::move(handle)] {
    std::promise<T> promise;
    try {
      promise.set_value(handle());
    } catch (...) {
      promise.set_exception(std::current_exception());
    }
    return promise.get_future();
  };
}

}  // namespace

SulvaneHubConnectionBuilder::SulvaneHubConnectionBuilder() : options_(std::make_shared<SulvaneConnectionOptions>()) {}

SulvaneHubConnectionBuilder& SulvaneHubConnectionBuilder::WithUrl(std::string url) {
  options_->Url = ReadyProvider(std::move(url));
  return *this;
}

SulvaneHubConnectionBuilder& SulvaneHubConnectionBuilder::WithUrl(std::function<std::string()> urlHandle) {
  options_->Url = Calling(std::move(urlHandle));
  return *this;
}

SulvaneHubConnectionBuilder& SulvaneHubConnectionBuilder::WithUrl(AsyncProvider<std::string> urlHandle) {
  options_->Url = std::move(urlHandle);
  return *this;
}

SulvaneHubConnectionBuilder& SulvaneHubConnectionBuilder::WithUrl(std::string url,
                                                                  const Configure& configureConnection) {
  // The address is set first, so configureConnection sees it and can replace it.
  return WithUrl(std::move(url)).WithOptions(configureConnection);
}

SulvaneHubConnectionBuilder& SulvaneHubConnectionBuilder::WithUrl(std::function<std::string()> urlHandle,
                                                                  const Configure& configureConnection) {
  return WithUrl(std::move(urlHandle)).WithOptions(configureConnection);
}

SulvaneHubConnectionBuilder& SulvaneHubConnectionBuilder::WithOptions(const Configure& configureConnection) {
  // Calling an empty std::function would throw, so an empty one is skipped.
  if (configureConnection) configureConnection(*options_);
  return *this;
}

SulvaneHubConnectionBuilder& SulvaneHubConnectionBuilder::WithAutomaticReconnect(
    std::shared_ptr<IRetryPolicy> retryPolicy) {
  // The same policy object is handed out for every loss, so state it keeps carries over. With a
  // null policy the network client ends the connection at the first loss.
  options_->RetryPolicy = ReadyProvider(std::move(retryPolicy));
  return *this;
}

SulvaneHubConnectionBuilder& SulvaneHubConnectionBuilder::WithAutomaticReconnect(
    std::function<std::shared_ptr<IRetryPolicy>()> retryPolicy) {
  options_->RetryPolicy = Calling(std::move(retryPolicy));
  return *this;
}

SulvaneHubConnectionBuilder& SulvaneHubConnectionBuilder::WithAutomaticReconnect(
    AsyncProvider<std::shared_ptr<IRetryPolicy>> retryPolicy) {
  options_->RetryPolicy = std::move(retryPolicy);
  return *this;
}

std::shared_ptr<SulvaneHubConnection> SulvaneHubConnectionBuilder::Build() const {
  return SulvaneHubConnection::Create(options_);
}

}  // namespace Network::Sulvane
