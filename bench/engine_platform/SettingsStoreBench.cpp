#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/platform/KeyValueFile.h"
#include "engine/platform/SettingsStore.h"

namespace {

// 200 keys as the client holds them: a third each of integers, floats and
// short texts (dates, identifiers).
void Fill(engine::SettingsStore& store) {
  for (int i = 0; i < 200; ++i) {
    std::string key = "settingKey_" + std::to_string(i);
    switch (i % 3) {
      case 0: store.SetInt(key, i); break;
      case 1: store.SetFloat(key, static_cast<float>(i) * 0.37f); break;
      default: store.SetString(key, "12/30/2026 06:07:38:" + std::to_string(100 + i)); break;
    }
  }
}

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hockey-bench-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The whole save: serialise, write the temporary file, flush it to disk and
// rename it over the old file.
void BM_SettingsStoreSave200Keys(benchmark::State& state) {
  TempDir dir;
  engine::SettingsStore store(dir.Path() / "settings.kv");
  Fill(store);
  for (auto _ : state) {
    store.SetInt("settingKey_0", static_cast<int>(state.iterations()));
    benchmark::DoNotOptimize(store.Save());
  }
}
BENCHMARK(BM_SettingsStoreSave200Keys)->Unit(benchmark::kMicrosecond);

// The in-memory part of a save alone, without the disk.
void BM_SettingsSerialize200Keys(benchmark::State& state) {
  TempDir dir;
  engine::SettingsStore store(dir.Path() / "settings.kv");
  Fill(store);
  store.Save();
  engine::SettingMap values;
  std::string error;
  engine::KeyValueFile::Read(store.File(), values, error);
  for (auto _ : state) benchmark::DoNotOptimize(engine::KeyValueFile::Serialize(values));
}
BENCHMARK(BM_SettingsSerialize200Keys)->Unit(benchmark::kMicrosecond);

}  // namespace
