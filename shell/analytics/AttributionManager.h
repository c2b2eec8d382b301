#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Tamvire::Game::Analytics {

// The install-attribution component: one per run, kept across scene loads.
// No attribution tracker takes these reports, so the hooks do nothing.
class AttributionManager : public engine::Component {
 public:
  // The registered instance, else the first one found in the scene, else none.
  static AttributionManager* Instance();

  static void TutorialComplete() {}
  static void PhoneAttached() {}
  static void Level21Reached() {}
  static void LevelReached(int) {}
  static void CampaignStep3Complete() {}
  static void CampaignStepComplete(int) {}
  static void BigCardsPackOpened() {}
  static void CardsPackOpened(std::string_view, int) {}

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline engine::Handle<AttributionManager> instance_;
};

}  // namespace Tamvire::Game::Analytics
