/*
 * Keeps one model of the day's tasks, fed by SetModel and GetTasksData, which both go through
 * Merge and then raise the rewards event. Merge decides by reset time whether the tasks held are
 * updated or replaced. TakeReward marks a task as collecting while its request runs and settles
 * the mark from the reply. The hub subscription lasts from the first Initialize to the destructor.
 */
#include "game/progression/DailyTasksController.h"

#include <utility>

#include "engine/events/Delegate.h"
#include "engine/events/WhileAlive.h"
#include "engine/log/Log.h"
#include "game/progression/SquadPackMemory.h"
#include "net/realtime/hub/WSChat.h"
#include "net/rest/facade/KVServerRequests.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Controllers {

using Assets::Scripts::Network::KVServerRequests;
using ZRTools::EventsSystem::EventsManager;

namespace {

// A time without a zone is universal time; a local one is converted.
std::optional<engine::DateTime> Universal(const std::optional<engine::DateTime>& time) {
  // Merge compares these values, so they must share one form. A local 03:00 at UTC+3 becomes 00:00
  // universal; a 00:00 without a zone keeps its digits and is only marked universal.
  if (!time) return std::nullopt;
  const engine::DateTime utc = time->Kind() == engine::DateTimeKind::Local ? time->ToUniversalTime() : *time;
  return engine::DateTime::SpecifyKind(utc, engine::DateTimeKind::Utc);
}

}  // namespace

DailyTasksController::~DailyTasksController() {
  if (_subscribed) {
    // A delegate built anew from the same object and method names the subscription made in
    // Initialize, so the two calls must stay matched.
    WSChat::Instance().OnDailyQuestsCountMessageReceived.Remove(
        engine::MakeDelegate(this, &DailyTasksController::OnDailyQuestsCount));
  }
}

void DailyTasksController::Initialize(IGameRoot* root) {
  _root = root;
  // A repeated Initialize takes the new root but must not subscribe twice.
  if (_subscribed) return;
  _subscribed = true;
  WSChat::Instance().OnDailyQuestsCountMessageReceived.Add(
      engine::MakeDelegate(this, &DailyTasksController::OnDailyQuestsCount));
}

void DailyTasksController::Merge(const Dto& data) {
  const std::optional<engine::DateTime> reset = Universal(data.ResetTime);
  // Dropping the model leaves its old tasks alive for those who still hold them; a take under way
  // then settles the old task, not the new one.
  if (_model && _model->ResetTime != reset) _model.reset();
  const bool fresh = !_model;
  if (fresh) _model = std::make_shared<DailyTasksModel>();
  _model->ResetTime = reset;
  _model->Time = reset ? GameTimer::ToUnixTimeStamp(*reset) : 0;
  _model->IsRushActive = data.IsRushActive;
  // Data without a list still updates the reset time and the rush flag above; the tasks stay as
  // they are.
  if (!data.Quests) return;
  for (const auto& record : *data.Quests) {
    // A new model skips the look-up and appends each record, while a kept model updates the first
    // task of the same type and appends only unknown types.
    auto task = fresh ? nullptr : _model->GetItem(record.Type);
    if (!task) {
      task = std::make_shared<Models::DailyTaskItemModel>();
      _model->Tasks.push_back(task);
    }
    task->Parse(record);
  }
}

void DailyTasksController::SetModel(const std::shared_ptr<Dto>& data) {
  if (!data) {
    engine::Log::Warning("DailyTasksController.SetModel: no daily tasks record");
    return;
  }
  Merge(*data);
  EventsManager::Instance().Call(UpdateAvailableRewards);
}

void DailyTasksController::GetTasksData(std::function<void()> callback, bool isBackgroundRequest) {
  using Reply = KVServerRequests::Result<KVServerRequests::Ptr<Dto>>;
  KVServerRequests::DailyList(isBackgroundRequest,
                              engine::WhileAlive(*this, [this, callback = std::move(callback)](Reply result) {
                                if (!result.IsSuccess() || !result.Data) return;
                                Merge(*result.Data);
                                // Runs after the merge and before the event, so the caller sees
                                // the new list ahead of the event's listeners.
                                if (callback) callback();
                                EventsManager::Instance().Call(UpdateAvailableRewards);
                              }));
}

void DailyTasksController::TakeReward(DailyTaskType id, bool, std::function<void(bool)> callback) {
  SquadPackMemory::Clear();
  // The reply works on this very task, even if Merge replaces the model meanwhile. With no such
  // task the request is still sent and only the callback reports the result.
  std::shared_ptr<Models::DailyTaskItemModel> task = _model ? _model->GetItem(id) : nullptr;
  if (task) task->IsCollecting = true;
  using Reply = KVServerRequests::Result<bool>;
  KVServerRequests::DailyGainReward(id, engine::WhileAlive(*this, [task, callback = std::move(callback)](Reply result) {
    const bool granted = result.IsSuccess() && result.Data;
    if (task) {
      if (granted) {
        // The collecting mark stays set after a grant; only a refusal or failure clears it.
        task->IsTaken = true;
      } else {
        // A refused or failed take offers the task again.
        task->IsCollecting = false;
      }
    }
    if (callback) callback(granted);
  }));
}

void DailyTasksController::CheckMessage(const data::json::ValueRecord&, const std::string& msgCode) {
  if (msgCode != "CHANGE_DAILY") return;
  auto& bus = EventsManager::Instance();
  bus.Call(UpdateAvailableRewards);
  bus.Call(UpdateTasksList);
}

}  // namespace Tamvire::Game::Controllers
