#include "engine/render/UiRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/FontCache.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteStore.h"
#include "engine/render/TextCache.h"
#include "engine/render/WorldTransform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiMaterial.h"

namespace engine {

struct UiRenderer::State {
  PixelRect viewport;
  WorldTransform world;      // of the object being drawn (of its parent before that)
  float groupAlpha = 1.0f;   // canvas groups on and above the object
  float maskAlpha = 1.0f;    // soft masks above fade their subtree
  Camera* camera = nullptr;  // screen-space-camera canvases map world points through it
  // The rectangle of the object being drawn (of its parent before that), in
  // its local space, and whose it is: a child's rectangle is found from it
  // instead of walking up to the root for every shape.
  const RectTransform* rectOwner = nullptr;
  Rect rect;
};

namespace {

// The rectangle RectTransform::rect() gives, computed the same way from the
// parent's rectangle `area` already known to the walk.
Rect RectInParent(const RectTransform& rect, const Rect& area) {
  const Vector2 anchorMin = rect.anchorMin();
  const Vector2 anchorMax = rect.anchorMax();
  const Vector2 pivot = rect.pivot();
  const Vector2 size = rect.sizeDelta();
  const Vector2 span{area.width * (anchorMax.x - anchorMin.x), area.height * (anchorMax.y - anchorMin.y)};
  const float w = span.x + size.x;
  const float h = span.y + size.y;
  return {-pivot.x * w, -pivot.y * h, w, h};
}

WorldTransform WorldOfParent(const GameObject& object) {
  const GameObject* parent = object.parent();
  if (parent == nullptr) return {};
  return WorldTransform::Of(*parent, WorldOfParent(*parent));
}

// What a graphic draws with: its colour, the selectable's transition tint and
// the alpha of the groups above it (the toolkit's EffectiveColor, with the
// groups taken from the walk instead of a walk up the tree per graphic).
Color DrawColor(const Graphic& graphic, float groupAlpha) {
  const Color c = graphic.color();
  const Color t = graphic.tint();
  return Color{c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a * groupAlpha};
}

PaintColor ToPaint(const Color& c, float alpha) { return PaintColor{c.r, c.g, c.b, c.a * alpha}; }

// The adjustment a graphic's material asks for. The hue-saturation shader's
// saturation is 0.5 when unchanged, so it doubles into a factor; the grey
// shader is that shader at saturation 0. Other shaders draw unchanged.
HueSaturation AdjustmentOf(Graphic& graphic) {
  const std::shared_ptr<UiMaterial> material = graphic.materialForRendering();
  if (!material) return {};
  if (material->shaderName() == UiMaterial::kHueSaturationShader) {
    return HueSaturation{material->GetFloat("_Hue", 0.0f), 2.0f * material->GetFloat("_Saturation", 0.5f),
                         material->GetFloat("_Alpha", 1.0f)};
  }
  if (material->shaderName() == UiMaterial::kGreyShader) return HueSaturation{0.0f, 0.0f, 1.0f};
  return {};
}

PaintFillOrigin OriginOf(Image::FillMethod method, int origin) {
  switch (method) {
    case Image::FillMethod::Horizontal: return origin == 1 ? PaintFillOrigin::Right : PaintFillOrigin::Left;
    case Image::FillMethod::Vertical: return origin == 1 ? PaintFillOrigin::Top : PaintFillOrigin::Bottom;
    case Image::FillMethod::Radial360:
      switch (origin) {
        case 1: return PaintFillOrigin::Right;
        case 2: return PaintFillOrigin::Top;
        case 3: return PaintFillOrigin::Left;
        default: return PaintFillOrigin::Bottom;
      }
  }
  return PaintFillOrigin::Bottom;
}

PaintFill MethodOf(Image::FillMethod method) {
  switch (method) {
    case Image::FillMethod::Horizontal: return PaintFill::Horizontal;
    case Image::FillMethod::Vertical: return PaintFill::Vertical;
    case Image::FillMethod::Radial360: return PaintFill::Radial360;
  }
  return PaintFill::Radial360;
}

// The largest rectangle of the sprite's aspect centred in `rect`.
PixelRect FitAspect(const PixelRect& rect, float spriteWidth, float spriteHeight) {
  if (spriteWidth <= 0 || spriteHeight <= 0 || rect.Empty()) return rect;
  const float aspect = spriteWidth / spriteHeight;
  if (rect.w / rect.h > aspect) {
    const float w = rect.h * aspect;
    return PixelRect{rect.x + (rect.w - w) / 2, rect.y, w, rect.h};
  }
  const float h = rect.w / aspect;
  return PixelRect{rect.x, rect.y + (rect.h - h) / 2, rect.w, h};
}

}  // namespace

PixelRect UiRenderer::Viewport(int drawableWidth, int drawableHeight) {
  const float w = static_cast<float>(drawableWidth);
  const float h = static_cast<float>(drawableHeight);
  if (w <= 0 || h <= 0) return {};
  // The first root canvas that scales with a reference resolution sets the
  // aspect; canvases of constant pixel size cover the whole drawable.
  float aspect = 0;
  for (Canvas* canvas : Canvas::RootCanvases()) {
    const CanvasScaler* scaler = canvas->gameObject().GetComponent<CanvasScaler>();
    if (scaler != nullptr && scaler->enabled() &&
        scaler->uiScaleMode() == CanvasScaler::ScaleMode::ScaleWithScreenSize) {
      const Vector2 ref = scaler->referenceResolution();
      if (ref.x > 0 && ref.y > 0) aspect = ref.x / ref.y;
      break;
    }
  }
  // Whole pixels, so the canvas edges fall on pixel edges; a drawable within
  // a pixel of the aspect is used whole.
  if (aspect > 0 && w / h > aspect + 1.0f / h) {
    const float vw = std::round(h * aspect);
    return PixelRect{std::floor((w - vw) / 2), 0, vw, h};
  }
  if (aspect > 0 && w / h < aspect - 1.0f / h) {
    const float vh = std::round(w / aspect);
    return PixelRect{0, std::floor((h - vh) / 2), w, vh};
  }
  return PixelRect{0, 0, w, h};
}

void UiRenderer::Draw(int drawableWidth, int drawableHeight) {
  drawn_ = 0;
  const PixelRect viewport = Viewport(drawableWidth, drawableHeight);
  if (viewport.Empty()) return;
  const bool letterboxed =
      viewport.w < static_cast<float>(drawableWidth) || viewport.h < static_cast<float>(drawableHeight);
  if (letterboxed) painter_.PushClip(viewport);
  for (Canvas* canvas : Canvas::RootCanvases()) {
    State state;
    state.viewport = viewport;
    state.world = WorldOfParent(canvas->gameObject());
    if (canvas->renderMode() == Canvas::RenderMode::ScreenSpaceCamera) state.camera = canvas->worldCamera();
    DrawNode(canvas->gameObject(), state);
  }
  if (letterboxed) painter_.PopClip();
}

void UiRenderer::DrawTree(GameObject& root, const PixelRect& viewport) {
  drawn_ = 0;
  State state;
  state.viewport = viewport;
  state.world = WorldOfParent(root);
  for (const GameObject* o = root.parent(); o != nullptr; o = o->parent()) {
    if (const Canvas* canvas = o->GetComponent<Canvas>()) {
      if (canvas->renderMode() == Canvas::RenderMode::ScreenSpaceCamera) state.camera = canvas->worldCamera();
    }
  }
  state.groupAlpha = root.parent() != nullptr ? CanvasGroup::EffectiveAlpha(*root.parent()) : 1.0f;
  DrawNode(root, state);
}

Rect UiRenderer::LocalRect(const RectTransform& rect, const State& state) {
  return &rect == state.rectOwner ? state.rect : rect.rect();
}

std::array<PixelPoint, 4> UiRenderer::PixelCorners(GameObject& object, const State& state) const {
  std::array<PixelPoint, 4> out{};
  const RectTransform* rect = RectTransform::Of(&object);
  if (rect == nullptr) return out;
  const Rect r = LocalRect(*rect, state);
  const std::array<Vector3, 4> corners{Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0},
                                       Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.yMin(), 0}};
  for (int i = 0; i < 4; ++i) {
    Vector3 p = state.world.Apply(corners[i]);
    if (state.camera != nullptr) p = state.camera->WorldToScreenPoint(p);
    // Screen points have y up from the lower-left corner; pixels have y down.
    out[i] = PixelPoint{state.viewport.x + p.x, state.viewport.y + state.viewport.h - p.y};
  }
  return out;
}

PixelRect UiRenderer::ToPixels(GameObject& object, const State& state) const {
  const auto corners = PixelCorners(object, state);
  float xMin = corners[0].x;
  float xMax = corners[0].x;
  float yMin = corners[0].y;
  float yMax = corners[0].y;
  for (const PixelPoint& corner : corners) {
    xMin = std::min(xMin, corner.x);
    xMax = std::max(xMax, corner.x);
    yMin = std::min(yMin, corner.y);
    yMax = std::max(yMax, corner.y);
  }
  return PixelRect{xMin, yMin, xMax - xMin, yMax - yMin};
}

void UiRenderer::DrawNode(GameObject& object, const State& inherited) {
  if (!object.activeInHierarchy() || object.IsDestroyed()) return;
  State state = inherited;
  state.world = WorldTransform::Of(object, inherited.world);
  state.rectOwner = RectTransform::Of(&object);
  if (state.rectOwner != nullptr) {
    const RectTransform* parent = state.rectOwner->parentRect();
    state.rect = parent != nullptr && parent == inherited.rectOwner ? RectInParent(*state.rectOwner, inherited.rect)
                                                                    : state.rectOwner->rect();
  }
  // Groups first: they fade the object's own graphics too. The scratch lists
  // are used up before the walk goes down to the children.
  float own = 1.0f;
  bool ignoreParents = false;
  object.GetComponents(groups_);
  for (CanvasGroup* group : groups_) {
    if (!group->enabled()) continue;
    own *= group->alpha();
    if (group->ignoreParentGroups()) {
      ignoreParents = true;
      break;
    }
  }
  state.groupAlpha = (ignoreParents ? 1.0f : state.groupAlpha) * own;
  object.GetComponents(graphics_);
  for (Graphic* graphic : graphics_) {
    if (graphic->isActiveAndEnabled()) DrawGraphic(*graphic, state);
  }
  // A mask clips and fades what is below it, not its own object's graphic.
  bool masked = false;
  float maskAlpha = 1.0f;
  object.GetComponents(masks_);
  for (RectMask2D* mask : masks_) {
    if (!mask->isActiveAndEnabled()) continue;
    // Soft edges are drawn hard; the mask's alpha fades what it clips.
    maskAlpha *= std::clamp(mask->alpha(), 0.0f, 1.0f);
    masked = true;
  }
  if (masked) {
    painter_.PushClip(ToPixels(object, state));
    state.maskAlpha *= maskAlpha;
  }
  if (object.childCount() > 0 && !(masked && painter_.CurrentClip()->Empty())) {
    for (int i = 0; i < object.childCount(); ++i) {
      // Children destroyed this frame stay listed until its end; DrawNode skips them.
      if (GameObject* child = object.GetChild(i)) DrawNode(*child, state);
    }
  }
  if (masked) painter_.PopClip();
}

void UiRenderer::DrawGraphic(Graphic& graphic, const State& state) {
  const PixelRect rect = ToPixels(graphic.gameObject(), state);
  if (rect.Empty() || painter_.ClippedAway(rect)) return;
  const Color color = DrawColor(graphic, state.groupAlpha);
  if (color.a * state.maskAlpha <= 0.0f) return;
  if (auto* image = dynamic_cast<Image*>(&graphic)) {
    DrawImage(*image, rect, state);
  } else if (auto* label = dynamic_cast<Label*>(&graphic)) {
    DrawLabel(*label, rect, state);
  } else {
    return;
  }
  ++drawn_;
}

void UiRenderer::DrawImage(Image& image, const PixelRect& rect, const State& state) {
  const HueSaturation shift = AdjustmentOf(image);
  const PaintColor color =
      ShiftHueSaturation(ToPaint(DrawColor(image, state.groupAlpha), state.maskAlpha), shift);
  SpriteStore::Sprite sprite;
  const std::shared_ptr<const Sprite>& source = image.sprite();
  if (source && !source->placeholder && !source->path.empty()) sprite = sprites_.GetFile(source->path, shift);
  const UvRect uv{};
  const float spriteW =
      sprite ? static_cast<float>(sprite.width) : (source ? static_cast<float>(source->width) : 0.0f);
  const float spriteH =
      sprite ? static_cast<float>(sprite.height) : (source ? static_cast<float>(source->height) : 0.0f);
  const PixelRect target = image.preserveAspect() && image.type() != Image::Type::Sliced
                               ? FitAspect(rect, spriteW, spriteH)
                               : rect;
  switch (image.type()) {
    case Image::Type::Sliced: {
      if (!sprite) {
        painter_.FillRect(rect, color);
        break;
      }
      const SliceBorder b = image.border();
      const RectTransform* rt = RectTransform::Of(&image.gameObject());
      // Borders are in sprite pixels, one canvas unit each; the canvas scale turns them into screen pixels.
      const float width = rt != nullptr ? LocalRect(*rt, state).width : 0.0f;
      const float unitsToPixels = width > 0 ? rect.w / width : 1.0f;
      painter_.DrawSliced(sprite.texture, rect, uv, spriteW, spriteH,
                          PaintBorder{b.left, b.bottom, b.right, b.top}, unitsToPixels, color);
      break;
    }
    case Image::Type::Filled:
      painter_.DrawFilled(sprite.texture, target, uv, MethodOf(image.fillMethod()),
                          OriginOf(image.fillMethod(), image.fillOrigin()), image.fillAmount(),
                          image.fillClockwise(), color);
      break;
    case Image::Type::Simple:
    case Image::Type::Tiled: {
      // A turned image (a spinner) is drawn turned; sliced and filled ones
      // fill their bounding rectangle.
      const auto corners = PixelCorners(image.gameObject(), state);
      const bool turned =
          std::abs(corners[1].x - corners[0].x) > 0.01f || std::abs(corners[3].y - corners[0].y) > 0.01f;
      if (turned && !image.preserveAspect()) {
        painter_.DrawImageQuad(sprite.texture, corners, uv, color);
      } else {
        painter_.DrawImage(sprite.texture, target, uv, color);
      }
      break;
    }
  }
}

void UiRenderer::DrawLabel(Label& label, const PixelRect& rect, const State& state) {
  const RectTransform* rt = RectTransform::Of(&label.gameObject());
  if (rt == nullptr) return;
  const Rect local = LocalRect(*rt, state);
  if (local.width <= 0 || local.height <= 0) return;
  // Layout is in canvas units from the rectangle's top-left corner; text is
  // rendered at the pixel size it shows at, so it stays sharp at any scale.
  const float scaleX = rect.w / local.width;
  const float scaleY = rect.h / local.height;
  const TextLayout& layout = label.Layout();
  const RichText& runs = label.Runs();
  const HueSaturation shift = AdjustmentOf(label);
  const Color base = DrawColor(label, state.groupAlpha);
  const Color tint = label.tint();
  const float groupAlpha = state.groupAlpha;
  for (const TextLayout::Line& line : layout.lines) {
    const float baseline = rect.y + (line.y + line.ascent) * scaleY;
    for (const TextLayout::Piece& piece : line.pieces) {
      if (piece.run >= runs.runs.size()) continue;
      const RichTextRun& run = runs.runs[piece.run];
      // Drawn at the size layout measured it at.
      const float size = piece.size;
      const float x = rect.x + piece.x * scaleX;
      if (piece.sprite || run.IsSprite()) {
        // Inline sprites sit on the baseline, one line of text high.
        const float side = size * scaleY;
        const PixelRect box{x, baseline - line.ascent * scaleY, piece.width * scaleX, side};
        const std::shared_ptr<const Sprite> source = Resources::LoadSprite(run.sprite);
        SpriteStore::Sprite sprite;
        if (source && !source->placeholder && !source->path.empty())
          sprite = sprites_.GetFile(source->path, shift);
        const PaintColor tint = ShiftHueSaturation(ToPaint(Color::White(), base.a * state.maskAlpha), shift);
        if (sprite)
          painter_.DrawImage(
              sprite.texture,
              FitAspect(box, static_cast<float>(sprite.width), static_cast<float>(sprite.height)), UvRect{},
              tint);
        continue;
      }
      if (piece.text.empty()) continue;
      const int pixelSize = std::max(1, static_cast<int>(std::lround(size * scaleY)));
      // Text larger than the fonts open is rendered at their largest size and scaled up.
      const int openedSize = std::min(pixelSize, FontCache::kMaxPixelSize);
      const float stretch = static_cast<float>(pixelSize) / static_cast<float>(openedSize);
      const TextCache::Run& rendered = texts_.Get(piece.text, run.bold, openedSize);
      if (rendered.texture == nullptr) continue;
      // A run's own colour replaces the label's; the transition tint and the groups still apply.
      const Color c = run.color ? Color{run.color->r * tint.r, run.color->g * tint.g, run.color->b * tint.b,
                                        run.color->a * tint.a * groupAlpha}
                                : base;
      const PaintColor paint = ShiftHueSaturation(ToPaint(c, state.maskAlpha), shift);
      const PixelRect box{std::round(x), std::round(baseline - static_cast<float>(rendered.ascent) * stretch),
                          static_cast<float>(rendered.width) * stretch,
                          static_cast<float>(rendered.height) * stretch};
      painter_.DrawImage(rendered.texture, box, UvRect{}, paint);
    }
  }
}

}  // namespace engine
