/*
 * Builds the controls of the start screens from code: each builder creates a rectangle under the
 * given parent, adds its components and returns the part the caller has to wire. Place does the
 * positioning for fields, buttons, sliders and the strip, and AddText supplies their labels.
 * BuildLogoStrip puts together the scroller, pages, dots and arrows and fills the indicator's
 * lists in page order. TunerOf and FollowPageButtons later work from the finished scroller and a
 * page index. No click or change listeners are added here; that is left to the caller.
 */
#include "home/start/StartWidgets.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/GradientEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiMaterial.h"
#include "home/start/SelectLogoIndicator.h"
#include "home/start/StartStyle.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/locale/UITextLocalizator.h"
#include "toolkit/widgets/PageSnapScroller.h"

namespace Tamvire::Game::Start::StartWidgets {

using S = StartStyle;

// A rectangle centred horizontally at `y` below the top edge.
engine::RectTransform* Place(engine::GameObject& parent, std::string name, float y, engine::Vector2 size,
                             float x) {
  // Anchors and pivot all sit at the top centre, so the anchored position is the distance from the
  // middle of the parent's top edge to the middle of the box's own top edge. A negative y
  // therefore moves the box down, and x = 0 centres it.
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->anchorMin({0.5f, 1});
  rect->anchorMax({0.5f, 1});
  rect->pivot({0.5f, 1});
  rect->sizeDelta(size);
  rect->anchoredPosition({x, y});
  return rect;
}

engine::Label* AddText(engine::GameObject& parent, std::string name, std::string_view key, float fontSize,
                       engine::Color color) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->Stretch();
  auto* label = rect->gameObject().AddComponent<engine::Label>();
  label->fontSize(fontSize);
  label->color(color);
  // The label covers its whole parent, so it is kept out of hit testing and presses reach the
  // button or field it belongs to.
  label->alignment(engine::TextAnchor::MiddleCenter);
  label->raycastTarget(false);
  // Without a key there is no localizator and the text belongs to the caller. The arrows pass an
  // empty key and so get an empty label.
  if (!key.empty()) {
    auto* localizator = rect->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>();
    localizator->locale_key = std::string(key);
    localizator->textField = label;
  }
  return label;
}

engine::InputField* AddField(engine::GameObject& parent, std::string name, float y, std::string_view hintKey,
                             int limit) {
  engine::RectTransform* rect = Place(parent, std::move(name), y, {S::Width, S::FieldHeight});
  rect->gameObject().AddComponent<engine::Image>()->color(S::FieldColor);
  auto* field = rect->gameObject().AddComponent<engine::InputField>();
  field->characterLimit(limit);
  field->placeholder(AddText(rect->gameObject(), "Placeholder", hintKey, S::FontSize, S::HintColor));
  // Has no key, so that no localizator writes over what the player types; the placeholder above
  // does follow the language.
  field->textComponent(AddText(rect->gameObject(), "Text", {}, S::FontSize, S::TextColor));
  return field;
}

engine::Button* AddButton(engine::GameObject& parent, std::string name, float y, engine::Vector2 size,
                          std::string_view key, engine::Color color, float x) {
  engine::RectTransform* rect = Place(parent, std::move(name), y, size, x);
  rect->gameObject().AddComponent<engine::Image>()->color(color);
  auto* button = rect->gameObject().AddComponent<engine::Button>();
  AddText(rect->gameObject(), "Label", key, S::FontSize, S::TextColor);
  return button;
}

engine::Slider* AddSlider(engine::GameObject& parent, std::string name, float y, std::string_view captionKey) {
  engine::RectTransform* rect = Place(parent, std::move(name), y, {S::Width, S::SliderHeight});
  rect->gameObject().AddComponent<engine::Image>();
  auto* slider = rect->gameObject().AddComponent<engine::Slider>();
  // The caption lies in the track, under the handle: there is no room between
  // the two sliders for a line of its own.
  AddText(rect->gameObject(), "Caption", captionKey, S::SliderCaptionFontSize, S::SliderCaptionColor);
  // Created after the caption, since the later sibling is drawn on top. The handle is a square as
  // high as the track, 60 by 60.
  engine::RectTransform* handle = engine::RectTransform::Create("Handle", &rect->gameObject());
  handle->sizeDelta({S::SliderHeight, S::SliderHeight});
  handle->gameObject().AddComponent<engine::Image>()->color(S::TextColor);
  slider->handleRect(handle);
  return slider;
}

LogoStrip BuildLogoStrip(engine::GameObject& root, float y, SelectLogoIndicator& indicator) {
  const int pages = static_cast<int>(S::LogoSprites.size());
  engine::RectTransform* view = Place(root, "LogoStrip", y, {S::PageWidth, S::StripHeight});
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  // Pages move sideways only. Inertia is off so that the content does not glide on after a drag;
  // coming to rest on a page is the business of the snapper added below.
  scroll->vertical(false);
  scroll->inertia(false);
  view->gameObject().AddComponent<engine::Image>()->color(engine::Color::Clear());
  // Clips the content to the view: four pages are 1440 wide and the view is 360, so the neighbours
  // would otherwise show on both sides.
  view->gameObject().AddComponent<engine::RectMask2D>();
  engine::RectTransform* content = engine::RectTransform::Create("Content", &view->gameObject());
  // Anchored to the view's left edge with the pivot on its own left edge, so position 0 shows page
  // 0 and page i begins 360 * i further right.
  content->anchorMin({0, 0.5f});
  content->anchorMax({0, 0.5f});
  content->pivot({0, 0.5f});
  content->sizeDelta({S::PageWidth * static_cast<float>(pages), S::StripHeight});
  content->anchoredPosition({0, 0});
  scroll->content(content);

  // A marker without size in the middle of the view. It is a child of the view and not of the
  // content, so it stays put while the pages scroll past it.
  engine::RectTransform* center = engine::RectTransform::Create("Center", &view->gameObject());
  center->anchorMin({0.5f, 0.5f});
  center->anchorMax({0.5f, 0.5f});
  center->sizeDelta({0, 0});
  indicator.Center = center;
  indicator.ActiveLogoMaterial = engine::UiMaterial::HueSaturation();
  indicator.InactiveLogoMaterial = engine::UiMaterial::HueSaturation();
  indicator.ActivePageColor = S::DotActive;
  indicator.InactivePageColor = S::DotInactive;

  const float dotsY = y - S::StripHeight - 20;
  // Each dot gets a slot two dots wide and sits in its middle. For four pages the row is 192 wide
  // and the dots are at 24, 72, 120 and 168.
  const float dotsWidth = 2 * S::DotSize * static_cast<float>(pages);
  engine::RectTransform* dots = Place(root, "Dots", dotsY, {dotsWidth, S::DotSize});
  for (int i = 0; i < pages; ++i) {
    // Pages have to be direct children of the content, in order and with nothing else beside them,
    // because TunerOf takes the child index as the page number.
    engine::RectTransform* page = engine::RectTransform::Create("Page" + std::to_string(i), &content->gameObject());
    page->anchorMin({0, 0.5f});
    page->anchorMax({0, 0.5f});
    page->pivot({0.5f, 0.5f});
    page->sizeDelta({S::PageWidth, S::StripHeight});
    // Page centres for a width of 360: 180, 540, 900 and 1260.
    page->anchoredPosition({S::PageWidth * (static_cast<float>(i) + 0.5f), 0});
    // The page's own image is what the snapper counts as its page.
    page->gameObject().AddComponent<engine::Image>()->color(engine::Color::Clear());
    engine::RectTransform* logo = engine::RectTransform::Create("Logo", &page->gameObject());
    logo->sizeDelta({indicator.MaxLogoSize, indicator.MaxLogoSize});
    auto* image = logo->gameObject().AddComponent<UI::Components::LogoImage>();
    image->sprite(engine::Resources::LoadSprite(S::LogoSprites[static_cast<std::size_t>(i)]));
    // All logos start with the inactive material, page 0 included, and the dots get no colour here
    // either; the builder marks no page as the current one.
    image->material(indicator.InactiveLogoMaterial);
    image->raycastTarget(false);
    logo->gameObject().AddComponent<UI::Components::HSVShaderTuner>()->source = image;
    // The lists grow together, so index i means the same page in LogoHolders, LogoImages, Logos
    // and Circles. They are appended to and not cleared, so an indicator is to be passed in once,
    // with empty lists.
    indicator.LogoHolders.emplace_back(page);
    indicator.LogoImages.emplace_back(image);
    indicator.Logos.emplace_back(logo);

    engine::RectTransform* dot = engine::RectTransform::Create("Dot" + std::to_string(i), &dots->gameObject());
    dot->anchorMin({0, 0.5f});
    dot->anchorMax({0, 0.5f});
    dot->sizeDelta({S::DotSize, S::DotSize});
    dot->anchoredPosition({S::DotSize * (2 * static_cast<float>(i) + 1), 0});
    auto* circle = dot->gameObject().AddComponent<engine::Image>();
    circle->raycastTarget(false);
    indicator.Circles.emplace_back(circle);
  }
  auto* snapper = view->gameObject().AddComponent<PageSnapScroller>();
  snapper->scrollRect = scroll;
  snapper->content = content;
  LogoStrip strip;
  strip.scroller = snapper;

  // Half the view plus half an arrow plus a gap of 40: (360 + 110) / 2 + 40 = 275, so an arrow
  // spans 220 to 330 from the centre while the view ends at 180.
  const float arrowX = (S::PageWidth + S::ArrowSize.x) / 2 + 40;
  // Centres the arrows on the strip's height: for y = -700 the top is at -830, and half of 160
  // further down is -910, the strip's middle.
  const float arrowY = y - (S::StripHeight - S::ArrowSize.y) / 2;
  strip.left = AddButton(root, "LeftButton", arrowY, S::ArrowSize, {}, S::ArrowColor, -arrowX);
  strip.right = AddButton(root, "RightButton", arrowY, S::ArrowSize, {}, S::ArrowColor, arrowX);
  // The strip opens on page 0, where there is nothing to the left. From then on FollowPageButtons
  // has to be called on page changes to keep the arrows right.
  strip.left->interactable(false);
  return strip;
}

UI::Components::HSVShaderTuner* TunerOf(const PageSnapScroller* scroller, int page) {
  if (scroller == nullptr || !scroller->content) return nullptr;
  engine::GameObject& content = scroller->content->gameObject();
  // The bound is the number of children actually in the content, not the number of sprites, so an
  // index from outside the strip gives null instead of a bad access.
  if (page < 0 || page >= content.childCount()) return nullptr;
  return content.GetChild(page)->GetComponentInChildren<UI::Components::HSVShaderTuner>(true);
}

void FollowPageButtons(const PageSnapScroller* scroller, engine::Button* left, engine::Button* right, int page) {
  // The value of MaxPages is compared as the index of the last page, not as a count. Without a
  // scroller it counts as 0, so page 0 turns both arrows off.
  const int last = scroller ? scroller->MaxPages() : 0;
  if (left) left->interactable(page != 0);
  if (right) right->interactable(page != last);
}

}  // namespace Tamvire::Game::Start::StartWidgets
