/*
 * Answers a statistic request before returning: logs an error line, then runs any callback given.
 */
#include "game/social/AgentController.h"

#include "engine/log/Log.h"

namespace Tamvire::Game::Controllers {

void AgentController::GetAgentStatistic(const std::function<void()>& callback) {
  engine::Log::Error("todo: fix this");
  if (callback) callback();
}

}  // namespace Tamvire::Game::Controllers
