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

  // Calls onRecord(std::string_view) with each complete record found, in
  // order, separator removed. A record that lies whole in `bytes` is a view
  // into them; only one begun in an earlier call is joined in the reader's
  // buffer, whose room is kept for the next one. The view lives until the
  // call returns. onRecord returns false to stop: the rest of `bytes` is
  // then dropped. Returns false when a record exceeds the bound (now or
  // earlier); the records before it have been passed on.
  template <class OnRecord>
  bool Feed(std::string_view bytes, OnRecord&& onRecord);

  // The same, appending copies of the records to `records`.
  bool Feed(std::string_view bytes, std::vector<std::string>& records);

  std::size_t Buffered() const { return pending_.size(); }
  bool Broken() const { return broken_; }
  std::size_t MaxRecordBytes() const { return maxRecordBytes_; }

 private:
  bool Break();

  std::size_t maxRecordBytes_;
  std::string pending_;
  bool broken_ = false;
};

template <class OnRecord>
bool HubRecordReader::Feed(std::string_view bytes, OnRecord&& onRecord) {
  constexpr char kSeparator = '\x1e';
  if (broken_) return false;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find(kSeparator);
    const std::size_t take = end == std::string_view::npos ? bytes.size() : end;
    // Checked before copying, so the buffer never holds more than the bound.
    if (take > maxRecordBytes_ - pending_.size()) return Break();
    if (end == std::string_view::npos) {
      pending_.append(bytes.data(), take);
      break;
    }
    bool more;
    if (pending_.empty()) {
      more = onRecord(bytes.substr(0, end));
    } else {
      pending_.append(bytes.data(), take);
      more = onRecord(std::string_view(pending_));
      pending_.clear();
    }
    if (!more) return true;
    bytes.remove_prefix(end + 1);
  }
  return true;
}

}  // namespace Network::Hub
