/*
 * Drives the create-cup form through a signed-in client with taps, typed characters and page
 * changes, then reads back its widgets, the cup model it builds and the controller. Settings reach
 * the page through TournamentBattleController, so a test that wants a filled form must hand them
 * over before opening the page. Most waits step the client until a condition holds or a step limit
 * runs out. The later tests leave the form: one times the cups-created popup on the unscaled
 * clock, and the last calls the name filter directly without a client.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "data/json/ValueRecord.h"
#include "app/composition/ClientComposition.h"
#include "competitions/older/CreateCupPage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "game/competitions/TournamentBattleController.h"
#include "game/competitions/TourneyController.h"
#include "shell/navigation/InnerPageNavigation.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "tests/harness/ShellHarness.h"
#include "tests/harness/SignedInClientTest.h"
#include "toolkit/locale/LocaleManager.h"

// The create-cup form in the signed-in client: empty while the controller
// holds no settings (as always in this client), and its steps with settings
// the test hands the controller.
namespace older_create_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::TournamentBattleController;
using Tamvire::Game::Models::TournamentCupSettingsModel;
using Tamvire::Game::Navigation::PageNavigatorManager;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::Pages::CreateCupPage;

// The timing test takes its bounds from the controller's own constant, so a changed delay needs no
// second edit here.
float TourneyControllerDelay() { return Tamvire::Game::Controllers::TourneyController::kCupsCreatedDelay; }

// Leaves the stand-in's clock at its default.
class CreateCupPageTest : public hockey_test::SignedInClientTest {
 protected:
  void SetUp() override {
    SignIn();
  }
  TournamentBattleController& Cups() { return *client.Root()->GetController<TournamentBattleController>(); }
  // Polls for up to 600 steps because the page appears some time after GotoPage. The object may be
  // found while still hidden, so its active state is checked as well. ASSERT cannot be used in a
  // function that returns a value, which is why callers test the pointer for null themselves.
  CreateCupPage* Open() {
    PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::CreateTournament);
    CreateCupPage* page = nullptr;
    EXPECT_TRUE(client.StepUntil([&] {
      page = engine::GameObject::FindObjectOfType<CreateCupPage>(true);
      return page != nullptr && page->gameObject().activeInHierarchy();
    }, 600));
    client.Driver().Step(2);
    return page;
  }
  // A failed ASSERT returns from this helper alone; the calling test carries on with its next
  // line.
  void Click(const engine::GameObject& object) {
    ASSERT_TRUE(object.activeInHierarchy()) << object.name() << " is not shown";
    Tap(object);
  }
  // Clicks into the field, types each character as the keyboard would and ends the edit.
  void Type(engine::InputField& field, const std::u32string& text) {
    Click(field.gameObject());
    // The old text is erased first, so typing an empty string simply clears the field. Characters
    // then go in singly, which lets the field refuse one and keep those around it.
    field.ActivateInputField();
    while (!field.text().empty()) field.Backspace();
    for (char32_t c : text) field.Append(c);
    field.DeactivateInputField();
    client.Driver().Step(2);
  }
  static std::string Text(const engine::Handle<engine::Label>& label) { return label ? label->text() : "<none>"; }
  // Searches the whole stack, so a popup lying beneath another still counts as shown.
  bool PopupShown(PopupType type) {
    auto* popups = PopupsManager::Instance();
    if (popups == nullptr) return false;
    for (auto* popup : popups->Stack()) {
      if (popup->Type() == type) return true;
    }
    return false;
  }

};

TEST_F(CreateCupPageTest, WithoutSettingsTheFormStaysEmptyAndCannotCreate) {
  // Starts from a delay other than 0, so that the 0 read after opening proves the page changed it.
  PopupsManager::Instance()->SetPreloadDelaySeconds(2);
  CreateCupPage* page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_FLOAT_EQ(PopupsManager::Instance()->PreloadDelaySeconds(), 0) << "the settings ask shows the preloader at once";
  // The older cups' tab bar, with this page's tab on.
  ASSERT_TRUE(page->navBar);
  engine::GameObject* createTab = page->navBar->gameObject().Find("button_2");
  ASSERT_NE(createTab, nullptr);
  EXPECT_TRUE(createTab->GetComponent<engine::Toggle>()->isOn());
  EXPECT_FALSE(page->createButton->interactable());
  EXPECT_TRUE(page->PlayerSelectorToggles().empty());
  EXPECT_EQ(page->NewCupModel(), nullptr);
  EXPECT_EQ(Text(page->rewardValue), "0");
  // Click checks that the button is visible, not that it is interactable, so a disabled button can
  // be tapped here. The null cup at the end shows that the tap had no effect.
  Click(page->createButton->gameObject());
  Type(*page->cupNameField, U"My cup");
  EXPECT_FALSE(page->createButton->interactable()) << "a name without settings stores nothing";
  EXPECT_EQ(Cups().CurrentPlayCup(), nullptr);
}

TEST_F(CreateCupPageTest, WithSettingsTheStepsDeriveFeePrizeAndRefuseShortEnergyFirst) {
  // Players, Rounds and EnergyPrices are matched by index: entry 0 is the 8-team cup with 3
  // rounds, entry 1 the 16-team cup with no round count. The energy price is set so high that the
  // user falls short.
  auto settings = std::make_shared<TournamentCupSettingsModel>();
  settings->Players = {8, 16};
  settings->Rounds = {3};  // short: the 16-team entry counts 0 rounds
  settings->EnergyPrices = {1000000, 1000000};
  settings->PriceFeeCounts = 10;
  settings->PriceFeePerCount = 50;
  settings->RondTime = 600;
  settings->CupNameCharactersLen = 20;
  // Must come before Open, since the form builds its toggles from the settings the controller
  // holds.
  Cups().CupSettingsModel(settings);
  CreateCupPage* page = Open();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->PlayerSelectorToggles().size(), 2u);
  EXPECT_TRUE(page->dropDownMinLevel->options().empty()) << "the level range is not offered";
  EXPECT_EQ(page->minLevelLabel->text(), "n/a");
  auto label = [](const engine::Handle<engine::Toggle>& toggle) {
    auto* text = toggle->gameObject().GetComponentInChildren<engine::Label>(true);
    return text != nullptr ? text->text() : std::string("<none>");
  };
  EXPECT_EQ(label(page->PlayerSelectorToggles()[0]), "8");
  EXPECT_EQ(label(page->PlayerSelectorToggles()[1]),
            ZRTools::Localization::LocaleManager::Instance().GetText(CreateCupPage::kPlayOffKey));
  EXPECT_TRUE(page->PlayerSelectorToggles()[0]->isOn());

  page->priceFeeSlider->value(3);
  // Three slider counts at 50 each make a fee of 150, and 8 teams paying 150 make the prize of
  // 1200.
  EXPECT_EQ(Text(page->priceFeeValue), "150");
  EXPECT_EQ(Text(page->rewardValue), "1200");
  // 3 rounds of 600 seconds each.
  EXPECT_EQ(page->NewCupModel()->GetTotalPlayTimeSeconds(), 1800);

  // The fee stays at 150 when the team count changes, so the prize doubles to 16 * 150 = 2400.
  Click(page->PlayerSelectorToggles()[1]->gameObject());
  EXPECT_EQ(page->NewCupModel()->MaxPlayers, 16);
  EXPECT_EQ(Text(page->rewardValue), "2400");
  EXPECT_EQ(page->NewCupModel()->TotalSteps, 0) << "a missing round count counts 0";
  Click(page->goldCurrencyButton->gameObject());
  EXPECT_EQ(page->NewCupModel()->CurrencyType, CreateCupPage::kGold);

  Type(*page->cupNameField, U"Кубок #1 [x]:.");
  EXPECT_EQ(page->NewCupModel()->Name, "Кубок 1 [x]:.") << "the number sign is refused";
  EXPECT_TRUE(page->createButton->interactable());
  Click(page->createButton->gameObject());
  // Once the energy popup is up, the money popup must be absent and no cup may exist: the energy
  // check stops the creation.
  ASSERT_TRUE(client.StepUntil([&] { return PopupShown(PopupType::NotEnoughEnergy); }, 600));
  EXPECT_FALSE(PopupShown(PopupType::NotEnoughMoneyPopup));
  EXPECT_EQ(Cups().CurrentPlayCup(), nullptr);

  Type(*page->cupNameField, U"");
  EXPECT_FALSE(page->createButton->interactable());

  // Leaving the page tears the toggles down.
  engine::GameObject* content = page->maxPlayersContent.Get();
  PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Home);
  // The page pointer is still used after leaving, so the test relies on the page being hidden and
  // not destroyed.
  ASSERT_TRUE(client.StepUntil([&] { return !page->gameObject().activeInHierarchy(); }, 600));
  client.Driver().Step(2);
  EXPECT_EQ(content->childCount(), 0);
  EXPECT_EQ(page->NewCupModel(), nullptr);
}

// The cups-created message opens its popup two real seconds later, except
// over the cups page.
TEST_F(CreateCupPageTest, CupsCreatedPopupWaitsTwoSecondsAndNeverCoversTheCupsPage) {
  auto* tourney = client.Root()->GetController<Tamvire::Game::Controllers::TourneyController>();
  ASSERT_NE(tourney, nullptr);
  const auto record = data::json::ValueRecord::Parse("{}");
  ASSERT_TRUE(record.has_value());
  // Waits on unscaled time, as the popup delay does, and gives up after 2000 steps.
  const auto waitPast = [&](float seconds) {
    const float until = engine::Time::unscaledTime() + seconds;
    return client.StepUntil([&] { return engine::Time::unscaledTime() > until; }, 2000);
  };

  PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Tournament);
  ASSERT_TRUE(client.StepUntil(
      [] { return PageNavigatorManager::Instance()->SelectedPage() == NavigationPageTypes::Tournament; }, 600));
  tourney->CheckMessage(*record, "TOURNEY_CUPS_CREATED");
  // The extra half second gives a wrongly scheduled popup time to appear before its absence is
  // checked.
  ASSERT_TRUE(waitPast(TourneyControllerDelay() + 0.5f));
  EXPECT_FALSE(PopupShown(PopupType::TourneyCupsCreatedPopup)) << "the cups page is shown";

  PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Home);
  ASSERT_TRUE(client.StepUntil(
      [] { return PageNavigatorManager::Instance()->SelectedPage() == NavigationPageTypes::Home; }, 600));
  // Taken before the message is sent, so the measured span covers the full delay. Only the lower
  // bound is exact; the upper one is the step limit.
  const float sent = engine::Time::unscaledTime();
  tourney->CheckMessage(*record, "TOURNEY_CUPS_CREATED");
  ASSERT_TRUE(client.StepUntil([&] { return PopupShown(PopupType::TourneyCupsCreatedPopup); }, 2000));
  EXPECT_GE(engine::Time::unscaledTime() - sent, TourneyControllerDelay());
}

TEST(CreateCupNameTest, AcceptsLettersOfAnyAlphabetDigitsSpacesAndTheMask) {
  for (char32_t c : std::u32string(U"aZяЖßé09 -()[]!:.")) EXPECT_TRUE(CreateCupPage::IsNameCharacter(c)) << int(c);
  // The multiplication sign sits among the accented letters of Latin-1, so a plain code range for
  // letters would let it through. The code is printed as a number on failure.
  for (char32_t c : std::u32string(U"#$%&*+/<>?@_~×")) EXPECT_FALSE(CreateCupPage::IsNameCharacter(c)) << int(c);
}

}  // namespace
}  // namespace older_create_test
