/*
 * Makes the administration popups known in two ways: a builder under each popup type, and an
 * opener under the matching screen name. Two openers take a sample object, add the popup through
 * PopupsManager and hand it the data; the panel's opener needs no sample. An empty string stands
 * for success in the openers, and other text is the reason the screen did not open. Refusal
 * supplies that reason for the player card and the panel before either popup is created.
 */
#include "admin/AdminTemplates.h"

#include <string>
#include <vector>

#include "admin/elections/ElectionsPopup.h"
#include "admin/elections/ElectionsTemplates.h"
#include "admin/panel/AdminPanel.h"
#include "admin/player/AdminPlayerInfo.h"
#include "data/json/Fields.h"
#include "data/records/admin/AdminSearchUserDto.h"
#include "game/admin/GSAdminController.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"

namespace Tamvire::Game::Views {

namespace {

// The sample announcement the popup opens with on its own.
struct ElectionsSample {
  int Type = 0;
  std::vector<std::string> Moderators;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = ElectionsSample;
    return Fields(Field<&T::Type>("Type"), Field<&T::Moderators>("Moderators"));
  }
};

std::string OpenSample(const ElectionsSample& sample) {
  auto* manager = Tamvire::Game::Popups::PopupsManager::Instance();
  auto* popup = manager != nullptr ? manager->AddPopup(PopupType::ElectionsPopup) : nullptr;
  if (popup == nullptr) return "no popup manager or no elections popup template";
  Controllers::ElectionsPopupData data;
  // The range is tested before the cast, so -1 or 3 becomes type 0 while 2 passes through
  // unchanged.
  data.type = static_cast<Controllers::ElectionsPopupData::Type>(sample.Type < 0 || sample.Type > 2 ? 0 : sample.Type);
  data.moderators = sample.Moderators;
  popup->SetData(std::move(data));
  return {};
}

}  // namespace

std::string AdminTemplates::Refusal() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  auto* admin = root != nullptr ? root->GetController<Controllers::GSAdminController>() : nullptr;
  // Access needs all three: a root, a controller and the flag. Before the root exists the answer
  // is a refusal, not a pass.
  if (admin != nullptr && admin->IsAdmin()) return {};
  return "the administration screens open only for a user the server flags as administrator";
}

namespace {

std::string OpenPlayerCard(const Network::Admin::AdminSearchUserDto& user) {
  // Checked before AddPopup, so a refused user leaves no empty card behind in the popup manager.
  if (std::string refusal = AdminTemplates::Refusal(); !refusal.empty()) return refusal;
  auto* manager = Tamvire::Game::Popups::PopupsManager::Instance();
  auto* popup = manager != nullptr ? manager->AddPopup(PopupType::AdminPlayerInfo) : nullptr;
  if (popup == nullptr) return "no popup manager or no admin player card template";
  popup->SetData(user);
  return {};
}

}  // namespace

void AdminTemplates::Register() {
  Tamvire::Game::Popups::RegisterPopupTemplate(PopupType::ElectionsPopup, Popups::ElectionsPopup::Build);
  OpenScreenRegistry::RegisterWithFixture<ElectionsSample>(ScreenName::Popup(PopupType::ElectionsPopup),
                                                           "Admin/ElectionsPopup", OpenSample);
  // The elections popup's button leads to the moderators page, so that page and its rows are
  // registered along with it.
  Elections::ElectionsTemplates::Register();
  Tamvire::Game::Popups::RegisterPopupTemplate(PopupType::AdminPlayerInfo, Popups::AdminPlayerInfo::Build);
  // The card shows the stand-in's user record; the gate is checked before
  // anything is shown.
  OpenScreenRegistry::RegisterWithFixture<Network::Admin::AdminSearchUserDto>(
      ScreenName::Popup(PopupType::AdminPlayerInfo), "Admin/SearchUserById", OpenPlayerCard);
  Tamvire::Game::Popups::RegisterPopupTemplate(PopupType::AdminPanel, Popups::AdminPanel::Build);
  OpenScreenRegistry::Register(ScreenName::Popup(PopupType::AdminPanel), [](const OpenScreenRegistry::Done& done) {
    // The callback gets one call on either path: the refusal text, or whatever OpenPopup answers.
    if (std::string refusal = Refusal(); !refusal.empty()) return done(refusal);
    done(OpenScreenRegistry::OpenPopup(PopupType::AdminPanel));
  });
}

}  // namespace Tamvire::Game::Views
