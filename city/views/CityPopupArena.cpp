/*
 * Draws the arena popup and its rival rows from what CityController holds. Showing the popup draws
 * the rivals already there, then requests fresh ones. While the popup is enabled, a tick each
 * second counts down to RivalsNextDay and requests again once the time is up. Both requests end in
 * FillRivals, which adds rows as needed and hands each rival to its row's SetData. A tap on play
 * leaves the popup as a bus event with the rival's id and the row's AnimButton, so the match
 * itself is run elsewhere.
 */
#include "city/views/CityPopupArena.h"

#include "city/olymp/OlympPageText.h"
#include "city/olymp/OlympTemplateParts.h"
#include "city/views/CityStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "game/city/CityController.h"
#include "shell/pages/PagePlacement.h"
#include "shell/settings/GameSettings.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views {

namespace {

using Bus = ZRTools::EventsSystem::EventsManager;
using Pages::OlympText::Format;
using Pages::OlympText::Write;

constexpr engine::Color kSelection{23 / 255.0f, 33 / 255.0f, 47 / 255.0f, 128 / 255.0f};
constexpr engine::Color kGreen{32 / 255.0f, 185 / 255.0f, 38 / 255.0f, 1};
constexpr engine::Color kRed{1, 84 / 255.0f, 84 / 255.0f, 1};
// Used for both the rect and the layout's preferred height, so a row keeps its size inside a
// layout group.
constexpr float kRowHeight = 150;

}  // namespace

bool CityRivalRenderer::IsWin(const CityRivalDto& model) {
  // A missing count is never a win, and neither is a draw: 2 and 1 win, 1 and 1 do not, so a drawn
  // score is painted in kRed.
  return model.Goals && model.GoalsPassed && *model.GoalsPassed < *model.Goals;
}

// Runs again on the same row at every refresh, so it has to set both states of each part it
// toggles; whatever it left alone would carry over from the earlier rival.
void CityRivalRenderer::SetData(const CityRivalDto& model, int num) {
  _model = model;
  gameObject().SetActive(true);
  Write(_name, Format(NameFormat, num));
  Write(_rwdCurrency, std::to_string(model.RewardCurrency));
  Write(_rwdFans, std::to_string(model.RewardFans));
  Write(_power, ::ExtensionMethods::FormatPower(static_cast<std::int64_t>(model.Power)));
  if (_logo) {
    if (Settings::IGameSettings* settings = Settings::GameSettings::Instance()) {
      _logo->sprite(settings->GetLogo256(model.LogoId, false));
    }
  }
  if (!_play) return;
  // Without this, each refresh would add one more listener, and a single tap would raise the play
  // event several times.
  _play->onClick().RemoveAllListeners();
  _play->onClick().AddListener([this] { OnPlay(); });
  // Back to the resting state first: bar hidden, button shown. The button goes away again below if
  // the rival already has a score.
  if (_animButton._animGo) _animButton._animGo->SetActive(false);
  if (_animButton._playButtonGo) _animButton._playButtonGo->SetActive(true);
  if (!_result) return;
  if (model.Goals && model.GoalsPassed) {
    if (_animButton._playButtonGo) _animButton._playButtonGo->SetActive(false);
    // Read before the label is switched on, so the score pops in just when it first appears and
    // stays still on later refreshes.
    const bool wasHidden = !_result->gameObject().activeSelf();
    _result->gameObject().SetActive(true);
    _result->text(Format(ResultFormat, *model.Goals, *model.GoalsPassed));
    _result->color(IsWin(model) ? kGreen : kRed);
    if (wasHidden) {
      _result->gameObject().localScale({0.5f, 0.5f, 1});
      engine::TweenScale(&_result->gameObject(), {1, 1, 1}, 0.3f);
    }
  } else {
    _result->gameObject().SetActive(false);
  }
}

// Hands out a pointer to this row's own _animButton, valid only as long as the row lives. Result
// and PlayButton are filled in here because Build sets just the game objects and the mask.
void CityRivalRenderer::OnPlay() {
  _animButton.Result = _result;
  _animButton.PlayButton = _play;
  Bus::Instance().Call(CityStyle::PlayEvent, _model.Id, &_animButton);
}

void CityRivalRenderer::Clear() { gameObject().SetActive(false); }

// Builds the row by code. Play button, progress bar and score share one holder, as they take turns
// in the same place; bar and score start hidden.
void CityRivalRenderer::Build(engine::GameObject& root) {
  using Pages::Placement::Place;
  using Pages::OlympTemplateParts::Press;
  using Pages::OlympTemplateParts::Text;
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({860, kRowHeight});
  root.AddComponent<engine::Image>()->color(kSelection);
  root.AddComponent<engine::LayoutElement>()->preferredHeight(kRowHeight);
  auto* row = root.AddComponent<CityRivalRenderer>();
  row->_logo = Place(root, "Logo", {0, 0.5f}, {120, 120}, {15, 0})->gameObject().AddComponent<engine::Image>();
  row->_name = Text(root, "Name", {0, 1}, {360, 60}, {150, -10});
  row->_power = Text(root, "Power", {0, 0}, {360, 60}, {150, 10}, OlympStyle::SmallFontSize);
  row->_rwdCurrency = Text(root, "RewardCurrency", {0.5f, 1}, {160, 60}, {90, -10}, OlympStyle::SmallFontSize);
  row->_rwdFans = Text(root, "RewardFans", {0.5f, 0}, {160, 60}, {90, 10}, OlympStyle::SmallFontSize);
  engine::RectTransform* holder = Place(root, "PlayHolder", {1, 0.5f}, {OlympStyle::PlayMaskWidth, 100}, {-15, 0});
  row->_play = Press(holder->gameObject(), "Play", "PLAY", {0.5f, 0.5f}, {OlympStyle::PlayMaskWidth, 100}, {});
  row->_animButton._playButtonGo = &row->_play->gameObject();
  engine::RectTransform* anim = Place(holder->gameObject(), "Progress", {0, 0.5f}, {OlympStyle::PlayMaskWidth, 100});
  row->_animButton._animGo = &anim->gameObject();
  engine::RectTransform* mask = Place(anim->gameObject(), "Mask", {0, 0.5f}, {OlympStyle::PlayMaskWidth, 100});
  mask->gameObject().AddComponent<engine::Image>()->color(OlympStyle::Button);
  row->_animButton._animMask = mask;
  anim->gameObject().SetActive(false);
  row->_result = Text(holder->gameObject(), "Result", {0.5f, 0.5f}, {OlympStyle::PlayMaskWidth, 100});
  row->_result->gameObject().SetActive(false);
}

// Removes the children the container starts with, since _renderers knows only the rows made by
// FillRivals and could neither refill nor hide others. Going from the last index down keeps the
// remaining indices valid.
void CityPopupArena::OnAwake() {
  if (!_container) return;
  for (int i = _container->childCount() - 1; i >= 0; --i) engine::Destroy(_container->GetChild(i));
}

// _ticking pairs one Add with one Remove, even if enable comes twice. The direct Tick fills the
// timer at once rather than a second later.
void CityPopupArena::OnEnable() {
  if (_ticking) return;
  _ticking = true;
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &CityPopupArena::Tick));
  Tick();
}

void CityPopupArena::OnDisable() {
  if (!_ticking) return;
  _ticking = false;
  GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &CityPopupArena::Tick));
}

void CityPopupArena::OnShow(BuildingType /*type*/) {
  if (controller == nullptr) return;
  Write(_maxPower, ::ExtensionMethods::FormatPower(controller->MaxFootballPower));
  // Shown only while the building's level is below top; with no building it is hidden.
  if (_topBlock) _topBlock->SetActive(building != nullptr && building->Level < top);
  if (controller->Rivals) FillRivals();
  // The answer may come after the popup is gone, so the callback tests a handle instead of using a
  // bare this.
  engine::Handle<CityPopupArena> self(this);
  controller->GetRivals([self] {
    if (self) self->FillRivals();
  });
}

void CityPopupArena::Tick() {
  if (controller == nullptr || !controller->RivalsNextDay) return;
  std::int64_t left = GameTimer::TimeLeftSeconds(GameTimer::ToUnixTimeStamp(*controller->RivalsNextDay));
  // A time outside the range counts as run out: both -5 and a value above MaxTimerSeconds become
  // 0, show as zero and lead on to the refresh below.
  if (left < 0 || left > CityStyle::MaxTimerSeconds) left = 0;
  Write(_timer, GameTimer::GetGameTimeString(left));
  if (left > 0) {
    // Time is left again, so the next expiry starts with a fresh backoff.
    _backoff.Reset();
    return;
  }
  // A day that stays over asks again only as the backoff allows, also after
  // a failed refresh.
  if (_backoff.Decide(GameTimer::TimeStamp()) == ExpiryBackoff::Decision::None) return;
  _manualUpdateSent = true;
  engine::Handle<CityPopupArena> self(this);
  controller->GetRivals([self] {
    if (self) self->FillRivals();
  });
}

void CityPopupArena::FillRivals() {
  _manualUpdateSent = false;
  if (controller == nullptr) return;
  const auto& rivals = controller->Rivals;
  const std::size_t count = rivals ? rivals->size() : 0;
  // One row per rival, made as the list grows; rows past a shorter list hide.
  while (_renderers.size() < count && _container) {
    auto row = engine::Resources::Instantiate<CityRivalRenderer>(std::string(CityRivalRenderer::Template),
                                                                   _container.Get());
    // Leaving the loop is essential: with no row added, the size would never reach count and the
    // loop would not end.
    if (!row) break;
    _renderers.emplace_back(row);
  }
  for (std::size_t i = 0; i < _renderers.size(); ++i) {
    if (!_renderers[i]) continue;
    if (i < count) {
      // Rivals are numbered from 1, so index 0 reads "Arena Rival 1".
      _renderers[i]->SetData((*rivals)[i], static_cast<int>(i) + 1);
    } else {
      _renderers[i]->Clear();
    }
  }
}

}  // namespace Tamvire::Game::Views
