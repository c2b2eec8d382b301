/*
 * Exercises the full player card on the team page against the test server, from opening it through
 * stepping, swiping and studying to closing it. A member is shown by the field menu or by a bus
 * event, a light record is fetched before it is drawn, and the tests wait for the loaded player
 * before reading the card's widgets. The fixture keeps the page, the card and the squad
 * controller, and counts requests at the server's side to tell a fetch from a plain redraw. Staff
 * cards, captains and a demonstration card each take their own branch of the drawing.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "data/records/SlotPlayerView.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "team/cards/PlayerCardView.h"
#include "team/cards/SwipePlayers.h"
#include "game/team/EPSController.h"
#include "game/team/PlayerTeamModel.h"
#include "team/renderers/EcheloneFieldMenuRenderer.h"
#include "team/renderers/EchelonePlayerRenderer.h"
#include "team/views/EPSPage.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/widgets/ShellFacts.h"

namespace team_cards_test {
namespace {

using JQW::Application::Managers::DTOs::PresidentDto;
using JQW::Application::Managers::DTOs::TrainerDto;
using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::EPSController;
using Tamvire::Game::Navigation::PageNavigatorManager;
using Tamvire::Game::Views::PlayerCardView;
using Tamvire::Game::Views::SwipePlayers;
using Tamvire::Game::Views::Pages::EPSPage;
using Tamvire::Game::Views::Renderers::EcheloneFieldMenuRenderer;

// Pads the number to two digits so the id keeps its length: 5 ends in 05 and 24 in 24. It holds
// for 0 to 99.
engine::Guid Player(int n) {
  return engine::Guid::Parse("c1000000-0000-4000-8000-0000000000" + std::string(n < 10 ? "0" : "") + std::to_string(n));
}

ZRTools::EventsSystem::EventsManager& Bus() { return ZRTools::EventsSystem::EventsManager::Instance(); }

class PlayerCardServerTest : public ::testing::Test {
 protected:
  // The scenario name is handed to the client before it starts, which lets a derived fixture run
  // the same setup against other data.
  explicit PlayerCardServerTest(std::string scenario = {}) : client(std::move(scenario)) {}

  void SetUp() override {
    ASSERT_TRUE(client.StartInMain());
    squad = Tamvire::Game::GameRoot::Instance()->GetController<EPSController>();
    ASSERT_TRUE(client.harness.StepUntil([&] {
      return squad->PlayersList != nullptr && Tamvire::Game::UI::ShellFacts::LoadingScreenGone();
    }));
    navigator = dynamic_cast<PageNavigatorManager*>(PageNavigatorManager::Instance());
    navigator->GotoPage(NavigationPageTypes::EPS);
    client.harness.Driver().Step(3);
    page = EPSPage::Instance();
    ASSERT_NE(page, nullptr);
    // The card is held through a handle, which is checked before the raw pointer is taken from it.
    ASSERT_TRUE(page->_playerCard);
    card = page->_playerCard.Get();
  }

  // A running total since the client started, so tests compare it with a count taken beforehand.
  std::size_t Details() { return client.harness.Peer().Requests("Club/get-playerdetails").size(); }

  // Shows a member the way the field, the collection and the captain do.
  void Show(const std::shared_ptr<Network::Data::Interfaces::ISlotPlayer>& model) {
    Bus().Call(EPSPage::ShowPlayerCardsEvent, model);
    // Waits until the page holds this very model, which says nothing about its details. Tests that
    // read loaded data wait for ShowsPlayer afterwards.
    ASSERT_TRUE(client.harness.StepUntil([&] { return page->CardShown() && page->currentPlayer == model; }));
    client.harness.Driver().Step(2);
  }

  // Compares ids instead of pointers and also asks for a loaded record, so it stays false while
  // only the light one is there.
  bool ShowsPlayer(const engine::Guid& id) {
    return page->CardShown() && page->currentPlayer && page->currentPlayer->Id() == id && page->currentPlayer->IsLoaded();
  }

  std::vector<std::string> SkillTotals() {
    std::vector<std::string> totals;
    for (engine::GameObject* row : card->_skillsContent->gameObject().Children()) {
      // Children of the content without the skill renderer are passed over; the totals keep the
      // order of the rows on screen.
      if (auto* skill = row->GetComponent<Tamvire::Game::Views::Renderers::SimpleSkillItemRenderer>()) {
        totals.push_back(skill->_total->text());
      }
    }
    return totals;
  }

  engine::Vector2 Centre(const engine::GameObject& object) {
    return engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&object)).center();
  }

  // A pointer drag across the swipe area, `dx` pixels to the right in steps.
  void Drag(float dx) {
    // The distance is split into five moves with a frame after each, so the card sees a drag and
    // not a jump. The method returns one frame after the release, while a snap back or fly-out may
    // still be running; callers use Settle when they need it finished.
    const engine::Vector2 start = Centre(card->_swipePlayers->gameObject());
    engine::Input::FeedPointerDown(start);
    client.harness.Driver().Step(1);
    for (int i = 1; i <= 5; ++i) {
      engine::Input::FeedPointerMove({start.x + dx * static_cast<float>(i) / 5, start.y});
      client.harness.Driver().Step(1);
    }
    engine::Input::FeedPointerUp({start.x + dx, start.y});
    client.harness.Driver().Step(1);
  }

  // The horizontal offset of the swiped object; 0 is its resting place.
  float CardX() { return engine::RectTransform::Of(&card->_swipePlayers->gameObject())->anchoredPosition().x; }

  void Settle() { client.harness.Driver().Step(40); }

  app_test::ClientFixture client;
  EPSController* squad = nullptr;
  PageNavigatorManager* navigator = nullptr;
  EPSPage* page = nullptr;
  PlayerCardView* card = nullptr;
};

TEST_F(PlayerCardServerTest, LinePlayerFromTheFieldMenuIsFetchedDrawnSteppedAndClosed) {
  // Slot 7 is the third card of the field.
  auto& fieldCard = *page->_lines->_playerRenderers[2];
  // The first click only opens the line menu. The card comes from the menu's manage button, and
  // the request count is taken between the two so that it covers the card alone.
  client.Click((*fieldCard.fieldPlayer->Clicker).gameObject());
  ASSERT_TRUE(page->_menu->gameObject().activeInHierarchy());
  const std::size_t before = Details();
  client.Click(page->_menu->_manageButton->gameObject());
  ASSERT_TRUE(client.harness.StepUntil([&] { return ShowsPlayer(Player(5)); }));
  EXPECT_EQ(Details(), before + 1) << "the light record is fetched before it is drawn";
  client.harness.Driver().Step(2);

  EXPECT_EQ(card->_playerInfoFootbalPower->text(), "540");
  EXPECT_EQ(card->_playerInfoCourage->text(), "55.0");
  EXPECT_TRUE(card->_playerInfoCourage->gameObject().parent()->activeSelf());
  EXPECT_EQ(card->_equipTypeTitle->text(), "Skates");
  EXPECT_TRUE(card->_studyPlatinum->gameObject().activeSelf()) << "study 2 is below the table's top level 5";
  EXPECT_FALSE(card->_upgradesExcellence->gameObject().activeSelf());
  EXPECT_FALSE(card->_captainInfo->activeSelf());
  EXPECT_TRUE(card->_nonCaptainInfo->activeSelf());
  EXPECT_TRUE(card->_playerPage->activeSelf());
  EXPECT_FALSE(card->_staffSkillPage->activeSelf());
  EXPECT_EQ(page->typeSkillsPage, EPSPage::TypeSkillsPage::Cards);
  // The fixture lists the eight field skills from the highest type down and
  // the physical form first; the card lists them from the lowest type up.
  EXPECT_EQ(SkillTotals(), (std::vector<std::string>{"41", "38", "35", "32", "29", "26", "23", "20"}));

  // Two steps forward: slots 8 and 9, each fetched in turn.
  client.Click(card->_nextButton->gameObject());
  // Each step starts from the current player, so the second click has to wait until the first
  // player has loaded.
  ASSERT_TRUE(client.harness.StepUntil([&] { return ShowsPlayer(Player(6)); }));
  client.Click(card->_nextButton->gameObject());
  ASSERT_TRUE(client.harness.StepUntil([&] { return ShowsPlayer(Player(7)); }));
  EXPECT_EQ(page->currentPlayer->Slot(), 9);

  // Closing redraws the field: a local change only a refill would show.
  const auto moved = EPSController::FindPlayer(squad->PlayersList, Player(10));
  const auto other = EPSController::FindPlayer(squad->PlayersList, Player(11));
  // Swaps two slots in the local records without telling the controller. The renderers follow the
  // slots, slot 7 at index 2 and slot 12 at index 7, so Player(11) can appear at index 7 only if
  // closing fills the lines again.
  moved->Data()->Slot = 13;
  other->Data()->Slot = 12;
  // Switched off without notifying, so no handler reacts to the change itself. The fill count is
  // read after it and must not move when the card closes.
  page->_collectionTabPlayers->SetIsOnWithoutNotify(false);
  const int fills = page->CollectionFills();
  client.Click(card->_closeButton->gameObject());
  client.harness.Driver().Step(4);
  EXPECT_FALSE(page->CardShown());
  EXPECT_EQ(page->_lines->_playerRenderers[7]->PlayerId(), Player(11));
  EXPECT_TRUE(page->_menu->gameObject().activeSelf()) << "the line menu comes back for the member";
  // The menu follows the member the card ended on, not Player(5), from whom it was opened.
  EXPECT_EQ(page->_menu->Model()->Id(), Player(7));
  EXPECT_EQ(page->CollectionFills(), fills) << "the collection's players tab is off";
}

TEST_F(PlayerCardServerTest, StepButtonsStopAtTheEndsOfTheHeldSlots) {
  Show(EPSController::FindPlayer(squad->PlayersList, Player(24)));
  ASSERT_TRUE(client.harness.StepUntil([&] { return ShowsPlayer(Player(24)); }));
  const std::size_t before = Details();
  client.Click(card->_nextButton->gameObject());
  // Letting the client settle gives an unwanted request time to go out; without it the unchanged
  // count would prove little.
  ASSERT_TRUE(client.harness.RunUntilSettled());
  EXPECT_EQ(page->currentPlayer->Id(), Player(24)) << "slot 26 is the highest held";
  EXPECT_EQ(Details(), before);

  // From a collection member the buttons do nothing.
  auto collection = EPSController::FindPlayer(squad->CollectionList, Player(26));
  Show(collection);
  ASSERT_TRUE(client.harness.StepUntil([&] { return ShowsPlayer(Player(26)); }));
  client.Click(card->_prevButton->gameObject());
  client.Click(card->_nextButton->gameObject());
  client.harness.Driver().Step(10);
  EXPECT_EQ(page->currentPlayer->Id(), Player(26));
  EXPECT_TRUE(card->_upgradesExcellence->gameObject().activeSelf()) << "an Excellence player";
}

TEST_F(PlayerCardServerTest, SwipeSnapsBackFliesOutAndIgnoresDragsWhileAnimating) {
  Show(EPSController::FindPlayer(squad->PlayersList, Player(7)));
  ASSERT_TRUE(client.harness.StepUntil([&] { return ShowsPlayer(Player(7)); }));
  SwipePlayers& swipe = *card->_swipePlayers;
  const float width = swipe.Width();
  // The drags are fractions of the width. With a width of 0 they would not move, and the checks
  // for a card at rest would pass for nothing.
  ASSERT_GT(width, 0);

  int changes = 0;
  swipe.OnPlayerChanged += [&](int) { ++changes; };
  Drag(-width / 4);
  Settle();
  EXPECT_EQ(changes, 0) << "a short drag snaps back";
  EXPECT_FLOAT_EQ(CardX(), 0);
  EXPECT_EQ(page->currentPlayer->Id(), Player(7));

  // With the left preview hidden a drag to the right does not move the card.
  swipe._leftGo->SetActive(false);
  const engine::Vector2 start = Centre(swipe.gameObject());
  engine::Input::FeedPointerDown(start);
  client.harness.Driver().Step(1);
  engine::Input::FeedPointerMove({start.x + width, start.y});
  client.harness.Driver().Step(1);
  // Checked before the release: after it the card could also be at 0 because it had snapped back.
  EXPECT_FLOAT_EQ(CardX(), 0);
  engine::Input::FeedPointerUp({start.x + width, start.y});
  Settle();
  EXPECT_EQ(changes, 0);
  swipe._leftGo->SetActive(true);

  // A long drag to the left flies out and steps to the next held slot; a
  // drag during the fly-out is ignored.
  Drag(-width * 0.6f);
  EXPECT_TRUE(swipe.IsAnimating());
  // If this drag were accepted it would raise a second change or lead back to the previous slot.
  // One change and Player(8), in slot 10 after slot 9, show that it was not.
  Drag(width * 0.6f);
  ASSERT_TRUE(client.harness.StepUntil([&] { return ShowsPlayer(Player(8)); }));
  Settle();
  EXPECT_EQ(changes, 1);
  EXPECT_FLOAT_EQ(CardX(), 0) << "the card is put back after the fly-out";
  EXPECT_EQ(page->currentPlayer->Slot(), 10);
}

TEST_F(PlayerCardServerTest, CaptainCardDrawsProgressLevelAndPoints) {
  // The constants are read when the card is drawn, so they are set before it is shown.
  auto& constants = Tamvire::Game::GameData::GSConstData();
  constants.CaptainMaxLevel(50);
  constants.CaptainFirstLevel(100);
  constants.CaptainLevelStep(50);
  constants.CaptainLevelPerc(10);
  Show(EPSController::FindPlayer(squad->PlayersList, Player(1)));
  ASSERT_TRUE(client.harness.StepUntil([&] { return ShowsPlayer(Player(1)); }));
  client.harness.Driver().Step(2);
  // 1500 experience: thresholds 100, 160, 225, 295, 370, then 450.
  EXPECT_EQ(card->_captainExp->text(), "<b>350</b>/<size=27>450</size>");
  EXPECT_FLOAT_EQ(card->_captainExpProgressBar->fillAmount(), 350.0f / 450);
  EXPECT_TRUE(card->_captainProgressGo->activeSelf());
  EXPECT_EQ(card->captainLevel->text(), "lvl 12");
  EXPECT_EQ(card->_captainLevel->text(), "12");
  EXPECT_TRUE(card->_captainInfo->activeSelf());
  EXPECT_TRUE(card->_captainSwapBtn->gameObject().activeSelf());
  EXPECT_FALSE(card->_nonCaptainInfo->activeSelf());
  EXPECT_TRUE(card->_captainPointsNotif->activeSelf());
  EXPECT_EQ(card->_captainLocPtsAvailable->text(), "Points available: 3");
  EXPECT_EQ(card->_captainLocPtsDistributed->text(), "Points distributed: 30");

  // At the top level the target is endless and the progress object hides.
  constants.CaptainMaxLevel(12);
  page->ShowPlayerPage(EPSController::FindPlayer(squad->PlayersList, Player(1)), true);
  EXPECT_NE(card->_captainExp->text().find("∞"), std::string::npos);
  EXPECT_FALSE(card->_captainProgressGo->activeSelf());
}

TEST_F(PlayerCardServerTest, StaffCardsShowTheirBonusRows) {
  // Set to a known value so that the recovery row can be predicted: with no bonuses it shows 100
  // unchanged. The expected text is built from the same locale key, which keeps the check
  // independent of the wording.
  Tamvire::Game::GameData::GSConstData().EnergyRecoveryTime(100);
  std::shared_ptr<PresidentDto> president = squad->PresidentsList->front();
  Show(std::make_shared<Network::Data::SlotPlayerView<PresidentDto>>(president));
  EXPECT_TRUE(card->_staffSkillPage->activeSelf());
  EXPECT_FALSE(card->_playerPage->activeSelf());
  EXPECT_EQ(card->_staffFullName->text(), "");
  // Asserted before the rows are indexed. A president fills two of them, and the third must be
  // switched off.
  ASSERT_GE(card->_staffSkills.size(), 3u);
  EXPECT_TRUE(card->_staffSkills[0]->gameObject().activeSelf());
  EXPECT_TRUE(card->_staffSkills[1]->gameObject().activeSelf());
  EXPECT_FALSE(card->_staffSkills[2]->gameObject().activeSelf());
  // Absent recovery bonuses count as 0: the server's recovery time itself.
  EXPECT_EQ(card->_staffSkills[1]->_total->text(),
            ZRTools::Localization::LocaleManager::Instance().GetText("game.common.perhour", {100}));

  std::shared_ptr<TrainerDto> trainer = squad->TrainersList->front();
  ASSERT_TRUE(trainer->Bonuses);
  Show(std::make_shared<Network::Data::SlotPlayerView<TrainerDto>>(trainer));
  std::size_t shown = 0;
  // The same rows served the president a moment ago, so the count matches only if rows beyond the
  // trainer's bonuses are hidden and the others are shown.
  for (const auto& row : card->_staffSkills) shown += row->gameObject().activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, trainer->Bonuses->size());
}

TEST_F(PlayerCardServerTest, StudyHidesTheCardUntilTheStudyScreenClosesIt) {
  std::vector<bool> hq;
  Bus().Add<bool>(EPSPage::CityHqPopupEvent, [&](const bool& shown) { hq.push_back(shown); });
  int opened = 0;
  // Stands in for the study screen and just counts its openings. The hook is static and the
  // function refers to locals of this test, so it is replaced with an empty one before the test
  // ends.
  EcheloneFieldMenuRenderer::SetStudyView([&](const auto&, const auto*, bool fromSmallPopup) {
    ++opened;
    EXPECT_FALSE(fromSmallPopup);
  });
  // Player 14 is Platinum without a study.
  Show(EPSController::FindPlayer(squad->PlayersList, Player(14)));
  ASSERT_TRUE(client.harness.StepUntil([&] { return ShowsPlayer(Player(14)); }));
  client.harness.Driver().Step(2);
  ASSERT_TRUE(card->_studyPlatinum->gameObject().activeSelf());
  client.Click(card->_studyPlatinum->gameObject());
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(page->CardShown());
  // Keeps the member alive and at hand for the two calls that bring the card back.
  const auto studied = page->currentPlayer;
  page->CloseStudy(false, studied);
  EXPECT_TRUE(page->CardShown());
  // One event for hiding the card and one for its return, in that order; a repeated event would
  // make the list longer.
  EXPECT_EQ(hq, (std::vector<bool>{false, true}));
  EcheloneFieldMenuRenderer::SetStudyView({});

  // The excellence study's redraw: the card comes back for the member and
  // the lines are refilled.
  client.Click(card->_closeButton->gameObject());
  Bus().Call(EPSPage::UpdPlayerCardsEvent, std::shared_ptr<Network::Data::Interfaces::ISlotPlayer>(studied));
  EXPECT_TRUE(page->CardShown());
  EXPECT_EQ(page->currentPlayer, studied);
}

// Same setup and helpers, run against a scenario whose collection holds the demonstration card.
class DemonstrationCardTest : public PlayerCardServerTest {
 protected:
  DemonstrationCardTest() : PlayerCardServerTest("player-cards") {}
};

TEST_F(DemonstrationCardTest, StudyOfTheDemonstrationCardOnlyAlerts) {
  // The demonstration card is found by a default-constructed id, and the same id is used to wait
  // for it.
  auto demo = EPSController::FindPlayer(squad->CollectionList, engine::Guid());
  ASSERT_NE(demo, nullptr);
  Show(demo);
  ASSERT_TRUE(client.harness.StepUntil([&] { return ShowsPlayer(engine::Guid()); }));
  client.harness.Driver().Step(2);
  ASSERT_TRUE(card->_studyPlatinum->gameObject().activeSelf());
  // Counted once the card has loaded and been drawn, so its own requests are not mistaken for one
  // sent by the click.
  const std::size_t requests = client.harness.Peer().Requests().size();
  client.Click(card->_studyPlatinum->gameObject());
  auto* popup = dynamic_cast<Tamvire::Game::Popups::BasePopup*>(
      Tamvire::Game::Popups::PopupsManager::Instance()->GetCurrentPopup());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Type(), PopupType::AlertPopup);
  EXPECT_EQ(popup->_basePopupControls.title->text(), "This is a demonstration card");
  EXPECT_TRUE(page->CardShown()) << "the card stays";
  EXPECT_EQ(client.harness.Peer().Requests().size(), requests) << "no request";
}

}  // namespace
}  // namespace team_cards_test
