/*
 * Builds the object tree of one news row: a coloured background, a fixed height, and two stacked
 * labels handed to NewsItemRenderer, which fills them later.
 */
#include "account/news/NewsItemRenderer.h"
#include "account/popups/AccountTemplates.h"
#include "account/ui/AccountStyle.h"
#include "account/ui/AccountWidgets.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"

namespace Tamvire::Game::Account {

using S = AccountStyle;
using W = AccountWidgets;

void AccountTemplates::BuildNewsItem(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::Image>()->color(S::RowColor);
  auto* element = root.AddComponent<engine::LayoutElement>();
  element->preferredHeight(S::NewsRowHeight);
  // With no flexible height the row stays at its preferred height even when the list has room to
  // spare.
  element->flexibleHeight(0);
  root.AddComponent<engine::VerticalLayoutGroup>()->childForceExpandHeight(false);
  auto* item = root.AddComponent<Views::Renderers::NewsItemRenderer>();
  // The layout group stacks children in creation order, so the title must be created before the
  // description.
  item->titleLabel = W::Label(root, "Title", S::TextFontSize);
  item->descriptionLabel = W::Label(root, "Description", S::TextFontSize);
}

}  // namespace Tamvire::Game::Account
