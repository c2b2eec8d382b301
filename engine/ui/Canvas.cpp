/*
 * Keeps root canvases fitted to the screen and lists them in draw order. Enabling a canvas stamps
 * it with a rising serial, adds it to a shared registry and places it; disabling removes it.
 * Placement derives size, scale and centre from the screen, the scaler and the camera, and
 * requests a layout rebuild when one of them changed.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

// Function-local statics are built on first use, so the registry doesn't depend on initialization
// order across translation units.
std::vector<Handle<Canvas>>& Registry() {
  static std::vector<Handle<Canvas>> canvases;
  return canvases;
}

long long& Serial() {
  static long long serial = 0;
  return serial;
}

}  // namespace

void Canvas::Awake() {
  if (gameObject().GetComponent<RectTransform>() == nullptr) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  enableSerial_ = ++Serial();
  Registry().emplace_back(this);
  UpdateScreenPlacement();
}

void Canvas::OnDisable() {
  // Entries whose canvas is already gone are dropped in the same pass.
  std::erase_if(Registry(),
                [this](const Handle<Canvas>& h) { return h.Get() == nullptr || h.Get() == this; });
}

bool Canvas::isRootCanvas() const {
  for (GameObject* o = gameObject().parent(); o != nullptr; o = o->parent()) {
    if (Canvas* c = o->GetComponent<Canvas>(); c != nullptr && c->enabled()) return false;
  }
  return true;
}

// Keeps overwriting the result while climbing, so the outermost enabled canvas wins; disabled
// ancestors are passed over.
Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (GameObject* o = gameObject().parent(); o != nullptr; o = o->parent()) {
    if (Canvas* c = o->GetComponent<Canvas>(); c != nullptr && c->enabled()) root = c;
  }
  return root;
}

// The root's mode and camera decide, so settings on a nested canvas have no effect here.
Camera* Canvas::EventCamera() {
  Canvas* root = rootCanvas();
  return root->renderMode_ == RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera();
}

void Canvas::UpdateScreenPlacement() {
  if (!isRootCanvas()) return;
  auto* rect = gameObject().GetComponent<RectTransform>();
  if (rect == nullptr) return;
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
  const float scale = scaler != nullptr && scaler->enabled() ? scaler->ComputeScale(w, h) : 1.0f;
  const Vector2 size{w / scale, h / scale};
  Vector3 centre{w / 2, h / 2, 0};
  float worldScale = scale;
  if (Camera* camera = worldCamera(); renderMode_ == RenderMode::ScreenSpaceCamera && camera != nullptr) {
    centre = camera->ScreenToWorldPoint({w / 2, h / 2, 0});
    // Canvas units become pixels, then world units. At 3840 pixels high, scale 2 and orthographic
    // size 5, the rectangle is 1920 units high and scaled by 2 * 10/3840, which gives 10 world
    // units, the camera's full view height.
    worldScale = scale * camera->WorldUnitsPerPixel();
  }
  const Vector3 currentScale = transform().localScale();
  // Unchanged placement returns early, so repeated calls don't request a layout rebuild each time.
  if (rect->sizeDelta() == size && scaleFactor_ == scale && transform().position() == centre &&
      currentScale == Vector3(worldScale, worldScale, worldScale)) {
    return;
  }
  scaleFactor_ = scale;
  rect->anchorMin({0.5f, 0.5f});
  rect->anchorMax({0.5f, 0.5f});
  rect->pivot({0.5f, 0.5f});
  transform().localScale({worldScale, worldScale, worldScale});
  rect->sizeDelta(size);
  transform().position(centre);
  LayoutRebuilder::MarkLayoutForRebuild(rect);
}

std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<Canvas*> roots;
  for (const auto& handle : Registry()) {
    Canvas* canvas = handle.Get();
    if (canvas != nullptr && canvas->isActiveAndEnabled() && canvas->isRootCanvas()) roots.push_back(canvas);
  }
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
    // Serials are unique per enabling, so re-enabling a canvas moves it above others with the same
    // sorting order.
    return a->enableSerial_ < b->enableSerial_;
  });
  return roots;
}

void Canvas::ForceUpdateCanvases() {
  // Placement runs first because it can mark layouts that the update below then handles.
  for (Canvas* canvas : RootCanvases()) canvas->UpdateScreenPlacement();
  LayoutRebuilder::PerformUpdate();
}

}  // namespace engine
