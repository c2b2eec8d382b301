/*
 * Gives the admin tests a signed-in client and the tools to drive the player card. A test opens
 * the card with OpenCard, passes it to Type and Press by control name, and reads results through
 * Shown or the alert functions. Controls are searched by name in the card's whole tree, so a
 * change of layout does not matter while the names stay.
 */
#pragma once

#include <string>
#include <string_view>

#include "admin/player/AdminPlayerInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/admin/AdminGateway.h"
#include "game/admin/GSAdminController.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "tests/social/SocialClientTest.h"

namespace admin_test {

using Tamvire::Game::OpenScreenRegistry;
using Tamvire::Game::PopupType;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Controllers::AdminGateway;
using Tamvire::Game::Controllers::GSAdminController;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::Popups::AdminPlayerInfo;

// The signed-in client of the admin scenario with the admin player card
// opened through its start option, and the card's controls found by name.
class AdminCardTest : public social_test::SocialClientTest {
 protected:
  AdminCardTest() : SocialClientTest("admin") {}
  // Takes out the process-wide gateway, so one installed by a test does not reach the next.
  void TearDown() override { AdminGateway::Install(nullptr); }

  static GSAdminController& Admin() {
    return *Tamvire::Game::GameRoot::Instance()->GetController<GSAdminController>();
  }

  AdminPlayerInfo* OpenCard() {
    // "pending" marks that no answer has come yet. The callback replaces it with an error text, or
    // with an empty string on success.
    std::string outcome = "pending";
    OpenScreenRegistry::Open(ScreenName::Popup(PopupType::AdminPlayerInfo),
                             [&](const std::string& error) { outcome = error; });
    if (!Run([&] { return outcome != "pending"; })) return nullptr;
    if (!outcome.empty()) {
      ADD_FAILURE() << outcome;
      return nullptr;
    }
    // Opening without an error is not enough: the card must also be reported as shown before its
    // instance is handed out. The caller gets null if either wait runs out.
    if (!Run([] { return OpenScreenRegistry::IsShown(ScreenName::Popup(PopupType::AdminPlayerInfo)); })) {
      return nullptr;
    }
    return AdminPlayerInfo::Instance;
  }

  static engine::GameObject& Object(AdminPlayerInfo& card, std::string_view name) {
    engine::GameObject* found = FindDeep(card.gameObject(), name);
    EXPECT_NE(found, nullptr) << name;
    // After the failure is recorded the card itself is returned, so callers always have an object
    // to work with.
    return found != nullptr ? *found : card.gameObject();
  }
  static engine::GameObject* FindDeep(engine::GameObject& object, std::string_view name) {
    // The object itself is tested before its children, depth first, so the first match in tree
    // order wins when a name occurs twice.
    if (object.name() == name) return &object;
    for (engine::GameObject* child : object.Children()) {
      if (engine::GameObject* found = FindDeep(*child, name)) return found;
    }
    return nullptr;
  }
  static void Type(AdminPlayerInfo& card, std::string_view input, const std::string& text) {
    auto* field = Object(card, input).GetComponent<engine::InputField>();
    ASSERT_NE(field, nullptr) << input;
    // Sets the whole text at once, replacing what was there.
    field->text(text);
  }
  // The button named `name` (the button object itself, under its placement).
  void Press(AdminPlayerInfo& card, std::string_view name) {
    engine::GameObject& holder = Object(card, name);
    // The named object is preferred; otherwise the first direct child with a button is taken.
    // Deeper levels are not searched.
    engine::GameObject* button = holder.GetComponent<engine::Button>() != nullptr ? &holder : nullptr;
    for (engine::GameObject* child : holder.Children()) {
      if (button == nullptr && child->GetComponent<engine::Button>() != nullptr) button = child;
    }
    ASSERT_NE(button, nullptr) << name;
    Click(*button);
  }
  static std::string Shown(AdminPlayerInfo& card, std::string_view name) {
    auto* label = Object(card, name).GetComponentInChildren<engine::Label>();
    return label != nullptr ? label->text() : std::string("<none>");
  }
  // The alert shown over the card (alerts open on top, at the stack's front), or nothing.
  static BasePopup* Alert() {
    for (auto* popup : PopupsManager::Instance()->Stack()) {
      // Hidden alerts still in the stack are passed over.
      if (popup != nullptr && popup->Type() == PopupType::AlertPopup && popup->PopupObject().activeSelf()) {
        return dynamic_cast<BasePopup*>(popup);
      }
    }
    return nullptr;
  }
  static std::string AlertTitle() {
    BasePopup* popup = Alert();
    // An empty string means that no alert is shown, so tests can wait for a title to appear.
    return popup != nullptr ? Text(popup->_basePopupControls.title.Get()) : std::string();
  }
  static void CloseAlerts() {
    for (auto* popup : PopupsManager::Instance()->Stack()) {
      if (popup != nullptr && popup->Type() == PopupType::AlertPopup) PopupsManager::Instance()->RemovePopup(popup, true);
    }
  }
};

}  // namespace admin_test
