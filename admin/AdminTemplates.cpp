#include "admin/AdminTemplates.h"

#include <string>
#include <vector>

#include "admin/elections/ElectionsPopup.h"
#include "admin/elections/ElectionsTemplates.h"
#include "data/json/Fields.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/popups/PopupsManager.h"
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
  data.type = static_cast<Controllers::ElectionsPopupData::Type>(sample.Type < 0 || sample.Type > 2 ? 0 : sample.Type);
  data.moderators = sample.Moderators;
  popup->SetData(std::move(data));
  return {};
}

}  // namespace

void AdminTemplates::Register() {
  Tamvire::Game::Popups::RegisterPopupTemplate(PopupType::ElectionsPopup, Popups::ElectionsPopup::Build);
  OpenScreenRegistry::RegisterWithFixture<ElectionsSample>(ScreenName::Popup(PopupType::ElectionsPopup),
                                                           "Admin/ElectionsPopup", OpenSample);
  Elections::ElectionsTemplates::Register();
}

}  // namespace Tamvire::Game::Views
