/*
 * Drives the footer of a running client by taps, by navigator calls and by direct calls to the
 * panel, then reads back what it shows. The first test compares the toggles that are on with the
 * selected page, whether the change began in the footer or elsewhere. The second builds two
 * notifiers that share a key and taps the holder of one. The last reads the help text as a string,
 * then opens its popup by a tap. The helpers find tabs by object name and hang clickable squares
 * under the main canvas.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "home/footer/FooterPanel.h"
#include "home/footer/HelpButton.h"
#include "home/footer/NewMenuNotifier.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "tests/home/page/HomeTestSupport.h"
#include "toolkit/events/EventsManager.h"

namespace shell_home_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::Navigation::PageNavigatorManager;
using Tamvire::Game::Views::FooterPanel;
using Tamvire::Game::Views::HelpButton;
using Tamvire::Game::Views::NewMenuNotifier;
using ZRTools::EventsSystem::EventsManager;

class FooterTest : public HomeClientTest {
 protected:
  // Looked up anew on each call, so no pointer is kept between calls. The footer must be in the
  // scene, since the result is dereferenced at once.
  FooterPanel& Panel() { return *engine::GameObject::FindObjectOfType<FooterPanel>(true); }
  // The names of the toggles that are on.
  std::vector<std::string> On() {
    std::vector<std::string> on;
    for (const auto& button : Panel()._navButtons) {
      if (button->toggle->isOn()) on.push_back(button->name());
    }
    return on;
  }
  // An unknown name throws, which ends the test at the misspelt tab and not at a later check.
  engine::GameObject& Tab(const std::string& name) {
    for (const auto& button : Panel()._navButtons) {
      if (button->name() == name) return button->gameObject();
    }
    throw std::runtime_error("no tab " + name);
  }
  // A clickable square under the main canvas.
  engine::GameObject& AddClickable(const std::string& name, engine::Vector2 position) {
    engine::GameObject* canvas = PageNavigatorManager::Instance() != nullptr
                                     ? engine::GameObject::FindObjectOfType<PopupsManager>()->gameObject().parent()
                                     : nullptr;
    // Creation under the canvas already counts the square among the children. With four children
    // before, the size is now 5 and the index set below is 3, the last but one, which leaves one
    // sibling above it.
    engine::RectTransform* rect = engine::RectTransform::Create(name, canvas);
    rect->sizeDelta({200, 200});
    rect->anchoredPosition(position);
    rect->gameObject().AddComponent<engine::Image>();
    // Over the main interface, below the popup layer.
    rect->gameObject().SetSiblingIndex(static_cast<int>(canvas->Children().size()) - 2);
    return rect->gameObject();
  }
};

TEST_F(FooterTest, TapsGoToTheSectionAndOtherChangesFollow) {
  auto* navigator = PageNavigatorManager::Instance();
  EXPECT_EQ(On(), std::vector<std::string>{"HomeTab"});
  int changes = 0;
  // Counts the panel's own change events; the navigator's page changes are checked separately
  // through the selected page.
  Panel().OnChangeEvent.AddListener([&] { ++changes; });

  Click(Tab("SettingsTab"));
  EXPECT_EQ(navigator->SelectedPage(), NavigationPageTypes::Settings);
  EXPECT_EQ(On(), std::vector<std::string>{"SettingsTab"});
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(Panel().FooterNavButtonSelected());
  EXPECT_FALSE(Panel()._navButtonsToggleGroup->allowSwitchOff()) << "a tap forbids an empty footer";

  // A change from elsewhere: the covering toggle goes on.
  navigator->GotoPage(NavigationPageTypes::Shop);
  Client().Driver().Step(2);
  EXPECT_EQ(On(), std::vector<std::string>{"ShopTab"});
  EXPECT_TRUE(Panel()._navButtonsToggleGroup->allowSwitchOff()) << "the first toggle did not cover Shop";

  // The team section covers its skills and collection views too; a page no
  // toggle covers leaves all off.
  Panel().OnPageChanged(NavigationPageTypes::Skills, NavigationPageTypes::Shop);
  // The new page is the first argument and the old one the second, so this is a move from Shop to
  // Skills.
  EXPECT_EQ(On(), std::vector<std::string>{"TeamTab"});
  Panel().OnPageChanged(NavigationPageTypes::Chat, NavigationPageTypes::Skills);
  EXPECT_TRUE(On().empty());

  // The team toggle asks for the team page, the first of its section.
  Tab("TeamTab").GetComponent<Tamvire::Game::Views::FooterNavButton>()->OnPointerClick(nullptr);
  // The count stood at 1 after the Settings tap. One more here shows that GotoPage and the two
  // OnPageChanged calls in between raised no change event.
  EXPECT_EQ(changes, 2);

  // A tap on Home while the mark is set keeps the footer as it is on that change.
  Click(Tab("HomeTab"));
  EXPECT_EQ(navigator->SelectedPage(), NavigationPageTypes::Home);
  EXPECT_EQ(On(), std::vector<std::string>{"HomeTab"});
}

TEST_F(FooterTest, TwoBadgesOfOneMenuBothShowAndATapRemovesOnlyItsOwn) {
  // Handles and not raw pointers: a handle to a destroyed notifier tests false, which is how the
  // test sees that a badge is gone.
  std::vector<engine::Handle<NewMenuNotifier>> notifiers;
  std::vector<engine::GameObject*> menus;
  for (int i = 0; i < 2; ++i) {
    // The centres lie at x -300 and 300. The squares are 200 wide, so they do not overlap and a
    // tap on one cannot land on the other.
    engine::GameObject& holder = AddClickable("Menu" + std::to_string(i), {-300.0f + 600.0f * i, 0});
    menus.push_back(&holder);
    auto* button = holder.AddComponent<engine::Button>();
    engine::RectTransform* badge = engine::RectTransform::Create("New", &holder);
    auto* image = badge->gameObject().AddComponent<engine::Image>();
    // The badge is a child of the holder, so it must not take the pointer from the button beneath
    // it.
    image->raycastTarget(false);
    badge->gameObject().SetActive(false);
    engine::GameObject* notifierObject = engine::GameObject::Create("Notifier", &holder);
    // Inactive until the key, image and button are set, so that activation finds the fields filled
    // in.
    notifierObject->SetActive(false);
    auto* notifier = notifierObject->AddComponent<NewMenuNotifier>();
    notifier->_key = "menu.team";
    notifier->_notif = image;
    notifier->_button = button;
    notifierObject->SetActive(true);
    notifiers.emplace_back(notifier);
  }
  Client().Driver().Step(2);
  ASSERT_TRUE(notifiers[0] && notifiers[1]);
  EXPECT_TRUE(notifiers[0]->_notif->gameObject().activeSelf());
  EXPECT_TRUE(notifiers[1]->_notif->gameObject().activeSelf());

  Click(*menus[0]);
  Client().Driver().Step(2);
  EXPECT_FALSE(notifiers[0]) << "the tapped badge is gone";
  ASSERT_TRUE(notifiers[1]);
  // Makes the remaining notifier look at its key again. Had the first tap stored the shared key,
  // this is where the second badge would go.
  EventsManager::Instance().Call(NewMenuNotifier::UpdateEvent);
  Client().Driver().Step(2);
  EXPECT_TRUE(notifiers[1]) << "passing does not store the key, so the other badge stays";
}

TEST_F(FooterTest, HelpTextIsTheKeyOrItsFormattedTranslation) {
  engine::GameObject& object = AddClickable("Help", {0, 0});
  auto* help = object.AddComponent<HelpButton>();
  help->_title = "help.league.title";
  help->_text = "help.league.tokens";
  EXPECT_EQ(help->PopupText(), "help.league.tokens") << "without arguments the popup translates the key";
  help->FormatArgs({"30", "5"});
  EXPECT_EQ(help->PopupText(), "A battle token comes back every 30 minutes, up to 5");
  help->FormatArgs({"30"});
  EXPECT_EQ(help->PopupText(), "A battle token comes back every {0} minutes, up to {1}")
      << "a format that does not fit shows the translation";

  help->FormatArgs({});
  Click(object);
  BasePopup* popup = TopPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Type(), PopupType::HelpPopup);
  // The title was given as the key help.league.title, so this text shows that the popup translates
  // it.
  EXPECT_EQ(popup->_basePopupControls.title->text(), "League battles");
}

}  // namespace
}  // namespace shell_home_test
