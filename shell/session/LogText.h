#pragma once

namespace Tamvire::Game {

// A flag as the shell's log lines write it.
inline const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace Tamvire::Game
