/*
 * Computes a button's width from its parts and hands it to the layout system, which calls back in
 * the horizontal pass. The controller is registered only between enable and disable. Empty child
 * handles add nothing: an addition of 20 with children 100 and 40 wide gives 160.
 */
#include "toolkit/widgets/ButtonWidthFitter.h"

#include <bit>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Tamvire::Game::Views::Components {

float ButtonWidthFitter::Width() const {
  float width = _addition;
  for (const auto& child : _childs) {
    if (const engine::RectTransform* rect = child.Get()) width += rect->sizeDelta().x;
  }
  return width;
}

void ButtonWidthFitter::SetLayoutHorizontal() {
  engine::RectTransform* rect = GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  rect->sizeDelta({Width(), rect->sizeDelta().y});
}

void ButtonWidthFitter::OnEnable() {
  engine::Handle<ButtonWidthFitter> self(this);
  // The callback returns the width's exact bits as an integer, so even a fractional change gives a
  // different number; it holds a handle and returns 0 once the fitter is gone.
  engine::LayoutRebuilder::RegisterController(this, [self]() -> std::size_t {
    const ButtonWidthFitter* fitter = self.Get();
    return fitter == nullptr ? 0 : std::bit_cast<std::uint32_t>(fitter->Width());
  });
  engine::LayoutRebuilder::MarkLayoutForRebuild(GetComponent<engine::RectTransform>());
}

void ButtonWidthFitter::OnDisable() { engine::LayoutRebuilder::UnregisterController(this); }

}  // namespace Tamvire::Game::Views::Components
