#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace Tamvire::Game::Views::Components {

// Sizes a button to its parts: in each horizontal layout pass its width
// (size delta x) becomes _addition plus the widths of _childs; the height is
// left alone. A change of those widths queues a layout rebuild.
class ButtonWidthFitter : public engine::Component, public engine::ILayoutSelfController {
 public:
  std::vector<engine::Handle<engine::RectTransform>> _childs;
  float _addition = 0;

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float Width() const;
};

}  // namespace Tamvire::Game::Views::Components
