#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "net/realtime/hub/WSChat.h"
#include "progression/popups/OpenedStaffPackData.h"
#include "progression/controllers/ShopController.h"
#include "shell/footer/FooterNavButton.h"
#include "shell/session/GameData.h"
#include "team/controllers/ISeasonTeamHolder.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/root/GameRoot.h"
#include "team/controllers/EPSController.h"
#include "team/controllers/TeamController.h"
#include "team/models/PlayerTeamModel.h"
#include "team/views/EPSPage.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/widgets/ShellFacts.h"

namespace team_views_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::EPSController;
using Tamvire::Game::Controllers::TeamController;
using Tamvire::Game::Navigation::PageNavigatorManager;
using Tamvire::Game::Views::Pages::EPSPage;

// The club fixture's players are numbered in their last two digits.
engine::Guid Player(int n) {
  return engine::Guid::Parse("c1000000-0000-4000-8000-0000000000" + std::string(n < 10 ? "0" : "") + std::to_string(n));
}

std::string IdText(const engine::Guid& id) {
  std::string text = id.ToString();
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

engine::GameObject* Descendant(engine::GameObject& root, std::string_view name) {
  for (engine::GameObject* child : root.Children()) {
    if (child->name() == name) return child;
    if (engine::GameObject* found = Descendant(*child, name)) return found;
  }
  return nullptr;
}

class EPSPageServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(client.StartInMain());
    squad = Tamvire::Game::GameRoot::Instance()->GetController<EPSController>();
    team = Tamvire::Game::GameRoot::Instance()->GetController<TeamController>();
    ASSERT_TRUE(client.harness.StepUntil([&] {
      return squad->PlayersList != nullptr && Tamvire::Game::UI::ShellFacts::LoadingScreenGone();
    }));
    navigator = dynamic_cast<PageNavigatorManager*>(PageNavigatorManager::Instance());
    page = EPSPage::Instance();
    ASSERT_NE(page, nullptr);
  }

  // Opens the team page the way a player does: the footer's team section.
  void OpenFromFooter() {
    for (auto* button : engine::GameObject::FindObjectsOfType<Tamvire::Game::Views::FooterNavButton>()) {
      if (button->name() == "TeamTab") client.Click(button->gameObject());
    }
    ASSERT_EQ(navigator->SelectedPage(), NavigationPageTypes::EPS);
  }

  std::vector<std::optional<int>> CardSlots() {
    std::vector<std::optional<int>> slots;
    for (const auto& card : page->_lines->_playerRenderers) {
      slots.push_back(card->gameObject().activeSelf() && card->Model() ? card->Model()->Slot() : std::nullopt);
    }
    return slots;
  }

  engine::Guid CardPlayer(std::size_t index) { return page->_lines->_playerRenderers[index]->PlayerId(); }

  void WaitFor(const std::string& path, std::size_t count = 1) {
    ASSERT_TRUE(client.harness.StepUntil([&] { return client.harness.Peer().Requests(path).size() >= count; }))
        << path;
    client.harness.Driver().Step(5);
  }

  // Lets the buttons' 0.3 s press guard pass.
  void PastPressGuard() { client.harness.Driver().Step(20); }

  app_test::ClientFixture client;
  EPSController* squad = nullptr;
  TeamController* team = nullptr;
  PageNavigatorManager* navigator = nullptr;
  EPSPage* page = nullptr;
};

TEST_F(EPSPageServerTest, FooterOpensTheLinesWithTheSquadCaptainStaffAndPresets) {
  OpenFromFooter();
  EXPECT_TRUE(page->gameObject().activeInHierarchy());
  EXPECT_TRUE(page->_views[0]->activeInHierarchy());
  std::vector<std::optional<int>> expected;
  for (int slot = 5; slot <= 26; ++slot) expected.push_back(slot);
  EXPECT_EQ(CardSlots(), expected) << "goalkeepers, then the four fives in slot order";
  for (const auto* staff : {&page->_lines->_mainTrainerRenderer, &page->_lines->_gkTrainerRenderer,
                            &page->_lines->_secondTrainerRenderer, &page->_lines->_doctorRenderer}) {
    EXPECT_NE((*staff)->Model(), nullptr);
  }
  // The captain's light record has no details: a second later they are asked for.
  ASSERT_TRUE(client.harness.StepUntil([&] { return page->captainLevel->text() == "lvl 12"; }));
  const auto asked = client.harness.Peer().Requests("Club/get-playerdetails");
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.front().body, "\"" + IdText(Player(1)) + "\"");
  EXPECT_TRUE(page->_captainPointsNotif->activeSelf()) << "three points are not distributed";

  ASSERT_EQ(page->_presetSelector->options().size(), 3u);
  EXPECT_EQ(page->_presetSelector->options()[0].text, "Preset A");
  EXPECT_EQ(page->_presetSelector->options()[2].text, "Preset C");
  EXPECT_EQ(page->_presetSelector->value(), 0) << "the club's preset 1";

  // The collection is a page of its own; entering it fills the collection once.
  const int fills = page->CollectionFills();
  navigator->GotoPage(NavigationPageTypes::Collection);
  client.harness.Driver().Step(2);
  EXPECT_TRUE(page->_subPages[1]->gameObject().activeInHierarchy());
  EXPECT_EQ(page->CollectionFills(), fills + 1);
  navigator->GotoPage(NavigationPageTypes::EPS);
  client.harness.Driver().Step(2);
  EXPECT_FALSE(page->_subPages[1]->gameObject().activeInHierarchy());
}

TEST_F(EPSPageServerTest, RefusedPresetPutsTheChooserBackWithoutARefill) {
  OpenFromFooter();
  ASSERT_EQ(CardPlayer(2), Player(5));
  // A local change the field has not drawn: only a refill would show it.
  const auto seven = EPSController::FindPlayer(squad->PlayersList, Player(5));
  const auto eight = EPSController::FindPlayer(squad->PlayersList, Player(6));
  seven->Data()->Slot = 8;
  eight->Data()->Slot = 7;

  client.harness.Peer().Script("Club/ActivatePreset", {peer::ScriptedAnswer::BadRequest({{"", {"already_selected"}}})});
  page->_presetSelector->value(1);
  WaitFor("Club/ActivatePreset");
  EXPECT_EQ(client.harness.Peer().Requests("Club/ActivatePreset").front().body, "2");
  EXPECT_EQ(page->_presetSelector->value(), 0);
  EXPECT_EQ(CardPlayer(2), Player(5)) << "no refill";

  client.harness.Peer().Script("Club/ActivatePreset", {});
  page->_presetSelector->value(2);
  ASSERT_TRUE(client.harness.StepUntil([&] { return team->TeamData()->TeamInfo().ActivePreset() == 3; }));
  EXPECT_EQ(page->_presetSelector->value(), 2);
  EXPECT_NE(CardPlayer(2), Player(5)) << "the field is drawn again";
}

TEST_F(EPSPageServerTest, TacticReloadRedrawsTheCardsOfMovedPlayers) {
  OpenFromFooter();
  // Slots 20 and 21 are the 16th and 17th cards.
  ASSERT_EQ(CardPlayer(15), Player(18));
  ASSERT_EQ(CardPlayer(16), Player(19));
  client.harness.Peer().Script(
      "Club/get-actual-squad-details",
      {peer::ScriptedAnswer::Json(200, "{\"Players\": [{\"Id\": \"" + IdText(Player(18)) + "\", \"c\": 21, \"x\": 128},"
                                       " {\"Id\": \"" + IdText(Player(19)) + "\", \"c\": 20, \"x\": 256}]}")});
  int refreshes = 0;
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  bus.Add(EPSPage::TacticRefreshEvent, [&] { ++refreshes; });
  page->ShowView(1);
  bus.Call(EPSPage::SelectTacticEvent, std::string("1"));
  WaitFor("Club/get-actual-squad-details");
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(CardPlayer(15), Player(19));
  EXPECT_EQ(CardPlayer(16), Player(18));
  EXPECT_TRUE(page->_views[0]->activeSelf()) << "the players' field is shown";
}

TEST_F(EPSPageServerTest, BluePackNeedsTheCoinsThenRevealsAndRefillsTheCollectionOnClose) {
  navigator->GotoPage(NavigationPageTypes::Collection);
  client.harness.Driver().Step(2);
  EXPECT_EQ(page->_bluePrice->text(), "5000");
  EXPECT_EQ(page->_redPrice->text(), "") << "the sign-in has no red pack price";

  // Season rewards: shown in a season, boosted once the boost is bought, rounded up.
  auto& constants = Tamvire::Game::GameData::GSConstData();
  constants.SeasonPackBlue(10);
  constants.SeasonPackRed(21);
  constants.SeasonPackMelting(33);
  constants.SeasonBoostPerc(15);
  std::shared_ptr<Network::Data::ResultModels::Dtos::SeasonTeamDto> season;
  for (auto* controller : Tamvire::Game::GameRoot::Instance()->Controllers()) {
    if (auto* holder = dynamic_cast<Tamvire::Game::Controllers::ISeasonTeamHolder*>(controller)) season = holder->ModelSimple();
  }
  ASSERT_NE(season, nullptr) << "the stand-in's season";
  season->BoostPurchased = true;
  page->SetPackPrices();
  EXPECT_TRUE(page->_seasonBlue->gameObject().activeSelf());
  EXPECT_EQ(page->_seasonBlue->text(), "12");
  EXPECT_EQ(page->_seasonRed->text(), "25");
  EXPECT_EQ(page->_seasonMelting->text(), "38");
  page->SetPackPrices(false);
  EXPECT_FALSE(page->_seasonBlue->gameObject().activeSelf());

  // Without the shop's prices the labels wait and try again 5 s later.
  auto* shop = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::ShopController>();
  auto prices = shop->InGamePrices;
  shop->InGamePrices = std::make_shared<std::vector<Network::Data::ResultModels::Dtos::ProductPriceDto>>();
  page->_bluePrice->text("-");
  page->SetPackPrices(false);
  EXPECT_EQ(page->_bluePrice->text(), "-");
  shop->InGamePrices = prices;
  client.harness.Driver().Step(45 * 4);
  EXPECT_EQ(page->_bluePrice->text(), "-");
  client.harness.Driver().Step(45 * 2);
  EXPECT_EQ(page->_bluePrice->text(), "5000");

  team->TeamData()->coins(4999);
  client.harness.Peer().ClearRequests();
  client.Click(page->_bluePackButton->gameObject());
  EXPECT_EQ(navigator->SelectedPage(), NavigationPageTypes::Shop);
  client.harness.Driver().Step(5);
  EXPECT_TRUE(client.harness.Peer().Requests("Packs/BuyRegularPack").empty());

  team->TeamData()->coins(5000);
  navigator->GotoPage(NavigationPageTypes::Collection);
  PastPressGuard();
  client.Click(page->_bluePackButton->gameObject());
  client.Click(page->_bluePackButton->gameObject());
  WaitFor("Packs/BuyRegularPack");
  EXPECT_EQ(client.harness.Peer().Requests("Packs/BuyRegularPack").size(), 1u) << "a second press within 0.3 s";
  auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
  Tamvire::Game::Popups::IPopup* reveal = nullptr;
  ASSERT_TRUE(client.harness.StepUntil([&] {
    reveal = popups->GetCurrentPopup();
    return reveal != nullptr && reveal->Type() == PopupType::OpenedStaffPackPopup;
  }));
  const auto* data = std::any_cast<Tamvire::Game::Popups::OpenedStaffPackData>(&reveal->GetData());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->style, 1);
  ASSERT_NE(data->pack, nullptr);
  const int fills = page->CollectionFills();
  engine::GameObject* no = Descendant(reveal->PopupObject(), "No");
  ASSERT_NE(no, nullptr);
  client.Click(*no);
  client.harness.Driver().Step(5);
  EXPECT_EQ(page->CollectionFills(), fills + 1);
}

}  // namespace
}  // namespace team_views_test
