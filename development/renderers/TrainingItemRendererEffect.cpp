/*
 * Fills one effect line and, on the effects tab, keeps its countdown current. SetData stores the
 * effect, writes the name and icon, then either shows the fixed duration or joins the shared timer
 * event, whose handler Tick recomputes the time left from the stored end time. _subscribed keeps
 * the line on that event at most once, and OnDestroy takes it off.
 */
#include "development/renderers/TrainingItemRendererEffect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/json/EnumTable.h"
#include "engine/events/Delegate.h"
#include "shell/settings/GameSettings.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/utils/MathUtils.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using ZRTools::Localization::LocaleManager;

// Clamping keeps each channel to two digits, so six digits and the terminator fit the buffer;
// 0.67, 1, 0.54 gives ABFF8A.
std::string Hex(engine::Color color) {
  const auto byte = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
  return text;
}

std::int64_t SecondsLeft(const TrainingItemRendererEffect::ClubEventEffectDto& effect) {
  // An effect without an end time counts as over, so Tick shows the ended text for it.
  if (!effect.EndEffectTime) return 0;
  return GameTimer::TimeLeftSeconds(GameTimer::ToUnixTimeStamp(*effect.EndEffectTime));
}

}  // namespace

std::string TrainingItemRendererEffect::EffectText(const ClubEventEffectDto& effect, engine::Color buff,
                                                   engine::Color debuff) {
  const std::string skill =
      LocaleManager::Instance().GetText("jqw.skills." + std::string(data::json::EnumToString(effect.Skill)));
  // Only the plus is added here, as to_string brings its own minus: 5 gives +5%, 0 gives +0%, -5
  // gives -5%.
  const std::string value = (effect.Value >= 0 ? "+" : "") + std::to_string(effect.Value) + "%";
  return skill + " <color=#" + Hex(effect.Value < 0 ? debuff : buff) + ">" + value + "</color>";
}

void TrainingItemRendererEffect::SetData(const ClubEventEffectDto& effect, bool isActiveEffect) {
  _model = effect;
  _isActiveEffect = isActiveEffect;
  if (_name) _name->text(EffectText(effect, BuffColor, DebuffColor));
  if (_icon) {
    if (auto* settings = Game::Settings::GameSettings::Instance()) _icon->sprite(settings->GetIconSkill(effect.Skill, false));
  }
  if (!_isActiveEffect) {
    if (_timeIcon) _timeIcon->SetActive(true);
    if (_duration) _duration->text(LocaleManager::Instance().GetText("game.common.minutes", {effect.Duration}));
    // A line reused from the effects tab must leave the timer, or the next Tick would overwrite
    // the fixed duration.
    Unsubscribe();
    return;
  }
  if (!_subscribed) {
    GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &TrainingItemRendererEffect::Tick));
    _subscribed = true;
  }
  Tick();
}

void TrainingItemRendererEffect::Tick() {
  const std::int64_t left = SecondsLeft(_model);
  if (left >= 1) {
    if (_timeIcon) _timeIcon->SetActive(true);
    if (_duration) _duration->text(ZRTools::Utils::MathUtils::SecondsToTimeString(left));
  } else {
    if (_timeIcon) _timeIcon->SetActive(false);
    if (_duration) _duration->text(LocaleManager::Instance().GetText("game.trainings.effectEnd"));
  }
}

void TrainingItemRendererEffect::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &TrainingItemRendererEffect::Tick));
}

void TrainingItemRendererEffect::OnDestroy() { Unsubscribe(); }

}  // namespace Tamvire::Game::Views::Renderers
