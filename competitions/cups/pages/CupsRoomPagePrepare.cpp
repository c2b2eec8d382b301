// The preparation part of the cup rooms page (page CupPrepare).

#include <algorithm>
#include <functional>
#include <string>
#include <set>
#include <type_traits>

#include "competitions/cups/pages/CupPreparePage.h"
#include "competitions/cups/pages/CupsRoomPage.h"
#include "data/records/SlotPlayerView.h"
#include "data/records/competitions/TournamentOwnData.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/team/EPSController.h"
#include "game/team/PlayerTeamModel.h"
#include "matches/pages/MatchStyle.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "team/renderers/EcheloneFieldPlayer.h"
#include "team/renderers/EcheloneRenderer.h"
#include "team/renderers/EchelonePlayerRenderer.h"
#include "team/renderers/EchelonesFieldController.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Requests = Assets::Scripts::Network::KVServerRequests;
using BrelloqDraskel::Data::Enums::TournamentStateEnum;
using JQW::Application::Managers::DTOs::Tournaments::TournamentOwnData;
using Models::EPS::PlayerTeamModel;
using Renderers::EchelonePlayerRenderer;

std::string Locale(std::string_view key) {
  return ZRTools::Localization::LocaleManager::Instance().GetText(std::string(key));
}

// When the engine cannot apply the format, the unformatted text is returned, so a bad translation
// still shows on the label instead of leaving it empty.
template <class T>
std::string FormatText(std::string_view format, const T& value) {
  auto result = engine::TextFormat::Format(format, value);
  return result.ok() ? result.text : std::string(format);
}

}  // namespace

std::string CupsRoomPage::PowerText(double power) { return FormatText("{0:F0}", power); }

// The caller does not own the result, which belongs to the cup now held. Look it up again after
// `_cup` is replaced, as the replacement reply below does. It is null while there is no cup.
const CupsRoomPage::TournamentParticipant* CupsRoomPage::Own() const {
  return _cup ? TournamentOwnData::OwnParticipant(*_cup) : nullptr;
}

// The cup arrives as a shared pointer to a non-const Tournament, so dropping the const of the
// lookup and writing to the participant is allowed.
CupsRoomPage::TournamentParticipant* CupsRoomPage::OwnMutable() { return const_cast<TournamentParticipant*>(Own()); }

bool CupsRoomPage::IsReadyClicked() const {
  const TournamentParticipant* own = Own();
  return own && own->IsReady;
}

// Takes over a fresh state of the cup and brings the page in line with it. The opening request and
// the tactic reply both end here. Without an own participant or a built preparation page it stops
// after the overlays and the navigation, and draws no cards.
void CupsRoomPage::WSChatOnBeginTournamentPreparingMessage(std::shared_ptr<Tournament> cup) {
  if (!cup) return;
  // The give-up time is tested before the next line clears it. While one is set, the controller's
  // tactic replaces the remembered one; otherwise it only fills an empty one.
  if ((search_.GiveUpTime() || _tactic.empty()) && _epsController) _tactic = _epsController->Tactic.Id;
  search_.ClearGiveUp();
  _cup = std::move(cup);
  if (_rooms.mainCloseOverlay) _rooms.mainCloseOverlay->SetActive(false);
  if (_mainCloseOverlayDark) _mainCloseOverlayDark->SetActive(false);
  if (_rooms.lobby && _rooms.lobby->activeSelf()) search_.AnimateLeaveLobby();
  if (_rooms.tabs) _rooms.tabs->SetActive(true);
  // Only the rooms page moves on to the preparation. If the preparation is already shown, a new
  // state just redraws it, and a player on another page is not pulled away.
  if (ShownPage() == NavigationPageTypes::CupRooms) {
    if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(NavigationPageTypes::CupPrepare);
  }
  const TournamentParticipant* own = Own();
  if (!prepare_ || !own) return;
  if (prepare_->_prepareFootballPower) prepare_->_prepareFootballPower->text(PowerText(own->FootballPower));
  // The shown power becomes the base for the next comparison in AnimatePowerChange. A caller that
  // wants the change animated has to do it before calling this method.
  _prevFootballPower = own->FootballPower;
  // The button's interactable state doubles as the "not ready yet" flag, read by UpdateReadyLabel
  // and OnShowCastlingView. It is set before FillEchelons, which ends by writing the label from
  // it.
  if (prepare_->_prepareReady) prepare_->_prepareReady->interactable(!own->IsReady);
  FillEchelons();
}

// Reports through `done`: a text names the failure, an empty string means the page is open. The
// first two failures are reported before this method returns, the rest when the server answers.
void CupsRoomPage::OpenPreparation(std::function<void(const std::string& error)> done) {
  BindPrepare();
  if (!prepare_) {
    done("the cup preparation page is not built");
    return;
  }
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(NavigationPageTypes::CupPrepare);
  // The navigator may be absent or stay on another page, so the result is checked before the
  // server is asked.
  if (ShownPage() != NavigationPageTypes::CupPrepare) {
    done("the navigator did not show the cup preparation page");
    return;
  }
  Requests::CupCurrentState(
      [this, handle = engine::Handle<CupsRoomPage>(this), done = std::move(done)](const auto& reply) {
        // The answer can come after the page is destroyed. The handle is tested before the first
        // use of a member, and `done` is still told, so the caller is not left waiting.
        if (!handle) {
          done("the cup rooms page went away");
          return;
        }
        // A failed ask or a cup that is not preparing leaves the spinner.
        if (reply.IsSuccess() && reply.Data && reply.Data->State == TournamentStateEnum::Preparing) {
          WSChatOnBeginTournamentPreparingMessage(reply.Data);
        }
        // This also runs after a failed ask, so an empty error does not prove that a cup was
        // drawn.
        done({});
      },
      true);
}

// Writes the seconds left to the start into the button's caption. A start already passed is held
// at zero: 5 seconds late gives 0, not -5.
void CupsRoomPage::UpdateReadyLabel() {
  if (!_cup || !prepare_ || !prepare_->_prepareButtonText) return;
  // Past the start the second tick asks for the cup (one ask at a time);
  // asking here too would ask again on every answer that still says
  // preparing, without end.
  const std::int64_t left = std::max<std::int64_t>(0, GameTimer::TimeLeftSeconds(_cup->StartTime));
  // An enabled button still invites the player to get ready; a disabled or missing one shows the
  // waiting text with the same countdown.
  const bool enabled = prepare_->_prepareReady && prepare_->_prepareReady->interactable();
  prepare_->_prepareButtonText->text(
      FormatText(Locale(enabled ? "jqw.match.readyToCup" : "jqw.match.waitingToMatch"), left));
}

void CupsRoomPage::OnReadyClicked() {
  if (!_cup || _cup->State != TournamentStateEnum::Preparing) return;
  // The button is turned off only after the server agrees, so a failed request leaves it free to
  // be pressed again. The cup id is copied because `_cup` may be another cup by then.
  Requests::CupReadyToBattle(_cup->Id, [this, handle = engine::Handle<CupsRoomPage>(this), id = _cup->Id](const auto& reply) {
    if (!handle || !reply.IsSuccess()) return;
    if (prepare_ && prepare_->_prepareReady) prepare_->_prepareReady->interactable(false);
    if (_cup && _cup->Id == id) {
      // The local copy is marked at once, without waiting for the next cup state. From here on
      // IsReadyClicked is true and ShowTacticView refuses to open.
      if (TournamentParticipant* own = OwnMutable()) own->IsReady = true;
    }
    UpdateReadyLabel();
  });
}

// The tactic can be changed only until the player is ready. Closing has no such condition, so a
// view left open can still be dismissed.
void CupsRoomPage::ShowTacticView() {
  if (!prepare_ || IsReadyClicked()) return;
  if (prepare_->_mainCloseOverlayDark) prepare_->_mainCloseOverlayDark->SetActive(true);
  if (prepare_->_tacticOverlay) prepare_->_tacticOverlay->SetActive(true);
  if (prepare_->_tacticsView) prepare_->_tacticsView->SetActive(true);
}

void CupsRoomPage::CloseTacticView() {
  if (!prepare_) return;
  if (prepare_->_mainCloseOverlayDark) prepare_->_mainCloseOverlayDark->SetActive(false);
  if (prepare_->_tacticOverlay) prepare_->_tacticOverlay->SetActive(false);
  if (prepare_->_tacticsView) prepare_->_tacticsView->SetActive(false);
}

void CupsRoomPage::OnTacticSelected(const std::string& id) {
  if (!_cup) return;
  // The id is captured by value, since the caller's string may be gone when the answer arrives. On
  // failure the view stays open and the old tactic is kept.
  Requests::CupSetTactic(_cup->Id, id, [this, id, handle = engine::Handle<CupsRoomPage>(this)](const auto& reply) {
    if (!handle || !reply.IsSuccess() || !reply.Data) return;
    CloseTacticView();
    _tactic = id;
    // Has to come before the cup is taken over below: that call stores the new power as the
    // previous one, and the comparison would then find no change.
    if (const auto* own = TournamentOwnData::OwnParticipant(*reply.Data)) AnimatePowerChange(own->FootballPower);
    WSChatOnBeginTournamentPreparingMessage(reply.Data);
  });
}

// Plays the green trigger for a rise and the red one for a drop, then remembers the new value.
// Going from 500 to 520 is green, and a second call with 520 does nothing. The number itself is
// written by the callers.
void CupsRoomPage::AnimatePowerChange(double power) {
  if (!prepare_ || power == _prevFootballPower) return;
  if (prepare_->_footballPowerAnimator) {
    prepare_->_footballPowerAnimator->SetTrigger(power > _prevFootballPower ? "Green" : "Red");
  }
  _prevFootballPower = power;
  if (engine::Label* text = prepare_->_prepareFootballPower) {
    engine::GameObject& object = text->gameObject();
    // A punch still running is stopped and the scale put back to 1, so that quick changes in a row
    // do not start from a half-scaled label.
    engine::TweenManager::Instance().Kill(object.Id());
    object.localScale({1, 1, 1});
    engine::TweenPunchScale(&object, {1.03f, 1.03f, 1.03f}, 0.2f, 10, 1)->SetDelay(0.3f);
  }
}

// First half of a swap: remembers the player to be replaced, darkens the page and highlights the
// cards that may take the place. ShowPlayerCardsPage does the second half when a card is chosen.
void CupsRoomPage::OnShowCastlingView(Role role, engine::Guid id) {
  if (!prepare_ || ShownPage() != NavigationPageTypes::CupPrepare) return;
  // A disabled button means the player is already ready, and the line-up can no longer be changed.
  if (!prepare_->_prepareReady || !prepare_->_prepareReady->interactable()) return;
  _isCastling = true;
  _castlingTargetId = id;
  if (prepare_->_darkGo) prepare_->_darkGo->SetActive(true);
  // The reserve has its own dark cover, fitted to the holder each time the swap opens.
  if (prepare_->_darkReserveHolder && prepare_->ReserveCardsHolder) {
    prepare_->_darkReserveHolder->sizeDelta(prepare_->ReserveCardsHolder->sizeDelta());
    prepare_->_darkReserveHolder->anchoredPosition(prepare_->ReserveCardsHolder->anchoredPosition());
  }
  engine::GameObject* reserveOverlay =
      prepare_->_darkReserveHolder ? &prepare_->_darkReserveHolder->gameObject() : prepare_->_darkGo;
  for (EchelonePlayerRenderer* card : prepare_->ReserveCards) {
    if (!card->HighlightTarget(id, reserveOverlay)) card->HighlightIfNeed(role, reserveOverlay);
  }
  if (prepare_->echelonRenderer) {
    for (const auto& card : prepare_->echelonRenderer->_playerRenderers) {
      // Hidden cards have no player in this line-up, so they are passed over. The role is tried
      // only where HighlightTarget returns false.
      if (card && card->gameObject().activeSelf() && !card->HighlightTarget(id, prepare_->_darkGo)) {
        card->HighlightIfNeed(role, prepare_->_darkGo);
      }
    }
  }
}

// Also serves when no swap is open, as each step only resets state. The event goes out last, after
// the flag and the highlights are back to normal.
void CupsRoomPage::OnHideCastlingView() {
  if (prepare_ && prepare_->_darkGo) prepare_->_darkGo->SetActive(false);
  _isCastling = false;
  if (prepare_) {
    for (EchelonePlayerRenderer* card : prepare_->ReserveCards) card->RestoreHighlight();
    if (prepare_->echelonRenderer) {
      for (const auto& card : prepare_->echelonRenderer->_playerRenderers) {
        if (card) card->RestoreHighlight();
      }
    }
  }
  ZRTools::EventsSystem::EventsManager::Instance().Call(EchelonePlayerRenderer::HideCastlingButtonEvent);
}

// Second half of a swap: `model` comes in for the player remembered by OnShowCastlingView.
// Choosing that same player again sends nothing.
void CupsRoomPage::ShowPlayerCardsPage(std::shared_ptr<ISlotPlayer> model) {
  _justChangedId = engine::Guid();
  _justCastleId = engine::Guid();
  if (!_isCastling || !model || !_cup || model->Id() == _castlingTargetId) return;
  // Both ids are copied now, because another swap may change `_castlingTargetId` before the answer
  // comes.
  const engine::Guid newId = model->Id();
  const engine::Guid oldId = _castlingTargetId;
  Requests::CupReplacement(_cup->Id, newId, oldId,
                           [this, newId, oldId, handle = engine::Handle<CupsRoomPage>(this)](const auto& reply) {
    if (!handle || !reply.IsSuccess() || !reply.Data) return;
    _cup = reply.Data;
    // These two ids tell FillEchelons which cards get the effect, so they are set before it runs.
    // It clears them afterwards.
    _justCastleId = newId;
    _justChangedId = oldId;
    // The highlights are taken off before the redraw, while the old reserve cards still exist.
    OnHideCastlingView();
    if (const TournamentParticipant* own = Own()) {
      AnimatePowerChange(own->FootballPower);
      if (prepare_ && prepare_->_prepareFootballPower) prepare_->_prepareFootballPower->text(PowerText(own->FootballPower));
    }
    FillEchelons();
  });
}

// Redraws the whole line-up from the own participant: line cards, staff, effects, reserve, then
// the ready label. With no participant nothing is touched, so the spinner stays.
void CupsRoomPage::FillEchelons() {
  const TournamentParticipant* own = Own();
  if (!prepare_ || !own) return;
  std::vector<std::shared_ptr<ISlotPlayer>> lines;
  std::vector<std::shared_ptr<ISlotPlayer>> reserve;
  if (own->Players) {
    std::vector<std::shared_ptr<PlayerTeamModel>> players;
    for (const auto& player : *own->Players) {
      if (player) players.push_back(std::make_shared<PlayerTeamModel>(player));
    }
    // Players without a slot count as -1 and sort first; the stable sort keeps the given order
    // among equal slots.
    std::stable_sort(players.begin(), players.end(),
                     [](const auto& a, const auto& b) { return a->Slot().value_or(-1) < b->Slot().value_or(-1); });
    for (const auto& player : players) {
      // Slots 3 to 13 are the lines, everything else is the reserve. Slots 7, none, 3 and 14 sort
      // to none, 3, 7, 14: the lines get 3 and 7, the reserve gets the player without a slot and
      // 14.
      const int slot = player->Slot().value_or(-1);
      (slot >= 3 && slot <= 13 ? lines : reserve).push_back(player);
    }
  }
  if (auto* field = prepare_->echelonRenderer) {
    auto draw = [](const engine::Handle<EchelonePlayerRenderer>& card, std::shared_ptr<ISlotPlayer> model) {
      if (!card) return;
      card->gameObject().SetActive(model != nullptr);
      if (!model) return;
      // Read before the move below, which leaves `model` empty.
      const bool came = model->IsCame();
      card->SetData(std::move(model));
      card->SetCameStatus(came);
    };
    // Picks the first staff member that has a slot, wrapped so that a card can draw it like a
    // player. Null hides the card.
    auto firstPlaced = [](const auto& list) -> std::shared_ptr<ISlotPlayer> {
      if (!list) return nullptr;
      for (const auto& staff : *list) {
        using Staff = typename std::decay_t<decltype(*list)>::value_type::element_type;
        if (staff && staff->Slot) return std::make_shared<Network::Data::SlotPlayerView<Staff>>(staff);
      }
      return nullptr;
    };
    // The staff comes from the local team controller, not from the cup. The doctor and goalkeeper
    // trainer cards are kept hidden here.
    draw(field->_secondTrainerRenderer, _epsController ? firstPlaced(_epsController->PresidentsList) : nullptr);
    draw(field->_mainTrainerRenderer, _epsController ? firstPlaced(_epsController->TrainersList) : nullptr);
    draw(field->_doctorRenderer, nullptr);
    draw(field->_gkTrainerRenderer, nullptr);
    // Surplus line cards are hidden.
    for (std::size_t i = 0; i < field->_playerRenderers.size(); ++i) {
      // Cards are filled by position in the sorted list, not by slot number: with slots 3 and 5
      // only, the cards 0 and 1 are used.
      draw(field->_playerRenderers[i], i < lines.size() ? lines[i] : nullptr);
    }
    // Only line players are collected here; a swapped reserve player gets the effect in
    // FillReserveList.
    std::set<engine::Guid> changed;
    for (const auto& player : lines) {
      if (player->Id() == _justChangedId || player->Id() == _justCastleId) changed.insert(player->Id());
    }
    if (!changed.empty()) field->OnPlayEffects(changed);
  }
  if (_tactic.empty() && own->Tactic) _tactic = own->Tactic->Id;
  FillReserveList(reserve);
  // Cleared only after the reserve is filled, which still reads them. The next redraw then does
  // not repeat the effect.
  _justChangedId = engine::Guid();
  _justCastleId = engine::Guid();
  if (prepare_->EchelonesGO) prepare_->EchelonesGO->SetActive(true);
  if (prepare_->SpinnerGO) prepare_->SpinnerGO->SetActive(false);
  UpdateReadyLabel();
}

// Rebuilds the reserve from the template instead of reusing cards.
void CupsRoomPage::FillReserveList(const std::vector<std::shared_ptr<ISlotPlayer>>& players) {
  if (!prepare_) return;
  auto* controller = prepare_->fieldController;
  // The old cards leave the field controller's list before they are destroyed, or it would keep
  // entries for cards that are gone.
  for (EchelonePlayerRenderer* card : prepare_->ReserveCards) {
    if (controller && card->fieldPlayer) {
      auto& list = controller->FieldPlayerCards;
      list.erase(std::remove(list.begin(), list.end(), card->fieldPlayer), list.end());
    }
  }
  // Emptied even when there is no holder, so that the highlight loops do not reach old cards.
  prepare_->ReserveCards.clear();
  if (!prepare_->ReserveCardsHolder) return;
  for (engine::GameObject* child : prepare_->ReserveCardsHolder->gameObject().Children()) engine::Destroy(child);
  for (const auto& player : players) {
    engine::GameObject* copy =
        engine::Instantiate(prepare_->_cardTemplate, &prepare_->ReserveCardsHolder->gameObject()).Get();
    auto* card = copy ? copy->GetComponent<EchelonePlayerRenderer>() : nullptr;
    if (!card) continue;
    if (card->fieldPlayer) card->fieldPlayer->NeedToMocHierarchy = true;
    card->SetData(player);
    card->SetCameStatus(player->IsCame());
    if (player->Id() == _justChangedId || player->Id() == _justCastleId) card->PlayEffect();
    prepare_->ReserveCards.push_back(card);
    // Registers the new card with the field controller; the loop at the top undoes this on the
    // next fill.
    if (controller && card->fieldPlayer) {
      controller->FieldPlayerCards.push_back(card->fieldPlayer);
      controller->InitPlayerCard(card->fieldPlayer.Get());
    }
    // At the field's scale, so that the reserve reads like the lines.
    copy->localScale({MatchStyle::PrepareFieldScale, MatchStyle::PrepareFieldScale, 1});
  }
}

// The page's drag events are passed on to the reserve's scroll. All three stages must be
// forwarded, so that the scroll sees a complete drag.
void CupsRoomPage::BeginDrag(engine::PointerEventData& eventData) {
  if (prepare_ && prepare_->_reserveScroll) prepare_->_reserveScroll->OnBeginDrag(eventData);
}

void CupsRoomPage::Drag(engine::PointerEventData& eventData) {
  if (prepare_ && prepare_->_reserveScroll) prepare_->_reserveScroll->OnDrag(eventData);
}

void CupsRoomPage::EndDrag(engine::PointerEventData& eventData) {
  if (prepare_ && prepare_->_reserveScroll) prepare_->_reserveScroll->OnEndDrag(eventData);
}

}  // namespace Tamvire::Game::Views::Pages
