/*
 * Compares the screen's width over height with the threshold and shows one of two layouts, hiding
 * the other; a ratio equal to the threshold counts as tablet.
 */
#include "toolkit/widgets/AspectSwitcher.h"

#include "engine/ui/Screen.h"

namespace Tamvire::Game::Views {

void AspectSwitcher::Apply() {
  const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  const bool phone = aspect < _threshold;
  if (engine::GameObject* go = _goPhone.Get()) go->SetActive(phone);
  if (engine::GameObject* go = _goTablet.Get()) go->SetActive(!phone);
}

}  // namespace Tamvire::Game::Views
