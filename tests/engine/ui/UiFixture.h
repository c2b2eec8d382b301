#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {

// A headless world with the toolkit's frame hooks and one screen-covering
// canvas of 1080 x 1920 at scale 1. Text is measured with fixed advances
// (half the size per character) so sizes are round numbers.
class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(1080, 1920);
    TextMeasurer::SetDefault(std::make_shared<FixedTextMeasurer>());
    driver_ = std::make_unique<TestDriver>();
    UiSystem::Install();
    canvasRect_ = RectTransform::Create("Canvas");
    canvas_ = canvasRect_->gameObject().AddComponent<Canvas>();
    canvasRect_->gameObject().AddComponent<CanvasScaler>();
    Canvas::ForceUpdateCanvases();
  }

  void TearDown() override {
    TweenManager::Instance().Clear();
    driver_.reset();
    TextMeasurer::SetDefault(nullptr);
  }

  RectTransform* Make(const std::string& name, RectTransform* parent, Vector2 size = {100, 100}) {
    RectTransform* rect =
        RectTransform::Create(name, &(parent != nullptr ? parent : canvasRect_)->gameObject());
    rect->sizeDelta(size);
    return rect;
  }

  void Frames(int count = 1, double delta = 1.0 / 45.0) { driver_->Step(count, delta); }

  std::unique_ptr<TestDriver> driver_;
  RectTransform* canvasRect_ = nullptr;
  Canvas* canvas_ = nullptr;
};

}  // namespace engine::testing
