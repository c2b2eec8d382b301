/*
 * Exercises the token purchase popup and the leaderboard row without opening the game's pages,
 * reading results back from their widgets. The popup tests hand in a wallet through SetWallet or
 * SetCareer, change the amount with Plus and Minus, and compare count, price, label and button
 * states. One test selects pages on a navigator and checks which controller's record supplies the
 * wallet. The row tests fill a single row with SetData and listen on the global event bus, so
 * handlers are added before the first click and cleared after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/olymp/OlympLeaderboardItemRenderer.h"
#include "common/olymp/OlympPayTokensPopup.h"
#include "common/olymp/OlympStyle.h"
#include "data/records/city/NewOlympDto.h"
#include "data/records/city/RatingDto.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"
#include "game/city/CareerController.h"
#include "game/city/CityController.h"
#include "game/city/NewOlympController.h"
#include "game/city/OlympController.h"
#include "game/competitions/LeagueController.h"
#include "game/matches/SeasonController.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/settings/GameSettings.h"
#include "tests/game/team/EPSTestSupport.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::Controllers::CareerController;
using Tamvire::Game::Controllers::CityController;
using Tamvire::Game::Controllers::LeagueController;
using Tamvire::Game::Controllers::NewOlympController;
using Tamvire::Game::Controllers::OlympController;
using Tamvire::Game::Controllers::SeasonController;
using Tamvire::Game::Popups::OlympPayTokensPopup;
using Tamvire::Game::Views::OlympStyle;
using Tamvire::Game::Views::Renderers::AnimButton;
using Tamvire::Game::Views::Renderers::OlympLeaderboardItemRenderer;
using namespace Network::Data::ResultModels::Dtos;
using Bus = ZRTools::EventsSystem::EventsManager;

// The parameters run current, max, price, while TokensImpl takes max first. All are ints, so a
// swapped pair would still compile: Wallet(3, 6, 20) means 3 held out of 6, at 20 each.
std::shared_ptr<IOlympTokens> Wallet(int current, int max, int price) {
  return std::make_shared<::UserLeagueDto::TokensImpl>(max, current, price);
}

class OlympPayTokensPopupTest : public ::testing::Test {
 protected:
  // A failed ASSERT here stops the test body from running, so the tests use popup without checking
  // it again.
  void SetUp() override {
    engine::GameObject* object = engine::GameObject::Create("Popup");
    OlympPayTokensPopup::Build(*object);
    popup = object->GetComponent<OlympPayTokensPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->_yes, nullptr);
  }
  // A snapshot compared as a whole. The defaulted equality takes in any field added later, but
  // Seen and the expected values fill it by position, so they have to follow the declaration
  // order.
  struct View {
    int count, price;
    bool plus, minus, yes;
    std::string label;
    bool operator==(const View&) const = default;
  };
  View Seen() const {
    return {popup->Count(), popup->Price(), popup->_plus->interactable(), popup->_minus->interactable(),
            popup->_yes->interactable(), popup->_label->text()};
  }
  // Expected texts come from the same locale tables the game uses, so the tests pin the chosen key
  // and number and not the wording.
  static std::string Text(std::string_view key, int n) {
    return ZRTools::Localization::LocaleManager::Instance().GetText(key, {n});
  }

  // Constructed with the fixture, hence before SetUp creates the first object, and destroyed after
  // TearDown.
  engine::TestDriver driver;
  OlympPayTokensPopup* popup = nullptr;
};

TEST_F(OlympPayTokensPopupTest, TheChosenTotalStaysBetweenOneMoreThanHeldAndTheMaximum) {
  struct Row {
    int current, max, plusPresses;
    std::vector<int> counts;  // after opening, then after each press
    bool plusAtEnd, minusAtEnd;
  };
  // Count is the number to buy, not the resulting total. With 3 held of 6 it opens at 1 and stops
  // at 3, so the third press changes nothing. With 4 of 5 the only free place is taken on opening,
  // which leaves both buttons off.
  const Row rows[] = {
      {3, 6, 3, {1, 2, 3, 3}, false, true},
      {4, 5, 1, {1, 1}, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.current);
    // The same popup serves both rows, so SetWallet has to reset the amount: the first row ends at
    // 3 and the second must open at 1.
    popup->SetWallet(Wallet(row.current, row.max, 20), true);
    std::vector<int> counts = {popup->Count()};
    if (row.current == 3) {
      EXPECT_FALSE(popup->_minus->interactable()) << "at one more than held";
      EXPECT_TRUE(popup->_plus->interactable());
    }
    for (int i = 0; i < row.plusPresses; ++i) {
      // Calls the method and not the button, so the limit has to hold inside Plus even when the
      // button is already off.
      popup->Plus();
      counts.push_back(popup->Count());
    }
    EXPECT_EQ(counts, row.counts);
    // The price covers the whole purchase: 3 tokens at 20 each give 60.
    EXPECT_EQ(popup->Price(), 20 * counts.back());
    EXPECT_EQ(popup->_tokens->text(), std::to_string(counts.back()));
    EXPECT_EQ(popup->_price->text(), std::to_string(20 * counts.back()));
    EXPECT_EQ(popup->_plus->interactable(), row.plusAtEnd);
    EXPECT_EQ(popup->_minus->interactable(), row.minusAtEnd);
    EXPECT_TRUE(popup->_yes->interactable());
  }
  // Minus never goes below one token to buy.
  popup->SetWallet(Wallet(3, 6, 20), true);
  // The count goes 1, 2, 1 and stays at 1 on the second Minus.
  popup->Plus();
  popup->Minus();
  popup->Minus();
  EXPECT_EQ(popup->Count(), 1);

  // A full wallet: nothing to buy, the full text, no purchase.
  popup->SetWallet(Wallet(5, 5, 20), true);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(Seen(), (View{0, 0, false, false, false,
                          ZRTools::Localization::LocaleManager::Instance().GetText(OlympStyle::PayFullKey)}));
  // No wallet at all: the same, without failing.
  popup->SetWallet(nullptr, true);
  EXPECT_EQ(Seen().count, 0);
  EXPECT_FALSE(popup->_yes->interactable());
}

TEST_F(OlympPayTokensPopupTest, TheLabelFollowsTheNumeralRule) {
  // The last digit alone does not decide: 22 and 3 share one key, but 12 takes the same key as
  // counts of five would, although it ends in 2. Likewise 21 goes with 1.
  const struct {
    int count;
    std::string_view key;
  } rows[] = {{1, OlympStyle::PayN1Key}, {21, OlympStyle::PayN1Key}, {12, OlympStyle::PayN5Key},
              {22, OlympStyle::PayN234Key}, {3, OlympStyle::PayN234Key}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.count);
    popup->SetWallet(Wallet(0, 100, 1), true);
    // The popup opens at 1, so a count of 21 takes 20 presses. The limit of 100 leaves room for
    // every row.
    for (int i = 1; i < row.count; ++i) popup->Plus();
    ASSERT_EQ(popup->Count(), row.count);
    EXPECT_EQ(popup->_label->text(), Text(row.key, row.count));
  }
}

TEST_F(OlympPayTokensPopupTest, EachTokenPageHandsItsOwnWallet) {
  auto* navigator =
      engine::GameObject::Create("Navigator")->AddComponent<Tamvire::Game::Navigation::PageNavigatorManager>();
  NewOlympController ladder;
  OlympController rating;
  LeagueController league;
  CityController city;
  SeasonController season;
  CareerController career;
  // Takes pointers to the local controllers, so it is declared after them and goes out of scope
  // before them.
  team_test::ControllersRoot root({&ladder, &rating, &league, &city, &season, &career});
  // Each record gets its own current count and price, so a wallet taken from the wrong controller
  // shows up in the comparison. The maximum cannot tell them all apart, as the rating and the city
  // both expect 10.
  ladder.Model = std::make_shared<NewOlympDto>();
  ladder.Model->MaxTokensCount = 5;
  ladder.Model->CurrentTokensCount = 3;
  ladder.Model->TokenPriceInGold = 20;
  rating.Model = std::make_shared<RatingDto>();
  rating.Model->MaxTokensCount = 10;
  rating.Model->CurrentTokensCount = 4;
  rating.Model->TokenPriceInGold = 15;
  auto userLeague = std::make_shared<::UserLeagueDto>();
  userLeague->CallMaxTokensCount = 6;
  userLeague->CallTokens = 2;
  userLeague->CallTokenPriceInGold = 11;
  league.UserLeague(userLeague);
  // No maximum is set for the city here, yet its row expects 10.
  city.OlympTokens = 7;
  city.OlympTokenPrice = 30;
  struct Row {
    NavigationPageTypes page;
    int max, current, price;
  };
  const Row rows[] = {{NavigationPageTypes::NewOlymp, 5, 3, 20},
                      {NavigationPageTypes::Olimp, 10, 4, 15},
                      {NavigationPageTypes::Leagues, 6, 2, 11},
                      {NavigationPageTypes::City, 10, 7, 30}};
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.page));
    // Writes the field directly, so no page change has to run.
    navigator->_selectedPage = row.page;
    auto wallet = OlympPayTokensPopup::WalletOfSelectedPage(&root);
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(wallet->MaxTokensCount(), row.max);
    EXPECT_EQ(wallet->CurrentTokensCount(), row.current);
    EXPECT_EQ(wallet->TokenPriceInGold(), row.price);
  }
  // The ladder's wallet is its record: what the purchase writes is seen there.
  navigator->_selectedPage = NavigationPageTypes::NewOlymp;
  // Writes through a freshly fetched wallet and then reads the controller's model. A wallet that
  // held its own copy of the numbers would fail here.
  OlympPayTokensPopup::WalletOfSelectedPage(&root)->CurrentTokensCount(5);
  EXPECT_EQ(ladder.Model->CurrentTokensCount, 5);
  // The 3x3 season before it is loaded, and a page without tokens: none.
  for (NavigationPageTypes page : {NavigationPageTypes::Season3X3, NavigationPageTypes::Home}) {
    navigator->_selectedPage = page;
    EXPECT_EQ(OlympPayTokensPopup::WalletOfSelectedPage(&root), nullptr);
  }
  // The career's wallet, handed over by the career view.
  career.Model = std::make_shared<CareerController::CareerDto>();
  career.Model->CurrentTokensCount = 8;
  career.Model->TokenPriceInGold = 9;
  // The career record sets no maximum either. With 8 held of 10 there is room, so the popup opens
  // at one token for 9.
  popup->SetCareer(career);
  EXPECT_EQ(popup->Wallet()->MaxTokensCount(), 10);
  EXPECT_EQ(popup->Count(), 1);
  EXPECT_EQ(popup->Price(), 9);
}

class OlympRowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject::Create("Settings")->AddComponent<Tamvire::Game::Settings::GameSettings>();
    // The template has to be registered before Instantiate can find it by name.
    OlympLeaderboardItemRenderer::Register();
    row = engine::Resources::Instantiate<OlympLeaderboardItemRenderer>(OlympStyle::RowPlayTemplate).Get();
    ASSERT_NE(row, nullptr);
    Bus::Instance().Add<engine::Guid, AnimButton*>(OlympStyle::PlayEvent, [this](const engine::Guid& id, AnimButton* const& block) {
      played.push_back(id);
      blocks.push_back(block);
    });
    Bus::Instance().Add<engine::Guid>(OlympStyle::LeaderSelectedEvent, [this](const engine::Guid& id) { selected.push_back(id); });
  }
  // The handlers capture this fixture. Left on the global bus, they would write into a destroyed
  // object when a later test raises the same event.
  void TearDown() override { Bus::Instance().Clear(); }

  // Empty goals stand for a match not played yet. The id is fixed so that a click can be checked
  // against it, and the name carries markup on purpose.
  static std::shared_ptr<IRatingPlayer> Enemy(std::optional<int> user, std::optional<int> enemy, std::optional<bool> shootout) {
    auto record = std::make_shared<RatingEnemyDto>();
    record->Id = engine::Guid::Parse("e1000000-0000-4000-8000-000000000001");
    record->TeamName = "<b>Red</b> Foxes";
    record->CurrentRating = 1450;
    record->UserGoals = user;
    record->EnemyGoals = enemy;
    record->IsBullites = shootout;
    return std::make_shared<RatingPlayerOf<RatingEnemyDto>>(record);
  }

  engine::TestDriver driver;
  OlympLeaderboardItemRenderer* row = nullptr;
  // The play handler fills played and blocks together, so equal indexes belong to the same press.
  std::vector<engine::Guid> played, selected;
  std::vector<AnimButton*> blocks;
};

TEST_F(OlympRowTest, APlayedEnemyShowsItsScoreInTheWinnersColour) {
  struct Case {
    std::optional<int> user, enemy;
    std::optional<bool> shootout;
    std::string text;
    bool green;
  };
  // Green needs more goals than the enemy: 3:2 is green, while 1:2 and the draw 2:2 are both red.
  // A shoot-out adds a suffix to the score, given here as UTF-8 bytes.
  const Case cases[] = {{1, 2, false, "1:2", false}, {3, 2, true, "3:2\xD0\x91", true}, {2, 2, std::nullopt, "2:2", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // After the record come the place, the own-row flag and the play price.
    row->SetData(Enemy(c.user, c.enemy, c.shootout), -1, false, 1);
    ASSERT_TRUE(row->_result->gameObject().activeSelf());
    EXPECT_EQ(row->_result->text(), c.text);
    EXPECT_EQ(row->_result->color(), c.green ? OlympStyle::Green : OlympStyle::Red);
    EXPECT_FALSE(row->_animButton._playButtonGo->activeSelf());
  }
  // Not played yet: the play button with its price, no result; markup in the name is shown as text.
  row->SetData(Enemy(std::nullopt, std::nullopt, std::nullopt), -1, false, 3);
  EXPECT_FALSE(row->_result->gameObject().activeSelf());
  EXPECT_TRUE(row->_animButton._playButtonGo->activeSelf());
  EXPECT_EQ(row->_playPrice->text(), "3");
  EXPECT_EQ(row->_goals->text(), "1450");
  EXPECT_NE(row->_name->text(), "<b>Red</b> Foxes");
}

TEST_F(OlympRowTest, PlayIsBoundOnceAndTheOwnRowIgnoresClicks) {
  auto enemy = Enemy(std::nullopt, std::nullopt, std::nullopt);
  row->SetData(enemy, -1, false, 1);
  // The repeated fill is deliberate: a listener added without removing the earlier one would
  // report a single press twice.
  row->SetData(enemy, -1, false, 1);
  row->_play->onClick().Invoke();
  ASSERT_EQ(played.size(), 1u) << "a second fill leaves one binding";
  EXPECT_EQ(played[0], enemy->Id());
  // The block sent with the event has to point at this row's own widgets, so the handles are
  // compared by the objects behind them.
  EXPECT_EQ(blocks[0]->PlayButton.Get(), row->_play.Get());
  EXPECT_EQ(blocks[0]->Result.Get(), row->_result.Get());

  engine::PointerEventData data;
  row->OnPointerClick(&data);
  EXPECT_EQ(selected.size(), 1u);
  data.dragging = true;
  row->OnPointerClick(&data);
  EXPECT_EQ(selected.size(), 1u) << "a drag is no click";
  // Dragging is switched off again so that only the own-row flag can stop the next click.
  data.dragging = false;
  row->SetData(enemy, 3, true, -1);
  row->OnPointerClick(&data);
  EXPECT_EQ(selected.size(), 1u) << "the own row";

  // A ladder row shows its bots beaten, also 0.
  auto team = std::make_shared<OlympTeamDto>();
  team->TeamName = "Ice Wolves";
  // The label that shows CurrentRating for an enemy takes LastBotPassed for a ladder team.
  team->LastBotPassed = 0;
  row->SetData(std::make_shared<RatingPlayerOf<OlympTeamDto>>(team), 4, false, -1);
  EXPECT_EQ(row->_goals->text(), "0");
  EXPECT_EQ(row->_number->text(), "4");
  row->Clear();
  EXPECT_FALSE(row->gameObject().activeSelf());
}

}  // namespace
