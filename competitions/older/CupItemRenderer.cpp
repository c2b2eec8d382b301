/*
 * Fills one cup row and keeps its joining countdown running. SetData writes the fixed texts and
 * picks a countdown or a status; a timer event subscribed in Awake and dropped in OnDestroy then
 * updates the row each second. The timer label's active flag doubles as the state: once ShowStatus
 * hides it, ticks leave the row alone until SetData shows it again.
 */
#include "competitions/older/CupItemRenderer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Renderers {

using Models::TournamentBattleStates;
using ZRTools::EventsSystem::EventsManager;

void CupItemRenderer::Awake() {
  // The listener captures a handle and tests it together with _cup, so a click raises nothing once
  // the row is gone or while it has no cup.
  engine::Handle<CupItemRenderer> self(this);
  if (_participateButton) {
    _participateButton->onClick().AddListener([self] {
      if (self && self->_cup) EventsManager::Instance().Call(OnParticipateClick, self->_cup);
    });
  }
  EventsManager::Instance().Add(GameTimer::TikTakSecondEvent, this, &CupItemRenderer::OnSecondsTick);
}

void CupItemRenderer::OnDestroy() {
  EventsManager::Instance().Remove(GameTimer::TikTakSecondEvent, this, &CupItemRenderer::OnSecondsTick);
}

void CupItemRenderer::SetData(std::shared_ptr<Models::TournamentBattleModel> cup) {
  _cup = std::move(cup);
  // A null cup leaves the old texts in place but disarms the button and the countdown.
  if (!_cup) return;
  if (_energy) _energy->text(std::to_string(_cup->EnergyCost));
  if (_fee) _fee->text(std::to_string(_cup->FeePrice));
  if (_prize) _prize->text(std::to_string(_cup->CurrencyAward));
  // A cup's name is its creator's text.
  if (_name) _name->text(engine::EscapeRichText(_cup->GetName()));
  const int count = _cup->Players ? static_cast<int>(_cup->Players->size()) : 0;
  if (_participants) _participants->text(std::to_string(count) + "/" + std::to_string(_cup->MaxPlayers));
  if (_cup->State == TournamentBattleStates::Started) {
    ShowStatus(StartedKey);
  } else if (_cup->State == TournamentBattleStates::Expired) {
    ShowStatus(ExpiredKey);
  } else {
    // Undoes an earlier ShowStatus, so a row can be given another cup.
    if (_status) _status->gameObject().SetActive(false);
    if (_timer) _timer->gameObject().SetActive(true);
    if (_participateButton) _participateButton->gameObject().SetActive(true);
    // Fills the countdown at once instead of at the next tick, and may itself switch to expired.
    OnSecondsTick();
  }
}

void CupItemRenderer::SetCanceled() { ShowStatus(ExpiredKey); }

void CupItemRenderer::ShowStatus(std::string_view key) {
  if (_timer) _timer->gameObject().SetActive(false);
  if (_participateButton) _participateButton->gameObject().SetActive(false);
  if (_status) {
    _status->gameObject().SetActive(true);
    _status->text(ZRTools::Localization::LocaleManager::Instance().GetText(key));
  }
}

void CupItemRenderer::OnSecondsTick() {
  if (!_cup || !_timer || !_timer->gameObject().activeSelf()) return;
  const std::int64_t left = GameTimer::TimeLeftSeconds(_cup->EndExpiryTime);
  // Zero seconds is still shown as time; expiry begins at -1.
  if (left < 0) {
    ShowStatus(ExpiredKey);
    return;
  }
  _timer->text(GameTimer::GetGameTimeString(left));
}

}  // namespace Tamvire::Game::Views::Renderers
