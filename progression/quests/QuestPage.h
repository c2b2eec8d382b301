#pragma once

#include <memory>
#include <string_view>

#include "data/records/progression/UserRegularQuestDataModel.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Tamvire::Game::Controllers {
class QuestsController;
}

namespace Tamvire::Game::Views {

// The quest banner of the home page: the current quest's percent, a mark when
// a reward part is ready and a mark while a fuss event runs; a press opens
// the quest popup. It refetches the quest when its time runs out (at most
// once per 10 s), when the server says the quest changed and when a fuss
// event starts. Main thread only.
class QuestPage : public engine::Component {
 public:
  static constexpr std::string_view UpdateStateQuest = "UpdateStateQuest";
  static constexpr std::string_view Template = "Home/QuestBanner";
  static constexpr float RefreshHold = 10.0F;

  engine::GameObject* _fussNotif = nullptr;
  engine::Image* barImage = nullptr;
  engine::Label* textPercent = nullptr;
  engine::Button* buttonOpenQuestInfo = nullptr;
  engine::GameObject* questRewardStatus = nullptr;

  void Redraw();
  void OpenPopup();
  void OnSecondsTick();
  void StartRefresh();
  void OnUpdateRegularQuest();
  void OnUpdateUserRegularQuest(std::shared_ptr<BrelloqDraskel::Data::DataModels::UserRegularQuestDataModel> data);
  void OnFussStarted();
  bool IsUpdateQuest() const { return isUpdateQuest; }

  static void Build(engine::GameObject& root);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Controllers::QuestsController* _controller = nullptr;
  bool isUpdateQuest = false;
  bool _subscribed = false;
};

}  // namespace Tamvire::Game::Views
