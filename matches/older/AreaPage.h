#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/models/AreaDataModel.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/types/Guid.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/matches/MatchPlayerModel.h"
#include "game/matches/ScoreModel.h"
#include "game/matches/TournamentUserModel.h"
#include "matches/older/AreaInfoRenderer.h"
#include "matches/older/AreaPlayerRenderer.h"
#include "shell/navigation/InnerPageNavigation.h"

namespace Tamvire::Game::Controllers {
class MatchBattleController;
}

namespace Tamvire::Game::Views::Pages {

class ZonesBlock;

// The older live rink page (page Area). Opened with an older match's events,
// score steps, period ends and both sides, it replays the match against the
// server clock on a 90-minute scale: the period, a clock counting up from
// 00:00 to 90:00, the shots of each side, the score, a point per shot or goal
// in the shooter's zone and a panel of the newest events. After regulation
// it can hand over to a shootout replay and then closes through the opener's
// callback or by going home.
class AreaPage final : public engine::Component {
 public:
  using Callback = std::function<void()>;
  using Events = std::vector<Models::Area::AreaDataModel>;

  // Regulation: 180 real seconds shown as 5400 visual ones.
  static constexpr double RealSeconds = 180;
  static constexpr int VisualSeconds = 5400;
  static constexpr std::int64_t ShootoutSeconds = 5;
  // A match that is not a playoff stays this long after its last period end.
  static constexpr double CloseAfterSeconds = 10;

  struct Side {
    int logoId = 0;
    float hue = 0;
    float saturation = 0;
    std::string name;
  };

  // What an opener hands over. The event list is the opener's own: the
  // period starts are taken out of it and its minute labels redrawn.
  struct Opening {
    std::shared_ptr<Events> events;
    std::vector<Models::ScoreModel> scores;
    std::vector<std::int64_t> endPeriods;
    int sizeRealTime = 180;
    int sizeVisual = VisualSeconds;
    engine::Guid myId;
    engine::Guid enemyId;
    Side me;
    Side enemy;
    bool isMeAttacker = false;
    bool isBullites = false;
    Callback callbackClose;
    bool isBullitesAfterAll = false;
    bool isCup = false;
    Callback autoplayBullits;
    bool isPlayoff = false;
  };

  static AreaPage* Instance();

  void OpenAreaPage(Opening opening);
  // The older single-rival matches: ids, names and logos from the two sides.
  void OpenAreaPage(const Models::MatchPlayerModel& myTeam, const Models::MatchPlayerModel& enemyTeam, Opening opening);
  // The cups: ids, names and logos from the two participants.
  void OpenAreaPage(const Models::TournamentUserModel& myTeam, const Models::TournamentUserModel& enemyTeam,
                    Opening opening);

  // The club card of one side; nothing for the signed-in club's own.
  void ShowTeamInfoPopup(bool enemy);
  // The coach bonuses of the match, read-only.
  void ShowTactic(bool enemy);
  void OnHideArea();
  void OnShow();
  void OnClickClose();

  void UpdateScore();
  void UpdateToValidState(bool isPlaySFX);
  void UpdateObjBullites(bool isActiveWait);

  engine::Handle<Renderers::AreaPlayerRenderer> myInfo;
  engine::Handle<Renderers::AreaPlayerRenderer> enemyInfo;
  engine::Handle<engine::GameObject> normalTimer;
  engine::Handle<engine::GameObject> bullitesTimer;
  engine::Handle<engine::GameObject> waitTimer;
  engine::Handle<engine::Label> textPeriod;
  engine::Handle<engine::Label> timePeriod;
  engine::Handle<engine::Label> textThrows;
  engine::Handle<engine::Label> myScore;
  engine::Handle<engine::Label> enemyScore;
  ZonesBlock* myZones = nullptr;
  ZonesBlock* enemyZones = nullptr;
  engine::Template pointAreaRenderer;
  // Drawn points move here, above every zone, so no zone covers them.
  engine::Handle<engine::RectTransform> pointsHolder;
  std::vector<engine::Handle<Renderers::AreaInfoRenderer>> areasRenderers;
  engine::Handle<engine::GameObject> buttonClose;
  engine::Handle<engine::GameObject> buttonHistory;
  engine::Handle<Navigation::InnerPageNavigation> _navBar;

  const std::vector<engine::Handle<engine::GameObject>>& CreatedPoints() const { return createdPoints; }
  const Events* CurrentEvents() const { return currentMatchAreaInfo.get(); }
  int MeThrows() const { return meThrows; }
  int EnemyThrows() const { return enemyThrows; }
  bool IsBullites() const { return isBullites; }
  std::int64_t PlayoffBullitesEnd() const { return playoffBullitesEnd; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartOnce();
  void Close();
  void GoTo(NavigationPageTypes page) const;
  bool RinkShown() const;
  void BuildThrowsText();
  void AddPoint(const Models::Area::AreaDataModel& event);
  static std::string Clock(int visualSeconds);

  Controllers::MatchBattleController* _battleController = nullptr;
  Models::MatchPlayerModel _myTeam;
  Models::MatchPlayerModel _enemyTeam;
  Models::TournamentUserModel _myTeamTour;
  Models::TournamentUserModel _enemyTeamTour;
  std::vector<engine::Handle<engine::GameObject>> createdPoints;
  std::shared_ptr<Events> currentMatchAreaInfo;
  std::vector<Models::ScoreModel> currentScoreData;
  engine::Guid myId;
  engine::Guid enemyId;
  bool isInit = false;
  Callback autoplayBullits;
  std::int64_t playoffBullitesEnd = 0;
  bool isPlayoff = false;
  bool isCup = false;
  bool isMeAttacker = false;
  bool isBullites = false;
  bool isBullitesAfterAll = false;
  int lastAreaInfo = -1;
  int sizeRealTime = 180;
  int sizeVisual = VisualSeconds;
  int currentPeriod = 0;
  int meThrows = 0;
  int enemyThrows = 0;
  std::vector<std::int64_t> endPeriods;
  Callback callbackClose;
};

}  // namespace Tamvire::Game::Views::Pages
