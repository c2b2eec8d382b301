/*
 * Connects the development dialogs to the rest of the game: Register hands templates to the popup
 * and resource registries, installs callbacks in the renderers and the excellence controller, and
 * adds two screen openers that work from a fixture answer. The callbacks look up instances and
 * read static flags when they are called, so the views and popups need not exist at registration.
 * Each opener returns an empty string on success and otherwise the reason it failed.
 */
#include "development/popups/DevelopmentTemplates.h"

#include <any>
#include <memory>
#include <string>
#include <utility>

#include "data/records/ConsumableItemView.h"
#include "data/records/TeamDto.h"
#include "development/popups/DevelopmentPools.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "development/popups/ExcellenceStudyPopup.h"
#include "development/popups/ExcellenceStudyTemplate.h"
#include "development/popups/MeltingPopup.h"
#include "development/popups/MeltingTemplate.h"
#include "development/popups/PlatinumStudyTemplate.h"
#include "development/popups/PlatinumStudyView.h"
#include "development/popups/UpgradeConsumablePopup.h"
#include "development/popups/UpgradeConsumableTemplate.h"
#include "game/city/CareerController.h"
#include "game/development/ExcellenceUpgradesController.h"
#include "game/team/EPSController.h"
#include "game/team/PlayerTeamModel.h"
#include "shell/controllers/IGameRoot.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "team/consumables/OpenUpgradeConsumablesPopup.h"
#include "team/renderers/ConsumablesItemRenderer.h"
#include "team/renderers/EcheloneFieldMenuRenderer.h"
#include "team/renderers/PlayerInCollectionRenderer.h"
#include "team/views/collection/CollectionTemplates.h"

namespace Tamvire::Game::Views {

namespace {

using Data = Network::Data::DataModels::Career::ExcellencePlayerUpgradeData;

// Gives null when there is no game root yet, so callers must check the result before using it.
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
  // The wallet is set only when the career has no model; one already loaded is kept rather than
  // overwritten by the answer.
  if (career != nullptr && !career->Model) career->SetModel(answer.CareerDto);
  Popups::ExcellenceStudyPopup::SlotPlayer player;
  if (auto* squad = FromRoot<Controllers::EPSController>()) {
    // The collection is searched before the squad list, so its model wins if both hold the player.
    // Reusing a model lets the popup work on the same object as the other screens.
    player = Controllers::EPSController::FindPlayer(squad->CollectionList, answer.PlayerDto->Id);
    if (!player) player = Controllers::EPSController::FindPlayer(squad->PlayersList, answer.PlayerDto->Id);
  }
  if (!player) player = std::make_shared<Models::EPS::PlayerTeamModel>(answer.PlayerDto);
  Popups::PopupsManager* popups = Popups::PopupsManager::Instance();
  Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::ExcellenceStudyPopup, true, true, true) : nullptr;
  // The cast of a null pointer is null, so this one test covers a missing manager, a popup that
  // was not created and one of another type. SetData must stay below it.
  if (dynamic_cast<Popups::ExcellenceStudyPopup*>(popup) == nullptr) return "the excellence popup did not open";
  // The answer is a const reference owned by the caller, so the popup is given its own copy
  // through a shared pointer.
  popup->SetData(std::make_pair(player, std::make_shared<Data>(answer)));
  return {};
}

// Opens the consumable upgrade over the stand-in's club: its first violet
// card that stands on a player, as the destroy confirmation would offer it.
std::string OpenUpgradeConsumable(const JQW::Application::Managers::DTOs::TeamDto& club) {
  if (!club.Cards) return "the club has no cards";
  for (const auto& card : *club.Cards) {
    // The first card that passes decides the outcome: if the popup then fails to open, the error
    // is returned and no later card is tried.
    if (!card || !card->PlayerId || card->Rarity != JQW::Domain::Models::Enums::Rarity::Violet) continue;
    Popups::PopupsManager* popups = Popups::PopupsManager::Instance();
    Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::UpgradeConsumablePopup) : nullptr;
    if (dynamic_cast<Popups::UpgradeConsumablePopup*>(popup) == nullptr) return "the upgrade popup did not open";
    // std::any gives back its value only under the exact stored type, so a change to this Request
    // or its wrapping must be matched where the popup reads it.
    popup->SetData(std::any(Consumables::OpenUpgradeConsumablesPopup::Request{
        std::make_shared<Network::Data::ConsumableItemView<JQW::Application::Managers::DTOs::CardDto>>(card), false}));
    return {};
  }
  return "the club has no violet card on a player";
}

}  // namespace

void DevelopmentTemplates::Register() {
  // The controller is looked up through the root passed in at each write; without a root or a
  // career controller the wallet is dropped silently.
  Controllers::ExcellenceUpgradesController::SetCareerWriter(
      [](Controllers::IGameRoot* root, std::shared_ptr<Controllers::CareerController::CareerDto> career) {
        auto* controller = root != nullptr ? root->GetController<Controllers::CareerController>() : nullptr;
        if (controller != nullptr) controller->SetModel(std::move(career));
      });
  // The flag is read inside the callback, so cells see its value at the moment they ask and not
  // the one at registration.
  Renderers::PlayerInCollectionRenderer::SetStudyCanSelectMore(
      [] { return DevelopmentPools::PlatinumSelection::CanSelectMore; });
  // Both values are read together in one call, so a cell judges the remaining choice and the
  // points total from the same moment.
  Renderers::PlayerInCollectionRenderer::SetMeltingChoice([] {
    return Renderers::PlayerInCollectionRenderer::MeltingChoice{Popups::MeltingPopup::CanSelectMore,
                                                                Popups::MeltingPopup::PointsTotal};
  });
  Popups::RegisterPopupTemplate(PopupType::ExcellenceStudyPopup, Popups::ExcellenceStudyTemplate::Build);
  // The platinum study is a view over a page and not a popup, so its template is registered under
  // the view's own name instead of a popup type.
  engine::Resources::RegisterTemplate(std::string(PlatinumStudyView::TemplateName), PlatinumStudyTemplate::Build);
  // The view is found when the menu asks for it. With no instance the request ends in a warning
  // and nothing opens, so a page holding the view has to be present first.
  Renderers::EcheloneFieldMenuRenderer::SetStudyView(
      [](const PlatinumStudyView::SlotPlayer& model, const PlatinumStudyView::Levels* levels, bool fromSmallPopup) {
        PlatinumStudyView* view = PlatinumStudyView::Instance();
        if (view == nullptr) {
          engine::Log::Warning("PlatinumStudyView: no page to show the study over");
          return;
        }
        view->Open(model, levels, fromSmallPopup);
      });
  Renderers::ConsumablesItemRenderer::SetCanSelectMore([] { return Popups::UpgradeConsumablePopup::CanSelectMore; });
  // The opener component sits on the button's own object and so lives as long as the button it
  // points to. `_button` is set only after AddComponent returns.
  CollectionTemplates::SetStaffButtonMount(
      [](engine::Button& button) { button.gameObject().AddComponent<Popups::OpenMeltingPopup>()->_button = &button; });
  Popups::RegisterPopupTemplate(PopupType::MeltingPopup, Popups::MeltingTemplate::Build);
  Popups::RegisterPopupTemplate(PopupType::UpgradeConsumablePopup, Popups::UpgradeConsumableTemplate::Build);
  // The type argument must agree with the opener's parameter, here the club and below the tree
  // answer. The melting popup and the platinum study get no opener here.
  OpenScreenRegistry::RegisterWithFixture<JQW::Application::Managers::DTOs::TeamDto>(
      ScreenName::Popup(PopupType::UpgradeConsumablePopup), "Club/GetTeamDetails", OpenUpgradeConsumable);
  OpenScreenRegistry::RegisterWithFixture<Data>(ScreenName::Popup(PopupType::ExcellenceStudyPopup),
                                                "ExcellenceUpgrades/GetPlayerData", OpenExcellence);
}

}  // namespace Tamvire::Game::Views
