/*
 * Runs the whole client against a scripted peer and checks the team page from both ends: what its
 * widgets show and which requests reach the peer. The fixture starts the client and waits for the
 * squad; a test then opens the page through OpenScreenRegistry, clicks, and steps frames until the
 * expected state or request appears. Answers arrive over later frames, so waiting goes through
 * StepUntil and not through a check straight after the click. The tactic lists, the registered
 * room and the study hook are static state, which the tests clear around their use.
 */
#include <gtest/gtest.h>

#include "toolkit/locale/LocaleManager.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "game/team/EPSController.h"
#include "team/renderers/TacticalSchemeRenderer.h"
#include "team/views/EchelonsFieldHost.h"
#include "team/views/EPSPage.h"
#include "team/views/TacticalSchemesView.h"
#include "tests/app/client/ClientFixture.h"
#include "tests/toolkit/LogCapture.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/widgets/ShellFacts.h"

namespace team_views_test {
namespace {

using Assets::Scripts::Network::KVServerRequests;
using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::OpenScreenRegistry;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Controllers::EPSController;
using Tamvire::Game::Views::EchelonsFieldHost;
using Tamvire::Game::Views::Pages::EPSPage;
using Tamvire::Game::Views::Panels::TacticalSchemesView;
using Tamvire::Game::Views::Renderers::EchelonePlayerRenderer;
using Tamvire::Game::Views::Renderers::TacticalSchemeRenderer;

// Only the scheme varies; the swap and ready flags stay false, so the room plays no other part in
// the tactic test.
class RoomStandIn final : public Tamvire::Game::Views::IEchelonsRoomHost {
 public:
  bool IsCastling() const override { return false; }
  bool IsReadyClicked() const override { return false; }
  std::string Tactic() const override { return tactic; }
  std::string tactic;
};

class FieldScreensServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These lists are static and would outlast a test. The tactic test counts the requests for the
    // schemes, so it has to begin with nothing loaded.
    KVServerRequests::StaticTactics.clear();
    KVServerRequests::OpenTactics.clear();
    ASSERT_TRUE(client.StartInMain());
    // The controller is looked up only after the client has started, and the fixture just borrows
    // the pointer.
    squad = Tamvire::Game::GameRoot::Instance()->GetController<EPSController>();
    ASSERT_NE(squad, nullptr);
    // The team page follows page changes once the loading screen is gone.
    ASSERT_TRUE(client.harness.StepUntil([&] {
      return squad->PlayersList != nullptr && Tamvire::Game::UI::ShellFacts::LoadingScreenGone();
    }));
  }

  // Opens the field's page the way --open Page:EPS does.
  EPSPage* OpenPage() {
    // Starts with a text that is not empty, so the check below also fails when the callback is
    // never called.
    std::string error = "not called";
    OpenScreenRegistry::Open(ScreenName::Page(NavigationPageTypes::EPS), [&](const std::string& e) { error = e; });
    EXPECT_EQ(error, "");
    client.harness.Driver().Step(2);
    // May be null when no page came up; the tests assert on it before use.
    return engine::GameObject::FindObjectOfType<EPSPage>();
  }

  // Collects the items anew on each call, so the result follows a reload of the panel. It is empty
  // both when there is no panel and when the panel holds no schemes, and empty handles are left
  // out.
  std::vector<TacticalSchemeRenderer*> Items() {
    std::vector<TacticalSchemeRenderer*> items;
    if (auto* panel = engine::GameObject::FindObjectOfType<TacticalSchemesView>(true)) {
      for (const auto& item : panel->Items()) {
        if (item) items.push_back(item.Get());
      }
    }
    return items;
  }

  // Gives null for an id the panel does not show, so it is used once the schemes are known to be
  // there.
  TacticalSchemeRenderer* Item(const std::string& id) {
    for (auto* item : Items()) {
      if (item->Model().Id == id) return item;
    }
    return nullptr;
  }

  // Returns every marked scheme and not just the first, so a comparison with a single id also
  // fails when two schemes are marked at once.
  std::vector<std::string> InForce() {
    std::vector<std::string> ids;
    for (auto* item : Items()) {
      if (item->InForce()) ids.push_back(item->Model().Id);
    }
    return ids;
  }

  app_test::ClientFixture client;
  EPSController* squad = nullptr;
};

TEST_F(FieldScreensServerTest, FieldShowsTheSquadAndItsMenu) {
  EPSPage* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(client.harness.StepUntil([&] { return page->_lines->_playerRenderers[0]->Model() != nullptr; }));
  // Slot 5 takes the first card, slot 26 the last.
  std::vector<std::optional<int>> slots;
  // A card without a model counts as an empty slot instead of being dereferenced. Card index plus
  // 5 gives the slot: card 0 holds slot 5, card 4 slot 9 and card 21 slot 26.
  for (const auto& card : page->_lines->_playerRenderers) slots.push_back(card->Model() ? card->Model()->Slot() : std::nullopt);
  ASSERT_EQ(slots.size(), 22u);
  EXPECT_EQ(slots.front(), 5);
  EXPECT_EQ(slots.back(), 26);
  // The four staff cards are members of their own, outside the 22 player cards. The list holds
  // pointers to the members, hence the double step to reach a model.
  for (const auto* staff : {&page->_lines->_mainTrainerRenderer, &page->_lines->_gkTrainerRenderer,
                            &page->_lines->_secondTrainerRenderer, &page->_lines->_doctorRenderer}) {
    EXPECT_NE((*staff)->Model(), nullptr);
  }

  client.Click((*page->_lines->_playerRenderers[4]->fieldPlayer->Clicker).gameObject());
  ASSERT_TRUE(page->_menu->gameObject().activeInHierarchy());
  EXPECT_EQ(page->_menu->Model()->Slot(), 9);
  client.Click(page->_menu->_closeButton->gameObject());
  EXPECT_FALSE(page->_menu->gameObject().activeSelf());

  // A swap through the menu: the tapped partner goes first in the request.
  client.Click((*page->_lines->_playerRenderers[4]->fieldPlayer->Clicker).gameObject());
  client.Click(page->_menu->_catslingButton->gameObject());
  ASSERT_TRUE(page->IsCastling());
  // Both ids are read before the partner is tapped, so the expected request rests on who sat on
  // the cards before the swap.
  const engine::Guid source = page->_lines->_playerRenderers[4]->PlayerId();
  const engine::Guid partner = page->_lines->_playerRenderers[6]->PlayerId();
  // Drops earlier traffic, so the first replacement request found below is the one this swap
  // sends.
  client.harness.Peer().ClearRequests();
  client.Click((*page->_lines->_playerRenderers[6]->fieldPlayer->Clicker).gameObject());
  // The swap mode ends with the tap itself; the request is waited for only afterwards.
  EXPECT_FALSE(page->IsCastling());
  ASSERT_TRUE(client.harness.StepUntil([&] { return !client.harness.Peer().Requests("Club/replacement").empty(); }));
  const std::string body = client.harness.Peer().Requests("Club/replacement").front().body;
  // The request writes ids in lower case, so the expected text is brought to the same form. The
  // parameter is an unsigned char because tolower is undefined for negative values other than EOF.
  const auto idText = [](const engine::Guid& id) {
    std::string text = id.ToString();
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
  };
  // The whole body is compared as text, so the order of the two fields counts as well: the tapped
  // partner is the new player, the card the swap began on the old one.
  EXPECT_EQ(body, "{\"newPlayerId\":\"" + idText(partner) +
                      "\",\"oldPlayerId\":\"" + idText(source) + "\"}");

  // Leaving the page in the middle of a swap ends it.
  client.Click((*page->_lines->_playerRenderers[8]->fieldPlayer->Clicker).gameObject());
  client.Click(page->_menu->_catslingButton->gameObject());
  ASSERT_TRUE(page->IsCastling());
  // Leaves through the navigator without choosing a partner. The cancel button must go and the
  // card must hang under its line again, since a swap moves it elsewhere in the tree.
  Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Home);
  client.harness.Driver().Step(2);
  EXPECT_FALSE(page->IsCastling());
  EXPECT_FALSE(page->_lines->_playerRenderers[8]->_cancelCastlingButton->gameObject().activeSelf());
  EXPECT_EQ(page->_lines->_playerRenderers[8]->gameObject().parent()->name(), "Five2") << "back in its line";
}

// One long run whose stages build on each other: a failed load, the retry, the drawing of two
// schemes, activation, opening, and last the match room. Moving a stage changes the state and the
// request counts the later ones expect.
TEST_F(FieldScreensServerTest, TacticPanelLoadsTheSchemesAndMarksTheOneInForce) {
  // The first load fails: the panel stays empty and asks again on its next showing.
  client.harness.Peer().Script("Data/tactics", {peer::ScriptedAnswer::Json(500, "{}")});
  // Set before the panel first shows, so the mark on scheme "2" has to come from the squad's
  // tactic and not from a click.
  squad->Tactic.Id = "2";
  EPSPage* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(client.harness.RunUntilSettled());
  EXPECT_TRUE(client.harness.Peer().Requests("Data/tactics").empty()) << "nothing is asked before the panel shows";
  client.Click(page->_tabs[1]->gameObject());
  ASSERT_TRUE(client.harness.StepUntil([&] { return !client.harness.Peer().Requests("Data/tactics").empty(); }));
  ASSERT_TRUE(client.harness.StepUntil([&] { return client.harness.Answered(); })) << "the failed load is answered";
  // Gives the panel ten more frames after the failed answer, so items that appeared late would be
  // seen too.
  client.harness.Driver().Step(10);
  EXPECT_TRUE(Items().empty());
  client.harness.Peer().Script("Data/tactics", {});  // the fixture answers from now on

  // Leaving the tab and coming back is the next showing that sets off the second request.
  client.Click(page->_tabs[0]->gameObject());
  client.Click(page->_tabs[1]->gameObject());
  ASSERT_TRUE(client.harness.StepUntil([&] { return Items().size() == 4; }));
  // Two in all: the failed one and the retry.
  EXPECT_EQ(client.harness.Peer().Requests("Data/tactics").size(), 2u);
  EXPECT_EQ(InForce(), std::vector<std::string>{"2"});
  // The label and the activate button exclude each other: the scheme in force has the label,
  // another one the button.
  EXPECT_TRUE(Item("2")->_activatedLabel->activeSelf());
  EXPECT_FALSE(Item("2")->_activateButtonGo->activeSelf());
  EXPECT_TRUE(Item("1")->_activateButtonGo->activeSelf());
  EXPECT_FALSE(Item("1")->_openButtonGo->activeSelf()) << "every loaded scheme is open";

  // The small scheme: two defenders, three in the middle, one up front.
  TacticalSchemeRenderer* small = Item("7");
  // 2 + 3 + 1 field players and the goalkeeper make seven markers, numbered 0 to 6.
  EXPECT_EQ(small->_name->text(), "2-3-1");
  EXPECT_EQ(small->_players[0]->name(), "Slot #5 (0)");
  EXPECT_EQ(engine::RectTransform::Of(small->_players[0].Get())->anchoredPosition(), (engine::Vector2{0, 0}))
      << "marker 0 keeps its place";
  EXPECT_NE(engine::RectTransform::Of(small->_players[1].Get())->anchoredPosition(), (engine::Vector2{0, 0}));
  // Past the goalkeeper the slot is the marker's number plus 6: marker 1 has slot 7 and marker 6
  // slot 12. Slot 6 is passed over, as it belongs to a second goalkeeper.
  EXPECT_EQ(small->_players[6]->name(), "Slot #12 (6)");

  // Two goalkeepers: the second has a marker of its own at the goal; the
  // defence places go to the defenders (slots 7 and 8).
  TacticalSchemeRenderer* twoKeepers = Item("1");
  const auto label = [](engine::GameObject* marker) {
    auto* text = marker->GetComponentInChildren<engine::Label>();
    return text != nullptr ? text->text() : std::string();
  };
  const std::string keeper = ZRTools::Localization::LocaleManager::Instance().GetText("jqw.players.state.GoalKeeper");
  EXPECT_EQ(twoKeepers->_players[1]->name(), "Slot #7 (1)");
  EXPECT_EQ(twoKeepers->_players[2]->name(), "Slot #8 (2)");
  EXPECT_NE(label(twoKeepers->_players[1].Get()), keeper);
  EXPECT_EQ(twoKeepers->_players[5]->name(), "Slot #11 (5)") << "the attacker on the attack row";
  // With two goalkeepers the last marker leaves the usual count: it takes slot 6, where the scheme
  // with one goalkeeper gives it slot 12.
  EXPECT_EQ(twoKeepers->_players[6]->name(), "Slot #6 (6)");
  EXPECT_EQ(label(twoKeepers->_players[6].Get()), keeper);
  // Only the height is compared, with a small tolerance for floating point; the two goalkeepers
  // may stand apart sideways.
  EXPECT_NEAR(engine::RectTransform::Of(twoKeepers->_players[6].Get())->anchoredPosition().y,
              engine::RectTransform::Of(twoKeepers->_players[0].Get())->anchoredPosition().y, 0.01)
      << "beside the first goalkeeper";

  // Activate on the team page: "eps.SelectTactic", which the page turns into the request.
  std::vector<std::string> raised;
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  // Listens to the events of all three places where a scheme can be chosen, so one raised for the
  // wrong place shows up in the list.
  for (std::string_view key : {TacticalSchemeRenderer::SelectTeamEvent, TacticalSchemeRenderer::SelectPvpEvent,
                               TacticalSchemeRenderer::SelectCupsEvent}) {
    // The key is captured by value because the loop variable is gone when the event arrives.
    bus.Add<std::string>(key, [&, key](const std::string& id) { raised.push_back(std::string(key) + " " + id); });
  }
  client.harness.Driver().Step(2);
  client.Click(Item("1")->_activateButton->gameObject());
  EXPECT_EQ(raised, std::vector<std::string>{"eps.SelectTactic 1"});
  // The id comes from the reply and not from the click: "1" was sent, "3-2" is taken over.
  ASSERT_TRUE(client.harness.StepUntil([&] { return squad->Tactic.Id == "3-2"; })) << "the stand-in's answer";
  EXPECT_EQ(client.harness.Peer().Requests("Club/set-tactic").size(), 1u);

  // Open: the club's 320 gold pay for scheme "2" (nothing happens), not for "7" (the Shop).
  auto* navigator =
      dynamic_cast<Tamvire::Game::Navigation::PageNavigatorManager*>(Tamvire::Game::Navigation::PageNavigatorManager::Instance());
  // Loaded schemes hide their open button, so Open() is called directly.
  Item("2")->Open();
  EXPECT_EQ(navigator->SelectedPage(), NavigationPageTypes::EPS);
  Item("7")->Open();
  EXPECT_EQ(navigator->SelectedPage(), NavigationPageTypes::Shop);
  navigator->GotoPage(NavigationPageTypes::EPS);
  client.harness.Driver().Step(2);
  // The activation went back to the players' field; the panel shows again on its tab.
  EXPECT_TRUE(page->_views[0]->activeSelf());
  client.Click(page->_tabs[1]->gameObject());

  // On the match room's preparation page the room's temporary scheme is in force.
  RoomStandIn room;
  room.tactic = "3";
  EchelonsFieldHost::SetRoom(NavigationPageTypes::MatchPrepare, &room);
  // Sets the field instead of calling GotoPage, so the team page and its panel stay up and only
  // the answer to which page is selected changes.
  navigator->_selectedPage = NavigationPageTypes::MatchPrepare;
  // Differs from the room's "3", so the mark found below can only come from the room.
  squad->Tactic.Id = "2";
  bus.Call(TacticalSchemesView::Refresh);
  client.harness.Driver().Step(2);
  EXPECT_EQ(InForce(), std::vector<std::string>{"3"});
  raised.clear();
  client.Click(Item("1")->_activateButton->gameObject());
  // The same button now raises the room's event, and the team's event stays silent.
  EXPECT_EQ(raised, std::vector<std::string>{"PvpRoomPage.SelectTactic 1"});
  navigator->_selectedPage = NavigationPageTypes::EPS;
  // The host was given the address of a local object, so the room is taken out before it goes out
  // of scope.
  EchelonsFieldHost::ClearRoom(NavigationPageTypes::MatchPrepare, &room);
}

TEST_F(FieldScreensServerTest, StudyAndExcellenceTreeGoThroughPlayerDevelopment) {
  using JQW::Domain::Models::Enums::Rarity;
  using Tamvire::Game::Views::Renderers::EcheloneFieldMenuRenderer;
  EPSPage* page = OpenPage();
  ASSERT_NE(page, nullptr);
  std::shared_ptr<Network::Data::Interfaces::ISlotPlayer> excellence;
  // Keeps the last player of that rarity in the collection; the test needs the fixture's squad to
  // hold at least one.
  for (const auto& player : *squad->CollectionList) {
    if (player->Rarity() == Rarity::Excellence) excellence = player;
  }
  ASSERT_NE(excellence, nullptr);
  page->ShowFieldMenu(excellence, {}, {}, {}, false);
  EcheloneFieldMenuRenderer& menu = *page->_menu;
  ASSERT_TRUE(menu._skillsTree->gameObject().activeSelf());
  ASSERT_TRUE(menu._study->gameObject().activeSelf());

  // Without the study screen the button only warns; with it, the screen opens for the model.
  EcheloneFieldMenuRenderer::SetStudyView({});
  toolkit_test::LogCapture log;
  client.Click(menu._study->gameObject());
  EXPECT_EQ(log.Warnings().size(), 1u);
  // A click that only warns leaves the menu open; the one that opens the study screen closes it.
  EXPECT_TRUE(menu.gameObject().activeSelf());
  std::vector<std::string> opened;
  EcheloneFieldMenuRenderer::SetStudyView(
      [&](const auto& model, const auto*, bool) { opened.push_back(model == excellence ? "study" : "other"); });
  client.Click(menu._study->gameObject());
  // The hook refers to locals of this test and would outlive them, so it is emptied as soon as the
  // click is done.
  EcheloneFieldMenuRenderer::SetStudyView({});
  EXPECT_EQ(opened, std::vector<std::string>{"study"});
  EXPECT_FALSE(menu.gameObject().activeSelf());

  // The excellence tree first loads the career state, and goes on to the
  // tree's data once "Career/GetUserData" has answered.
  const auto treeAsked = [this] {
    return !client.harness.Peer().Requests("ExcellenceUpgrades/GetPlayerData").empty();
  };
  // The study click closed the menu, so it has to be shown again before the tree button can be
  // pressed.
  page->ShowFieldMenu(excellence, {}, {}, {}, false);
  client.Click(menu._skillsTree->gameObject());
  // The tree's request follows the answer to the career load, so once it is seen the career
  // request is already recorded and can be counted.
  ASSERT_TRUE(client.harness.StepUntil(treeAsked));
  const auto loads = client.harness.Peer().Requests("Career/GetUserData");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads.front().body, "true");
}

}  // namespace
}  // namespace team_views_test
