#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Toggle.h"

namespace Tamvire::Game::Views::Pages {

// The tab bar of the ratings pages (on the moderators page): its tabs in
// order, numbered from 1. Selecting a tab switches it on as a tap would, so
// the tab's own action runs. One bar lives in the main scene; the chat menu
// reaches it through Instance().
class RatingsNavBar final : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Toggle>> tabs;

  static RatingsNavBar* Instance() { return _instance.Get(); }

  // Switches tab `number` (from 1) on; a number outside the bar does nothing.
  void SelectTab(int number);
  // Marks tab `number` as selected without running its action.
  void MarkTab(int number);

 protected:
  void Awake() override { _instance = engine::Handle<RatingsNavBar>(this); }
  void OnDestroy() override {
    if (_instance.Get() == this) _instance = {};
  }

 private:
  engine::Toggle* Tab(int number) const;

  static inline engine::Handle<RatingsNavBar> _instance;
};

}  // namespace Tamvire::Game::Views::Pages
