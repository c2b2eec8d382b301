// One frame of a long list (600 rows, each an image and a label, laid out by a
// vertical group and sized by a content size fitter) in the engine's scroll
// view and in the hold-locked one, while the list coasts and while a finger
// drags it, so the cost of the lock shows beside the plain view.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "toolkit/widgets/AnticheatHold.h"
#include "toolkit/widgets/RivalsScrollRect.h"

namespace {

using namespace engine;

constexpr int kRows = 600;

template <typename View>
struct LongList {
  TestDriver driver;
  View* scroll = nullptr;

  LongList() {
    UiSystem::Install();
    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject().AddComponent<Canvas>();
    canvas->gameObject().AddComponent<CanvasScaler>();
    RectTransform* view = RectTransform::Create("List", &canvas->gameObject());
    view->Stretch();
    view->gameObject().AddComponent<Image>();
    scroll = view->gameObject().template AddComponent<View>();
    scroll->horizontal(false);
    RectTransform* content = RectTransform::Create("Content", &view->gameObject());
    content->anchorMin({0, 1});
    content->anchorMax({1, 1});
    content->pivot({0.5f, 1});
    content->sizeDelta({0, 0});
    auto* column = content->gameObject().AddComponent<VerticalLayoutGroup>();
    column->spacing(8);
    column->childForceExpandHeight(false);
    content->gameObject().AddComponent<ContentSizeFitter>()->verticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll->content(content);
    for (int i = 0; i < kRows; ++i) {
      RectTransform* row = RectTransform::Create("Row", &content->gameObject());
      row->gameObject().AddComponent<LayoutElement>()->preferredHeight(120);
      row->gameObject().AddComponent<Image>();
      RectTransform* name = RectTransform::Create("Name", &row->gameObject());
      name->gameObject().AddComponent<Label>()->text("Rival team " + std::to_string(i));
    }
    driver.Step(1);
  }
  ~LongList() { AnticheatHold::IsHold(false); }

  // Keeps the list coasting through the middle of its length.
  void Coast() {
    if (scroll->verticalNormalizedPosition() < 0.2f) scroll->verticalNormalizedPosition(0.8f);
    scroll->velocity({0, 3000});
  }
};

template <typename View>
void BM_CoastingFrame(benchmark::State& state) {
  LongList<View> list;
  AnticheatHold::IsHold(state.range(0) != 0);
  list.scroll->verticalNormalizedPosition(0.8f);
  for (auto _ : state) {
    list.Coast();
    list.driver.Step(1);
  }
}
BENCHMARK_TEMPLATE(BM_CoastingFrame, ScrollRect)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_CoastingFrame, RivalsScrollRect)->ArgName("held")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

template <typename View>
void BM_DraggedFrame(benchmark::State& state) {
  LongList<View> list;
  list.scroll->verticalNormalizedPosition(0.5f);
  const Vector2 at{540, 960};
  Input::FeedPointerDown(at);
  list.driver.Step(1);
  Input::FeedPointerMove({at.x, at.y + 40});
  list.driver.Step(1);
  AnticheatHold::IsHold(state.range(0) != 0);
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    // Back and forth by 30 px, so the drag never reaches an edge.
    Input::FeedPointerMove({at.x, at.y + 40 + static_cast<float>((frame % 2) * 30)});
    list.driver.Step(1);
  }
  AnticheatHold::IsHold(false);
  Input::FeedPointerUp(at);
  list.driver.Step(1);
}
BENCHMARK_TEMPLATE(BM_DraggedFrame, ScrollRect)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_DraggedFrame, RivalsScrollRect)->ArgName("held")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
