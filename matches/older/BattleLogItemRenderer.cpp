/*
 * Draws one leaderboard row and opens the club's card when the row is tapped. SetData stores the
 * item and the controller that the later tap relies on, and IsOwnRow decides both the colours and
 * whether a tap does anything.
 */
#include "matches/older/BattleLogItemRenderer.h"

#include <exception>
#include <memory>
#include <string>

#include "engine/text/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "game/matches/AttackTeamModel.h"
#include "game/matches/MatchBattleController.h"
#include "matches/older/AreaPlayerRenderer.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/session/GameData.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views::Renderers {

void BattleLogItemRenderer::SetData(const LeaderboardItem& item, Controllers::MatchBattleController* controller) {
  _model = item;
  _battleController = controller;
  if (_num) _num->text(std::to_string(item.Num));
  // A club's name is its player's text: markup in it is shown, not applied.
  if (_name) _name->text(engine::EscapeRichText(item.Name));
  if (_wins) _wins->text(std::to_string(item.Wins));
  // With 12 scored and 9 conceded the text reads 12:9 (3); the difference turns negative when more
  // were conceded.
  if (_goals) _goals->text(engine::TextFormat::Format(GoalsFormat, item.Goals, item.GoalsPassed, item.Goals - item.GoalsPassed).text);
  AreaPlayerRenderer::TintLogo(_logo.Get(), item.LogoId, item.LogoColor, item.LogoSaturation);
  if (IsOwnRow()) {
    if (_bkg) _bkg->color(_selfColor);
    if (_num) _num->color(_selfTextColor);
    if (_name) _name->color(_selfTextColor);
  } else if (_bkg) {
    // Odd numbers get _whiteColor and even ones _transpColor, so neighbouring places differ.
    _bkg->color(item.Num % 2 != 0 ? _whiteColor : _transpColor);
  }
}

// If the id check throws, the row counts as another club's: it gets the alternating background and
// can be tapped.
bool BattleLogItemRenderer::IsOwnRow() const {
  try {
    return GameData::IsMyUserId(_model.Id);
  } catch (const std::exception&) {
    return false;
  }
}

void BattleLogItemRenderer::OnPointerClick(engine::PointerEventData*) {
  if (IsOwnRow() || _battleController == nullptr) return;
  if (auto* popups = Popups::PopupsManager::Instance()) popups->SetPreloadDelaySeconds(0);
  Controllers::MatchBattleController* controller = _battleController;
  // The club loads asynchronously and the row may be gone by then, so the callbacks hold a handle
  // and test it before using the row.
  engine::Handle<BattleLogItemRenderer> self(this);
  controller->LoadAttackTeamInfo(
      _model.Id,
      [self](Models::AttackTeamModel& loaded) {
        auto* popups = Popups::PopupsManager::Instance();
        Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::AttackTeamPopup) : nullptr;
        if (popup == nullptr) return;
        // The popup and its callback share this copy, so the data does not depend on the loader's
        // reference.
        auto team = std::make_shared<Models::AttackTeamModel>(loaded);
        popup->SetData(team).HideButtons(!team->IsCanChallenged(), false);
        popup->SetCallbacks([self, team] {
          if (!self || self->_battleController == nullptr) return;
          // Without team info the id falls back to that of the row's current item.
          const engine::Guid userId = team->TeamInfo ? team->TeamInfo->UserId() : self->_model.Id;
          // A forced match-info ask does not call back in this client.
          self->_battleController->GetMatchInfo(
              [userId] { ZRTools::EventsSystem::EventsManager::Instance().Call(EnemyTeamAttackEvent, userId); }, true,
              false);
        });
      },
      true, true, true);
}

}  // namespace Tamvire::Game::Views::Renderers
