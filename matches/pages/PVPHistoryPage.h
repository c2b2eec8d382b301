#pragma once

#include <memory>

#include "data/records/MatchRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/navigation/InnerPageNavigation.h"

namespace Tamvire::Game::Controllers {
class MatchBattleController;
}

namespace Tamvire::Game::Views::Pages {

// The older match history page (page MatchesHistory). Its rows would come
// from the match-battle controller's history model, which this client never
// creates, so the list stays empty: every showing, hiding, match result or
// cancelled match empties it again.
class PVPHistoryPage final : public engine::Component {
 public:
  using CompleteMatchResultModel = BrelloqDraskel::Data::ResultModels::CompleteMatchResultModel;

  void OnShow();
  void OnHide();
  // Adds the summary and one row per result of the controller's history
  // model; without that model there is nothing to build.
  void BuildMatchesHistory();

  engine::Handle<engine::RectTransform> _historyList;
  engine::Template _rowTemplate;
  engine::Handle<engine::Label> _descriptionText;
  int _descriptionTitleSize = 56;
  engine::Handle<Navigation::InnerPageNavigation> _navBar;
  // The navigation bar of the screen around the page, hidden while it shows.
  engine::Handle<engine::GameObject> _secondNavBar;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnMatchResult(std::shared_ptr<CompleteMatchResultModel> result);
  void ClearList();
  static Controllers::MatchBattleController* Controller();
};

}  // namespace Tamvire::Game::Views::Pages
