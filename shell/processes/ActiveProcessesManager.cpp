/*
 * Keeps a short list of upgrade rows under one holder object and decides when that holder is
 * visible. AddUpgradeProcess creates a row and listens for its completion, OnProcessComplete
 * destroys a finished row, and both end in Show, which works out the visibility afresh.
 */
#include "shell/processes/ActiveProcessesManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "shell/navigation/PageNavigatorManager.h"

namespace Tamvire::Game::Views {

// Clears whatever the holder already contains, so that its rows and _upgrades start out empty
// together.
void ActiveProcessesManager::Awake() {
  _instance = engine::Handle<ActiveProcessesManager>(this);
  _upgrades.clear();
  if (engine::RectTransform* holder = processesHolder.Get()) {
    for (engine::GameObject* child : holder->gameObject().Children()) engine::Destroy(child);
  }
}

void ActiveProcessesManager::Start() {
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->AddPageChangeHandler(this);
  Show();
}

void ActiveProcessesManager::OnDestroy() {
  // Leaves the instance alone when another manager has taken it over meanwhile.
  if (_instance.Get() == this) _instance = {};
}

void ActiveProcessesManager::AddUpgradeProcess(std::shared_ptr<UpgradeProcessRenderer::Model> upgradeModel) {
  // At the limit the model is dropped without a message, not queued.
  if (_upgrades.size() >= MaxProcesses) return;
  engine::RectTransform* holder = processesHolder.Get();
  if (holder == nullptr) return;
  engine::Handle<UpgradeProcessRenderer> row =
      engine::Resources::Instantiate<UpgradeProcessRenderer>(processRendererPrefab, &holder->gameObject());
  if (!row) {
    engine::Log::Warning("ActiveProcessesManager: the row template has no UpgradeProcessRenderer");
    return;
  }
  // The listener and the list entry come before SetModel, so a completion raised while the model
  // is being set still finds its row.
  row->CompleteEvent.AddListener(engine::MakeDelegate(this, &ActiveProcessesManager::OnProcessComplete));
  _upgrades.push_back(row);
  row->SetModel(std::move(upgradeModel));
  Show();
}

// Ignores the row passed in and removes the first one reporting completion, one per event: with
// rows 0 and 2 complete, the first event removes row 0 and the next row 2.
void ActiveProcessesManager::OnProcessComplete(UpgradeProcessRenderer*) {
  auto it = std::find_if(_upgrades.begin(), _upgrades.end(),
                         [](const engine::Handle<UpgradeProcessRenderer>& row) { return row && row->ProcessComplete(); });
  if (it != _upgrades.end()) {
    // The object is fetched before erase, which invalidates the iterator.
    engine::GameObject* object = &(*it)->gameObject();
    _upgrades.erase(it);
    engine::Destroy(object);
  }
  Show();
}

void ActiveProcessesManager::Show() {
  engine::RectTransform* holder = processesHolder.Get();
  if (holder == nullptr) return;
  Navigation::IPageNavigator* navigator = Navigation::PageNavigatorManager::Instance();
  if (_upgrades.empty() || navigator == nullptr || navigator->SelectedPage() != NavigationPageTypes::Home) {
    holder->gameObject().SetActive(false);
    return;
  }
  holder->gameObject().SetActive(!navigator->CancelMovePage());
}

void ActiveProcessesManager::Hide() {
  if (engine::RectTransform* holder = processesHolder.Get()) holder->gameObject().SetActive(false);
}

}  // namespace Tamvire::Game::Views
