/*
 * Keeps a button's navigation components and blocker icon in step with one locked flag. LockButton
 * and UnlockButton go through SetLocked, which looks for navigation components again before
 * switching them. Clicks raise the event only while the flag is set.
 */
#include "toolkit/widgets/ButtonBlocker.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Tamvire::Game::Views::Components {

ButtonBlocker* ButtonBlocker::Create(engine::GameObject* parent, std::string name, engine::Vector2 size) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), parent);
  rect->sizeDelta(size);
  rect->gameObject().AddComponent<engine::Image>();
  engine::RectTransform* icon = engine::RectTransform::Create("BlockerIcon", &rect->gameObject());
  icon->sizeDelta({size.y * 0.5f, size.y * 0.5f});
  icon->gameObject().AddComponent<engine::Image>()->raycastTarget(false);
  icon->gameObject().SetActive(false);
  auto* blocker = rect->gameObject().AddComponent<ButtonBlocker>();
  blocker->blockerIcon = &icon->gameObject();
  return blocker;
}

void ButtonBlocker::Awake() {
  FindNavigation();
  if (engine::GameObject* icon = blockerIcon.Get()) icon->SetActive(false);
}

// Fills only empty handles. The comparison with the other handle keeps one component from taking
// both places: with a single component, the first call puts it in navToPageComponent, and a second
// call leaves navToRivalsComponent empty.
void ButtonBlocker::FindNavigation() {
  for (INavigationClick* navigation : gameObject().GetComponents<INavigationClick>()) {
    if (!navToPageComponent && navigation != navToRivalsComponent.Get()) {
      navToPageComponent = navigation;
    } else if (!navToRivalsComponent && navigation != navToPageComponent.Get()) {
      navToRivalsComponent = navigation;
    }
  }
}

void ButtonBlocker::SetLocked(bool locked) {
  isLocked_ = locked;
  FindNavigation();
  for (const auto& navigation : {navToPageComponent, navToRivalsComponent}) {
    // INavigationClick has no enabled flag, so the cast reaches the component behind it; an empty
    // handle gives null and is skipped.
    if (auto* component = dynamic_cast<engine::Component*>(navigation.Get())) component->enabled(!locked);
  }
  if (engine::GameObject* icon = blockerIcon.Get()) icon->SetActive(locked);
}

void ButtonBlocker::LockButton() {
  if (isNotBlockOthers || isLocked_) return;
  SetLocked(true);
}

void ButtonBlocker::UnlockButton() {
  if (isNotBlockOthers || !isLocked_) return;
  SetLocked(false);
}

void ButtonBlocker::OnPointerClick(engine::PointerEventData*) {
  if (isLocked_) ClickEvent.Invoke();
}

}  // namespace Tamvire::Game::Views::Components
