// The preparation and result parts of the matches page.

#include <algorithm>
#include <functional>
#include <string>
#include <set>
#include <type_traits>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/TextCase.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "matches/pages/MatchPreparePage.h"
#include "matches/pages/MatchStyle.h"
#include "matches/pages/PvpMatchPage.h"
#include "matches/pages/PvpRoomPage.h"
#include "matches/views/MatchResultPopup.h"
#include "matches/views/PrepareCard.h"
#include "data/records/SlotPlayerView.h"
#include "team/renderers/EcheloneRenderer.h"
#include "team/renderers/EchelonePlayerRenderer.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "game/team/EPSController.h"
#include "game/team/PlayerTeamModel.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Requests = Assets::Scripts::Network::KVServerRequests;
using JQW::Application::Managers::DTOs::Battles::MatchState;
using JQW::Application::Managers::DTOs::Battles::Participant;
using Models::EPS::PlayerTeamModel;
using Style = MatchStyle;

// Raised at the end of OnHideCastlingView, after the flag, the shade and the card highlights have
// been reset, so a listener sees castling mode already over.
constexpr std::string_view kHideCastlingButton = "HideCastlingButton";

std::string Locale(std::string_view key) {
  return ZRTools::Localization::LocaleManager::Instance().GetText(std::string(key));
}

// A pattern that fails to format is returned as it stands, so a faulty translation shows its raw
// placeholder on the label instead of leaving it blank.
template <class T>
std::string FormatText(std::string_view format, const T& value) {
  auto result = engine::TextFormat::Format(format, value);
  return result.ok() ? result.text : std::string(format);
}

// With no navigator this does nothing and reports nothing. A caller that must know the outcome
// compares ShownPage() afterwards, as OpenPreparation does.
void Navigate(NavigationPageTypes page) {
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(page);
}

}  // namespace

// The result points into _match, so it is good only while that match is held: fetch it again after
// _match is replaced or reset. It is null without a match, without a participant list, when nobody
// is signed in, or when the user is not among the participants.
const Participant* PvpRoomPage::Viewer() const {
  if (!_match || !_match->Players) return nullptr;
  const std::optional<engine::Guid> me = PvpMatchPage::SignedInUserId();
  for (const auto& player : *_match->Players) {
    if (player && player->UserId && me && *player->UserId == *me) return player.get();
  }
  return nullptr;
}

// Reads the participant's flag, not the button. OnReadyClicked sets that flag after the server
// accepts, and without a viewer the answer is false.
bool PvpRoomPage::IsReadyClicked() const {
  const Participant* viewer = Viewer();
  return viewer && viewer->IsReady;
}

// The reverse is split in two: EnterPreparation brings the two buttons back, and FillEchelons
// shows the lines and stops the spinner.
void PvpRoomPage::ShowPreparationWaiting() {
  if (!prepare_) return;
  // Until a preparing match fills it the page shows the lines' spinner
  // only: the team's field without the match's lines, a ready button
  // without a countdown and a tactic button with no match to set it for
  // would be controls that do nothing.
  if (prepare_->EchelonesGO) prepare_->EchelonesGO->SetActive(false);
  if (prepare_->SpinnerGO) prepare_->SpinnerGO->SetActive(true);
  if (prepare_->_prepareReady) prepare_->_prepareReady->gameObject().SetActive(false);
  if (prepare_->_prepareTacticButton) prepare_->_prepareTacticButton->gameObject().SetActive(false);
}

// Each path ends in one call of done. A non-empty text means the page could not be shown; an empty
// one means it is shown, whether or not a preparing match was found.
void PvpRoomPage::OpenPreparation(std::function<void(const std::string& error)> done) {
  BindPrepare();
  if (!prepare_) {
    done("the preparation page is not built");
    return;
  }
  // A match already in preparation keeps its filled view. Otherwise the page is put into waiting
  // before it is navigated to, so lines left from an earlier match do not appear first.
  if (!_match || _match->State != MatchState::Preparing) ShowPreparationWaiting();
  Navigate(NavigationPageTypes::MatchPrepare);
  // Navigate returns no result, so the page now shown is the only evidence that it worked.
  if (ShownPage() != NavigationPageTypes::MatchPrepare) {
    done("the navigator did not show the preparation page");
    return;
  }
  // The reply may arrive after this object is destroyed. The handle is therefore tested before any
  // member is touched, and done is still told in that case.
  Requests::PvpCurrentState(
      [this, handle = engine::Handle<PvpRoomPage>(this), done = std::move(done)](const auto& reply) {
        if (!handle) {
          done("the matches page went away");
          return;
        }
        // A failed ask or no preparing match leaves the page waiting.
        if (reply.IsSuccess() && reply.Data && reply.Data->State == MatchState::Preparing &&
            RoomSearch::Followable(reply.Data->EndBattleTime)) {
          // OnTacticSelected passes its reply to this same handler, so both ways of receiving a
          // preparing match are treated alike.
          WSChatOnBeginMatchPreparingMessage(reply.Data);
        }
        done({});
      },
      true);
}

// Both buttons are switched on before the viewer is looked up, so they appear even when the user
// is not a participant. In that case the method stops before FillEchelons, and the spinner keeps
// its state.
void PvpRoomPage::EnterPreparation() {
  if (!prepare_) return;
  // A preparing match is held: ready and the tactic apply to it.
  if (prepare_->_prepareReady) prepare_->_prepareReady->gameObject().SetActive(true);
  if (prepare_->_prepareTacticButton) prepare_->_prepareTacticButton->gameObject().SetActive(true);
  const Participant* viewer = Viewer();
  if (!viewer) return;
  if (prepare_->_prepareFootballPower) prepare_->_prepareFootballPower->text(FormatText("{0:F0}", viewer->FootballPower));
  // This is the baseline AnimatePowerChange compares with. Setting it along with the text means
  // the first value shown plays neither the rise nor the fall animation.
  _prevFootballPower = viewer->FootballPower;
  // The button's interactable state doubles as the local "not ready yet" mark: OnTikTak picks its
  // text by it and OnShowCastlingView refuses castling without it.
  if (prepare_->_prepareReady) prepare_->_prepareReady->interactable(!viewer->IsReady);
  FillEchelons();
}

// Besides the regular tick, FillEchelons calls this directly, so it must work in any state. It may
// replace or drop _match, and pointers taken from Viewer() must not be used after it.
void PvpRoomPage::OnTikTak() {
  // Comes before the match test, so that a search can be given up while no match is held.
  if (search_.GiveUpDue()) OnCancelSearching();
  if (!_match) return;
  if (_match->State == MatchState::Preparing) {
    const std::int64_t left = GameTimer::TimeLeftSeconds(_match->StartTime);
    // Zero still counts as time left: the label shows 0, and only from -1 on is the current match
    // asked for instead of updating the text.
    if (left < 0) {
      CheckCurrentMatch(true);
      return;
    }
    if (prepare_ && prepare_->_prepareButtonText) {
      // A button that can no longer be pressed means the viewer is ready, so the countdown uses
      // the waiting text; otherwise it uses the text that invites a press.
      const bool ready = prepare_->_prepareReady && !prepare_->_prepareReady->interactable();
      prepare_->_prepareButtonText->text(
          FormatText(Locale(ready ? "jqw.match.waitingToMatch" : "jqw.match.readyToMatch"), left));
    }
  } else if (_match->State == MatchState::InProgress && GameTimer::TimeLeftSeconds(_match->EndBattleTime) < 1) {
    // Regular time is up, but a shootout may still be playing. With 12 seconds of it left the
    // match stays held, and the first tick that finds 0 drops it.
    auto* live = engine::GameObject::FindObjectOfType<PvpMatchPage>(true);
    if (live && live->LeftSecondBullites() > 0) return;
    _match.reset();
    // Only a user still looking at the match page is moved; on other pages the match is dropped
    // quietly.
    if (ShownPage() == NavigationPageTypes::Match) Navigate(NavigationPageTypes::Matches);
  }
}

// _readySending blocks a second request until the first is answered. The guard is asked only when
// no request is under way, so taps during sending do not reach it.
void PvpRoomPage::OnReadyClicked() {
  if (!_match || _match->State != MatchState::Preparing) return;
  if (_readySending || !_readyGuard.Allow()) return;
  _readySending = true;
  // The id is captured because another match may be held when the reply arrives; only the match
  // that was asked about has its viewer marked ready.
  Requests::PvpReadyToBattle(_match->Id, [this, handle = engine::Handle<PvpRoomPage>(this),
                                          id = _match->Id](const auto& reply) {
    if (!handle) return;
    // Cleared before the success check, so a refused request can be tried again.
    _readySending = false;
    if (!reply.IsSuccess()) return;
    if (prepare_ && prepare_->_prepareReady) prepare_->_prepareReady->interactable(false);
    // The viewer is marked ready; a preparation without participants has no one to mark.
    if (_match && _match->Id == id && _match->Players) {
      const Participant* viewer = Viewer();
      // Viewer() gives a const pointer, so the list is walked again to reach the same participant,
      // matched by address, through a pointer that can be written.
      for (const auto& player : *_match->Players) {
        if (player && player.get() == viewer) player->IsReady = true;
      }
    }
  });
}

// Refused once the viewer is ready. The shade and the view are switched on together here and off
// together in CloseTacticView.
void PvpRoomPage::ShowTacticView() {
  if (!prepare_ || IsReadyClicked()) return;
  if (prepare_->_mainCloseOverlayDark) prepare_->_mainCloseOverlayDark->SetActive(true);
  if (prepare_->_tacticOverlay) prepare_->_tacticOverlay->SetActive(true);
  if (prepare_->_tacticsView) prepare_->_tacticsView->SetActive(true);
}

void PvpRoomPage::CloseTacticView() {
  if (!prepare_) return;
  if (prepare_->_mainCloseOverlayDark) prepare_->_mainCloseOverlayDark->SetActive(false);
  if (prepare_->_tacticOverlay) prepare_->_tacticOverlay->SetActive(false);
  if (prepare_->_tacticsView) prepare_->_tacticsView->SetActive(false);
}

// Nothing changes until the server confirms: after a failed request the view stays open and
// _tactic keeps its value.
void PvpRoomPage::OnTacticSelected(const std::string& id) {
  if (!_match) return;
  Requests::PvpSetTactic(_match->Id, id, [this, id, handle = engine::Handle<PvpRoomPage>(this)](const auto& reply) {
    if (!handle || !reply.IsSuccess() || !reply.Data) return;
    CloseTacticView();
    _tactic = id;
    _match = reply.Data;
    // Viewer() must read the new match, so _match is replaced first. The comparison also needs the
    // old _prevFootballPower, which EnterPreparation overwrites, so it is made before the match is
    // handed on.
    if (const Participant* viewer = Viewer()) AnimatePowerChange(viewer->FootballPower);
    WSChatOnBeginMatchPreparingMessage(_match);
  });
}

// Going from 1500 to 1540 triggers "Green", from 1540 to 1500 "Red", and an equal value does
// nothing. The number itself is not written here; that is left to the callers.
void PvpRoomPage::AnimatePowerChange(double power) {
  if (!prepare_ || power == _prevFootballPower) return;
  if (prepare_->_footballPowerAnimator) prepare_->_footballPowerAnimator->SetTrigger(power > _prevFootballPower ? "Green" : "Red");
  _prevFootballPower = power;
  if (engine::Label* text = prepare_->_prepareFootballPower) {
    engine::GameObject& object = text->gameObject();
    // A punch still running is stopped and the scale put back to 1 first. Otherwise a second
    // change during the animation would start from a half-grown label and could leave it at the
    // wrong size.
    engine::TweenManager::Instance().Kill(object.Id());
    object.localScale({1, 1, 1});
    engine::TweenPunchScale(&object, {1.03f, 1.03f, 0}, 0.2f, 10, 1)->SetDelay(0.3f);
  }
}

// Starts castling mode for one player. The id is kept as the player to be replaced, and
// ShowPlayerCardsPage supplies the other half of the swap. A viewer who is already ready cannot
// enter it.
void PvpRoomPage::OnShowCastlingView(Role role, engine::Guid id) {
  if (!prepare_ || ShownPage() != NavigationPageTypes::MatchPrepare) return;
  if (!prepare_->_prepareReady || !prepare_->_prepareReady->interactable()) return;
  _isCastling = true;
  _castlingTargetId = id;
  if (prepare_->_darkGo) prepare_->_darkGo->SetActive(true);
  for (auto* cards : {&prepare_->ReserveCards, &prepare_->LineCards}) {
    for (PrepareCard* card : *cards) {
      // The target's own card is marked first, and the role test is applied only to cards that did
      // not match it, so the target keeps its own kind of highlight.
      card->HighlightTarget(id);
      if (!card->Highlighted()) card->HighlightIfNeed(role);
    }
  }
}

// The flag is cleared and the event raised even without a preparation page. _castlingTargetId
// keeps its old value, which is harmless because it is read only while _isCastling is set.
void PvpRoomPage::OnHideCastlingView() {
  if (prepare_ && prepare_->_darkGo) prepare_->_darkGo->SetActive(false);
  _isCastling = false;
  if (prepare_) {
    for (auto* cards : {&prepare_->ReserveCards, &prepare_->LineCards}) {
      for (PrepareCard* card : *cards) card->RestoreHighlight();
    }
  }
  ZRTools::EventsSystem::EventsManager::Instance().Call(kHideCastlingButton);
}

// In castling mode a tapped card asks the server to put that player in the target's place; outside
// it, or on the target itself, the tap only clears the marks of the last swap.
void PvpRoomPage::ShowPlayerCardsPage(std::shared_ptr<ISlotPlayer> model) {
  _justChangedId = engine::Guid();
  _justCastleId = engine::Guid();
  if (!_isCastling || !model || !_match || model->Id() == _castlingTargetId) return;
  const engine::Guid newId = model->Id();
  // Copied because _castlingTargetId may name another player by the time the reply arrives.
  const engine::Guid oldId = _castlingTargetId;
  Requests::PvpReplacement(_match->Id, newId, oldId,
                           [this, newId, oldId, handle = engine::Handle<PvpRoomPage>(this)](const auto& reply) {
    if (!handle || !reply.IsSuccess() || !reply.Data) return;
    _match = reply.Data;
    // Both ids must be set before FillEchelons, which uses them to mark the swapped players and
    // then clears them.
    _justCastleId = newId;
    _justChangedId = oldId;
    // Highlights are restored while the old cards still exist; FillEchelons below destroys and
    // rebuilds them.
    OnHideCastlingView();
    if (const Participant* viewer = Viewer()) {
      AnimatePowerChange(viewer->FootballPower);
      if (prepare_ && prepare_->_prepareFootballPower) {
        prepare_->_prepareFootballPower->text(FormatText("{0:F0}", viewer->FootballPower));
      }
    }
    FillEchelons();
  });
}

// Rebuilds the whole team view from the viewer's participant entry: players are sorted by slot,
// split into lines and reserve, then drawn. Without a viewer the page is left as it is.
void PvpRoomPage::FillEchelons() {
  const Participant* viewer = Viewer();
  if (!prepare_ || !viewer) return;
  std::vector<std::shared_ptr<ISlotPlayer>> lines;
  std::vector<std::shared_ptr<ISlotPlayer>> reserve;
  if (viewer->Players) {
    std::vector<std::shared_ptr<PlayerTeamModel>> players;
    for (const auto& player : *viewer->Players) {
      if (player) players.push_back(std::make_shared<PlayerTeamModel>(player));
    }
    // A player without a slot sorts as -1, ahead of the rest, and the stable sort keeps players
    // with equal slots in the order received.
    std::stable_sort(players.begin(), players.end(),
                     [](const auto& a, const auto& b) { return a->Slot().value_or(-1) < b->Slot().value_or(-1); });
    for (const auto& player : players) {
      const int slot = player->Slot().value_or(-1);
      (slot >= 3 && slot <= 13 ? lines : reserve).push_back(player);
    }
  }
  if (auto* field = prepare_->echelonRenderer) {
    // The team's field: line card i shows line player i, the second-trainer
    // card the club's first president with a slot, the main-trainer card its
    // first trainer with a slot.
    auto draw = [](const engine::Handle<Renderers::EchelonePlayerRenderer>& card, std::shared_ptr<ISlotPlayer> model) {
      if (!card) return;
      // A card with no model is switched off, so it does not go on showing the player it had
      // before.
      card->gameObject().SetActive(model != nullptr);
      if (model) card->SetData(std::move(model));
    };
    auto firstPlaced = [](const auto& list) -> std::shared_ptr<ISlotPlayer> {
      if (!list) return nullptr;
      for (const auto& staff : *list) {
        using Staff = typename std::decay_t<decltype(*list)>::value_type::element_type;
        if (staff && staff->Slot) return std::make_shared<Network::Data::SlotPlayerView<Staff>>(staff);
      }
      return nullptr;
    };
    draw(field->_secondTrainerRenderer, _epsController ? firstPlaced(_epsController->PresidentsList) : nullptr);
    draw(field->_mainTrainerRenderer, _epsController ? firstPlaced(_epsController->TrainersList) : nullptr);
    draw(field->_doctorRenderer, nullptr);
    draw(field->_gkTrainerRenderer, nullptr);
    // Cards beyond the last line player receive no model and are hidden.
    for (std::size_t i = 0; i < field->_playerRenderers.size(); ++i) {
      draw(field->_playerRenderers[i], i < lines.size() ? lines[i] : nullptr);
    }
    std::set<engine::Guid> changed;
    for (const auto& player : lines) {
      if (player->Id() == _justChangedId || player->Id() == _justCastleId) changed.insert(player->Id());
    }
    if (!changed.empty()) field->OnPlayEffects(changed);
  }
  auto fill = [this](const std::vector<std::shared_ptr<ISlotPlayer>>& players, engine::RectTransform* holder,
                     std::vector<PrepareCard*>& cards) {
    // The card pointers are dropped along with their objects, before the holder is tested, so the
    // list never keeps a destroyed card for the highlight loops to touch.
    for (PrepareCard* card : cards) engine::Destroy(&card->gameObject());
    cards.clear();
    if (!holder) return;
    for (const auto& player : players) {
      engine::GameObject* copy = engine::Instantiate(prepare_->_cardTemplate, &holder->gameObject()).Get();
      auto* card = copy ? copy->GetComponent<PrepareCard>() : nullptr;
      if (!card) continue;
      const bool changed = player->Id() == _justChangedId || player->Id() == _justCastleId;
      card->SetData(player, changed);
      copy->localScale({1, 1, 1});
      cards.push_back(card);
    }
  };
  // Plain cards stand in for the lines only when the team's field is absent, the same condition
  // under which BuildPrepare creates LinesHolder.
  if (!prepare_->echelonRenderer) fill(lines, prepare_->LinesHolder, prepare_->LineCards);
  // Taken from the server only while nothing is chosen locally, so a later refill does not
  // overwrite the user's choice.
  if (_tactic.empty() && viewer->Tactic) _tactic = viewer->Tactic->Id;
  // Must run before the two ids are cleared below, since the reserve cards are marked by them too.
  FillReserveList(reserve);
  _justChangedId = engine::Guid();
  _justCastleId = engine::Guid();
  if (prepare_->EchelonesGO) prepare_->EchelonesGO->SetActive(true);
  if (prepare_->SpinnerGO) prepare_->SpinnerGO->SetActive(false);
  // Writes the countdown at once instead of at the next tick. It stays last because it can drop
  // the match that viewer points into.
  OnTikTak();
}

// The caller must have checked prepare_. The marks for freshly swapped players come from
// _justChangedId and _justCastleId, so these must still be set.
void PvpRoomPage::FillReserveList(const std::vector<std::shared_ptr<ISlotPlayer>>& players) {
  for (PrepareCard* card : prepare_->ReserveCards) engine::Destroy(&card->gameObject());
  prepare_->ReserveCards.clear();
  if (!prepare_->ReserveCardsHolder) return;
  for (const auto& player : players) {
    engine::GameObject* copy = engine::Instantiate(prepare_->_cardTemplate, &prepare_->ReserveCardsHolder->gameObject()).Get();
    auto* card = copy ? copy->GetComponent<PrepareCard>() : nullptr;
    if (!card) continue;
    card->SetData(player, player->Id() == _justChangedId || player->Id() == _justCastleId);
    copy->localScale({1, 1, 1});
    prepare_->ReserveCards.push_back(card);
  }
}

// The begin, move and end of a drag all have to reach the scroll view, which follows the gesture
// as one sequence; leaving one out would break the scrolling.
void PvpRoomPage::BeginDrag(engine::PointerEventData& eventData) {
  if (prepare_ && prepare_->_reserveScroll) prepare_->_reserveScroll->OnBeginDrag(eventData);
}

void PvpRoomPage::Drag(engine::PointerEventData& eventData) {
  if (prepare_ && prepare_->_reserveScroll) prepare_->_reserveScroll->OnDrag(eventData);
}

void PvpRoomPage::EndDrag(engine::PointerEventData& eventData) {
  if (prepare_ && prepare_->_reserveScroll) prepare_->_reserveScroll->OnEndDrag(eventData);
}

// Puts the viewer's side first: the larger count for a win, the smaller for a loss. Goals of 2 and
// 5 give "5:2" for a win and "2:5" for a loss, whichever player scored them. A missing count is
// written as nothing.
std::string PvpRoomPage::ScoreText(const CompleteMatchResultModel& result, bool win) {
  const auto first = result.FirstPlayerGoals;
  const auto second = result.SecondPlayerGoals;
  auto text = [](std::optional<int> goals) { return goals ? std::to_string(*goals) : std::string(); };
  const bool both = first && second;
  std::string score;
  if (win) {
    score = both && *second < *first ? text(first) + ":" + text(second) : text(second) + ":" + text(first);
  } else {
    score = both && *first < *second ? text(first) + ":" + text(second) : text(second) + ":" + text(first);
  }
  // A result flagged IsBullites gets the letter after the score, as in "5:4Б"; a missing flag
  // counts as false.
  return score + (result.IsBullites.value_or(false) ? "Б" : "");
}

void PvpRoomPage::OnMatchWinHandler(std::shared_ptr<CompleteMatchResultModel> result) { ShowResult(std::move(result), true); }

void PvpRoomPage::OnMatchLooseHandler(std::shared_ptr<CompleteMatchResultModel> result) {
  ShowResult(std::move(result), false);
}

void PvpRoomPage::ShowResult(std::shared_ptr<CompleteMatchResultModel> result, bool win) {
  if (!result) return;
  auto* live = engine::GameObject::FindObjectOfType<PvpMatchPage>(true);
  if (_match && live && live->IsBullites()) {
    // The shootout is still on the live page: the result waits for its end.
    engine::Timers::After(static_cast<float>(live->LeftSecondBullites()),
                          [this, result, win] { ShowResult(result, win); }, engine::TimeKind::Scaled, gameObject().Id());
    return;
  }
  // Dropped before navigation, so neither the tick nor the page shown next still finds the
  // finished match.
  _match.reset();
  const NavigationPageTypes shown = ShownPage();
  if (shown == NavigationPageTypes::Match || shown == NavigationPageTypes::MatchPrepare) {
    Navigate(NavigationPageTypes::Matches);
  } else if (shown == NavigationPageTypes::Matches && _rooms.roomsBlock) {
    _rooms.roomsBlock->SetActive(true);
  }
  // A hidden result suppresses the popup only; by now the match has been dropped and the page
  // changed.
  if (result->Hidden.value_or(false)) return;
  const std::string score = ScoreText(*result, win);
  using Holder = MatchResultPopup::Holder;
  // Each table pairs a holder name with its wanted state. The names must match those created by
  // PvpRoomPageTemplate::BuildResultPopup, where all holders start switched off.
  if (win) {
    MatchResultPopup::Open(true, score,
                           {Holder{"FullBackWin", true}, Holder{"FullBackLoose", false}, Holder{"BackWin", true},
                            Holder{"BackLoose", false}, Holder{"Bullites1", false}, Holder{"Bullites2", false},
                            Holder{"Bullites3", false}, Holder{"WinMatchIcon", true}, Holder{"WinRatingIcon", false},
                            Holder{"LoseMatchIcon", true}, Holder{"LoseRatingIcon", false}, Holder{"Rays", true}});
    return;
  }
  Popups::IPopup* popup = MatchResultPopup::Open(
      false, score,
      {Holder{"PenaltyBox", true}, Holder{"FullBackWin", false}, Holder{"FullBackLoose", true}, Holder{"BackWin", false},
       Holder{"BackLoose", true}, Holder{"Bullites1G", false}, Holder{"Bullites2G", false}, Holder{"Bullites3G", false},
       Holder{"WinMatchIcon", true}, Holder{"WinRatingIcon", false}, Holder{"LoseMatchIcon", true},
       Holder{"LoseRatingIcon", false}, Holder{"Rays", true}});
  if (popup == nullptr) return;
  const int zeros[] = {0, 0};
  popup->SetTextIconControls(std::span<const int>(zeros));
}

}  // namespace Tamvire::Game::Views::Pages
