#include "game/admin/GSAdminController.h"

#include <string>

#include "engine/log/Log.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Controllers {

void GSAdminController::CheckIsChatAvailable(bool resetAvailableChat) {
  if (resetAvailableChat) _isChatAvailable = true;
  engine::Log::Error("todo: fix this [CheckIsChatAvailable]");
}

void GSAdminController::SetChatLocked(std::int64_t endTime) {
  _isChatAvailable = false;
  _endChatLockedTime = endTime;
  ZRTools::EventsSystem::EventsManager::Instance().Call(ChatAvailableEvent);
}

bool GSAdminController::Guard(std::string_view refusal, const ModerationCallback& callback) const {
  if (!isAdmin_) {
    engine::Log::Warning(std::string(refusal));
    if (callback) callback(ModerationResult::Denied);
    return false;
  }
  return true;
}

void GSAdminController::LockChatForPlayer(const engine::Guid&, int, bool, ModerationCallback callback) {
  if (!Guard("Wrong operation!, Only Moderator or Admin can lock chat for teams!", callback)) return;
  engine::Log::Warning("GSAdminController: the chat lock has no server operation; nothing was sent");
  if (callback) callback(ModerationResult::Unavailable);
}

void GSAdminController::BanPlayer(const engine::Guid&, ModerationCallback callback) {
  if (!Guard("Wrong operation!, Only Moderator can BAN teams!", callback)) return;
  engine::Log::Warning("GSAdminController: the ban has no server operation; nothing was sent");
  if (callback) callback(ModerationResult::Unavailable);
}

void GSAdminController::RemoveChatMessage(std::int64_t, ModerationCallback callback) {
  if (!Guard("Wrong operation!, Only Moderator can remove chat messages!", callback)) return;
  engine::Log::Warning("GSAdminController: the message removal has no server operation; nothing was sent");
  if (callback) callback(ModerationResult::Unavailable);
}

}  // namespace Tamvire::Game::Controllers
