#pragma once

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Loading {

// Registers the templates of the loading screen (ProlongLoadingScreen's
// Template), the reload overlay ("ReloadGameCanvas") and the intro music
// (JqwIntroMusic's Template); registering again replaces them.
void RegisterLoadingTemplates();

// The start scene's splash: a full-screen canvas with the zooming logo.
void BuildSplash();

}  // namespace Tamvire::Game::Loading
