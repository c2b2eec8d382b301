/*
 * Runs the live view of a cup and shows past cups from the history. Hub messages and history
 * events end in SetData, which keeps the cup in cup_ and draws the score, logos, calendar and
 * standings. Update then moves the clock and switches the blocks, while the second tick refreshes
 * the score. LiveClock records a running shoot-out in isBullites and playoffBullitesEnd, and these
 * hold back round and completion messages until it ends. A set historyCup_ means history mode,
 * which changes closing and expiry.
 */
#include "competitions/cups/live/NewCupsPage.h"

#include <algorithm>
#include <cmath>

#include "competitions/cups/pages/CupsRoomPage.h"
#include "competitions/cups/renderers/CupTeamItemRenderer.h"
#include "competitions/cups/renderers/CupTeamItemRendererCalendar.h"
#include "data/records/competitions/TournamentOwnData.h"
#include "engine/core/GameObject.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/ui/RichText.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "matches/pages/PvpMatchPage.h"
#include "net/realtime/hub/WSChat.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/settings/UISettings.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/utils/MathUtils.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Requests = Assets::Scripts::Network::KVServerRequests;
using BrelloqDraskel::Data::Enums::TournamentStateEnum;
using BrelloqDraskel::Data::Enums::VisualTypeEnum;
using JQW::Application::Managers::DTOs::Tournaments::BattleResult;
using JQW::Application::Managers::DTOs::Tournaments::TournamentOwnData;
using JQW::Application::Managers::DTOs::Tournaments::TournamentParticipant;

engine::Handle<NewCupsPage>& InstanceHandle() {
  static engine::Handle<NewCupsPage> instance;
  return instance;
}

std::string Locale(const std::string& key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

// A format that fails is shown as it is, so the label is not left blank.
template <class T>
std::string FormatText(std::string_view format, const T& value) {
  auto result = engine::TextFormat::Format(format, value);
  return result.ok() ? result.text : std::string(format);
}

NavigationPageTypes Shown() {
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  return navigator ? navigator->SelectedPage() : NavigationPageTypes::None;
}

void Navigate(NavigationPageTypes page) {
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(page);
}

// Two absent ids count as equal.
bool SameId(const std::optional<engine::Guid>& a, const std::optional<engine::Guid>& b) {
  if (!a || !b) return !a && !b;
  return *a == *b;
}

// Returns null without a participant list, without an id or without a match. The result points
// into the cup's own list, so it must not be kept longer than the cup.
const TournamentParticipant* ParticipantOf(const NewCupsPage::Tournament& cup, const std::optional<engine::Guid>& id) {
  if (!cup.Participants || !id) return nullptr;
  for (const TournamentParticipant& participant : *cup.Participants) {
    if (participant.UserId && *participant.UserId == *id) return &participant;
  }
  return nullptr;
}

const TournamentParticipant* OpponentOf(const NewCupsPage::Tournament& cup, const TournamentParticipant& own,
                                        const BattleResult& pairing) {
  // If own is not player 1 it is taken to be player 2, so the pairing must be one that own plays
  // in. The result is null when the other side is absent or not among the participants.
  return ParticipantOf(cup, SameId(own.UserId, pairing.NumberPlayer1) ? pairing.NumberPlayer2 : pairing.NumberPlayer1);
}

// The end-period list of the current step; empty without one.
const std::vector<std::int64_t>* StepPeriods(const NewCupsPage::Tournament& cup) {
  if (!cup.FullResultsBattles) return nullptr;
  // Steps counts from 1 but the map's keys count from 0: step 1 reads key 0.
  const auto found = cup.FullResultsBattles->EndPeriods.find(cup.Steps - 1);
  return found == cup.FullResultsBattles->EndPeriods.end() ? nullptr : &found->second;
}

// The end of regular time of the step: element 2 of its period ends; a
// shorter list has none (0).
std::int64_t RegularEnd(const std::vector<std::int64_t>* periods) {
  return periods && periods->size() >= 3 ? (*periods)[2] : 0;
}

}  // namespace

NewCupsPage* NewCupsPage::Instance() { return InstanceHandle().Get(); }

void NewCupsPage::Awake() {
  InstanceHandle() = engine::Handle<NewCupsPage>(this);
  if (_liveButton) _liveButton->onClick().AddListener([this] { OpenAreaPage(); });
  if (_closeButton) _closeButton->onClick().AddListener([this] { ClosePage(); });
  if (_leftInfoButton) _leftInfoButton->onClick().AddListener([this] { ShowLeftTeamInfo(); });
  if (_rightInfoButton) _rightInfoButton->onClick().AddListener([this] { ShowRightTeamInfo(); });
  // The timer and hub subscriptions are undone in OnDestroy with delegates made from the same
  // object and method, so a new one here needs its Remove there.
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &NewCupsPage::OnTickTack));
  WSChat& hub = WSChat::Instance();
  hub.OnFinishTournamentRoundMessage.Add(engine::MakeDelegate(this, &NewCupsPage::OnFinishRound));
  hub.OnCompleteTournamentMessage.Add(engine::MakeDelegate(this, &NewCupsPage::OnComplete));
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  bus.Add(ShowCupHistoryEvent, ZRTools::EventsSystem::EventsManager::Handler(engine::Delegate<void(engine::Guid)>(
                                   Id(), [this](const engine::Guid& id) { OpenHistoryId(id); })));
  bus.Add(ShowCupHistoryEndEvent,
          ZRTools::EventsSystem::EventsManager::Handler(engine::Delegate<void(std::shared_ptr<Tournament>)>(
              Id(), [this](const std::shared_ptr<Tournament>& cup) { OpenHistory(cup); })));
  // The wait block stands until a cup arrives.
  ShowBlock(_wait);
}

void NewCupsPage::OnDestroy() {
  GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &NewCupsPage::OnTickTack));
  WSChat& hub = WSChat::Instance();
  hub.OnFinishTournamentRoundMessage.Remove(engine::MakeDelegate(this, &NewCupsPage::OnFinishRound));
  hub.OnCompleteTournamentMessage.Remove(engine::MakeDelegate(this, &NewCupsPage::OnComplete));
  // The timer's callback captures this directly, so it must not outlive the page.
  postponed_.Cancel();
  // Cleared only if it still points here, so a newer page that has already registered stays
  // reachable.
  if (InstanceHandle().Get() == this) InstanceHandle() = {};
}

bool NewCupsPage::OnLivePage() const { return Shown() == NavigationPageTypes::Tournament; }

// Three minutes of real time are shown as an hour of play, 20 shown seconds for each real one: 90
// real seconds left give 1800. The fraction is cut, so 59.96 gives 1199.
int NewCupsPage::VisualSecondsLeft(double realSecondsLeft) {
  return static_cast<int>(std::trunc(realSecondsLeft / 180.0 * 3600.0));
}

// Each period is 1200 shown seconds, counted down from 3600. A boundary value belongs to the
// earlier period: 2400 is still period 1 and 1200 is still period 2.
int NewCupsPage::PeriodOf(int visualSecondsLeft) {
  if (visualSecondsLeft <= 1199) return 3;
  if (visualSecondsLeft <= 2399) return 2;
  return 1;
}

// Turns the time left in the match into the time left in the period: 1800 is in period 2, and
// minus the 1200 of the third period it leaves 600. The clamp keeps early or late values within 0
// to 1200.
std::string NewCupsPage::ClockOf(int visualSecondsLeft) {
  const int period = PeriodOf(visualSecondsLeft);
  const int before = period == 1 ? 2400 : period == 2 ? 1200 : 0;
  const int left = std::clamp(visualSecondsLeft - before, 0, 1200);
  return ZRTools::Utils::MathUtils::SecondsToMMSSStringLong(left);
}

// Cuts the step's events at the fourth AreaStartRound and returns the part in which both players
// appear, trying the first part first. With starts at positions 0, 10, 20 and 30, events 0 to 29
// form the first part and the rest the second. If neither part holds both players, the whole list
// is returned with a warning.
std::vector<std::shared_ptr<NewCupsPage::VisualArea>> NewCupsPage::OwnAreaEvents(
    const std::vector<std::shared_ptr<VisualArea>>& all, const std::optional<engine::Guid>& player1,
    const std::optional<engine::Guid>& player2) {
  std::vector<std::shared_ptr<VisualArea>> first;
  std::vector<std::shared_ptr<VisualArea>> second;
  int starts = 0;
  for (const auto& event : all) {
    if (!event) continue;
    if (event->Type == VisualTypeEnum::AreaStartRound) ++starts;
    (starts < 4 ? first : second).push_back(event);
  }
  auto holdsBoth = [&](const std::vector<std::shared_ptr<VisualArea>>& part) {
    auto holds = [&](const std::optional<engine::Guid>& player) {
      return std::any_of(part.begin(), part.end(), [&](const auto& event) { return SameId(event->PlayerId, player); });
    };
    return holds(player1) && holds(player2);
  };
  if (holdsBoth(first)) return first;
  if (holdsBoth(second)) return second;
  engine::Log::Warning("Current match not found");
  return all;
}

// The limit itself does not expire the cup; the time must be past it. History, completed cups and
// cups without a preparation start do not expire.
bool NewCupsPage::Expires(const Tournament& cup, bool historyMode, const engine::DateTime& now) {
  if (historyMode || !cup.StartPreparing || cup.State == TournamentStateEnum::Completed) return false;
  return now > cup.StartPreparing->AddSeconds(static_cast<double>(ExpirySeconds));
}

bool NewCupsPage::IsWaitVisible() const { return _wait && _wait->activeSelf(); }

// Shows one of the three blocks and hides the others; null hides them all.
void NewCupsPage::ShowBlock(engine::GameObject* block) {
  for (engine::GameObject* each : {_battleInfo, _wait, _battleDone}) {
    if (each) each->SetActive(each == block);
  }
}

void NewCupsPage::SetData(std::shared_ptr<Tournament> cup) {
  // A null cup is ignored and the previous one stays on screen.
  if (!cup) return;
  cup_ = std::move(cup);
  CheckScoreUI();
  const Tournament& t = *cup_;
  if (const auto* timeline = TournamentOwnData::OwnTimeline(t)) {
    const auto& goals = timeline->VisualGoals;
    // The live score stops at the regular-time draw of a shoot-out.
    if (timeline->IsBullites && goals && !goals->empty() && goals->back() && !goals->back()->IsEquals()) {
      // The mark goes on the goal object shared with the cup, and later runs of CheckScoreUI stop
      // before it. With running scores 1:1, 2:2 and 3:2 the last is marked and the score stays at
      // 2:2.
      goals->back()->IsBullitesScore = true;
    }
  }
  const bool ended = t.State == TournamentStateEnum::Completed || t.State == TournamentStateEnum::Finished;
  const TournamentParticipant* own = TournamentOwnData::OwnParticipant(t);
  if (t.State == TournamentStateEnum::InProgress || t.State == TournamentStateEnum::Completed) {
    const BattleResult* pairing = TournamentOwnData::OwnPairing(t);
    // With an own pairing in a cup still in progress no block is chosen here, because LiveClock
    // picks it from the time. A user without a pairing goes straight to the done block.
    if (pairing && own) {
      SetIcons(*own, OpponentOf(t, *own, *pairing));
      if (ended) ShowBlock(_battleDone);
    } else {
      ShowBlock(_battleDone);
    }
  }
  if (t.State == TournamentStateEnum::Finished) ShowBlock(_battleDone);
  if (_place) {
    _place->text(ExtensionMethods::GetUITextColorFormated(
        FormatText(Locale("game.common.positionplace.1arg"), TournamentOwnData::OwnPlace(t).value_or(0)),
        UISettings::GreenTextColor));
  }
  if (_endTitle) _endTitle->text(Locale("game.main.cuppage.cupdone"));
  if (t.State != TournamentStateEnum::Preparing) FillCalendar(ended);
  // Surplus standings rows are hidden.
  for (std::size_t i = 0; i < _standings.size(); ++i) {
    const bool shown = t.Participants && i < t.Participants->size();
    _standings[i]->gameObject().SetActive(shown);
    // The place is the position in Participants plus one, so that list's order is the order of the
    // standings.
    if (shown) _standings[i]->SetModel((*t.Participants)[i], ended, static_cast<int>(i) + 1, false);
  }
}

// Fills both sides of the header and keeps the two user ids for the info buttons. The enemy may be
// null, which empties the right name and stores a default id.
void NewCupsPage::SetIcons(const TournamentParticipant& me, const TournamentParticipant* enemy) {
  leftUserId_ = me.UserId.value_or(engine::Guid());
  rightUserId_ = enemy && enemy->UserId ? *enemy->UserId : engine::Guid();
  Renderers::CupTeamItemRenderer::ApplyLogo(_leftLogo, me.LogoId, me.LogoColor, me.LogoSaturation);
  // Names are escaped so that markup inside a team name shows as plain text.
  if (_leftName) _leftName->text(engine::EscapeRichText(me.TeamName));
  if (enemy) Renderers::CupTeamItemRenderer::ApplyLogo(_rightLogo, enemy->LogoId, enemy->LogoColor, enemy->LogoSaturation);
  if (_rightName) _rightName->text(enemy ? engine::EscapeRichText(enemy->TeamName) : std::string());
}

void NewCupsPage::FillCalendar(bool ended) {
  const Tournament& t = *cup_;
  const TournamentParticipant* own = TournamentOwnData::OwnParticipant(t);
  for (std::size_t i = 0; i < _calendar.size(); ++i) {
    // Entry i of the own opponents belongs to step i + 1. A missing entry or an unknown opponent
    // gives null, which hides the row.
    const TournamentParticipant* team =
        own && own->Opponents && i < own->Opponents->size() ? ParticipantOf(t, (*own->Opponents)[i]) : nullptr;
    // Surplus calendar rows are hidden.
    _calendar[i]->gameObject().SetActive(team != nullptr);
    if (!team) continue;
    const int step = static_cast<int>(i) + 1;
    // With Steps at 3 in a running cup, rows 1 and 2 show scores, row 3 the spinner and row 4
    // neither. Once the cup has ended no row spins and each row with a result shows it.
    const bool spinner = !ended && step == t.Steps;
    std::string score;
    if (ended || step < t.Steps) {
      const auto found = t.ResultsBattles.find(static_cast<int>(i));
      const BattleResult* pairing = nullptr;
      if (found != t.ResultsBattles.end() && own->UserId) {
        for (const BattleResult& result : found->second) {
          if (result.IsOur(*own->UserId)) pairing = &result;
        }
      }
      if (pairing) {
        // The user's goals are put first whichever side they played: a 2:5 pairing with the user
        // as player 2 reads 5:2 in green. Green needs more goals than the opponent, so a draw gets
        // the other colour.
        const bool first = SameId(pairing->NumberPlayer1, own->UserId);
        const int mine = first ? pairing->GoalsPlayer1 : pairing->GoalsPlayer2;
        const int theirs = first ? pairing->GoalsPlayer2 : pairing->GoalsPlayer1;
        auto text = engine::TextFormat::Format(pairing->IsBullites ? "{0}:{1}Б" : "{0}:{1}", mine, theirs);
        score = ExtensionMethods::GetUITextColorFormated(
            text.ok() ? text.text : std::string(), theirs < mine ? UISettings::GreenTextColor : UISettings::BlockTextColor);
      }
    }
    _calendar[i]->SetModel(*team, step, spinner, score);
  }
}

// Shows the score of the latest goal whose time has come, the user's side on the left, or 0:0
// before the first.
void NewCupsPage::CheckScoreUI() {
  if (!cup_ || !cup_->FullResultsBattles || !cup_->FullResultsBattles->OtherInfo) return;
  const auto& infos = cup_->FullResultsBattles->OtherInfo->BattlesInfo;
  // The battle infos must reach the current step: at step 2 fewer than two entries leave the score
  // as it was.
  if (infos.empty() || static_cast<int>(infos.size()) < cup_->Steps) return;
  const auto* timeline = TournamentOwnData::OwnTimeline(*cup_);
  if (!timeline) return;
  const JQW::Application::Managers::DTOs::Battles::VisualGoals* last = nullptr;
  if (timeline->VisualGoals) {
    for (const auto& goal : *timeline->VisualGoals) {
      // The loop ends at the first goal still to come, so the list must be in time order. Each
      // entry holds the running score, so the last one passed is enough.
      if (!goal || GameTimer::TimeLeftSeconds(goal->ShowTime) > 0 || goal->IsBullitesScore) break;
      last = goal.get();
    }
  }
  std::string left = "0";
  std::string right = "0";
  if (last) {
    const bool first = timeline->IsMePlayer1();
    left = std::to_string(first ? last->Attacker : last->Attacked);
    right = std::to_string(first ? last->Attacked : last->Attacker);
  }
  if (!_leftScore || !_rightScore) return;
  // This runs every second on the live page; leaving when nothing changed makes the panel pulse
  // only on a new score.
  if (_leftScore->text() == left && _rightScore->text() == right) return;
  _leftScore->text(left);
  _rightScore->text(right);
  engine::GameObject* parent = _leftScore->gameObject().parent();
  engine::GameObject* panel = parent ? parent->parent() : nullptr;
  if (!panel) return;
  // A pulse still running is stopped and its scale reset, so a quick second goal starts again from
  // normal size.
  engine::TweenManager::Instance().Kill(panel->Id());
  panel->localScale({1, 1, 1});
  // Two yoyo loops grow the panel to 1.2 and bring it back, half a second in all.
  engine::TweenScale(panel, {1.2f, 1.2f, 1}, 0.25f)->SetLoops(2, engine::LoopType::Yoyo);
}

// Goals come due by their show time without any new message, so the score is worked out again on
// each second of the live page.
void NewCupsPage::OnTickTack() {
  if (!cup_ || !OnLivePage()) return;
  if (cup_->State == TournamentStateEnum::InProgress || cup_->State == TournamentStateEnum::Completed ||
      cup_->State == TournamentStateEnum::Finished) {
    CheckScoreUI();
  }
}

void NewCupsPage::Update() {
  // OpenAreaPage hides _content, so the clock, the block switching and the expiry check rest while
  // the rink is open.
  if (!_content || !_content->activeInHierarchy() || !cup_) return;
  if (cup_->State == TournamentStateEnum::InProgress) LiveClock();
  CheckExpiry();
}

void NewCupsPage::LiveClock() {
  const Tournament& t = *cup_;
  const std::vector<std::int64_t>* periods = StepPeriods(t);
  const std::int64_t regularEnd = RegularEnd(periods);
  bool ahead = false;
  int visual = 0;
  if (periods) {
    for (std::int64_t end : *periods) {
      // The first period end still ahead shows that play goes on, but the clock counts to the end
      // of regular time. With 100 real seconds to it, 2000 are shown: period 2 with 800 left.
      if (GameTimer::TimeLeftSecondsDouble(end) <= 0) continue;
      ahead = true;
      isBullites = false;
      visual = VisualSecondsLeft(GameTimer::TimeLeftSecondsDouble(regularEnd));
      // The period's text is its own key: "game.main.matchpage.period" and the digit.
      if (_period) _period->text(Locale("game.main.matchpage.period" + std::to_string(PeriodOf(visual))));
      break;
    }
  }
  const auto* timeline = TournamentOwnData::OwnTimeline(t);
  // A shoot-out starts when all period ends have passed and the timeline is marked for one. Its
  // end is reckoned from regular time, and the clock gives way to a centred text.
  if (!ahead && timeline && timeline->IsBullites) {
    isBullites = true;
    playoffBullitesEnd = regularEnd + ShootoutSeconds;
    if (_liveText) _liveText->SetActive(false);
    if (_clock) {
      _clock->alignment(engine::TextAnchor::MiddleCenter);
      _clock->text(Locale("game.main.matchpage.bullitesmoved"));
    }
  }
  // The step is over when the shoot-out's time has run out or, without a shoot-out, when no period
  // end is ahead.
  const bool over = (isBullites && GameTimer::TimeLeftSeconds(playoffBullitesEnd) <= 0) || (!isBullites && !ahead);
  if (over) {
    if (_battleInfo && _battleInfo->activeSelf()) _battleInfo->SetActive(false);
    if (_battleDone && _battleDone->activeSelf()) _battleDone->SetActive(false);
    // Between steps the wait block appears only if the cup already has some results.
    if (_wait && !_wait->activeSelf()) _wait->SetActive(!t.ResultsBattles.empty());
    return;
  }
  // During the shoot-out the text set above stays and the blocks are left alone.
  if (isBullites) return;
  if (_liveText) _liveText->SetActive(true);
  if (_clock) {
    _clock->alignment(engine::TextAnchor::MiddleLeft);
    _clock->text(ClockOf(visual));
  }
  // With an own pairing the battle is shown; otherwise the user has no game in this step and gets
  // the done block with a text to wait.
  if (TournamentOwnData::OwnPairing(t)) {
    ShowBlock(_battleInfo);
  } else if (_battleDone && !_battleDone->activeSelf()) {
    ShowBlock(_battleDone);
    if (_endTitle) {
      _endTitle->text(ExtensionMethods::GetUITextColorFormated(Locale("game.main.cuppage.cupdone"), UISettings::redBonusColot));
    }
    if (_place) {
      _place->text(ExtensionMethods::GetUITextColorFormated(Locale("game.main.cups16.wait"), UISettings::GrayInviteColor));
    }
    if (_liveText) _liveText->SetActive(true);
    if (_clock) _clock->alignment(engine::TextAnchor::MiddleLeft);
  }
}

void NewCupsPage::CheckExpiry() {
  if (!Expires(*cup_, historyCup_ != nullptr, GameTimer::GetUtcDateTime())) return;
  // Going home hides the page with its content.
  cup_.reset();
  // With cup_ already empty Update returns early, so this navigation happens once and not on every
  // frame.
  Navigate(NavigationPageTypes::Home);
}

bool NewCupsPage::ShootoutShowing() const { return isBullites && GameTimer::TimeLeftSeconds(playoffBullitesEnd) > 0; }

void NewCupsPage::OnFinishRound(std::shared_ptr<Tournament> cup) {
  if (!cup) return;
  // A new round would wipe the shoot-out off the screen, so the message waits for its end: with 12
  // seconds left it runs again in 12 seconds and repeats this check. A newer message replaces the
  // waiting one.
  if (ShootoutShowing()) {
    postponed_.Cancel();
    postponed_ = engine::Timers::After(static_cast<float>(GameTimer::TimeLeftSecondsDouble(playoffBullitesEnd)),
                                       [this, cup] { OnFinishRound(cup); }, engine::TimeKind::Scaled, gameObject().Id());
    return;
  }
  // Only a user on the cup rooms or preparation page is taken to the live page; on other pages the
  // data is just updated.
  const NavigationPageTypes shown = Shown();
  if (shown == NavigationPageTypes::CupRooms || shown == NavigationPageTypes::CupPrepare) {
    Navigate(NavigationPageTypes::Tournament);
  }
  // The new step starts from 0:0, since CheckScoreUI can return without writing a score.
  if (_leftScore) _leftScore->text("0");
  if (_rightScore) _rightScore->text("0");
  Requests::GetTimestamp();
  // Cleared before the new cup is drawn, so the last step's shoot-out does not carry over into its
  // clock.
  isBullites = false;
  SetData(std::move(cup));
}

// Unlike a finished round, completion neither navigates nor zeroes the score first.
void NewCupsPage::OnComplete(std::shared_ptr<Tournament> cup) {
  if (!cup) return;
  // postponed_ is the same slot OnFinishRound uses, so a completion that arrives now replaces a
  // round still waiting there.
  if (ShootoutShowing()) {
    postponed_.Cancel();
    postponed_ = engine::Timers::After(static_cast<float>(GameTimer::TimeLeftSecondsDouble(playoffBullitesEnd)),
                                       [this, cup] { OnComplete(cup); }, engine::TimeKind::Scaled, gameObject().Id());
    return;
  }
  isBullites = false;
  SetData(std::move(cup));
}

void NewCupsPage::OpenHistoryId(engine::Guid id) {
  // The page may be destroyed before the answer comes, so the callback holds a handle. A failed
  // reply changes nothing on screen.
  Requests::CupGetHistoryDetails(id, [handle = engine::Handle<NewCupsPage>(this)](const auto& reply) {
    if (!handle || !reply.IsSuccess() || !reply.Data) return;
    handle->OpenHistory(reply.Data);
  });
}

void NewCupsPage::OpenHistory(std::shared_ptr<Tournament> cup) {
  if (!cup) return;
  // The view stands over the cup rooms page, whose root it hides.
  gameObject().SetActive(true);
  gameObject().SetAsLastSibling();
  if (_content) _content->SetActive(true);
  // From here on the cup cannot expire, and closing leads back to the rooms instead of home.
  historyCup_ = cup;
  isBullites = false;
  SetData(std::move(cup));
  if (CupsRoomPage* rooms = CupsRoomPage::Instance(); rooms && rooms->_roomsRoot) rooms->_roomsRoot->SetActive(false);
}

void NewCupsPage::ClosePage() {
  if (historyCup_) {
    EndHistory();
    return;
  }
  Navigate(NavigationPageTypes::Home);
}

// Does nothing outside history mode. It shows the rooms root that OpenHistory hid, so the two must
// stay paired.
void NewCupsPage::EndHistory() {
  if (!historyCup_) return;
  historyCup_.reset();
  if (CupsRoomPage* rooms = CupsRoomPage::Instance(); rooms && rooms->_roomsRoot) rooms->_roomsRoot->SetActive(true);
  // On the live page the object stays active, because that page is this view.
  if (!OnLivePage()) gameObject().SetActive(false);
}

void NewCupsPage::ShowLeftTeamInfo() { Renderers::CupTeamItemRenderer::OpenEnemy(leftUserId_); }

void NewCupsPage::ShowRightTeamInfo() { Renderers::CupTeamItemRenderer::OpenEnemy(rightUserId_); }

// Packs the current step into a Match, the form the rink view takes. It needs a cup in progress
// with an own pairing and timeline; otherwise the tap does nothing.
void NewCupsPage::OpenAreaPage() {
  if (!cup_ || cup_->State != TournamentStateEnum::InProgress || !_rinkView) return;
  const Tournament& t = *cup_;
  const TournamentParticipant* own = TournamentOwnData::OwnParticipant(t);
  const BattleResult* pairing = TournamentOwnData::OwnPairing(t);
  const auto* timeline = TournamentOwnData::OwnTimeline(t);
  if (!own || !pairing || !timeline) return;
  SetIcons(*own, OpponentOf(t, *own, *pairing));
  std::vector<std::shared_ptr<VisualArea>> all;
  if (t.FullResultsBattles) {
    // Keyed from 0 like the period ends, so the current step is Steps - 1.
    const auto found = t.FullResultsBattles->VisualAreaGoals.find(t.Steps - 1);
    if (found != t.FullResultsBattles->VisualAreaGoals.end()) all = found->second;
  }
  auto match = std::make_shared<Match>();
  match->Id = t.Id;
  match->Players = std::make_shared<std::vector<std::shared_ptr<JQW::Application::Managers::DTOs::Battles::Participant>>>();
  // Player 1 goes in first, whichever side the user is on; IsMePlayer1 tells the rink which one
  // that is. A side not found among the participants is left out.
  for (const auto* side : {ParticipantOf(t, timeline->Player1), ParticipantOf(t, timeline->Player2)}) {
    if (side) match->Players->push_back(std::make_shared<JQW::Application::Managers::DTOs::Battles::Participant>(*side));
  }
  match->State = JQW::Application::Managers::DTOs::Battles::MatchState::InProgress;
  if (const auto* periods = StepPeriods(t)) match->EndPeriods = *periods;
  match->VisualGoals = timeline->VisualGoals;
  match->VisualAreaGoals = std::make_shared<std::vector<std::shared_ptr<VisualArea>>>(
      OwnAreaEvents(all, timeline->Player1, timeline->Player2));
  match->IsBullites = timeline->IsBullites;
  // One period is 60 real seconds shown as 1200, the same 20 to 1 as in VisualSecondsLeft, so both
  // clocks agree.
  match->SizeRealtime = 60;
  match->SizeVisual = 1200;
  if (_content) _content->SetActive(false);
  // The rink may close after this page is gone, so its callback checks a handle first.
  _rinkView->SetMatchData(match, timeline->IsMePlayer1(), true, [handle = engine::Handle<NewCupsPage>(this)] {
    if (handle) handle->OnCloseMatch();
  });
}

// Showing the content lets Update run again, and the clock is right at once because it is worked
// out from the end times and not counted down.
void NewCupsPage::OnCloseMatch() {
  if (_content) _content->SetActive(true);
}

}  // namespace Tamvire::Game::Views::Pages
