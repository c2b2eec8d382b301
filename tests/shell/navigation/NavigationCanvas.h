#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/TestDriver.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "toolkit/events/EventsManager.h"

namespace shell_test {

// A headless world with the pointer event system and one screen-covering
// canvas of 1080 x 1920 at scale 1, so screen points are world points.
class NavigationCanvas {
 public:
  NavigationCanvas() {
    engine::Screen::SetSize(1080, 1920);
    engine::UiSystem::Install();
    canvasRect = engine::RectTransform::Create("Canvas");
    canvasRect->gameObject().AddComponent<engine::Canvas>();
    engine::Canvas::ForceUpdateCanvases();
  }
  ~NavigationCanvas() {
    ZRTools::EventsSystem::EventsManager::Instance().Clear();
    engine::TweenManager::Instance().Clear();
    engine::UiSystem::Uninstall();
  }

  // Builds a subtree on the canvas with no hook running until it is whole,
  // as a scene is built; then it wakes.
  engine::GameObject* Build(std::string name, std::function<void(engine::GameObject&)> builder) {
    return engine::Instantiate(engine::Template(std::move(name), std::move(builder)), &canvasRect->gameObject())
        .Get();
  }

  // A rectangle of `size` centred in its parent, with an image that takes the pointer.
  static engine::RectTransform* Panel(const std::string& name, engine::GameObject& parent, engine::Vector2 size) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, &parent);
    rect->sizeDelta(size);
    rect->gameObject().AddComponent<engine::Image>();
    return rect;
  }

  static engine::Vector2 Centre(const engine::GameObject& object) {
    const engine::Rect r = object.GetComponent<engine::RectTransform>()->WorldRect();
    return r.center();
  }

  void Tap(const engine::GameObject& object) {
    const engine::Vector2 at = Centre(object);
    engine::Input::FeedPointerDown(at);
    engine::Input::FeedPointerUp(at);
    driver.Step();
  }

  engine::TestDriver driver;
  engine::RectTransform* canvasRect = nullptr;
};

}  // namespace shell_test
