/*
 * Static accessors over the one Clock in World, which holds all the state; readings are narrowed
 * to float here, and two of the setters clamp what they store.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {
namespace {
Clock& C() { return World::Get().clock; }
}  // namespace

// Inside a fixed step this is 0.02 whatever the frame's own delta is; time() switches to the fixed
// clock in the same way.
float Time::deltaTime() { return C().inFixedStep ? fixedDeltaTime() : static_cast<float>(C().deltaTime); }
float Time::time() { return static_cast<float>(C().inFixedStep ? C().fixedTime : C().time); }
float Time::fixedTime() { return static_cast<float>(C().fixedTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(C().unscaledDeltaTime); }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(C().realtime); }
// Subtracted before the conversion to float, so a long session does not cost the difference its
// precision.
float Time::timeSinceLevelLoad() { return static_cast<float>(C().time - C().sceneLoadTime); }
std::int64_t Time::frameCount() { return C().frameCount; }
float Time::timeScale() { return C().timeScale; }
void Time::timeScale(float value) { C().timeScale = std::max(0.0f, value); }
float Time::maximumDeltaTime() { return C().maximumDeltaTime; }
void Time::maximumDeltaTime(float value) { C().maximumDeltaTime = value; }
int Time::maximumFixedStepsPerFrame() { return C().maximumFixedSteps; }
// At least one step stays allowed: 0 or a negative value is stored as 1.
void Time::maximumFixedStepsPerFrame(int value) { C().maximumFixedSteps = std::max(1, value); }
int Time::targetFrameRate() { return C().targetFrameRate; }
void Time::targetFrameRate(int value) { C().targetFrameRate = value; }

}  // namespace engine
