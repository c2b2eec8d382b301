#pragma once

#include <memory>
#include <vector>

#include "engine/events/Event.h"

namespace Network::Data {

// A list that the server may leave out (null) and that several records may
// hold at once, so that an entry added through one holder is seen by all.
template <class T>
using SharedList = std::shared_ptr<std::vector<T>>;

// The update event of a record. It belongs to the record for its whole life:
// copying or assigning a record never carries the other record's listeners
// over, so a view subscribed to one record is never called for another.
class RecordEvent : public engine::Event<> {
 public:
  RecordEvent() = default;
  RecordEvent(const RecordEvent&) : engine::Event<>() {}
  RecordEvent& operator=(const RecordEvent&) { return *this; }
};

// A new list of new entries converted one by one, or none when the source has none.
template <class To, class From, class Convert>
SharedList<To> CopyList(const SharedList<From>& source, Convert convert) {
  if (!source) return nullptr;
  auto copy = std::make_shared<std::vector<To>>();
  copy->reserve(source->size());
  for (const From& entry : *source) copy->push_back(convert(entry));
  return copy;
}

}  // namespace Network::Data
