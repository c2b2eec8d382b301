/*
 * Keeps the token panel's two counts and its timer in step with the user model. Hub messages, the
 * bus event and the second tick lead to UpdateTokens or AskTokens, and a server answer comes back
 * through Refresh. UpdateTokens reads the model, sets or animates the shown counts and ends in
 * OnSecondTick, which draws the timer and may ask the server again. The flag _manualUpdateSent
 * links these paths by holding back a second request from the tick while one is pending.
 */
#include "matches/views/BattleSoloTokensView.h"

#include <algorithm>
#include <string>

#include "data/records/UserRecords.h"
#include "engine/core/GameObject.h"
#include "engine/events/Delegate.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/team/TeamController.h"
#include "matches/pages/MatchStyle.h"
#include "matches/popups/SoloQueuePopup.h"
#include "net/realtime/hub/WSChat.h"
#include "shell/controllers/IGameRoot.h"
#include "shell/pages/PagePlacement.h"
#include "shell/pages/PageWidgets.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/utils/MathUtils.h"

namespace Tamvire::Game::Views {

namespace {

using BrelloqDraskel::Data::DataModels::UserDataModel;
using Pages::Placement::Place;
using Pages::PageWidgets;
using Style = Pages::MatchStyle;

// A pattern that fails to format still leaves the bare number on the label: 7 with "{0}/10" gives
// "7/10", or "7" on failure.
std::string Format(std::string_view format, int value) {
  auto result = engine::TextFormat::Format(format, value);
  return result.ok() ? result.text : std::to_string(value);
}

// Returns a borrowed pointer, or null while the controller, its team data or the user is absent.
// Callers fetch it anew for each use and do not store it, so a replaced model is picked up by the
// next call.
UserDataModel* UserData(const Controllers::TeamController* team) {
  if (!team || !team->TeamData()) return nullptr;
  return team->TeamData()->TeamInfo().UserInfo().get();
}

}  // namespace

void BattleSoloTokensView::Build(engine::GameObject& root, bool isTournament) {
  auto* view = root.AddComponent<BattleSoloTokensView>();
  view->_isTournament = isTournament;
  view->_txtTokensCount = PageWidgets::AddLabel(Place(root, "Tokens", {0, 0.5f}, {220, 90}, {20, 0})->gameObject(),
                                                "Text", "", Style::NameFontSize, Style::Text);
  view->_txtPayedTokensCount = PageWidgets::AddLabel(
      Place(root, "PayedTokens", {0, 0.5f}, {140, 90}, {240, 0})->gameObject(), "Text", "", Style::NameFontSize,
      Style::MinuteText);
  engine::RectTransform* timer = Place(root, "Timer", {0.5f, 0.5f}, {220, 90}, {40, 0});
  view->_txtNextToken = PageWidgets::AddLabel(timer->gameObject(), "Text", "", Style::LineFontSize, Style::MinuteText);
  view->_timerGo = &timer->gameObject();
  // The timer starts hidden; OnSecondTick shows it once the model has a time for the next token.
  timer->gameObject().SetActive(false);
  engine::Button* queue = PageWidgets::AddButton(root, "QueueButton", "QUEUE", Style::LineFontSize, Style::Button,
                                                 Style::Text);
  engine::RectTransform* queueRect = engine::RectTransform::Of(&queue->gameObject());
  // Anchors and pivot all sit at the middle of the right edge, so the offset of -20 is measured
  // from there: the 200 wide button covers the span from 220 to 20 units left of the root's edge.
  queueRect->anchorMin({1, 0.5f});
  queueRect->anchorMax({1, 0.5f});
  queueRect->pivot({1, 0.5f});
  queueRect->sizeDelta({200, 90});
  queueRect->anchoredPosition({-20, 0});
  view->_queueButton = queue;
}

void BattleSoloTokensView::Awake() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  // Without a game root the controller stays null; UserData then returns null, the counts read 0
  // and AskTokens does nothing.
  _teamController = root ? root->GetController<Controllers::TeamController>() : nullptr;
  if (_queueButton) _queueButton->onClick().AddListener([this] { OpenQueue(); });
}

// Each subscription here has its removal in OnDisable, made from the same object and method; a new
// one needs both halves, or a hidden panel would go on receiving calls. The closing Refresh picks
// up what changed while the panel was off.
void BattleSoloTokensView::OnEnable() {
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &BattleSoloTokensView::OnSecondTick));
  WSChat::Instance().OnUpdateSoloTokensReceived.Add(engine::MakeDelegate(this, &BattleSoloTokensView::OnTokensCount));
  WSChat::Instance().OnUpdateSoloPayedTokensReceived.Add(
      engine::MakeDelegate(this, &BattleSoloTokensView::OnPayedTokensCount));
  ZRTools::EventsSystem::EventsManager::Instance().Add(EvtUpdateTokens, this, &BattleSoloTokensView::OnUpdateEvent);
  Refresh();
}

void BattleSoloTokensView::OnDisable() {
  GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &BattleSoloTokensView::OnSecondTick));
  WSChat::Instance().OnUpdateSoloTokensReceived.Remove(
      engine::MakeDelegate(this, &BattleSoloTokensView::OnTokensCount));
  WSChat::Instance().OnUpdateSoloPayedTokensReceived.Remove(
      engine::MakeDelegate(this, &BattleSoloTokensView::OnPayedTokensCount));
  ZRTools::EventsSystem::EventsManager::Instance().Remove(EvtUpdateTokens, this, &BattleSoloTokensView::OnUpdateEvent);
}

void BattleSoloTokensView::Refresh() {
  // The flag drops before the redraw because UpdateTokens ends in OnSecondTick, which may set it
  // again for a new request; clearing it afterwards would wipe that mark.
  _manualUpdateSent = false;
  UpdateTokens(false);
}

void BattleSoloTokensView::AskTokens() {
  if (!_teamController) return;
  // The answer may come after the panel is destroyed, so the callback holds a handle and checks it
  // instead of using this.
  engine::Handle<BattleSoloTokensView> self(this);
  _teamController->GetSingleModeTokens([self] {
    if (self) self->Refresh();
  });
}

void BattleSoloTokensView::WriteTokens() {
  if (_txtTokensCount) _txtTokensCount->text(Format(TokensFormat, _lastTokens));
}

void BattleSoloTokensView::WritePayed() {
  if (_txtPayedTokensCount) _txtPayedTokensCount->text(Format(PayedFormat, _lastPayedTokens));
}

void BattleSoloTokensView::UpdateTokens(bool animate) {
  const UserDataModel* user = UserData(_teamController);
  const int tokens = user ? user->CurrentSingleModeTokens : 0;
  const int payed = user ? user->CurrentSingleModeTokensPayed : 0;
  // Running tweens stop first, or an old one would keep writing its count against the new target.
  // The shown value is kept, so an animated change goes on from mid-count: with 6 on screen and 5
  // in the model, it runs from 6 to 5.
  if (_tokensTween) _tokensTween->Kill();
  if (_payedTween) _payedTween->Kill();
  _tokensTween.reset();
  _payedTween.reset();
  if (!animate) {
    _lastTokens = tokens;
    _lastPayedTokens = payed;
    WriteTokens();
    WritePayed();
  } else {
    // Each count runs from the value shown to the model's, rewriting its text
    // on every step; the tweens die with the panel.
    engine::Handle<BattleSoloTokensView> self(this);
    _tokensTween = engine::TweenTo<int>([self] { return self ? self->_lastTokens : 0; },
                                        [self](const int& value) {
                                          if (!self) return;
                                          self->_lastTokens = value;
                                          self->WriteTokens();
                                        },
                                        tokens, TweenSeconds);
    _tokensTween->SetEase(engine::Ease::Linear).SetTarget(Id());
    _payedTween = engine::TweenTo<int>([self] { return self ? self->_lastPayedTokens : 0; },
                                       [self](const int& value) {
                                         if (!self) return;
                                         self->_lastPayedTokens = value;
                                         self->WritePayed();
                                       },
                                       payed, TweenSeconds);
    _payedTween->SetEase(engine::Ease::Linear).SetTarget(Id());
  }
  // Visibility follows the model's count, not the animated one: when it rises from 0 to 5 the
  // label appears at once and counts up from "+0".
  if (_txtPayedTokensCount) _txtPayedTokensCount->gameObject().SetActive(payed > 0);
  OnSecondTick();
}

void BattleSoloTokensView::OnSecondTick() {
  const UserDataModel* user = UserData(_teamController);
  // With no user the timer block is left as it was, neither shown nor hidden.
  if (!user) return;
  if (!user->SingleModeNextTokenTime) {
    if (_timerGo) _timerGo->SetActive(false);
    return;
  }
  if (_timerGo) _timerGo->SetActive(true);
  // Negative once the time has passed. At exactly 0 nothing is asked yet; the request goes out
  // from -1 on, while the text below is held at zero.
  const std::int64_t left = GameTimer::TimeLeftSeconds(GameTimer::ToUnixTimeStamp(*user->SingleModeNextTokenTime));
  // One request per expiry: the flag stays set until the answer's redraw.
  if (left < 0 && !_manualUpdateSent) {
    // Set before the call, so that an answer delivered inside AskTokens can clear it through
    // Refresh without being overwritten here.
    _manualUpdateSent = true;
    AskTokens();
  }
  if (_txtNextToken) _txtNextToken->text(ZRTools::Utils::MathUtils::SecondsToTimeString(std::max<std::int64_t>(0, left)));
}

void BattleSoloTokensView::OnTokensCount(int count) {
  // The count goes into the model first because UpdateTokens takes its target from there, not from
  // the message.
  if (UserDataModel* user = UserData(_teamController)) user->CurrentSingleModeTokens = count;
  UpdateTokens(true);
}

void BattleSoloTokensView::OnPayedTokensCount(int) { UpdateTokens(true); }

void BattleSoloTokensView::OnUpdateEvent() {
  // Marks a request as pending, so a tick that finds the time expired does not send a second one
  // before the answer.
  _manualUpdateSent = true;
  AskTokens();
}

void BattleSoloTokensView::OpenQueue() {
  auto* popups = Popups::PopupsManager::Instance();
  Popups::IPopup* popup = popups ? popups->AddPopup(PopupType::SoloQueuePopup, true, true, true) : nullptr;
  if (!popup) return;
  popup->SetData(_isTournament);
  // The callback takes a copy of the flag and no pointer to the panel, so it still works if the
  // panel is gone when the popup is confirmed.
  const bool cups = _isTournament;
  // A popup of another type makes the cast null, and the callback then raises no event.
  engine::Handle<Popups::SoloQueuePopup> queue(dynamic_cast<Popups::SoloQueuePopup*>(popup));
  popup->SetCallbacks([queue, cups] {
    if (!queue) return;
    const int count = queue->TargetTokensCount();
    // A count of 8 is dropped without an event; 9 goes through.
    if (count < MinQueue) return;
    ZRTools::EventsSystem::EventsManager::Instance().Call(cups ? CupsQueueEvent : PvpQueueEvent, count);
  });
}

}  // namespace Tamvire::Game::Views
