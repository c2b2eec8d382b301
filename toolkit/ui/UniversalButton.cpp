/*
 * Builds a button out of child parts and turns clicks on it into two events, with an optional
 * on/off state. Start fills in what the fields leave open, routes clicks on the parts back to the
 * button and then applies the enabled state. OnPointerClick flips a toggle before it raises the
 * events, so listeners already read the new state. Parts are held through handles that are checked
 * before use, so a button works without any of them.
 */
#include "toolkit/ui/UniversalButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/ui/PointerClickHelper.h"

namespace ZRTools::UI {

using Helpers::PointerClickHelper;

UniversalButton* UniversalButton::Create(engine::GameObject* parent, std::string name, engine::Vector2 size,
                                         Parts parts) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), parent);
  rect->sizeDelta(size);
  auto* button = rect->gameObject().AddComponent<UniversalButton>();
  button->_isToggle = parts.toggle;
  if (parts.icon) {
    engine::RectTransform* icon = engine::RectTransform::Create("Icon", &rect->gameObject());
    // The icon is a square with sides of 60 percent of the button's height: a height of 50 gives
    // 30 by 30.
    icon->sizeDelta({size.y * 0.6f, size.y * 0.6f});
    button->_icon = icon->gameObject().AddComponent<engine::Image>();
  }
  if (parts.label) {
    engine::RectTransform* label = engine::RectTransform::Create("Label", &rect->gameObject());
    label->Stretch();
    auto* text = label->gameObject().AddComponent<engine::Label>();
    text->alignment(engine::TextAnchor::MiddleCenter);
    button->_label = text;
  }
  if (parts.checkMark) {
    engine::RectTransform* check = engine::RectTransform::Create("CheckMark", &rect->gameObject());
    check->Stretch();
    button->checkMark = check->gameObject().AddComponent<engine::Image>();
  }
  return button;
}

void UniversalButton::Start() {
  // Names the object after an identifier that was put straight into the field; an empty one leaves
  // the name alone.
  SetId(_id);
  // A list filled beforehand is kept as it is; the search runs only for an empty one.
  if (_selectables.empty()) {
    for (engine::Selectable* selectable : gameObject().GetComponentsInChildren<engine::Selectable>(true))
      _selectables.emplace_back(selectable);
  }
  if (!_hitArea) {
    auto* image = GetComponent<engine::Image>();
    if (image == nullptr) image = gameObject().AddComponent<engine::Image>();
    // Invisible, yet it catches the pointer over the whole button.
    image->color(engine::Color::White().WithAlpha(0));
    _hitArea = image;
  }
  if (_isToggle && checkMark) {
    AddForwarder(checkMark->gameObject());
    // Shows a selection that was made before Start.
    checkMark->enabled(selected_);
  }
  if (engine::Label* label = _label.Get()) {
    AddForwarder(label->gameObject());
    label->raycastTarget(false);
  }
  if (engine::Image* icon = _icon.Get()) AddForwarder(icon->gameObject());
  // Has to come last: it walks the selectables, the hit area and the forwarders gathered above,
  // and it makes an Enabled(false) from before Start take effect on them.
  ApplyEnabled();
}

void UniversalButton::OnDestroy() {
  clickChilds_.clear();
  onClick_.RemoveAllListeners();
  onCustomClick_.RemoveAllListeners();
}

void UniversalButton::AddForwarder(engine::GameObject& object) {
  auto* helper = object.GetComponent<PointerClickHelper>();
  // An existing helper is reused and pointed at this button, so the object does not get a second
  // one.
  if (helper == nullptr) helper = object.AddComponent<PointerClickHelper>();
  helper->button = static_cast<engine::IPointerClickHandler*>(this);
  clickChilds_.emplace_back(helper);
}

void UniversalButton::Selected(bool value) {
  if (value == selected_) return;
  selected_ = value;
  ShowSelected();
}

void UniversalButton::ShowSelected() {
  // The check mark takes precedence: the hit area is tinted only when there is no check mark to
  // switch.
  if (engine::Image* check = checkMark.Get()) {
    check->enabled(selected_);
  } else if (engine::Image* hitArea = _hitArea.Get()) {
    hitArea->color(selected_ ? checkColor : uncheckColor);
  }
}

void UniversalButton::Enabled(bool value) {
  enabled_ = value;
  ApplyEnabled();
}

void UniversalButton::ApplyEnabled() {
  if (engine::Image* hitArea = _hitArea.Get()) hitArea->raycastTarget(enabled_);
  for (const auto& selectable : _selectables) {
    if (engine::Selectable* s = selectable.Get()) s->interactable(enabled_);
  }
  for (const auto& helper : clickChilds_) {
    if (PointerClickHelper* h = helper.Get()) h->Enabled(enabled_);
  }
}

void UniversalButton::SetId(const std::string& id) {
  if (id.empty()) return;
  _id = id;
  gameObject().name(id);
}

void UniversalButton::SetLabel(const std::string& text) {
  if (engine::Label* label = _label.Get()) label->text(text);
}

void UniversalButton::SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
  if (engine::Image* icon = _icon.Get()) icon->sprite(std::move(sprite));
}

void UniversalButton::OnPointerClick(engine::PointerEventData* eventData) {
  if (eventData != nullptr) {
    // Without a sound manager the click is silent but otherwise handled in full.
    if (auto* sounds = SoundManager::SoundManager::Instance()) sounds->PlaySFX(clickSound, 1, 1);
  }
  if (_isToggle) {
    selected_ = !selected_;
    // Must precede the events: a listener may call Selected, as the toggle group does, and its
    // result would otherwise be drawn over.
    ShowSelected();
  }
  onClick_.Invoke();
  onCustomClick_.Invoke(this);
}

}  // namespace ZRTools::UI
