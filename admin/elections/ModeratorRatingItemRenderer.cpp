/*
 * Fills the row of one elected moderator and keeps it current. Set copies the model, paints the
 * row and subscribes to the seconds event; each tick redraws the countdown until the authority
 * runs out and the row destroys its own object. Awake wires the like buttons to DoLike, which
 * sends through the team controller or, without a confirmed e-mail, calls a popup callback shared
 * by all rows. A click on the row goes out on the event bus, which leaves the reaction to the
 * listener.
 */
#include "admin/elections/ModeratorRatingItemRenderer.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RichText.h"
#include "game/team/TeamController.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "shell/settings/UISettings.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Elections {

using Controllers::RatingController;

namespace {

// A function-local static is built on first use, so the callback can be installed at any point of
// start-up, whatever the order of other files' statics.
ModeratorRatingItemRenderer::OpenEmailPopup& EmailPopup() {
  static ModeratorRatingItemRenderer::OpenEmailPopup open;
  return open;
}

}  // namespace

void ModeratorRatingItemRenderer::SetOpenEmailPopup(OpenEmailPopup open) { EmailPopup() = std::move(open); }

void ModeratorRatingItemRenderer::Awake() {
  engine::Handle<ModeratorRatingItemRenderer> self(this);
  if (_like) {
    _like->onClick().AddListener([self] {
      if (self) self->DoLike(true);
    });
  }
  if (_dislike) {
    _dislike->onClick().AddListener([self] {
      if (self) self->DoLike(false);
    });
  }
}

void ModeratorRatingItemRenderer::OnDestroy() {
  // Without the removal the seconds event would go on calling a destroyed row.
  if (listening_) GameTimer::OnSecondsChanged() -= engine::MakeDelegate(this, &ModeratorRatingItemRenderer::OnSecond);
  listening_ = false;
}

void ModeratorRatingItemRenderer::Set(const Model& model) {
  model_ = model;
  mine_ = !model.team.userId.IsEmpty() && GameData::IsMyUserId(model.team.userId);
  // The club's name is another player's text: markup is shown, never applied.
  if (_name) _name->text(engine::EscapeRichText(model.team.name));
  _logo.Draw(model.team);
  ShowLikes(model.likesCount);
  if (_selection) _selection->color(mine_ ? UISettings::ratingIsMe.ToColor() : OtherSelection);
  if (_like) _like->gameObject().SetActive(!mine_);
  if (_dislike) _dislike->gameObject().SetActive(!mine_);
  UpdateTimer();
  // Set may run again on the same row; the flag keeps it to one subscription, so a tick is not
  // handled twice.
  if (!listening_) {
    GameTimer::OnSecondsChanged() += engine::MakeDelegate(this, &ModeratorRatingItemRenderer::OnSecond);
    listening_ = true;
  }
}

void ModeratorRatingItemRenderer::UpdateTimer() {
  if (_timer) _timer->text(GameTimer::GetGameTimeStringLong(GameTimer::TimeLeftSeconds(model_.authorityEndAt)));
}

void ModeratorRatingItemRenderer::OnSecond() {
  UpdateTimer();
  // The limit is one second, not zero: with 0.4 s left the row goes on this tick. Clearing the
  // flag here makes OnDestroy skip a second removal.
  if (GameTimer::TimeLeftSecondsDouble(model_.authorityEndAt) < 1) {
    GameTimer::OnSecondsChanged() -= engine::MakeDelegate(this, &ModeratorRatingItemRenderer::OnSecond);
    listening_ = false;
    engine::Destroy(&gameObject());
  }
}

void ModeratorRatingItemRenderer::ShowLikes(int likes) {
  if (!_likes) return;
  _likes->text(std::to_string(likes));
  // A total of 0 takes LikesColor; only a negative one, such as -3, takes DislikesColor.
  _likes->color(likes >= 0 ? LikesColor : DislikesColor);
}

void ModeratorRatingItemRenderer::DoLike(bool upLike) {
  Controllers::IGameRoot* root = GameRoot::Instance();
  auto* team = root != nullptr ? root->GetController<Controllers::TeamController>() : nullptr;
  if (team == nullptr) return;
  const Models::EmailModel& email = team->EmailModel();
  if (email.Email.empty() || !email.Confirmed) {
    const auto mode = email.Email.empty() ? Account::SmsPopupMode::AttachAtSection : Account::SmsPopupMode::Verify;
    if (EmailPopup()) {
      EmailPopup()(mode);
    } else {
      engine::Log::Warning("ModeratorRatingItemRenderer: no e-mail popup is installed; the like is not sent");
    }
    return;
  }
  engine::Handle<ModeratorRatingItemRenderer> self(this);
  team->DoLike(model_.team.userId, "MODER", upLike, [self](const data::json::ValueRecord& answer) {
    // The answer can arrive after the row has removed itself. One without a total leaves the shown
    // count as it was.
    if (!self) return;
    if (const auto total = answer.GetInt("total")) self->ShowLikes(*total);
  });
}

void ModeratorRatingItemRenderer::OnPointerClick(engine::PointerEventData* eventData) {
  if (eventData != nullptr && eventData->dragging) return;
  if (mine_ || model_.team.userId.IsEmpty()) return;
  if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX("click");
  ZRTools::EventsSystem::EventsManager::Instance().Call(RatingController::OnLeaderItemSelectedEvent, model_.team);
}

}  // namespace Tamvire::Game::Views::Elections
