#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "engine/types/Guid.h"
#include "matches/replay/MatchReplay.h"

namespace engine {
class GameObject;
class Image;
class Label;
class RectTransform;
class ScrollRect;
class Button;
}  // namespace engine

namespace Tamvire::Game::Controllers {
class TeamController;
}

namespace Tamvire::Game::UI::Components {
class LogoImage;
}

namespace Tamvire::Game::Views::Pages {

class ZonesBlock;

// A rink point already drawn, with its normalised height on the rink.
struct FieldPoints {
  engine::GameObject* point = nullptr;
  float LerpV = 0;
};

// The screen on which a running match is watched. Opened with a match record,
// it replays it on the server clock (MatchReplay): both teams with names and
// logos, the score, the period and its clock, a rink with one point per shot
// or goal in the shooter's zone, and two columns of events (the viewer's on
// the left, the rival's on the right) that grow as the events happen. After
// regulation a shootout panel replaces the clock until the shootout ends.
// Match rooms open it with the hub's match-begin message; the season, league
// and cup screens open it in cup mode with a close callback.
class PvpMatchPage : public engine::Component {
 public:
  using Match = JQW::Application::Managers::DTOs::Battles::Match;
  using VisualArea = JQW::Application::Managers::DTOs::Battles::VisualArea;
  using CloseCallback = std::function<void()>;
  // Opens the rival's team card. The main screen sits above the features, so
  // the application installs its entry point here.
  using ShowRival = std::function<void(const engine::Guid& userId)>;

  engine::Label* _attackerName = nullptr;
  engine::Label* _deffenderName = nullptr;
  UI::Components::LogoImage* _attackerLogo = nullptr;
  UI::Components::LogoImage* _deffenderLogo = nullptr;
  engine::Label* _score = nullptr;
  engine::Label* _timer = nullptr;
  engine::Label* _round = nullptr;
  engine::GameObject* _timerBlock = nullptr;
  engine::GameObject* _penaltyBlock = nullptr;
  engine::GameObject* _closeCupButton = nullptr;
  engine::Button* _openTeamInfoLeft = nullptr;
  engine::Button* _openTeamInfoRight = nullptr;
  engine::RectTransform* _eventsAttackerContent = nullptr;
  engine::RectTransform* _eventsDeffenderContent = nullptr;
  engine::Template _attackerEventTemplate;
  engine::Template _deffenderEventTemplate;
  engine::Template _smallSpacer;
  engine::Template _bigSpacer;
  engine::Template _myGoalPoint;
  engine::Template _myShotPoint;
  engine::Template _enemyGoalPoint;
  engine::Template _enemyShotPoint;
  ZonesBlock* myZones = nullptr;
  ZonesBlock* enemyZones = nullptr;
  engine::RectTransform* _zonesHolder = nullptr;
  engine::RectTransform* perspectiveMarker = nullptr;
  engine::RectTransform* perspectiveMarker2 = nullptr;
  engine::ScrollRect* _scrollView = nullptr;
  engine::RectTransform* _scrollContent = nullptr;
  engine::GameObject* _arrowTop = nullptr;
  engine::GameObject* _arrowBottom = nullptr;

  // Opens a record: room matches with isCup false and no callback, the other
  // screens in cup mode with theirs. A record that cannot be replayed is
  // refused: the callback runs and nothing is drawn.
  void SetMatchData(std::shared_ptr<Match> matchObj, bool isMeAttacker, bool isCup, CloseCallback onCloseMatch);
  // Runs the close callback; in cup mode also hides the page.
  void CloseCupMatch();
  bool IsBullites() const { return replay_.IsBullites(); }
  double LeftSecondBullites() const { return replay_.LeftSecondBullites(); }
  const std::shared_ptr<Match>& CurrentMatch() const { return replay_.CurrentMatch(); }

  void UpdateScoreState();
  void UpdateToValidState(bool isPlaySFX);
  void UpdateObjBullites();
  void CheckArrows();
  // A point's local position in a zone: the viewer's zones are half-discs
  // centred on their right edge, the rival's on their left edge.
  static engine::Vector3 GetBallPos(float x, float y, engine::Vector2 zoneSize, bool isMeZone);
  static int ConvertTime(double realTimeLeft, int sizeReal, int sizeVisual) {
    return Replay::MatchReplay::ConvertTime(realTimeLeft, sizeReal, sizeVisual);
  }

  // Where the right button sends the rival's user id.
  static void SetShowRival(ShowRival show);
  // Opens another club's team card through the installed entry point.
  static void OpenTeamCard(const engine::Guid& userId);
  // The signed-in user's id, from the team controller; none before sign-in.
  static std::optional<engine::Guid> SignedInUserId();

  const std::vector<FieldPoints>& CreatedPoints() const { return createdPoints; }
  int MeThrows() const { return meThrows; }
  int EnemyThrows() const { return enemyThrows; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void FirstUse();
  void OnSecond();
  void OpenRival();
  void CheckStale();
  void DropStale();
  bool OnMatchPages() const;
  void Clear();
  void AddPoint(const VisualArea& event, bool mine);
  void AddLine(const VisualArea& event, bool mine);
  void ScrollToBottom();

  Replay::MatchReplay replay_;
  std::vector<FieldPoints> createdPoints;
  int meThrows = 0;
  int enemyThrows = 0;
  engine::Guid myId;
  engine::Guid enemyId;
  bool _isFirstEvent = true;
  bool _isCup = false;
  int _lastEvent = 0;
  float _threshold = 25;
  bool firstUseDone_ = false;
  bool secondsSubscribed_ = false;
  CloseCallback _onCloseMatch;
  engine::TweenPtr scorePunch_;
};

}  // namespace Tamvire::Game::Views::Pages
