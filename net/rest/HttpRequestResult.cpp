#include "net/rest/HttpRequestResult.h"

namespace Network {

std::vector<std::string> BaseHttpRequestResult::GetErrorMessages(std::string_view key) const {
  const auto found = errorMessages_.find(std::string(key));
  return found != errorMessages_.end() ? found->second : std::vector<std::string>{};
}

std::optional<std::string> BaseHttpRequestResult::FirstErrorOfFirstList() const {
  const std::vector<std::string>* first = nullptr;
  for (const std::string& key : errorKeyOrder_) {
    if (const auto found = errorMessages_.find(key); found != errorMessages_.end()) {
      first = &found->second;
      break;
    }
  }
  if (first == nullptr && !errorMessages_.empty()) first = &errorMessages_.begin()->second;
  if (first == nullptr || first->empty()) return std::nullopt;
  return first->front();
}

void BaseHttpRequestResult::Dispose() {
  if (response_) std::string().swap(response_->Body);
}

}  // namespace Network
