/*
 * Fills a leaderboard row from one of two record kinds and turns a click on it into a selection
 * event. Common writes what both kinds share, then SetModel adds power and experience, or Set adds
 * the place counts. The record held at the moment of the click supplies the user id, so each
 * setter clears the other kind before storing its own. Labels that are not assigned are skipped.
 */
#include "common/renderers/RatingCaptainItemRenderer.h"

#include <cmath>
#include <string>

#include "common/renderers/RatingItemRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/RichText.h"
#include "shell/session/GameData.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/sound/SoundManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

void Write(const engine::Handle<engine::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

// Shows or hides the block a value text sits in.
void ShowBlock(const engine::Handle<engine::Label>& label, bool visible) {
  if (label && label->gameObject().parent()) label->gameObject().parent()->SetActive(visible);
}

}  // namespace

// Works for any record with these field names. Both uses are in this source file, so the
// template's definition need not be in the header.
template <class T>
void RatingCaptainItemRenderer::Common(const T& model, int row) {
  if (_selection) _selection->enabled(GameData::IsMyUserId(model.UserId));
  Write(_num, std::to_string(row));
  if (_face) {
    _face->SetCap();
    _face->SetRarity(model.Rarity);
    _face->SetFace(model.FaceOval, model.FaceHair, model.FaceEyes, model.FaceNose, model.FaceBeard, model.FaceLips,
                   model.FaceColor, model.Role);
  }
  Write(_level, model.CaptainLevel ? std::to_string(*model.CaptainLevel) : std::string());
  // Captain names are other players' text.
  Write(_name, engine::EscapeRichText(model.Name));
}

// A recycled row forgets the record of the other kind, so a click reports
// the captain on screen.
void RatingCaptainItemRenderer::SetModel(const CaptainsLookUpDto& model, int row) {
  _modelParty.reset();
  _model = model;
  Common(model, row);
  // An absent value hides the label's parent, so the old text left in the label is not seen.
  ShowBlock(_power, model.FootballPower.has_value());
  if (model.FootballPower) Write(_power, ::ExtensionMethods::FormatPower(*model.FootballPower));
  ShowBlock(_exp, model.CaptainExp.has_value());
  if (model.CaptainExp) Write(_exp, std::to_string(static_cast<long long>(std::llround(*model.CaptainExp))));
}

void RatingCaptainItemRenderer::Set(const CaptainLeaderLookup& model, int row) {
  _model.reset();
  _modelParty = model;
  Common(model, row);
  Write(_place1, std::to_string(model.Place1));
  Write(_place2, std::to_string(model.Place2));
  Write(_place3, std::to_string(model.Place3));
}

void RatingCaptainItemRenderer::PlayAppear(float delay) {
  // Starting from zero width and height keeps the row unseen through the delay, after which it
  // grows to full size in 0.2 seconds.
  gameObject().localScale({0, 0, 1});
  engine::TweenScale(&gameObject(), {1, 1, 1}, 0.2f)->SetDelay(delay);
}

void RatingCaptainItemRenderer::OnPointerClick(engine::PointerEventData* eventData) {
  if (eventData && eventData->dragging) return;
  const float now = engine::Time::realtimeSinceStartup();
  if (now < _doubleClickTrick) return;
  // Set before the record is examined, so a click on the user's own row also starts the guard
  // period, while a drag, which returned earlier, does not.
  _doubleClickTrick = now + RatingItemRenderer::DoubleClickGuard;
  engine::Guid userId;
  if (_model) {
    userId = _model->UserId;
  } else if (_modelParty) {
    userId = _modelParty->UserId;
  } else {
    return;
  }
  if (GameData::IsMyUserId(userId)) return;
  if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX("click");
  ZRTools::EventsSystem::EventsManager::Instance().Call<engine::Guid, bool, bool>(
      RatingItemRenderer::OnLeaderItemSelectedEvent, userId, true, false);
}

}  // namespace Tamvire::Game::Views::Renderers
