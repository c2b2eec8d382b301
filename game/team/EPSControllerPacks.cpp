/*
 * Opens daily and paid packs, adds what they grant to the club's held lists, and keeps the
 * free-pack state and the tours album. The opening methods reset the last-pack state, send their
 * request and pass the reply to PackReply, which applies the grants through ParseBuyPackResult
 * before running the callback. The free-pack state and the album are each fetched once and then
 * served from memory, guarded by isLoadFreeInfo_ and isLoadTour_; opening a daily pack lowers the
 * first flag so that the state is fetched again.
 */
#include <algorithm>
#include <cctype>
#include <utility>

#include "data/enums/NetworkEnums.h"
#include "data/json/EnumTable.h"
#include "engine/log/Log.h"
#include "net/rest/facade/KVServerRequests.h"
#include "game/progression/TutorialProgress.h"
#include "shell/navigation/NavigationPageTypes.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "game/team/EPSController.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/timer/GameTimer.h"

// The daily free pack, the paid packs, the pack-result sink, the tours album
// and the older pack-instruction record.

namespace Tamvire::Game::Controllers {

using Assets::Scripts::Network::KVServerRequests;
using BrelloqDraskel::Data::Enums::EffectTypeEnum;
using BrelloqDraskel::Data::Enums::EquipmentTypeEnum;
using Network::Data::ResultModels::Dtos::TutorialStepType;
using ZRTools::EventsSystem::EventsManager;

namespace {

using PackResult = KVServerRequests::Result<KVServerRequests::Ptr<EPSController::PackDto>>;

// The code the server sends when the club cannot pay for a pack, spelled as it spells it.
constexpr std::string_view kNotEnoughMoney = "not_enouth_money";

// Appends a granted list to a held one; an absent or empty grant adds nothing.
template <class T>
void Append(EPSController::Shared<T>& list, const EPSController::Shared<T>& granted, const char* name) {
  // The list is taken by reference, so one started here becomes the controller's own member.
  // Appended elements are the same shared objects as in the reply, not copies.
  if (!granted || granted->empty()) return;
  if (!list) {
    engine::Log::Warning("EPSController.ParseBuyPackResult: no {} list before the club record; one is started", name);
    list = std::make_shared<std::vector<std::shared_ptr<T>>>();
  }
  list->insert(list->end(), granted->begin(), granted->end());
}

}  // namespace

// Fields that are absent, and an id outside 0 to 5, leave the earlier value in place, so parsing
// into a used record merges rather than resets.
void EPSController::InstructionFromPack::Parse(const data::json::ValueRecord& data) {
  if (const auto id = data.GetInt("id"); id && *id >= 0 && *id <= 5) Id = static_cast<EquipmentTypeEnum>(*id);
  if (const auto set = data.GetInt("set")) SetNum = *set;
  if (const auto rank = data.GetInt("rank")) Rank = *rank;
  const auto skill = data.GetString("skill");
  if (!skill) return;
  // Needs its own case because raising the first letter alone gives "Puckcontrol", which differs
  // from PuckControl.
  if (*skill == "puckcontrol") {
    Skill = EffectTypeEnum::PuckControl;
    return;
  }
  std::string name = *skill;
  // The cast to unsigned char is required, as toupper is undefined for negative char values. Only
  // the first letter changes; the rest must match the enum name exactly.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  for (const auto& entry : EnumNames(EffectTypeEnum{})) {
    if (entry.Name == name) {
      Skill = entry.Value;
      return;
    }
  }
  engine::Log::Warning("EPSController.InstructionFromPack: the skill \"{}\" names no effect; the skill is kept",
                       *skill);
}

void EPSController::SetFreePackInfo(std::shared_ptr<FreePackDataModel> data) {
  if (!data) {
    engine::Log::Warning("EPSController.SetFreePackInfo: no free-pack record; the state is kept");
    return;
  }
  IsAvailableFreePack = data->IsAvailable;
  // A local time is turned into UTC before the seconds are taken.
  TimeNextPack = GameTimer::ToUnixTimeStamp(data->AvailableTimer);
  AvailableVideoShow = data->AvailableVideoShow();
  // Sent after all three fields are set, so listeners read the new state.
  EventsManager::Instance().Call(UpdatePayCardsPopupEvent);
}

void EPSController::GetFreePackInfo(Callback callback, bool) {
  // State already loaded is answered at once, so the callback may run before this method returns.
  if (isLoadFreeInfo_) {
    if (callback) callback();
    return;
  }
  using FreePackResult = KVServerRequests::Result<KVServerRequests::Ptr<FreePackDataModel>>;
  KVServerRequests::GetFreePackInfo(WhileAlive([this, callback = std::move(callback)](FreePackResult result) {
    if (!result.IsSuccess() || !result.Data) return;
    // Raised only on success, so a failed request can be tried again; the callback is not run in
    // that case. It is set before the update event goes out, so a listener asking again gets the
    // held state.
    isLoadFreeInfo_ = true;
    SetFreePackInfo(result.Data);
    if (callback) callback();
  }));
}

void EPSController::PackReply(PackResult result, bool daily, const PackCallback& callback) {
  if (!result.IsSuccess() || !result.Data) {
    const auto& errors = result.ErrorMessages();
    // The emptiness checks must come before begin() and front(). Only the first code of the first
    // key is examined; a shortage of money leads to the shop, and no failure runs the callback.
    if (!errors.empty() && !errors.begin()->second.empty() && errors.begin()->second.front() == kNotEnoughMoney) {
      if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(NavigationPageTypes::Shop);
    }
    return;
  }
  if (daily) {
    // The flag must be lowered first, or GetFreePackInfo would return early and keep the state
    // from before the pack was opened.
    isLoadFreeInfo_ = false;
    GetFreePackInfo(nullptr);
  }
  // The grants are in the lists before the callback runs, so it can look them up there.
  ParseBuyPackResult(*result.Data);
  if (callback) callback(result.Data);
  TutorialProgress::AddProgress(daily ? TutorialStepType::OpenDailyPack : TutorialStepType::OpenPaidPack);
}

void EPSController::OpenFreePackCards(PackCallback callback) {
  ResetLastPlayerandInstructionOnPack();
  KVServerRequests::OpenFreePackInfo(WhileAlive(
      [this, callback = std::move(callback)](PackResult result) { PackReply(std::move(result), true, callback); }));
}

// OpenRedPack works the same way; x10 only goes into the request, and the reply is handled alike
// for either value.
void EPSController::OpenBluePack(PackCallback callback, bool x10) {
  ResetLastPlayerandInstructionOnPack();
  KVServerRequests::OpenBluePackInfo(x10, WhileAlive([this, callback = std::move(callback)](PackResult result) {
                                       PackReply(std::move(result), false, callback);
                                     }));
}

void EPSController::OpenRedPack(PackCallback callback, bool x10) {
  ResetLastPlayerandInstructionOnPack();
  KVServerRequests::OpenRedPackInfo(x10, WhileAlive([this, callback = std::move(callback)](PackResult result) {
                                      PackReply(std::move(result), false, callback);
                                    }));
}

// Grants are added to the lists, never replacing them: 10 held cards and a pack of 2 make 12.
// Applying the same pack twice would therefore add it twice.
void EPSController::ParseBuyPackResult(const PackDto& pack) {
  NewCards = nullptr;
  ResetLastPlayerandInstructionOnPack();
  Append(AllAvailableCards, pack.Cards, "cards");
  Append(AllAvailableContracts, pack.Contracts, "contracts");
  Append(AllAvailableEquipments, pack.Equipments, "equipment");
  if (pack.Players && !pack.Players->empty()) {
    if (!CollectionList) {
      engine::Log::Warning("EPSController.ParseBuyPackResult: no collection before the club record; one is started");
      CollectionList = std::make_shared<std::vector<std::shared_ptr<PlayerTeamModel>>>();
    }
    // Players arrive as plain records and the collection holds models, so Append does not fit and
    // each one is wrapped; null entries are skipped.
    for (const auto& player : *pack.Players) {
      if (player) CollectionList->push_back(std::make_shared<PlayerTeamModel>(player));
    }
  }
  Append(TrainersList, pack.Trainers, "trainers");
  Append(PresidentsList, pack.Presidents, "presidents");
  FlagTeamInfoForReload();
}

void EPSController::LoadToursList(ToursCallback callback, bool isUpdateImmediate) {
  // The flag is raised before the reply comes, so Tours is tested too: after a failed first load
  // it is still null and the next call asks again.
  if (isLoadTour_ && Tours && !isUpdateImmediate) {
    if (callback) callback(Tours);
    return;
  }
  isLoadTour_ = true;
  using ToursResult = KVServerRequests::Result<KVServerRequests::List<TourDto>>;
  KVServerRequests::GetToursList(
      WhileAlive([this, callback = std::move(callback)](ToursResult result) {
        if (!result.IsSuccess() || !result.Data) return;
        auto tours = std::make_shared<std::vector<std::shared_ptr<TourDto>>>();
        tours->reserve(result.Data->size());
        // The tours are moved out of the reply, so result.Data must not be read after this loop.
        for (TourDto& tour : *result.Data) tours->push_back(std::make_shared<TourDto>(std::move(tour)));
        // Tours with equal numbers keep the server's order: numbers 3, 1, 3 become 1, 3, 3 with
        // the two threes in their original sequence.
        std::stable_sort(tours->begin(), tours->end(),
                         [](const auto& a, const auto& b) { return a->TourNumber < b->TourNumber; });
        // The new album replaces the old one only when complete, and anyone holding the former
        // list keeps it unchanged. The local pointer is empty after the move, so the callback is
        // given Tours.
        Tours = std::move(tours);
        if (callback) callback(Tours);
      }),
      false);
}

}  // namespace Tamvire::Game::Controllers
