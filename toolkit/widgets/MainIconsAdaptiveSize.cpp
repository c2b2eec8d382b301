/*
 * Picks one grid spacing from the screen's aspect and uses it on both axes. A 1080 by 1920 screen
 * gives 0.5625, hence 50; 1536 by 2048 gives 0.75, hence 30.
 */
#include "toolkit/widgets/MainIconsAdaptiveSize.h"

#include "engine/ui/Screen.h"

namespace Assets::Scripts::Tamvire::Game::Views::Components {

void MainIconsAdaptiveSize::Awake() {
  if (!_needToAdapt) return;
  _gridLayout = GetComponent<engine::GridLayoutGroup>();
  engine::GridLayoutGroup* grid = _gridLayout.Get();
  if (grid == nullptr) return;
  const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  const float spacing = aspect > kWideAspect ? kWideSpacing : kNarrowSpacing;
  grid->spacing({spacing, spacing});
}

}  // namespace Assets::Scripts::Tamvire::Game::Views::Components
