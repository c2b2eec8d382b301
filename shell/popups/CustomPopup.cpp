/*
 * Polls the touches each frame and asks the manager to remove the popup when a lone touch both
 * began and still is off the panel. OnEnable notes the touches that are already down, and Update
 * then tracks every later touch by its id until it is lifted. OnPanel does the hit test, with the
 * panel and the canvas looked up when first needed.
 */
#include "shell/popups/CustomPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "shell/popups/PopupStyle.h"
#include "shell/popups/PopupsManager.h"

namespace Tamvire::Game::Popups {

namespace {

// The mouse as a touch; fingers have ids of zero and above.
constexpr int kMouseTouch = -1;

// The object itself counts as being under `ancestor`, as the walk starts there.
bool IsUnder(const engine::GameObject* object, const engine::GameObject& ancestor) {
  for (; object != nullptr; object = object->parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

}  // namespace

std::vector<CustomPopup::TouchPoint> CustomPopup::CurrentTouches() {
  std::vector<TouchPoint> touches;
  for (int i = 0; i < engine::Input::touchCount(); ++i) {
    const engine::Touch touch = engine::Input::GetTouch(i);
    touches.push_back({touch.fingerId, touch.position, touch.phase == engine::TouchPhase::Began});
  }
  if (!engine::Device::Facts().touchSupported) {
    // A click pressed and released within one frame still counts for that frame.
    const bool down = engine::Input::GetMouseButtonDown(0);
    if (down || engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonUp(0)) {
      touches.push_back({kMouseTouch, engine::Input::mousePosition(), down});
    }
  }
  return touches;
}

engine::GameObject* CustomPopup::Panel() {
  // Set before the lookup, so a missing panel is searched for and logged once, not every frame.
  if (!panelLookedUp_) {
    panelLookedUp_ = true;
    engine::GameObject& self = gameObject();
    engine::GameObject* panel =
        self.childCount() == 2 ? self.GetChild(1) : self.Find(PopupStyle::PanelName);
    if (panel == nullptr) engine::Log::Warning("Popup {0} has no panel: every tap closes it", self.name());
    _panel = panel;
  }
  return _panel.Get();
}

engine::Canvas* CustomPopup::Raycaster() {
  if (!_raycaster) _raycaster = gameObject().GetComponentInParent<engine::Canvas>();
  return _raycaster.Get();
}

bool CustomPopup::OnPanel(engine::Vector2 screenPoint) {
  engine::GameObject* panel = Panel();
  if (panel == nullptr) return false;
  engine::Canvas* canvas = Raycaster();
  for (const engine::RaycastResult& hit : engine::EventSystem::current().RaycastAll(screenPoint)) {
    engine::GameObject* object = hit.gameObject.Get();
    if (object == nullptr) continue;
    // Hits on other canvases are skipped, as another popup's panel there may carry the same name.
    if (canvas != nullptr && !IsUnder(object, canvas->gameObject())) continue;
    if (object->name() == panel->name()) return true;
  }
  return false;
}

void CustomPopup::OnEnable() {
  ignored_.clear();
  startedOnPanel_.clear();
  closeRequested_ = false;
  for (const TouchPoint& touch : CurrentTouches()) ignored_.insert(touch.id);
}

void CustomPopup::Update() {
  if (closeRequested_) return;
  const std::vector<TouchPoint> touches = CurrentTouches();
  const auto present = [&touches](int id) {
    return std::any_of(touches.begin(), touches.end(), [id](const TouchPoint& t) { return t.id == id; });
  };
  // Lifted touches are forgotten, so an id that comes back later is judged afresh.
  std::erase_if(ignored_, [&](int id) { return !present(id); });
  std::erase_if(startedOnPanel_, [&](const auto& entry) { return !present(entry.first); });

  for (const TouchPoint& touch : touches) {
    // A finger id can be reused between two frames, so a touch that has just begun drops what was
    // recorded under its id.
    if (touch.began) {
      ignored_.erase(touch.id);
      startedOnPanel_.erase(touch.id);
    }
    // The start is judged once, on the first frame the touch is seen. A finger that lands on the
    // panel stays marked true wherever it is dragged afterwards.
    if (ignored_.count(touch.id) == 0 && startedOnPanel_.count(touch.id) == 0) {
      startedOnPanel_[touch.id] = OnPanel(touch.position);
    }
  }
  // With two fingers down nothing closes, but both starts are recorded above; once one is lifted,
  // the other is judged by its own start.
  if (touches.size() != 1) return;
  const TouchPoint& touch = touches.front();
  // The ignored check comes first because an ignored touch has no entry in `startedOnPanel_`.
  if (ignored_.count(touch.id) != 0 || startedOnPanel_[touch.id] || OnPanel(touch.position)) return;
  // The popup may keep updating during its hide animation; this stops it from asking again until
  // OnEnable resets the flag.
  closeRequested_ = true;
  if (auto* manager = PopupsManager::Instance()) manager->RemovePopup(this, false);
}

IPopup& CustomPopup::SetPositionPopup(engine::Vector3 position) {
  if (gameObject().childCount() == 0) return *this;
  engine::RectTransform* rect = engine::RectTransform::Of(gameObject().GetChild(0));
  if (rect == nullptr) return *this;
  engine::GameObject& object = rect->gameObject();
  object.position(position);
  // The local position is read after the world move, so the shift adds to it: at height 200, a
  // local (10, 20) becomes (110, 120).
  const float half = rect->rect().height / 2;
  const engine::Vector3 local = object.localPosition();
  object.localPosition({local.x + half, local.y + half, local.z});
  return *this;
}

}  // namespace Tamvire::Game::Popups
