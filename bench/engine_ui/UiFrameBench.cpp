// One frame of a screen of 500 widgets: a scrolling list of 100 rows, each a
// row object with an image, two labels and a button, laid out by a vertical
// group and sized by a content size fitter, with text measured by DejaVu Sans.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;

struct Screen500 {
  TestDriver driver;
  RectTransform* content = nullptr;
  std::vector<Label*> counters;

  Screen500() {
    UiSystem::Install();
    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject().AddComponent<Canvas>();
    canvas->gameObject().AddComponent<CanvasScaler>();
    RectTransform* view = RectTransform::Create("List", &canvas->gameObject());
    view->Stretch();
    view->gameObject().AddComponent<Image>();
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    content = RectTransform::Create("Content", &view->gameObject());
    content->anchorMin({0, 1});
    content->anchorMax({1, 1});
    content->pivot({0.5f, 1});
    content->sizeDelta({0, 0});
    auto* column = content->gameObject().AddComponent<VerticalLayoutGroup>();
    column->spacing(8);
    column->childForceExpandHeight(false);
    content->gameObject().AddComponent<ContentSizeFitter>()->verticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    scroll->content(content);
    for (int i = 0; i < 100; ++i) {
      RectTransform* row = RectTransform::Create("Row", &content->gameObject());
      row->gameObject().AddComponent<LayoutElement>()->preferredHeight(120);
      auto* line = row->gameObject().AddComponent<HorizontalLayoutGroup>();
      line->spacing(12);
      line->padding({16, 16, 8, 8});
      RectTransform* icon = RectTransform::Create("Icon", &row->gameObject());
      icon->gameObject().AddComponent<Image>();
      icon->gameObject().AddComponent<LayoutElement>()->preferredWidth(100);
      RectTransform* name = RectTransform::Create("Name", &row->gameObject());
      name->gameObject().AddComponent<Label>()->text("Player number " + std::to_string(i));
      RectTransform* score = RectTransform::Create("Score", &row->gameObject());
      counters.push_back(score->gameObject().AddComponent<Label>());
      counters.back()->text("0");
      RectTransform* button = RectTransform::Create("Button", &row->gameObject());
      button->gameObject().AddComponent<Image>();
      button->gameObject().AddComponent<Button>();
      button->gameObject().AddComponent<LayoutElement>()->preferredWidth(160);
    }
    driver.Step(1);
  }
};

// Every row's counter changes each frame, so every frame lays the whole list out again.
void BM_FrameWithChangingTexts(benchmark::State& state) {
  Screen500 screen;
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (Label* label : screen.counters) label->text(std::to_string(frame));
    screen.driver.Step(1);
  }
}
BENCHMARK(BM_FrameWithChangingTexts)->Unit(benchmark::kMicrosecond);

// A frame where nothing changes: updates, signature checks, no rebuild.
void BM_IdleFrame(benchmark::State& state) {
  Screen500 screen;
  for (auto _ : state) screen.driver.Step(1);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

// The four layout passes over the whole screen, forced.
void BM_ForceRebuild(benchmark::State& state) {
  Screen500 screen;
  for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(screen.content);
}
BENCHMARK(BM_ForceRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
