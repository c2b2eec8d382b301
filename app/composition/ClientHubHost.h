#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "net/realtime/hub/IWSChatHost.h"

namespace engine {
class GameObject;
}

namespace app {

// The hub client's services in the running client: the alert through the
// popup manager, the root's reload, and the administration and team
// controllers of the current root's registry, looked up at each call.
//
// A blocking alert stays owed until the player closes it: one opened while the
// game is still loading lives on that scene's popup manager and goes with the
// scene, so each newly loaded scene shows it again until it is closed. The
// application installs one host for the process, so a reload keeps it.
class ClientHubHost final : public Network::Hub::IWSChatHost {
 public:
  ClientHubHost();

  void ShowReloadAlert(std::string_view titleKey) override;
  void ReloadGame(bool randomDelay) override;
  bool IsAdmin() override;
  void IsTechWorks(bool value) override;
  void CurrentSingleModeTokensPayed(int count) override;

 private:
  // Shared with the scene-loaded listener and the alert's close callback,
  // which may outlive the host (the engine keeps its listeners until reset).
  struct OwedAlert {
    std::optional<std::string> titleKey;
    engine::Handle<engine::GameObject> shown;
  };
  static void Show(const std::shared_ptr<OwedAlert>& owed);

  std::shared_ptr<OwedAlert> owed_ = std::make_shared<OwedAlert>();
};

}  // namespace app
