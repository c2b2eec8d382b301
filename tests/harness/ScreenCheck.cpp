/*
 * Finds visible layout faults by walking the live object tree. CheckScreen has Walk fill two
 * lists, the graphics in draw order and the usable controls, each with the rectangle left after
 * clipping. CheckLabel then judges each label against its own rectangle, the localiser and the
 * images drawn before it, while CheckControls compares controls pairwise and sends a raycast at
 * each. Positions in the graphics list stand for depth, so that list must stay whole and in order
 * until the labels are done.
 */
#include "tests/harness/ScreenCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <regex>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "toolkit/locale/LocaleManager.h"

namespace hockey_test {

namespace {

// One graphic as the renderer draws it: in draw order, with the part of its
// rectangle the masks above it and the screen leave visible.
struct Drawn {
  engine::Graphic* graphic = nullptr;
  engine::Rect rect;     // screen pixels, y up
  engine::Rect visible;  // rect within the clip; empty when nothing shows
  engine::Color color;   // what the renderer draws: colour, tint, groups' alpha
};

bool Empty(const engine::Rect& r) { return r.width <= 0 || r.height <= 0; }

// Rectangles that merely touch have no overlap: 0..10 and 10..20 give x1 equal to x0 and so the
// empty rectangle. Returning that early also keeps negative sizes out of the result.
engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin());
  const float y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax());
  const float y1 = std::min(a.yMax(), b.yMax());
  if (x1 <= x0 || y1 <= y0) return {};
  return engine::Rect::MinMax(x0, y0, x1, y1);
}

// An object without a RectTransform gets an empty rectangle, so its graphics are listed with
// nothing visible and its controls are dropped.
engine::Rect ScreenRectOf(const engine::GameObject& object, const engine::Camera* camera) {
  const engine::RectTransform* rect = engine::RectTransform::Of(&object);
  return rect == nullptr ? engine::Rect{} : engine::RectTransformUtility::GetScreenRect(*rect, camera);
}

std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name();
  for (const engine::GameObject* o = object.parent(); o != nullptr; o = o->parent()) path = o->name() + "/" + path;
  return path;
}

// The search starts at the object itself, so an object counts as within itself.
bool IsWithin(const engine::GameObject* object, const engine::GameObject& ancestor) {
  for (const engine::GameObject* o = object; o != nullptr; o = o->parent()) {
    if (o == &ancestor) return true;
  }
  return false;
}

// The part of a filled image's rectangle that its fill covers.
engine::Rect FilledPart(const engine::Graphic& graphic, engine::Rect rect) {
  const auto* image = dynamic_cast<const engine::Image*>(&graphic);
  if (image == nullptr || image->type() != engine::Image::Type::Filled) return rect;
  // With origin 1 the covered part sits at the far edge, so the start moves too: a 200-wide image
  // filled to 0.25 becomes 50 wide and begins 150 further right. Radial fills of half or more keep
  // the whole rectangle as an approximation.
  const float amount = std::clamp(image->fillAmount(), 0.0f, 1.0f);
  if (image->fillMethod() == engine::Image::FillMethod::Horizontal) {
    const float width = rect.width * amount;
    if (image->fillOrigin() == 1) rect.x += rect.width - width;
    rect.width = width;
  } else if (image->fillMethod() == engine::Image::FillMethod::Vertical) {
    const float height = rect.height * amount;
    if (image->fillOrigin() == 1) rect.y += rect.height - height;
    rect.height = height;
  } else if (amount < 0.5f) {
    // A radial fill under half leaves the middle uncovered.
    return {};
  }
  return rect;
}

// Depth-first walk that lists a parent before its children and siblings by index, which is what
// makes a later entry lie on top of an earlier one.
struct Walk {
  const engine::Camera* camera = nullptr;
  std::vector<Drawn>* drawn = nullptr;
  std::vector<std::pair<engine::Selectable*, engine::Rect>>* controls = nullptr;

  // The clip is passed by value, so a mask found here narrows it for this object's subtree and
  // leaves siblings alone.
  void Node(engine::GameObject& object, engine::Rect clip) {
    if (!object.activeInHierarchy() || object.IsDestroyed()) return;
    const engine::Rect rect = ScreenRectOf(object, camera);
    for (engine::Graphic* graphic : object.GetComponents<engine::Graphic>()) {
      if (!graphic->isActiveAndEnabled()) continue;
      const engine::Color color = graphic->EffectiveColor();
      // A fully transparent graphic is left out, so it is neither checked as a label nor counted
      // as background. A control on the same object is still listed below.
      if (color.a <= 0.0f) continue;
      const engine::Rect shape = FilledPart(*graphic, rect);
      // Entries with an empty visible part are kept; the later checks skip them.
      drawn->push_back({graphic, shape, Intersect(shape, clip), color});
    }
    for (engine::Selectable* control : object.GetComponents<engine::Selectable>()) {
      if (control->isActiveAndEnabled() && control->IsInteractable()) {
        const engine::Rect visible = Intersect(rect, clip);
        if (!Empty(visible)) controls->emplace_back(control, visible);
      }
    }
    // Masks are applied after this object's own graphics and controls are recorded, so a mask
    // clips its descendants and not itself.
    for (engine::RectMask2D* mask : object.GetComponents<engine::RectMask2D>()) {
      if (mask->isActiveAndEnabled()) clip = Intersect(clip, rect);
    }
    if (Empty(clip)) return;
    for (int i = 0; i < object.childCount(); ++i) {
      if (engine::GameObject* child = object.GetChild(i)) Node(*child, clip);
    }
  }
};

// sRGB to linear light, per channel.
double Linear(float c) {
  // Luminance has to be summed in linear light: a channel value of 0.5 becomes about 0.21, not
  // 0.5. The clamp keeps out-of-range colours from pushing the ratio past its limits.
  const double v = std::clamp(static_cast<double>(c), 0.0, 1.0);
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(float r, float g, float b) { return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b); }

// The result is always opaque, so layers can be stacked one after another: white at alpha 0.5 over
// black gives 0.5 grey, which is then the base for the next layer.
engine::Color Over(engine::Color top, engine::Color below) {
  const float a = std::clamp(top.a, 0.0f, 1.0f);
  return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1.0f};
}

// The colour under the point: every image drawn before `index` that covers
// it, laid over the screen's black.
engine::Color BackgroundAt(const std::vector<Drawn>& drawn, std::size_t index, engine::Vector2 point) {
  engine::Color colour = engine::Color::Black();
  for (std::size_t i = 0; i < index; ++i) {
    // Labels and other graphics that are not images are ignored as background.
    if (dynamic_cast<engine::Image*>(drawn[i].graphic) == nullptr) continue;
    if (!drawn[i].visible.Contains(point)) continue;
    colour = Over(drawn[i].color, colour);
  }
  return colour;
}

std::string Trimmed(std::string text) {
  // The parameter is unsigned because std::isspace is undefined for negative values, which bytes
  // of non-ASCII text can be where char is signed.
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!text.empty() && blank(text.back())) text.pop_back();
  std::size_t start = 0;
  while (start < text.size() && blank(static_cast<unsigned char>(text[start]))) ++start;
  return text.substr(start);
}

void CheckLabel(const std::vector<Drawn>& drawn, std::size_t index, const ScreenCheckOptions& options,
                std::vector<ScreenFault>& faults) {
  const Drawn& entry = drawn[index];
  auto* label = dynamic_cast<engine::Label*>(entry.graphic);
  // A label that is masked out or off the screen entirely is not judged.
  if (label == nullptr || Empty(entry.visible)) return;
  const std::string text = Trimmed(label->PlainText());
  if (text.empty()) return;
  const std::string path = PathOf(label->gameObject());
  const auto fault = [&](std::string rule, std::string detail) {
    faults.push_back({std::move(rule), path, text, std::move(detail)});
  };
  // The text layout is measured in the label's own units, so it is compared with the local
  // rectangle. The scale below uses the unclipped screen rectangle; a half-masked label would
  // otherwise seem to have smaller text.
  const engine::RectTransform* rect = label->rectTransform();
  const engine::Rect local = rect != nullptr ? rect->rect() : engine::Rect{};
  // Pixels per local unit, from the label's rectangle on the screen.
  const float scale = local.height > 0 ? entry.rect.height / local.height
                      : local.width > 0 ? entry.rect.width / local.width
                                        : 1.0f;
  // The tolerance is in pixels and the layout in local units: at half a pixel per unit, a
  // tolerance of 1 pixel allows 2 units.
  const float slack = scale > 0 ? options.tolerance / scale : options.tolerance;

  const engine::TextLayout& layout = label->Layout();
  // The branches exclude each other, so a label gets at most one "clipped" fault, and dropped
  // lines take precedence over the measured size.
  if (layout.truncated) {
    fault("clipped", fmt::format("lines dropped: {:.0f} units of text in a {:.0f}-unit-high rectangle",
                                 layout.height, local.height));
  } else if (layout.width > local.width + slack) {
    fault("clipped", fmt::format("text {:.0f} units wide in a {:.0f}-unit-wide rectangle", layout.width, local.width));
  } else if (layout.height > local.height + slack) {
    fault("clipped",
          fmt::format("text {:.0f} units high in a {:.0f}-unit-high rectangle", layout.height, local.height));
  }

  const auto& missing = ZRTools::Localization::LocaleManager::Instance().MissingKeys();
  if (missing.find(text) != missing.end()) {
    fault("key", "the localiser has no text for this key");
  } else if (LooksLikeKey(text)) {
    fault("key", "shaped like a locale key");
  }

  const float pixels = label->ShownFontSize() * scale;
  // The floor of 1 avoids dividing by zero when the screen reports no height.
  const float screenHeight = static_cast<float>(std::max(1, engine::Screen::height()));
  // Ten-pixel text on a 960-pixel-high screen gives 10 * 1920 / 960 = 20 units, under the default
  // minimum of 22. The small margin below lets text exactly at the minimum pass despite rounding.
  const float units = pixels * options.referenceHeight / screenHeight;
  if (units + 1e-3f < options.minTextUnits) {
    fault("small", fmt::format("{:.1f} px text on a {}-pixel-high screen: {:.1f} reference units (at least {:.0f})",
                               pixels, engine::Screen::height(), units, options.minTextUnits));
  }

  // The background is sampled at one point, the middle of the visible part, and that colour stands
  // for the whole label.
  const engine::Vector2 centre = entry.visible.center();
  const engine::Color below = BackgroundAt(drawn, index, centre);
  // Starts at the highest possible ratio, so a label made up solely of sprites or blank runs
  // raises no contrast fault.
  double worst = 21.0;
  const auto consider = [&](engine::Color colour) {
    // A run's own colour still fades with the label, so both alphas are multiplied. The least
    // readable run decides the result.
    colour.a *= entry.color.a;
    const engine::Color shown = Over(colour, below);
    worst = std::min(worst, ContrastRatio(shown.r, shown.g, shown.b, below.r, below.g, below.b));
  };
  bool ownColour = false;
  for (const engine::RichTextRun& run : label->Runs().runs) {
    if (run.IsSprite() || Trimmed(run.text).empty()) continue;
    if (run.color) {
      consider(*run.color);
    } else {
      ownColour = true;
    }
  }
  // Alpha is reset to 1 here because consider multiplies by the label's alpha itself; an alpha of
  // 0.5 would otherwise count twice and become 0.25.
  if (ownColour) consider(entry.color.WithAlpha(1.0f));
  if (worst + 1e-6 < options.minContrast) {
    fault("contrast", fmt::format("{:.2f}:1 against the colour behind it (at least {:.0f}:1)", worst,
                                  options.minContrast));
  }
}

void CheckControls(const std::vector<std::pair<engine::Selectable*, engine::Rect>>& controls,
                   const ScreenCheckOptions& options, std::vector<ScreenFault>& faults) {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const auto& [control, rect] = controls[i];
    const engine::GameObject& object = control->gameObject();
    // Starting at i + 1 visits each pair once, so an overlap is reported a single time, under the
    // control that comes first in the list.
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const engine::GameObject& other = controls[j].first->gameObject();
      // A control nested in another is expected to lie over it, so such pairs are skipped.
      if (IsWithin(&other, object) || IsWithin(&object, other)) continue;
      const engine::Rect both = Intersect(rect, controls[j].second);
      // Both sides must exceed the tolerance: with the default of 1, a shared strip of 40 x 1
      // pixels is ignored.
      if (both.width > options.tolerance && both.height > options.tolerance) {
        faults.push_back({"overlap", PathOf(object), object.name(),
                          fmt::format("covers {} over {:.0f} x {:.0f} px", PathOf(other), both.width, both.height)});
      }
    }
    // The pointer over the control's middle must reach the control.
    const std::vector<engine::RaycastResult> hits = engine::EventSystem::current().RaycastAll(rect.center());
    const engine::RaycastResult top = hits.empty() ? engine::RaycastResult{} : hits.front();
    // A hit on the control or on something inside it, such as a button's caption, is fine. When
    // the raycast finds nothing, no fault is raised.
    if (top.isValid() && !IsWithin(top.gameObject.Get(), object)) {
      faults.push_back({"overlap", PathOf(object), object.name(),
                        fmt::format("under {}, which takes its pointer events", PathOf(*top.gameObject.Get()))});
    }
  }
}

}  // namespace

std::string ScreenFault::Describe() const {
  return fmt::format("{}: {}: \"{}\": {}", rule, path, text, detail);
}

double ContrastRatio(float r1, float g1, float b1, float r2, float g2, float b2) {
  // Black against white gives (1 + 0.05) / (0 + 0.05) = 21, and equal colours give 1. Taking the
  // larger luminance first makes the argument order irrelevant.
  const double l1 = Luminance(r1, g1, b1);
  const double l2 = Luminance(r2, g2, b2);
  return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

bool LooksLikeKey(const std::string& text) {
  // At least three words joined by dots, the first in lower case, with or
  // without a trailing dot: "game.common.close", "jqw.players.state.".
  static const std::regex kKey(R"(^[a-z][A-Za-z0-9_]*(\.[A-Za-z0-9_]+){2,}\.?$)");
  // The whole text has to match, so a sentence that merely contains a key does not count, nor does
  // a two-part text such as "a.b".
  return std::regex_match(text, kKey);
}

std::vector<ScreenFault> CheckScreen(const engine::GameObject* screen, const ScreenCheckOptions& options) {
  std::vector<Drawn> drawn;
  std::vector<std::pair<engine::Selectable*, engine::Rect>> controls;
  const engine::Rect display{0, 0, static_cast<float>(engine::Screen::width()),
                             static_cast<float>(engine::Screen::height())};
  // Draw order across canvases is taken from the order of this list; each canvas starts with the
  // full display as its clip.
  for (engine::Canvas* canvas : engine::Canvas::RootCanvases()) {
    Walk walk{canvas->EventCamera(), &drawn, &controls};
    walk.Node(canvas->gameObject(), display);
  }
  std::vector<ScreenFault> faults;
  const auto inScreen = [screen](const engine::GameObject& object) {
    return screen == nullptr || IsWithin(&object, *screen);
  };
  // Labels outside the screen are skipped here rather than removed from the list, because they and
  // the images around them keep their index and the images still count as background.
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    if (inScreen(drawn[i].graphic->gameObject())) CheckLabel(drawn, i, options, faults);
  }
  // Controls elsewhere can be dropped, as the raycast in CheckControls still finds whatever covers
  // the remaining ones.
  std::erase_if(controls, [&](const auto& control) { return !inScreen(control.first->gameObject()); });
  CheckControls(controls, options, faults);
  return faults;
}

}  // namespace hockey_test
