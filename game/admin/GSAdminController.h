#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "data/records/ConfigurationLoadingExtensions.h"
#include "engine/types/Guid.h"
#include "shell/controllers/ControllerStandIn.h"

namespace Tamvire::Game::Controllers {

// The controller of the administration tools. It keeps the administrator and maintenance flags that
// the server constants hand it at every sign-in, the technical-works flag
// the hub sets, the player's own chat availability, and the guarded
// moderation operations the chat page calls.
class GSAdminController final : public ControllerStandIn {
 public:
  // The answer of a moderation operation: Done on the server's success,
  // Denied without the administrator flag, Failed on the server's failure,
  // Unavailable when no server serves the call (the default gateway).
  enum class ModerationResult { Done, Denied, Failed, Unavailable };
  using ModerationCallback = std::function<void(ModerationResult)>;

  static constexpr std::string_view ChatAvailableEvent = "GSAdminController.chatAvailable";
  static constexpr std::string_view ElectedModeratorValueChangeEvent =
      "GSAdminController.electedModeratorChangeValue";

  GSAdminController() : ControllerStandIn("GSAdminController") {}

  // "isAdmin" and "isMaintenance", each only when present.
  void ReadConfiguration(const SignInResultModel& data) {
    using Config = BrelloqDraskel::Data::InfoModels::ConfigurationLoadingExtensions;
    if (!data.ConfigurationInfo) return;
    const auto& list = *data.ConfigurationInfo;
    if (Config::ContainsKey(list, "isAdmin")) isAdmin_ = Config::GetBoolean(list, "isAdmin");
    if (Config::ContainsKey(list, "isMaintenance")) isMaintenance_ = Config::GetBoolean(list, "isMaintenance");
  }

  bool IsAdmin() const { return isAdmin_; }
  bool IsMaintenance() const { return isMaintenance_; }
  // Technical works under way, as the hub's maintenance messages report them
  // to an administrator.
  bool IsTechWorks() const { return _isTechWorks; }
  void IsTechWorks(bool value) { _isTechWorks = value; }

  // Whether the player may write in chat, and until when a lock runs (game
  // timer seconds). Nothing locks the player's chat yet.
  bool IsChatAvailable() const { return _isChatAvailable; }
  std::int64_t EndChatLockedTime() const { return _endChatLockedTime; }
  // With true the chat becomes available again (the lock has run out).
  // It asks the server nothing.
  void CheckIsChatAvailable(bool resetAvailableChat);
  // A lock reported for the player's own chat (tests and a later source):
  // unavailable until endTime; raises "GSAdminController.chatAvailable".
  void SetChatLocked(std::int64_t endTime);

  // The moderation operations. Each checks the administrator flag first:
  // without it the call answers Denied and logs why. With it, the call goes
  // through the AdminGateway, whose default answers Unavailable on the next
  // frame and sends nothing. Never throws.
  void LockChatForPlayer(const engine::Guid& teamName, int lockChatSeconds, bool delMsgs,
                         ModerationCallback callback);
  void BanPlayer(const engine::Guid& teamName, ModerationCallback callback);
  void RemoveChatMessage(std::int64_t messageId, ModerationCallback callback);

 private:
  bool Guard(std::string_view refusal, const ModerationCallback& callback) const;

  bool isAdmin_ = false;
  bool isMaintenance_ = false;
  bool _isTechWorks = false;
  bool _isChatAvailable = true;
  std::int64_t _endChatLockedTime = 0;
};

}  // namespace Tamvire::Game::Controllers
