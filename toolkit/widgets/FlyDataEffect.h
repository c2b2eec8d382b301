#pragma once

#include "engine/core/Component.h"

namespace Tamvire::Gam::UI::Effects {

// A marker on the objects of the reward fly-in; it has no behaviour.
class FlyDataEffect : public engine::Component {};

}  // namespace Tamvire::Gam::UI::Effects
