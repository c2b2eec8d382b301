#pragma once

#include <functional>
#include <string_view>

namespace Tamvire::Game::Controllers {

// The alert popups the administration screens answer with.
class AdminAlerts {
 public:
  AdminAlerts() = delete;

  static constexpr std::string_view UnavailableKey = "game.admin.unavailable";
  static constexpr std::string_view CloseKey = "game.common.closebutton";
  static constexpr std::string_view YesKey = "game.common.yesbutton";

  // A title with the close button only; `localizable` looks the title up as
  // a locale key, `upperLeft` aligns it to the upper left.
  static void Show(std::string_view title, bool localizable = false, bool upperLeft = false);
  // A question with yes and close; `onYes` runs on yes.
  static void Confirm(std::string_view title, bool localizable, std::string_view yesLabel,
                      std::function<void()> onYes);
  // "The server does not serve this": what every call of the default gateway ends in.
  static void Unavailable();
};

}  // namespace Tamvire::Game::Controllers
