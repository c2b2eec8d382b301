#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/widgets/ShellFacts.h"

namespace toolkit_test {

// The headless interface world with an empty event bus and empty shell facts.
class EffectsFixture : public engine::testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    ZRTools::EventsSystem::EventsManager::Instance().Clear();
    Tamvire::Game::UI::ShellFacts::Reset();
  }

  void TearDown() override {
    UiFixture::TearDown();
    ZRTools::EventsSystem::EventsManager::Instance().Clear();
    Tamvire::Game::UI::ShellFacts::Reset();
  }

  // An image under the canvas, built inactive so that fields can be set
  // before the components wake.
  engine::Image* InactiveImage(const std::string& name) {
    engine::RectTransform* rect = Make(name, canvasRect_);
    rect->gameObject().SetActive(false);
    return rect->gameObject().AddComponent<engine::Image>();
  }
};

}  // namespace toolkit_test
