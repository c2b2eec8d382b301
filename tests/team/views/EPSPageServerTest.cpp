/*
 * Runs the team page inside a started client against a scripted peer and checks both what the page
 * draws and what it sends. SetUp waits for the squad to load and the loading screen to go, then
 * keeps pointers to the controllers, the navigator and the page. A test usually scripts an answer,
 * acts by a click or a page call, and steps the client until the request is recorded or its effect
 * is visible. Requests pile up in the peer until ClearRequests, so counts and indexes depend on
 * when it was last called.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/fakes/FakeAnalyticsService.h"
#include "net/realtime/hub/WSChat.h"
#include "common/OpenedStaffPackData.h"
#include "game/progression/ShopController.h"
#include "home/footer/FooterNavButton.h"
#include "shell/session/GameData.h"
#include "game/team/ISeasonTeamHolder.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/root/GameRoot.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "game/team/PlayerTeamModel.h"
#include "team/views/EPSPage.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/widgets/ShellFacts.h"
#include "tests/team/NumberIcon.h"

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
  // Numbers below 10 get a leading zero, so 7 ends in 07 and 18 in 18. This keeps the last group
  // at the twelve digits a Guid needs, so n has to stay between 0 and 99.
  return engine::Guid::Parse("c1000000-0000-4000-8000-0000000000" + std::string(n < 10 ? "0" : "") + std::to_string(n));
}

// Ids are put in lower case because request bodies are compared as plain text. The cast to
// unsigned char is needed since tolower is undefined for negative values other than EOF.
std::string IdText(const engine::Guid& id) {
  std::string text = id.ToString();
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Searches depth first in child order and returns the first match, or null. The root's own name is
// not tested, and a child is tested before its descendants.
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
    // Waiting for the list alone is not enough, since the loading screen may still be up. If an
    // assertion fails in SetUp, gtest skips the test body, so the tests can use the pointers
    // unchecked.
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

  // A hidden card or one without a model gives an empty entry instead of being left out, so a
  // missing player shows at its own position in the comparison.
  std::vector<std::optional<int>> CardSlots() {
    std::vector<std::optional<int>> slots;
    for (const auto& card : page->_lines->_playerRenderers) {
      slots.push_back(card->gameObject().activeSelf() && card->Model() ? card->Model()->Slot() : std::nullopt);
    }
    return slots;
  }

  // Cards follow the slots from 5 upward, so the index is the slot less 5: card 0 is slot 5, card
  // 2 is slot 7 and card 15 is slot 20.
  engine::Guid CardPlayer(std::size_t index) { return page->_lines->_playerRenderers[index]->PlayerId(); }

  // Returns once the peer has recorded count requests for the path, plus five steps. The reply
  // need not have taken effect by then, so tests that depend on it wait for the effect itself or
  // use WaitForReply. A failed assertion leaves only this helper; the calling test goes on.
  void WaitFor(const std::string& path, std::size_t count = 1) {
    ASSERT_TRUE(client.harness.StepUntil([&] { return client.harness.Peer().Requests(path).size() >= count; }))
        << path;
    client.harness.Driver().Step(5);
  }

  // As WaitFor, and then until no request is in flight and nothing waits
  // for the main thread.
  void WaitForReply(const std::string& path, std::size_t count = 1) {
    WaitFor(path, count);
    ASSERT_TRUE(client.harness.RunUntilSettled()) << path;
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
  // Slots 5 to 26 make 22 cards: two goalkeepers and four times five players. Comparing the whole
  // list checks the order as well as the count.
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
  // The body is a bare JSON string, so the quotes belong to the expected text. Player 1 is the
  // captain.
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
  // Only the records trade slots 7 and 8. Card 2 draws slot 7, so it shows Player(5) until a
  // refill reads the records again and finds Player(6) there.
  seven->Data()->Slot = 8;
  eight->Data()->Slot = 7;

  client.harness.Peer().Script("Club/ActivatePreset", {peer::ScriptedAnswer::BadRequest({{"", {"already_selected"}}})});
  // The chooser counts from 0 and presets from 1, so choosing value 1 sends 2, and value 2 below
  // ends as preset 3.
  page->_presetSelector->value(1);
  WaitFor("Club/ActivatePreset");
  EXPECT_EQ(client.harness.Peer().Requests("Club/ActivatePreset").front().body, "2");
  // The refusal reaches the page a few frames after the request was recorded.
  EXPECT_TRUE(client.harness.StepUntil([&] { return page->_presetSelector->value() == 0; }));
  EXPECT_EQ(CardPlayer(2), Player(5)) << "no refill";

  // With the scripted refusal gone the next activation succeeds. Its refill also brings out the
  // slots traded above, which is why card 2 no longer shows Player(5).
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
  // In this answer "c" is the slot: Player(18) moves from 20 to 21 and Player(19) from 21 to 20,
  // so cards 15 and 16 must change places.
  client.harness.Peer().Script(
      "Club/get-actual-squad-details",
      {peer::ScriptedAnswer::Json(200, "{\"Players\": [{\"Id\": \"" + IdText(Player(18)) + "\", \"c\": 21, \"x\": 128},"
                                       " {\"Id\": \"" + IdText(Player(19)) + "\", \"c\": 20, \"x\": 256}]}")});
  int refreshes = 0;
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  bus.Add(EPSPage::TacticRefreshEvent, [&] { ++refreshes; });
  // Leaves the players' field first. Otherwise the last check, that view 0 is active, would hold
  // even if the reload never switched back to it.
  page->ShowView(1);
  bus.Call(EPSPage::SelectTacticEvent, std::string("1"));
  WaitForReply("Club/get-actual-squad-details");
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(CardPlayer(15), Player(19));
  EXPECT_EQ(CardPlayer(16), Player(18));
  EXPECT_TRUE(page->_views[0]->activeSelf()) << "the players' field is shown";
}

TEST_F(EPSPageServerTest, BluePackNeedsTheCoinsThenRevealsAndRefillsTheCollectionOnClose) {
  navigator->GotoPage(NavigationPageTypes::Collection);
  // The prices are drawn once the sign-in's price list is in; until then the
  // page asks again on a timer.
  ASSERT_TRUE(client.harness.RunUntilSettled());
  ASSERT_TRUE(client.harness.StepUntil([&] { return !page->_bluePrice->text().empty(); }));
  EXPECT_EQ(page->_bluePrice->text(), "5000");
  EXPECT_EQ(page->_redPrice->text(), "") << "the sign-in has no red pack price";
  // A pack's price has the coin's icon; without a price neither shows.
  number_icon_test::ExpectIconBeside(page->_bluePrice.Get(), "blue pack price");
  EXPECT_FALSE(page->_redPrice->gameObject().activeInHierarchy());

  // Season rewards: shown in a season, boosted once the boost is bought, rounded up.
  auto& constants = Tamvire::Game::GameData::GSConstData();
  constants.SeasonPackBlue(10);
  constants.SeasonPackRed(21);
  constants.SeasonPackMelting(33);
  // With a boost of 15 percent, 10 becomes 11.5 and is shown as 12, 21 becomes 24.15 and is shown
  // as 25, and 33 becomes 37.95 and is shown as 38. The 21 matters most, because rounding to the
  // nearest would give 24.
  constants.SeasonBoostPerc(15);
  std::shared_ptr<Network::Data::ResultModels::Dtos::SeasonTeamDto> season;
  // The season record is found through the interface, not through a named controller. The pointer
  // is shared, so setting the boost on it changes the record that the holder gave out.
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
  // The dash is neither a price nor an empty text, so it stays visible until something really
  // redraws the label.
  page->_bluePrice->text("-");
  page->SetPackPrices(false);
  EXPECT_EQ(page->_bluePrice->text(), "-");
  shop->InGamePrices = prices;
  // Steps run at 45 to the second. After 4 s the label must still wait, although the prices are
  // already back, and 2 s more pass the 5 s mark.
  client.harness.Driver().Step(45 * 4);
  EXPECT_EQ(page->_bluePrice->text(), "-");
  client.harness.Driver().Step(45 * 2);
  EXPECT_EQ(page->_bluePrice->text(), "5000");

  // One coin short of the price of 5000. The press must lead to the shop and send no purchase,
  // while exactly 5000 further down is enough.
  team->TeamData()->coins(4999);
  client.harness.Peer().ClearRequests();
  client.Click(page->_bluePackButton->gameObject());
  EXPECT_EQ(navigator->SelectedPage(), NavigationPageTypes::Shop);
  // Proving that nothing was sent needs time for a request to appear, so the client runs until it
  // is settled before the peer is asked.
  ASSERT_TRUE(client.harness.RunUntilSettled());
  EXPECT_TRUE(client.harness.Peer().Requests("Packs/BuyRegularPack").empty());

  team->TeamData()->coins(5000);
  navigator->GotoPage(NavigationPageTypes::Collection);
  PastPressGuard();
  // Both clicks come without a step between them, so the second falls inside the press guard and
  // must not buy another pack.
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
  // The pointer form of any_cast gives null for another type instead of throwing. The result
  // points into the popup's own data, so it is read before the popup is closed.
  const auto* data = std::any_cast<Tamvire::Game::Popups::OpenedStaffPackData>(&reveal->GetData());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->style, 1);
  ASSERT_NE(data->pack, nullptr);
  // Taken while the reveal is open, so that the one extra fill can only come from what follows,
  // the closing.
  const int fills = page->CollectionFills();
  engine::GameObject* no = Descendant(reveal->PopupObject(), "No");
  ASSERT_NE(no, nullptr);
  // The reveal can be closed once its pack has opened (1.8 s).
  const float shown = engine::Time::unscaledTime();
  // Waits by the unscaled clock and a little longer than the 1.8 s of the opening, since an
  // earlier press on the button would not close the reveal.
  ASSERT_TRUE(client.harness.StepUntil([&] { return engine::Time::unscaledTime() - shown >= 1.9f; }));
  client.Click(*no);
  client.harness.Driver().Step(5);
  EXPECT_EQ(page->CollectionFills(), fills + 1);
}

TEST_F(EPSPageServerTest, GoalkeeperSwapHighlightsHalfASecondLaterAndPlaysBothEffects) {
  OpenFromFooter();
  int starts = 0;
  page->OnStartCastling.Add(engine::Delegate<void()>([&] { ++starts; }));
  auto& first = *page->_lines->_playerRenderers[0];
  auto& second = *page->_lines->_playerRenderers[1];
  ASSERT_EQ(first.PlayerId(), Player(3));
  client.Click((*first.fieldPlayer->Clicker).gameObject());
  client.Click(page->_menu->_catslingButton->gameObject());
  ASSERT_TRUE(page->IsCastling());
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(page->_gkOverlay->activeSelf());
  EXPECT_FALSE(first.IsLifted()) << "not before half a second";
  // Thirty steps are about 0.67 s at 45 to the second, just past the half second after which the
  // goalkeepers are lifted.
  client.harness.Driver().Step(30);
  EXPECT_TRUE(first.IsLifted());
  EXPECT_TRUE(second.IsLifted());
  EXPECT_FALSE(page->_lines->_playerRenderers[2]->IsLifted()) << "only goalkeepers";

  // In the answer "t" is the slot: Player(4) gets slot 5 and Player(3) slot 6, so the first two
  // cards trade players.
  client.harness.Peer().Script(
      "Club/replacement",
      {peer::ScriptedAnswer::Json(200, "{\"NewPlayer\": {\"Id\": \"" + IdText(Player(4)) + "\", \"t\": 5, \"r\": 16},"
                                       " \"OldPlayer\": {\"Id\": \"" + IdText(Player(3)) + "\", \"t\": 6, \"r\": 16}}")});
  client.Click((*second.fieldPlayer->Clicker).gameObject());
  // The swap mode ends with the second choice itself, before the server has answered. The cards
  // change only once the reply is in.
  EXPECT_FALSE(page->IsCastling());
  WaitFor("Club/replacement");
  // The member chosen second is sent as the new player, and the one the swap started from as the
  // old player.
  EXPECT_EQ(client.harness.Peer().Requests("Club/replacement").front().body,
            "{\"newPlayerId\":\"" + IdText(Player(4)) + "\",\"oldPlayerId\":\"" + IdText(Player(3)) + "\"}");
  ASSERT_TRUE(client.harness.StepUntil([&] { return first.PlayerId() == Player(4); }));
  EXPECT_EQ(second.PlayerId(), Player(3));
  // Looks at the first particle system under the card only, and a card without any counts as not
  // playing.
  const auto playing = [](engine::Component& card) {
    auto systems = card.gameObject().GetComponentsInChildren<engine::ParticleSystem>(true);
    return !systems.empty() && systems.front()->isPlaying();
  };
  EXPECT_TRUE(playing(first));
  EXPECT_TRUE(playing(second));
  EXPECT_FALSE(playing(*page->_lines->_playerRenderers[2]));
  EXPECT_TRUE(page->JustChangedId.IsEmpty());
  EXPECT_TRUE(page->JustCastleId.IsEmpty()) << "played once";
}

// A swap the server refuses leaves both goalkeepers where they were and
// plays no swap effect.
TEST_F(EPSPageServerTest, ARefusedSwapPlaysNoEffect) {
  OpenFromFooter();
  auto& first = *page->_lines->_playerRenderers[0];
  auto& second = *page->_lines->_playerRenderers[1];
  ASSERT_EQ(first.PlayerId(), Player(3));
  client.Click((*first.fieldPlayer->Clicker).gameObject());
  client.Click(page->_menu->_catslingButton->gameObject());
  ASSERT_TRUE(page->IsCastling());
  client.harness.Driver().Step(30);
  client.harness.Peer().Script("Club/replacement", {peer::ScriptedAnswer::BadRequest({{"", {"player_not_found"}}})});
  client.Click((*second.fieldPlayer->Clicker).gameObject());
  // The reply has to be handled before the checks. Cards that still hold their players prove
  // nothing while the refusal is on its way.
  WaitForReply("Club/replacement");
  client.harness.Driver().Step(5);
  EXPECT_EQ(first.PlayerId(), Player(3));
  EXPECT_EQ(second.PlayerId(), Player(4));
  const auto playing = [](engine::Component& card) {
    auto systems = card.gameObject().GetComponentsInChildren<engine::ParticleSystem>(true);
    return !systems.empty() && systems.front()->isPlaying();
  };
  EXPECT_FALSE(playing(first));
  EXPECT_FALSE(playing(second));
  EXPECT_TRUE(page->JustChangedId.IsEmpty());
  EXPECT_TRUE(page->JustCastleId.IsEmpty());
}

// A season player is shown from its own record even when a squad player
// has the same Id.
TEST_F(EPSPageServerTest, ASeasonPlayerStaysApartFromASquadPlayerWithItsId) {
  OpenFromFooter();
  const auto inSquad = EPSController::FindPlayer(squad->PlayersList, Player(3));
  ASSERT_NE(inSquad, nullptr);
  auto record = std::make_shared<JQW::Application::Managers::DTOs::PlayerDto>();
  record->Id = Player(3);
  // The Id is the same as that of a squad player, so this flag is what sets the two records apart.
  record->IsSeason = true;
  auto seasonPlayer = std::make_shared<Tamvire::Game::Models::EPS::PlayerTeamModel>(record);
  page->ChangePlayerShowHandler(seasonPlayer);
  EXPECT_EQ(page->currentPlayer, seasonPlayer);
  // The refresh must keep the very same object as the current player. A lookup by Id alone would
  // put the squad's Player(3) in its place.
  page->UpdateViewPageCards();
  EXPECT_EQ(page->currentPlayer, seasonPlayer);
  EXPECT_NE(page->currentPlayer, inSquad);
}

TEST_F(EPSPageServerTest, AReloadAppliesToTheMemberItAskedForAndReloadsTheCityCentre) {
  OpenFromFooter();
  // The captain's details are asked for on the same path a while after opening. Waiting for them
  // here keeps that request from taking the first scripted answer below.
  ASSERT_TRUE(client.harness.StepUntil([&] { return page->captainLevel->text() == "lvl 12"; }));
  const auto a = EPSController::FindPlayer(squad->PlayersList, Player(7));
  const auto b = EPSController::FindPlayer(squad->PlayersList, Player(8));
  const auto centre = EPSController::FindPlayer(squad->PlayersList, Player(10));
  // Makes Player(10) the central player of echelon 2, the one expected to be read again after a
  // city member of that echelon is reloaded.
  centre->Data()->CityEchelon = 2;
  peer::ScriptedAnswer forA = peer::ScriptedAnswer::Json(
      200, "{\"Id\": \"" + IdText(Player(7)) + "\", \"t\": 9, \"h\": 77, \"ucs\": 5}");
  // The reply is held back until Release is called with the same name, which gives the test time
  // to move the page to another member while the request is in flight.
  forA.hold = "a";
  client.harness.Peer().Script("Club/get-playerdetails",
                               {forA, peer::ScriptedAnswer::Json(200, "{\"Id\": \"" + IdText(Player(10)) + "\", \"t\": 12, \"h\": 55}")});
  int headquarter = 0;
  ZRTools::EventsSystem::EventsManager::Instance().Add(EPSPage::HeadquarterUpdateEvent, [&] { ++headquarter; });
  client.harness.Peer().ClearRequests();
  page->currentPlayer = a;
  page->UpdateCurrentPlayerData();
  WaitFor("Club/get-playerdetails");
  page->currentPlayer = b;
  client.harness.Peer().Release("a");
  // The rating must reach the member the request was made for, although the page now shows
  // another. The 77 appears in this answer alone.
  ASSERT_TRUE(client.harness.StepUntil([&] { return a->Rating() == 77; }));
  EXPECT_EQ(page->currentPlayer, b) << "the card stays on the member shown now";
  EXPECT_NE(b->Rating(), 77);
  // City slot 5 lies in echelon 2: its central player is read again.
  WaitFor("Club/get-playerdetails", 2);
  EXPECT_EQ(client.harness.Peer().Requests("Club/get-playerdetails")[1].body, "\"" + IdText(Player(10)) + "\"");
  ASSERT_TRUE(client.harness.StepUntil([&] { return centre->Rating() == 55; }));
  EXPECT_EQ(headquarter, 1);

  // A reply naming another member than the one asked for changes nothing.
  client.harness.Peer().Script("Club/get-playerdetails",
                               {peer::ScriptedAnswer::Json(200, "{\"Id\": \"" + IdText(Player(8)) + "\", \"h\": 11}")});
  page->Update3x3Player(Player(7));
  WaitFor("Club/get-playerdetails", 3);
  // A reply applied by mistake would need a few frames to show, so these steps come before the
  // checks that nothing changed.
  client.harness.Driver().Step(10);
  EXPECT_EQ(a->Rating(), 77);
  EXPECT_NE(b->Rating(), 11);
}

TEST_F(EPSPageServerTest, NeighbourStepGoesToTheNextHeldSlotAndWraps) {
  struct Case {
    int from;
    int direction;
    int to;
  };
  // The club holds 0, 5 to 26; a collection player stands in slot -1.
  const Case cases[] = {{26, 1, 0}, {0, -1, 26}, {0, 1, 5}, {6, 1, 7}, {5, -1, 0}, {-1, 1, 0}, {-1, -1, 26}};
  for (const Case& c : cases) {
    std::shared_ptr<Tamvire::Game::Models::EPS::PlayerTeamModel> from;
    // A negative slot stands for the collection player, who is not in the squad list and is taken
    // from the collection instead.
    if (c.from < 0) {
      from = squad->CollectionList->front();
    } else {
      for (const auto& player : *squad->PlayersList) {
        if (player->Slot() == c.from) from = player;
      }
    }
    ASSERT_NE(from, nullptr) << c.from;
    page->currentPlayer = from;
    // The step runs over held slots only: from 0 forward it skips 1 to 4 and lands on 5. A player
    // outside the ring enters at its end, at 0 going forward and at 26 going back.
    const auto next = page->NeighbourPlayer(c.direction);
    ASSERT_NE(next, nullptr) << c.from << " " << c.direction;
    EXPECT_EQ(next->Slot(), c.to) << "from " << c.from << " by " << c.direction;
  }
  // Slots 4 and 5 lie on either side of the border between the first two echelons.
  EXPECT_EQ(EPSPage::CityEchelonOf(4), 1);
  EXPECT_EQ(EPSPage::CityEchelonOf(5), 2);
  EXPECT_EQ(EPSPage::CityEchelonOf(16), 4);
}

TEST_F(EPSPageServerTest, PageChangesCloseWhatTheyLeaveAndTheLinesRecordTheirEntry) {
  auto analytics = std::make_shared<engine::FakeAnalyticsService>();
  // The fake replaces the analytics service for the whole process, so Reset at the end drops it
  // before other tests run.
  engine::PlatformServices::Analytics(analytics);
  struct Case {
    NavigationPageTypes selected;
    bool swapEnds;
    bool entry;
  };
  const Case cases[] = {{NavigationPageTypes::Skills, false, true},
                        {NavigationPageTypes::EPS, true, false},
                        {NavigationPageTypes::Collection, true, false},
                        {NavigationPageTypes::Home, true, false}};
  for (const Case& c : cases) {
    navigator->GotoPage(NavigationPageTypes::Skills);
    client.harness.Driver().Step(2);
    // Going to the start page may record events itself. They are cleared so that the check below
    // sees only what OnPageChanged adds.
    analytics->events.clear();
    ZRTools::EventsSystem::EventsManager::Instance().Call(std::string_view("ShowSelectPlayerPopup"), EPSPage::Role::GoalKeeper,
                                                          Player(3), Tamvire::Game::Views::Pages::SelectorMode::Common);
    page->ShowPlayerCardsPage(EPSController::FindPlayer(squad->PlayersList, Player(5)));
    page->OnShowCastlingView(EPSPage::Role::RightDefender, Player(5), false);
    // Makes sure the popup really is open. Without this the check that the page change closed it
    // could pass on a popup that never appeared.
    ASSERT_TRUE(page->_selectPlayerPopup->activeSelf());
    page->OnPageChanged(c.selected, NavigationPageTypes::Skills);
    const std::string name = std::to_string(static_cast<int>(c.selected));
    EXPECT_FALSE(page->_selectPlayerPopup->activeSelf()) << name;
    EXPECT_FALSE(page->_playerCardPage->activeSelf()) << name;
    EXPECT_EQ(page->IsCastling(), !c.swapEnds) << name;
    // The list is tested for being empty first, because back() on an empty vector is undefined.
    EXPECT_EQ(!analytics->events.empty() && analytics->events.back().first == "EnterTeamPage", c.entry) << name;
    // When the selected page is Skills the swap survives the page change, so it is ended here and
    // the next case starts without one.
    page->OnHideCastlingView();
  }
  engine::PlatformServices::Reset();
}

// Two tours: 4 lacks one team player and has a single best in conference;
// 2 is complete and its team holds the static id the stand-in's MVP reply names.
constexpr const char* kTours = R"([
  {"TourNumber": 4, "Name": "Four", "President": {"StaticId": 7000, "Collected": true},
   "Trainer": {"StaticId": 7001, "Collected": true}, "ChallengeWinner": {"StaticId": 7002, "Collected": true},
   "Mvp": {"StaticId": 7009}, "BestInConf": [{"StaticId": 7003, "Collected": true}],
   "Team": [{"StaticId": 7004, "Collected": true}, {"StaticId": 7005, "Collected": false}]},
  {"TourNumber": 2, "Name": "Two", "President": {"StaticId": 7100, "Collected": true},
   "Trainer": {"StaticId": 7101, "Collected": true}, "ChallengeWinner": {"StaticId": 7102, "Collected": true},
   "Mvp": {"StaticId": 7777}, "BestInConf": [{"StaticId": 7103, "Collected": true}, {"StaticId": 7104, "Collected": true}],
   "Team": [{"StaticId": 5090, "Collected": true}]}])";

TEST_F(EPSPageServerTest, ToursStartOnTheNewestAndTheMvpNeedsEveryCard) {
  // The list arrives with tour 4 before tour 2, while the chooser is expected in ascending order.
  // The newest is the one with the highest number, so it stands last, at value 1.
  client.harness.Peer().Script("Club/GetToursList", {peer::ScriptedAnswer::Json(200, kTours)});
  navigator->GotoPage(NavigationPageTypes::Collection);
  client.harness.Driver().Step(2);
  client.Click(page->_toursToggle->gameObject());
  ASSERT_TRUE(client.harness.StepUntil([&] { return page->_toursDropdown->options().size() == 2; }));
  EXPECT_EQ(page->_toursDropdown->options()[0].text, "Two");
  EXPECT_EQ(page->_toursDropdown->value(), 1) << "the newest tour";
  EXPECT_EQ(page->CurrentTour()->TourNumber, 4);
  EXPECT_TRUE(page->_tourCards[2]->gameObject().activeSelf());
  EXPECT_FALSE(page->_tourCards[3]->gameObject().activeSelf()) << "one best in conference";
  EXPECT_EQ(page->_tourTeamContainer->Children().size(), 2u);

  // One team player is missing: the alert, and nothing is sent.
  client.harness.Peer().ClearRequests();
  client.Click(page->_mvpButton->gameObject());
  auto* current = Tamvire::Game::Popups::PopupsManager::Instance()->GetCurrentPopup();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->Type(), PopupType::AlertPopup);
  // The alert is removed so that the next look at the current popup finds the pack reveal and not
  // this one.
  Tamvire::Game::Popups::PopupsManager::Instance()->RemovePopup(PopupType::AlertPopup, true);
  ASSERT_TRUE(client.harness.RunUntilSettled());
  EXPECT_TRUE(client.harness.Peer().Requests("Club/get-mvp-player").empty());

  // The complete tour: its claim; the reply's static id is first found in the team.
  page->_toursDropdown->value(0);
  ASSERT_EQ(page->CurrentTour()->TourNumber, 2);
  const std::size_t collection = squad->CollectionList->size();
  PastPressGuard();
  client.Click(page->_mvpButton->gameObject());
  WaitFor("Club/get-mvp-player");
  // The claim names the tour by its number, 2, and not by its position in the chooser, which is 0.
  EXPECT_EQ(client.harness.Peer().Requests("Club/get-mvp-player").front().body, "2");
  ASSERT_TRUE(client.harness.StepUntil([&] { return squad->CollectionList->size() == collection + 1; }));
  // The reply names 5090, an entry of the tour's team, while the MVP's own id is 7777. The MVP
  // stays unmarked, so its button remains for the second claim below.
  EXPECT_FALSE(page->CurrentTour()->Mvp->Collected) << "the team entry took the mark";
  current = Tamvire::Game::Popups::PopupsManager::Instance()->GetCurrentPopup();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->Type(), PopupType::OpenedStaffPackPopup);
  const auto* data = std::any_cast<Tamvire::Game::Popups::OpenedStaffPackData>(&current->GetData());
  ASSERT_NE(data, nullptr);
  ASSERT_NE(data->mvp, nullptr);
  EXPECT_EQ(data->mvp->StaticId(), 5090);
  Tamvire::Game::Popups::PopupsManager::Instance()->RemovePopup(PopupType::OpenedStaffPackPopup, true);

  // A reply naming the MVP marks it, and the album hides the claim.
  client.harness.Peer().Script("Club/get-mvp-player",
                               {peer::ScriptedAnswer::Json(200, R"({"Id": "c1000000-0000-4000-8000-000000000091", "p": 7777})")});
  PastPressGuard();
  client.Click(page->_mvpButton->gameObject());
  // In the reply "p" is the static id. Here it is 7777, which no team entry has, so this time the
  // mark goes to the MVP.
  ASSERT_TRUE(client.harness.StepUntil([&] { return page->CurrentTour()->Mvp->Collected; }));
  EXPECT_FALSE(page->_mvpButton->gameObject().activeSelf());
  EXPECT_EQ(page->_toursDropdown->value(), 0) << "redrawn without a rebuild";
}

}  // namespace
}  // namespace team_views_test
