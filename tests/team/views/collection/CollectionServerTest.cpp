/*
 * Drives the running client against a scripted server peer to check how the collection page lists,
 * sells and swaps members. The fixture starts the client, waits for the squad to load and moves to
 * the team page. The tests then click objects on screen and compare the page, the controller's
 * lists and the bodies of the recorded requests. Effects take simulated steps to arrive, so the
 * helpers step the client or wait for a condition before results are read, and an answer is
 * scripted before the click that asks for it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "data/records/PresidentDto.h"
#include "data/records/TrainerDto.h"
#include "engine/core/GameObject.h"
#include "home/footer/FooterNavButton.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "game/team/EPSController.h"
#include "game/team/PlayerTeamModel.h"
#include "team/renderers/EcheloneFieldMenuRenderer.h"
#include "team/views/EPSPage.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/widgets/ShellFacts.h"

namespace team_collection_test {
namespace {

using JQW::Domain::Models::Enums::Role;
using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::Controllers::EPSController;
using Tamvire::Game::Navigation::PageNavigatorManager;
using Tamvire::Game::Views::Pages::EPSPage;

// Request bodies are compared as exact text with lower-case ids. The cast to unsigned char is
// needed because std::tolower is undefined for negative char values other than EOF.
std::string IdText(const engine::Guid& id) {
  std::string text = id.ToString();
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Depth-first search below root; root itself is not tested. A child is checked before its own
// subtree, and that subtree before the next sibling, so the first match in this order wins when
// names repeat. Gives nullptr when nothing matches.
engine::GameObject* Descendant(engine::GameObject& root, std::string_view name) {
  for (engine::GameObject* child : root.Children()) {
    if (child->name() == name) return child;
    if (engine::GameObject* found = Descendant(*child, name)) return found;
  }
  return nullptr;
}

class CollectionServerTest : public ::testing::Test {
 protected:
  // The order matters: the controller is fetched once the client has started, and the footer is
  // clicked after the loading screen has gone. When an ASSERT fails here, gtest does not run the
  // test body.
  void SetUp() override {
    ASSERT_TRUE(client.StartInMain());
    squad = Tamvire::Game::GameRoot::Instance()->GetController<EPSController>();
    ASSERT_TRUE(client.harness.StepUntil([&] {
      return squad->PlayersList != nullptr && Tamvire::Game::UI::ShellFacts::LoadingScreenGone();
    }));
    navigator = dynamic_cast<PageNavigatorManager*>(PageNavigatorManager::Instance());
    page = EPSPage::Instance();
    ASSERT_NE(page, nullptr);
    for (auto* button : engine::GameObject::FindObjectsOfType<Tamvire::Game::Views::FooterNavButton>()) {
      if (button->name() == "TeamTab") client.Click(button->gameObject());
    }
    ASSERT_EQ(navigator->SelectedPage(), NavigationPageTypes::EPS);
  }

  // The page switch is expected at once; two more steps pass before a test reads or taps the list.
  void OpenCollection() {
    client.Click(page->_collectionButton->gameObject());
    ASSERT_EQ(navigator->SelectedPage(), NavigationPageTypes::Collection);
    client.harness.Driver().Step(2);
  }

  // Reads the data behind the list, not the drawn rows. Positions in it serve as row numbers for
  // TapRow and SellRow.
  std::vector<engine::Guid> Listed() const {
    std::vector<engine::Guid> ids;
    for (const auto& entry : page->_collectionListPlayers) ids.push_back(entry->Id());
    return ids;
  }

  // Taps row `index` of a list by its tap area.
  void TapRow(engine::RecyclingListView& list, int index, std::string_view tapArea) {
    // The list recycles its row objects, so a row outside the view has none to tap.
    engine::GameObject* row = list.RowAt(index);
    ASSERT_NE(row, nullptr) << "row " << index << " is in view";
    // The name depends on the list: "Clicker" for collection rows, "Select" for rows of the
    // replacement popup.
    engine::GameObject* tap = Descendant(*row, tapArea);
    ASSERT_NE(tap, nullptr);
    client.Click(*tap);
  }

  // Sells the member of row `index` from the field menu, confirming the alert.
  void SellRow(int index) {
    TapRow(*page->_collectionList, index, "Clicker");
    ASSERT_TRUE(page->_menu->gameObject().activeSelf());
    client.Click(page->_menu->_sellButton->gameObject());
    auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
    ASSERT_FALSE(popups->Stack().empty());
    // The alert gets 20 steps before its Yes is pressed. The newest popup is at the back of the
    // stack.
    client.harness.Driver().Step(20);
    engine::GameObject* yes = Descendant(popups->Stack().back()->PopupObject(), "Yes");
    ASSERT_NE(yes, nullptr);
    client.Click(*yes);
  }

  // Counts requests already recorded, so an earlier one on the same path would end the wait at
  // once; calling ClearRequests before the action prevents that. The five extra steps give the
  // client time to handle the answer.
  void WaitFor(const std::string& path, std::size_t count = 1) {
    ASSERT_TRUE(client.harness.StepUntil([&] { return client.harness.Peer().Requests(path).size() >= count; }))
        << path;
    client.harness.Driver().Step(5);
  }

  app_test::ClientFixture client;
  EPSController* squad = nullptr;
  PageNavigatorManager* navigator = nullptr;
  EPSPage* page = nullptr;
};

// Follows one player from the sorted list through the field menu to his card, checking that the
// same id arrives at each stage.
TEST_F(CollectionServerTest, TheLinesLeadToTheCollectionWhoseRowOpensTheCard) {
  OpenCollection();
  ASSERT_TRUE(page->_collectionTabPlayers->isOn());
  EXPECT_TRUE(page->_collectionList->gameObject().activeInHierarchy());
  EXPECT_FALSE(page->_noPlayersNote->activeSelf());
  std::vector<engine::Guid> expected;
  for (const auto& player : *squad->CollectionList) {
    if (!player->IsPlaceholder()) expected.push_back(player->Id());
  }
  // A missing rating counts as 0 here. The stable sort leaves players of equal rating in their
  // CollectionList order.
  std::stable_sort(expected.begin(), expected.end(), [&](const engine::Guid& a, const engine::Guid& b) {
    return EPSController::FindPlayer(squad->CollectionList, a)->Rating().value_or(0) >
           EPSController::FindPlayer(squad->CollectionList, b)->Rating().value_or(0);
  });
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(Listed(), expected) << "real players by rating, no placeholder";
  EXPECT_EQ(page->_collectionList->RowCount(), static_cast<int>(expected.size()));

  // The light record is read in full before the card shows him.
  ASSERT_TRUE(client.harness.StepUntil([&] { return page->captainLevel->text() == "lvl 12"; }));
  // Scripted before the tap, so the answer is in place when the client asks for the details. It
  // carries the id of the first listed player, whom row 0 opens.
  client.harness.Peer().Script(
      "Club/get-playerdetails", {peer::ScriptedAnswer::Json(200, "{\"Id\": \"" + IdText(expected[0]) + "\", \"h\": 70}")});
  TapRow(*page->_collectionList, 0, "Clicker");
  ASSERT_TRUE(page->_menu->gameObject().activeSelf());
  EXPECT_EQ(page->_menu->Model()->Id(), expected[0]);
  client.Click(page->_menu->_manageButton->gameObject());
  ASSERT_TRUE(client.harness.StepUntil([&] { return page->_playerCardPage->activeSelf(); }));
  ASSERT_NE(page->currentPlayer, nullptr);
  EXPECT_EQ(page->currentPlayer->Id(), expected[0]);
}

// Trainers and presidents live in separate lists, and the sale must reach the one holding the
// member. A doctor belongs to the presidents, so the request goes to sell-president, and the sizes
// noted beforehand show that the other two lists stay as they were.
TEST_F(CollectionServerTest, StaffTabListsTheFreeStaffAndSellingADoctorRemovesHimFromThePresidentsOnly) {
  // A free doctor beside the fixture's staff.
  auto doctor = std::make_shared<JQW::Application::Managers::DTOs::PresidentDto>();
  doctor->Id = engine::Guid::Parse("e1000000-0000-4000-8000-0000000000d0");
  doctor->Role = Role::Doctor;
  doctor->Rarity = JQW::Domain::Models::Enums::Rarity::Platinum;
  // Slot -1 counts as free, and Platinum puts him at the top of the staff list, which is why
  // SellRow(0) below sells this doctor.
  doctor->Slot = -1;
  // Added before the collection opens, so the staff tab is built with him in it.
  squad->PresidentsList->push_back(doctor);
  const std::size_t collection = squad->CollectionList->size();
  const std::size_t trainers = squad->TrainersList->size();
  OpenCollection();
  client.Click(page->_collectionTabStaff->gameObject());
  ASSERT_FALSE(Listed().empty());
  for (const auto& entry : page->_collectionListPlayers) {
    EXPECT_TRUE(entry->IsStuff());
    EXPECT_TRUE(!entry->Slot() || *entry->Slot() == -1) << "staff on duty are never listed";
  }
  EXPECT_EQ(Listed().front(), doctor->Id) << "the best rarity first";
  EXPECT_TRUE(page->_filter->_roleItems[0]->activeSelf());
  EXPECT_FALSE(page->_filter->_roleItems[4]->activeSelf()) << "player roles hidden on the staff tab";
  EXPECT_FALSE(page->_filter->_starsDropDown->gameObject().activeSelf());

  // Drops earlier traffic, so front() below is the request made by this sale.
  client.harness.Peer().ClearRequests();
  SellRow(0);
  WaitFor("Club/sell-president");
  EXPECT_EQ(client.harness.Peer().Requests("Club/sell-president").front().body, "\"" + IdText(doctor->Id) + "\"");
  EXPECT_TRUE(client.harness.Peer().Requests("Club/sell-player").empty());
  ASSERT_TRUE(client.harness.StepUntil([&] {
    return std::none_of(squad->PresidentsList->begin(), squad->PresidentsList->end(),
                        [&](const auto& p) { return p->Id == doctor->Id; });
  }));
  EXPECT_EQ(squad->CollectionList->size(), collection);
  EXPECT_EQ(squad->TrainersList->size(), trainers);
  const std::vector<engine::Guid> after = Listed();
  EXPECT_EQ(std::count(after.begin(), after.end(), doctor->Id), 0) << "the list is drawn again";
}

// The refusal is a body of false under status 200, so the status alone does not mean that the
// player was sold. The checks come after WaitFor, when the client has had steps to react to the
// answer.
TEST_F(CollectionServerTest, ARefusedSaleChangesNothing) {
  OpenCollection();
  const std::vector<engine::Guid> before = Listed();
  ASSERT_FALSE(before.empty());
  client.harness.Peer().Script("Club/sell-player", {peer::ScriptedAnswer::Json(200, "false")});
  // Excellence players are not for sale; the first other one is.
  const auto sellable = std::find_if(page->_collectionListPlayers.begin(), page->_collectionListPlayers.end(),
                                     [](const auto& entry) { return entry->Rarity() != JQW::Domain::Models::Enums::Rarity::Excellence; });
  ASSERT_NE(sellable, page->_collectionListPlayers.end());
  const engine::Guid sold = (*sellable)->Id();
  // The distance from the start of the page's data is also the row number to tap.
  SellRow(static_cast<int>(sellable - page->_collectionListPlayers.begin()));
  WaitFor("Club/sell-player");
  EXPECT_EQ(client.harness.Peer().Requests("Club/sell-player").front().body, "\"" + IdText(sold) + "\"");
  EXPECT_NE(EPSController::FindPlayer(squad->CollectionList, sold), nullptr);
  EXPECT_EQ(Listed(), before);
}

// The role-only toggle starts on and leaves nobody to choose, as the collection has no left
// defender. Turning it off widens the offer to other field roles, and the first of those is sent
// together with the id of the leaving player.
TEST_F(CollectionServerTest, ReplacingALinePlayerOffersTheCollectionAndSendsTheChoice) {
  // The third card holds slot 7, a left defender.
  auto& card = *page->_lines->_playerRenderers[2];
  const engine::Guid leaving = card.PlayerId();
  ASSERT_EQ(EPSController::FindPlayer(squad->PlayersList, leaving)->Role(), Role::LeftDefender);
  client.Click((*card.fieldPlayer->Clicker).gameObject());
  client.Click(page->_menu->_replaceButton->gameObject());
  ASSERT_TRUE(page->_selectPlayerPopup->activeSelf());
  EXPECT_EQ(page->_selectPlayerTitle->text(), "Choose a field player");
  ASSERT_TRUE(page->_showOnlyByAmpluaToggle->gameObject().activeSelf()) << "slot 7 offers the role-only choice";
  EXPECT_EQ(page->_showOnlyByAmpluaLabel->text(), "Only Left defender");
  EXPECT_TRUE(page->_showOnlyByAmpluaToggle->isOn());
  EXPECT_TRUE(page->_selectDataSource->ListSelectToChange.empty()) << "the collection has no left defender";
  EXPECT_TRUE(page->_selectEmptyNotice->activeSelf());

  client.Click(page->_showOnlyByAmpluaToggle->gameObject());
  ASSERT_FALSE(page->_showOnlyByAmplua);
  // A reference to the live list, which is empty again once the popup has closed. The chosen id is
  // therefore copied before the tap.
  const auto& offered = page->_selectDataSource->ListSelectToChange;
  ASSERT_FALSE(offered.empty());
  EXPECT_FALSE(page->_selectEmptyNotice->activeSelf());
  for (const auto& candidate : offered) {
    auto model = EPSController::FindPlayer(squad->CollectionList, candidate->Id());
    ASSERT_NE(model, nullptr) << "candidates come from the collection";
    EXPECT_FALSE(model->IsPlaceholder());
    EXPECT_NE(model->Role(), Role::GoalKeeper);
  }
  const engine::Guid chosen = offered.front()->Id();
  client.harness.Peer().ClearRequests();
  TapRow(*page->_selectList, 0, "Select");
  WaitFor("Club/replacement");
  // Compared as plain text, so the order of the keys and the absence of spaces count too.
  EXPECT_EQ(client.harness.Peer().Requests("Club/replacement").front().body,
            "{\"newPlayerId\":\"" + IdText(chosen) + "\",\"oldPlayerId\":\"" + IdText(leaving) + "\"}");
  ASSERT_TRUE(client.harness.StepUntil([&] { return !page->_selectPlayerPopup->activeSelf(); }));
  EXPECT_TRUE(page->_selectDataSource->ListSelectToChange.empty());
}

}  // namespace
}  // namespace team_collection_test
