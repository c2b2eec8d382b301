/*
 * Checks how a violet card is upgraded by spending other cards: which levels and cards the popup
 * offers, what it charges and what it finally sends. The popup is reached in three ways: through
 * the destroy confirmation, by handing it a request directly, and by opening its screen by name.
 * The chosen level sets the number of cards needed, and that number decides when selection closes
 * and the confirm button opens. The fixture waits for the club's cards before each test, because
 * the helpers read that list without checking it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "data/records/CardDto.h"
#include "data/records/ConsumableItemView.h"
#include "development/popups/UpgradeConsumablePopup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "game/team/EPSController.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/ScreenName.h"
#include "team/consumables/OpenUpgradeConsumablesPopup.h"
#include "team/renderers/ConsumablesItemRenderer.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/widgets/LevelDropDownItem.h"

namespace development_test {
namespace {

using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::EPSController;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Popups::UpgradeConsumablePopup;
using Tamvire::Game::Views::Renderers::ConsumablesItemRenderer;
using CardDto = JQW::Application::Managers::DTOs::CardDto;

// Pads to two digits so that the id keeps its length: 7 ends in 07, 14 in 14. Numbers from 0 to 99
// fit.
std::string CardId(int n) { return "f1000000-0000-4000-8000-0000000000" + std::string(n < 10 ? "0" : "") + std::to_string(n); }

// The signed-in client over the base fixtures, whose sign-in card table
// makes level k cost 10 k gold and one card, and whose club holds the
// violet card 7 on a player and the free violet cards 8 and 14.
class UpgradeConsumablePopupTest : public ::testing::Test {
 protected:
  // The UI system and the popup templates are set up here, before SetUp signs in and the first
  // screens are built.
  UpgradeConsumablePopupTest() : client(Options()) {
    engine::UiSystem::Install();
    app::ClientComposition::RegisterTemplates();
  }
  static hockey_test::HarnessOptions Options() {
    hockey_test::HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    return options;
  }
  void SetUp() override {
    ASSERT_TRUE(client.StartSignedIn());
    ASSERT_TRUE(client.StepUntil([] { return app::ScreenOpenStep::MainReady(); }, 600));
    // The main screen can be ready before the cards are loaded. OpenFor and the tests need the
    // list, which is null until then.
    ASSERT_TRUE(client.StepUntil([this] { return Squad().AllAvailableCards != nullptr; }, 3000));
  }
  // Sends a pointer press and release at the centre of the object's screen rectangle, so a tap
  // takes the same way as a player's. The two steps let the UI handle it.
  void Click(const engine::GameObject& object) {
    const engine::Rect rect = engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&object));
    engine::Input::FeedPointerDown(rect.center());
    engine::Input::FeedPointerUp(rect.center());
    client.Driver().Step(2);
  }
  // Opens the popup for a card of the club, as the destroy confirmation does.
  UpgradeConsumablePopup* OpenFor(int card, bool season) {
    std::shared_ptr<CardDto> record;
    for (const auto& item : *Squad().AllAvailableCards) {
      if (item && item->Id.ToString() == CardId(card)) record = item;
    }
    EXPECT_NE(record, nullptr);
    auto* popup = PopupsManager::Instance()->AddPopup(PopupType::UpgradeConsumablePopup);
    EXPECT_NE(popup, nullptr);
    if (popup == nullptr || !record) return nullptr;
    // std::any gives its content back only as the exact type stored, so this must be the Request
    // type the popup looks for.
    popup->SetData(std::any(Tamvire::Game::Consumables::OpenUpgradeConsumablesPopup::Request{
        std::make_shared<Network::Data::ConsumableItemView<CardDto>>(record), season}));
    client.Driver().Step(3);
    return dynamic_cast<UpgradeConsumablePopup*>(popup);
  }
  // Taps the candidate row of a card.
  void Tap(UpgradeConsumablePopup& popup, int card) {
    // Relies on candidates and list rows sharing one index. The row is scrolled to first, because
    // the click needs a cell that is on screen.
    for (int row = 0; row < popup.GetItemCount(); ++row) {
      if (popup.Candidates()[row]->Id().ToString() != CardId(card)) continue;
      popup._list->ScrollToRow(row);
      client.Driver().Step(2);
      engine::GameObject* cell = popup._list->RowAt(row);
      ASSERT_NE(cell, nullptr);
      Click(cell->GetComponent<ConsumablesItemRenderer>()->setToSlotButton->gameObject());
      return;
    }
    // Reached only if no candidate has the id, since the loop returns after a tap.
    FAIL() << "card " << card << " is not offered";
  }
  EPSController& Squad() const { return *Tamvire::Game::GameRoot::Instance()->GetController<EPSController>(); }

  hockey_test::ShellHarness client;
};

// Follows the whole path from the confirmation to the request: level 7 to 9, paid with cards 8 and
// 14.
TEST_F(UpgradeConsumablePopupTest, TheDestroyConfirmationOpensTheUpgradeThatSendsALevelAndTwoCards) {
  app::ScreenOpenStep step(Tamvire::Game::ScreenName::Popup(PopupType::DestroyConsumablePopupWithUpgrade));
  ASSERT_TRUE(client.StepUntil([&step] {
    step.AfterFrame();
    return !step.Pending();
  }, 600));
  ASSERT_EQ(step.state(), app::ScreenOpenStep::State::Shown) << step.Error();
  auto* destroy = PopupsManager::Instance()->GetCurrentPopup();
  ASSERT_NE(destroy, nullptr);
  auto* opener = destroy->PopupObject().GetComponentInChildren<Tamvire::Game::Consumables::OpenUpgradeConsumablesPopup>(true);
  ASSERT_NE(opener, nullptr);
  // Fatal, because the levels, prices and ids below are all worked out for card 7.
  ASSERT_EQ(opener->Model()->Id().ToString(), CardId(7));
  Click(opener->_button->gameObject());
  UpgradeConsumablePopup* popup = nullptr;
  ASSERT_TRUE(client.StepUntil([&popup] {
    auto* current = PopupsManager::Instance()->GetCurrentPopup();
    // The confirmation may still be in front for some frames; the cast gives null for it, and the
    // wait goes on.
    popup = current != nullptr ? dynamic_cast<UpgradeConsumablePopup*>(current) : nullptr;
    return popup != nullptr;
  }, 600));
  client.Driver().Step(3);

  // Card 7 stands at level 7: the drop-down offers 8 to 10 and starts at 8.
  ASSERT_TRUE(popup->_levelDropDown->IsCreated());
  EXPECT_EQ(popup->_levelDropDown->Selected(), 8);
  EXPECT_EQ(popup->NeedCount(), 1);
  // Only level 8 is paid for: 10 × 8 = 80 gold and one card.
  EXPECT_EQ(popup->_priceText->text(), "80");
  // The cards of the club that are free and violet; the level changes the need.
  Click(popup->_cardsToggle->gameObject());
  // Cards 8 and 14 are offered; card 7, the one being upgraded and in use on a player, is not.
  ASSERT_EQ(popup->GetItemCount(), 2);
  EXPECT_EQ(popup->_availableText->text(), "Cards available: 2");
  Click(popup->_levelDropDown->_headerButton->gameObject());
  ASSERT_TRUE(popup->_levelDropDown->_contentGo->activeSelf());
  ASSERT_EQ(popup->_levelDropDown->_content->gameObject().childCount(), 3);
  // The entries are levels 8, 9 and 10, so child 1 is level 9.
  Click(*popup->_levelDropDown->_content->gameObject().GetChild(1));
  EXPECT_EQ(popup->_levelDropDown->Selected(), 9);
  EXPECT_EQ(popup->NeedCount(), 2);
  // Costs add up over the levels passed: 80 for level 8 and 90 for level 9 make 170, with one card
  // for each.
  EXPECT_EQ(popup->_priceText->text(), "170");
  EXPECT_EQ(popup->_counterText->text(), "0/2");
  EXPECT_FALSE(popup->_basePopupControls.yesButton->interactable());
  EXPECT_EQ(popup->_afterText->text(), "+20") << "row 9's addition and the base points";

  Tap(*popup, 8);
  // One of two cards is chosen, so the class-wide flag still allows another; it turns false when
  // the second is tapped.
  EXPECT_TRUE(UpgradeConsumablePopup::CanSelectMore);
  // A switch of kind keeps the choice.
  Click(popup->_contractsToggle->gameObject());
  Click(popup->_cardsToggle->gameObject());
  EXPECT_EQ(popup->Selected().size(), 1u);
  Tap(*popup, 14);
  EXPECT_EQ(popup->_counterText->text(), "2/2");
  EXPECT_FALSE(UpgradeConsumablePopup::CanSelectMore);
  ASSERT_TRUE(popup->_basePopupControls.yesButton->interactable());
  client.Peer().ClearRequests();
  Click(popup->_basePopupControls.yesButton->gameObject());
  ASSERT_TRUE(client.RunUntilSettled(std::chrono::seconds(20)));
  const auto sent = client.Peer().Requests("Club/UpgradeCard");
  ASSERT_EQ(sent.size(), 1u);
  // The upgraded card, the spent cards with 8 before 14 as they were tapped, and the level aimed
  // at, all in one request.
  EXPECT_EQ(sent[0].body, "{\"ItemId\":\"" + CardId(7) + "\",\"UseItemIds\":[\"" + CardId(8) + "\",\"" + CardId(14) +
                              "\"],\"TargetLevel\":9}");
}

TEST_F(UpgradeConsumablePopupTest, ALevelChangeClearsTheChoiceAndASeasonItemHidesContractsAndPrice) {
  UpgradeConsumablePopup* popup = OpenFor(8, false);
  ASSERT_NE(popup, nullptr);
  Click(popup->_cardsToggle->gameObject());
  Tap(*popup, 14);
  ASSERT_EQ(popup->Selected().size(), 1u);
  // Sets the level from code, without opening the list; the choice must be dropped here as well.
  popup->_levelDropDown->Selected(10);
  EXPECT_TRUE(popup->Selected().empty()) << "a new level empties the choice";
  // The first popup is removed before the next is opened, so the season checks see a fresh one.
  PopupsManager::Instance()->RemovePopup(popup, true);
  client.Driver().Step(3);

  popup = OpenFor(8, true);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->_cardsToggle->isOn());
  EXPECT_FALSE(popup->_priceText->gameObject().activeSelf());
  EXPECT_FALSE(popup->_goldIcon->activeSelf());
  // The price and icon are already hidden at this point, but the contracts switch may take some
  // frames more, so it is awaited.
  ASSERT_TRUE(client.StepUntil([popup] { return !popup->_contractsToggle->gameObject().activeSelf(); }, 60));
}

// Opened by name, the popup gets no request from the test and settles on card 7 by itself, so it
// starts at level 8 with one card needed.
TEST_F(UpgradeConsumablePopupTest, TheScreenOpensOnItsOwnForTheClubsVioletCard) {
  app::ScreenOpenStep step(Tamvire::Game::ScreenName::Popup(PopupType::UpgradeConsumablePopup));
  ASSERT_TRUE(client.StepUntil([&step] {
    step.AfterFrame();
    return !step.Pending();
  }, 600));
  ASSERT_EQ(step.state(), app::ScreenOpenStep::State::Shown) << step.Error();
  auto* popup = dynamic_cast<UpgradeConsumablePopup*>(PopupsManager::Instance()->GetCurrentPopup());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_levelDropDown->Selected(), 8) << "card 7, at level 7";
  EXPECT_EQ(popup->_counterText->text(), "0/1");
}

}  // namespace
}  // namespace development_test
