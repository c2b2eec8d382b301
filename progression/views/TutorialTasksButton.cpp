/*
 * Builds the button that leads to the tutorial tasks page and keeps one registered instance for
 * each half. Build creates the parts, assigns them and only then calls Bind, which registers the
 * component and adds the press listener. Start leaves it to the page whether the button is shown.
 */
#include "progression/views/TutorialTasksButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progression/pages/TutorialTasksPage.h"
#include "progression/renderers/RewardsStyle.h"
#include "shell/navigation/NavigationPageTypes.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "team/renderers/TeamTemplateParts.h"

namespace Tamvire::Game::Views {

namespace Parts = Renderers::TemplateParts;

void TutorialTasksButton::Bind() {
  (city ? city_ : main_) = engine::Handle<TutorialTasksButton>(this);
  if (button == nullptr) return;
  // Copied by value, so the listener doesn't depend on the component still being there.
  const bool cityHalf = city;
  button->onClick().AddListener([cityHalf] {
    auto* navigator = Navigation::PageNavigatorManager::Instance();
    // While the navigator reports a lock, the press is dropped and not kept for later.
    if (navigator == nullptr || navigator->IsLocked()) return;
    if (auto* page = Pages::TutorialTasksPage::Instance()) {
      // The mode is set before GotoPage, so the page is already in the right half when it opens.
      if (cityHalf) {
        page->SetCityMode();
      } else {
        page->SetMainMode();
      }
    }
    navigator->GotoPage(NavigationPageTypes::TutorialTasks);
  });
}

void TutorialTasksButton::Start() {
  // The page decides whether the half is offered; without a page it is not.
  if (auto* page = Pages::TutorialTasksPage::Instance()) {
    page->ApplyButton(*this);
  } else {
    gameObject().SetActive(false);
  }
}

void TutorialTasksButton::SetBadge(int count) {
  // A count of 0 or less hides the badge. The text is written either way, but it sits under the
  // badge and hides with it.
  if (badge) badge->SetActive(count > 0);
  if (badgeText) badgeText->text(std::to_string(count));
}

TutorialTasksButton* TutorialTasksButton::Build(engine::GameObject& parent, bool city) {
  engine::RectTransform* rect = Parts::Place(parent, city ? "CityTutorialTasksButton" : "TutorialTasksButton",
                                             {1, 1}, {-110, -110}, {150, 150});
  engine::GameObject& object = rect->gameObject();
  engine::Button* tap = Parts::TapArea(Parts::Fill(object, "Tap"), RewardsStyle::Fill);
  Parts::Text(Parts::Fill(tap->gameObject(), "Label"), RewardsStyle::SmallFontSize, engine::TextAnchor::MiddleCenter)
      ->text("?");
  engine::GameObject* badge = Parts::Mark(object, "Badge", {1, 1}, {56, 56}, RewardsStyle::CloseColor);
  engine::Label* text = Parts::Text(Parts::Fill(*badge, "Count"), RewardsStyle::SmallFontSize - 4,
                                    engine::TextAnchor::MiddleCenter);
  badge->SetActive(false);
  auto* component = object.AddComponent<TutorialTasksButton>();
  component->city = city;
  component->button = tap;
  component->badge = badge;
  component->badgeText = text;
  // Comes last, because Bind reads city to pick the handle and button to attach the listener;
  // called before the assignments it would register under the main half and attach nothing.
  component->Bind();
  return component;
}

}  // namespace Tamvire::Game::Views
