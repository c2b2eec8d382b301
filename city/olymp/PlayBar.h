#pragma once

// The fill of a row's play button while its match request runs, shared by
// the olymp pages and the city's arena.

#include <functional>

#include "common/olymp/OlympLeaderboardItemRenderer.h"

namespace Tamvire::Game::Views::Pages::PlayBar {

// Hides the play object, shows the progress, sets the bar to `width` when
// `fromFull`, locks the page navigation and shrinks the bar to 0 over `dur`
// seconds (linear); `onEnd` runs when it gets there.
void Start(const Renderers::AnimButton& button, float width, float dur, bool fromFull, std::function<void()> onEnd);

// Shows the play object again when `enablePlay`, hides the progress and puts
// the bar back to `width` with its tweens stopped. The caller unlocks the
// navigation.
void Stop(const Renderers::AnimButton& button, float width, bool enablePlay);

}  // namespace Tamvire::Game::Views::Pages::PlayBar
