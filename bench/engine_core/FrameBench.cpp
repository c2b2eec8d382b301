/*
 * Builds a scene of components and endless coroutines once, then times single driver steps over
 * it, so the setup stays outside the measurement.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"

namespace {

class Spinner : public engine::Component {
 public:
  float angle = 0;

 protected:
  void Update() override { angle += 1.0f; }
};

// Holds the counter by reference across suspensions, so the caller's variable must outlive every
// step that resumes the coroutine.
engine::Coroutine Forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await engine::NextFrame();
  }
}

// One frame of a scene with 10,000 active components that update and 1,000
// running coroutines (100 objects of 100 components, 10 coroutines each).
void BM_FrameWithComponentsAndCoroutines(benchmark::State& state) {
  engine::TestDriver driver;
  int ticks = 0;
  for (int o = 0; o < 100; ++o) {
    engine::GameObject* object = engine::GameObject::Create("Row");
    for (int c = 0; c < 100; ++c) {
      auto* spinner = object->AddComponent<Spinner>();
      if (c < 10) spinner->StartCoroutine(Forever(ticks));
    }
  }
  // Runs one frame before timing, so first-frame work stays out of the loop.
  driver.Step();
  for (auto _ : state) {
    driver.Step(1, 1.0 / 45.0);
  }
  benchmark::DoNotOptimize(ticks);
  state.counters["components"] = 10000;
  state.counters["coroutines"] = 1000;
}
BENCHMARK(BM_FrameWithComponentsAndCoroutines)->Unit(benchmark::kMicrosecond);

}  // namespace
