/*
 * Sends the three career requests and applies their answers, each in a reply handler tied to this
 * controller's lifetime through WhileAlive. The load replaces Model, while the token purchase and
 * the match merge into a held record and adopt the answer's own when there is none. The caller's
 * callback runs last, so it reads the updated state. Only the match reaches beyond the class, into
 * the city's hall of fame building and the event bus.
 */
#include "game/city/CareerController.h"

#include <utility>

#include "data/enums/NetworkEnums.h"
#include "engine/events/WhileAlive.h"
#include "engine/log/Log.h"
#include "game/city/CityController.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/controllers/IGameRoot.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Controllers {

using Assets::Scripts::Network::KVServerRequests;
using engine::WhileAlive;
using Network::Data::Enums::BuildingType;
using ZRTools::EventsSystem::EventsManager;

namespace {

using CareerResult = KVServerRequests::Result<KVServerRequests::Ptr<CareerController::CareerDto>>;

}  // namespace

void CareerController::GetUserInfo(Action callback) {
  // An empty table counts as missing, so it is asked for again just like a null one.
  const bool needMeta = !Meta || Meta->empty();
  KVServerRequests::CareerGetUserInfo(
      needMeta,
      WhileAlive(*this,
                 [this, callback = std::move(callback)](CareerResult result) {
                   if (!result.IsSuccess()) return;
                   if (!result.Data) {
                     engine::Log::Warning("CareerController: the career answer is empty; nothing applied");
                     return;
                   }
                   Model = result.Data;
                   // An answer without rows must not wipe the table already held, because later
                   // loads no longer ask for it.
                   if (Model->Meta && !Model->Meta->empty()) Meta = Model->Meta;
                   NeedUpdate = false;
                   if (callback) callback();
                 }),
      true);
}

void CareerController::BuyTokens(int count, int /*price*/, Action callback) {
  KVServerRequests::CareerBuyTokens(count, WhileAlive(*this, [this, callback = std::move(callback)](CareerResult result) {
                                      if (!result.IsSuccess() || !result.Data) return;
                                      if (Model) {
                                        Model->ParseTokens(*result.Data);
                                      } else {
                                        Model = result.Data;
                                      }
                                      if (callback) callback();
                                    }));
}

void CareerController::PlayMatch(std::function<void(const MatchResult&)> callback) {
  KVServerRequests::CareerAttack(WhileAlive(*this, [this, callback = std::move(callback)](MatchResult result) {
    if (!result.IsSuccess()) return;
    // A successful answer without data still reaches the callback, unlike in the two requests
    // above, so the callback has to check Data itself.
    if (const auto& match = result.Data) {
      if (match->UserInfo) {
        if (Model) {
          Model->Parse(*match->UserInfo);
        } else {
          Model = match->UserInfo;
        }
      }
      if (match->ExternalMetaPassiveIncome) {
        auto* city = root_ != nullptr ? root_->GetController<CityController>() : nullptr;
        auto* hall = city != nullptr ? city->FindBuilding(BuildingType::HallOfFame) : nullptr;
        // Null without a root, without a city controller or while the city has no such building;
        // the income is then only logged.
        if (hall != nullptr) {
          hall->ExternalMetaPassiveIncome = match->ExternalMetaPassiveIncome;
          hall->ExternalMetaPassiveIncomeMaximum = match->ExternalMetaPassiveIncomeMaximum;
          // Both income fields are written before the events, so a listener that reads the
          // building finds the new values.
          EventsManager::Instance().Call(BuildingUpdateViewEvent);
          EventsManager::Instance().Call<BuildingType>(CityShowPopupEvent, BuildingType::HallOfFame);
        } else {
          engine::Log::Warning("CareerController: no hall of fame building to take the income {}",
                               *match->ExternalMetaPassiveIncome);
        }
      }
    }
    if (callback) callback(result);
  }));
}

}  // namespace Tamvire::Game::Controllers
