/*
 * Fills one calendar row from either of two cup models and keeps its score, play mark and
 * countdown bar in step with the current round. Both SetModel overloads stop the running bar,
 * store the model, write the texts and end in UpdateRound, which compares the row's round with the
 * due one. StartAnim then runs the bar, and StopAnim puts it back to rest. While the component is
 * enabled, the round event calls UpdateRound again. Build assembles the object tree and wires its
 * handles, and Register files that builder under the template name.
 */
#include "competitions/regular/RegularCupTeamItemRendererCalendar.h"

#include <algorithm>
#include <string>
#include <utility>

#include "competitions/cups/CupsStyle.h"
#include "competitions/cups/renderers/CupTeamItemRenderer.h"
#include "competitions/regular/RegularCupsPage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Timers.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "game/party/CaptainsPartyRegularkaView.h"
#include "shell/session/GameData.h"
#include "shell/settings/UISettings.h"
#include "team/renderers/TeamTemplateParts.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/widgets/ScaleAnim.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using Bus = ZRTools::EventsSystem::EventsManager;
using S = CupsStyle;

void Show(const engine::Handle<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void RegularCupTeamItemRendererCalendar::SetModel(std::shared_ptr<RegularCupOpponent> model, int position) {
  // The old countdown is ended before the model changes, or its completion would show the play
  // mark for the new round. Passing false leaves the play mark as it is.
  StopAnim(false);
  _model = std::move(model);
  if (counterLabel) counterLabel->text(std::to_string(position));
  if (!_model) return;
  const auto& opponent = _model->Participant();
  // The name is escaped because the label reads rich text: markup typed into a team name has to
  // appear as plain characters. Without an opponent the label is blanked.
  if (teamNameLabel) teamNameLabel->text(opponent ? engine::EscapeRichText(opponent->TeamName) : std::string());
  FillScore(*_model);
  if (opponent) {
    CupTeamItemRenderer::ApplyLogo(teamLogo.Get(), opponent->LogoId, opponent->LogoColor, opponent->LogoSaturation);
  }
  UpdateRound();
}

void RegularCupTeamItemRendererCalendar::SetModel(std::shared_ptr<CaptainPartyCupOpponent> model, int position) {
  StopAnim(false);
  _modelCap = std::move(model);
  if (counterLabel) counterLabel->text(std::to_string(position));
  if (!_modelCap) return;
  const auto& opponent = _modelCap->Participant();
  if (teamNameLabel) teamNameLabel->text(opponent ? engine::EscapeRichText(opponent->PartyName) : std::string());
  FillScore(*_modelCap);
  UpdateRound();
}

void RegularCupTeamItemRendererCalendar::FillScore(const Network::Data::ResultModels::Dtos::IRegularCupOpponent& model) {
  if (!scoreLabel) return;
  // The score is written whatever the round's state, since UpdateRound alone decides whether the
  // label is visible. Goals 2 and 1 give "2:1", or the same with the format's suffix when
  // IsBullites() is true.
  const std::string score =
      engine::TextFormat::Format(model.IsBullites() ? ScoreFormatBullites : ScoreFormat, model.GoalsPlayer1(),
                                 model.GoalsPlayer2())
          .text;
  // Green needs strictly more goals for the first player, so 3:1 is green while 2:2 and 1:3 share
  // the other colour.
  const auto color = model.GoalsPlayer1() > model.GoalsPlayer2() ? UISettings::GreenTextColor : UISettings::BlockTextColor;
  scoreLabel->text(ExtensionMethods::GetUIRichTextColorFormated(score, color));
}

void RegularCupTeamItemRendererCalendar::UpdateRound() {
  const Network::Data::ResultModels::Dtos::IRegularCupOpponent* model = _model.get();
  int due = Pages::RegularCupsPage::DetailsRoundNumDesired;
  engine::DateTime end = Pages::RegularCupsPage::DetailsRoundEnd;
  // The regular model wins if both are set. The due round and its end must be switched together
  // with the model, because the two cups keep separate clocks in their own static fields.
  if (model == nullptr) {
    model = _modelCap.get();
    due = Controllers::CaptainsPartyRegularkaView::DetailsRoundNumDesired;
    end = Controllers::CaptainsPartyRegularkaView::DetailsRoundEnd;
  }
  if (model == nullptr) return;
  if (model->Round() == due) {
    Show(_animButton._animGo, true);
    StartAnim(static_cast<float>(GameTimer::TimeLeftSecondsDouble(GameTimer::ToUnixTimeStamp(end))));
  }
  // A past round shows its score and play mark, the due round shows the bar, and a later round
  // keeps the score hidden. With round 3 due, round 2 is over, while 3 and 4 are not.
  const bool over = model->Round() < due;
  if (scoreLabel) scoreLabel->gameObject().SetActive(over);
  if (over) StopAnim(true);
}

void RegularCupTeamItemRendererCalendar::PlayScaleNextFrame(engine::GameObject* object) {
  if (object == nullptr) return;
  // The call is put off by a frame, and the object may be gone by then, so a handle is captured
  // and tested instead of the raw pointer.
  engine::Handle<engine::GameObject> target(object);
  engine::Timers::NextFrame(1, [target] {
    if (!target) return;
    if (auto* anim = target->GetComponent<UIAnim::ScaleAnim>()) anim->Play(0);
  });
}

void RegularCupTeamItemRendererCalendar::StartAnim(float dur) {
  // A round end already passed by the clock leaves nothing to count down.
  dur = std::max(dur, 0.0F);
  Show(_animButton._playButtonGo, false);
  Show(_animButton._animGo, true);
  engine::RectTransform* mask = _animButton._animMask.Get();
  if (mask == nullptr) return;
  const int length = GameData::GSConstData().RegularCupMatchDurationSec();
  // The bar starts at the share of the match still left: with a 120 s match and 30 s to go it is
  // 30 * 224 / 120 = 56 wide. A length of zero or less gives width 0 instead of a division by
  // zero.
  const float width = length > 0 ? dur * FullWidth / static_cast<float>(length) : 0.0F;
  mask->sizeDelta({width, mask->sizeDelta().y});
  PlayScaleNextFrame(_animButton._animGo.Get());
  // Tweens are keyed by the mask's id. A repeated round event would otherwise leave two tweens
  // writing the same width.
  engine::TweenManager::Instance().Kill(mask->Id());
  engine::Handle<RegularCupTeamItemRendererCalendar> self(this);
  // The width runs linearly to 0 over the remaining seconds, so it stays proportional to the time
  // left. The setter keeps the height and changes the width alone.
  engine::TweenProperty<float, engine::RectTransform>(
      mask, [](engine::RectTransform& r) { return r.sizeDelta().x; },
      [](engine::RectTransform& r, const float& w) { r.sizeDelta({w, r.sizeDelta().y}); }, 0.0F, dur)
      ->SetEase(engine::Ease::Linear)
      .OnComplete([self] {
        if (self) self->StopAnim(true);
      });
}

void RegularCupTeamItemRendererCalendar::StopAnim(bool enablePlay) {
  if (enablePlay && _animButton._playButtonGo) {
    // The state is read before SetActive, so the scale effect plays when the mark appears and not
    // on every later update of a finished round.
    if (!_animButton._playButtonGo->activeSelf()) PlayScaleNextFrame(_animButton._playButtonGo.Get());
    _animButton._playButtonGo->SetActive(true);
  }
  Show(_animButton._animGo, false);
  if (engine::RectTransform* mask = _animButton._animMask.Get()) {
    // The mask returns to full width, so the next start does not inherit a half-shrunk bar.
    mask->sizeDelta({FullWidth, mask->sizeDelta().y});
    engine::TweenManager::Instance().Kill(mask->Id());
  }
}

void RegularCupTeamItemRendererCalendar::OnEnable() {
  Bus::Instance().Add(RoundChangedEvent, this, &RegularCupTeamItemRendererCalendar::UpdateRound);
}

void RegularCupTeamItemRendererCalendar::OnDisable() {
  // Has to name the same event, object and method as the Add in OnEnable, or the bus would go on
  // calling a disabled row.
  Bus::Instance().Remove(RoundChangedEvent, this, &RegularCupTeamItemRendererCalendar::UpdateRound);
}

void RegularCupTeamItemRendererCalendar::OnPointerClick(engine::PointerEventData* eventData) {
  if (eventData && eventData->dragging) return;
  // UserId is optional and is dereferenced below, so an opponent without one makes the tap do
  // nothing.
  if (!_model || !_model->Participant() || !_model->Participant()->UserId) return;
  CupTeamItemRenderer::OpenEnemy(*_model->Participant()->UserId);
}

void RegularCupTeamItemRendererCalendar::Build(engine::GameObject& root) {
  using TemplateParts::Place;
  const engine::Vector2 size = S::CalendarRowSize;
  root.AddComponent<engine::RectTransform>()->sizeDelta(size);
  root.AddComponent<engine::LayoutElement>()->preferredHeight(size.y);
  root.AddComponent<engine::Image>()->color(S::RowColor);
  auto* row = root.AddComponent<RegularCupTeamItemRendererCalendar>();
  const auto column = [&](std::string name, float x, float width) {
    engine::Label* label = TemplateParts::Text(Place(root, std::move(name), {0, 0.5f}, {x, 0}, {width, size.y}),
                                               S::FontSize, engine::TextAnchor::MiddleCenter);
    label->color(S::Text);
    return label;
  };
  row->counterLabel = column("Place", 50, 90);
  engine::RectTransform* logo = Place(root, "Logo", {0, 0.5f}, {150, 0}, S::LogoSize);
  auto* image = logo->gameObject().AddComponent<UI::Components::LogoImage>();
  image->raycastTarget(false);
  logo->gameObject().AddComponent<UI::Components::HSVShaderTuner>()->source = image;
  row->teamLogo = image;
  row->teamNameLabel = column("Name", 420, 460);
  row->teamNameLabel->alignment(engine::TextAnchor::MiddleLeft);
  row->scoreLabel = column("Score", 740, 160);
  // Hidden until UpdateRound finds the round over.
  row->scoreLabel->gameObject().SetActive(false);
  // The round button: the play mark, and the bar whose mask shows the time left.
  engine::RectTransform* block = Place(root, "RoundButton", {0, 0.5f}, {880, 0}, {FullWidth, 60});
  engine::RectTransform* play = TemplateParts::Fill(block->gameObject(), "Play");
  TemplateParts::Picture(play, S::Spinner);
  play->gameObject().AddComponent<UIAnim::ScaleAnim>()->_scaleTo = {1, 1, 1};
  play->gameObject().SetActive(false);
  engine::RectTransform* anim = TemplateParts::Fill(block->gameObject(), "Anim");
  anim->gameObject().AddComponent<UIAnim::ScaleAnim>()->_scaleTo = {1, 1, 1};
  engine::RectTransform* mask = engine::RectTransform::Create("Mask", &anim->gameObject());
  // Both anchors sit on the parent's left edge and span its height, so a height delta of 0 means
  // full height and the x delta is the width itself. The pivot at x = 0 holds the left end still
  // while the bar shrinks.
  mask->anchorMin({0, 0});
  mask->anchorMax({0, 1});
  mask->pivot({0, 0.5f});
  mask->sizeDelta({FullWidth, 0});
  TemplateParts::Picture(mask, S::SelectionColor);
  anim->gameObject().SetActive(false);
  row->_animButton._playButtonGo = &play->gameObject();
  row->_animButton._animGo = &anim->gameObject();
  row->_animButton._animMask = mask;
}

void RegularCupTeamItemRendererCalendar::Register() {
  engine::Resources::RegisterTemplate(std::string(Template), Build);
}

}  // namespace Tamvire::Game::Views::Renderers
