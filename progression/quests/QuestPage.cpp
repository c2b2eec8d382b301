/*
 * Draws the home quest banner from the quest controller's state and keeps it current. Start
 * subscribes to local events, hub messages, the controller's change events and the second tick;
 * OnDestroy takes the same subscriptions back. Redraw and the tick read the controller's quest and
 * user record afresh, since the page keeps no quest data of its own. Fetches go through
 * GetQuestInfo and end in Redraw, while isUpdateQuest stops the tick from starting another one
 * during the hold.
 */
#include "progression/quests/QuestPage.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Timers.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/QuestProgress.h"
#include "game/progression/QuestsController.h"
#include "net/realtime/hub/WSChat.h"
#include "progression/renderers/RewardsStyle.h"
#include "shell/navigation/SwipePages.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "team/renderers/TeamTemplateParts.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views {

namespace {

using ZRTools::EventsSystem::EventsManager;
using Style = RewardsStyle;
namespace Parts = Renderers::TemplateParts;

// Ignores a null object, so a banner without one of its marks can still be redrawn.
void SetActive(engine::GameObject* object, bool on) {
  if (object) object->SetActive(on);
}

// No end time means no event. The comparison is strict, so an event whose end equals the current
// second already counts as over.
bool FussRunning(const Models::QuestUserModel& user) {
  return user.FussEndTIme && GameTimer::ToUnixTimeStamp(*user.FussEndTIme) -
                                     GameTimer::ToUnixTimeStamp(GameTimer::GetUtcDateTime()) > 0;
}

}  // namespace

// The hub and timer subscriptions are made even without a controller, which is why the handlers
// that read quest data test _controller themselves.
void QuestPage::Start() {
  if (Controllers::IGameRoot* root = GameRoot::Instance()) _controller = root->GetController<Controllers::QuestsController>();
  if (buttonOpenQuestInfo) buttonOpenQuestInfo->onClick().AddListener([this] { OpenPopup(); });
  EventsManager::Instance().Add(UpdateStateQuest, this, &QuestPage::Redraw);
  auto& hub = WSChat::Instance();
  hub.OnUpdateRegularQuestReceived.Add(engine::MakeDelegate(this, &QuestPage::OnUpdateRegularQuest));
  hub.OnUpdateUserRegularQuestReceived.Add(engine::MakeDelegate(this, &QuestPage::OnUpdateUserRegularQuest));
  hub.OnFussStartedMessage.Add(engine::MakeDelegate(this, &QuestPage::OnFussStarted));
  if (_controller) {
    _controller->eventChangeQuest.Add(engine::MakeDelegate(this, &QuestPage::Redraw));
    _controller->eventDoneQuest.Add(engine::MakeDelegate(this, &QuestPage::Redraw));
    // A user quest that is already loaded is drawn at once; otherwise the first draw waits for the
    // fetch. The handle is tested in the callback because the page may be destroyed before the
    // answer arrives.
    if (_controller->CurrentDataUserQuest()) {
      Redraw();
    } else {
      engine::Handle<QuestPage> self(this);
      _controller->GetQuestInfo([self] {
        if (self) self->Redraw();
      }, false);
    }
  }
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &QuestPage::OnSecondsTick));
  _subscribed = true;
}

void QuestPage::OnDestroy() {
  // Start sets the flag as its last step, so a page destroyed before Start ran has nothing to
  // remove. Each Add in Start needs its matching Remove below, or the source would keep a delegate
  // to a destroyed page.
  if (!_subscribed) return;
  EventsManager::Instance().Remove(UpdateStateQuest, this, &QuestPage::Redraw);
  auto& hub = WSChat::Instance();
  hub.OnUpdateRegularQuestReceived.Remove(engine::MakeDelegate(this, &QuestPage::OnUpdateRegularQuest));
  hub.OnUpdateUserRegularQuestReceived.Remove(engine::MakeDelegate(this, &QuestPage::OnUpdateUserRegularQuest));
  hub.OnFussStartedMessage.Remove(engine::MakeDelegate(this, &QuestPage::OnFussStarted));
  if (_controller) {
    _controller->eventChangeQuest.Remove(engine::MakeDelegate(this, &QuestPage::Redraw));
    _controller->eventDoneQuest.Remove(engine::MakeDelegate(this, &QuestPage::Redraw));
  }
  GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &QuestPage::OnSecondsTick));
}

// With the quest, the user record or the objective data absent, the fraction stays 0 and the
// banner still draws, as an empty bar with "0%".
void QuestPage::Redraw() {
  if (_controller == nullptr) return;
  const auto& quest = _controller->CurrentQuest();
  const auto& user = _controller->CurrentDataUserQuest();
  SetActive(_fussNotif, user && user->FussEndTIme.has_value());
  float fraction = 0.0F;
  if (!quest || !user) {
    engine::Log::Error("todo Quest CalcProgress()");
  } else if (!quest->QuestObjData) {
    engine::Log::Error("todo: fix this");
  } else {
    fraction = Models::QuestProgress::Of(*quest->QuestObjData, *user).Fraction();
  }
  if (barImage) barImage->fillAmount(fraction);
  // Rounding down keeps "100%" for a finished quest: a fraction of 0.996 gives 99.6 and shows
  // "99%".
  if (textPercent) textPercent->text(std::to_string(static_cast<int>(std::floor(fraction * 100))) + "%");
  // The mark needs a full bar and at least one part not yet taken: with GoldTaken true and
  // MoneyTaken false it stays on, and it goes off once both are true.
  SetActive(questRewardStatus, fraction >= 1.0F && user && (!user->GoldTaken || !user->MoneyTaken));
  if (!quest) {
    engine::Log::Error("todo Quest UpdateStateQuestHandler()");
  } else if (GameTimer::TimeLeftSeconds(quest->Time) > 0) {
    // A quest with time left ends the hold early, so the tick can react as soon as this quest runs
    // out. An expired one leaves the flag to the timer in StartRefresh.
    isUpdateQuest = false;
  }
}

void QuestPage::OpenPopup() {
  if (auto* swipe = Navigation::SwipePages::Instance()) swipe->SetVisible(false);
  if (auto* popups = Popups::PopupsManager::Instance()) popups->AddPopup(PopupType::QuestInfoPopup, true, true, false);
}

void QuestPage::OnSecondsTick() {
  if (_controller == nullptr || !_controller->CurrentQuest()) return;
  // The flag is what limits the rate: if the fetch brings back a quest that has also expired, the
  // ticks that follow do nothing until the hold of 10 seconds is over.
  if (GameTimer::TimeLeftSeconds(_controller->CurrentQuest()->Time) < 1 && !isUpdateQuest) StartRefresh();
  const auto& user = _controller->CurrentDataUserQuest();
  SetActive(_fussNotif, user && FussRunning(*user));
}

void QuestPage::StartRefresh() {
  isUpdateQuest = true;
  if (_controller) {
    engine::Handle<QuestPage> self(this);
    _controller->GetQuestInfo([self] {
      if (self) self->Redraw();
    }, false);
  }
  // The hold is released by time and not by the fetch callback, so an answer that never comes
  // cannot block later refreshes.
  engine::Handle<QuestPage> self(this);
  engine::Timers::After(RefreshHold, [self] {
    if (self) self->isUpdateQuest = false;
  });
}

void QuestPage::OnUpdateRegularQuest() {
  if (_controller == nullptr) return;
  auto* popups = Popups::PopupsManager::Instance();
  auto* front = popups ? popups->GetCurrentPopup() : nullptr;
  // With the quest popup in front the second argument of GetQuestInfo is false, as in the page's
  // other fetches; in the other cases it is true.
  const bool popupInFront = front && front->Type() == PopupType::QuestInfoPopup;
  engine::Handle<QuestPage> self(this);
  _controller->GetQuestInfo([self] {
    if (self) self->Redraw();
  }, !popupInFront);
}

void QuestPage::OnUpdateUserRegularQuest(
    std::shared_ptr<BrelloqDraskel::Data::DataModels::UserRegularQuestDataModel> data) {
  // The pushed record updates the existing user quest in place without a fetch, so it is dropped
  // when no user quest has been loaded yet.
  if (!data || _controller == nullptr || !_controller->CurrentDataUserQuest()) return;
  _controller->CurrentDataUserQuest()->Parse(*data);
  Redraw();
}

// Goes to StartRefresh directly and so fetches even while the hold flag is set, unlike the tick.
void QuestPage::OnFussStarted() {
  SetActive(_fussNotif, true);
  StartRefresh();
}

void QuestPage::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->anchorMin({0.5f, 1});
  rect->anchorMax({0.5f, 1});
  rect->pivot({0.5f, 1});
  rect->sizeDelta({900, 130});
  auto* banner = root.AddComponent<QuestPage>();
  banner->buttonOpenQuestInfo = Parts::TapArea(Parts::Fill(root, "ButtonOpenQuestInfo"), Style::Panel);
  engine::RectTransform* bar = Parts::Place(root, "Bar", {0.5f, 0.5f}, {0, 0}, {700, 50});
  // The bar, its fill, the percent and both marks lie over the tap area; they take no raycasts, so
  // a press anywhere on the banner reaches the button.
  Parts::Picture(bar, Style::Background)->raycastTarget(false);
  banner->barImage = Parts::Picture(Parts::Fill(bar->gameObject(), "Fill"), Style::Fill);
  banner->barImage->type(engine::Image::Type::Filled);
  banner->barImage->fillAmount(0);
  banner->barImage->raycastTarget(false);
  banner->textPercent = Parts::Text(Parts::Fill(bar->gameObject(), "Percent"), Style::SmallFontSize,
                                    engine::TextAnchor::MiddleCenter);
  banner->textPercent->raycastTarget(false);
  banner->questRewardStatus = Parts::Mark(root, "QuestRewardStatus", {1, 1}, {40, 40}, Style::Gained);
  banner->questRewardStatus->GetComponent<engine::Image>()->raycastTarget(false);
  banner->questRewardStatus->SetActive(false);
  banner->_fussNotif = Parts::Mark(root, "FussNotif", {0, 1}, {40, 40}, Style::CloseColor);
  banner->_fussNotif->GetComponent<engine::Image>()->raycastTarget(false);
  banner->_fussNotif->SetActive(false);
}

}  // namespace Tamvire::Game::Views
