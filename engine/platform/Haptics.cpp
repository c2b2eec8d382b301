#include "engine/platform/Haptics.h"

#include "engine/log/Log.h"

namespace engine {

void Haptics::InitVibration() { Log::Info("Haptics: vibration init (no vibration on this device)"); }

void Haptics::Pulse() { Log::Info("Haptics: pulse (no vibration on this device)"); }

void Haptics::Vibrate(int milliseconds) {
  Log::Info("Haptics: vibrate {} ms (no vibration on this device)", milliseconds);
}

}  // namespace engine
