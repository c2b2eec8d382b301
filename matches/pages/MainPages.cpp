#include "matches/pages/MainPages.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"

namespace Tamvire::Game::Views::Pages {

engine::GameObject* MainPages::FindOrAdd(NavigationPageTypes page, std::string_view templateName) {
  auto* navigator = dynamic_cast<Navigation::PageNavigatorManager*>(Navigation::PageNavigatorManager::Instance());
  if (navigator == nullptr) return nullptr;
  for (const auto& entry : navigator->_pages) {
    if (entry && entry->NavigationId() == page) return &entry->gameObject();
  }
  engine::GameObject* copy = engine::Resources::Instantiate(std::string(templateName), &navigator->gameObject()).Get();
  if (copy == nullptr) return nullptr;
  // A template keeps its local layout when attached; stretching it over the
  // holder lays the page out against its new parent.
  engine::RectTransform::Of(copy)->Stretch();
  navigator->_pages.emplace_back(copy->GetComponent<Navigation::BasePage>());
  return copy;
}

}  // namespace Tamvire::Game::Views::Pages
