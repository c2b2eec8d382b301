// The battle tab of the league page: the current bot of the league's chain
// and the league's progress against it, the user's tokens and refill, the
// week's countdown, the members by week goals, the leaderboard of the
// leagues, the attack with its running bar and its result popup, and the hub
// messages that move the battle on.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/renderers/RatingItemRenderer.h"
#include "competitions/leagues/LeaguePage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/text/TextCase.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "game/competitions/LeagueController.h"
#include "net/realtime/hub/WSChat.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/session/GameData.h"
#include "shell/settings/GameSettings.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/utils/MathUtils.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Renderers::RatingItemRenderer;
using ZRTools::EventsSystem::EventsManager;
using ZRTools::Localization::LocaleManager;

constexpr std::string_view kRowTemplate = "Rating/Row";
// Seconds between the starts of neighbouring rows. With the offsets below, the first member starts
// at 1 * 0.02 + 0.08 = 0.10, and the first league at 0 * 0.02 + 0.12 = 0.12.
constexpr float kMemberAppearStep = 0.02f;
constexpr float kMemberAppearStart = 0.08f;
constexpr float kLeaderAppearStart = 0.12f;
// Bounds in seconds of the random wait before the battle is read again after the week's end. Each
// retry draws a new wait.
constexpr float kWeekEndMinDelay = 3;
constexpr float kWeekEndMaxDelay = 7;
constexpr std::string_view kShootOut = "\xD0\x91";  // "Б"

// Empty handles are skipped here and in Write, so a page that lacks one of its objects still fills
// the others.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Write(const engine::Handle<engine::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

// Negative once the moment has passed. Callers test the sign for expiry and clamp to 0 for
// display.
std::int64_t SecondsLeft(const engine::DateTime& end) {
  return ::GameTimer::TimeLeftSeconds(::GameTimer::ToUnixTimeStamp(end));
}

std::string Fraction(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }

// Clears a row container and fills it from the rating row template.
std::vector<RatingItemRenderer*> Rows(engine::RectTransform& content, std::size_t count) {
  engine::GameObject& parent = content.gameObject();
  // Goes from the last child to the first, so the indexes still to be visited stay valid whatever
  // happens to the child just handled.
  for (int i = parent.childCount() - 1; i >= 0; --i) {
    if (engine::GameObject* child = parent.GetChild(i)) {
      // Destroyed rows stay listed until the frame ends: hide them at once.
      child->SetActive(false);
      engine::Destroy(child);
    }
  }
  std::vector<RatingItemRenderer*> rows;
  for (std::size_t i = 0; i < count; ++i) {
    auto item = engine::Instantiate(engine::Template(std::string(kRowTemplate)), &parent);
    auto* row = item ? item->GetComponent<RatingItemRenderer>() : nullptr;
    // The result can be shorter than count when a row could not be made. Callers therefore loop
    // over the rows, not over their data, and the data at the end goes without a row.
    if (row != nullptr) rows.push_back(row);
  }
  return rows;
}

}  // namespace

// Connects the battle tab to its button, the hub messages and the one-second event. Each Add on
// the hub or the events manager is matched by a Remove in UnwireBattle, so a handler added here
// needs its counterpart there.
void LeaguePage::WireBattle() {
  if (_play) {
    // Cleared first so that wiring twice does not make one click start two attacks.
    _play->onClick().RemoveAllListeners();
    _play->onClick().AddListener([this] { PlayMatch(); });
  }
  Show(_animButton._animGo, false);
  Show(_animButton._playButtonGo, true);
  WSChat& hub = WSChat::Instance();
  hub.UpdateLeagueTokensCount.Add(engine::MakeDelegate(this, &LeaguePage::OnBattleTokens));
  hub.UpdateLeagueBattleGoalsCount.Add(engine::MakeDelegate(this, &LeaguePage::OnBattleGoals));
  hub.LeagueBattleNewBot.Add(engine::MakeDelegate(this, &LeaguePage::OnBattleNewBot));
  hub.LeagueBattleCompletedMessage.Add(engine::MakeDelegate(this, &LeaguePage::OnBattleCompleted));
  EventsManager::Instance().Add(::GameTimer::TikTakSecondEvent, this, &LeaguePage::OnBattleSecond);
}

void LeaguePage::UnwireBattle() {
  WSChat& hub = WSChat::Instance();
  // Removal works by building the same pair of object and method that was added, so both must
  // match WireBattle exactly.
  hub.UpdateLeagueTokensCount.Remove(engine::MakeDelegate(this, &LeaguePage::OnBattleTokens));
  hub.UpdateLeagueBattleGoalsCount.Remove(engine::MakeDelegate(this, &LeaguePage::OnBattleGoals));
  hub.LeagueBattleNewBot.Remove(engine::MakeDelegate(this, &LeaguePage::OnBattleNewBot));
  hub.LeagueBattleCompletedMessage.Remove(engine::MakeDelegate(this, &LeaguePage::OnBattleCompleted));
  EventsManager::Instance().Remove(::GameTimer::TikTakSecondEvent, this, &LeaguePage::OnBattleSecond);
  // Ends a bar that is still running, so it does not go on changing the mask after the tab is
  // unwired.
  if (_animButton._animMask) engine::TweenManager::Instance().Kill(_animButton._animMask->Id());
}

void LeaguePage::OnBattleSecond() { OnBattleTick(); }

// Draws the whole tab from the controller's data, or asks for the battle and comes back here when
// it is not loaded yet. Pass true to leave a running attack bar alone; false puts the bar and the
// play button back to rest.
void LeaguePage::FillBattle(bool doNotStopAnim) {
  // Every fill lets OnBattleTick send reloads again and takes away the waiting sign, as fresh data
  // ends the wait begun by WeekEndReload.
  _battleReloadSent = false;
  Show(_resultsWait, false);
  if (_controller == nullptr) return;
  engine::Handle<LeaguePage> self(this);
  const auto& battle = _controller->Battle();
  if (!battle) {
    _controller->GetBattle([self] {
      if (!self) return;
      self->FillBattle(false);
      self->_needAnimBattle = true;
      if (self->_controller != nullptr) {
        self->_controller->GetBattleLeaderboard([self] {
          if (self) self->FillBattleLeaderboard();
        });
      }
      self->_needAnimBattle = false;
    });
    return;
  }
  if (!_controller->League()) return;

  // The stored week end tells which battle the leaderboard was last drawn for. An earlier one
  // means the standings belong to a past week and are read again; otherwise the board already held
  // is redrawn without a request.
  if (_battleLeaderboardWeekEnd < battle->EndOfBattle) {
    _controller->GetBattleLeaderboard([self] {
      if (self) self->FillBattleLeaderboard();
    });
  } else {
    FillBattleLeaderboard();
  }
  const auto& user = _controller->UserLeague();
  if (user) Write(_battleTokensCount, Fraction(user->Tokens, user->MaxTokensCount));
  if (!doNotStopAnim) StopAnim(true);

  const auto& bot = battle->Bot;
  // An Id of -1 marks that there is no bot to fight, and is treated like a missing bot: the block
  // is hidden and the battle is shown as over.
  const bool hasBot = bot && bot->Id != -1;
  Show(_botBlock, hasBot);
  Show(_battleIsOver, !hasBot);
  if (hasBot) {
    // Battles are counted from 1: with 4 bots passed, the current one is "Battle 5".
    Write(_botName, "Battle " + std::to_string(battle->LastBotPassed + 1));
    Write(_botPower, std::to_string(bot->FootballPower));
    if (_botLogo) {
      Settings::IGameSettings* settings = Settings::GameSettings::Instance();
      if (settings != nullptr) _botLogo->sprite(settings->GetLogo256(bot->LogoId, true));
    }
    FillBotRewardProgress();
  }
  // Writes the timers at once, which would otherwise stay old until the next second. It has to
  // follow the reset of _battleReloadSent, as it may start a reload and set the flag again.
  OnBattleTick();
  FillBattleMembers();
}

void LeaguePage::FillBotRewardProgress() {
  const auto& battle = _controller->Battle();
  if (!battle || !battle->Bot) return;
  const Network::Data::DataModels::LeagueBotDto& bot = *battle->Bot;
  Write(_botReward, bot.LeagueCurrency ? std::to_string(*bot.LeagueCurrency) : std::string());
  // std::clamp needs a lower bound that is not above the upper one, so a negative target is raised
  // to 0 first.
  const int target = std::max(bot.GoalsTarget, 0);
  // Goals beyond the target are cut off: 12 goals against a target of 10 read "10/10" and fill the
  // bar to 1.
  const int a = std::clamp(battle->GoalsCurrent, 0, target);
  Write(_botProgressText, Fraction(a, bot.GoalsTarget));
  // A target of 0 has nothing to fill.
  const float fill = target > 0 ? static_cast<float>(a) / static_cast<float>(target) : 0.0f;
  if (_botProgress) _botProgress->fillAmount(fill);
  if (_botProgressRectGloss) {
    auto* parent = engine::RectTransform::Of(_botProgressRectGloss->gameObject().parent());
    const float parentWidth = parent != nullptr ? parent->rect().width : 0.0f;
    // The gloss follows the filled part of the bar. With a parent 210 wide and half the goals
    // scored, it is (210 - 10) * 0.5 - 30 = 70 wide.
    const float width = (parentWidth - 10) * fill - 30;
    _botProgressRectGloss->sizeDelta({width, _botProgressRectGloss->sizeDelta().y});
  }
}

void LeaguePage::FillBattleMembers() {
  if (!_battleTeamsScroll || !_controller->League() || !_controller->League()->Teams) return;
  // Sorted as a copy, so the controller's own list keeps its order. The stable sort leaves members
  // with equal goals in that order too, and they do not swap places between fills.
  std::vector<::UserLeagueDto> members = *_controller->League()->Teams;
  std::stable_sort(members.begin(), members.end(),
                   [](const ::UserLeagueDto& a, const ::UserLeagueDto& b) { return a.Goals > b.Goals; });
  const auto rows = Rows(*_battleTeamsScroll, members.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ::UserLeagueDto& member = members[i];
    RatingItemRenderer::TeamLookUpDto team;
    team.Id = member.UserId;
    team.Name = member.UserName;
    team.LogoId = member.UserLogoId;
    team.LogoSaturation = 0.5f;
    team.LogoColor = 0;
    team.TotalMediaPower = 0;
    // The row's power field carries the member's goals here, which is the figure this list is
    // sorted by.
    team.TotalFootballPower = member.Goals;
    team.State = member.State;
    const int place = static_cast<int>(i) + 1;
    rows[i]->SetModel(team, place, true, true);
    if (_needAnimBattle) rows[i]->PlayAppear(static_cast<float>(place) * kMemberAppearStep + kMemberAppearStart);
  }
}

// Draws the leaderboard the controller holds now, without asking for it. Callers that need new
// standings call GetBattleLeaderboard first and come here from its callback.
void LeaguePage::FillBattleLeaderboard() {
  if (_controller == nullptr) return;
  // Remembers the week end of the battle on show, which FillBattle compares to decide whether the
  // standings must be read again.
  if (const auto& battle = _controller->Battle()) _battleLeaderboardWeekEnd = battle->EndOfBattle;
  const auto& board = _controller->BattleLeaderboard();
  // A missing board counts as empty: the empty sign appears, the old rows are still cleared, and
  // the loop below never touches the board.
  const std::size_t count = board ? board->size() : 0;
  Show(_leaderboardIsEmpty, count == 0);
  if (!_battleLeaguesTop) return;
  const auto rows = Rows(*_battleLeaguesTop, count);
  const ::UserLeagueDto* user = _controller->UserLeague().get();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    rows[r]->SetModelLeaderLeague((*board)[r], static_cast<int>(r) + 1, user);
    if (_needAnimBattle) rows[r]->PlayAppear(static_cast<float>(r) * kMemberAppearStep + kLeaderAppearStart);
  }
}

// Updates both countdowns and starts a reload when one has run out. It runs each second and at the
// end of a fill.
void LeaguePage::OnBattleTick() {
  if (!PageShown() || _controller == nullptr) return;
  const auto& user = _controller->UserLeague();
  const auto& battle = _controller->Battle();
  if (!user || !_controller->League() || !battle) return;
  // Nothing is counted or requested while the battle block is hidden.
  if (!_blockIlgBattle || !_blockIlgBattle->activeInHierarchy()) return;
  const std::int64_t left = SecondsLeft(battle->EndOfBattle);
  // Both reloads share one flag, so only one is started until a fill clears it. At 0 seconds left
  // nothing is sent yet; at -1 the reload starts while the timer still shows 0.
  if (left < 0 && !_battleReloadSent) {
    _battleReloadSent = true;
    WeekEndReload();
  }
  Write(_battleTimer, ::GameTimer::GetGameTimeString(std::max<std::int64_t>(left, 0)));
  if (user->NextTokenTime) {
    Show(_battleTokensTimerHolder, true);
    const std::int64_t tokenLeft = SecondsLeft(*user->NextTokenTime);
    // Skipped when the week's end has just set the flag above, because that reload ends in a full
    // fill as well.
    if (tokenLeft < 0 && !_battleReloadSent) {
      _battleReloadSent = true;
      engine::Handle<LeaguePage> self(this);
      _controller->GetUserInfo([self] {
        if (self) self->FillBattle(false);
      });
    }
    Write(_battleTokensTimer, ZRTools::Utils::MathUtils::SecondsToTimeString(std::max<std::int64_t>(tokenLeft, 0)));
  } else {
    Show(_battleTokensTimerHolder, false);
  }
}

// Waits a random time, reads the battle and repeats until the answer carries a week end that lies
// ahead. The waiting sign stays on through the retries, and the reload flag stays set unless
// another fill clears it, which keeps the tick from starting a second chain.
void LeaguePage::WeekEndReload() {
  Show(_resultsWait, true);
  engine::Handle<LeaguePage> self(this);
  const float delay = engine::Random::Range(kWeekEndMinDelay, kWeekEndMaxDelay);
  engine::DelayedTween(
      delay,
      [self] {
        if (!self || self->_controller == nullptr) return;
        const bool sent = self->_controller->GetBattle([self] {
          if (!self || self->_controller == nullptr) return;
          const auto& battle = self->_controller->Battle();
          // The answer still describes the finished week, for example with 0 seconds left, so it
          // is not drawn and another round begins.
          if (battle && SecondsLeft(battle->EndOfBattle) < 1) {
            self->WeekEndReload();
          } else {
            self->FillBattle(false);
          }
        });
        // A read dropped by the one-second rule never answers: try again.
        if (!sent) self->WeekEndReload();
      },
      true);
}

// Runs the attack bar from its width down to 0 over the given seconds and locks the page
// navigation meanwhile. With fromFull the bar starts at its full width; without it, it goes on
// from where it stands, so a bar at 120 shrinks from 120. StopAnim is the counterpart that
// unlocks.
void LeaguePage::StartAnim(float duration, bool fromFull, std::function<void()> onEnd) {
  Show(_animButton._playButtonGo, false);
  Show(_animButton._animGo, true);
  engine::RectTransform* mask = _animButton._animMask.Get();
  if (mask != nullptr && fromFull) mask->sizeDelta({BattleBarWidth, mask->sizeDelta().y});
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->LockControlls();
  if (mask == nullptr) return;
  // Only one tween may drive the width. The bar of the attack can still be running when the answer
  // starts the shorter finish.
  engine::TweenManager::Instance().Kill(mask->Id());
  engine::Handle<LeaguePage> self(this);
  engine::TweenProperty<float, engine::RectTransform>(
      mask, [](engine::RectTransform& r) { return r.sizeDelta().x; },
      [](engine::RectTransform& r, const float& w) { r.sizeDelta({w, r.sizeDelta().y}); }, 0.0F, duration)
      ->SetEase(engine::Ease::Linear)
      .OnComplete([self, onEnd = std::move(onEnd)] {
        if (!self) return;
        // The bar is put back to rest before onEnd is called, so the callback finds the play
        // button shown and the navigation unlocked.
        self->StopAnim(true);
        if (onEnd) onEnd();
      });
}

// Resets the bar to full width, ends its tween and unlocks the navigation. It may be called when
// no bar is running, as FillBattle does on an ordinary fill.
void LeaguePage::StopAnim(bool showPlay) {
  if (showPlay) Show(_animButton._playButtonGo, true);
  Show(_animButton._animGo, false);
  if (engine::RectTransform* mask = _animButton._animMask.Get()) {
    mask->sizeDelta({BattleBarWidth, mask->sizeDelta().y});
    engine::TweenManager::Instance().Kill(mask->Id());
  }
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->UnLockControlls(0);
}

// Starts the bar first and then sends the attack, so the answer finds the bar running and can take
// it over. The result appears when the finishing run is over.
void LeaguePage::PlayMatch() {
  if (_controller == nullptr) return;
  const auto& user = _controller->UserLeague();
  const auto& battle = _controller->Battle();
  if (!user || !battle) return;
  if (user->Tokens == 0) {
    if (auto* popups = Popups::PopupsManager::Instance()) {
      if (Popups::IPopup* popup = popups->AddPopup(PopupType::NotEnoughTokensLeaguePopup, true, true, false)) {
        popup->SetTitle(Controllers::LeagueController::kNotEnoughTokens);
      }
    }
    return;
  }
  engine::Handle<LeaguePage> self(this);
  // Set once the attack has answered, so the end of the bar knows.
  auto replied = std::make_shared<bool>(false);
  StartAnim(BattleAttackSeconds, true, [self, replied] {
    // The bar ran out without an answer: the attack failed, and the reloads
    // may start again.
    if (self && !*replied) self->_battleReloadSent = false;
  });
  // Keeps OnBattleTick from sending a reload during the attack, until a fill or the end of an
  // unanswered bar clears the flag.
  _battleReloadSent = true;
  // Copied before the request, because a hub message may change the battle's own number before the
  // answer is handled.
  const int passedBefore = battle->LastBotPassed;
  _controller->AttackBot([self, replied, passedBefore](auto result) {
    *replied = true;
    if (!self || !result) return;
    // Continues from the current width, so a quick answer makes the rest of the bar run out in
    // BattleFinishSeconds without a jump.
    self->StartAnim(BattleFinishSeconds, false);
    // The delay equals the length of the finishing run, so the popup arrives as the bar empties.
    engine::DelayedTween(
        BattleFinishSeconds,
        [self, result, passedBefore] {
          if (!self) return;
          self->ShowBattleResult(*result);
          // Passes true because the finishing run resets the bar through its own completion.
          self->FillBattle(true);
          // The leagues' standings are read again only when this attack passed a bot, for example
          // when the number went from 4 to 5.
          if (result->LastBotPassed > passedBefore && self->_controller != nullptr) {
            self->_controller->GetBattleLeaderboard([self] {
              if (self) self->FillBattleLeaderboard();
            });
          }
        },
        true);
  });
}

void LeaguePage::ShowBattleResult(const Network::Data::DataModels::LeagueBattleMatchInfoDto& result) {
  auto* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr) return;
  // Three goals to two give "3 : 2"; a match decided by bullites gets the suffix directly after
  // it, with no space.
  const std::string score = std::to_string(result.Goals) + " : " + std::to_string(result.GoalsPassed) +
                            (result.IsBullites ? std::string(kShootOut) : std::string());
  if (result.IsWin) {
    // Played before the popup is requested, so a win is heard even if no popup can be added.
    if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX("battlewinner");
  }
  Popups::IPopup* popup = popups->AddPopup(PopupType::MatchWinLooseLeaguePopup, true, true, false);
  if (popup == nullptr) return;
  const std::string title = LocaleManager::Instance().GetText(
      result.IsWin ? "game.main.matchcompletepopup.wintitle" : "game.main.matchcompletepopup.loosetitle");
  popup->SetTitle(engine::TextCase::ToUpper(title), false);
  const std::string empty[] = {std::string(), std::string()};
  popup->SetTextIconControls(empty);
  struct Holder {
    const char* name;
    bool on;
  };
  if (result.IsWin) {
    popup->SetWinText(score, false);
    // One popup type serves both outcomes, so each branch switches its own parts on and the other
    // outcome's parts off by name. A holder missing from the list keeps the state it had, so a new
    // one usually belongs in both lists.
    for (const Holder& h : {Holder{"FullBackWin", true}, Holder{"BackWin", true}, Holder{"WinRatingIcon", true},
                            Holder{"LoseRatingIcon", true}, Holder{"FullBackLoose", false},
                            Holder{"BackLoose", false}, Holder{"Bullites1", false}, Holder{"Bullites2", false},
                            Holder{"Bullites3", false}, Holder{"WinMatchIcon", false},
                            Holder{"LoseMatchIcon", false}, Holder{"Rays", false}, Holder{"Rating1", false}}) {
      popup->SetHolderVisibility(h.name, h.on);
    }
  } else {
    popup->SetLoseText(score, false);
    for (const Holder& h : {Holder{"PenaltyBox", true}, Holder{"FullBackLoose", true}, Holder{"BackLoose", true},
                            Holder{"WinRatingIcon", true}, Holder{"LoseRatingIcon", true},
                            Holder{"FullBackWin", false}, Holder{"BackWin", false}, Holder{"Bullites1G", false},
                            Holder{"Bullites2G", false}, Holder{"Bullites3G", false},
                            Holder{"WinMatchIcon", false}, Holder{"LoseMatchIcon", false}, Holder{"Rays", false},
                            Holder{"Rating2", false}}) {
      popup->SetHolderVisibility(h.name, h.on);
    }
  }
}

// ---------------------------------------------------------------- hub

void LeaguePage::OnBattleTokens(int count) {
  if (_controller == nullptr || !_controller->League() || !_controller->Battle()) return;
  const auto& user = _controller->UserLeague();
  if (!user) return;
  user->Tokens = count;
  Write(_battleTokensCount, Fraction(user->Tokens, user->MaxTokensCount));
  // With a maximum of 5, a count of 4 also reads the battle again, while 3 or 5 only rewrites the
  // label. The fill passes true, since the message can arrive during an attack.
  if (user->Tokens == user->MaxTokensCount - 1) {
    engine::Handle<LeaguePage> self(this);
    _controller->GetBattle([self] {
      if (self) self->FillBattle(true);
    });
  }
}

void LeaguePage::OnBattleGoals(std::shared_ptr<Network::Data::DataModels::LeagueBattleTeamUpdateDto> update) {
  if (!update || _controller == nullptr || !_controller->League() || !_controller->Battle()) return;
  if (_controller->League()->Teams) {
    for (::UserLeagueDto& member : *_controller->League()->Teams) {
      // The message carries totals, so the member's goals are replaced and not added to. The fill
      // below then sorts the members anew.
      if (member.UserId == update->UserId) member.Goals = update->Goals;
    }
  }
  _controller->Battle()->GoalsCurrent = update->GoalsCurrent;
  FillBattle(true);
}

void LeaguePage::OnBattleNewBot(std::shared_ptr<Network::Data::DataModels::LeagueBotDto> bot) {
  if (!bot || _controller == nullptr || !_controller->League() || !_controller->Battle()) return;
  const auto& battle = _controller->Battle();
  battle->Bot = bot;
  // The number of passed bots follows from the new bot's Id: bot 5 means 4 passed, and the title
  // becomes "Battle 5". An Id of -1 names no bot, so the last number is kept and the fill shows
  // the battle as over.
  if (bot->Id != -1) battle->LastBotPassed = bot->Id - 1;
  FillBattle(true);
  engine::Handle<LeaguePage> self(this);
  _controller->GetBattleLeaderboard([self] {
    if (self) self->FillBattleLeaderboard();
  });
}

// The place in the message is not used. Battle and leaderboard are both read again, and the fill
// passes false, which also ends a running bar.
void LeaguePage::OnBattleCompleted(int /*place*/) {
  if (_controller == nullptr || !_controller->League() || !_controller->Battle()) return;
  engine::Handle<LeaguePage> self(this);
  _controller->GetBattle([self] {
    if (self) self->FillBattle(false);
  });
  _controller->GetBattleLeaderboard([self] {
    if (self) self->FillBattleLeaderboard();
  });
}

}  // namespace Tamvire::Game::Views::Pages
