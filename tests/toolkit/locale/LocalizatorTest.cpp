/*
 * Checks that components on game objects show the language of the shared LocaleManager. SetUp
 * installs a manager over a fixed table as the instance the components look up; the label tests
 * then set keys and affixes and read the label's text. A language change in the manager reaches
 * the enabled localizators at once, while destroying objects and starting components is completed
 * by a driver step.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Label.h"
#include "toolkit/locale/LanguageSwitcher.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/locale/UITMPLocalizator.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace ZRTools::Helpers {
namespace {

using Localization::LocaleManager;
using Localization::LocaleType;

constexpr const char* kTable =
    "Key,EN,RU\n"
    "-\n"
    "title,Squad {0},Состав {0}\n"
    "second,of {0},из {0}\n"
    "plain,Close,Закрыть\n";

// Labels on objects of a headless world, over a manager of their own.
class LocalizatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LocaleManager::ResetLocaleConfiguration();
    LocaleManager::SetDefaultLocale(LocaleType::EN);
    LocaleManager::AddSupportLocale(LocaleType::RU);
    file_ = std::filesystem::temp_directory_path() /
            ("localizator-test-" + std::to_string(::getpid()) + ".settings");
    std::filesystem::remove(file_);
    settings_ = std::make_unique<engine::SettingsStore>(file_);
    LocaleManager::Services services;
    services.loadText = [](std::string_view) { return std::optional<std::string>(kTable); };
    services.systemLanguage = [] { return engine::SystemLanguage::English; };
    services.settings = [this]() -> engine::SettingsStore& { return *settings_; };
    LocaleManager::Instance(std::make_unique<LocaleManager>(std::move(services)));
  }
  void TearDown() override {
    LocaleManager::Instance(nullptr);
    LocaleManager::ResetLocaleConfiguration();
    std::filesystem::remove(file_);
  }

  // The Label goes on first because the localizator writes its text as soon as it is added, before
  // any keys are set.
  template <typename T>
  std::pair<engine::Label*, T*> MakeLabel() {
    engine::GameObject* object = engine::GameObject::Create("Label");
    auto* label = object->AddComponent<engine::Label>();
    return {label, object->AddComponent<T>()};
  }

  engine::TestDriver driver_;
  std::filesystem::path file_;
  std::unique_ptr<engine::SettingsStore> settings_;
};

TEST_F(LocalizatorTest, ComposesKeysArgumentsAndAffixes) {
  auto [label, localizator] = MakeLabel<UITextLocalizator>();
  EXPECT_EQ(label->text(), "UNDEFINED_KEY") << "a localizator without keys shows the empty key's text";

  localizator->Args(std::vector<std::string>{"A"});
  // Each key's text is formatted with the same arguments, and the results are joined by a space:
  // "Squad A" and "of A". The leading flag turns on upper case.
  localizator->SetLocaleKeys(false, "title", "second");
  EXPECT_EQ(label->text(), "Squad A of A");

  localizator->postfix = U'0';
  localizator->prefix = U'0';
  // prefix and postfix are plain fields, so the label is brought up to date by this call, which
  // also turns a '0' in postfix into 0.
  localizator->SetPostfixStr("");
  EXPECT_EQ(label->text(), "Squad A of A") << "'0' means no character";
  EXPECT_EQ(localizator->postfix, 0);

  localizator->postfix = U'»';
  localizator->prefix = U'«';
  // The postfix string goes inside the postfix character, so "!" comes before the closing quote
  // mark.
  localizator->SetPostfixStr("!");
  EXPECT_EQ(label->text(), "«Squad A of A!»");

  localizator->postfix = 0;
  localizator->prefix = 0;
  localizator->SetPostfixStr("");
  localizator->Args(std::nullopt);
  localizator->SetLocaleKeys(true, "title");
  EXPECT_EQ(label->text(), "SQUAD ") << "absent arguments format as nothing";
}

TEST_F(LocalizatorTest, RefreshesOnLanguageChangeOnlyWhileEnabled) {
  auto [label, localizator] = MakeLabel<UITextLocalizator>();
  auto [richLabel, rich] = MakeLabel<UITMPLocalizator>();
  localizator->SetLocaleKeys(false, "plain");
  rich->prefix = "<b>";
  rich->postfix = "</b>";
  rich->SetLocaleKeys(true, "plain");
  // Upper case is applied before the affixes are added, so the tags keep their small letters.
  EXPECT_EQ(richLabel->text(), "<b>CLOSE</b>");

  rich->enabled(false);
  LocaleManager::Instance().CurrentLocaleType(LocaleType::RU);
  EXPECT_EQ(label->text(), "Закрыть");
  EXPECT_EQ(richLabel->text(), "<b>CLOSE</b>") << "a disabled label does not follow";

  rich->enabled(true);
  EXPECT_EQ(richLabel->text(), "<b>ЗАКРЫТЬ</b>") << "enabling refreshes";

  // The language change after the step must pass over the destroyed localizator and still reach
  // the rich one.
  engine::Destroy(&label->gameObject());
  driver_.Step();
  LocaleManager::Instance().CurrentLocaleType(LocaleType::EN);
  EXPECT_EQ(richLabel->text(), "<b>CLOSE</b>");
}

TEST_F(LocalizatorTest, LanguageSwitcherFollowsTheLanguageAndLeavesAtStart) {
  engine::GameObject* object = engine::GameObject::Create("Switcher");
  // A handle is needed because the switcher removes itself in the first step: the handle then
  // turns false, where a raw pointer would dangle.
  engine::Handle<LanguageSwitcher> switcher = object->AddComponent<LanguageSwitcher>();
  LocaleManager::Instance().CurrentLocaleType(LocaleType::RU);
  EXPECT_EQ(switcher->locale, LocaleType::RU);
  switcher->Locale(LocaleType::EN);
  EXPECT_EQ(LocaleManager::Instance().CurrentLocaleType(), LocaleType::EN);

  driver_.Step();
  EXPECT_FALSE(switcher) << "removed at start";
  // There is no expectation here; the change just has to run with the switcher gone.
  LocaleManager::Instance().CurrentLocaleType(LocaleType::RU);
}

}  // namespace
}  // namespace ZRTools::Helpers
