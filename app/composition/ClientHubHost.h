#pragma once

#include <string_view>

#include "net/realtime/hub/IWSChatHost.h"

namespace app {

// The hub client's services in the running client: the alert through the
// popup manager, the root's reload, and the administration and team
// controllers of the current root's registry, looked up at each call.
class ClientHubHost final : public Network::Hub::IWSChatHost {
 public:
  void ShowReloadAlert(std::string_view titleKey) override;
  void ReloadGame(bool randomDelay) override;
  bool IsAdmin() override;
  void IsTechWorks(bool value) override;
  void CurrentSingleModeTokensPayed(int count) override;
};

}  // namespace app
