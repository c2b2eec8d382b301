#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RenderTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/render/RenderHost.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::test {

// A headless world with the toolkit installed, a render host drawing a
// 200 x 200 offscreen surface on a black background, and one canvas of
// constant pixel size, so canvas units are pixels.
class UiRenderTest : public ::testing::Test {
 protected:
  static constexpr PaintColor kBackground{0, 0, 0, 1};

  void SetUp() override {
    driver_ = std::make_unique<TestDriver>();
    UiSystem::Install();
    RenderHost::Options options;
    options.surface.width = 200;
    options.surface.height = 200;
    options.background = kBackground;
    host_ = RenderHost::Create(options);
    ASSERT_NE(host_, nullptr);
    host_->AttachToFrameLoop();
    canvas_ = MakeCanvas("Canvas", 0);
  }

  void TearDown() override {
    host_.reset();
    TweenManager::Instance().Clear();
    driver_.reset();
  }

  RectTransform* MakeCanvas(const std::string& name, int sortingOrder) {
    RectTransform* rect = RectTransform::Create(name);
    auto* canvas = rect->gameObject().AddComponent<Canvas>();
    canvas->sortingOrder(sortingOrder);
    auto* scaler = rect->gameObject().AddComponent<CanvasScaler>();
    scaler->uiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    Canvas::ForceUpdateCanvases();
    return rect;
  }

  // A rectangle at (x, y) from the parent's top-left corner, y down, like the pixels.
  RectTransform* Place(const std::string& name, RectTransform* parent, float x, float y, float w, float h) {
    RectTransform* rect = RectTransform::Create(name, &parent->gameObject());
    rect->anchorMin({0, 1});
    rect->anchorMax({0, 1});
    rect->pivot({0, 1});
    rect->sizeDelta({w, h});
    rect->anchoredPosition({x, -y});
    return rect;
  }

  Image* MakeImage(const std::string& name, RectTransform* parent, float x, float y, float w, float h,
                   Color color) {
    Image* image = Place(name, parent, x, y, w, h)->gameObject().AddComponent<Image>();
    image->color(color);
    return image;
  }

  // Runs a frame: input, layout and the render phase.
  void Frame() { driver_->Step(1); }

  ::testing::AssertionResult At(int x, int y, PaintColor expected, float tolerance = 3.0f / 255.0f) {
    return PixelNear(host_->Surface(), x, y, expected, tolerance);
  }

  std::unique_ptr<TestDriver> driver_;
  std::unique_ptr<RenderHost> host_;
  RectTransform* canvas_ = nullptr;
};

}  // namespace engine::test
