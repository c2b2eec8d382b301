#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMaterial.h"
#include "toolkit/effects/LogoImage.h"

namespace Tamvire::Game::Start {

// Highlights the logo standing at the centre of the logo strip, each frame:
// a holder within MinDistForSelect of Center lights its page dot and gives
// its logo the active material, and every logo off the centre is scaled by
// MinDistForSelect / distance between MinLogoSize and MaxLogoSize (a logo
// exactly at the centre keeps its size). An index beyond a shorter list is
// skipped for that list. Distances are in the plane, in interface units.
class SelectLogoIndicator : public engine::Component {
 public:
  std::vector<engine::Handle<engine::RectTransform>> LogoHolders;
  std::vector<engine::Handle<UI::Components::LogoImage>> LogoImages;
  std::vector<engine::Handle<engine::RectTransform>> Logos;
  std::vector<engine::Handle<engine::Image>> Circles;
  engine::Handle<engine::RectTransform> Center;
  engine::Color ActivePageColor = engine::Color::White();
  engine::Color InactivePageColor{1, 1, 1, 0.35f};
  std::shared_ptr<engine::UiMaterial> ActiveLogoMaterial;
  std::shared_ptr<engine::UiMaterial> InactiveLogoMaterial;
  float MinDistForSelect = 90;
  float MaxLogoSize = 350;
  float MinLogoSize = 250;

  // One pass over the holders; Update runs it each frame.
  void Refresh();

 protected:
  void Update() override { Refresh(); }
};

}  // namespace Tamvire::Game::Start
