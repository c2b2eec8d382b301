#pragma once

#include <deque>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/progression/CampaignController.h"
#include "game/progression/RTE.h"
#include "progression/renderers/CampaignStepRenderer.h"

namespace Tamvire::Game::Controllers {
class EPSController;
class TeamController;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Views {

// The claim queue of the quest step rows: one object lives with the main
// screen, so claims from the quest popup and the daily page are served
// whenever those are open. A press locks the page navigator and joins the
// queue; one claim request runs at a time, the won currency flies from the
// slot to the wallet, and the next claim starts when the flight has landed
// (at once when nothing flies). The navigator unlocks after the last one.
class CampaignPage final : public engine::Component {
 public:
  using RTE = Models::RTE;
  using CampaignType = Renderers::CampaignType;
  using CampaignStepRenderer = Renderers::CampaignStepRenderer;

  struct QueueItem {
    RTE RewardType = RTE::Money;
    engine::Handle<CampaignStepRenderer> Renderer;
    CampaignType TypeOfCampaign = CampaignType::Quest;
  };

  const std::deque<QueueItem>& Queue() const { return _queue; }
  // The press of a slot (the row's bus event).
  void OnGainRewardClicked(RTE kind, CampaignStepRenderer* row, CampaignType type);

  static void Build(engine::GameObject& root);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void StartFront();
  void OnReply(bool success, std::shared_ptr<Controllers::CampaignController::Card> card, int amount);
  void OnFlyComplete();
  void Finish(bool success);
  void StopListening();

  Controllers::CampaignController* _controller = nullptr;
  Controllers::TeamController* _teamController = nullptr;
  Controllers::EPSController* _eps = nullptr;
  std::deque<QueueItem> _queue;
  std::shared_ptr<Controllers::CampaignController::Card> _card;
  bool _listening = false;
};

}  // namespace Tamvire::Game::Views
