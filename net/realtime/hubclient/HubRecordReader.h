#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Network::Hub {

// Splits the bytes of WebSocket messages into records ended by 0x1E. A
// message may hold several records and a record may span messages. The bytes
// of an unfinished record are kept, never more than the bound: a record that
// grows past it breaks the reader, which then drops its buffer and refuses
// everything after. One thread at a time.
class HubRecordReader {
 public:
  explicit HubRecordReader(std::size_t maxRecordBytes);

  // Appends the complete records found (separators removed) to `records`.
  // Returns false when a record exceeds the bound (now or earlier).
  bool Feed(std::string_view bytes, std::vector<std::string>& records);

  std::size_t Buffered() const { return pending_.size(); }
  bool Broken() const { return broken_; }
  std::size_t MaxRecordBytes() const { return maxRecordBytes_; }

 private:
  std::size_t maxRecordBytes_;
  std::string pending_;
  bool broken_ = false;
};

}  // namespace Network::Hub
