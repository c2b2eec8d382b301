/*
 * Builds a small running UI for popup tests and takes it down again. The constructor sets up the
 * screen, device facts, UI system and templates, then the canvas with the popup manager, and last
 * subscribes to the bus; tests then add popups through `manager`, advance time with Frames and
 * read `events`. Much of this is state shared by the whole process, which the destructor clears or
 * resets, so two screens should not be alive at once.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/platform/Device.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UiSystem.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/popups/PopupsManager.h"
#include "toolkit/events/EventsManager.h"

namespace shell_test {

// A 1080 x 1920 screen with the pointer event system, a canvas holding the
// popup manager, the shell's popup templates, and the popup events the
// manager raises written down in order.
class PopupScreen {
 public:
  using PopupType = Tamvire::Game::PopupType;
  using IPopup = Tamvire::Game::Popups::IPopup;
  using PopupsManager = Tamvire::Game::Popups::PopupsManager;
  using Bus = ZRTools::EventsSystem::EventsManager;

  static constexpr engine::Vector2 kCentre{540, 960};
  // On the shade, well away from the panel.
  static constexpr engine::Vector2 kOutside{100, 150};

  explicit PopupScreen(bool touchScreen = false) {
    engine::Screen::SetSize(1080, 1920);
    engine::TextMeasurer::SetDefault(std::make_shared<engine::FixedTextMeasurer>());
    // Starts from the current facts and changes only touch support, so the other facts keep their
    // values.
    engine::DeviceFacts facts = engine::Device::Facts();
    facts.touchSupported = touchScreen;
    engine::Device::Facts(facts);
    engine::UiSystem::Install();
    Tamvire::Game::Popups::RegisterPopupPlaceholders();
    engine::RectTransform* canvas = engine::RectTransform::Create("Canvas");
    canvas->gameObject().AddComponent<engine::Canvas>();
    engine::RectTransform* holder = engine::RectTransform::Create("Popups", &canvas->gameObject());
    holder->Stretch();
    manager = holder->gameObject().AddComponent<PopupsManager>();
    engine::Canvas::ForceUpdateCanvases();
    auto& bus = Bus::Instance();
    // The handlers keep `this`, so they must be off the bus before this object goes, and the
    // object must not be copied or moved.
    bus.Add<>(PopupsManager::PopupAddedEvent, [this] { events.push_back("added"); });
    bus.Add<>(PopupsManager::LastPopupRemoved, [this] { events.push_back("last"); });
    bus.Add<PopupType>(PopupsManager::PopupRemovedEvent, [this](const PopupType& type) {
      events.push_back("removed " + data::json::EnumToString(type));
    });
  }
  ~PopupScreen() {
    // Has to happen here, before the members go: they are destroyed in reverse order, `events`
    // before `driver`, and a popup event raised after that would write to a dead vector.
    Bus::Instance().Clear();
    engine::TweenManager::Instance().Clear();
    engine::Device::ResetFacts();
    engine::TextMeasurer::SetDefault(nullptr);
  }
  PopupScreen(const PopupScreen&) = delete;
  PopupScreen& operator=(const PopupScreen&) = delete;

  // 45 frames make one second, so Frames(15) is a third of a second.
  void Frames(int count = 1) { driver.Step(count, 1.0 / 45.0); }
  // Presses and releases the mouse over the middle of `object`, then runs a frame.
  void Click(const engine::GameObject& object) {
    // The press goes to a point on the screen, not to the object, so whatever the pointer system
    // finds there receives it. Press and release fall in the same frame.
    const engine::Vector2 at = engine::RectTransform::Of(&object)->WorldRect().center();
    engine::Input::FeedPointerDown(at);
    engine::Input::FeedPointerUp(at);
    Frames();
  }
  // Compares addresses and never reads through `popup`, so a popup already destroyed can be looked
  // for.
  bool InStack(const IPopup* popup) const {
    for (IPopup* entry : manager->Stack()) {
      if (entry == popup) return true;
    }
    return false;
  }

  // Declared first, so it exists before the constructor creates any object and outlives the other
  // members.
  engine::TestDriver driver;
  PopupsManager* manager = nullptr;
  std::vector<std::string> events;
};

}  // namespace shell_test
