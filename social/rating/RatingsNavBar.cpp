#include "social/rating/RatingsNavBar.h"

namespace Tamvire::Game::Views::Pages {

engine::Toggle* RatingsNavBar::Tab(int number) const {
  if (number < 1 || number > static_cast<int>(tabs.size())) return nullptr;
  return tabs[static_cast<std::size_t>(number - 1)].Get();
}

void RatingsNavBar::SelectTab(int number) {
  engine::Toggle* tab = Tab(number);
  if (tab == nullptr) return;
  // A tab already on would not notify: switch it off quietly first, so the
  // selection always runs the tab's action.
  if (tab->isOn()) tab->SetIsOnWithoutNotify(false);
  tab->isOn(true);
}

void RatingsNavBar::MarkTab(int number) {
  if (Tab(number) == nullptr) return;
  // Quietly, so no tab's action runs; the group does not see quiet changes,
  // so the other tabs are switched off here.
  for (int i = 1; i <= static_cast<int>(tabs.size()); ++i) {
    if (engine::Toggle* tab = Tab(i)) tab->SetIsOnWithoutNotify(i == number);
  }
}

}  // namespace Tamvire::Game::Views::Pages
