/*
 * Builds the row's object tree, fills it from a rating model and turns taps into events that carry
 * the model's id. The builders create the widgets once and store handles to them, and the fill
 * step tests each handle before use, so one routine serves rows with and without a play block. A
 * row is meant to be filled again and again: whatever depends on the previous model is reset or
 * overwritten, while the logo material is made once and kept.
 */
#include "common/olymp/OlympLeaderboardItemRenderer.h"

#include <string>
#include <utility>

#include "common/olymp/OlympStyle.h"
#include "data/records/city/RatingDto.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiMaterial.h"
#include "shell/pages/PageWidgets.h"
#include "shell/settings/GameSettings.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/widgets/ScaleAnim.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using Style = OlympStyle;
using Network::Data::ResultModels::Dtos::RatingEnemyDto;
using Network::Data::ResultModels::Dtos::RatingPlayerOf;

void Show(const engine::Handle<engine::GameObject>& object, bool visible) {
  if (object) object->SetActive(visible);
}

// Makes a full-height column of the parent; left and right are fractions of its width. With zero
// offsets the column follows the parent's size: 0.2 to 0.6 of a 1000 wide row is 400.
engine::RectTransform* Place(engine::GameObject& parent, std::string name, float left, float right) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->anchorMin({left, 0});
  rect->anchorMax({right, 1});
  rect->offsetMin({0, 0});
  rect->offsetMax({0, 0});
  return rect;
}

// The enemy record behind a row's model, when the row shows a rating enemy.
const RatingEnemyDto* EnemyOf(const std::shared_ptr<OlympLeaderboardItemRenderer::IRatingPlayer>& model) {
  // A cast of a null pointer gives null, so an empty model and a model of another kind both answer
  // null. The result owns nothing.
  auto* view = dynamic_cast<RatingPlayerOf<RatingEnemyDto>*>(model.get());
  return view != nullptr ? view->Model().get() : nullptr;
}

}  // namespace

// The model is stored before the null check, so passing null also silences OnPlay and
// OnPointerClick, which both test it.
void OlympLeaderboardItemRenderer::SetData(std::shared_ptr<IRatingPlayer> model, int place, bool isMe, int price) {
  _model = std::move(model);
  _isMe = isMe;
  // Undoes Clear, which hides the whole object.
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  if (!_model) return;
  if (_number) _number->text(std::to_string(place));
  // Names are other players' text: markup in them is shown, never applied.
  if (_name) _name->text(engine::EscapeRichText(_model->TeamName()));
  const auto rating = _model->CurrentRating();
  // A missing rating shows as blank text, so it can't be mistaken for a rating of 0.
  if (_goals) _goals->text(rating ? std::to_string(*rating) : std::string());
  if (_logo) {
    auto* settings = Settings::GameSettings::Instance();
    // The flag is set only after the material was made, so a row filled before the settings exist
    // tries again on its next fill.
    if (!_materialSet && settings) {
      _logo->material(engine::UiMaterial::Create(settings->HsvShader()));
      _materialSet = true;
    }
    if (const auto logoId = _model->LogoId(); logoId && settings) _logo->sprite(settings->GetLogo256(*logoId, false));
    if (_logoTuner) {
      // The defaults are written even when the model has no values; otherwise a reused row would
      // keep the previous club's colours.
      _logoTuner->ChangeHUE(_model->LogoColor().value_or(0));
      _logoTuner->ChangeSaturation(_model->LogoSaturation().value_or(1));
    }
  }
  // Rows made by Build alone have no play button and end here; everything below belongs to the
  // play block.
  if (!_play) return;
  // Each fill adds a listener, so the old ones must go first, or one tap would call OnPlay once
  // for every earlier fill.
  _play->onClick().RemoveAllListeners();
  _play->onClick().AddListener([this] { OnPlay(); });
  if (_playPrice) _playPrice->text(std::to_string(price));
  // Back to the unplayed look first, since a match animation may have left the fill showing; a
  // known result then hides the button again.
  Show(_animButton._animGo, false);
  Show(_animButton._playButtonGo, true);
  const RatingEnemyDto* enemy = EnemyOf(_model);
  // Both scores are needed. With only one of them the match counts as not played: the button stays
  // and the result is hidden.
  if (enemy && enemy->UserGoals && enemy->EnemyGoals) {
    Show(_animButton._playButtonGo, false);
    if (_result) {
      // The punch runs only when the result goes from hidden to shown, so filling the row again
      // with the same score doesn't replay it.
      if (!_result->gameObject().activeSelf()) {
        _result->gameObject().SetActive(true);
        engine::TweenPunchScale(&_result->gameObject(), {0.2f, 0.2f, 0.2f}, 0.3f);
      }
      const std::string_view mark = enemy->IsBullites.value_or(false) ? Style::ShootoutMark : std::string_view();
      _result->text(engine::TextFormat::Format(Style::RowScoreFormat, *enemy->UserGoals, *enemy->EnemyGoals, mark).text);
      // Green needs strictly more user goals: 3 against 2 is green, 2 against 2 is red.
      _result->color(*enemy->UserGoals > *enemy->EnemyGoals ? Style::Green : Style::Red);
    }
  } else if (_result) {
    _result->gameObject().SetActive(false);
  }
}

// Completes the play block with the result label and button, which the builder doesn't put there,
// then sends its address. The pointer leads into this component, so it is valid only while the row
// exists.
void OlympLeaderboardItemRenderer::OnPlay() {
  if (!_model) return;
  _animButton.Result = _result;
  _animButton.PlayButton = _play;
  ZRTools::EventsSystem::EventsManager::Instance().Call<engine::Guid, AnimButton*>(Style::PlayEvent, _model->Id(),
                                                                                  &_animButton);
}

// Only hides the row; the model stays until the next SetData.
void OlympLeaderboardItemRenderer::Clear() { gameObject().SetActive(false); }

void OlympLeaderboardItemRenderer::OnPointerClick(engine::PointerEventData* eventData) {
  if (_isMe || !_model) return;
  // The end of a drag also arrives as a click, and scrolling the list must not select a row. A
  // null event counts as a plain click.
  if (eventData && eventData->dragging) return;
  if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX(Style::ClickSound);
  ZRTools::EventsSystem::EventsManager::Instance().Call<engine::Guid>(Style::LeaderSelectedEvent, _model->Id());
}

// The columns end at 0.75 of the width, which leaves the last quarter for the block that
// BuildWithPlay adds.
void OlympLeaderboardItemRenderer::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({1000, Style::RowHeight});
  Pages::PageWidgets::AddBackground(root, Style::Panel);
  auto* row = root.AddComponent<OlympLeaderboardItemRenderer>();
  using Pages::PageWidgets;
  row->_number = PageWidgets::AddLabel(Place(root, "Number", 0, 0.1f)->gameObject(), "Text", "", Style::FontSize, Style::Text);
  engine::RectTransform* logo = Place(root, "Logo", 0.1f, 0.2f);
  auto* image = logo->gameObject().AddComponent<UI::Components::LogoImage>();
  row->_logo = image;
  auto* tuner = logo->gameObject().AddComponent<UI::Components::HSVShaderTuner>();
  tuner->source = image;
  row->_logoTuner = tuner;
  row->_name = PageWidgets::AddLabel(Place(root, "Name", 0.2f, 0.6f)->gameObject(), "Text", "", Style::FontSize, Style::Text);
  row->_goals = PageWidgets::AddLabel(Place(root, "Goals", 0.6f, 0.75f)->gameObject(), "Text", "", Style::FontSize, Style::Mark);
  auto* appear = root.AddComponent<UIAnim::ScaleAnim>();
  // Only x and y grow from 0; z stays 1 throughout.
  appear->_scaleFrom = {0, 0, 1};
  appear->_scaleTo = {1, 1, 1};
  appear->_duration = Style::RowAppearSeconds;
  appear->_resetBeforePlay = true;
  row->_appear = appear;
}

void OlympLeaderboardItemRenderer::BuildWithPlay(engine::GameObject& root) {
  // Has to come first: it adds the row component that is fetched on the next line.
  Build(root);
  auto* row = root.GetComponent<OlympLeaderboardItemRenderer>();
  using Pages::PageWidgets;
  engine::RectTransform* block = Place(root, "PlayBlock", 0.75f, 1);
  engine::Button* play = PageWidgets::AddButton(block->gameObject(), "Play", "", Style::SmallFontSize, Style::Button, Style::Text);
  engine::RectTransform::Of(&play->gameObject())->Stretch();
  row->_play = play;
  row->_animButton._playButtonGo = &play->gameObject();
  // The price label is found by its child name. If there is none the handle stays empty and
  // SetData skips the price.
  row->_playPrice = play->gameObject().Find("Label") ? play->gameObject().Find("Label")->GetComponent<engine::Label>() : nullptr;
  engine::RectTransform* fill = engine::RectTransform::Create("Fill", &block->gameObject());
  fill->Stretch();
  engine::RectTransform* mask = engine::RectTransform::Create("Mask", &fill->gameObject());
  // Both horizontal anchors and the pivot sit on the left edge, so sizeDelta's x is the real width
  // and a shrinking mask keeps its left end in place. Vertically it spans the block.
  mask->anchorMin({0, 0});
  mask->anchorMax({0, 1});
  mask->pivot({0, 0.5f});
  mask->sizeDelta({Style::PlayMaskWidth, 0});
  mask->gameObject().AddComponent<engine::Image>()->color(Style::Fill);
  row->_animButton._animGo = &fill->gameObject();
  row->_animButton._animMask = mask;
  fill->gameObject().SetActive(false);
  row->_result = PageWidgets::AddLabel(block->gameObject(), "Result", "", Style::FontSize, Style::Green);
  // Starts hidden, so the first result shown by SetData counts as new and gets its punch.
  row->_result->gameObject().SetActive(false);
}

void OlympLeaderboardItemRenderer::Register() {
  engine::Resources::RegisterTemplate(std::string(Style::RowTemplate), Build);
  engine::Resources::RegisterTemplate(std::string(Style::RowPlayTemplate), BuildWithPlay);
}

}  // namespace Tamvire::Game::Views::Renderers
