/*
 * Runs the room list, the lobby animation and the search timing for a page that binds its layout
 * first. FillRooms keeps the rooms and their cards in step and re-applies the active tab, whose
 * switch restyles the cards and replays their scale-in. Joining remembers the source card so that
 * leaving can shrink the lobby back to it. For a search, WhenHubConnected gets the connection,
 * ScheduleSearch sets the delayed send and the deadline, and GiveUpDue reports that deadline once;
 * StopSearch cancels these and advances a counter that makes late hub callbacks do nothing.
 */
#include "matches/rooms/RoomSearch.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/util/Random.h"
#include "matches/pages/MatchStyle.h"
#include "matches/renderers/RoomRenderer.h"
#include "net/realtime/hub/WSChat.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views {

namespace {

using Renderers::RoomRenderer;
using Style = Pages::MatchStyle;

Popups::PopupsManager* Popups() { return Popups::PopupsManager::Instance(); }

bool HubConnected() { return WSChat::State() == Network::Hub::HubConnectionState::Connected; }

// Timers get a default id while no owner is bound.
engine::ObjectId OwnerId(engine::Component* owner) { return owner ? owner->gameObject().Id() : engine::ObjectId{}; }

}  // namespace

// Must run before the other instance methods are used: they read the layout from here, and the
// timers take their owner from it. The owner is kept as a plain pointer.
void RoomSearch::Bind(engine::Component& owner, const Layout& layout, bool isTournament) {
  owner_ = &owner;
  layout_ = layout;
  isTournament_ = isTournament;
}

// Does not advance searchNumber_ as StopSearch does; a hub connect still under way is held back by
// the owner handle check once the owner is destroyed.
void RoomSearch::Release() {
  searchStart_.Cancel();
  hubWait_.Cancel();
}

void RoomSearch::FillRooms(const std::vector<BattleRoomDto>& rooms, const Controllers::TeamController* team) {
  rooms_ = rooms;
  // Read before anims_ can be cleared below, so a later rebuild with another number of rooms does
  // not count as a first fill.
  const bool first = anims_.empty();
  engine::RectTransform* container = layout_.roomsContainer;
  if (cards_.empty() && container) {
    // Without cards of our own, whatever children the container holds are removed, so that only
    // cards made here remain.
    for (engine::GameObject* child : container->gameObject().Children()) engine::Destroy(child);
    anims_.clear();
  }
  const bool reuse = cards_.size() == rooms.size();
  if (!reuse) {
    for (RoomRenderer* card : cards_) engine::Destroy(&card->gameObject());
    cards_.clear();
    anims_.clear();
  }
  int position = 0;
  // With three rooms, rooms[2] is placed first at position 0 and rooms[0] last at position 2; the
  // position sets the appear delay.
  for (int i = static_cast<int>(rooms.size()) - 1; i >= 0; --i, ++position) {
    RoomRenderer* card = nullptr;
    if (reuse) {
      card = cards_[static_cast<std::size_t>(i)];
      // Done for each card in loop order, this restores the reversed sibling order without
      // creating objects.
      card->gameObject().SetAsLastSibling();
    } else if (container) {
      engine::GameObject* copy = engine::Instantiate(layout_.roomTemplate, &container->gameObject()).Get();
      card = copy ? copy->GetComponent<RoomRenderer>() : nullptr;
      if (!card) continue;
      // The loop runs backwards, so inserting at the front keeps cards_ in room order; the reuse
      // branch relies on cards_[i] belonging to rooms[i].
      cards_.insert(cards_.begin(), card);
      // The entries stay null. What counts is that anims_ is no longer empty, which ends
      // FirstFill.
      anims_.insert(anims_.begin(), nullptr);
    }
    if (!card) continue;
    card->SetData(rooms[static_cast<std::size_t>(i)], isTournament_, team);
    if (first) {
      card->gameObject().localScale({0, 0, 1});
      engine::TweenPtr appear = engine::TweenScale(&card->gameObject(), {1, 1, 1}, Style::RoomAppearSeconds);
      appear->SetDelay(Style::RoomAppearStagger * static_cast<float>(position));
    }
  }
  // The tab look is set on the cards themselves, so it has to be applied again after every fill.
  if (layout_.onlineTab && layout_.onlineTab->isOn()) {
    SwitchToOnline(true);
  } else if (layout_.soloTab && layout_.soloTab->isOn()) {
    SwitchToSolo(true);
  } else if (layout_.onlineTab) {
    layout_.onlineTab->isOn(true);
    SwitchToOnline(true);
  }
  // The callback keeps `team` as a raw pointer, so it must stay valid until the delay has passed.
  engine::Timers::After(ScrollAfter, [this, team] { ScrollToAvailable(team); }, engine::TimeKind::Scaled,
                        OwnerId(owner_));
}

void RoomSearch::ScrollToAvailable(const Controllers::TeamController* team) {
  std::optional<int> smallestMax;
  for (const BattleRoomDto& room : rooms_) {
    // Rooms without a maximum are ignored; if none has one, the early return below is skipped and
    // the cards are searched.
    if (room.MaxMediaPower) smallestMax = std::min(smallestMax.value_or(*room.MaxMediaPower), *room.MaxMediaPower);
  }
  if (smallestMax && RoomRenderer::ClubPower(team) < *smallestMax) return;
  if (!layout_.roomsScroll || !layout_.roomsContainer) return;
  for (engine::GameObject* child : layout_.roomsContainer->gameObject().Children()) {
    auto* card = child->GetComponent<RoomRenderer>();
    if (!card || !card->IsAvailableVal()) continue;
    auto* view = engine::RectTransform::Of(&layout_.roomsScroll->gameObject());
    auto* content = layout_.roomsContainer;
    const float overflow = content->rect().height - view->rect().height;
    // Everything fits, so there is nothing to scroll; this also keeps the division below from
    // dividing by zero.
    if (overflow <= 0) return;
    const float centre = -engine::RectTransform::Of(child)->anchoredPosition().y;
    const float target = std::clamp(centre - view->rect().height / 2, 0.0f, overflow);
    // The scroll position is 1 at the top and 0 at the bottom. With content 1000 high, a view of
    // 400 and a card at y -500, the overflow is 600, the target 500 - 200 = 300, and the position
    // 0.5.
    layout_.roomsScroll->verticalNormalizedPosition(1 - target / overflow);
    return;
  }
}

void RoomSearch::PlayAnim() {
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    engine::GameObject& card = cards_[i]->gameObject();
    card.localScale({0, 0, 1});
    engine::TweenScale(&card, {1, 1, 1}, Style::RoomAppearSeconds)->SetDelay(Style::RoomAppearStagger * static_cast<float>(i));
  }
}

void RoomSearch::SwitchToOnline(bool on) {
  // The tab being switched off is ignored; the tab switched on does the work. Without cards
  // nothing changes, and FillRooms applies the tab later.
  if (!on || cards_.empty()) return;
  for (RoomRenderer* card : cards_) card->SwitchToOnline();
  if (layout_.soloTokens) layout_.soloTokens->SetActive(false);
  if (auto* list = layout_.roomsScroll ? engine::RectTransform::Of(&layout_.roomsScroll->gameObject()) : nullptr) {
    list->anchoredPosition({0, 0});
    list->sizeDelta({list->sizeDelta().x, 0});
  }
  PlayAnim();
}

void RoomSearch::SwitchToSolo(bool on) {
  if (!on || cards_.empty()) return;
  for (RoomRenderer* card : cards_) card->SwitchToSolo();
  if (layout_.soloTokens) layout_.soloTokens->SetActive(true);
  if (auto* list = layout_.roomsScroll ? engine::RectTransform::Of(&layout_.roomsScroll->gameObject()) : nullptr) {
    // Moves the list down and takes the same amount off its height for as long as the solo tokens
    // are shown; SwitchToOnline sets both back to 0.
    list->anchoredPosition({0, -Style::SoloListShift});
    list->sizeDelta({list->sizeDelta().x, -Style::SoloListShift});
  }
  PlayAnim();
}

// The pointer refers into rooms_ and is invalid after the next FillRooms.
const RoomSearch::BattleRoomDto* RoomSearch::FindRoom(int roomNumber) const {
  for (const BattleRoomDto& room : rooms_) {
    if (room.RoomNumber == roomNumber) return &room;
  }
  return nullptr;
}

void RoomSearch::AnimateJoinLobby(RoomRenderer* card, const Controllers::TeamController* team) {
  // Kept even without a lobby renderer, since AnimateLeaveLobby uses it as the card to shrink back
  // to.
  source_ = card;
  if (layout_.lobbyRenderer && card) {
    layout_.lobbyRenderer->SetData(card->Data(), isTournament_, team);
    auto* lobby = engine::RectTransform::Of(&layout_.lobbyRenderer->gameObject());
    auto* source = engine::RectTransform::Of(&card->gameObject());
    // With the pivot at the top centre the height tween extends the lobby downwards. It starts
    // with the card's size and position, and only its height and y are animated.
    lobby->pivot({0.5f, 1});
    lobby->sizeDelta(source->rect().size());
    lobby->gameObject().position(source->gameObject().position());
    if (layout_.lobbyReference) {
      engine::TweenSizeDelta(lobby, {lobby->sizeDelta().x, layout_.lobbyReference->rect().height}, 0.5f);
      engine::TweenMoveY(&lobby->gameObject(), layout_.lobbyReference->gameObject().position().y, 0.4f);
    }
  }
  if (layout_.roomsBlock) layout_.roomsBlock->SetActive(false);
  if (layout_.tabs) layout_.tabs->SetActive(false);
  if (layout_.lobby) layout_.lobby->SetActive(true);
  if (layout_.mainCloseOverlay) layout_.mainCloseOverlay->SetActive(true);
  if (layout_.lobbySpinner) {
    // The shake loops without end, so the old tween has to be killed or two would turn the same
    // object.
    if (spinner_) spinner_->Kill();
    spinner_ = engine::TweenShakeRotation(layout_.lobbySpinner, 3, {0, 0, 90}, 2, 20);
    spinner_->SetLoops(-1, engine::LoopType::Yoyo);
  }
}

void RoomSearch::StopSpinner() {
  if (spinner_) spinner_->Kill();
  spinner_ = nullptr;
}

void RoomSearch::AnimateLeaveLobby() {
  if (layout_.roomsBlock) layout_.roomsBlock->SetActive(true);
  if (layout_.tabs) layout_.tabs->SetActive(true);
  RoomRenderer* source = source_;
  // Without a remembered card the lobby shrinks to the first card in the container.
  if (!source && layout_.roomsContainer) {
    for (engine::GameObject* child : layout_.roomsContainer->gameObject().Children()) {
      if ((source = child->GetComponent<RoomRenderer>())) break;
    }
  }
  auto hide = [this] {
    if (layout_.lobby) layout_.lobby->SetActive(false);
    if (layout_.mainCloseOverlay) layout_.mainCloseOverlay->SetActive(false);
    source_ = nullptr;
    StopSpinner();
  };
  // With no card to shrink to or no lobby card to animate, the lobby closes at once.
  if (!source || !layout_.lobbyRenderer) {
    hide();
    return;
  }
  auto* lobby = engine::RectTransform::Of(&layout_.lobbyRenderer->gameObject());
  engine::TweenPivot(lobby, {0.5f, 0.5f}, 0.4f);
  engine::TweenSizeDelta(lobby, engine::RectTransform::Of(&source->gameObject())->rect().size(), 0.5f);
  // The lobby stays active until this move completes; only then is it hidden, source_ cleared and
  // the spinner stopped.
  engine::TweenMoveY(&lobby->gameObject(), source->gameObject().position().y, 0.4f)->OnComplete(hide);
}

void RoomSearch::HoldLatestGiveUp() {
  // A later ScheduleSearch replaces this with the deadline for the R it draws.
  giveUp_ = engine::Time::realtimeSinceStartup() + GiveUpAfter + SearchDelayMax;
}

void RoomSearch::WhenHubConnected(std::function<void()> action) {
  hubWait_.Cancel();
  // Here the action runs synchronously, before this method returns.
  if (HubConnected()) {
    action();
    return;
  }
  engine::Component* owner = owner_;
  // The handle is tested first because the page owns this object: once the page is gone,
  // searchNumber_ must not be read through `this`. The number is captured now, so a StopSearch
  // before the connection is made rejects the callback; one after it cancels hubWait_ instead.
  WSChat::StartConnect(
      [this, handle = engine::Handle<engine::Component>(owner), action = std::move(action), search = searchNumber_] {
        // A search stopped while the hub was away sends nothing more.
        if (!handle || search != searchNumber_) return;
        hubWait_ = engine::Timers::After(HubRestartWait, action, engine::TimeKind::Scaled, OwnerId(owner_));
      },
      {});
}

void RoomSearch::ScheduleSearch(std::function<void()> send) {
  // The same R serves both times. With R = 7 the request goes out after 7.5 s and the search gives
  // up after 52 s. The send runs on scaled time but the deadline on real time, so slowing the game
  // does not postpone the deadline.
  const float r = engine::Random::Range(SearchDelayMin, SearchDelayMax);
  searchStart_.Cancel();
  searchStart_ = engine::Timers::After(r + SearchSendAfter, std::move(send), engine::TimeKind::Scaled, OwnerId(owner_));
  giveUp_ = engine::Time::realtimeSinceStartup() + GiveUpAfter + r;
}

void RoomSearch::StopSearch() {
  // A connect callback cannot be cancelled here, so it is made stale by the new number.
  ++searchNumber_;
  giveUp_.reset();
  searchStart_.Cancel();
  hubWait_.Cancel();
}

bool RoomSearch::GiveUpDue() {
  if (!giveUp_ || engine::Time::realtimeSinceStartup() < *giveUp_) return false;
  // Cleared so that a caller asking every frame acts on the deadline only once.
  giveUp_.reset();
  return true;
}

bool RoomSearch::HasCode(const std::vector<std::string>& codes, std::string_view code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool RoomSearch::Followable(std::int64_t end) { return GameTimer::TimeLeftSeconds(end) >= FollowAtLeastSeconds; }

void RoomSearch::NotEnoughMediaPopup() {
  if (auto* popups = Popups()) {
    if (auto* popup = popups->AddPopup(PopupType::NotEnoughFansCoinsPopup)) {
      popup->SetTitle("jqw.popup.title.notEnoughMedia").HideButtons(true, false);
    }
  }
}

void RoomSearch::NotEnoughTokensPopup() {
  if (auto* popups = Popups()) {
    if (auto* popup = popups->AddPopup(PopupType::AlertPopup)) {
      popup->SetTitle("battle.solo.no_tokens").SetButtonLabels({}, "game.common.closebutton").HideButtons(true, false);
    }
  }
}

void RoomSearch::NetworkErrorAlert(bool withRetry, std::function<void()> retry) {
  auto* popups = Popups();
  auto* popup = popups ? popups->AddPopup(PopupType::AlertPopup) : nullptr;
  // If no popup can be had, nothing is shown and `retry` is dropped without being called.
  if (!popup) return;
  popup->SetTitle("jqw.popups.rooms.networkError");
  if (withRetry) {
    popup->SetButtonLabels("game.popups.sms.buttons.repeat", "game.common.closebutton").SetCallbacks(
        [retry = std::move(retry)] {
          // Calling an empty std::function throws, so a missing retry is tested for here.
          if (retry) retry();
        });
  } else {
    popup->SetButtonLabels({}, "game.common.closebutton").HideButtons(true, false);
  }
}

void RoomSearch::BreakQueueAlert(std::string_view titleKey, bool upperCase, std::function<void()> breakQueue) {
  auto* popups = Popups();
  auto* popup = popups ? popups->AddPopup(PopupType::AlertPopup) : nullptr;
  if (!popup) return;
  popup->SetTitle(titleKey)
      .SetButtonLabels("battle.solo.break_queue", "game.common.closebutton", upperCase)
      .SetCallbacks([breakQueue = std::move(breakQueue)] {
        if (breakQueue) breakQueue();
      });
}

void RoomSearch::ReloadGame() { GameRoot::ReloadGame(false); }

}  // namespace Tamvire::Game::Views
