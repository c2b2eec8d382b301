#include "shell/constants/GS_Constants.h"

#include "engine/log/Log.h"
#include "net/realtime/hub/WSChat.h"

namespace Tamvire::Game {

void GS_Constants::Initialize(const BrelloqDraskel::Data::ResultModels::SignInResultModel& data) {
  accessToken_ = data.Token;
  WSChat::Token(data.Token);
  engine::Log::Info("GS_Constants.Initialize: {} configuration entries (not read yet)",
                    data.ConfigurationInfo ? data.ConfigurationInfo->size() : 0);
}

}  // namespace Tamvire::Game
