// The chat pages filter every message they show.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/text/Utf8.h"
#include "shell/settings/UISettings.h"

namespace {

// A 300-character message of Latin and Cyrillic words, digits, punctuation,
// supported and unsupported emoji, a flag and a letter with a combining mark.
std::string MixedMessage() {
  const std::string piece =
      "Hi team! \u041f\u0440\u0438\u0432\u0435\u0442 12:30 \U0001F602 ok? \U0001F680 e\u0301 "
      "\U0001F1F7\U0001F1FA gg \U0001F60A\u2639 ";
  std::string text;
  while (engine::Utf8::Utf16Length(text) < 300) text += piece;
  while (engine::Utf8::CodePointCount(text) > 300) text.pop_back();
  return text;
}

void BM_RemoveEmoji(benchmark::State& state) {
  const std::string message = MixedMessage();
  for (auto _ : state) benchmark::DoNotOptimize(Tamvire::Game::UISettings::RemoveEmoji(message));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(message.size()));
}
BENCHMARK(BM_RemoveEmoji);

}  // namespace
