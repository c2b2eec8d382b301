#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/records/progression/UserDailyQuestsDto.h"
#include "engine/events/LifetimeToken.h"
#include "game/progression/DailyTasksModel.h"
#include "shell/controllers/ICheckMessages.h"
#include "shell/controllers/IGSResponceHandler.h"
#include "shell/controllers/IGameController.h"

namespace Tamvire::Game::Controllers {

// The daily tasks: the day's list from the sign-in, the resume reply and the
// server, merged into one model, and the take of a task's reward. Every
// change raises "DailyTasksController.UpdateAvailableRewards". Main thread only.
class DailyTasksController final : public IGameController,
                                   public ICheckMessages,
                                   public IGSResponceHandler,
                                   public engine::LifetimeToken {
 public:
  using Dto = Network::Data::ResultModels::Dtos::UserDailyQuestsDto;
  using DailyTasksModel = Models::DailyTasksModel;
  using DailyTaskType = DailyTasksModel::DailyTaskType;

  static constexpr std::string_view UpdateAvailableRewards = "DailyTasksController.UpdateAvailableRewards";
  static constexpr std::string_view UpdateTasksList = "DailyTasksController.UpdateTasksList";

  DailyTasksController() = default;
  ~DailyTasksController() override;

  void Initialize(IGameRoot* root) override;
  void Reset() override {}
  // The sign-in data arrives through SetModel.
  void UpdateFromGSResponce(const BrelloqDraskel::Data::ResultModels::SignInResultModel&) override {}
  bool CanCheckMessage(const std::string& msgType, const data::json::ValueRecord&) override {
    return msgType == "CHANGE_DAILY";
  }
  void CheckMessage(const data::json::ValueRecord& data, const std::string& msgCode) override;

  // Null until the first data.
  const std::shared_ptr<DailyTasksModel>& Model() const { return _model; }
  // Merges the data (see Merge) and raises UpdateAvailableRewards; no data
  // changes nothing.
  void SetModel(const std::shared_ptr<Dto>& data);
  // Same reset time: the tasks are updated in place (their collecting marks
  // kept, tasks the data leaves out unchanged, new types appended); another
  // reset time, or no model yet: a new model.
  void Merge(const Dto& data);
  // Asks the server for the list ("Quests/GetDailyQuests"); on success merges
  // it, runs the callback and raises UpdateAvailableRewards. A failure does
  // nothing.
  void GetTasksData(std::function<void()> callback, bool isBackgroundRequest);
  // Takes a task's reward ("Quests/GetCollectReward"); the callback gets true
  // when the server granted it (the task is then taken). Otherwise it gets
  // false and the task is offered again. `isActive` is not used.
  void TakeReward(DailyTaskType id, bool isActive, std::function<void(bool)> callback);

  // The number of daily rewards waiting, as the hub last reported it (-1 before).
  int WaitingRewards() const { return _waitingRewards; }

 private:
  void OnDailyQuestsCount(int count) { _waitingRewards = count; }

  IGameRoot* _root = nullptr;
  std::shared_ptr<DailyTasksModel> _model;
  int _waitingRewards = -1;
  bool _subscribed = false;
};

}  // namespace Tamvire::Game::Controllers
