/*
 * Builds named UI objects under a given parent and returns plain pointers to them for the caller
 * to fill or wire up. Labels and buttons start with empty text, and a non-empty key adds a
 * localizator component that carries the key. Lists are put together from a mask, a scroll and a
 * recycling list on one object, with the moving content as its child.
 */
#include "party/captain/CaptainsCupLayout.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "shell/pages/PagePlacement.h"
#include "shell/pages/PageWidgets.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace Tamvire::Game::Views::Pages {

engine::GameObject* CaptainsCupLayout::Block(engine::GameObject& parent, std::string name, float top) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->Stretch();
  // On the stretched rect this moves just the top edge: a top of 120 leaves a strip 120 units high
  // free above the block.
  rect->offsetMax({0, -top});
  return &rect->gameObject();
}

engine::Label* CaptainsCupLayout::Text(engine::GameObject& parent, std::string name, engine::Vector2 size,
                                       engine::Vector2 position, std::string_view key, float font,
                                       engine::Color color) {
  engine::Label* label =
      PageWidgets::AddLabel(Placement::Top(parent, std::move(name), size, position)->gameObject(), "Text", "", font, color);
  // Without a key the label stays blank until the caller writes its text.
  if (!key.empty()) label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key = std::string(key);
  return label;
}

engine::Button* CaptainsCupLayout::ButtonAt(engine::GameObject& parent, std::string name, std::string_view key,
                                            engine::Vector2 size, engine::Vector2 position, float font) {
  engine::Button* button = PageWidgets::AddButton(parent, std::move(name), "", font, ButtonColor, TextColor);
  auto* rect = engine::RectTransform::Of(&button->gameObject());
  Placement::Pin(*rect, {0.5f, 1}, size, position);
  // The key goes on the child named "Label"; without that child, or with an empty key, the button
  // gets no localizator.
  if (engine::GameObject* label = button->gameObject().Find("Label"); label != nullptr && !key.empty()) {
    label->AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key = std::string(key);
  }
  return button;
}

engine::RecyclingListView* CaptainsCupLayout::List(engine::GameObject& parent, std::string name,
                                                   std::string_view rowTemplate, float rowHeight) {
  engine::RectTransform* view = engine::RectTransform::Create(std::move(name), &parent);
  view->Stretch();
  view->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  engine::RectTransform* content = engine::RectTransform::Create("Content", &view->gameObject());
  // The content spans the view's width and hangs from its top edge. With the pivot on that edge
  // too, added height grows downwards and the first row stays at the top.
  content->anchorMin({0, 1});
  content->anchorMax({1, 1});
  content->pivot({0.5f, 1});
  content->sizeDelta({0, 0});
  scroll->content(content);
  // The view is its own viewport, so the mask added to it above clips the rows that scroll past
  // its edges.
  scroll->viewport(view);
  auto* list = view->gameObject().AddComponent<engine::RecyclingListView>();
  list->rowHeight(rowHeight);
  list->spacing(6);
  list->rowTemplate(engine::Template(std::string(rowTemplate)));
  return list;
}

}  // namespace Tamvire::Game::Views::Pages
