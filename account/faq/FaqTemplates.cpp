/*
 * Builds the FAQ page and a single FAQ entry as object trees and fills the handles that FaqPage
 * and FaqRenderer work through. The two are tied by name only: the page stores the entry
 * template's name, and FaqPage::Awake makes the entries from it.
 */
#include "account/faq/FaqPage.h"
#include "account/faq/FaqRenderer.h"
#include "account/popups/AccountTemplates.h"
#include "account/ui/AccountStyle.h"
#include "account/ui/AccountWidgets.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"

namespace Tamvire::Game::Account {

using S = AccountStyle;
using W = AccountWidgets;

void AccountTemplates::BuildFaqPage(engine::GameObject& root) {
  const W::PageParts parts = W::Page(root, NavigationPageTypes::Faq, "game.faq.title", NavigationPageTypes::Settings);
  auto* page = root.AddComponent<Views::Pages::FaqPage>();
  page->_prefab = FaqEntryName;
  page->_content = parts.content;
  page->_scrollRect = parts.scroll;
}

// A caption button over its answer area, folded at first.
void AccountTemplates::BuildFaqEntry(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>();
  auto* column = root.AddComponent<engine::VerticalLayoutGroup>();
  column->spacing(0);
  // Rows keep their own height instead of being stretched over spare space.
  column->childForceExpandHeight(false);
  auto* entry = root.AddComponent<Views::Renderers::FaqRenderer>();
  engine::Button* caption = W::Button(root, "Caption", S::RowColor);
  entry->_captionButton = caption;
  entry->_caption = W::ButtonLabel(*caption);
  // The answer area is a sibling of the caption, so switching it off hides background and text
  // together and leaves the caption in place to be tapped.
  engine::RectTransform* expand = W::PageRow(root, "Expand", S::FaqAnswerHeight);
  expand->gameObject().AddComponent<engine::Image>()->color(S::PanelColor);
  engine::RectTransform* answerRect = engine::RectTransform::Create("Answer", &expand->gameObject());
  answerRect->Stretch();
  auto* answer = answerRect->gameObject().AddComponent<engine::Label>();
  answer->fontSize(S::TextFontSize);
  answer->color(S::TextColor);
  answer->alignment(engine::TextAnchor::UpperLeft);
  // The text lets touches through to whatever lies beneath it.
  answer->raycastTarget(false);
  entry->_answer = answer;
  expand->gameObject().SetActive(false);
  entry->_expandGo = &expand->gameObject();
}

}  // namespace Tamvire::Game::Account
