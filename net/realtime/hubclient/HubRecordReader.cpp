/*
 * Holds the copying form of Feed and the step that ends a reader for good.
 */
#include "net/realtime/hubclient/HubRecordReader.h"

namespace Network::Hub {

HubRecordReader::HubRecordReader(std::size_t maxRecordBytes) : maxRecordBytes_(maxRecordBytes) {}

bool HubRecordReader::Feed(std::string_view bytes, std::vector<std::string>& records) {
  return Feed(bytes, [&records](std::string_view record) {
    records.emplace_back(record);
    return true;
  });
}

bool HubRecordReader::Break() {
  broken_ = true;
  // The swap releases the buffer's memory, which clear() would normally keep.
  std::string().swap(pending_);
  return false;
}

}  // namespace Network::Hub
