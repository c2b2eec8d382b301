#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Popups {

class PopupsManager;

// The preloader of a popup manager: an object "Preloader" stretched over the
// manager's object, a dimmed cover that catches every tap with a spinner
// "Spinner" turning in the middle.
inline constexpr std::string_view kPreloaderTemplate = "Overlays/Preloader";

// The sign-in overlay: its own canvas, drawn above the scene's others, with
// the SpinnerLoader component, a "Label" and a "Spinner", and the three
// service windows "popupTechWorks", "popUpYouBanned" and
// "popUpObsoleteVersion" (each a cover, a panel "Popup" and its localised
// "Text"; the last one also its "Version" line), all three hidden.
inline constexpr std::string_view kSpinnerLoaderTemplate = "Overlays/SpinnerLoader";

// Registers both templates; calling it again replaces them.
void RegisterPreloaderTemplates();

// A popup manager on a new object "Popups" stretched over `parent` (an
// interface object under a canvas), its preloader made from
// kPreloaderTemplate and wired before the manager wakes. Registers the
// templates when they are missing.
PopupsManager* AddPopupsManager(engine::GameObject& parent);

}  // namespace Tamvire::Game::Popups
