/*
 * Draws a running match from MatchReplay, which decides on the server clock what may be seen at
 * the moment. SetMatchData clears the last match and opens a record. Update then reads the period
 * and turns newly due events into rink points and list lines, while a per-second tick refreshes
 * the score. The replay's open state is what the ticks and Update test first, so closing it stops
 * the page's work. A record leaves through CloseCupMatch when the match or shootout ends, or
 * through DropStale when it is too old.
 */
#include "matches/pages/PvpMatchPage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Timers.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "matches/older/AreaPlayerRenderer.h"
#include "matches/pages/MatchStyle.h"
#include "matches/pages/ZonesBlock.h"
#include "matches/renderers/MatchEventRenderer.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/root/GameRoot.h"
#include "shell/settings/GameSettings.h"
#include "game/team/TeamController.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using BrelloqDraskel::Data::Enums::VisualTypeEnum;
using JQW::Application::Managers::DTOs::Battles::Assistance;
using Style = MatchStyle;

// One function is shared by all pages. As a local static it is built on first use, so SetShowRival
// can run before a page exists.
PvpMatchPage::ShowRival& RivalCard() {
  static PvpMatchPage::ShowRival show;
  return show;
}

void PlaySound(std::string_view name) {
  if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX(name);
}

void SetLogo(UI::Components::LogoImage* image, const JQW::Application::Managers::DTOs::Battles::Participant& side) {
  Renderers::AreaPlayerRenderer::TintLogo(image, side.LogoId, side.LogoColor, side.LogoSaturation);
}

}  // namespace

// Replaces an earlier entry point; an empty function makes OpenTeamCard log a warning again
// instead of calling it.
void PvpMatchPage::SetShowRival(ShowRival show) { RivalCard() = std::move(show); }

void PvpMatchPage::OpenTeamCard(const engine::Guid& userId) {
  if (RivalCard()) {
    RivalCard()(userId);
  } else {
    engine::Log::Warning("PvpMatchPage: no team card is installed for {}", userId.ToString());
  }
}

std::optional<engine::Guid> PvpMatchPage::SignedInUserId() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  auto* team = root ? root->GetController<Controllers::TeamController>() : nullptr;
  if (!team || !team->TeamData()) return std::nullopt;
  return team->TeamData()->TeamInfo().UserId();
}

void PvpMatchPage::Awake() {
  // The navigator deactivates a hidden page, so the 20-minute limit is also
  // checked on the server clock's second tick, which reaches it while hidden.
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &PvpMatchPage::CheckStale));
  if (_openTeamInfoRight) _openTeamInfoRight->onClick().AddListener([this] { OpenRival(); });
  if (_openTeamInfoLeft) _openTeamInfoLeft->onClick().AddListener([] {});
}

// Turns the arrow tolerance into world units, because CheckArrows compares world corners. The
// root's scale is read once, at the first record, and a later change of scale is not picked up.
void PvpMatchPage::FirstUse() {
  if (firstUseDone_) return;
  firstUseDone_ = true;
  _threshold = Style::ArrowTolerance * gameObject().root()->localScale().x;
}

// The score tick lives from enable to disable, unlike CheckStale, which stays subscribed from
// Awake to OnDestroy. The flag keeps a repeated enable from adding the delegate twice.
void PvpMatchPage::OnEnable() {
  if (!secondsSubscribed_) {
    GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &PvpMatchPage::OnSecond));
    secondsSubscribed_ = true;
  }
}

void PvpMatchPage::OnDisable() {
  if (secondsSubscribed_) {
    GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &PvpMatchPage::OnSecond));
    secondsSubscribed_ = false;
  }
}

void PvpMatchPage::SetMatchData(std::shared_ptr<Match> matchObj, bool isMeAttacker, bool isCup,
                                CloseCallback onCloseMatch) {
  FirstUse();
  _isCup = isCup;
  // Stored before the record is opened, so that a refused record reaches the new caller's callback
  // and not the one left from the previous match.
  _onCloseMatch = std::move(onCloseMatch);
  Clear();
  if (!replay_.Open(std::move(matchObj), isMeAttacker)) {
    if (_onCloseMatch) _onCloseMatch();
    return;
  }
  if (_closeCupButton) _closeCupButton->SetActive(isCup);
  // In cup mode the page shows itself, undoing the SetActive(false) of an earlier CloseCupMatch or
  // DropStale.
  if (isCup) gameObject().SetActive(true);
  // The last match may have ended in a shootout, which swaps these two panels in
  // UpdateObjBullites, so each opening puts the clock back.
  if (_timerBlock) _timerBlock->SetActive(true);
  if (_penaltyBlock) _penaltyBlock->SetActive(false);

  const Match& match = *replay_.CurrentMatch();
  const Replay::MatchSides sides = Replay::MatchReplay::FindSides(match, SignedInUserId());
  // A side without a user id leaves an empty Guid here. Events are later sorted into mine and the
  // rival's by comparing their player id with myId.
  myId = sides.me && sides.me->UserId ? *sides.me->UserId : engine::Guid();
  enemyId = sides.rival && sides.rival->UserId ? *sides.rival->UserId : engine::Guid();
  if (_score) _score->text("0:0");
  if (_attackerName) _attackerName->text(sides.me ? engine::EscapeRichText(sides.me->TeamName) : std::string());
  if (_deffenderName) {
    _deffenderName->text(sides.rival ? engine::EscapeRichText(sides.rival->TeamName) : std::string());
  }
  if (sides.me) SetLogo(_attackerLogo, *sides.me);
  if (sides.rival) SetLogo(_deffenderLogo, *sides.rival);
  // Brings the score up to date at once instead of at the next second. It works against the "0:0"
  // set above, so a match opened while still at 0:0 gives no punch.
  UpdateScoreState();
}

// Returns the page to the state before any event: replay closed, both columns and the rink
// emptied, counters at zero. _lastEvent becomes 0, which matches neither side (-1 or 1), so the
// first line cannot count as a repeat.
void PvpMatchPage::Clear() {
  replay_.Close();
  for (engine::RectTransform* column : {_eventsAttackerContent, _eventsDeffenderContent}) {
    if (!column) continue;
    for (engine::GameObject* child : column->gameObject().Children()) engine::Destroy(child);
  }
  for (const FieldPoints& point : createdPoints) engine::Destroy(point.point);
  createdPoints.clear();
  meThrows = enemyThrows = 0;
  _isFirstEvent = true;
  _lastEvent = 0;
  // An empty list has nothing above or below.
  if (_arrowTop) _arrowTop->SetActive(false);
  if (_arrowBottom) _arrowBottom->SetActive(false);
}

// The callback runs while the page is still active; hiding comes after it and only in cup mode.
void PvpMatchPage::CloseCupMatch() {
  if (_onCloseMatch) _onCloseMatch();
  if (_isCup) gameObject().SetActive(false);
}

// The match can be watched on its own page or within the tournament page, so both count. Without a
// navigator the answer is false, and Update then leaves the period, the events and the end of the
// match alone.
bool PvpMatchPage::OnMatchPages() const {
  Navigation::IPageNavigator* navigator = Navigation::PageNavigatorManager::Instance();
  if (!navigator) return false;
  const NavigationPageTypes shown = navigator->SelectedPage();
  return shown == NavigationPageTypes::Match || shown == NavigationPageTypes::Tournament;
}

void PvpMatchPage::Update() {
  if (!replay_.IsOpen()) return;
  const bool onPages = OnMatchPages();
  if (replay_.InShootout()) {
    // Once the shootout runs, the period is no longer read; the one thing awaited here is its end.
    if (onPages && replay_.ShootoutOver()) CloseCupMatch();
  } else if (onPages) {
    const Replay::PeriodReading reading = replay_.ReadPeriod();
    if (reading.running && _round) {
      _round->text(ZRTools::Localization::LocaleManager::Instance().GetText(std::string(Style::PeriodKey) +
                                                                            std::to_string(reading.period)));
    }
    if (reading.showClock && _timer) _timer->text(reading.clock);
    if (reading.shootoutStarted) UpdateObjBullites();
    if (reading.over) CloseCupMatch();
    // Asked again because the callback run by CloseCupMatch just above may have closed the record,
    // and UpdateToValidState dereferences the current match.
    if (replay_.IsOpen()) UpdateToValidState(true);
  }
  CheckStale();
}

void PvpMatchPage::OnDestroy() {
  GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &PvpMatchPage::CheckStale));
}

void PvpMatchPage::CheckStale() {
  if (replay_.IsOpen() && replay_.IsStale()) DropStale();
}

// Closing the replay comes first: CheckStale is called both from Update and from the second tick,
// and a closed replay keeps the second caller from dropping the match again. Lines and points stay
// in place until the next SetMatchData clears them. Outside cup mode the viewer is sent back to
// the matches page.
void PvpMatchPage::DropStale() {
  replay_.Close();
  if (_onCloseMatch) _onCloseMatch();
  gameObject().SetActive(false);
  if (!_isCup) {
    if (Navigation::IPageNavigator* navigator = Navigation::PageNavigatorManager::Instance()) {
      navigator->GotoPage(NavigationPageTypes::Matches);
    }
  }
}

void PvpMatchPage::UpdateObjBullites() {
  if (_timerBlock) _timerBlock->SetActive(false);
  if (_penaltyBlock) _penaltyBlock->SetActive(true);
}

void PvpMatchPage::OnSecond() { UpdateScoreState(); }

void PvpMatchPage::UpdateScoreState() {
  if (!replay_.IsOpen() || !_score) return;
  std::string score = replay_.VisibleScore();
  // Runs every second, so an unchanged score must return here or the label would punch on each
  // tick.
  if (score == _score->text()) return;
  _score->text(std::move(score));
  // A killed punch can leave the label at an in-between scale. Resetting it to 1 keeps quick score
  // changes from adding up to a wrong resting size.
  if (scorePunch_) scorePunch_->Kill();
  _score->gameObject().localScale({1, 1, 1});
  scorePunch_ = engine::TweenPunchScale(&_score->gameObject(), {Style::ScorePunch, Style::ScorePunch, 0},
                                        Style::ScorePunchSeconds, Style::ScorePunchVibrato,
                                        Style::ScorePunchElasticity);
}

void PvpMatchPage::UpdateToValidState(bool isPlaySFX) {
  const std::vector<int> fresh = replay_.TakeNewEvents();
  if (fresh.empty()) return;
  const Match& match = *replay_.CurrentMatch();
  const bool sounds = isPlaySFX && OnMatchPages();
  for (int index : fresh) {
    const VisualArea& event = *(*match.VisualAreaGoals)[static_cast<std::size_t>(index)];
    // An event without a player id counts as the rival's.
    const bool mine = event.PlayerId && *event.PlayerId == myId;
    if (sounds) {
      if (event.Type == VisualTypeEnum::AreaThrow) PlaySound(Style::ThrowSound);
      if (event.Type == VisualTypeEnum::AreaGoal) PlaySound(mine ? Style::MyGoalSound : Style::RivalGoalSound);
    }
    AddPoint(event, mine);
    AddLine(event, mine);
  }
}

engine::Vector3 PvpMatchPage::GetBallPos(float x, float y, engine::Vector2 zoneSize, bool isMeZone) {
  // Here x is the distance from the disc's centre and y the position along the arc, both as
  // fractions. In a viewer's zone of 200 by 100, x = 1 and y = 0.5 give 180 degrees and the point
  // (-100, 0), the middle of the left edge; x = 0 gives (100, 0), the disc's centre on the right
  // edge. For the rival the arc starts at -90 degrees, so y = 0 lies at the bottom instead of the
  // top.
  const double angle = (y * 180.0 + (isMeZone ? 90.0 : -90.0)) * std::numbers::pi / 180.0;
  return {static_cast<float>(std::cos(angle) * x * zoneSize.x + (isMeZone ? 0.5 : -0.5) * zoneSize.x),
          static_cast<float>(std::sin(angle) * x * zoneSize.y * 0.5), 0};
}

void PvpMatchPage::AddPoint(const VisualArea& event, bool mine) {
  const Assistance* shooter = nullptr;
  // The first player who is not an assistant is taken as the shooter. PlayersOp is dereferenced
  // unchecked, so an event must carry the list.
  for (const Assistance& player : *event.PlayersOp) {
    if (player.Type != VisualTypeEnum::PlayerAssist) {
      shooter = &player;
      break;
    }
  }
  ZonesBlock* zones = mine ? myZones : enemyZones;
  // This return comes before the throw counter, so an event without a shooter is not counted. One
  // with an unknown zone is counted below and merely gets no point.
  if (!shooter || !shooter->AreaInfo) {
    engine::Log::Warning("Match event at {} has no shooter; no rink point is drawn", event.Time);
    return;
  }
  (mine ? meThrows : enemyThrows) += 1;
  engine::RectTransform* zone = nullptr;
  if (zones) {
    switch (shooter->AreaInfo->Type) {
      case 0: zone = zones->rectEz; break;
      case 1: zone = zones->rectNormal; break;
      case 2: zone = zones->rectHard; break;
      default: break;
    }
  }
  if (!zone) {
    engine::Log::Warning("Match event at {} names zone {}, which the rink does not have; no rink point is drawn",
                         event.Time, shooter->AreaInfo->Type);
    return;
  }
  const bool goal = event.Type == VisualTypeEnum::PlayerGoal;
  const engine::Template& look = mine ? (goal ? _myGoalPoint : _myShotPoint) : (goal ? _enemyGoalPoint : _enemyShotPoint);
  engine::GameObject* point = engine::Instantiate(look, &zone->gameObject()).Get();
  if (!point) return;
  point->localPosition(GetBallPos(static_cast<float>(shooter->AreaInfo->X), static_cast<float>(shooter->AreaInfo->Y),
                                  zone->rect().size(), mine));

  // Points higher on the rink lean towards its middle, as the rink is drawn
  // in perspective.
  float height = 0.5f;
  engine::GameObject* frame = enemyZones && enemyZones->rectEz ? enemyZones->rectEz->gameObject().parent() : nullptr;
  if (frame && perspectiveMarker && perspectiveMarker2) {
    // Both markers are brought to the same place so that the second one's local x gives the size
    // of the lean in its parent's units.
    perspectiveMarker2->gameObject().position(perspectiveMarker->gameObject().position());
    const float shift = perspectiveMarker2->gameObject().localPosition().x;
    const engine::Vector2 size = engine::RectTransform::Of(frame)->rect().size();
    const engine::Vector3 local = frame->InverseTransformPoint(point->position());
    height = size.y != 0 ? local.y / size.y + 0.5f : 0.5f;
    // c is the point's distance from the middle as a share of half the width, signed by side. With
    // height 0.4, c = 0.5 and a shift of -30, t is 0.2 and the point moves 6 units left, towards
    // the middle; at c = -0.5 it moves 6 units right.
    const float c = size.x != 0 ? local.x / (size.x * 0.5f) : 0.0f;
    const float t = std::clamp(height * std::fabs(c), 0.0f, 1.0f);
    engine::Vector3 position = point->localPosition();
    position.x += (c > 0 ? 1.0f : c < 0 ? -1.0f : 0.0f) * shift * t;
    point->localPosition(position);
  }

  point->localScale({0, 0, 0});
  auto grow = engine::TweenScale(point, {Style::PointGrowScale, Style::PointGrowScale, 1}, Style::PointGrowSeconds);
  // Clear may destroy the point while it is still growing, so the completion step goes through a
  // handle and does nothing once the object is gone.
  engine::Handle<engine::GameObject> handle(point);
  grow->OnComplete([handle] {
    if (handle) engine::TweenScale(handle.Get(), {1, 1, 1}, Style::PointSettleSeconds);
  });
  // Points start in a zone, where GetBallPos applies, then move to a common parent with their
  // world position kept. Sharing a parent is what lets the sibling order below sort points of
  // different zones.
  if (_zonesHolder) point->SetParent(&_zonesHolder->gameObject(), true);
  createdPoints.push_back({point, height});
  // Sorted from highest to lowest and re-appended in that order, so lower points are drawn over
  // higher ones. The stable sort keeps points of equal height in order of arrival.
  std::stable_sort(createdPoints.begin(), createdPoints.end(),
                   [](const FieldPoints& a, const FieldPoints& b) { return a.LerpV > b.LerpV; });
  for (const FieldPoints& drawn : createdPoints) drawn.point->SetAsLastSibling();
}

void PvpMatchPage::AddLine(const VisualArea& event, bool mine) {
  engine::RectTransform* column = mine ? _eventsAttackerContent : _eventsDeffenderContent;
  engine::RectTransform* other = mine ? _eventsDeffenderContent : _eventsAttackerContent;
  if (!column || !other) return;
  // Spacers in the opposite column keep the two lists in step in time. For the events mine, mine,
  // rival, the rival's column gets a small spacer, then a big one, then its line, which therefore
  // stands below my first line. Alternating events need no further spacer.
  if (_isFirstEvent) {
    engine::Instantiate(_smallSpacer, &other->gameObject());
    _isFirstEvent = false;
  }
  engine::GameObject* line =
      engine::Instantiate(mine ? _attackerEventTemplate : _deffenderEventTemplate, &column->gameObject()).Get();
  if (auto* renderer = line ? line->GetComponent<Renderers::MatchEventRenderer>() : nullptr) {
    renderer->SetData(event, *replay_.CurrentMatch(), _scrollView);
  }
  ScrollToBottom();
  const int side = mine ? -1 : 1;
  if (side == _lastEvent) engine::Instantiate(_bigSpacer, &other->gameObject());
  _lastEvent = side;
}

void PvpMatchPage::ScrollToBottom() {
  auto scroll = [this] {
    if (_scrollView) _scrollView->verticalNormalizedPosition(0);
    CheckArrows();
  };
  // Scrolled now and again on the next frame, because the line just added changes the content's
  // height only when the layout is next computed.
  scroll();
  engine::Timers::NextFrame(1, scroll, engine::FramePoint::DelayedCalls, gameObject().Id());
}

void PvpMatchPage::CheckArrows() {
  if (!_scrollView || !_scrollContent || !_arrowTop || !_arrowBottom) return;
  engine::RectTransform* view = engine::RectTransform::Of(&_scrollView->gameObject());
  if (!view) return;
  if (view->rect().height > _scrollContent->rect().height) {
    _arrowTop->SetActive(false);
    _arrowBottom->SetActive(false);
    return;
  }
  const auto content = _scrollContent->GetWorldCorners();
  const auto frame = view->GetWorldCorners();
  // Corners run bottom-left, top-left, top-right, bottom-right.
  _arrowBottom->SetActive(content[0].y < frame[0].y - _threshold);
  _arrowTop->SetActive(content[1].y > frame[1].y + _threshold);
}

void PvpMatchPage::OpenRival() {
  if (!replay_.IsOpen()) return;
  // The sides are looked up afresh, so the button does nothing when the record names no rival or
  // the rival has no user id.
  const Replay::MatchSides sides = Replay::MatchReplay::FindSides(*replay_.CurrentMatch(), SignedInUserId());
  if (!sides.rival || !sides.rival->UserId) return;
  OpenTeamCard(*sides.rival->UserId);
}

}  // namespace Tamvire::Game::Views::Pages
