#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "shell/navigation/InnerPageNavigation.h"
#include "tests/shell/navigation/NavigationCanvas.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace shell_test {
namespace {

using namespace Tamvire::Game;
using namespace Tamvire::Game::Navigation;
using Strings = std::vector<std::string>;

// Tabs carry a localiser with a key of their own, so the bar must hand the
// tab's key to it; label-only tabs have a bare label.
void TabTemplate(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::Image>();
  root.AddComponent<engine::Toggle>()->toggleTransition(engine::Toggle::ToggleTransition::None);
  auto* label = engine::RectTransform::Create("Label", &root);
  label->gameObject().AddComponent<engine::Label>();
  label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key = "tab.template";
  auto* box = engine::RectTransform::Create("HBox", &root);
  engine::RectTransform::Create("Indicator", &box->gameObject())->gameObject().SetActive(false);
}

void LabelOnlyTemplate(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>();
  engine::RectTransform::Create("Text", &root)->gameObject().AddComponent<engine::Label>();
}

// A navigator with Home, Settings and Shop, and a 600 x 100 tab bar above
// them whose tabs share the width.
class InnerPageNavigationTest : public ::testing::Test {
 protected:
  InnerPageNavigationTest() {
    ZRTools::Localization::LocaleManager::Instance().SetLocalesData(
        "Key,EN,RU\n-\ntab.home,Home,\u0414\u043e\u043c\ntab.shop,Shop \u0161,\u041c\u0430\u0433\n"
        "tab.note,note,\u0437\u0430\n");
    ui.Build("Navigator", [this](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>();
      for (auto [name, type] : {std::pair{"Home", NavigationPageTypes::Home},
                                std::pair{"Settings", NavigationPageTypes::Settings},
                                std::pair{"Shop", NavigationPageTypes::Shop}}) {
        pages.push_back(engine::RectTransform::Create(name, &root)->gameObject().AddComponent<BasePage>());
        pages.back()->_navigationID = type;
      }
      navigator = root.AddComponent<PageNavigatorManager>();
    });
  }

  // Drops the tab table, so the next test loads the built-in locales instead of an empty table.
  ~InnerPageNavigationTest() override { ZRTools::Localization::LocaleManager::Instance(nullptr); }

  // Builds the bar from `provider`; the holder starts with a stray child the build clears.
  void MakeBar(std::vector<InnerPageButtonData> provider) {
    barObject = ui.Build("Tabs", [&](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>()->sizeDelta({600, 100});
      root.AddComponent<engine::HorizontalLayoutGroup>();
      root.AddComponent<engine::ToggleGroup>();
      engine::RectTransform::Create("Stray", &root);
      bar = root.AddComponent<InnerPageNavigation>();
      bar->toggleButtonPrefab = engine::Template("Tab", TabTemplate);
      bar->fakeButtonPrefab = engine::Template("LabelOnly", LabelOnlyTemplate);
      bar->spacerPrefab = engine::Template("Spacer", [](engine::GameObject& r) { r.AddComponent<engine::RectTransform>(); });
      bar->provider = std::move(provider);
    });
    ui.driver.Step();
  }

  Strings Children() const {
    Strings names;
    for (auto* child : barObject->Children()) names.push_back(child->name());
    return names;
  }
  engine::Toggle* Tab(const char* name) const { return barObject->Find(name)->GetComponent<engine::Toggle>(); }
  std::string Text(const char* name) const {
    return barObject->Find(name)->GetComponentInChildren<engine::Label>(true)->text();
  }
  Strings Shown() const {
    Strings shown;
    for (auto* page : pages) {
      if (page->gameObject().activeSelf()) shown.push_back(page->name());
    }
    return shown;
  }

  NavigationCanvas ui;
  std::vector<BasePage*> pages;
  PageNavigatorManager* navigator = nullptr;
  engine::GameObject* barObject = nullptr;
  InnerPageNavigation* bar = nullptr;
};

TEST_F(InnerPageNavigationTest, BuildsNumberedTabsSpacersAndLabelOnlyTabs) {
  MakeBar({{"tab.home", false, NavigationPageTypes::Home},
           {"", true, NavigationPageTypes::Settings},
           {"tab.shop", true, NavigationPageTypes::Shop},
           {"tab.note", false, NavigationPageTypes::None}});
  EXPECT_EQ(Children(), (Strings{"button_1", "spacer", "button_3", "LabelOnly"})) << "the stray child is cleared";
  ASSERT_EQ(bar->Childs().size(), 2u);
  EXPECT_EQ(bar->Childs()[1].Get(), Tab("button_3"));
  EXPECT_FALSE(Tab("button_1")->isOn());
  EXPECT_TRUE(Tab("button_3")->isOn());
  EXPECT_EQ(Tab("button_3")->group(), barObject->GetComponent<engine::ToggleGroup>());
  EXPECT_EQ(Text("button_1"), "HOME");
  EXPECT_EQ(Text("button_3"), "SHOP \u0160") << "upper case beyond ASCII";
  EXPECT_EQ(Text("LabelOnly"), "NOTE");

  barObject->SetActive(false);
  barObject->SetActive(true);
  EXPECT_EQ(Text("button_1"), "HOME") << "the label's localiser refreshes with the tab's key";
}

// The bar of three entries: a tab to Home (on), a spacer, a tab to Shop.
TEST_F(InnerPageNavigationTest, SelectButtonChangesStatesOnlyAndATapNavigates) {
  struct Case {
    int number;
    bool value;
    bool tab1On, tab3On;
    std::vector<bool> selectedEntries;
  };
  const Case cases[] = {
      {3, true, false, true, {true, false, false}},   // through the group, the first goes off
      {9, true, true, false, {true, false, false}},   // no such entry: nothing
      {0, true, true, false, {true, false, false}},
      {2, true, true, false, {true, true, false}},    // the spacer's entry, for a later build
      {1, true, true, false, {true, false, false}},   // already on: the entry keeps it
      {3, false, true, false, {true, false, false}},  // already off: the entry is set off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "SelectButton(" << c.number << ", " << c.value << ")");
    MakeBar({{"tab.home", true, NavigationPageTypes::Home},
             {"", false, NavigationPageTypes::None},
             {"tab.shop", false, NavigationPageTypes::Shop}});
    bar->SelectButton(c.number, c.value);
    EXPECT_EQ(Tab("button_1")->isOn(), c.tab1On);
    EXPECT_EQ(Tab("button_3")->isOn(), c.tab3On);
    std::vector<bool> entries;
    for (const auto& entry : bar->provider) entries.push_back(entry.isSelected);
    EXPECT_EQ(entries, c.selectedEntries);
    EXPECT_EQ(navigator->SelectedPage(), NavigationPageTypes::Home) << "selecting never navigates";
    engine::DestroyImmediate(barObject);
  }

  MakeBar({{"tab.home", true, NavigationPageTypes::Home},
           {"", false, NavigationPageTypes::None},
           {"tab.shop", false, NavigationPageTypes::Shop}});
  ui.Tap(*barObject->Find("button_3"));
  EXPECT_TRUE(Tab("button_3")->isOn());
  EXPECT_FALSE(Tab("button_1")->isOn());
  EXPECT_EQ(Shown(), (Strings{"Shop"}));
  EXPECT_EQ(navigator->SelectedPage(), NavigationPageTypes::Shop);
}

TEST_F(InnerPageNavigationTest, DisabledLockedAndHiddenTabs) {
  MakeBar({{"tab.home", true, NavigationPageTypes::Home},
           {"", false, NavigationPageTypes::None},
           {"tab.shop", false, NavigationPageTypes::Shop},
           {"tab.settings", false, NavigationPageTypes::Settings}});
  engine::GameObject* shop = barObject->Find("button_3");
  engine::GameObject* settings = barObject->Find("button_4");

  bar->EnableButton(3, false);
  ui.Tap(*shop);
  EXPECT_FALSE(Tab("button_3")->isOn());
  EXPECT_EQ(Shown(), (Strings{"Home"})) << "a tab that is not interactive does not navigate either";
  bar->EnableButton(3, true);

  bar->LockNavButtons(true);
  EXPECT_FALSE(Tab("button_1")->interactable());
  ui.Tap(*settings);
  EXPECT_EQ(Shown(), (Strings{"Home"}));
  bar->LockNavButtons(false);
  ui.Tap(*settings);
  EXPECT_EQ(Shown(), (Strings{"Settings"}));
  EXPECT_TRUE(Tab("button_4")->isOn());

  bar->EnableIndicator(3, true);
  EXPECT_TRUE(shop->Find("HBox/Indicator")->activeSelf());
  bar->EnableIndicator(3, false);
  EXPECT_FALSE(shop->Find("HBox/Indicator")->activeSelf());

  bar->ShowButton(3, false);
  EXPECT_FALSE(shop->activeSelf());
  for (int number : {2, 5, -1}) {
    bar->ShowButton(number, false);
    bar->EnableButton(number, false);
    bar->EnableIndicator(number, true);
  }
  EXPECT_TRUE(barObject->Find("spacer")->activeSelf()) << "a spacer is no tab";
  bar->ShowButton(3, true);
  EXPECT_TRUE(shop->activeSelf());
}

}  // namespace
}  // namespace shell_test
