/*
 * Shows one waiting club and turns a tap on it into a request for that club's details. SetModel
 * keeps a copy of the model, and OnPointerClick later builds the event's payload from that copy.
 */
#include "competitions/older/CupUserWaitRenderer.h"

#include <memory>
#include <exception>
#include <string>

#include "competitions/cups/renderers/CupTeamItemRenderer.h"
#include "data/models/TeamInfoModel.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RichText.h"
#include "game/matches/AttackTeamModel.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Views::Renderers {

void CupUserWaitRenderer::SetModel(const Models::TournamentUserModel& model) {
  _model = model;
  // Position counts from zero, so 0 is shown as place 1.
  if (_place) _place->text(std::to_string(model.Position + 1));
  // Club names are other players' text: markup in them is shown, not applied.
  if (_name) _name->text(engine::EscapeRichText(model.Name));
  // The level does not come from the model: the format always receives the short label and the
  // "--" mark.
  if (_level) _level->text(engine::TextFormat::Format(LevelFormat, std::string(LevelShort), std::string(LevelUnknown)).text);
  CupTeamItemRenderer::ApplyLogo(_logo.Get(), model.LogoId, model.LogoColor, model.LogoSaturation);
}

void CupUserWaitRenderer::OnPointerClick(engine::PointerEventData* eventData) {
  // A null event passes this test and counts as a tap.
  if (eventData != nullptr && eventData->dragging) return;
  bool mine = false;
  try {
    mine = _model.IsMe();
  } catch (const std::exception& error) {
    // Before sign-in there is no own club to tell apart.
    engine::Log::Warning("CupUserWaitRenderer: {}", error.what());
    return;
  }
  if (mine) return;
  auto team = std::make_shared<Models::AttackTeamModel>();
  team->TeamInfo = std::make_shared<Models::TeamInfoModel>(_model.UserId);
  // The name is handed over raw; the escaping above serves this row's label alone.
  team->TeamInfo->Name(_model.Name);
  team->TeamInfo->Logo(_model.LogoId);
  team->TeamInfo->LogoColor(_model.LogoColor);
  team->TeamInfo->LogoSaturation(_model.LogoSaturation);
  ZRTools::EventsSystem::EventsManager::Instance().Call(CupTeamItemSelectedInfo, team);
}

}  // namespace Tamvire::Game::Views::Renderers
