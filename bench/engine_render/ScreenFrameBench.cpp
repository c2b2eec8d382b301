// One frame of a list screen: 100 rows of a background, an icon, two labels
// and a button (500 widgets) in a masked scroll area on a 540 x 960 offscreen
// surface, through the whole frame loop (input, update, layout, draw).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/render/RenderHost.h"
#include "engine/render/TextCache.h"
#include "engine/render/UiRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;

// The size goes in as sizeDelta, so its meaning depends on the anchors: with equal anchors it is
// the plain size, with split ones it is added to the span between them. The viewport's {0, 0} to
// {1, 1} with size {0, 0} therefore fills its parent.
RectTransform* Child(const std::string& name, RectTransform* parent, Vector2 anchorMin, Vector2 anchorMax,
                     Vector2 position, Vector2 size) {
  RectTransform* rect = RectTransform::Create(name, &parent->gameObject());
  rect->anchorMin(anchorMin);
  rect->anchorMax(anchorMax);
  rect->sizeDelta(size);
  rect->anchoredPosition(position);
  return rect;
}

// The constructor builds the whole screen and runs it for two frames, so each benchmark's loop
// starts from a screen that has already been stepped. The driver is created first and released
// last, because the host attaches to the frame loop and the widgets live in its scene.
struct ListScreen {
  std::unique_ptr<TestDriver> driver;
  std::unique_ptr<RenderHost> host;
  // Borrowed from the scene, not owned; the scrolling benchmark moves it.
  RectTransform* content = nullptr;
  // One borrowed label per row, in row order, so index i belongs to row i.
  std::vector<Label*> scores;

  ListScreen() {
    driver = std::make_unique<TestDriver>();
    UiSystem::Install();
    RenderHost::Options options;
    options.surface.width = 540;
    options.surface.height = 960;
    host = RenderHost::Create(options);
    host->AttachToFrameLoop();

    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject().AddComponent<Canvas>();
    canvas->gameObject().AddComponent<CanvasScaler>();
    RectTransform* viewport = Child("Viewport", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    viewport->gameObject().AddComponent<RectMask2D>();
    content = Child("Content", viewport, {0, 1}, {1, 1}, {0, 0}, {0, 0});
    // With the pivot and both anchors at the top edge, the content grows downwards as rows are
    // added.
    content->pivot({0.5f, 1});
    auto* layout = content->gameObject().AddComponent<VerticalLayoutGroup>();
    layout->spacing(8);
    layout->childControlHeight(true);
    layout->childControlWidth(true);
    layout->childForceExpandHeight(false);
    // The height comes from the group's preferred height: 100 rows of 150 plus 99 gaps of 8 make
    // 15792.
    content->gameObject().AddComponent<ContentSizeFitter>()->verticalFit(
        ContentSizeFitter::FitMode::PreferredSize);

    for (int i = 0; i < 100; ++i) {
      RectTransform* row = Child("Row" + std::to_string(i), content, {0, 1}, {0, 1}, {0, 0}, {1080, 150});
      row->gameObject().AddComponent<LayoutElement>()->preferredHeight(150);
      row->gameObject().AddComponent<Image>()->color(Color{0.15f, 0.2f, 0.3f, 1});
      Child("Icon", row, {0, 0.5f}, {0, 0.5f}, {80, 0}, {110, 110})->gameObject().AddComponent<Image>();
      Label* name =
          Child("Name", row, {0, 0.5f}, {0, 0.5f}, {420, 30}, {500, 50})->gameObject().AddComponent<Label>();
      name->text("Player number " + std::to_string(i));
      name->fontSize(36);
      Label* score = Child("Score", row, {0, 0.5f}, {0, 0.5f}, {420, -30}, {500, 50})
                         ->gameObject()
                         .AddComponent<Label>();
      // Row 3 reads "<b>111</b> points", so the initial scores also exercise markup.
      score->text("<b>" + std::to_string(i * 37) + "</b> points");
      score->fontSize(30);
      scores.push_back(score);
      // Anchored to the row's right edge, hence the negative x.
      RectTransform* buttonRect = Child("Button", row, {1, 0.5f}, {1, 0.5f}, {-120, 0}, {200, 100});
      auto* buttonImage = buttonRect->gameObject().AddComponent<Image>();
      buttonImage->color(Color{0.9f, 0.6f, 0.1f, 1});
      buttonRect->gameObject().AddComponent<Button>()->targetGraphic(buttonImage);
    }
    driver->Step(2);
  }

  // The order matters: the host goes while the driver still exists, then tweens are dropped from
  // the shared manager before the driver ends, so none carries over into the next benchmark's
  // screen.
  ~ListScreen() {
    host.reset();
    TweenManager::Instance().Clear();
    driver.reset();
  }
};

void BM_ListScreenFrame(benchmark::State& state) {
  ListScreen screen;
  for (auto _ : state) screen.driver->Step(1);
  // Read once after the loop and reported as a plain number, not divided by the iterations.
  state.counters["graphics_drawn"] = screen.host->Ui().DrawnGraphics();
}
BENCHMARK(BM_ListScreenFrame)->Unit(benchmark::kMicrosecond);

// Every frame the list scrolls by a few pixels, as during a fling.
void BM_ListScreenFrameScrolling(benchmark::State& state) {
  ListScreen screen;
  float y = 0;
  for (auto _ : state) {
    // Steps through 7, 14 and so on up to 10003, the first value above 10000, then returns to 0.
    // The limit stays below the content's height of 15792, so rows remain in reach during the
    // sweep.
    y = y > 10000 ? 0 : y + 7;
    screen.content->anchoredPosition({0, y});
    screen.driver->Step(1);
  }
}
BENCHMARK(BM_ListScreenFrameScrolling)->Unit(benchmark::kMicrosecond);

// Every visible score changes every frame: the text cache renders new runs.
void BM_ListScreenFrameChangingTexts(benchmark::State& state) {
  ListScreen screen;
  int n = 0;
  for (auto _ : state) {
    ++n;
    // Frame 1 writes 1 to 8 and frame 2 writes 2 to 9, so each of these labels gets a string
    // different from its last one.
    for (int i = 0; i < 8; ++i) screen.scores[i]->text(std::to_string(n + i) + " points");
    screen.driver->Step(1);
  }
}
BENCHMARK(BM_ListScreenFrameChangingTexts)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The same frame without the render phase: what update and layout cost alone.
void BM_ListScreenFrameWithoutDrawing(benchmark::State& state) {
  ListScreen screen;
  // Detached only after the constructor's two frames, so the screen is built and laid out as in
  // the other benchmarks; from here Step no longer reaches the host.
  screen.host->DetachFromFrameLoop();
  for (auto _ : state) screen.driver->Step(1);
}
BENCHMARK(BM_ListScreenFrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

// Drawing alone: clearing the surface and walking and drawing the tree.
void BM_ListScreenDrawOnly(benchmark::State& state) {
  ListScreen screen;
  // No driver step runs in between, so every pass draws the same scene, as the constructor left
  // it.
  for (auto _ : state) screen.host->Render();
}
BENCHMARK(BM_ListScreenDrawOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
