#pragma once

#include <memory>

#include "data/records/MatchRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "toolkit/effects/LogoImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/navigation/InnerPageNavigation.h"

namespace Tamvire::Game::Controllers {
class MatchBattleController;
}

namespace Tamvire::Game::Views::Pages {

// The older page of single-rival matches (page SearchRival). Its view
// follows the match controller's state; in this client the controller stays
// in its selection state with no rivals, so what shows is the page's frame,
// its refresh and the result popup of every match the hub announces as
// finished, which also takes the player home from the match pages.
class PvPPage final : public engine::Component {
 public:
  using CompleteMatchResultModel = BrelloqDraskel::Data::ResultModels::CompleteMatchResultModel;

  static constexpr std::string_view ChangeBattleStateEvent = "PvP.ChangeBattleState";

  void OnShow();
  void OnHide();
  // Redraws the page for the controller's current state.
  void ChangeBattleState();
  void OnMatchWinHandler(std::shared_ptr<CompleteMatchResultModel> result);
  void OnMatchLooseHandler(std::shared_ptr<CompleteMatchResultModel> result);
  // "{first player's goals}:{second player's goals}", an absent count empty.
  static std::string ScoreText(const CompleteMatchResultModel& result);
  bool LogosBuilded() const { return _pvpLogosBuilded; }

  engine::Handle<engine::GameObject> _contentRoot;
  engine::Handle<Navigation::InnerPageNavigation> _navBar;
  engine::Handle<engine::GameObject> _noListNote;
  engine::Handle<engine::Label> _battleTimer;
  engine::Handle<UI::Components::LogoImage> _spinner;
  engine::Handle<engine::RectTransform> _content;
  engine::Handle<engine::Button> _refreshButton;
  engine::Handle<engine::GameObject> _descriptionTitle;
  engine::Handle<engine::GameObject> _attackTextContainer;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void AfterResult();
  static bool OnMatchesPages(bool withArea);

  Controllers::MatchBattleController* _battleController = nullptr;
  bool _pvpLogosBuilded = false;
};

}  // namespace Tamvire::Game::Views::Pages
