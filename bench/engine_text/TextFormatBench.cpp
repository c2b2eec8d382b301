/*
 * Times composite formatting of two arguments, once with floating-point values and once with
 * integers. Each benchmark sets the current culture before its loop, so its result does not depend
 * on which one ran earlier.
 */
#include <benchmark/benchmark.h>

#include "engine/text/CultureInfo.h"
#include "engine/text/TextFormat.h"

namespace {

// A typical localised line: a reward text with a whole number and a percentage.
void BM_CompositeTwoNumbers(benchmark::State& state) {
  engine::CultureInfo::Current(engine::CultureInfo::RuRu());
  const char* line =
      "\u0412\u044b \u043f\u043e\u043b\u0443\u0447\u0438\u043b\u0438 {0:F0} "
      "\u043c\u043e\u043d\u0435\u0442 \u0438 {1:0.#}% \u043e\u043f\u044b\u0442\u0430";
  double coins = 1234.0;
  float percent = 12.5F;
  for (auto _ : state) {
    auto result = engine::TextFormat::Format(line, coins, percent);
    benchmark::DoNotOptimize(result);
    // Gives each iteration a different number to format.
    coins += 1.0;
  }
}
BENCHMARK(BM_CompositeTwoNumbers);

void BM_CompositeTwoIntegers(benchmark::State& state) {
  engine::CultureInfo::Current(engine::CultureInfo::EnUs());
  int level = 7;
  long long power = 1'234'567;
  for (auto _ : state) {
    // The pattern spaces the digits in threes, as in 1 234 567.
    auto result = engine::TextFormat::Format("Level {0} - power {1:### ### ##0}", level, power);
    benchmark::DoNotOptimize(result);
    ++power;
  }
}
BENCHMARK(BM_CompositeTwoIntegers);

}  // namespace
