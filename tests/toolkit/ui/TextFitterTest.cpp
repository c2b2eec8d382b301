/*
 * Checks that the text fitter sizes its target to the label's preferred size plus padding, and
 * does so again when the language changes. The fixture installs a locale manager that serves a
 * single key in two languages, so the text lengths, and with them the sizes, are known. The fitter
 * sits on the button and the localizator on the label, so the language test changes the text
 * without going through the fitter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include "engine/platform/SettingsStore.h"
#include "tests/engine/ui/UiFixture.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/locale/UITextLocalizator.h"
#include "toolkit/ui/TextFitter.h"

namespace ZRTools::UI {
namespace {

using Localization::LocaleManager;
using Localization::LocaleType;

// Label sizes come from the fixture's fixed measurer: at size 20 a character
// is 10 wide and a line 24 high.
class TextFitterTest : public engine::testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    LocaleManager::ResetLocaleConfiguration();
    LocaleManager::SetDefaultLocale(LocaleType::EN);
    LocaleManager::AddSupportLocale(LocaleType::RU);
    file_ = std::filesystem::temp_directory_path() / ("text-fitter-" + std::to_string(::getpid()) + ".settings");
    // Settings left by an earlier process with the same id must not reach this test.
    std::filesystem::remove(file_);
    settings_ = std::make_unique<engine::SettingsStore>(file_);
    LocaleManager::Services services;
    services.loadText = [](std::string_view) {
      return std::optional<std::string>("Key,EN,RU\n-\nplay,Play,Играть сейчас\n");
    };
    services.systemLanguage = [] { return engine::SystemLanguage::English; };
    services.settings = [this]() -> engine::SettingsStore& { return *settings_; };
    LocaleManager::Instance(std::make_unique<LocaleManager>(std::move(services)));
  }
  void TearDown() override {
    // The interface world goes first, while the locale manager is still installed.
    UiFixture::TearDown();
    LocaleManager::Instance(nullptr);
    LocaleManager::ResetLocaleConfiguration();
    std::filesystem::remove(file_);
  }

  // A fitter on a 300 x 100 button; the label is a child of the button.
  TextFitter* MakeFitter(const std::string& text) {
    engine::RectTransform* button = Make("Button", nullptr, {300, 100});
    auto* fitter = button->gameObject().AddComponent<TextFitter>();
    engine::RectTransform* labelRect = Make("Label", button);
    // The label follows the button's width, so a kept button width is also the width at which the
    // text wraps.
    labelRect->Stretch();
    label_ = labelRect->gameObject().AddComponent<engine::Label>();
    label_->fontSize(20);
    label_->text(text);
    fitter->textfield = label_;
    fitter->fitTarget = button;
    return fitter;
  }

  engine::Vector2 Size(const TextFitter* fitter) const {
    const engine::Rect rect = fitter->fitTarget->rect();
    return {rect.width, rect.height};
  }

  engine::Label* label_ = nullptr;
  std::filesystem::path file_;
  std::unique_ptr<engine::SettingsStore> settings_;
};

TEST_F(TextFitterTest, FitsTheAxesItIsAskedToWithPaddings) {
  TextFitter* fitter = MakeFitter("Hello");
  // 5 characters x 10 + 7.5 = 57.5 and 24 + 4.6 = 28.6, both rounded down.
  fitter->SetPaddings(7.5f, 4.6f);
  EXPECT_EQ(Size(fitter), (engine::Vector2{57, 28})) << "floor of preferred size plus padding";
  EXPECT_EQ(label_->horizontalOverflow(), engine::Label::HorizontalWrapMode::Overflow);

  fitter->horizontal = false;
  fitter->SetText("Hello world and more");
  EXPECT_EQ(Size(fitter).x, 57) << "the width is kept";
  EXPECT_EQ(label_->horizontalOverflow(), engine::Label::HorizontalWrapMode::Wrap);
  EXPECT_GT(Size(fitter).y, 28) << "the text wraps at the kept width and the height grows";

  fitter->horizontal = true;
  // An empty text is replaced by one space, so the height stays at 24 + 4.6, rounded down to 28,
  // instead of collapsing.
  fitter->SetText("");
  EXPECT_EQ(label_->text(), " ");
  EXPECT_EQ(Size(fitter).y, 28) << "an empty label measures one line";

  fitter->SetText("Hi");
  // Twice the font size doubles the measures: 2 x 20 + 7.5 = 47.5 and 48 + 4.6 = 52.6, again
  // rounded down.
  fitter->SetFontSize(40);
  EXPECT_EQ(Size(fitter), (engine::Vector2{47, 52}));
}

TEST_F(TextFitterTest, RefitsOnLanguageChangesWhileEnabled) {
  TextFitter* fitter = MakeFitter("");
  auto* localizator = label_->gameObject().AddComponent<Helpers::UITextLocalizator>();
  localizator->SetLocaleKeys(false, "play");
  Frames();
  EXPECT_EQ(Size(fitter), (engine::Vector2{40, 24}));

  // The Russian text has 13 characters and so becomes 130 wide; the measure counts characters, not
  // UTF-8 bytes.
  LocaleManager::Instance().CurrentLocaleType(LocaleType::RU);
  Frames();
  EXPECT_EQ(Size(fitter), (engine::Vector2{130, 24})) << "fitted to the new text, whoever changed it";

  fitter->enabled(false);
  LocaleManager::Instance().CurrentLocaleType(LocaleType::EN);
  Frames();
  EXPECT_EQ(Size(fitter), (engine::Vector2{130, 24})) << "a disabled fitter stays";
  // No frame runs before the check: enabling fits at once, to the English text set in the
  // meantime.
  fitter->enabled(true);
  EXPECT_EQ(Size(fitter), (engine::Vector2{40, 24})) << "and fits when enabled again";
}

}  // namespace
}  // namespace ZRTools::UI
