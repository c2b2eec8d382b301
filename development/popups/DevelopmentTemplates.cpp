#include "development/popups/DevelopmentTemplates.h"

#include <memory>
#include <string>
#include <utility>

#include "development/popups/DevelopmentPools.h"
#include "development/popups/ExcellenceStudyPopup.h"
#include "development/popups/ExcellenceStudyTemplate.h"
#include "development/popups/MeltingPopup.h"
#include "development/popups/MeltingTemplate.h"
#include "game/city/CareerController.h"
#include "game/development/ExcellenceUpgradesController.h"
#include "game/team/EPSController.h"
#include "game/team/PlayerTeamModel.h"
#include "shell/controllers/IGameRoot.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "team/renderers/PlayerInCollectionRenderer.h"

namespace Tamvire::Game::Views {

namespace {

using Data = Network::Data::DataModels::Career::ExcellencePlayerUpgradeData;

template <class T>
T* FromRoot() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<T>() : nullptr;
}

// Opens the tree of the stand-in's answer: the squad's or the collection's
// model of its player when there is one, else a card made from the answer;
// the answer's wallet stands in when the career has not been loaded.
std::string OpenExcellence(const Data& answer) {
  if (!answer.CurrentState || !answer.PlayerDto) return "the tree answer has no state or player";
  auto* career = FromRoot<Controllers::CareerController>();
  if (career != nullptr && !career->Model) career->SetModel(answer.CareerDto);
  Popups::ExcellenceStudyPopup::SlotPlayer player;
  if (auto* squad = FromRoot<Controllers::EPSController>()) {
    player = Controllers::EPSController::FindPlayer(squad->CollectionList, answer.PlayerDto->Id);
    if (!player) player = Controllers::EPSController::FindPlayer(squad->PlayersList, answer.PlayerDto->Id);
  }
  if (!player) player = std::make_shared<Models::EPS::PlayerTeamModel>(answer.PlayerDto);
  Popups::PopupsManager* popups = Popups::PopupsManager::Instance();
  Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::ExcellenceStudyPopup, true, true, true) : nullptr;
  if (dynamic_cast<Popups::ExcellenceStudyPopup*>(popup) == nullptr) return "the excellence popup did not open";
  popup->SetData(std::make_pair(player, std::make_shared<Data>(answer)));
  return {};
}

}  // namespace

void DevelopmentTemplates::Register() {
  Controllers::ExcellenceUpgradesController::SetCareerWriter(
      [](Controllers::IGameRoot* root, std::shared_ptr<Controllers::CareerController::CareerDto> career) {
        auto* controller = root != nullptr ? root->GetController<Controllers::CareerController>() : nullptr;
        if (controller != nullptr) controller->SetModel(std::move(career));
      });
  Renderers::PlayerInCollectionRenderer::SetStudyCanSelectMore(
      [] { return DevelopmentPools::PlatinumSelection::CanSelectMore; });
  Renderers::PlayerInCollectionRenderer::SetMeltingChoice([] {
    return Renderers::PlayerInCollectionRenderer::MeltingChoice{Popups::MeltingPopup::CanSelectMore,
                                                                Popups::MeltingPopup::PointsTotal};
  });
  Popups::RegisterPopupTemplate(PopupType::ExcellenceStudyPopup, Popups::ExcellenceStudyTemplate::Build);
  Popups::RegisterPopupTemplate(PopupType::MeltingPopup, Popups::MeltingTemplate::Build);
  OpenScreenRegistry::RegisterWithFixture<Data>(ScreenName::Popup(PopupType::ExcellenceStudyPopup),
                                                "ExcellenceUpgrades/GetPlayerData", OpenExcellence);
}

}  // namespace Tamvire::Game::Views
