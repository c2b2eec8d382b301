/*
 * Carries the admin chat moderation calls from the local flag check to the gateway and back. Each
 * operation first passes Guard, which settles a refusal on the spot; otherwise the call goes out
 * through AdminGateway, and Answer turns the typed reply into a ModerationResult. The same object
 * holds the player's own chat lock, which is separate from these operations.
 */
#include "game/admin/GSAdminController.h"

#include <string>

#include "engine/log/Log.h"
#include "game/admin/AdminGateway.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Controllers {

void GSAdminController::CheckIsChatAvailable(bool resetAvailableChat) {
  if (resetAvailableChat) _isChatAvailable = true;
  engine::Log::Error("todo: fix this [CheckIsChatAvailable]");
}

// Both fields are written before the event goes out, so a handler that queries the controller
// already sees the lock and its end time.
void GSAdminController::SetChatLocked(std::int64_t endTime) {
  _isChatAvailable = false;
  _endChatLockedTime = endTime;
  ZRTools::EventsSystem::EventsManager::Instance().Call(ChatAvailableEvent);
}

// On false the callback has already run with Denied, inside the caller's own call, so the caller
// must return without answering again.
bool GSAdminController::Guard(std::string_view refusal, const ModerationCallback& callback) const {
  if (!isAdmin_) {
    engine::Log::Warning(std::string(refusal));
    if (callback) callback(ModerationResult::Denied);
    return false;
  }
  return true;
}

namespace {

// Done on a server success; a failure or a call no server serves reports
// that nothing changed.
std::function<void(AdminResult<bool>)> Answer(GSAdminController::ModerationCallback callback) {
  // The lambda holds the callback and no pointer to the controller, so a late reply touches no
  // controller state.
  return [callback = std::move(callback)](const AdminResult<bool>& result) {
    if (!callback) return;
    if (result.Ok()) {
      callback(GSAdminController::ModerationResult::Done);
    } else if (result.Unavailable()) {
      callback(GSAdminController::ModerationResult::Unavailable);
    } else {
      callback(GSAdminController::ModerationResult::Failed);
    }
  };
}

}  // namespace

void GSAdminController::LockChatForPlayer(const engine::Guid& teamName, int lockChatSeconds, bool delMsgs,
                                          ModerationCallback callback) {
  // Guard borrows the callback by reference and must run before the move into Answer empties it.
  if (!Guard("Wrong operation!, Only Moderator or Admin can lock chat for teams!", callback)) return;
  AdminGateway::LockChat(teamName, lockChatSeconds, delMsgs, Answer(std::move(callback)));
}

void GSAdminController::BanPlayer(const engine::Guid& teamName, ModerationCallback callback) {
  if (!Guard("Wrong operation!, Only Moderator can BAN teams!", callback)) return;
  AdminGateway::BanChatUser(teamName, Answer(std::move(callback)));
}

void GSAdminController::RemoveChatMessage(std::int64_t messageId, ModerationCallback callback) {
  if (!Guard("Wrong operation!, Only Moderator can remove chat messages!", callback)) return;
  AdminGateway::DeleteChatMessage(messageId, Answer(std::move(callback)));
}

}  // namespace Tamvire::Game::Controllers
