/*
 * Builds the dialogs' rectangles, labels, buttons, tabs and lists as children of a given parent
 * and returns the component the caller goes on to configure. Place does the positioning for Text,
 * Picture and Tab; Button repeats the same settings because its object is created by PageWidgets.
 * Texts pass through Localized, so callers give locale keys and not finished wording, the close
 * button's cross being the exception.
 */
#include "development/popups/DevelopmentWidgets.h"

#include <utility>

#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "shell/pages/PageWidgets.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::DevelopmentWidgets {

namespace {
// Fixed texts are locale keys; an empty text stays empty.
std::string Localized(std::string_view text) {
  // An empty text is not looked up, which lets callers create a label first and fill it in later.
  return text.empty() ? std::string() : ZRTools::Localization::LocaleManager::Instance().GetText(text);
}
}  // namespace

// One point serves as both anchors and the pivot, so `size` is the real size and `position` is the
// offset from that point of the parent. Anchor {1, 1} with position {-20, -20} puts the top right
// corner 20 units in from the parent's top right corner.
engine::RectTransform* Place(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                             engine::Vector2 size, engine::Vector2 position) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->anchorMin(anchor);
  rect->anchorMax(anchor);
  rect->pivot(anchor);
  rect->sizeDelta(size);
  rect->anchoredPosition(position);
  return rect;
}

engine::RectTransform* Fill(engine::GameObject& parent, std::string name) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->Stretch();
  return rect;
}

engine::Label* Text(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                    engine::Vector2 position, std::string_view text) {
  engine::RectTransform* rect = Place(parent, std::move(name), anchor, size, position);
  return Pages::PageWidgets::AddLabel(rect->gameObject(), "Text", Localized(text), FontSize, TextColor);
}

engine::Button* Button(engine::GameObject& parent, std::string name, std::string_view text, engine::Vector2 anchor,
                       engine::Vector2 size, engine::Vector2 position, engine::Color color) {
  engine::Button* button = Pages::PageWidgets::AddButton(parent, std::move(name), Localized(text), FontSize, color, TextColor);
  // AddButton has already made the object with a layout of its own, so the rectangle is fetched
  // and overwritten here.
  engine::RectTransform* rect = engine::RectTransform::Of(&button->gameObject());
  rect->anchorMin(anchor);
  rect->anchorMax(anchor);
  rect->pivot(anchor);
  rect->sizeDelta(size);
  rect->anchoredPosition(position);
  return button;
}

engine::Button* CloseButton(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                            engine::Vector2 position, engine::Color color) {
  // The empty text keeps Button from looking up a locale key; the cross is then written straight
  // into the label it created.
  engine::Button* button = Button(parent, std::move(name), {}, anchor, size, position, color);
  if (auto* label = button->gameObject().GetComponentInChildren<engine::Label>(true)) label->text("X");
  return button;
}

engine::Image* Picture(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                       engine::Vector2 position, engine::Color color) {
  engine::RectTransform* rect = Place(parent, std::move(name), anchor, size, position);
  auto* image = rect->gameObject().AddComponent<engine::Image>();
  image->color(color);
  return image;
}

// The background sits on the tab itself and takes the clicks. The mark is a strip 8 units high
// along the bottom edge, as wide as the tab, and being the toggle's graphic it shows only while
// the tab is on. The label is added after the mark and so lies above it.
engine::Toggle* Tab(engine::GameObject& parent, engine::ToggleGroup* group, std::string name, std::string_view text,
                    engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position) {
  engine::RectTransform* rect = Place(parent, std::move(name), anchor, size, position);
  auto* background = rect->gameObject().AddComponent<engine::Image>();
  background->color(SubPanelColor);
  background->raycastTarget(true);
  engine::Image* mark = Picture(rect->gameObject(), "Selected", {0.5f, 0}, {size.x, 8}, {0, 0}, MarkerColor);
  Pages::PageWidgets::AddLabel(rect->gameObject(), "Label", Localized(text), FontSize, TextColor);
  auto* toggle = rect->gameObject().AddComponent<engine::Toggle>();
  toggle->targetGraphic(background);
  toggle->graphic(mark);
  toggle->group(group);
  return toggle;
}

// Everything is added to `view` itself, which must already have its size. The image takes raycasts
// so that a drag starting between cells still scrolls, and the mask cuts off cells that reach past
// the edge.
engine::RecyclingListView* List(engine::RectTransform* view, engine::Template cell, float rowHeight) {
  auto* back = view->gameObject().AddComponent<engine::Image>();
  back->color(SubPanelColor);
  back->raycastTarget(true);
  view->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  engine::RectTransform* content = engine::RectTransform::Create("Content", &view->gameObject());
  // The content is tied to the top edge across the full width, so a zero size delta means the
  // view's width and no height yet, and rows run downwards from the top.
  content->anchorMin({0, 1});
  content->anchorMax({1, 1});
  content->pivot({0.5f, 1});
  content->sizeDelta({0, 0});
  content->anchoredPosition({0, 0});
  scroll->content(content);
  auto* list = view->gameObject().AddComponent<engine::RecyclingListView>();
  // `rowHeight` has to match the height the cell template builds. With the shared CellHeight of
  // 300 and the spacing of 10, rows start 310 units apart.
  list->rowHeight(rowHeight);
  list->spacing(10);
  list->rowTemplate(std::move(cell));
  return list;
}

}  // namespace Tamvire::Game::Views::DevelopmentWidgets
