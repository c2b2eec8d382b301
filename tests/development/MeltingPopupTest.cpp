/*
 * Checks the popup that melts cards into a platinum one: which cards can be chosen together, when
 * the melt button is enabled and what is sent to the server. The fixture sets the point table and
 * the target, adds four known cards to the signed-in client's collection and only then opens the
 * popup. The tests tap cells through the pointer and compare the choice, the static point total
 * and the button. The last test closes that popup and opens it again through the collection page's
 * staff tab.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "development/popups/MeltingPopup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "game/team/EPSController.h"
#include "game/team/PlayerTeamModel.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "team/renderers/PlayerInCollectionRenderer.h"
#include "team/views/EPSPage.h"
#include "tests/harness/ShellHarness.h"

namespace development_test {
namespace {

using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::EPSController;
using Tamvire::Game::Popups::MeltingPopup;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::Renderers::PlayerInCollectionRenderer;
using PlayerDto = JQW::Application::Managers::DTOs::PlayerDto;
using Rarity = JQW::Domain::Models::Enums::Rarity;

// Adding 10 keeps the number at two digits, so the id stays well formed: card 0 ends in 0910 and
// card 3 in 0913.
std::string Card(int n) { return "c1000000-0000-4000-8000-0000000009" + std::to_string(10 + n); }

// The signed-in client with melting factors 0, 1, 2, 3, 5, 10, a target of
// 10 and four meltable cards in the collection: two violets, a yellow and a
// platinum.
class MeltingPopupTest : public ::testing::Test {
 protected:
  MeltingPopupTest() : client(Options()) {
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
    // The cards below are pushed into CollectionList, which is still null until the squad data has
    // arrived.
    ASSERT_TRUE(client.StepUntil([this] { return Squad().CollectionList != nullptr && Squad().PlayersList != nullptr; }, 3000));
    // Set before the popup opens, as it shows the price and counts points from these values. With
    // this table a violet gives 5 points, a yellow 3 and a platinum 10.
    auto& constants = Tamvire::Game::GameData::GSConstData();
    constants.MeltingFactors(std::vector<int>{0, 1, 2, 3, 5, 10});
    constants.MeltingTargetPoints(10);
    constants.MeltingPriceInGold(300);
    auto& squad = Squad();
    // The position here is the card number used by Card and Tap: 0 and 1 are violets, 2 is the
    // yellow and 3 the platinum.
    const Rarity rarities[] = {Rarity::Violet, Rarity::Violet, Rarity::Yellow, Rarity::Platinum};
    for (int n = 0; n < 4; ++n) {
      auto dto = std::make_shared<PlayerDto>();
      dto->Id = engine::Guid::Parse(Card(n));
      dto->Rarity = rarities[n];
      dto->Role = JQW::Domain::Models::Enums::Role::LeftDefender;
      dto->Rating = 50 + n;  // the platinum first, then the yellow, then the violets
      squad.CollectionList->push_back(std::make_shared<Tamvire::Game::Models::EPS::PlayerTeamModel>(dto));
    }
    PopupsManager::Instance()->AddPopup(PopupType::MeltingPopup, true, true, true);
    client.Driver().Step(5);
    popup = dynamic_cast<MeltingPopup*>(PopupsManager::Instance()->GetCurrentPopup());
    ASSERT_NE(popup, nullptr);
    client.Peer().ClearRequests();
  }
  void Click(const engine::GameObject& object) {
    const engine::Rect rect = engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&object));
    engine::Input::FeedPointerDown(rect.center());
    engine::Input::FeedPointerUp(rect.center());
    client.Driver().Step(2);
  }
  // Taps the cell of a card through the pointer.
  void Tap(int n) {
    // The row is looked up by id, because the list is sorted by rating and may hold other cards
    // too. Scrolling comes first, since the list may have no cell for a row outside its view.
    for (int row = 0; row < popup->GetItemCount(); ++row) {
      if (popup->Candidates()[row]->Id().ToString() != Card(n)) continue;
      popup->_list->ScrollToRow(row);
      client.Driver().Step(2);
      engine::GameObject* cell = popup->_list->RowAt(row);
      ASSERT_NE(cell, nullptr);
      Click(cell->GetComponent<PlayerInCollectionRenderer>()->_collectionClicker->gameObject());
      return;
    }
    // Ends only this helper, so the caller's own checks still run afterwards.
    FAIL() << "card " << n << " is not offered";
  }
  // Keeps the order of the selection, which the tests compare exactly.
  std::vector<std::string> Chosen() const {
    std::vector<std::string> ids;
    for (const auto& card : popup->Selected()) ids.push_back(card->Id().ToString());
    return ids;
  }
  EPSController& Squad() const { return *Tamvire::Game::GameRoot::Instance()->GetController<EPSController>(); }
  bool MeltEnabled() const { return popup->_basePopupControls.yesButton->interactable(); }

  hockey_test::ShellHarness client;
  MeltingPopup* popup = nullptr;
};

TEST_F(MeltingPopupTest, PointsMustReachTheTargetExactly) {
  // At least four and not exactly four, since the collection can hold cards of its own besides
  // those added in SetUp.
  ASSERT_GE(popup->GetItemCount(), 4);
  EXPECT_EQ(popup->Candidates()[0]->Id().ToString(), Card(3)) << "highest rating first";
  EXPECT_EQ(popup->_price->text(), "300");
  EXPECT_FALSE(MeltEnabled());
  // The taps and the resulting choice are listed apart because a tap can be refused. After a
  // violet's 5 points a platinum would make 15, above the target of 10, so the choice stays at 5.
  // Violet and yellow make 8, which is allowed but leaves the button disabled.
  struct Row {
    const char* name;
    std::vector<int> taps;
    std::vector<int> chosen;
    int points;
    bool enabled;
  };
  const Row rows[] = {
      {"platinum alone", {3}, {3}, 10, true},
      {"two violets", {0, 1}, {0, 1}, 10, true},
      {"violet and yellow", {0, 2}, {0, 2}, 8, false},
      {"platinum refused after a violet", {0, 3}, {0}, 5, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Tapping a chosen card again takes it out, which clears the previous row's choice. Chosen
    // returns a copy, so the loop is not disturbed while the taps change the selection.
    for (const std::string& id : Chosen()) {
      for (int n = 0; n < 4; ++n) {
        if (Card(n) == id) Tap(n);
      }
    }
    ASSERT_TRUE(Chosen().empty());
    for (const int n : row.taps) Tap(n);
    std::vector<std::string> expected;
    for (const int n : row.chosen) expected.push_back(Card(n));
    EXPECT_EQ(Chosen(), expected);
    // The total is static, so it carries over from row to row and is right only if the deselecting
    // taps were counted as well.
    EXPECT_EQ(MeltingPopup::PointsTotal, row.points);
    EXPECT_EQ(MeltEnabled(), row.enabled);
  }
}

TEST_F(MeltingPopupTest, TwoVioletsAreMeltedThroughTheTeamPage) {
  Tap(0);
  Tap(1);
  // Switching to the staff list keeps the choice.
  Click(popup->_consToggleStaff->gameObject());
  EXPECT_EQ(Chosen().size(), 2u);
  EXPECT_EQ(MeltingPopup::PointsTotal, 10);
  // The candidates now come from the staff list alone, although the two chosen cards are players.
  for (const auto& card : popup->Candidates()) EXPECT_TRUE(card->IsStuff());
  Click(popup->_basePopupControls.yesButton->gameObject());
  ASSERT_TRUE(client.RunUntilSettled(std::chrono::seconds(20)));
  const auto sent = client.Peer().Requests("Club/RemeltToPlatinum");
  ASSERT_EQ(sent.size(), 1u);
  // Compares the whole body, so the ids must be sent in the order in which the cards were tapped.
  EXPECT_EQ(sent[0].body, "{\"SrcIds\":[\"" + Card(0) + "\",\"" + Card(1) + "\"]}");
}

TEST_F(MeltingPopupTest, TheCollectionsStaffTabOpensIt) {
  // The popup opened by SetUp has to go first, or the final wait would be met at once without the
  // button doing anything. The popup member must not be used after this.
  PopupsManager::Instance()->RemovePopup(popup, true);
  client.Driver().Step(3);
  auto* navigator = Tamvire::Game::Navigation::PageNavigatorManager::Instance();
  ASSERT_NE(navigator, nullptr);
  navigator->GotoPage(Tamvire::Game::NavigationPageTypes::Collection);
  client.Driver().Step(3);
  auto* page = Tamvire::Game::Views::Pages::EPSPage::Instance();
  ASSERT_NE(page, nullptr);
  engine::GameObject* button = nullptr;
  // Inactive children are included because the button may be hidden at this point, depending on
  // the tab.
  for (auto* opener : page->gameObject().GetComponentsInChildren<Tamvire::Game::Popups::OpenMeltingPopup>(true)) {
    button = &opener->gameObject();
  }
  ASSERT_NE(button, nullptr) << "the staff tab has the melting button";
  // The players tab is chosen first, so that the button is seen both hidden and shown, whichever
  // tab the page opened with.
  Click(page->_collectionTabPlayers->gameObject());
  EXPECT_FALSE(button->activeInHierarchy()) << "the players tab has none";
  Click(page->_collectionTabStaff->gameObject());
  ASSERT_TRUE(button->activeInHierarchy());
  Click(*button);
  ASSERT_TRUE(client.StepUntil(
      [] { return dynamic_cast<MeltingPopup*>(PopupsManager::Instance()->GetCurrentPopup()) != nullptr; }, 600));
}

}  // namespace
}  // namespace development_test
