#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Network {

// One HTTP reply as the request pipeline received it (or made it up in place of
// a transport failure or a time-out). The pipeline fills it on a worker thread;
// afterwards it is read-only and travels inside the result envelope.
struct HttpResponse {
  int StatusCode = 0;
  // Header lines in the order they arrived; names keep the server's letter case.
  std::vector<std::pair<std::string, std::string>> Headers;
  // The body bytes after transfer decoding (gzip already undone).
  std::string Body;
  // True when the pipeline made this reply up instead of receiving it.
  bool IsMadeUp = false;

  bool IsSuccessStatus() const { return StatusCode >= 200 && StatusCode <= 299; }

  // The value of the first header of that name, compared without letter case.
  std::optional<std::string_view> Header(std::string_view name) const {
    for (const auto& [key, value] : Headers) {
      if (key.size() != name.size()) continue;
      bool same = true;
      for (std::size_t i = 0; i < key.size() && same; ++i) {
        same = AsciiLower(key[i]) == AsciiLower(name[i]);
      }
      if (same) return std::string_view(value);
    }
    return std::nullopt;
  }

 private:
  static char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
};

}  // namespace Network
