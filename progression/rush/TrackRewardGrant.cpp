/*
 * Spreads a taken reward over the client in a fixed order: controllers are marked stale,
 * currencies take flight, then players or goods reach the squad and a reveal popup. One pack built
 * from the result serves both the squad controller and the popup, and the squad parses it before
 * the popup opens. A controller or manager that is not found costs only its own step.
 */
#include "progression/rush/TrackRewardGrant.h"

#include <memory>

#include "common/VisualEffectsManager.h"
#include "data/records/PackDto.h"
#include "game/city/CareerController.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "progression/popups/OpenedStaffPackPopup.h"
#include "progression/popups/ProgressionPopupsStyle.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views {

namespace {

using Network::Data::ResultModels::Dtos::PackDto;
using Popups::OpenedStaffPackPopup;

// Gives null when there is no popup manager, no popup comes back, or the popup is not an
// OpenedStaffPackPopup, so callers check before SetData. The first callback stays empty; the
// second raises the collection update event.
OpenedStaffPackPopup* OpenReveal(PopupType type) {
  auto* manager = Popups::PopupsManager::Instance();
  Popups::IPopup* popup = manager ? manager->AddPopup(type, true, true, true) : nullptr;
  if (popup == nullptr) return nullptr;
  popup->SetCallbacks({}, [] {
    ZRTools::EventsSystem::EventsManager::Instance().Call(Popups::ProgressionPopupsStyle::UpdateCollectionEvent, true);
  });
  auto* reveal = popup->As<OpenedStaffPackPopup>();
  if (reveal) reveal->DisableConsumablesEffect();
  return reveal;
}

}  // namespace

bool GrantTrackReward(const Network::Data::ResultModels::Dtos::RushTakenRewardDto& result, engine::Rect point,
                      engine::Rect ownRect, bool useFlyCount) {
  Controllers::IGameRoot* root = GameRoot::Instance();
  auto* squad = root ? root->GetController<Controllers::EPSController>() : nullptr;
  if (root) {
    if (auto* career = root->GetController<Controllers::CareerController>()) career->NeedUpdate = true;
    if (auto* team = root->GetController<Controllers::TeamController>()) team->NeedUpdateTeamInfo(true);
  }
  bool flying = false;
  if (const auto& currency = result.Currency) {
    const int money = currency->Money.value_or(0);
    const int gold = currency->Gold.value_or(0);
    const int material = currency->PartyMaterial.value_or(0);
    const int exp = currency->CaptainExp.value_or(0);
    // One positive amount is enough: Money 500 with the rest absent reads as 500, 0, 0, 0 and
    // flies, while all absent or zero leaves `flying` false.
    if (money > 0 || gold > 0 || material > 0 || exp > 0) {
      Network::Data::ResultModels::Dtos::RewardData reward;
      reward.Money = money;
      reward.Gold = gold;
      reward.PartyMaterial = material;
      reward.CaptainExp = exp;
      reward.LeagueCurrency = 0;
      if (auto* effects = VisualEffectsManager::Instance()) flying = effects->FlyRewards(point.center(), reward, useFlyCount);
    }
  }
  auto pack = std::make_shared<PackDto>(PackDto::CreateFromRushRewardResult(result));
  const bool goods = (result.Cards && !result.Cards->empty()) || (result.Contracts && !result.Contracts->empty()) ||
                     (result.Equipments && !result.Equipments->empty());
  // Players take precedence over goods, so a result with both a player list and cards opens one
  // reveal, not two.
  if (result.Players) {
    if (squad) squad->ParseBuyPackResult(*pack);
    if (auto* reveal = OpenReveal(PopupType::OpenedStaffPackPopup)) reveal->SetData(2, ownRect, pack);
  } else if (goods) {
    if (squad) squad->ParseBuyPackResult(*pack);
    // Only the first card decides, and it is checked for null before its rarity is read; an
    // excellence card further down the list still gives the staff pack reveal.
    const bool talents = result.Cards && !result.Cards->empty() && result.Cards->front() &&
                         result.Cards->front()->Rarity == JQW::Domain::Models::Enums::Rarity::Excellence;
    if (auto* reveal = OpenReveal(talents ? PopupType::OpenedTalentsPopup : PopupType::OpenedStaffPackPopup)) {
      if (talents) {
        reveal->SetDataTalents(point, pack);
      } else {
        reveal->SetData(2, point, pack);
      }
    }
  }
  return flying;
}

}  // namespace Tamvire::Game::Views
