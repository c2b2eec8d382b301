#pragma once

namespace Tamvire::Game::Models {

// The chats as flags of the unread logic; an unread indicator watches a
// combination. The main chat has no unread state. These values are not the
// chat page's kinds (0 to 3).
enum class ChatUnreadType : int { Common = 2, League = 4, Party = 8, CapParty = 16 };

constexpr bool HasChat(int flags, ChatUnreadType chat) { return (flags & static_cast<int>(chat)) != 0; }

// "League", "Party", "CapParty" (the suffix of the stored read mark); "Common".
const char* ChatUnreadTypeName(ChatUnreadType chat);

}  // namespace Tamvire::Game::Models
