#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "toolkit/widgets/RivalsScrollRect.h"

// Opens a hold-locked list at its start the first time it is shown: the y of
// the content's local position becomes 0 when the component wakes and when
// it is first enabled; then it removes itself.
class ScrollSetStart : public engine::Component {
 public:
  engine::Handle<RivalsScrollRect> _scroll;
  engine::Handle<engine::GameObject> transContent;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void ResetToTop();
};
