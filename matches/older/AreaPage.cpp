/*
 * Replays a match on the rink by comparing stored times with the game clock. The two team
 * overloads fill in an Opening and pass it to the third, which resets the state, retimes the
 * events and shows what has already happened. From then on Update advances the periods, the clock
 * and the events each frame, while UpdateScore follows the timer's seconds. lastAreaInfo, the
 * index of the last event handled, links the passes, so a regulation event is drawn once.
 */
#include "matches/older/AreaPage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "matches/coach/TacticBonusSelectorPopup.h"
#include "game/matches/MatchBattleController.h"
#include "matches/older/PointAreaRenderer.h"
#include "matches/pages/MatchStyle.h"
#include "matches/pages/PvpMatchPage.h"
#include "matches/pages/ZonesBlock.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/utils/MathUtils.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Models::Area::AreaDataModel;
using Models::Area::AreaPlayerModel;
using Models::Area::TypeAreaAction;
using Models::Area::TypeAreaPlayerAction;
using Style = MatchStyle;
using ZRTools::Localization::LocaleManager;

AreaPage*& CurrentInstance() {
  static AreaPage* instance = nullptr;
  return instance;
}

void PlaySound(std::string_view name) {
  if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX(name);
}

std::string Locale(std::string_view key) { return LocaleManager::Instance().GetText(key); }

// The running period end: the first one still in the future, with its
// index and the time left to it; when all have passed, the last one's
// (zero or negative) time left and index 0.
struct RunningPeriod {
  bool found = false;
  int index = 0;
  double left = 0;
};

// Takes the ends in list order, so they should ascend. With ends 100 seconds ago, 200 ahead and
// 500 ahead it returns index 1 with 200 left. An empty list gives found false and 0 left.
RunningPeriod ScanPeriods(const std::vector<std::int64_t>& ends) {
  RunningPeriod running;
  for (std::size_t i = 0; i < ends.size(); ++i) {
    const double left = GameTimer::TimeLeftSecondsDouble(ends[i]);
    if (left > 0) return {true, static_cast<int>(i), left};
  }
  if (!ends.empty()) running.left = GameTimer::TimeLeftSecondsDouble(ends.back());
  return running;
}

}  // namespace

AreaPage* AreaPage::Instance() { return CurrentInstance(); }

void AreaPage::Awake() {
  CurrentInstance() = this;
  Controllers::IGameRoot* root = GameRoot::Instance();
  _battleController = root ? root->GetController<Controllers::MatchBattleController>() : nullptr;
  if (auto* page = gameObject().GetComponent<Navigation::BasePage>()) {
    page->OnShow.Add(engine::MakeDelegate(this, &AreaPage::OnShow));
    page->OnHide.Add(engine::MakeDelegate(this, &AreaPage::OnHideArea));
  }
}

void AreaPage::OnDestroy() {
  // Another page may have registered itself since this one awoke; its entry must stay.
  if (CurrentInstance() == this) CurrentInstance() = nullptr;
  if (auto* page = gameObject().GetComponent<Navigation::BasePage>()) {
    page->OnShow.Remove(engine::MakeDelegate(this, &AreaPage::OnShow));
    page->OnHide.Remove(engine::MakeDelegate(this, &AreaPage::OnHideArea));
  }
  // The timer subscription exists only after StartOnce, so isInit tells whether there is one to
  // remove.
  if (isInit) GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &AreaPage::UpdateScore));
}

// Reopening the page comes through here again; the guard keeps UpdateScore from being subscribed
// twice.
void AreaPage::StartOnce() {
  if (isInit) return;
  isInit = true;
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &AreaPage::UpdateScore));
  for (const auto& line : areasRenderers) {
    if (line) line->Clear();
  }
}

void AreaPage::OpenAreaPage(const Models::MatchPlayerModel& myTeam, const Models::MatchPlayerModel& enemyTeam,
                            Opening opening) {
  _myTeam = myTeam;
  _enemyTeam = enemyTeam;
  // The other kind of team model is emptied, so a page reused for a different kind of match does
  // not keep the previous teams.
  _myTeamTour = {};
  _enemyTeamTour = {};
  opening.myId = myTeam.UserId;
  opening.enemyId = enemyTeam.UserId;
  opening.me = {myTeam.LogoId, myTeam.LogoColor, myTeam.LogoSaturation, myTeam.TeamName};
  opening.enemy = {enemyTeam.LogoId, enemyTeam.LogoColor, enemyTeam.LogoSaturation, enemyTeam.TeamName};
  OpenAreaPage(std::move(opening));
}

void AreaPage::OpenAreaPage(const Models::TournamentUserModel& myTeam, const Models::TournamentUserModel& enemyTeam,
                            Opening opening) {
  _myTeamTour = myTeam;
  _enemyTeamTour = enemyTeam;
  _myTeam = {};
  _enemyTeam = {};
  opening.myId = myTeam.UserId;
  opening.enemyId = enemyTeam.UserId;
  opening.me = {myTeam.LogoId, myTeam.LogoColor, myTeam.LogoSaturation, myTeam.Name};
  opening.enemy = {enemyTeam.LogoId, enemyTeam.LogoColor, enemyTeam.LogoSaturation, enemyTeam.Name};
  OpenAreaPage(std::move(opening));
}

void AreaPage::OpenAreaPage(Opening opening) {
  StartOnce();
  autoplayBullits = std::move(opening.autoplayBullits);
  isPlayoff = opening.isPlayoff;
  isCup = opening.isCup;
  if (buttonHistory) buttonHistory->SetActive(isCup);
  GoTo(NavigationPageTypes::Area);

  if (myInfo) myInfo->SetDataPlayer(opening.me.logoId, opening.me.hue, opening.me.saturation, opening.me.name);
  if (enemyInfo) {
    enemyInfo->SetDataPlayer(opening.enemy.logoId, opening.enemy.hue, opening.enemy.saturation, opening.enemy.name);
  }

  // The list is shared with the caller, not copied: the removal below and the new times further
  // down change the caller's events too. A missing list becomes an empty one, so the later steps
  // can dereference it.
  currentMatchAreaInfo = opening.events ? opening.events : std::make_shared<Events>();
  // Filtering comes before any index is taken, because lastAreaInfo and the lines count positions
  // in the filtered list.
  std::erase_if(*currentMatchAreaInfo, [](const AreaDataModel& event) {
    const int type = static_cast<int>(event.Type());
    return type == static_cast<int>(TypeAreaAction::AreaStartRound) || type == -2;
  });

  currentScoreData = std::move(opening.scores);
  myId = opening.myId;
  enemyId = opening.enemyId;
  currentPeriod = 0;
  // -1 means no event has been handled yet, so the first pass starts at index 0.
  lastAreaInfo = -1;
  callbackClose = std::move(opening.callbackClose);
  // The close button appears only with a callback, which is all that OnClickClose acts on.
  if (buttonClose) buttonClose->SetActive(static_cast<bool>(callbackClose));
  meThrows = 0;
  enemyThrows = 0;
  BuildThrowsText();

  endPeriods = std::move(opening.endPeriods);
  sizeRealTime = opening.sizeRealTime;
  sizeVisual = opening.sizeVisual;
  isMeAttacker = opening.isMeAttacker;
  isBullites = opening.isBullites;
  isBullitesAfterAll = opening.isBullitesAfterAll;
  // A shootout reopening keeps the points regulation drew.
  if (!isBullites) {
    for (const auto& point : createdPoints) {
      if (point) engine::Destroy(point.Get());
    }
    createdPoints.clear();
  }

  UpdateObjBullites(false);
  // Needs the period ends and sizes assigned above, and must run before UpdateToValidState, which
  // picks events by their Time. That first pass gets false so that events already past are drawn
  // without sounds.
  for (AreaDataModel& event : *currentMatchAreaInfo) event.RegenerateTime(endPeriods, sizeRealTime, sizeVisual);
  UpdateToValidState(false);
  UpdateScore();
}

// Without a navigator the rink counts as hidden, and Update then handles no events.
bool AreaPage::RinkShown() const {
  Navigation::IPageNavigator* navigator = Navigation::PageNavigatorManager::Instance();
  return navigator != nullptr && navigator->SelectedPage() == NavigationPageTypes::Area;
}

void AreaPage::GoTo(NavigationPageTypes page) const {
  if (Navigation::IPageNavigator* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(page);
}

void AreaPage::Close() {
  if (callbackClose) {
    callbackClose();
  } else {
    GoTo(NavigationPageTypes::Home);
  }
}

void AreaPage::Update() {
  if (endPeriods.empty()) return;
  const bool shown = RinkShown();
  if (isBullites) {
    if (shown && GameTimer::TimeLeftSecondsDouble(playoffBullitesEnd) < 0) {
      if (callbackClose) {
        callbackClose();
      } else {
        GoTo(NavigationPageTypes::SearchRival);
      }
    }
    return;
  }
  // While the rink is hidden, nothing is marked as handled; the events that fell due meanwhile are
  // picked up once it shows again.
  if (!currentMatchAreaInfo || currentMatchAreaInfo->empty() || !shown) return;

  const RunningPeriod running = ScanPeriods(endPeriods);
  // The label follows the position of the running period end in the list.
  if (running.found && textPeriod) textPeriod->text(Locale(std::string(Style::PeriodKey) + std::to_string(running.index + 1)));
  // Negative only when the last period end has passed, since ScanPeriods otherwise returns a
  // running period with time left.
  if (running.left < 0) {
    if (autoplayBullits && !isBullitesAfterAll) {
      // The shootout's end counts from the third period end, or from the last one in a shorter
      // list. It is set before the callback because the callback may reopen this page as a
      // shootout, and OpenAreaPage does not set it.
      playoffBullitesEnd = (endPeriods.size() > 2 ? endPeriods[2] : endPeriods.back()) + ShootoutSeconds;
      autoplayBullits();
    }
    // A playoff match closes as soon as its time is up; other matches stay on screen until
    // CloseAfterSeconds more have passed.
    if (isPlayoff || running.left < -CloseAfterSeconds) {
      Close();
      return;
    }
  }
  if (running.index <= 2 && running.left > 0) {
    // The clock runs over the whole of regulation, so it measures to the third end whichever
    // period is on. With RealSeconds left it shows 0, with half of that left about half of
    // VisualSeconds, and at the end VisualSeconds. Truncating the remainder rounds the elapsed
    // time up.
    const double thirdLeft = GameTimer::TimeLeftSecondsDouble(endPeriods.size() > 2 ? endPeriods[2] : endPeriods.back());
    const int elapsed = VisualSeconds - static_cast<int>(std::trunc(thirdLeft / RealSeconds * VisualSeconds));
    // More time left than RealSeconds makes elapsed negative; Clock clamps it to 0.
    if (timePeriod) timePeriod->text(Clock(elapsed));
  } else if (running.index > 2 || isBullitesAfterAll) {
    isBullites = true;
    UpdateObjBullites(isBullitesAfterAll);
  }
  UpdateToValidState(true);
}

std::string AreaPage::Clock(int visualSeconds) {
  return ZRTools::Utils::MathUtils::SecondsToMMSSStringLong(std::clamp(visualSeconds, 0, VisualSeconds));
}

// Steps must be in order of show time, as the loop stops at the first one still a second or more
// away. With steps due 20 seconds ago, 5 seconds ago and in 30 seconds, the second is shown. The
// attacker's and the attacked side's scores are then swapped as needed so that mine comes first.
void AreaPage::UpdateScore() {
  if (!myScore || !enemyScore) return;
  const Models::ScoreModel* passed = nullptr;
  for (const Models::ScoreModel& step : currentScoreData) {
    if (GameTimer::TimeLeftSeconds(step._showTime) >= 1) break;
    passed = &step;
  }
  if (passed == nullptr) {
    myScore->text("0");
    enemyScore->text("0");
    return;
  }
  myScore->text(isMeAttacker ? passed->_attacker : passed->_attacked);
  enemyScore->text(isMeAttacker ? passed->_attacked : passed->_attacker);
}

void AreaPage::UpdateToValidState(bool isPlaySFX) {
  if (!currentMatchAreaInfo) return;
  const Events& events = *currentMatchAreaInfo;
  // Only events that have happened count; before the first one nothing is shown.
  int last = -1;
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (GameTimer::TimeLeftSecondsDouble(events[i].Time()) <= 0) last = static_cast<int>(i);
  }
  // Nothing new has happened since the last pass, so the lines need no rewriting.
  if (last <= lastAreaInfo) return;

  for (std::size_t j = 0; j < areasRenderers.size(); ++j) {
    if (!areasRenderers[j]) continue;
    // The first line takes the newest event and the following ones go back in time: with last 4,
    // three lines show events 4, 3 and 2. With last 1, the third line has no event and is cleared.
    const int index = last - static_cast<int>(j);
    if (index >= 0) {
      areasRenderers[j]->SetData(&events[static_cast<std::size_t>(index)], myId, enemyId);
    } else {
      areasRenderers[j]->Clear();
    }
  }
  // A shootout only refreshes the lines. Going on would draw regulation's points a second time,
  // because a shootout reopening keeps them while lastAreaInfo starts at -1 again.
  if (isBullites) return;

  const bool sounds = isPlaySFX && RinkShown();
  // Several events can fall due between two passes; each one with players gets its own point
  // rather than just the newest.
  for (int i = lastAreaInfo + 1; i <= last; ++i) {
    const AreaDataModel& event = events[static_cast<std::size_t>(i)];
    if (!event.PlayersOp()) continue;
    if (sounds) {
      if (event.Type() == TypeAreaAction::AreaThrow) PlaySound(Style::ThrowSound);
      if (event.Type() == TypeAreaAction::AreaGoal) {
        PlaySound(event.PlayerId() == myId ? Style::MyGoalSound : Style::RivalGoalSound);
      }
    }
    AddPoint(event);
  }
  lastAreaInfo = last;
}

// The caller has checked that the event has a player list. The shooter is the first player who is
// not an assistant, which covers both goals and throws.
void AreaPage::AddPoint(const AreaDataModel& event) {
  const AreaPlayerModel* shooter = nullptr;
  for (const AreaPlayerModel& player : *event.PlayersOp()) {
    if (player.Type() != TypeAreaPlayerAction::PlayerAssistType) {
      shooter = &player;
      break;
    }
  }
  if (shooter == nullptr || !shooter->InfoArea()) {
    engine::Log::Warning("AreaPage: the event at {} has no shooter with a place; no rink point is drawn", event.Time());
    return;
  }
  const bool mine = event.PlayerId() == myId;
  ZonesBlock* zones = mine ? myZones : enemyZones;
  engine::RectTransform* zone = nullptr;
  if (zones != nullptr) {
    switch (static_cast<int>(shooter->InfoArea()->Type())) {
      case 0: zone = zones->rectEz; break;
      case 1: zone = zones->rectNormal; break;
      case 2: zone = zones->rectHard; break;
      default: break;
    }
  }
  if (zone == nullptr) {
    engine::Log::Warning("AreaPage: the event at {} names zone {}, which the rink does not have; no rink point is drawn",
                         event.Time(), static_cast<int>(shooter->InfoArea()->Type()));
    return;
  }
  // The position is worked out from the zone's size, so the point is created under the zone and
  // placed there before it moves to pointsHolder.
  engine::GameObject* point = engine::Instantiate(pointAreaRenderer, &zone->gameObject()).Get();
  if (point == nullptr) return;
  point->localPosition(PvpMatchPage::GetBallPos(shooter->InfoArea()->X(), shooter->InfoArea()->Y(),
                                                zone->rect().size(), mine));
  if (auto* look = point->GetComponent<Renderers::PointAreaRenderer>()) look->SetTypePoint(event, myId);
  if (pointsHolder) point->SetParent(&pointsHolder->gameObject(), true);
  (mine ? meThrows : enemyThrows) += 1;
  BuildThrowsText();
  createdPoints.emplace_back(point);
}

void AreaPage::BuildThrowsText() {
  if (!textThrows) return;
  textThrows->text(std::to_string(meThrows) + " " + Locale(Style::ThrowKey) + " " + std::to_string(enemyThrows));
}

// Of the three timers one is on at a time: waiting wins over both others, and without it
// isBullites chooses between the shootout timer and the normal one.
void AreaPage::UpdateObjBullites(bool isActiveWait) {
  if (normalTimer) normalTimer->SetActive(!isBullites && !isActiveWait);
  if (bullitesTimer) bullitesTimer->SetActive(isBullites && !isActiveWait);
  if (waitTimer) waitTimer->SetActive(isActiveWait);
}

void AreaPage::ShowTeamInfoPopup(bool enemy) {
  const engine::Guid& side = enemy ? enemyId : myId;
  const std::optional<engine::Guid> signedIn = PvpMatchPage::SignedInUserId();
  // Nothing opens for the signed-in user's own side, without a controller or during a battle. With
  // nobody signed in, either side can be looked up.
  if ((signedIn && *signedIn == side) || _battleController == nullptr || _battleController->IsBattleMode()) return;
  if (auto* popups = Popups::PopupsManager::Instance()) popups->SetPreloadDelaySeconds(0);
  _battleController->LoadAttackTeamInfo(side, [](Models::AttackTeamModel&) {}, true, true, true);
}

void AreaPage::ShowTactic(bool) {
  if (_battleController != nullptr && _battleController->IsBattleMode()) return;
  engine::Log::Error("todo: fix");
  auto* popups = Popups::PopupsManager::Instance();
  Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::ViewTacticBonusPopup) : nullptr;
  if (popup == nullptr) return;
  // Set before SetData, because the sliders are given the popup as their pool when the data
  // arrives and can ask it whether to hide key skills.
  if (auto* selector = dynamic_cast<Popups::TacticBonusSelectorPopup*>(popup)) selector->HideKeySkillsFlag = true;
  popup->SetText(Style::CoachViewMatchKey);
  // No coach data comes with an older match, so the view shows no bonuses.
  popup->SetData(Popups::TacticBonusSelectorPopup::Coach());
}

void AreaPage::OnHideArea() {
  // The tactic popup belongs to this page's match, so it goes when the page is hidden.
  if (auto* popups = Popups::PopupsManager::Instance()) popups->RemovePopup(PopupType::ViewTacticBonusPopup);
}

void AreaPage::OnShow() {
  if (_navBar) _navBar->SelectButton(1, true);
}

void AreaPage::OnClickClose() {
  if (callbackClose) callbackClose();
}

}  // namespace Tamvire::Game::Views::Pages
