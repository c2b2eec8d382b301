/*
 * Sets up a working popup manager for tests and turns its effects into lists that can be compared:
 * events as short strings and sounds as clip names. The constructor registers clips and templates,
 * creates the manager and then subscribes to its events. Tests add popups through the manager and
 * press buttons by object name. The bus and the template registry are global, so the destructor
 * resets them.
 */
#pragma once

#include <string>
#include <vector>

#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "tests/toolkit/sound/TestSounds.h"
#include "toolkit/events/EventsManager.h"

namespace shell_test {

// A popup manager on a recording sound service, with templates of plain
// popups (a yes, an alternative yes and a no button, a title and a text) for
// the listed types, and every popup event it raises written down in order.
class PopupsFixture {
 public:
  using PopupType = Tamvire::Game::PopupType;
  using IPopup = Tamvire::Game::Popups::IPopup;
  using BasePopup = Tamvire::Game::Popups::BasePopup;
  using PopupsManager = Tamvire::Game::Popups::PopupsManager;
  using Bus = ZRTools::EventsSystem::EventsManager;

  // A type left out of the list gets no template, and AddPopup then returns null for it, which
  // lets a test cover that case.
  explicit PopupsFixture(std::vector<PopupType> types) {
    for (const char* name : {"popup", "notenoughpopup", "flytofans"}) {
      // The clip carries the same name as its library entry, so expectations can use that name
      // directly.
      sounds.manager->sfxLibrary.push_back({name, toolkit_test::TestSounds::Clip(name, 0.1f)});
    }
    for (PopupType type : types) {
      engine::Resources::RegisterTemplate(Tamvire::Game::PopupTemplatePath(type), [](engine::GameObject& root) {
        auto* popup = root.AddComponent<BasePopup>();
        auto& c = popup->_basePopupControls;
        c.yesButton = engine::GameObject::Create("Yes", &root)->AddComponent<engine::Button>();
        c.yesButtonAlt = engine::GameObject::Create("YesAlt", &root)->AddComponent<engine::Button>();
        c.noButton = engine::GameObject::Create("No", &root)->AddComponent<engine::Button>();
        c.title = engine::GameObject::Create("Title", &root)->AddComponent<engine::Label>();
        c.textField = engine::GameObject::Create("Text", &root)->AddComponent<engine::Label>();
      });
    }
    manager = engine::GameObject::Create("Popups")->AddComponent<PopupsManager>();
    // The listeners capture this fixture, so they must be off the bus before it is gone. An entry
    // reads "added", "last" or, with the type, "removed AlertPopup".
    auto& bus = Bus::Instance();
    bus.Add<>(PopupsManager::PopupAddedEvent, [this] { events.push_back("added"); });
    bus.Add<>(PopupsManager::LastPopupRemoved, [this] { events.push_back("last"); });
    bus.Add<PopupType>(PopupsManager::PopupRemovedEvent, [this](const PopupType& type) {
      events.push_back("removed " + data::json::EnumToString(type));
    });
  }
  ~PopupsFixture() {
    Bus::Instance().Clear();
    engine::Resources::ResetForTests();
  }

  // Lists clips in the order the backend started them, repeats included.
  std::vector<std::string> Sounds() const {
    std::vector<std::string> played;
    for (const auto& s : sounds.backend->started) played.push_back(s.clip);
    return played;
  }
  // Needs a popup that still exists and a button name from the template: "Yes", "YesAlt" or "No".
  static void Press(IPopup* popup, const char* button) {
    popup->PopupObject().Find(button)->GetComponent<engine::Button>()->OnPointerClick(nullptr);
  }

  // Built before the sounds and the manager, and destroyed after the sounds.
  engine::TestDriver driver;
  toolkit_test::TestSounds sounds;
  PopupsManager* manager = nullptr;
  std::vector<std::string> events;
};

}  // namespace shell_test
