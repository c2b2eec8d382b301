/*
 * Fills the FAQ page with numbered entries and brings that page up on demand. Open() looks for a
 * page with the Faq id in the navigator, adds a copy of the page template if there is none, and
 * then navigates to it. The entries themselves are made in Awake() from a second template, named
 * by _prefab.
 */
#include "account/faq/FaqPage.h"

#include "account/faq/FaqRenderer.h"
#include "account/popups/AccountTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"

namespace Tamvire::Game::Views::Pages {

void FaqPage::Awake() {
  if (!_content) return;
  engine::GameObject& content = _content->gameObject();
  for (engine::GameObject* child : content.Children()) engine::Destroy(child);
  // Numbers start at 1 and include kEntryCount, because the number becomes the end of the entry's
  // locale keys.
  for (int num = 1; num <= kEntryCount; ++num) {
    engine::Handle<Renderers::FaqRenderer> entry =
        engine::Resources::Instantiate<Renderers::FaqRenderer>(_prefab, &content);
    if (!entry) {
      engine::Log::Error("FaqPage: the entry template \"{}\" is missing", _prefab);
      // Later rounds would ask for the same template, so one error is logged instead of thirty.
      return;
    }
    entry->SetData(num);
  }
}

std::string FaqPage::Open() {
  auto* navigator = dynamic_cast<Navigation::PageNavigatorManager*>(Navigation::PageNavigatorManager::Instance());
  if (navigator == nullptr) return "the main scene has no page navigator";
  bool present = false;
  for (const auto& page : navigator->_pages) {
    if (page && page->NavigationId() == NavigationPageTypes::Faq) present = true;
  }
  // A second Open() finds the page added by the first and adds no duplicate.
  if (!present) {
    engine::GameObject* copy =
        engine::Resources::Instantiate(Account::AccountTemplates::FaqPageName, &navigator->gameObject()).Get();
    if (copy == nullptr) return "the FAQ page has no template";
    // A template keeps its local layout when attached; stretching lays the
    // page out over the navigator's holder.
    engine::RectTransform::Of(copy)->Stretch();
    navigator->_pages.emplace_back(copy->GetComponent<Navigation::BasePage>());
  }
  navigator->GotoPage(NavigationPageTypes::Faq);
  // An empty string means success; other returns carry the reason.
  return {};
}

}  // namespace Tamvire::Game::Views::Pages
