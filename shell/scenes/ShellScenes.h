#pragma once

#include "shell/navigation/NavigationPageTypes.h"

#include <string_view>

namespace Tamvire::Game {

// The scenes of the client, by build index:
//   0 "StartScene"      the splash, which opens index 1 after 2.6 seconds;
//   1 "PreloadScene"    the persistent root object: the root, the sign-in
//                       component, the log collector and the sound manager;
//                       the sign-in overlay with the service windows, the
//                       loading screen and the intro music;
//   2 "StartOnceScene"  team creation ("Start/StartScreen" when the application
//                       registered it, else a placeholder showing its name);
//   3 "Main"            the main screen "Main/MainScreen" (the header on
//                       the top edge, when the application registered it),
//                       the page navigator with the pages "Pages/Home",
//                       "Pages/Settings" and "Pages/Shop" below it, above the
//                       tab bar "Main/TabBar".
// Every scene has a popup manager, the last child of its canvas. The
// executable and a reload load index 0; the account clean-up loads
// "PreloadScene" by name. Registering again replaces the scenes; it also
// registers the placeholder pages and the tab bar where no feature has
// registered its own.
class ShellScenes {
 public:
  static constexpr std::string_view StartSceneName = "StartScene";
  static constexpr int StartSceneIndex = 0;
  static constexpr int PreloadSceneIndex = 1;
  // The header around the pages; it reads feature controllers, so the
  // application registers it (a scene without it shows the pages alone).
  static constexpr std::string_view MainScreenTemplate = "Main/MainScreen";
  static constexpr float MainScreenHeaderHeight = 300;
  // The team creation screen; it reads the team controller, so the
  // application registers it (without it the scene shows its name).
  static constexpr std::string_view StartScreenTemplate = "Start/StartScreen";

  ShellScenes() = delete;
  static void Register();
  // A feature's page that the main scene builds after the placeholder pages,
  // from the template "Pages/" + its name; a page added twice is built once.
  static void AddMainPage(NavigationPageTypes page);
};

}  // namespace Tamvire::Game
