#include "net/realtime/hubclient/HubRecordReader.h"

#include "net/realtime/hubclient/HubProtocol.h"

namespace Network::Hub {

HubRecordReader::HubRecordReader(std::size_t maxRecordBytes) : maxRecordBytes_(maxRecordBytes) {}

bool HubRecordReader::Feed(std::string_view bytes, std::vector<std::string>& records) {
  if (broken_) return false;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find(HubProtocol::RecordSeparator);
    const std::size_t take = end == std::string_view::npos ? bytes.size() : end;
    // Checked before copying, so the buffer never holds more than the bound.
    if (take > maxRecordBytes_ - pending_.size()) {
      broken_ = true;
      std::string().swap(pending_);
      return false;
    }
    pending_.append(bytes.data(), take);
    if (end == std::string_view::npos) break;
    records.push_back(std::move(pending_));
    pending_.clear();
    bytes.remove_prefix(end + 1);
  }
  return true;
}

}  // namespace Network::Hub
