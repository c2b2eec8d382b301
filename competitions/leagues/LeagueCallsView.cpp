#include "competitions/leagues/LeagueCallsView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/events/Delegate.h"
#include "engine/text/TextFormat.h"
#include "game/competitions/LeagueController.h"
#include "net/realtime/hub/WSChat.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/utils/MathUtils.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using ZRTools::EventsSystem::EventsManager;

// A call ends within 10 days; anything outside 1..864000 s counts as over.
constexpr std::int64_t kMaxCallSeconds = 864000;

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

bool OnLeaguesPage() {
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  return navigator != nullptr && navigator->SelectedPage() == NavigationPageTypes::Leagues;
}

std::int64_t CallSecondsLeft(const engine::DateTime& end) {
  const std::int64_t left = ::GameTimer::TimeLeftSeconds(::GameTimer::ToUnixTimeStamp(end));
  return left < 1 || left > kMaxCallSeconds ? 0 : left;
}

}  // namespace

void LeagueCallsView::Awake() {
  if (Controllers::IGameRoot* root = GameRoot::Instance()) {
    _leagueController = root->GetController<Controllers::LeagueController>();
  }
}

void LeagueCallsView::InitMessages() {
  if (_messagesOn) return;
  _messagesOn = true;
  WSChat& hub = WSChat::Instance();
  hub.OnUpdateLeagueCallTokensCountMessage.Add(engine::MakeDelegate(this, &LeagueCallsView::OnUpdateTokensCountMessage));
  hub.OnLeagueCallCompletedMessage.Add(engine::MakeDelegate(this, &LeagueCallsView::OnLeagueCallCompletedMessage));
}

void LeagueCallsView::OnDestroy() {
  if (_messagesOn) {
    WSChat& hub = WSChat::Instance();
    hub.OnUpdateLeagueCallTokensCountMessage.Remove(
        engine::MakeDelegate(this, &LeagueCallsView::OnUpdateTokensCountMessage));
    hub.OnLeagueCallCompletedMessage.Remove(
        engine::MakeDelegate(this, &LeagueCallsView::OnLeagueCallCompletedMessage));
    _messagesOn = false;
  }
  if (_tickOn) EventsManager::Instance().Remove(::GameTimer::TikTakSecondEvent, this, &LeagueCallsView::OnSecond);
  _tickOn = false;
}

void LeagueCallsView::OnEnable() {
  // The page's template wakes and enables its views once when it is built,
  // off the page; only a tab shown on the league page loads the call.
  if (!OnLeaguesPage()) return;
  GetCallMode();
  if (!_tickOn) {
    _tickOn = true;
    EventsManager::Instance().Add(::GameTimer::TikTakSecondEvent, this, &LeagueCallsView::OnSecond);
  }
}

void LeagueCallsView::OnDisable() {
  if (_tickOn) EventsManager::Instance().Remove(::GameTimer::TikTakSecondEvent, this, &LeagueCallsView::OnSecond);
  _tickOn = false;
}

void LeagueCallsView::GetCallMode() { LoadData(); }

void LeagueCallsView::WriteTokens(const ::UserLeagueDto& entry) {
  if (_tokens) {
    _tokens->text(engine::TextFormat::Format(TokensFormat, entry.CallTokens, entry.CallMaxTokensCount).text);
  }
}

void LeagueCallsView::LoadData() {
  if (_leagueController == nullptr) return;
  Show(_spinner, true);
  engine::Handle<LeagueCallsView> self(this);
  _leagueController->GetCallMode([self](bool ok) {
    if (!self) return;
    Show(self->_spinner, false);
    self->_manualUpdateSent = false;
    if (!ok || self->_leagueController == nullptr) return;
    const auto& call = self->_leagueController->LeagueCall();
    if (!call) return;
    self->_myUserLeague.reset();
    if (call->TeamsTop) {
      const auto found = std::find_if(call->TeamsTop->begin(), call->TeamsTop->end(), [](const ::UserLeagueDto& team) {
        return GameData::IsMyUserId(team.UserId);
      });
      if (found != call->TeamsTop->end()) self->_myUserLeague = std::make_shared<::UserLeagueDto>(*found);
    }
    if (self->_myUserLeague) self->WriteTokens(*self->_myUserLeague);
    Show(self->_blockHeader, self->_myUserLeague != nullptr);
    Show(self->_blockHeaderEmpty, self->_myUserLeague == nullptr);
    if (self->_section) {
      self->_section->text(ZRTools::Localization::LocaleManager::Instance().GetText(
          SectionKey, {engine::FormatArg(call->CurrentSection), engine::FormatArg(call->TotalSections)}));
    }
    const bool ended = ::GameTimer::TimeLeftSeconds(::GameTimer::ToUnixTimeStamp(call->EndAt)) < 1;
    Show(self->_blockFullHeader, !ended);
    Show(self->_blockContent, !ended);
    Show(self->_blockNoWar, ended);
    self->OnTickSeconds();
  });
}

void LeagueCallsView::OnTickSeconds() {
  if (!OnLeaguesPage() || _leagueController == nullptr) return;
  const auto& call = _leagueController->LeagueCall();
  if (!call) return;
  const std::int64_t left = CallSecondsLeft(call->EndAt);
  if (left == 0 && !_manualUpdateSent) {
    _manualUpdateSent = true;
    Show(_blockFullHeader, false);
    Show(_blockNoWar, true);
  }
  if (_timerWeek) _timerWeek->text(::GameTimer::GetGameTimeString(left));
  if (_myUserLeague && _myUserLeague->CallNextTokenTime) {
    Show(_timerTokenLine, true);
    const std::int64_t tokenLeft =
        ::GameTimer::TimeLeftSeconds(::GameTimer::ToUnixTimeStamp(*_myUserLeague->CallNextTokenTime));
    if (tokenLeft < 0 && !_manualUpdateSent) {
      _manualUpdateSent = true;
      LoadData();
    }
    if (_timerToken) {
      _timerToken->text(ZRTools::Utils::MathUtils::SecondsToTimeString(std::max<std::int64_t>(tokenLeft, 0)));
    }
  } else {
    Show(_timerTokenLine, false);
  }
}

void LeagueCallsView::OnUpdateTokensCountMessage(int newCount) {
  if (_leagueController == nullptr) return;
  // Before a call was loaded, or for a team outside the call, there is
  // nothing to count.
  const auto& own = _leagueController->UserLeague();
  if (!own || !_myUserLeague) return;
  own->CallTokens = newCount;
  _myUserLeague->CallTokens = newCount;
  WriteTokens(*own);
  if (own->CallTokens == own->CallMaxTokensCount) GetCallMode();
}

void LeagueCallsView::OnLeagueCallCompletedMessage(int /*place*/) { GetCallMode(); }

}  // namespace Tamvire::Game::Views::Pages
