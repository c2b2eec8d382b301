#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/records/progression/UserRegularQuestDataModel.h"
#include "engine/events/Event.h"
#include "engine/events/LifetimeToken.h"
#include "game/progression/QuestModel.h"
#include "game/progression/QuestUserModel.h"
#include "shell/controllers/ICheckMessages.h"
#include "shell/controllers/IGSResponceHandler.h"
#include "shell/controllers/IGameController.h"

namespace Tamvire::Game::Controllers {

// The regular quest: the current quest and the club's progress on it,
// replaced at sign-in, on resume and whenever a screen asks the server. The
// quest banner and popup listen to the two events and to "UpdateStateQuest".
// Main thread only.
class QuestsController final : public IGameController,
                               public ICheckMessages,
                               public IGSResponceHandler,
                               public engine::LifetimeToken {
 public:
  using Record = BrelloqDraskel::Data::DataModels::UserRegularQuestDataModel;
  using QuestModel = Models::QuestModel;
  using QuestUserModel = Models::QuestUserModel;

  static constexpr std::string_view UpdateStateQuest = "UpdateStateQuest";

  void Initialize(IGameRoot* root) override { _root = root; }
  void Reset() override {}
  // The sign-in loader hands the quest over through SetQuestInfo instead.
  void UpdateFromGSResponce(const BrelloqDraskel::Data::ResultModels::SignInResultModel&) override {}
  bool CanCheckMessage(const std::string& msgType, const data::json::ValueRecord& data) override;
  void CheckMessage(const data::json::ValueRecord& data, const std::string& msgCode) override;

  // Replaces both models from the record, then raises eventChangeQuest and
  // "UpdateStateQuest". A missing record leaves the models as they are.
  void SetQuestInfo(const std::shared_ptr<Record>& model);
  // Asks the server for the quest ("Quests/GetUserQuestInfo"); `isBackground`
  // runs it without the busy indicator. A reply with data replaces both
  // models, runs the callback and raises eventChangeQuest. A failed reply
  // keeps the models and only runs the callback, so callers still redraw.
  void GetQuestInfo(std::function<void()> callback, bool isBackground);

  // Null until the first load.
  const std::shared_ptr<QuestModel>& CurrentQuest() const { return _currentQuest; }
  const std::shared_ptr<QuestUserModel>& CurrentDataUserQuest() const { return _currentDataUserQuest; }

  engine::Event<> eventDoneQuest;
  engine::Event<> eventChangeQuest;

 private:
  void Replace(const Record& record);

  IGameRoot* _root = nullptr;
  std::shared_ptr<QuestModel> _currentQuest;
  std::shared_ptr<QuestUserModel> _currentDataUserQuest;
};

}  // namespace Tamvire::Game::Controllers
