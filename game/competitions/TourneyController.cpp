/*
 * Turns two journal messages into client actions: a current-tourney update becomes a bus event at
 * once, a cups-created message becomes a popup after a delay. Both are dropped until the tutorial
 * is passed. The popup step looks up page, popup manager and team state only when the delay is
 * over, since they may have changed meanwhile.
 */
#include "game/competitions/TourneyController.h"

#include "data/enums/DataEnums.h"
#include "engine/log/Log.h"
#include "game/team/TeamController.h"
#include "shell/controllers/IGameRoot.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/session/GameData.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Controllers {

using BrelloqDraskel::Data::Enums::GameActionStateEnum;
using BrelloqDraskel::Data::Enums::RankTypeEnum;

bool TourneyController::CanCheckMessage(const std::string& msgType, const data::json::ValueRecord&) {
  return msgType == kCurrentUpdate || msgType == kCupsCreated;
}

void TourneyController::CheckMessage(const data::json::ValueRecord& msgData, const std::string& msgCode) {
  if (msgCode.empty() || !GameData::IsTutorialPassed()) return;
  if (msgCode == kCurrentUpdate) {
    engine::Log::Info("Tourney current update message");
    const int classes = msgData.GetInt("ClassesType").value_or(static_cast<int>(RankTypeEnum::All));
    ZRTools::EventsSystem::EventsManager::Instance().Call<RankTypeEnum>(TourneyCurrentChanged,
                                                                        static_cast<RankTypeEnum>(classes));
  } else if (msgCode == kCupsCreated) {
    // A reload may replace the controller within the delay.
    engine::Timers::After(
        kCupsCreatedDelay,
        [this, alive = LifetimeWatch()] {
          // The timer holds a bare `this`, so the watch has to be tested before any member is
          // touched; once it has expired, the popup is dropped.
          if (!alive.expired()) ShowCupsCreated();
        },
        engine::TimeKind::Unscaled);
  }
}

void TourneyController::ShowCupsCreated() {
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  // On the tournament page the popup would only lead to where the player already is. A missing
  // navigator does not stop it.
  if (navigator != nullptr && navigator->SelectedPage() == NavigationPageTypes::Tournament) return;
  auto* manager = Popups::PopupsManager::Instance();
  if (manager == nullptr) {
    engine::Log::Warning("TourneyController: cups-created popup not shown: no popup manager");
    return;
  }
  auto* popup = manager->AddPopup(PopupType::TourneyCupsCreatedPopup, true, true, false);
  if (popup == nullptr) return;
  // Both callbacks capture nothing and look up their manager when they run, so they do not depend
  // on this controller still existing.
  popup->SetCallbacks(
      [] {
        if (auto* pages = Navigation::PageNavigatorManager::Instance()) pages->GotoPage(NavigationPageTypes::Tournament);
      },
      [] {
        if (auto* popups = Popups::PopupsManager::Instance()) popups->RemovePopup(PopupType::TourneyCupsCreatedPopup);
      });
  auto* team = root_ != nullptr ? root_->GetController<TeamController>() : nullptr;
  // Without a root or a team controller the state counts as None, and HideButtons is not called.
  const auto state = team != nullptr ? team->CurrentActionState() : GameActionStateEnum::None;
  if (state == GameActionStateEnum::Training || state == GameActionStateEnum::PlayMatch ||
      state == GameActionStateEnum::PlayLeagueCup) {
    popup->HideButtons(true, false);
  }
}

void TourneyController::LoadInfoCurrentTourney(const Callback&, int) { engine::Log::Error("todo: fix this"); }

void TourneyController::LoadInfoLastTourney(const Callback&, int) { engine::Log::Error("todo: fix this"); }

}  // namespace Tamvire::Game::Controllers
