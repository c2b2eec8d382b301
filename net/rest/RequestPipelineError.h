#pragma once

#include <stdexcept>
#include <string>

namespace Network {

// Why a request ended without a response: no permit in time, a configurator
// that failed, an invalid address or header, a reply over the size limit, or
// a reply body that does not decode. Awaitable and client-given forms raise
// it; the callback forms turn it into one failed envelope.
class RequestPipelineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Network
