#pragma once

#include "engine/core/Component.h"

// Marks an object whose images, and the images below it, keep their colours
// while a PulseEffect around them pulses.
class IgnoreThisAndChildsForPulseEffect : public engine::Component {};
