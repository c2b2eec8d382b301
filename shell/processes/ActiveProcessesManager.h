#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "shell/navigation/IPageNavigator.h"
#include "shell/processes/UpgradeProcessRenderer.h"

namespace Tamvire::Game::Views {

// An overlay of the main scene listing up to four running upgrades. It is
// visible only on the home page, only while a row is listed and only while
// the navigator does not hold page changes. Nothing in the game lists a
// process yet, so it stays hidden in the client. Main thread only.
class ActiveProcessesManager : public engine::Component, public Navigation::IPageChangeHandler {
 public:
  static constexpr std::size_t MaxProcesses = 4;

  static ActiveProcessesManager* Instance() { return _instance.Get(); }

  engine::Handle<engine::RectTransform> processesHolder;
  // The template of a row; its root carries an UpgradeProcessRenderer.
  std::string processRendererPrefab;

  // Lists a process unless four are listed already.
  void AddUpgradeProcess(std::shared_ptr<UpgradeProcessRenderer::Model> upgradeModel);
  void Show();
  void Hide();
  std::size_t Count() const { return _upgrades.size(); }
  // Applies the visibility rule on every page change.
  void OnPageChanged(NavigationPageTypes, NavigationPageTypes) override { Show(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnProcessComplete(UpgradeProcessRenderer* row);

  static inline engine::Handle<ActiveProcessesManager> _instance;
  std::vector<engine::Handle<UpgradeProcessRenderer>> _upgrades;
};

}  // namespace Tamvire::Game::Views
