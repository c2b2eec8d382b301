/*
 * Builds the token purchase popup and keeps its count and price labels in step with the buttons.
 * Build lays the chooser, the price line and the token holders over a standard popup and stores
 * the created widgets in the component's fields, which Awake and Draw then use. Setup fixes the
 * limit and the unit price; after that the two buttons go through Change, which clamps the count
 * and redraws. No purchase happens here: the chosen amount is read through Count and Price.
 */
#include "matches/season3x3/PayTokens3X3Popup.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "matches/season3x3/Season3X3Style.h"
#include "shell/pages/PageWidgets.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupTemplates.h"

namespace Tamvire::Game::Popups {

namespace {

using Style = Views::Pages::Season3X3Style;

// Both anchors and the pivot share one point, so size is the element's real size rather than an
// offset from the parent's, and the element sits on that point of its parent.
engine::RectTransform* At(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->anchorMin(anchor);
  rect->anchorMax(anchor);
  rect->pivot(anchor);
  rect->sizeDelta(size);
  // The popup's panel is a column: the element's height is its place in it.
  rect->gameObject().AddComponent<engine::LayoutElement>()->preferredHeight(size.y);
  return rect;
}

}  // namespace

void PayTokens3X3Popup::Awake() {
  if (_minus) _minus->onClick().AddListener([this] { Change(-1); });
  if (_plus) _plus->onClick().AddListener([this] { Change(1); });
}

void PayTokens3X3Popup::Setup(int maxTokens, int tokens, int tokenPrice) {
  // Holding more than the maximum gives zero instead of a negative limit. With a maximum of 10, 7
  // tokens held and a price of 50, the limit is 3, the count starts at 3 and the price label shows
  // 150.
  most_ = std::max(0, maxTokens - tokens);
  tokenPrice_ = std::max(0, tokenPrice);
  count_ = most_;
  Draw();
}

void PayTokens3X3Popup::Change(int step) {
  // The lower bound is 1 unless nothing can be bought. With a limit of 3 the count stays within 1
  // to 3; with a limit of 0 both bounds are 0, so plus and minus leave it at 0. Taking the minimum
  // also keeps the lower bound from passing the upper one, which std::clamp requires.
  count_ = std::clamp(count_ + step, std::min(1, most_), most_);
  Draw();
}

void PayTokens3X3Popup::Draw() {
  if (_count) _count->text(std::to_string(count_));
  if (_price) _price->text(std::to_string(Price()));
}

void PayTokens3X3Popup::Build(engine::GameObject& root) {
  // This has to run first: the BasePopup component and the "Popup" panel looked up next come from
  // the standard popup, and without either of them no chooser is added.
  BuildStandardPopup(root);
  auto* popup = root.GetComponent<BasePopup>();
  engine::GameObject* panel = root.Find("Popup");
  if (!popup || !panel) return;
  auto* chooser = root.AddComponent<PayTokens3X3Popup>();
  engine::RectTransform* row = At(*panel, "Chooser", {0.5f, 0.55f}, {600, 110});
  chooser->_minus = Views::Pages::PageWidgets::AddButton(row->gameObject(), "Minus", "-", Style::FontSize, Style::Button,
                                                         Style::Text);
  // Minus is pinned to the row's left edge and plus to its right. In the 600 wide row they cover 0
  // to 110 and 490 to 600, while the count takes 200 to 400 in the middle, leaving gaps of 90.
  auto* minusRect = engine::RectTransform::Of(&chooser->_minus->gameObject());
  minusRect->anchorMin({0, 0.5f});
  minusRect->anchorMax({0, 0.5f});
  minusRect->pivot({0, 0.5f});
  minusRect->sizeDelta({110, 110});
  chooser->_plus = Views::Pages::PageWidgets::AddButton(row->gameObject(), "Plus", "+", Style::FontSize, Style::Button,
                                                        Style::Text);
  auto* plusRect = engine::RectTransform::Of(&chooser->_plus->gameObject());
  plusRect->anchorMin({1, 0.5f});
  plusRect->anchorMax({1, 0.5f});
  plusRect->pivot({1, 0.5f});
  plusRect->sizeDelta({110, 110});
  chooser->_count = Views::Pages::PageWidgets::AddLabel(At(row->gameObject(), "Count", {0.5f, 0.5f}, {200, 110})->gameObject(),
                                                        "Text", "", Style::FontSize, Style::Text);
  chooser->_price = Views::Pages::PageWidgets::AddLabel(At(*panel, "Price", {0.5f, 0.4f}, {400, 80})->gameObject(), "Text",
                                                        "", Style::FontSize, Style::Mark);
  engine::RectTransform* holders = engine::RectTransform::Create("TokenHolders", panel);
  holders->Stretch();
  for (std::string_view name : TemplateHolders) {
    engine::RectTransform* holder = engine::RectTransform::Create(std::string(name), &holders->gameObject());
    holder->Stretch();
    // The holders are registered in the order of TemplateHolders, so a change to that array
    // changes the order of this list too.
    popup->_basePopupControls.holders.emplace_back(holder);
  }
}

}  // namespace Tamvire::Game::Popups
