#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Views::Components {

// A badge with a count. The label follows the count while the badge's own
// object is active, and catches up whenever the badge is enabled again.
class CountIndicator : public engine::Component {
 public:
  // Field as the layouts set it.
  engine::Handle<engine::Label> counterLabel;

  void SetValue(int count);
  int Count() const { return _count; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Write();

  int _count = 0;
};

}  // namespace Tamvire::Game::Views::Components
