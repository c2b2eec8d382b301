/*
 * Shows one candidate's share of the votes and passes on the user's vote. Set paints the row at
 * zero and schedules Animate, which runs three tweens side by side: the bar's fill, the label's
 * slide along the bar and the counting percentage. Set and OnDestroy both cancel a pending start
 * and kill running tweens, so a row can be refilled or destroyed in the middle of its animation.
 * The vote goes through the rating controller, and only a refusal shows anything here.
 */
#include "admin/elections/ModeratorVoteItemRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RichText.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/sound/SoundManager.h"

namespace Tamvire::Game::Views::Elections {

using Controllers::RatingController;

float ModeratorVoteItemRenderer::Share(int votes, int totalVotes) {
  // Keeps the division away from zero. With 3 of 12 votes the share is 0.25, which PercentText
  // prints as "25%".
  if (totalVotes < 1) return 0;
  return static_cast<float>(votes) / static_cast<float>(totalVotes);
}

std::string ModeratorVoteItemRenderer::PercentText(float share) {
  return engine::TextFormat::Format("{0:F0}%", static_cast<double>(share) * 100.0).text;
}

void ModeratorVoteItemRenderer::Awake() {
  engine::Handle<ModeratorVoteItemRenderer> self(this);
  if (_voteButton) {
    _voteButton->onClick().AddListener([self] {
      if (self) self->OnVote();
    });
  }
}

void ModeratorVoteItemRenderer::OnDestroy() {
  start_.Cancel();
  KillTweens();
}

void ModeratorVoteItemRenderer::KillTweens() {
  for (engine::TweenPtr* tween : {&fill_, &move_, &count_}) {
    if (*tween) (*tween)->Kill();
    tween->reset();
  }
}

void ModeratorVoteItemRenderer::Set(const Model& model, int totalVotes) {
  model_ = model;
  share_ = Share(model.votes, totalVotes);
  // The club's name is another player's text: markup is shown, never applied.
  if (_name) _name->text(engine::EscapeRichText(model.team.name));
  _logo.Draw(model.team);
  if (_voteGraphic) _voteGraphic->color(model.votedByMe ? selectedColor : notSelectedColor);
  // The old tweens have to stop before the bar and label return to zero, or they would go on
  // writing their own values over the reset.
  KillTweens();
  if (_barFill) _barFill->fillAmount(0);
  if (_percent) {
    _percent->text("0%");
    if (auto* rect = engine::RectTransform::Of(&_percent->gameObject())) rect->anchoredPosition({0, 10});
  }
  // A second Set before the start has fired replaces it, so the row does not animate twice.
  start_.Cancel();
  engine::Handle<ModeratorVoteItemRenderer> self(this);
  start_ = engine::Timers::NextFrame(
      1,
      [self] {
        if (self) self->Animate();
      },
      engine::FramePoint::EndOfFrame);
}

void ModeratorVoteItemRenderer::Animate() {
  if (_barFill) fill_ = engine::TweenFillAmount(_barFill.Get(), share_, AnimationSeconds);
  if (_percent && _barFill) {
    auto* label = engine::RectTransform::Of(&_percent->gameObject());
    auto* bar = engine::RectTransform::Of(&_barFill->gameObject());
    auto* barParent = bar != nullptr && bar->gameObject().parent() != nullptr
                          ? engine::RectTransform::Of(bar->gameObject().parent())
                          : nullptr;
    if (label != nullptr && bar != nullptr) {
      // For a bar stretched inside a parent of fixed size, the two sizeDelta values add up to its
      // real width, for instance 400 + (-20) = 380. At share 0.5 a label 60 wide goes to 190 - 60
      // = 130; a small share is held at 0.
      const float width = (barParent != nullptr ? barParent->sizeDelta().x : 0) + bar->sizeDelta().x;
      const float x = std::max(0.0f, share_ * width - label->sizeDelta().x);
      move_ = engine::TweenAnchorPosX(label, x, AnimationSeconds);
    }
  }
  engine::Handle<engine::Label> percent = _percent;
  count_ = engine::TweenValue<float>(0.0f, share_, AnimationSeconds, [percent](float value) {
    if (percent) percent->text(PercentText(value));
  });
}

void ModeratorVoteItemRenderer::OnVote() {
  if (model_.votedByMe) return;
  Controllers::IGameRoot* root = GameRoot::Instance();
  auto* controller = root != nullptr ? root->GetController<RatingController>() : nullptr;
  if (controller == nullptr) return;
  // The callback captures nothing of the row, so a refusal is reported even if the row has gone. A
  // success changes nothing here: votedByMe and the colour follow with the next Set.
  controller->DoVote(model_.team.userId, [](bool success) {
    if (success) return;
    if (auto* popups = Tamvire::Game::Popups::PopupsManager::Instance()) {
      if (auto* popup = popups->AddPopup(PopupType::AlertPopup, true, true, false)) {
        popup->HideButtons(false, false).SetTitle(CanNotVoteKey);
      }
    }
  });
}

void ModeratorVoteItemRenderer::OnPointerClick(engine::PointerEventData* eventData) {
  if (eventData != nullptr && eventData->dragging) return;
  if (model_.team.userId.IsEmpty() || GameData::IsMyUserId(model_.team.userId)) return;
  if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX("click");
  ZRTools::EventsSystem::EventsManager::Instance().Call(RatingController::OnLeaderItemSelectedEvent, model_.team);
}

}  // namespace Tamvire::Game::Views::Elections
