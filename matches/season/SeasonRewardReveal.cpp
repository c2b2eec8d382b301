/*
 * Plays out a season reward in two steps that don't depend on each other: currency goes to the
 * flying effect, and items go into a pack. The same pack object is first handed to the squad
 * controller and then to a popup, so both work from one conversion of the reward. Managers and
 * controllers are looked up on each call, and a missing one skips its own step or ends the rest.
 */
#include "matches/season/SeasonRewardReveal.h"

#include <memory>
#include <optional>
#include <string_view>

#include "data/records/PackDto.h"
#include "common/OpenedStaffPackData.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "common/VisualEffectsManager.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views {

namespace {

using PackDto = Network::Data::ResultModels::Dtos::PackDto;
using RewardData = Network::Data::ResultModels::Dtos::RewardData;
using Rarity = JQW::Domain::Models::Enums::Rarity;

constexpr std::string_view kUpdateCollectionEvent = "UpdateCollectionListsVisual";

// Null both when no game root exists and when the root has no such controller, so callers test one
// pointer.
template <class T>
T* Controller() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<T>() : nullptr;
}

// Covers an absent list as well as an empty one; the list is dereferenced after the first test
// passes.
bool HasAny(const auto& list) { return list && !list->empty(); }

void FlyCurrency(const SeasonRewardReveal::SeasonRewardDto& reward, engine::Vector2 from) {
  const auto& currency = reward.Currency;
  if (!currency) return;
  const auto positive = [](std::optional<int> value) { return value.value_or(0) > 0; };
  // A missing amount counts as zero, so currency without a positive amount starts no flight.
  if (!positive(currency->Gold) && !positive(currency->Money) && !positive(currency->PartyMaterial) &&
      !positive(currency->CaptainExp)) {
    return;
  }
  auto* effects = VisualEffectsManager::Instance();
  if (effects == nullptr) return;
  RewardData data;
  data.Money = currency->Money.value_or(0);
  data.Gold = currency->Gold.value_or(0);
  data.PartyMaterial = currency->PartyMaterial.value_or(0);
  data.CaptainExp = currency->CaptainExp.value_or(0);
  effects->FlyRewards(from, data, true);
}

}  // namespace

void SeasonRewardReveal::Show(const SeasonRewardDto& reward, const Origins& origins) {
  if (auto* team = Controller<Controllers::TeamController>()) team->NeedUpdateTeamInfo(true);
  FlyCurrency(reward, origins.flyFrom);
  const bool consumables = HasAny(reward.Cards) || HasAny(reward.Contracts) || HasAny(reward.Equipments);
  // Staff count with the players: both are people the squad receives and
  // the pack reveal shows.
  const bool people = HasAny(reward.Players) || HasAny(reward.Trainers) || HasAny(reward.Presidents);
  if (!consumables && !people) return;
  // Shared because the popup data keeps the pack after this function returns.
  auto pack = std::make_shared<PackDto>(PackDto::CreateFromSeasonRewardResult(reward));
  if (auto* squad = Controller<Controllers::EPSController>()) squad->ParseBuyPackResult(*pack);
  auto* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr) return;
  PopupType type = PopupType::OpenedStaffPackPopup;
  engine::Rect from = origins.peopleFrom;
  if (!people) {
    from = origins.consumablesFrom;
    // With contracts or equipment alone there is no first card, so the type stays the staff pack
    // popup.
    const auto& first = HasAny(reward.Cards) ? reward.Cards->front() : nullptr;
    if (first && first->Rarity == Rarity::Excellence) type = PopupType::OpenedTalentsPopup;
  }
  Popups::IPopup* popup = popups->AddPopup(type);
  if (popup == nullptr) return;
  // Consumables alone show at once; excellence cards as talents.
  Popups::OpenedStaffPackData data{2, from, pack, nullptr};
  data.disableEffect = !people;
  if (type == PopupType::OpenedTalentsPopup) data.fill = Popups::OpenedStaffPackData::Fill::Talents;
  popup->SetData(data).SetCallbacks({}, [] {
    ZRTools::EventsSystem::EventsManager::Instance().Call(kUpdateCollectionEvent, true);
  });
}

}  // namespace Tamvire::Game::Views
