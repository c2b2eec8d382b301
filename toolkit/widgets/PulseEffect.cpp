/*
 * Pulses an element's scale and its images' brightness from one clock. Initialize records the
 * images with their starting colours once, ActivateEffect sets the clock going, and Update works
 * out every value from the time left in the current half. Stopping goes through Restore, which
 * writes the recorded colours back. Since the images are collected only once, the ignore list must
 * be set before the first initialisation.
 */
#include "toolkit/widgets/PulseEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "toolkit/widgets/IgnoreThisAndChildsForPulseEffect.h"
#include "toolkit/widgets/ShellFacts.h"

namespace Tamvire::Gam::UI::Effects {
namespace {

struct Hsv {
  float h = 0;  // 0..1
  float s = 0;
  float v = 0;
};

// Hue is found from the largest channel and the difference of the other two. For (1, 0.5, 0) that
// is 0.5 / 6, about 0.083; for (1, 0, 0.5) it is -0.083, which wraps to 0.917. Greys return early
// with hue and saturation 0, which avoids dividing by a zero delta.
Hsv ToHsv(const engine::Color& c) {
  const float max = std::max({c.r, c.g, c.b});
  const float min = std::min({c.r, c.g, c.b});
  const float delta = max - min;
  Hsv out;
  out.v = max;
  out.s = max > 0 ? delta / max : 0;
  if (delta <= 0) return out;
  float h;
  if (max == c.r) {
    h = (c.g - c.b) / delta;
  } else if (max == c.g) {
    h = 2 + (c.b - c.r) / delta;
  } else {
    h = 4 + (c.r - c.g) / delta;
  }
  h /= 6;
  if (h < 0) h += 1;
  out.h = h;
  return out;
}

// The hue wraps, so 1 gives the same colour as 0. A hue of 0.5 becomes 3, which is sector 3 with f
// 0; at full saturation and brightness that yields (0, 1, 1). The remainder by 6 covers a fraction
// that rounds up to a whole turn.
engine::Color FromHsv(Hsv hsv, float alpha) {
  const float h = (hsv.h - std::floor(hsv.h)) * 6;
  const int sector = static_cast<int>(h) % 6;
  const float f = h - std::floor(h);
  const float v = hsv.v;
  const float p = v * (1 - hsv.s);
  const float q = v * (1 - hsv.s * f);
  const float t = v * (1 - hsv.s * (1 - f));
  switch (sector) {
    case 0: return {v, t, p, alpha};
    case 1: return {q, v, p, alpha};
    case 2: return {p, v, t, alpha};
    case 3: return {p, q, v, alpha};
    case 4: return {t, p, v, alpha};
    default: return {v, p, q, alpha};
  }
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

void PulseEffect::Start() { Initialize(); }

bool PulseEffect::Initialize() {
  // Tested before isInit, so an effect that was already initialised also removes itself when it is
  // activated after the tutorial.
  if (forTutorial && Tamvire::Game::UI::ShellFacts::IsTutorialPassed()) {
    engine::Destroy(this);
    enabled(false);
    return false;
  }
  if (isInit) return true;
  allGraphics.clear();
  if (!disableColor) {
    for (engine::Image* image : gameObject().GetComponentsInChildren<engine::Image>(true)) {
      if (IsIgnored(*image)) continue;
      const Hsv hsv = ToHsv(image->color());
      allGraphics.push_back(Pulsed{image, hsv.h, hsv.v, image->color()});
    }
  }
  // Happens on the first pass only: if ActivateEffect comes before Start, the later Start returns
  // early and does not switch the running effect off.
  enabled(isActiveOnStart);
  if (isDestroyOnClick && isActiveOnStart) ListenToButton();
  isInit = true;
  return true;
}

// If the list is empty or its handles are, no image is ignored, not even by name or marker.
// Otherwise the marker is looked for on the image's object and on up to the root, so one placed
// above the effect itself excludes all its images.
bool PulseEffect::IsIgnored(const engine::Image& image) const {
  const bool haveList = std::any_of(ignoreGraphics.begin(), ignoreGraphics.end(),
                                    [](const engine::Handle<engine::Image>& h) { return static_cast<bool>(h); });
  if (!haveList) return false;
  for (const auto& ignored : ignoreGraphics) {
    if (ignored.Get() == &image) return true;
  }
  const std::string& name = image.gameObject().name();
  if (name == "TutorialHelper" || name == "CLIKER") return true;
  for (const engine::GameObject* o = &image.gameObject(); o != nullptr; o = o->parent()) {
    if (o->GetComponent<IgnoreThisAndChildsForPulseEffect>() != nullptr) return true;
  }
  return false;
}

void PulseEffect::ActivateEffect(float start, float end, float brightness) {
  // An overridden effect keeps its own settings and ignores all three arguments.
  if (!isOverrided) {
    startScale = start;
    endScale = end;
    endB = brightness;
  }
  if (!Initialize()) return;
  isMoveToEnd = true;
  // Must follow Initialize, whose first pass sets the enabled state from isActiveOnStart.
  enabled(true);
  fixedTime = engine::Time::time() + timeAnim;
  if (!resetB) return;
  auto* toggle = GetComponent<engine::Toggle>();
  if (toggle == nullptr) return;
  toggle->transition(engine::Selectable::Transition::None);
  engine::Graphic* target = toggle->targetGraphic();
  if (target == nullptr) return;
  target->enabled(false);
  target->color(engine::Color::White());
  // The graphic may be destroyed before the next frame, so the callback keeps a handle to it.
  engine::Handle<engine::Graphic> graphic(target);
  engine::Timers::NextFrame(
      1,
      [graphic] {
        if (graphic) graphic->enabled(true);
      },
      engine::FramePoint::DelayedCalls, Id());
}

void PulseEffect::Update() {
  if (!isInit) return;
  const float now = engine::Time::time();
  if (now > fixedTime) {
    isMoveToEnd = !isMoveToEnd;
    // Counted from now, so after a long stall the pulse turns once and does not catch up on missed
    // halves.
    fixedTime = now + timeAnim;
  }
  // t falls from 1 to 0 within a half, which is why the end value comes first in the Lerp calls
  // for scale. With the defaults and 0.1 s left while growing, t is 0.25 and the scale 1.525. A
  // timeAnim of 0 or less gives 0 without dividing.
  const float t = timeAnim > 0 ? std::clamp((fixedTime - now) / timeAnim, 0.0f, 1.0f) : 0.0f;
  const float scale = isMoveToEnd ? Lerp(endScale, startScale, t) : Lerp(startScale, endScale, t);
  if (!disableColor) {
    for (const Pulsed& pulsed : allGraphics) {
      engine::Image* image = pulsed.image.Get();
      if (image == nullptr) continue;
      Hsv hsv = ToHsv(image->color());
      hsv.v = isMoveToEnd ? Lerp(endB, pulsed.startB, t) : Lerp(pulsed.startB, endB, t);
      if (changeHue >= 0) {
        hsv.h = isMoveToEnd ? Lerp(pulsed.startH, changeHue, t) : Lerp(changeHue, pulsed.startH, t);
        // A grey image has no saturation, so a change of hue would not show on it.
        hsv.s = 1;
      }
      // Images are opaque while they pulse; their own alpha returns with the recorded colour in
      // Restore.
      image->color(FromHsv(hsv, 1));
    }
  }
  transform().localScale({scale, scale, scale});
}

void PulseEffect::Restore() {
  // The element goes back to startScale, not to a scale measured beforehand, so startScale has to
  // be its resting size.
  transform().localScale({startScale, startScale, startScale});
  if (resetB) {
    if (auto* toggle = GetComponent<engine::Toggle>()) toggle->transition(engine::Selectable::Transition::ColorTint);
  }
  for (const Pulsed& pulsed : allGraphics) {
    if (engine::Image* image = pulsed.image.Get()) image->color(pulsed.color);
  }
}

void PulseEffect::DisableEffect() {
  if (!isInit) return;
  Restore();
  enabled(false);
}

void PulseEffect::DestroyEffect() {
  Restore();
  if (engine::Button* button = buttonDestroy.Get()) {
    // The button can outlive this component, so the delegate that points here is taken off first.
    button->onClick().RemoveListener(engine::Delegate<void()>(this, &PulseEffect::DestroyEffect));
  }
  buttonDestroy = nullptr;
  engine::Destroy(this);
  // Destruction waits for the end of the frame; an Update before then would overwrite what Restore
  // has just set.
  enabled(false);
}

void PulseEffect::DisableColor() { disableColor = true; }

void PulseEffect::SetIgnoreGraphics(engine::Image* img) { ignoreGraphics = {img}; }

void PulseEffect::SetDestroyOnClick() {
  isDestroyOnClick = true;
  ListenToButton();
}

void PulseEffect::ListenToButton() {
  // At most one subscription is made, which matches the single removal in DestroyEffect.
  if (buttonDestroy) return;
  buttonDestroy = GetComponent<engine::Button>();
  if (buttonDestroy) {
    buttonDestroy->onClick().AddListener(engine::Delegate<void()>(this, &PulseEffect::DestroyEffect));
  }
}

std::vector<engine::Image*> PulseEffect::PulsingImages() const {
  std::vector<engine::Image*> images;
  for (const Pulsed& pulsed : allGraphics) {
    if (engine::Image* image = pulsed.image.Get()) images.push_back(image);
  }
  return images;
}

}  // namespace Tamvire::Gam::UI::Effects
