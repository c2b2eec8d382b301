/*
 * Times one Info call per iteration, with standard error output switched off beforehand.
 */
#include <benchmark/benchmark.h>

#include "engine/log/Log.h"

static void BM_LogLineWithoutSinks(benchmark::State& state) {
  engine::Log::EnableStandardError(false);
  for (auto _ : state) engine::Log::Info("GS: a typical line of the client log");
}
BENCHMARK(BM_LogLineWithoutSinks);
