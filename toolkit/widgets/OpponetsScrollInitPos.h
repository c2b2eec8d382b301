#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

// Sizes an opponents list once, after the layout has placed it: at the end of
// its first frame its layout element leaves the layout, at the end of the
// next one `scrollThis` gets the container's height plus its own anchored y;
// then the component disables and removes itself.
class OpponetsScrollInitPos : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> _containerScroll;
  engine::Handle<engine::RectTransform> scrollThis;
  engine::Handle<engine::LayoutElement> _layoutElement;

 protected:
  void Start() override;

 private:
  engine::Coroutine FitOnce();
};
