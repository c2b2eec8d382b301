#include "net/rest/HttpRequestResult.h"

namespace Network {

std::vector<std::string> BaseHttpRequestResult::GetErrorMessages(std::string_view key) const {
  const auto found = errorMessages_.find(std::string(key));
  return found != errorMessages_.end() ? found->second : std::vector<std::string>{};
}

void BaseHttpRequestResult::Dispose() {
  if (response_) std::string().swap(response_->Body);
}

}  // namespace Network
