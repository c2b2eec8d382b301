/*
 * Keeps one chat's messages and decides whether the chat is unread by comparing the newest message
 * with a last-read time. The constructor restores that time from the device settings, and MarkRead
 * advances and saves it. Add, MarkRead and Clear report through OnUnreadChanged, while sorting and
 * the removal methods leave the unread state as it was.
 */
#include "game/social/ChatBuffer.h"

#include <algorithm>
#include <utility>

#include "engine/platform/SettingsStore.h"
#include "engine/text/CultureInfo.h"
#include "engine/text/DateTimeFormatter.h"
#include "engine/types/TimeSpan.h"
#include "shell/settings/DeviceSettings.h"

namespace Tamvire::Game::Models {

using Network::Data::DataModels::ChatMessageDto;

// These names end up in the settings key, so changing one loses the last-read time already stored
// for that chat.
const char* ChatUnreadTypeName(ChatUnreadType chat) {
  switch (chat) {
    case ChatUnreadType::Common: return "Common";
    case ChatUnreadType::League: return "League";
    case ChatUnreadType::Party: return "Party";
    case ChatUnreadType::CapParty: return "CapParty";
  }
  return "Common";
}

ChatBuffer::ChatBuffer(ChatUnreadType type) : type_(type) {
  const auto& store = DeviceSettings::Store();
  const std::string key = LastReadKey(type_);
  if (!store.HasKey(key)) return;
  // Text that does not parse leaves lastRead_ at its initial value.
  if (auto stored = ParseLastRead(store.GetString(key))) lastRead_ = *stored;
}

std::string ChatBuffer::LastReadKey(ChatUnreadType type) {
  return std::string(DeviceSettings::ChatLastReadPrefix) + ChatUnreadTypeName(type);
}

std::string ChatBuffer::FormatLastRead(engine::DateTime time) {
  // The invariant culture keeps the separators independent of the device's language, so
  // ParseLastRead can read the text back.
  return engine::DateTimeFormatter::Format(time, LastReadPattern,
                                           engine::CultureInfo::InvariantCulture().DateTimeFormat())
      .value_or(std::string());
}

std::optional<engine::DateTime> ChatBuffer::ParseLastRead(std::string_view text) {
  // month, day, year, hour, minute, second, millisecond: digit groups with
  // one separator character between them.
  static constexpr int kMinDigits[7] = {1, 1, 4, 1, 1, 1, 3};
  static constexpr int kMaxDigits[7] = {2, 2, 4, 2, 2, 2, 3};
  int values[7] = {};
  std::size_t pos = 0;
  for (int field = 0; field < 7; ++field) {
    if (field > 0) {
      // Any single non-digit serves as the separator. Two in a row fail, because the next field
      // then finds no digit.
      if (pos >= text.size() || (text[pos] >= '0' && text[pos] <= '9')) return std::nullopt;
      ++pos;
    }
    int digits = 0;
    int value = 0;
    // Stops at the field's maximum, so a third digit in the month is left over and fails the
    // separator check. "3/7/2024 9:05:30.123" gives 3, 7, 2024, 9, 5, 30, 123.
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < kMaxDigits[field]) {
      value = value * 10 + (text[pos] - '0');
      ++pos;
      ++digits;
    }
    if (digits < kMinDigits[field]) return std::nullopt;
    values[field] = value;
  }
  if (pos != text.size()) return std::nullopt;
  // The text puts month and day before the year, hence the index order 2, 0, 1.
  return engine::DateTime::TryCreate(values[2], values[0], values[1], values[3], values[4], values[5], values[6],
                                     engine::DateTimeKind::Utc);
}

bool ChatBuffer::SameMessage(const ChatMessageDto& a, const ChatMessageDto& b) {
  // An id of 0 on either side cannot identify the message, so ids 0 and 57 with equal times count
  // as the same one.
  if (a.Id != 0 && b.Id != 0) return a.Id == b.Id;
  return a.Time == b.Time;
}

std::optional<engine::DateTime> ChatBuffer::Newest() const {
  std::optional<engine::DateTime> newest;
  for (const auto& message : messages_) {
    // Scans the whole list, because messages stay in arrival order until SortByTime is called.
    if (message && (!newest || message->Time > *newest)) newest = message->Time;
  }
  return newest;
}

void ChatBuffer::Add(Message message) {
  if (!message) return;
  messages_.push_back(std::move(message));
  const auto newest = Newest();
  // Add only ever raises the unread state; a message within the threshold reports nothing.
  if (newest && (*newest - lastRead_).Ticks() > UnreadThresholdMs * engine::TimeSpan::TicksPerMillisecond) {
    OnUnreadChanged(true);
  }
}

void ChatBuffer::MarkRead() {
  // With no messages the saved time stays as it is, but the chat is still reported as read.
  if (const auto newest = Newest()) {
    lastRead_ = *newest;
    DeviceSettings::SetString(LastReadKey(type_), FormatLastRead(lastRead_));
  }
  OnUnreadChanged(false);
}

void ChatBuffer::Clear() {
  // lastRead_ is kept, so messages added again afterwards are measured against the same time.
  messages_.clear();
  OnUnreadChanged(false);
}

void ChatBuffer::RemoveAt(std::size_t index) {
  if (index < messages_.size()) messages_.erase(messages_.begin() + static_cast<std::ptrdiff_t>(index));
}

ChatBuffer::Message ChatBuffer::Find(const ChatMessageDto& message) const {
  for (const auto& listed : messages_) {
    if (listed && SameMessage(*listed, message)) return listed;
  }
  return nullptr;
}

void ChatBuffer::SortByTime() {
  // The stable sort keeps arrival order for equal times. The comparison dereferences both pointers
  // and relies on Add refusing null.
  std::stable_sort(messages_.begin(), messages_.end(),
                   [](const Message& a, const Message& b) { return a->Time < b->Time; });
}

std::size_t ChatBuffer::RemoveById(std::int64_t id) {
  return std::erase_if(messages_, [id](const Message& m) { return m && m->Id == id; });
}

void ChatBuffer::OnUnreadChanged(bool isUnread) {
  // Set before the event, so a listener that reads the state sees the new value. The event is
  // raised even when the value did not change.
  state_ = isUnread;
  UnreadChanged.Invoke(isUnread);
}

}  // namespace Tamvire::Game::Models
