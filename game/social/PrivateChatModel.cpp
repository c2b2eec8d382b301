/*
 * Turns server records of private chats into the client's own models, orders the chats for display
 * and reads invitations out of message text. Messages pass through PrivateMessageModel, which
 * reduces the time to Unix seconds and marks whether the companion wrote them. PrivateChatModel
 * keeps LastMessage as a separate copy, so code that appends to Messages must update both.
 */
#include "game/social/PrivateChatModel.h"

#include <algorithm>
#include <charconv>

namespace Tamvire::Game::Models {

namespace {

// A time without a zone is the server's universal time.
std::int64_t UnixSeconds(const engine::DateTime& time) {
  if (time.Kind() == engine::DateTimeKind::Unspecified) {
    // Keeps the ticks and only relabels them as UTC, so no zone offset is applied.
    return engine::DateTime(time.Ticks(), engine::DateTimeKind::Utc).ToUnixTimeSeconds();
  }
  return time.ToUnixTimeSeconds();
}

}  // namespace

PrivateMessageModel::PrivateMessageModel(const Network::Data::DataModels::ChatMessageDto& data,
                                         const engine::Guid& companionId)
    : Text(data.Message), Time(UnixSeconds(data.Time)), fromCompanion(data.FromId && *data.FromId == companionId) {}

PrivateChatModel::PrivateChatModel(const BrelloqDraskel::Data::DataModels::PrivateChatRoomDataModel& room)
    : Id(room.Id),
      User(room.Companion ? TeamInfoModel(*room.Companion) : TeamInfoModel(engine::Guid())),
      IsRead(room.IsRead) {
  // User is already built by the initialiser list. Its id decides the side of each message below.
  const engine::Guid companion = User.UserId();
  if (room.Messages) {
    Messages.reserve(room.Messages->size());
    for (const auto& message : *room.Messages) Messages.emplace_back(message, companion);
  }
  // An empty room has no last message.
  if (!Messages.empty()) LastMessage = Messages.back();
}

// Id keeps its default 0, as no server room exists yet.
PrivateChatModel::PrivateChatModel(const Network::Data::ResultModels::Dtos::EnemyTeamDto& team) : User(team.Id), IsRead(true) {}

void PrivateChatModel::AddNewMessage(const Network::Data::DataModels::ChatMessageDto& data, bool isRead) {
  Messages.emplace_back(data, User.UserId());
  LastMessage = Messages.back();
  IsRead = isRead;
}

void SortNewestFirst(std::vector<PrivateChatModel>& chats) {
  std::stable_sort(chats.begin(), chats.end(), [](const PrivateChatModel& a, const PrivateChatModel& b) {
    // Two chats without a message compare as equal, as stable_sort's ordering rules demand.
    if (!a.LastMessage || !b.LastMessage) return !a.LastMessage && b.LastMessage;
    return a.LastMessage->Time > b.LastMessage->Time;
  });
}

std::optional<PrivateInvite> PrivateInvite::Parse(std::string_view text) {
  if (!HasMarker(text)) return std::nullopt;
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = text.find('|', start);
    parts.push_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  if (parts.size() < 4) return std::nullopt;
  int type = 0;
  const std::string_view digits = parts[3];
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), type);
  // The whole fourth part must be a number that fits an int: "1" gives 1, while "1a", " 1" and an
  // empty part are refused. Parts after the fourth are ignored.
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
  return PrivateInvite{type, std::string(parts[1])};
}

}  // namespace Tamvire::Game::Models
