#pragma once

#include <functional>
#include <memory>

#include "shell/controllers/IGSResponceHandler.h"
#include "shell/controllers/IGameController.h"
#include "game/team/AnalyticsModel.h"

namespace Tamvire::Game::Controllers {

// The controller of the club's skill report, a game feature shown on the
// team information page. The report is not served yet: nothing fills the
// model, and fetching or buying reports answers false without a request, so
// the page never claims a report or a purchase it did not get. It never
// talks to the analytics tracker.
class AnalyticsController final : public IGameController, public IGSResponceHandler {
 public:
  using SignInResultModel = BrelloqDraskel::Data::ResultModels::SignInResultModel;
  using ResultCallback = std::function<void(bool)>;

  void Initialize(IGameRoot* root) override { root_ = root; }
  void Reset() override {}
  void UpdateFromGSResponce(const SignInResultModel&) override {}

  // Ask for the report, or buy a pack of paid reports; each calls back false.
  void GetAnalyticsInfo(ResultCallback callback);
  void BuyReports(ResultCallback callback);

  // The last report; none until one is received.
  const std::shared_ptr<Models::AnalyticsModel>& Model() const { return model_; }
  void Model(std::shared_ptr<Models::AnalyticsModel> value) { model_ = std::move(value); }

 private:
  IGameRoot* root_ = nullptr;
  std::shared_ptr<Models::AnalyticsModel> model_;
};

}  // namespace Tamvire::Game::Controllers
