/*
 * Holds the current regular quest and the club's progress on it, and tells listeners when they
 * change. Records come in two ways, handed over directly or fetched from the server, and both end
 * in the same replacement of the two models. Server messages either start a fetch or reset the
 * progress on the spot. Models are replaced before events are raised, so listeners can read the
 * new state through the getters.
 */
#include "game/progression/QuestsController.h"

#include <utility>

#include "engine/events/WhileAlive.h"
#include "engine/log/Log.h"
#include "engine/types/DateTime.h"
#include "net/rest/facade/KVServerRequests.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Controllers {

using Assets::Scripts::Network::KVServerRequests;
using ZRTools::EventsSystem::EventsManager;

void QuestsController::Replace(const Record& record) {
  // A record without a quest still yields a model, built from a default quest record, so
  // CurrentQuest() is not null once a record has been taken in.
  _currentQuest = record.CurrentQuest
                      ? std::make_shared<QuestModel>(QuestModel::From(*record.CurrentQuest, engine::DateTime::UtcNow()))
                      : std::make_shared<QuestModel>(QuestModel::From(QuestModel::Record{}, engine::DateTime::UtcNow()));
  // Both models are new objects here: whoever holds an earlier pointer keeps the old values and
  // has to fetch the pointer again.
  auto user = std::make_shared<QuestUserModel>();
  user->Parse(record);
  _currentDataUserQuest = std::move(user);
}

void QuestsController::SetQuestInfo(const std::shared_ptr<Record>& model) {
  if (!model) {
    engine::Log::Warning("QuestsController.SetQuestInfo: no quest record");
    return;
  }
  Replace(*model);
  eventChangeQuest.Invoke();
  EventsManager::Instance().Call(UpdateStateQuest);
}

void QuestsController::GetQuestInfo(std::function<void()> callback, bool isBackground) {
  using Reply = KVServerRequests::Result<KVServerRequests::Ptr<Record>>;
  // The reply comes later and the lambda uses `this`, so it is tied to the controller's lifetime.
  KVServerRequests::GetUserQuestInfo(
      isBackground, engine::WhileAlive(*this, [this, callback = std::move(callback)](Reply result) {
        if (!result.IsSuccess() || !result.Data) {
          engine::Log::Warning("QuestsController.GetQuestInfo: the quest did not arrive; the last one is kept");
          if (callback) callback();
          return;
        }
        Replace(*result.Data);
        // The asker's callback runs after the models are replaced but before the other listeners
        // hear of the change.
        if (callback) callback();
        eventChangeQuest.Invoke();
      }));
}

// The type alone decides; the payload is not looked at.
bool QuestsController::CanCheckMessage(const std::string& msgType, const data::json::ValueRecord&) {
  return msgType == "CHANGE_QUEST" || msgType == "QUEST_DONE" || msgType == "QUEST_USER_UPDATE";
}

void QuestsController::CheckMessage(const data::json::ValueRecord&, const std::string& msgCode) {
  if (msgCode == "CHANGE_QUEST") {
    // The callback raises the event even when the request fails, since GetQuestInfo raises it
    // itself only after a good reply. A good reply therefore raises it twice, so listeners must
    // bear repeated calls.
    GetQuestInfo([this] { eventChangeQuest.Invoke(); }, false);
  } else if (msgCode == "QUEST_DONE" || msgCode == "QUEST_USER_UPDATE") {
    // The older payload form carries no counters: the progress starts over.
    _currentDataUserQuest = std::make_shared<QuestUserModel>();
    // Only the progress was reset above; the quest model stays, and the code decides which of the
    // two events goes out.
    if (msgCode == "QUEST_DONE") {
      eventDoneQuest.Invoke();
    } else {
      eventChangeQuest.Invoke();
    }
  }
}

}  // namespace Tamvire::Game::Controllers
