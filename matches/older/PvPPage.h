#pragma once

#include <functional>
#include <memory>

#include "data/records/MatchRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/types/Guid.h"
#include "toolkit/effects/LogoImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/navigation/InnerPageNavigation.h"

namespace Tamvire::Game::Controllers {
class MatchBattleController;
}

namespace Tamvire::Game::Models {
struct MatchPlayerModel;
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
  static constexpr std::string_view EnemyTeamAttackEvent = "EnemyItemRenderer.enemyTeamAttackEvent";
  static constexpr std::string_view EventUpdateTempCampaign = "CampaignController.EventUpdateTempCampaign";
  static constexpr std::string_view ChallengedSound = "challenged";
  // A stored tutorial step in [FirstWinStepFrom, FirstWinStepTo] after a
  // match opens the first-win popup FirstWinDelay seconds later and stores
  // FirstWinSavedStep.
  static constexpr int FirstWinStepFrom = 36;
  static constexpr int FirstWinStepTo = 39;
  static constexpr int FirstWinSavedStep = 40;
  static constexpr float FirstWinDelay = 1;

  // The tutorial as the first-win check reads and writes it. The client's
  // own reads the tutorial manager and the session flag; tests install
  // another with SetTutorial (an empty one puts the client's back).
  struct Tutorial {
    std::function<void(std::function<void(int)>)> loadStep;
    std::function<void(int)> saveStep;
    std::function<bool()> isPassed;
    std::function<void()> markPassed;
  };
  static void SetTutorial(Tutorial tutorial);

  void OnShow();
  void OnHide();
  // Redraws the page for the controller's current state.
  void ChangeBattleState();
  void OnMatchWinHandler(std::shared_ptr<CompleteMatchResultModel> result);
  void OnMatchLooseHandler(std::shared_ptr<CompleteMatchResultModel> result);
  // "{first player's goals}:{second player's goals}", an absent count empty.
  static std::string ScoreText(const CompleteMatchResultModel& result);
  bool LogosBuilded() const { return _pvpLogosBuilded; }
  // After a won or lost match: the first-win popup for a tutorial stopped
  // at the first match.
  void CheckFirstWin();
  // The attack on another club: the energy refresh, then NotEnoughEnergy or
  // the controller's attack; isAcceptRules after the attack-count warning.
  void Attack(const engine::Guid& userId, bool isAcceptRules);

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
  void OnMatchStarted();
  void OnChallenged(std::shared_ptr<Models::MatchPlayerModel> rival);
  void OnMatchCanceled();
  void OnBattleWin(int place);
  void OnEnemyTeamAttack(engine::Guid userId);
  void OnAttackCountWarn(engine::Guid userId);
  static bool OnMatchesPages(bool withArea);

  Controllers::MatchBattleController* _battleController = nullptr;
  bool _pvpLogosBuilded = false;
};

}  // namespace Tamvire::Game::Views::Pages
