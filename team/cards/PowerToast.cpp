/*
 * Turns power updates from the hub into a short animation of the label. Each update is compared
 * with a stored baseline, and a large enough difference restarts two parallel sequences, one for
 * visibility and one for movement. The baseline is written by the last callback of the first
 * sequence, so an interrupted toast leaves it alone and the next toast shows the combined change.
 */
#include "team/cards/PowerToast.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/text/Rounding.h"
#include "engine/tween/ObjectTweens.h"
#include "shell/root/GameRoot.h"
#include "game/team/TeamController.h"
#include "toolkit/extensions/ExtensionMethods.h"

namespace Tamvire::Game::Views::Renderers {

void PowerToast::Awake() {
  ::WSChat::Instance().OnUpdatePowersReceived += engine::MakeDelegate(this, &PowerToast::OnPowers);
  if (_go) _go->SetActive(false);
}

void PowerToast::OnDestroy() {
  ::WSChat::Instance().OnUpdatePowersReceived -= engine::MakeDelegate(this, &PowerToast::OnPowers);
  KillTweens();
}

// Killing a sequence before its end keeps its closing callback from moving the baseline or hiding
// a newer toast.
void PowerToast::KillTweens() {
  if (_tween) _tween->Kill();
  if (_tween2) _tween2->Kill();
  _tween = nullptr;
  _tween2 = nullptr;
}

void PowerToast::OnPowers(std::shared_ptr<Message> message) {
  Controllers::IGameRoot* root = GameRoot::Instance();
  auto* team = root != nullptr ? root->GetController<Controllers::TeamController>() : nullptr;
  if (team == nullptr || !team->CurrentTeamInfo() || !team->CurrentTeamInfo()->Team) return;
  if (!message || !message->FootballPower) return;
  // The first usable message seeds the baseline from the team's own total; later ones keep the
  // value left by the last finished toast.
  if (!_lastValue) _lastValue = team->CurrentTeamInfo()->Team->TotalFootballPower;
  // Both values are rounded before subtracting, so the label matches whole numbers: 100.4 and
  // 101.6 become 100 and 102, d is -2 and the toast reads as a gain of 2.
  const double before = engine::Rounding::HalfToEven(*_lastValue);
  const double now = engine::Rounding::HalfToEven(*message->FootballPower);
  const double d = before - now;
  if (std::abs(d) < 2) return;

  KillTweens();
  if (_rect) _rect->anchoredPosition({0, -Travel});
  if (_group) _group->alpha(0);
  if (_powerValue) {
    _powerValue->text(std::string(d > 0 ? "-" : "+") + ::ExtensionMethods::FormatPower(std::abs(d)));
    // After the check above d is at most -2 or at least 2, so this test simply separates gains
    // from losses.
    _powerValue->color(d < 1 ? _green : _red);
  }
  // The unrounded power is kept as the next baseline, so rounding errors do not build up over
  // several toasts.
  const double target = *message->FootballPower;
  engine::Handle<PowerToast> self(this);
  _tween = engine::MakeSequence();
  _tween->AppendInterval(Delay);
  _tween->AppendCallback([self] {
    if (self && self->_go) self->_go->SetActive(true);
  });
  _tween->Append(engine::TweenFade(_group.Get(), 1, FadeSeconds));
  _tween->AppendInterval(HoldSeconds);
  _tween->Append(engine::TweenFade(_group.Get(), 0, FadeSeconds));
  _tween->AppendCallback([self, target] {
    if (!self) return;
    self->_lastValue = target;
    if (self->_go) self->_go->SetActive(false);
  });
  // Uses the same delay, fade and hold times as _tween, so the label rises to 0 while fading in
  // and on to Travel while fading out. Both take 0.5 + 0.3 + 1.0 + 0.3 = 2.1 seconds.
  _tween2 = engine::MakeSequence();
  _tween2->AppendInterval(Delay);
  _tween2->Append(engine::TweenAnchorPosY(_rect.Get(), 0, FadeSeconds));
  _tween2->AppendInterval(HoldSeconds);
  _tween2->Append(engine::TweenAnchorPosY(_rect.Get(), Travel, FadeSeconds));
}

}  // namespace Tamvire::Game::Views::Renderers
