/*
 * Drives the 3x3 season page: its tabs, the token and week countdowns, and a match from its start
 * to the result popup. Awake finds the controllers and wires the listeners, OnShow picks the
 * starting tab and starts the per-second tick, and OnHide stops it. Data lives in the controller's
 * Model3X3, which hub messages patch in place and LoadData asks to reload before redrawing. _match
 * holds the running match, set from the model, a controller reply or the begin message. Late
 * replies check a handle to the page before touching it.
 */
#include "matches/season3x3/Page3X3.h"
#include "matches/season/SeasonCues.h"

#include <cmath>

#include "common/olymp/OlympPayTokensPopup.h"
#include "data/models/SignedInUser.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/text/CultureInfo.h"
#include "engine/text/TextCase.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/core/Timers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Toggle.h"
#include "game/matches/SeasonController.h"
#include "matches/pages/PvpMatchPage.h"
#include "matches/season3x3/Season3X3Style.h"
#include "net/realtime/hub/WSChat.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/utils/MathUtils.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Style = Season3X3Style;
using Requests = Assets::Scripts::Network::KVServerRequests;

engine::Handle<Page3X3>& InstanceHandle() {
  static engine::Handle<Page3X3> instance;
  return instance;
}

std::string Locale(std::string_view key) {
  return ZRTools::Localization::LocaleManager::Instance().GetText(std::string(key));
}

// A format that fails to apply comes back as its raw text, so the label shows the placeholders
// instead of going blank.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  auto result = engine::TextFormat::Format(format, args...);
  return result.ok() ? result.text : std::string(format);
}

void Write(engine::Label* label, const std::string& text) {
  if (label) label->text(text);
}

void SetActive(engine::GameObject* object, bool value) {
  if (object) object->SetActive(value);
}

void Navigate(NavigationPageTypes page) {
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(page);
}

// With the default rounding mode halves go to the even digit: 0.25 becomes 2.5, then 2, so 0.2,
// while 0.75 becomes 7.5, then 8, so 0.8.
double RoundOneDecimal(double value) { return std::nearbyint(value * 10) / 10; }

}  // namespace

Page3X3* Page3X3::Instance() { return InstanceHandle().Get(); }

// Registers the page as the current instance, replacing an earlier one. Without a game root the
// controllers are not set here, which is why later methods test them before use.
void Page3X3::Awake() {
  InstanceHandle() = engine::Handle<Page3X3>(this);
  if (Controllers::IGameRoot* root = GameRoot::Instance()) {
    _controller = root->GetController<Controllers::SeasonController>();
    _teamController = root->GetController<Controllers::TeamController>();
    _epsController = root->GetController<Controllers::EPSController>();
  }
  if (_progressFill) _progressFill->fillAmount(0);
  for (engine::Toggle* tab : {_toggleTo3X3, _toggleToLeaders, _toggleToHistory, _toggleToMatch}) {
    if (tab) tab->onValueChanged().AddListener([this](bool isOn) { OnTabChanged(isOn); });
  }
  for (engine::Toggle* view : {_toggleTeam, _toggleRewards}) {
    if (view) view->onValueChanged().AddListener([this](bool isOn) { OnTeamRewardsChanged(isOn); });
  }
  if (_buyTokens) _buyTokens->onClick().AddListener([this] { OnBuyTokens(); });
  if (_openTable) _openTable->onClick().AddListener([this] { OnOpenTable(); });
  if (_tableClose) _tableClose->onClick().AddListener([this] { OnCloseTable(); });
  if (_recyclingListView) {
    _recyclingListView->ItemCallback([this](engine::GameObject& row, int index) { ItemCallback(row, index); });
  }
  if (_tableRecyclingListView) {
    _tableRecyclingListView->ItemCallback([this](engine::GameObject& row, int index) { ItemCallbackTable(row, index); });
  }
  if (auto* page = gameObject().GetComponent<Navigation::BasePage>()) {
    page->OnShow.Add(engine::MakeDelegate(this, &Page3X3::OnShow));
    page->OnHide.Add(engine::MakeDelegate(this, &Page3X3::OnHide));
  }
  Subscribe();
}

// Hooks the hub from Awake until OnDestroy, so power, token and match messages are followed even
// while the page is hidden. The seconds tick is left to OnShow.
void Page3X3::Subscribe() {
  WSChat& hub = WSChat::Instance();
  hub.UpdateSeason3X3TeamPowerMessage.Add(engine::MakeDelegate(this, &Page3X3::OnUpdateTeamPower));
  hub.Begin3X3MatchMessage.Add(engine::MakeDelegate(this, &Page3X3::OnBeginMatchMessage));
  hub.Complete3X3MatchMessage.Add(engine::MakeDelegate(this, &Page3X3::OnCompleteMatchMessage));
  hub.Update3X3TokensCount.Add(engine::MakeDelegate(this, &Page3X3::OnUpdateTokensCountMessage));
  // Owned by the page: a page of an earlier scene never takes a reward again.
  using Bus = ZRTools::EventsSystem::EventsManager;
  Bus& bus = Bus::Instance();
  bus.Add(EventTakeReward, Bus::Handler(engine::Delegate<void(int, engine::Vector2)>(
                               Id(), [this](const int& id, const engine::Vector2& point) { OnTakeReward(id, point); })));
  bus.Add(EventUpdateTeam, Bus::Handler(engine::Delegate<void()>(Id(), [this] { FillTeam(); })));
}

// Each Remove builds its delegate from the same object and method as the matching Add, so a new
// hub subscription needs its line here too.
void Page3X3::Unsubscribe() {
  WSChat& hub = WSChat::Instance();
  hub.UpdateSeason3X3TeamPowerMessage.Remove(engine::MakeDelegate(this, &Page3X3::OnUpdateTeamPower));
  hub.Begin3X3MatchMessage.Remove(engine::MakeDelegate(this, &Page3X3::OnBeginMatchMessage));
  hub.Complete3X3MatchMessage.Remove(engine::MakeDelegate(this, &Page3X3::OnCompleteMatchMessage));
  hub.Update3X3TokensCount.Remove(engine::MakeDelegate(this, &Page3X3::OnUpdateTokensCountMessage));
  if (_secondsListened) GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &Page3X3::OnTickSeconds));
  _secondsListened = false;
}

void Page3X3::OnDestroy() {
  Unsubscribe();
  // A newer page may already have registered itself; clearing the handle then would lose it.
  if (InstanceHandle().Get() == this) InstanceHandle() = {};
}

// Opens the page on the 3x3 tab with the team view. When the model has no SlotLevels it first asks
// for the data and runs again from the reply. _askedForSlots lets that second run through even if
// the levels are still missing, so one showing asks once and cannot loop.
void Page3X3::OnShow() {
  if (_controller && _controller->Model3X3() && !_controller->Model3X3()->SlotLevels && !_askedForSlots) {
    _askedForSlots = true;
    engine::Handle<Page3X3> self(this);
    _controller->GetSeasonData(false, true, true, false, [self] {
      if (self) self->OnShow();
    });
    return;
  }
  _askedForSlots = false;
  // Setting a toggle that is already on is no change to report, so the handler is called by hand
  // in that case.
  if (_toggleTo3X3) {
    if (_toggleTo3X3->isOn()) {
      OnTabChanged(true);
    } else {
      _toggleTo3X3->isOn(true);
    }
  }
  if (_toggleTeam) {
    if (_toggleTeam->isOn()) {
      OnTeamRewardsChanged(true);
    } else {
      _toggleTeam->isOn(true);
    }
  }
  if (!_secondsListened) {
    GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &Page3X3::OnTickSeconds));
    _secondsListened = true;
  }
  OnTickSeconds();
  FillHeader();
  if (!_controller) return;
  // FillHeader has just set _match from the model; this reply replaces it, and an empty one hides
  // the match tab.
  engine::Handle<Page3X3> self(this);
  _controller->GetMatch([self](const std::shared_ptr<Network::Data::ResultModels::Dtos::CallMatch>& match) {
    if (!self) return;
    self->_match = match;
    self->ShowMatchTab(static_cast<bool>(match));
  });
}

// Stops the tick, so no countdown starts a reload while the page is hidden.
void Page3X3::OnHide() {
  if (_secondsListened) GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &Page3X3::OnTickSeconds));
  _secondsListened = false;
  OnCloseTable();
}

void Page3X3::ShowMatchTab(bool visible) {
  if (_toggleToMatch) _toggleToMatch->gameObject().SetActive(visible);
}

// A switch can report both the tab going off and the one going on; dropping the off call fills the
// content once. The handler is not told which tab changed, so it reads the toggles. For the match
// tab the three containers are hidden and OpenMatch takes over.
void Page3X3::OnTabChanged(bool isOn) {
  if (!isOn) return;
  const bool on3X3 = _toggleTo3X3 && _toggleTo3X3->isOn();
  SetActive(_historyContainer, _toggleToHistory && _toggleToHistory->isOn());
  SetActive(_3X3Container, on3X3);
  SetActive(_leadersContainer, _toggleToLeaders && _toggleToLeaders->isOn());
  SetActive(_shadowShort, false);
  SetActive(_shadowFull, true);
  if (on3X3) {
    Fill3X3Tab();
    const bool teamOn = _toggleTeam && _toggleTeam->isOn();
    SetActive(_shadowShort, teamOn);
    SetActive(_shadowFull, !teamOn);
  } else if (_toggleToLeaders && _toggleToLeaders->isOn()) {
    FillLeaders();
  } else if (_toggleToHistory && _toggleToHistory->isOn()) {
    FillHistory();
  } else if (_toggleToMatch && _toggleToMatch->isOn()) {
    OpenMatch();
  }
}

void Page3X3::OnTeamRewardsChanged(bool isOn) {
  if (!isOn) return;
  const bool teamOn = _toggleTeam && _toggleTeam->isOn();
  SetActive(_goTeamBlock, teamOn);
  SetActive(_goRewardsBlock, _toggleRewards && _toggleRewards->isOn());
  SetActive(_shadowShort, teamOn);
  SetActive(_shadowFull, !teamOn);
  if (teamOn) {
    FillTeam();
  } else {
    FillRewardsPage();
  }
}

void Page3X3::Fill3X3Tab() {
  if (_toggleTeam && _toggleTeam->isOn()) {
    FillTeam();
  } else {
    FillRewardsPage();
  }
}

// Takes over the model's active match as well as its numbers: a model without one clears _match
// and hides the tab.
void Page3X3::FillHeader() {
  if (!_controller || !_controller->Model3X3()) return;
  const Season3X3TeamDto& model = *_controller->Model3X3();
  Write(_tokens, Format(Style::TokensFormat, model.Tokens, model.MaxTokensCount));
  Write(_section, Format(Locale(Style::SectionKey), model.Section, model.SectionsTotal));
  _match = model.ActiveMatch;
  ShowMatchTab(static_cast<bool>(_match));
}

// Runs on the seconds event while the page is shown, and by hand from OnShow and LoadData. Both
// countdowns share _manualUpdateSent: the first to start a reload raises it, and the other holds
// back until LoadData's reply lowers it. The week is checked first, so it goes ahead when both
// could reload on one tick.
void Page3X3::OnTickSeconds() {
  if (!_controller || !_controller->Model3X3()) return;
  const Season3X3TeamDto& model = *_controller->Model3X3();
  // Past its end time the match loses its tab, but _match itself is kept.
  if (_match && GameTimer::TimeLeftSeconds(_match->EndBattleTime) < 0) ShowMatchTab(false);

  const std::int64_t now = GameTimer::TimeStamp();
  const std::int64_t weekEnd = GameTimer::ToUnixTimeStamp(model.EndAt);
  const std::int64_t left = weekEnd - now;
  // Time that is used up or beyond MaxWeekSeconds counts as 0. With weekEnd 1000, now 1005 leaves
  // -5, so 0 is shown and the reload branch is taken.
  const std::int64_t shown = left > 0 && left <= Style::MaxWeekSeconds ? left : 0;
  if (shown > 0) {
    _weekBackoff.Reset();
  } else if (!_manualUpdateSent) {
    // A week end the server keeps sending back expired (or too far) is asked
    // for again after a growing wait, not at every tick.
    const ExpiryBackoff::Decision decision = _weekBackoff.Decide(now);
    if (decision != ExpiryBackoff::Decision::None) {
      _manualUpdateSent = true;
      engine::Handle<Page3X3> self(this);
      LoadData({}, decision == ExpiryBackoff::Decision::Retry, [self] {
        if (self && self->_toggleTo3X3) self->_toggleTo3X3->isOn(true);
      });
    }
  }
  Write(_timerWeek, GameTimer::GetGameTimeString(shown));

  engine::GameObject* tokenBlock = _timerToken ? _timerToken->gameObject().parent() : nullptr;
  if (model.NextTokenTime) {
    SetActive(tokenBlock, true);
    const std::int64_t tokenTime = GameTimer::ToUnixTimeStamp(*model.NextTokenTime);
    const std::int64_t tokenLeft = tokenTime - now;
    // Zero still counts as running here, unlike the week: this countdown is out from -1 on.
    if (tokenLeft >= 0) {
      _tokenBackoff.Reset();
    } else if (!_manualUpdateSent) {
      const ExpiryBackoff::Decision decision = _tokenBackoff.Decide(now);
      if (decision != ExpiryBackoff::Decision::None) {
        _manualUpdateSent = true;
        LoadData({}, decision == ExpiryBackoff::Decision::Retry, {});
      }
    }
    Write(_timerToken, ZRTools::Utils::MathUtils::SecondsToTimeString(std::max<std::int64_t>(0, tokenLeft)));
  } else {
    SetActive(tokenBlock, false);
  }
}

// Asks the controller for season data, then redraws. The flag falls first in the reply, so a
// countdown may ask again, even from the OnTickSeconds call below. preCallback runs before the
// redraw and callback after it; if there is no model, the page goes Home and neither runs.
void Page3X3::LoadData(Callback callback, bool isBkg, Callback preCallback) {
  if (!_controller) return;
  engine::Handle<Page3X3> self(this);
  _controller->GetSeasonData(false, false, false, isBkg,
                             [self, callback = std::move(callback), preCallback = std::move(preCallback)] {
                               if (!self) return;
                               self->_manualUpdateSent = false;
                               if (!self->_controller || !self->_controller->Model3X3()) {
                                 Navigate(NavigationPageTypes::Home);
                                 return;
                               }
                               if (preCallback) preCallback();
                               self->Fill3X3Tab();
                               self->OnTickSeconds();
                               self->FillHeader();
                               if (callback) callback();
                             });
}

// Stores the pushed count in the model so that later redraws agree with it. At the full count the
// data is loaded again; if the new model has no NextTokenTime, the tick after the load hides the
// token countdown.
void Page3X3::OnUpdateTokensCountMessage(int count) {
  if (!_controller || !_controller->Model3X3()) return;
  Season3X3TeamDto& model = *_controller->Model3X3();
  model.Tokens = count;
  Write(_tokens, Format(Style::TokensFormat, model.Tokens, model.MaxTokensCount));
  if (model.Tokens == model.MaxTokensCount) LoadData({}, false, {});
}

void Page3X3::OnBuyTokens() {
  if (!_controller || !_controller->Model3X3()) return;
  const Season3X3TeamDto& model = *_controller->Model3X3();
  if (model.Tokens >= model.MaxTokensCount) return;
  // While a purchase waits for its reply the count it offers would include
  // tokens already bought: the chooser opens again only after the reply.
  if (_buyingTokens) return;
  auto* popups = Popups::PopupsManager::Instance();
  if (!popups) return;
  Popups::IPopup* popup = popups->AddPopup(PopupType::PayTokents3X3Popup);
  if (!popup) return;
  // The chooser takes the 3x3 wallet from this page when it is first shown.
  auto* chooser = popup->PopupObject().GetComponent<Popups::OlympPayTokensPopup>();
  for (std::string_view hidden : {"TokensGreen", "Token G", "TokensGray", "Token BW", "Token LCall", "Token LCall s"}) {
    popup->SetHolderVisibility(hidden, false);
  }
  popup->SetHolderVisibility("Token 3x3", true).SetHolderVisibility("Token 3x3 s", true);
  // The popup's callback runs later, when the chooser or the page may be gone, so it holds both by
  // handle and tests them first.
  engine::Handle<Popups::OlympPayTokensPopup> chosen(chooser);
  engine::Handle<Page3X3> self(this);
  popup->SetCallbacks([self, chosen] {
    if (!self || !chosen || !self->_controller) return;
    const int count = chosen->Count();
    if (self->_teamController && !self->_teamController->CanBuyForGold(chosen->Price())) {
      auto* manager = Popups::PopupsManager::Instance();
      if (Popups::IPopup* alert = manager ? manager->AddPopup(PopupType::AlertPopup) : nullptr) {
        alert->SetTitle(Style::NotEnoughGoldKey)
            .HideButtons(true, false)
            .SetButtonLabels({}, Style::CloseButtonKey, true);
      }
      return;
    }
    // Tested again because the callback could fire a second time while the first purchase waits
    // for its reply.
    if (self->_buyingTokens) return;
    self->_buyingTokens = true;
    // Both outcomes lower the flag; if failure did not, one refused purchase would block buying
    // for the rest of the page's life.
    self->_controller->BuyTokens(count, [self] {
      if (!self) return;
      self->_buyingTokens = false;
      self->FillHeader();
    }, [self] {
      if (self) self->_buyingTokens = false;
    });
  });
}

// Moves to the match page and hands it a copy of the running match. The side follows player order:
// the signed-in user is the attacker when the first player's id is theirs, and a missing player or
// id gives false. GetTimestamp is sent even when no live page is found.
void Page3X3::OpenMatch() {
  if (!_match) return;
  Navigate(NavigationPageTypes::Match);
  auto* live = engine::GameObject::FindObjectOfType<PvpMatchPage>(true);
  const std::optional<engine::Guid> me = PvpMatchPage::SignedInUserId();
  const bool isMeAttacker = _match->Players && !_match->Players->empty() && _match->Players->front() &&
                            _match->Players->front()->UserId && me && *_match->Players->front()->UserId == *me;
  if (live) {
    live->SetMatchData(std::make_shared<Match>(*_match), isMeAttacker, true,
                       [] { Navigate(NavigationPageTypes::Season3X3); });
  } else {
    engine::Log::Warning("Page3X3: no live match page to open the 3x3 match on");
  }
  Requests::GetTimestamp();
}

// The first player is taken straight into the match; anyone else gets the tab to open by hand.
// _match must be set before OpenMatch, which returns at once without it. The timestamp request
// goes out for both, since OpenMatch sends it too.
void Page3X3::OnBeginMatchMessage(std::shared_ptr<Match> match) {
  ShowMatchTab(true);
  _match = std::move(match);
  const bool mine = _match && _match->Players && !_match->Players->empty() && _match->Players->front() &&
                    _match->Players->front()->UserId &&
                    Models::SignedInUser::IsMyUserId(*_match->Players->front()->UserId);
  if (mine) {
    OpenMatch();
  } else {
    Requests::GetTimestamp();
  }
}

// Closes the tab and drops the match before looking at the result, so an empty message still ends
// it. The popup comes at once, while the data refresh waits for CompletionDelay.
void Page3X3::OnCompleteMatchMessage(std::shared_ptr<CompleteMatchResultModel> result) {
  ShowMatchTab(false);
  _match.reset();
  if (!result) return;
  // The win flag is picked by side: when the first id is not the user's, IsSecondPlayerWIn
  // decides. A missing flag counts as a loss.
  const bool clubIsFirst = result->FirstPlayerId && Models::SignedInUser::IsMyUserId(*result->FirstPlayerId);
  const bool isWin = clubIsFirst ? result->IsFirstPlayerWin.value_or(false) : result->IsSecondPlayerWIn.value_or(false);
  ShowResultsPopup(*result, isWin);
  engine::Log::Info("Call Match {}!", isWin ? "win" : "lost");
  const bool isBullites = result->IsBullites.value_or(false);
  engine::Handle<Page3X3> self(this);
  engine::Timers::After(Style::CompletionDelay, [self, isWin, isBullites] {
    if (self) self->CompleteMatchStep(isWin, isBullites);
  });
}

void Page3X3::CompleteMatchStep(bool isWin, bool isBullites) {
  if (_teamController) _teamController->NeedUpdateTeamInfo(true);
  if (_controller) _controller->NeedUpdateMatchHistory = true;
  engine::Handle<Page3X3> self(this);
  // LoadData redraws the view that is showing; the callback fills the rewards as well, even when
  // the team view is on.
  LoadData([self] { if (self) self->FillRewardsPage(); }, true, {});
  using StatisticResult = Requests::Result<Requests::Ptr<Network::Data::ResultModels::Dtos::StatisticDto>>;
  // Independent of the load above, so the two replies may come in either order. A failed reply
  // keeps the old statistic.
  Requests::GetStatistics([self](StatisticResult result) {
    if (!self || !result.IsSuccess() || !result.Data) return;
    if (self->_teamController && self->_teamController->CurrentTeamInfo()) {
      self->_teamController->CurrentTeamInfo()->Statistic = result.Data;
    }
    self->FillTeam();
  });
  engine::PlatformServices::Analytics().TrackEvent("Match-3x3",
                                                   {{"IsWin", isWin ? "1" : "0"}, {"IsBullites", isBullites ? "1" : "0"}});
}

// Puts the club's goals first. With 2 goals for the first player and 3 for the second, a club that
// is second gets 3 before 2. Missing goals count as 0.
std::string Page3X3::ScoreText(const CompleteMatchResultModel& result, bool clubIsFirst) {
  const int first = result.FirstPlayerGoals.value_or(0);
  const int second = result.SecondPlayerGoals.value_or(0);
  const std::string mark = result.IsBullites.value_or(false) ? std::string(Style::ShootoutMark) : std::string();
  return Format(Style::ScoreFormat, clubIsFirst ? first : second, clubIsFirst ? second : first, mark);
}

// The outcome, not the player order, picks the numbers: Rating and Delta for a win, RatingOp and
// DeltaOp for a loss.
std::string Page3X3::RatingText(const CompleteMatchResultModel& result, bool isWin) {
  return isWin ? Format(Style::RatingFormat, result.Rating.value_or(0), result.Delta)
               : Format(Style::RatingFormat, result.RatingOp.value_or(0), result.DeltaOp);
}

// Relies on the caller for isWin and works out the side again just to order the score. The win
// sound is started before the popup is added, so it does not depend on the popup opening.
void Page3X3::ShowResultsPopup(const CompleteMatchResultModel& result, bool isWin) {
  auto* popups = Popups::PopupsManager::Instance();
  if (!popups) return;
  const bool clubIsFirst = result.FirstPlayerId && Models::SignedInUser::IsMyUserId(*result.FirstPlayerId);
  const std::string score = ScoreText(result, clubIsFirst);
  if (isWin) {
    if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX(Style::WinSound);
  }
  Popups::IPopup* popup = popups->AddPopup(PopupType::MatchWinLoosePopup);
  if (!popup) return;
  popup->SetTitle(engine::TextCase::ToUpper(Locale(isWin ? Style::WinTitleKey : Style::LoseTitleKey)), false);
  if (isWin) {
    popup->SetWinText(score, false);
  } else {
    popup->SetLoseText(score, false);
  }
  const std::string rating = RatingText(result, isWin);
  const std::string ratings[] = {rating, rating};
  popup->SetTextIconControls(std::span<const std::string>(ratings));
  struct Holder {
    std::string_view name;
    bool on;
  };
  // A holder missing from a list is left as it is. The lists are not mirror images: a win sets
  // Bullites1 to Bullites3, a loss Bullites1G to Bullites3G, and PenaltyBox is named for a loss
  // alone.
  const std::initializer_list<Holder> win = {
      {"FullBackWin", true},    {"FullBackLoose", false},  {"BackWin", true},         {"BackLoose", false},
      {"Bullites1", false},     {"Bullites2", false},      {"Bullites3", false},      {"WinMatchIcon", false},
      {"WinRatingIcon", true},  {"LoseMatchIcon", false},  {"LoseRatingIcon", true},  {"Rays", false},
      {"Rating1", true},        {"Rating Orange1", true},  {"Rating Orange2", true},  {"Rating Viol1", false},
      {"Rating Viol2", false},  {"[B] GoTo 3X3", true}};
  const std::initializer_list<Holder> loss = {
      {"PenaltyBox", true},     {"FullBackWin", false},    {"FullBackLoose", true},   {"BackWin", false},
      {"BackLoose", true},      {"Bullites1G", false},     {"Bullites2G", false},     {"Bullites3G", false},
      {"WinMatchIcon", false},  {"WinRatingIcon", true},   {"LoseMatchIcon", false},  {"LoseRatingIcon", true},
      {"Rays", false},          {"Rating2", true},         {"Rating Orange1", true},  {"Rating Orange2", true},
      {"Rating Viol1", false},  {"Rating Viol2", false},   {"[B] GoTo 3X3", true}};
  for (const Holder& holder : isWin ? win : loss) popup->SetHolderVisibility(holder.name, holder.on);
  engine::Handle<Page3X3> self(this);
  // Navigation and closing work without the page; the refill is the one step that needs it.
  popup->SetCallbacks([self] {
    Navigate(NavigationPageTypes::Season3X3);
    if (self) self->Fill3X3Tab();
    if (auto* manager = Popups::PopupsManager::Instance()) manager->RemovePopup(PopupType::MatchWinLoosePopup);
  });
}

bool Page3X3::FootballPowerChanged(double shown, double pushed) { return SeasonCues::PowerChanged(shown, pushed); }

bool Page3X3::MediaPowerChanged(double shown, double pushed) { return SeasonCues::FormChanged(shown, pushed); }

// Compares what the label would show: 3.46 and 3.54 both round to 3.5, so nothing changes, while
// 3.44 and 3.46 give 3.4 and 3.5. The small tolerance is needed because 0.3 - 0.2 in doubles comes
// out just under 0.1.
bool Page3X3::CourageChanged(double shown, double pushed) {
  return std::fabs(RoundOneDecimal(shown) - RoundOneDecimal(pushed)) >= 0.1 - 1e-9;
}

std::string Page3X3::PowerText(double power) {
  return engine::TextFormat::ToStringTrimmed(std::nearbyint(power), Style::PowerFormat);
}

void Page3X3::Punch(engine::Label* label) { SeasonCues::Punch(label); }

void Page3X3::WriteCourage(double courage) {
  const double rounded = RoundOneDecimal(courage);
  Write(_courage, engine::TextFormat::ToString(rounded, "F1"));
  SetActive(_courageBlock, rounded > 0);
}

// Handles the three values independently and skips those absent from the message. A change too
// small to show is not stored, so small pushes add up against the shown value: with courage at
// 3.0, a push of 3.04 is ignored, and a later 3.08 rounds to 3.1 and is taken.
void Page3X3::OnUpdateTeamPower(std::shared_ptr<UpdateTeamPowerMessage> message) {
  if (!message || !_controller || !_controller->Model3X3()) return;
  Season3X3TeamDto& model = *_controller->Model3X3();
  if (message->FootballPower && FootballPowerChanged(model.TotalFootballPower, *message->FootballPower)) {
    // The trigger compares with the old total, so it has to be set before the model is overwritten
    // below.
    if (_footballAnimator) _footballAnimator->SetTrigger(*message->FootballPower > model.TotalFootballPower ? "Green" : "Red");
    model.TotalFootballPower = *message->FootballPower;
    Write(_footballPower, PowerText(model.TotalFootballPower));
    Punch(_footballPower);
  }
  if (message->MediaPower && MediaPowerChanged(model.TotalMediaPower, *message->MediaPower)) {
    if (_mediaAnimator) _mediaAnimator->SetTrigger(*message->MediaPower > model.TotalMediaPower ? "Green" : "Red");
    model.TotalMediaPower = *message->MediaPower;
    Write(_physicalForm, Format(Style::MediaFormat, model.TotalMediaPower));
    Punch(_physicalForm);
  }
  // Missing courage counts as 0, so a first push of 1.2 is a rise and sets Green.
  const double courage = model.AverageCourage.value_or(0);
  if (message->AverageCourage && CourageChanged(courage, *message->AverageCourage)) {
    if (_courageAnimator) _courageAnimator->SetTrigger(*message->AverageCourage > courage ? "Green" : "Orange");
    model.AverageCourage = *message->AverageCourage;
    WriteCourage(*model.AverageCourage);
    Punch(_courage);
  }
}

}  // namespace Tamvire::Game::Views::Pages
