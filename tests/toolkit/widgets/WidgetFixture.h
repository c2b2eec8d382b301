/*
 * Sets up the process-wide state that widget tests depend on and takes it down again afterwards.
 * SetUp replaces the current culture, the shell facts and the LocaleManager instance, and gives
 * that manager a settings store backed by a temporary file. The manager reaches the store through
 * a callback into the fixture, so TearDown drops the manager first and the store later. The
 * helpers build rectangles that can be hit and feed taps at screen points, so a test drives
 * widgets through the same input route as a pointer.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/platform/SettingsStore.h"
#include "engine/text/CultureInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "tests/engine/ui/UiFixture.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/widgets/ShellFacts.h"

namespace toolkit_test {

// The engine's headless interface world (one 1080 x 1920 canvas at scale 1,
// so a rectangle's anchored position plus (540, 960) is its screen point),
// the shipped locale table in English, the en-US culture and empty shell
// facts.
class WidgetFixture : public engine::testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    engine::CultureInfo::Current(engine::CultureInfo::EnUs());
    Tamvire::Game::UI::ShellFacts::Reset();
    using ZRTools::Localization::LocaleManager;
    using ZRTools::Localization::LocaleType;
    LocaleManager::ResetLocaleConfiguration();
    LocaleManager::SetDefaultLocale(LocaleType::EN);
    LocaleManager::AddSupportLocale(LocaleType::RU);
    // The process id in the name keeps test processes that run side by side from sharing one file;
    // the removal below clears what an earlier process with the same id may have left.
    settingsFile_ = std::filesystem::temp_directory_path() /
                    ("widgets-test-" + std::to_string(::getpid()) + ".settings");
    std::filesystem::remove(settingsFile_);
    settings_ = std::make_unique<engine::SettingsStore>(settingsFile_);
    LocaleManager::Services services;
    // The requested name is ignored and the whole table is returned. A file that cannot be opened
    // gives an empty string, not an empty optional.
    services.loadText = [](std::string_view) -> std::optional<std::string> {
      std::ifstream file(HOCKEY_LOCALES_FILE, std::ios::binary);
      return std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    };
    services.systemLanguage = [] { return engine::SystemLanguage::English; };
    // Looks up settings_ at each call instead of holding the store, so the store must exist
    // whenever the manager asks for it.
    services.settings = [this]() -> engine::SettingsStore& { return *settings_; };
    LocaleManager::Instance(std::make_unique<LocaleManager>(std::move(services)));
  }

  void TearDown() override {
    using ZRTools::Localization::LocaleManager;
    LocaleManager::Instance(nullptr);
    LocaleManager::ResetLocaleConfiguration();
    Tamvire::Game::UI::ShellFacts::Reset();
    engine::CultureInfo::ResetCurrentToDevice();
    UiFixture::TearDown();
    // The store goes before its file is removed, so nothing it might write on release can bring
    // the file back.
    settings_.reset();
    std::filesystem::remove(settingsFile_);
  }

  // A rectangle with an image (so the pointer can hit it) at an anchored position.
  engine::RectTransform* Hittable(const std::string& name, engine::RectTransform* parent, engine::Vector2 position,
                                  engine::Vector2 size = {100, 100}) {
    engine::RectTransform* rect = Make(name, parent, size);
    rect->anchoredPosition(position);
    rect->gameObject().AddComponent<engine::Image>();
    return rect;
  }

  static engine::Vector2 ScreenOf(const engine::RectTransform& rect) {
    return rect.WorldRect().center();
  }

  void Tap(engine::Vector2 at) {
    // Press and release share one point and are both fed before the frame runs, so no movement
    // lies between them.
    engine::Input::FeedPointerDown(at);
    engine::Input::FeedPointerUp(at);
    Frames(1);
  }
  void Tap(const engine::RectTransform& rect) { Tap(ScreenOf(rect)); }

  std::filesystem::path settingsFile_;
  std::unique_ptr<engine::SettingsStore> settings_;
};

}  // namespace toolkit_test
