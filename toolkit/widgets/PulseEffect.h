#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"

namespace Tamvire::Gam::UI::Effects {

// Draws attention to an element: it grows from startScale to endScale and back
// without end, each half taking timeAnim seconds of game time, while the
// images inside move from their own brightness to endB (and, with changeHue
// of 0 or more, from their own hue to changeHue) in step. Stopping restores
// the scale and every image's own colour.
class PulseEffect : public engine::Component {
 public:
  // Settings as the layouts and the tutorial set them.
  float startScale = 1.0f;
  float endScale = 1.7f;
  float endB = 0.7f;
  float timeAnim = 0.4f;
  float changeHue = -1.0f;
  bool disableColor = false;
  bool resetB = false;
  bool forTutorial = true;
  bool isActiveOnStart = false;
  bool isDestroyOnClick = false;
  bool isOverrided = false;
  // With at least one image here, the filter of ignored images applies.
  std::vector<engine::Handle<engine::Image>> ignoreGraphics;

  void ActivateEffect(float startScale, float endScale, float endB);
  // Stops and restores; the component stays. Nothing before initialisation.
  void DisableEffect();
  // Restores and removes the component at the end of the frame.
  void DestroyEffect();
  // From now on only the scale pulses.
  void DisableColor();
  // The ignore list becomes this one image; it counts at initialisation.
  void SetIgnoreGraphics(engine::Image* img);
  // A click of the element's button will remove the effect.
  void SetDestroyOnClick();

  bool IsInitialized() const { return isInit; }
  // The images that pulse in colour.
  std::vector<engine::Image*> PulsingImages() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Pulsed {
    engine::Handle<engine::Image> image;
    float startH = 0;
    float startB = 0;
    engine::Color color;  // restored exactly
  };

  // False when the effect removed itself instead.
  bool Initialize();
  bool IsIgnored(const engine::Image& image) const;
  void ListenToButton();
  void Restore();

  std::vector<Pulsed> allGraphics;
  bool isMoveToEnd = true;
  bool isInit = false;
  float fixedTime = 0;
  engine::Handle<engine::Button> buttonDestroy;
};

}  // namespace Tamvire::Gam::UI::Effects
