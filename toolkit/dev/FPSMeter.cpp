/*
 * Shows a running average of the frame time in a label that the component builds for itself. Awake
 * creates the canvas and the label, Update feeds the average and rewrites the text, and the
 * enable, disable and destroy hooks carry the component's state over to the canvas. Both objects
 * are held by handles and checked before use, as they can be destroyed separately.
 */
#include "toolkit/dev/FPSMeter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace ZRTools::Helpers {

// Whole-number division drops the rest: a height of 1920 gives 3840 / 100 = 38.
int FPSMeter::LineHeight() { return engine::Screen::height() * 2 / 100; }

std::string FPSMeter::Text(float smoothedDeltaTime) {
  // Zero stands in until some frame time has been measured. A value of 0.02 gives 20.0 ms and 50
  // fps.
  const double fps = smoothedDeltaTime > 0 ? 1.0 / smoothedDeltaTime : 0.0;
  engine::FormatResult line = engine::TextFormat::Format(
      kFormat, static_cast<double>(smoothedDeltaTime) * 1000.0, fps, engine::Device::Facts().version);
  return line.text;
}

void FPSMeter::Awake() {
  engine::RectTransform* canvasRect = engine::RectTransform::Create("FPSMeterCanvas", &gameObject());
  canvasRect->gameObject().AddComponent<engine::Canvas>()->sortingOrder(kSortingOrder);
  canvas_ = &canvasRect->gameObject();
  engine::RectTransform* lineRect = engine::RectTransform::Create("FPSMeterLine", &canvasRect->gameObject());
  // Anchored to both top corners with the pivot on the top edge, so a width delta of 0 means full
  // width and the strip grows downwards.
  lineRect->anchorMin({0, 1});
  lineRect->anchorMax({1, 1});
  lineRect->pivot({0.5f, 1});
  lineRect->anchoredPosition({0, 0});
  engine::Label* label = lineRect->gameObject().AddComponent<engine::Label>();
  label->color(engine::Color::White());
  label->alignment(engine::TextAnchor::UpperLeft);
  label->raycastTarget(false);
  label->horizontalOverflow(engine::Label::HorizontalWrapMode::Overflow);
  label_ = label;
  Place();
}

void FPSMeter::OnEnable() {
  if (engine::GameObject* canvas = canvas_.Get()) canvas->SetActive(true);
}

void FPSMeter::OnDisable() {
  if (engine::GameObject* canvas = canvas_.Get()) canvas->SetActive(false);
}

void FPSMeter::OnDestroy() {
  // Destroying only this component would leave its canvas behind on the object.
  if (engine::GameObject* canvas = canvas_.Get()) engine::Destroy(canvas);
}

void FPSMeter::Place() {
  engine::Label* label = label_.Get();
  if (label == nullptr) return;
  const auto height = static_cast<float>(LineHeight());
  auto* rect = label->gameObject().GetComponent<engine::RectTransform>();
  // Runs every frame to follow changes of screen height, so it writes only values that differ.
  if (rect->sizeDelta().y != height) rect->sizeDelta({0, height});
  if (label->fontSize() != height) label->fontSize(height);
}

// Moves the average a tenth of the way to the newest frame: from 0.020, a frame of 0.030 gives
// 0.021. It starts at 0, so the rate reads too high for the first frames.
void FPSMeter::Update() {
  // The unscaled frame time: a paused game still draws frames.
  deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
  Place();
  if (engine::Label* label = label_.Get()) label->text(Text(deltaTime));
}

}  // namespace ZRTools::Helpers
