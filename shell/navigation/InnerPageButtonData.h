#pragma once

#include <string>

#include "shell/navigation/NavigationPageTypes.h"

namespace Tamvire::Game::Navigation {

// One entry of a tab bar, as the scene sets it.
struct InnerPageButtonData {
  // The tab's locale key; empty makes a spacer.
  std::string localeLabel;
  // The tab is on when the bar is built.
  bool isSelected = false;
  // The tab's target; None makes a label-only tab without a page.
  NavigationPageTypes gotoPage = NavigationPageTypes::None;
};

}  // namespace Tamvire::Game::Navigation
