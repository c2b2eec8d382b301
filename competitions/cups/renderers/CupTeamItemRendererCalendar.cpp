/*
 * Fills one calendar row from a tournament participant and opens that participant's club on a tap.
 * SetModel keeps a copy of the record, writes the labels and logo, and then starts or stops the
 * spinner. OnPointerClick later reads the user id from that copy, so a row without a model ignores
 * taps.
 */
#include "competitions/cups/renderers/CupTeamItemRendererCalendar.h"

#include "competitions/cups/CupsStyle.h"
#include "competitions/cups/renderers/CupTeamItemRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RichText.h"
#include "toolkit/effects/LogoImage.h"

namespace Tamvire::Game::Views::Renderers {

void CupTeamItemRendererCalendar::SetModel(const TournamentParticipant& model, int position, bool isSpinner,
                                           const std::string& score) {
  _model = model;
  if (counterLabel) counterLabel->text(std::to_string(position));
  if (_name) _name->text(engine::EscapeRichText(model.TeamName));
  if (_score) {
    _score->text(score);
    _score->enabled(!isSpinner);
  }
  CupTeamItemRenderer::ApplyLogo(_logo.Get(), model.LogoId, model.LogoColor, model.LogoSaturation);
  if (!_spinner) return;
  _spinner->SetActive(isSpinner);
  // SetModel can run again on the same row, so the endless tween of the last call is killed and
  // the angle set back to zero before a new one may start.
  if (_spinnerTween) _spinnerTween->Kill();
  _spinnerTween.reset();
  _spinner->localEulerAngles({0, 0, 0});
  if (!isSpinner) return;
  // Half a turn every 0.7 s, each loop starting where the last one ended.
  auto tween = engine::TweenRotate(_spinner.Get(), {0, 0, CupsStyle::SpinnerTurn}, CupsStyle::SpinnerSeconds);
  tween->SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Incremental);
  _spinnerTween = tween;
}

void CupTeamItemRendererCalendar::OnPointerClick(engine::PointerEventData* eventData) {
  if (!_model || !_model->UserId) return;
  // A pointer released at the end of a drag is not a tap.
  if (eventData && eventData->dragging) return;
  CupTeamItemRenderer::OpenEnemy(*_model->UserId);
}

}  // namespace Tamvire::Game::Views::Renderers
