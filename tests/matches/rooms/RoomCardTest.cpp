/*
 * Checks a single room card outside the rooms page: its texts, its availability, its dark look and
 * the events its taps raise. The fixture signs in a club with known powers, builds cards on a
 * canvas above the pages and fills them through SetData. Filling judges a room by the club's
 * football power, while later hub messages are compared with its media power and can change the
 * verdict. Tests read the card's texts and colours directly and listen on the event bus to see
 * what a tap causes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/records/competitions/RegularCupWeekDto.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "game/team/TeamController.h"
#include "matches/pages/MatchStyle.h"
#include "matches/renderers/RoomRenderer.h"
#include "net/realtime/hub/WSChat.h"
#include "engine/events/Delegate.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "shell/settings/GameSettings.h"
#include "tests/matches/rooms/RoomsTestSupport.h"
#include "toolkit/events/EventsManager.h"

namespace matches_test {
namespace {

using Tamvire::Game::Controllers::TeamController;
using Tamvire::Game::Views::Pages::MatchStyle;
using Tamvire::Game::Views::Renderers::RoomRenderer;
using BattleRoomDto = RoomRenderer::BattleRoomDto;
using Bus = ZRTools::EventsSystem::EventsManager;

// The solo-tokens club: football power 15830, media power 2140.5, VIP reward bonus 25.
class RoomCardTest : public RoomsClientTest {
 protected:
  RoomCardTest() : RoomsClientTest("solo-tokens") {}

  void SetUp() override {
    RoomsClientTest::SetUp();
    team = Tamvire::Game::GameRoot::Instance()->GetController<TeamController>();
    ASSERT_NE(team, nullptr);
    // SetData judges a room by the club, so no card may be filled before the club's details have
    // arrived.
    ASSERT_TRUE(Run([&] { return team->CurrentTeamInfo() != nullptr; }, 600)) << "the club's details";
    // The bounds in the tests are chosen around this exact figure, for example the room from 15830
    // to 15830. A changed scenario fails here first.
    ASSERT_DOUBLE_EQ(team->CurrentTeamInfo()->Team->TotalFootballPower, 15830);
  }

  // A card of its own over every page, so the pointer reaches it on any page.
  RoomRenderer* NewCard() {
    // The canvas is made with the first card and shared by later ones in the same test. GoogleTest
    // builds a new fixture for each test, so it starts out null each time.
    if (!canvas) {
      canvas = engine::RectTransform::Create("TestCards");
      canvas->gameObject().AddComponent<engine::Canvas>()->sortingOrder(900);
      canvas->gameObject().AddComponent<engine::CanvasScaler>();
      canvas->Stretch();
    }
    engine::GameObject* card = engine::Resources::Instantiate(MatchStyle::RoomCardTemplate, &canvas->gameObject()).Get();
    // A fatal assertion cannot be used in a function that returns a value, so a missing template
    // gives a null card and the callers assert on it.
    EXPECT_NE(card, nullptr);
    client.Driver().Step(1);
    return card ? card->GetComponent<RoomRenderer>() : nullptr;
  }

  // The amounts are picked for the club's bonus of 25: a match pays 2 and 10, which become 2.5 and
  // 12.5 and test the rounding of halves. The cup's 40 and 3 become 50 and 3.75. Match and cup
  // prices differ, 2 against 5, so a mixed-up field shows in the text.
  static BattleRoomDto Room(int number, std::optional<int> min, std::optional<int> max) {
    BattleRoomDto room;
    room.RoomNumber = number;
    room.MinMediaPower = min;
    room.MaxMediaPower = max;
    room.SingleMatchCost = 2;
    room.SingleTournamentCost = 5;
    room.MatchMoneyWinnerReward = 2;
    room.MatchGoalsMoneyBonus = 10;
    room.MatchGoldWinnerReward = 0;
    room.TournamentMoneyWinnerReward = 40;
    room.TournamentGoalsMoneyBonus = 3;
    room.TournamentGoldWinnerReward = 3;
    return room;
  }

  // The first entry is the overlay; a light card keeps it at alpha 0, so its alpha alone tells the
  // look.
  static bool Dark(const RoomRenderer& card) { return card._darkImages[0]->color().a > 0; }

  TeamController* team = nullptr;
  engine::RectTransform* canvas = nullptr;
};

// One card is refilled for each row, so a verdict or a look left over from the row before would
// fail the next one.
TEST_F(RoomCardTest, PowerRangeAndEntryRule) {
  struct Row {
    std::optional<int> min, max;
    const char* text;
    bool available;
  };
  // The last row also tells which power counts: the football power 15830 lies above 15000, whereas
  // the media power 2140.5 would have fitted the room.
  const Row rows[] = {
      {1000, std::nullopt, "1000-∞", true},   // only a lower bound: from 1000 up
      {std::nullopt, 20000, "0-20000", false},  // no lower bound: never
      {std::nullopt, std::nullopt, "0-∞", false},
      {15830, 15830, "15830-15830", true},  // both bounds count themselves in
      {16000, 20000, "16000-20000", false},
      {1000, 15000, "1000-15000", false},  // above the maximum
  };
  RoomRenderer* card = NewCard();
  ASSERT_NE(card, nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    card->SetData(Room(6, row.min, row.max), false, team);
    EXPECT_EQ(Text(card->_roomReqMedia), row.text);
    EXPECT_EQ(card->IsAvailableVal(), row.available);
    EXPECT_EQ(Dark(*card), !row.available);
  }
  // Without a team controller nothing is available.
  card->SetData(Room(6, 1000, std::nullopt), false, nullptr);
  EXPECT_FALSE(card->IsAvailableVal());
}

TEST_F(RoomCardTest, PricesRewardsAndLookOfMatchAndCupRooms) {
  // Halves go to the even neighbour.
  const struct {
    int bonus, reward, shown;
  } scaled[] = {{25, 2, 2}, {50, 3, 4}, {25, 10, 12}, {25, 3, 4}, {0, 7, 7}, {100, 0, 0}};
  // Rounding halves up would give 3, 5 and 13 for the first three rows, where the even neighbour
  // gives 2, 4 and 12. The 3.75 of the fourth row is no half and goes to 4.
  for (const auto& row : scaled) EXPECT_EQ(RoomRenderer::ScaledReward(row.reward, row.bonus), row.shown);

  RoomRenderer* card = NewCard();
  ASSERT_NE(card, nullptr);
  const auto& constants = Tamvire::Game::GameData::GSConstData();
  // If both costs were equal, the energy texts below could not tell a match room from a cup room.
  ASSERT_NE(constants.PvpMatchEnergyCost(), constants.CupEnergyCost());

  card->SetData(Room(6, 1000, std::nullopt), false, team);
  EXPECT_EQ(Text(card->_roomName), "Major league");
  EXPECT_EQ(Text(card->_roomReqEnergy), std::to_string(constants.PvpMatchEnergyCost()));
  EXPECT_EQ(Text(card->_roomReqTokens), "2");
  EXPECT_EQ(Text(card->_rewardPerWinMoney), "2");   // 2 x 1.25 = 2.5
  EXPECT_EQ(Text(card->_rewardPerGoalMoney), "12");  // 12.5
  for (engine::GameObject* gold : card->_goldReward) EXPECT_FALSE(gold->activeSelf()) << "gold 0 shows nothing";
  EXPECT_TRUE(card->_gosOnline[0]->activeSelf());
  EXPECT_FALSE(card->_gosSolo[0]->activeSelf());
  auto* settings = Tamvire::Game::Settings::GameSettings::Instance();
  ASSERT_NE(settings, nullptr);
  // The icons are indexed from zero, so room 6 takes icon 5.
  EXPECT_EQ(card->_icon->sprite(), settings->GetRoomIcon(5));

  // The solo look is set first so that the next filling has something to undo.
  card->SwitchToSolo();
  // With the flag set the card reads the tournament fields: 40 x 1.25 = 50 for a win, and 3 x 1.25
  // = 3.75, shown as 4, for both a goal and the gold.
  card->SetData(Room(6, 1000, std::nullopt), true, team);
  EXPECT_TRUE(card->_gosOnline[0]->activeSelf()) << "filling a card shows its online look";
  EXPECT_EQ(Text(card->_roomReqEnergy), std::to_string(constants.CupEnergyCost()));
  EXPECT_EQ(Text(card->_roomReqTokens), "5");
  EXPECT_EQ(Text(card->_rewardPerWinMoney), "50");
  EXPECT_EQ(Text(card->_rewardPerGoalMoney), "4");  // 3.75
  EXPECT_EQ(Text(card->_rewardPerWinGold), "4");
  for (engine::GameObject* gold : card->_goldReward) EXPECT_TRUE(gold->activeSelf());

  // A room without its goals bonus or money reward shows empty texts.
  BattleRoomDto bare = Room(2, 1000, std::nullopt);
  bare.MatchGoalsMoneyBonus.reset();
  bare.MatchMoneyWinnerReward.reset();
  bare.SingleMatchCost.reset();
  // The card still holds the cup's 50, 4 and 5, so empty texts prove that a missing value clears
  // the old one.
  card->SetData(bare, false, team);
  EXPECT_EQ(Text(card->_rewardPerWinMoney), "");
  EXPECT_EQ(Text(card->_rewardPerGoalMoney), "");
  EXPECT_EQ(Text(card->_roomReqTokens), "");
}

TEST_F(RoomCardTest, AWeeklyCupCardTakesNameIconAndRangeAndIgnoresTaps) {
  RoomRenderer* card = NewCard();
  ASSERT_NE(card, nullptr);
  // Read before the card is filled, to show afterwards that a weekly cup leaves the template's
  // energy price alone.
  const std::string energy = Text(card->_roomReqEnergy);
  Network::Data::ResultModels::Dtos::RegularCupDto week;
  week.RoomNumber = 3;
  week.MinFootballPower = 2000;
  card->SetData(week, team);
  EXPECT_EQ(Text(card->_roomName), "Amateur league");
  EXPECT_EQ(Text(card->_roomReqMedia), "2000-∞");
  EXPECT_EQ(Text(card->_roomReqEnergy), energy) << "the template's price stays";
  EXPECT_FALSE(Dark(*card)) << "the template's look stays";
  ASSERT_TRUE(card->WeekDto().has_value());

  int events = 0;
  for (auto key : {RoomRenderer::PvpPlayRoomEvent, RoomRenderer::PvpJoinRoomEvent, RoomRenderer::CupsPlayRoomEvent,
                   RoomRenderer::CupsJoinRoomEvent}) {
    // Listens to all four tap events; the counter must still be zero at the end.
    Bus::Instance().Add<int, RoomRenderer*>(key, [&](const int&, RoomRenderer* const&) { ++events; });
  }
  Click(card->gameObject());
  // The hub's power message leaves it alone too.
  int heard = 0;
  WSChat::Instance().OnUpdatePowersReceived.Add(
      engine::Delegate<void(std::shared_ptr<RoomRenderer::UpdateTeamPowerMessage>)>(
          canvas->gameObject().Id(), [&heard](std::shared_ptr<RoomRenderer::UpdateTeamPowerMessage>) { ++heard; }));
  // The test's own listener proves that the message arrived; without it, an unchanged card could
  // just mean that nothing was delivered.
  ASSERT_TRUE(client.Peer().Hub().Push("UpdateTeamPowerMessage", R"([{"MediaPower": 99999}])"));
  ASSERT_TRUE(Run([&] { return heard > 0; }, 300));
  // Leaves time for other listeners of the same message before the card is checked.
  RunSeconds(0.1);
  EXPECT_EQ(events, 0);
  EXPECT_FALSE(Dark(*card));
}

// The message's power is compared with the club's media power at one decimal;
// a real change judges the room by both its bounds.
TEST_F(RoomCardTest, TeamPowerMessagesChangeAvailabilityOnlyOnARealChangeAndOnlyWhileActive) {
  RoomRenderer* low = NewCard();    // the message 2140.7 is below its minimum
  RoomRenderer* high = NewCard();   // the message 25000 is above its maximum
  RoomRenderer* asleep = NewCard();
  ASSERT_TRUE(low && high && asleep);
  // The club's media power 2140.5 is already below this minimum of 2141, yet the card starts
  // available because filling it goes by the football power 15830.
  low->SetData(Room(6, 2141, 20000), false, team);
  high->SetData(Room(7, 1000, 20000), false, team);
  asleep->SetData(Room(8, 2141, 20000), false, team);
  asleep->gameObject().SetActive(false);
  ASSERT_TRUE(low->IsAvailableVal() && high->IsAvailableVal() && asleep->IsAvailableVal());

  // Counts the messages the client has heard, for as long as the cards live.
  int heard = 0;
  WSChat::Instance().OnUpdatePowersReceived.Add(
      engine::Delegate<void(std::shared_ptr<RoomRenderer::UpdateTeamPowerMessage>)>(
          canvas->gameObject().Id(), [&heard](std::shared_ptr<RoomRenderer::UpdateTeamPowerMessage>) { ++heard; }));
  // Waits until the test's listener has counted this very message, so the checks after each push
  // never look at the state of the one before.
  auto push = [&](double power) {
    const int before = heard;
    ASSERT_TRUE(client.Peer().Hub().Push("UpdateTeamPowerMessage",
                                         "[{\"MediaPower\": " + std::to_string(power) + "}]"));
    ASSERT_TRUE(Run([&] { return heard > before; }, 300)) << "the message " << power;
    RunSeconds(0.1);
  };
  // Were this message judged, 2140.54 would fall below the minimum of 2141 and darken the low
  // card. It stays light because the power rounded to one decimal has not changed.
  push(2140.54);  // 2140.5 either way
  EXPECT_TRUE(low->IsAvailableVal());
  push(2140.7);
  EXPECT_FALSE(low->IsAvailableVal());
  EXPECT_TRUE(Dark(*low));
  EXPECT_TRUE(high->IsAvailableVal());
  EXPECT_TRUE(asleep->IsAvailableVal()) << "an inactive card does not listen";
  push(25000);
  EXPECT_FALSE(high->IsAvailableVal()) << "above the room's maximum";
  EXPECT_TRUE(Dark(*high));
  // Back inside 1000 to 20000, so the high card recovers: a message can light a card as well as
  // darken it. The low card stays dark, as 2140.3 is still under 2141.
  push(2140.3);
  EXPECT_TRUE(high->IsAvailableVal());
  EXPECT_FALSE(low->IsAvailableVal());
}

TEST_F(RoomCardTest, DarkeningRemembersTheTintedColoursOnce) {
  RoomRenderer* card = NewCard();
  ASSERT_NE(card, nullptr);
  ASSERT_GE(card->_darkImages.size(), 3u) << "the overlay and two tinted graphics";
  std::vector<engine::Color> initial;
  // Starts at 1 to leave out the overlay, so initial[i - 1] belongs to _darkImages[i] in the
  // checks below.
  for (std::size_t i = 1; i < card->_darkImages.size(); ++i) initial.push_back(card->_darkImages[i]->color());

  auto expectDark = [&] {
    EXPECT_EQ(card->_darkImages[0]->color(), card->_darkColor2);
    for (std::size_t i = 1; i < card->_darkImages.size(); ++i) {
      // The tint replaces the colour but keeps each graphic's own alpha, so a see-through graphic
      // stays see-through.
      EXPECT_EQ(card->_darkImages[i]->color(), card->_darkColor.WithAlpha(initial[i - 1].a));
    }
  };
  auto expectLight = [&] {
    EXPECT_EQ(card->_darkImages[0]->color().a, 0);
    for (std::size_t i = 1; i < card->_darkImages.size(); ++i) EXPECT_EQ(card->_darkImages[i]->color(), initial[i - 1]);
  };
  card->SetDark(true);
  expectDark();
  card->SetDark(false);
  expectLight();
  card->SetDark(true);
  expectDark();
  // Darkening a dark card again must not take the tint for the colour to restore.
  card->SetDark(true);
  card->SetDark(false);
  expectLight();
}

// Solo or online look, and whether the match-room page is the one shown,
// choose the lobby's event; the lobby's own copy raises nothing.
TEST_F(RoomCardTest, ATapRaisesTheEventOfTheLookAndThePageShown) {
  std::vector<std::pair<std::string, int>> raised;
  for (auto key : {RoomRenderer::PvpPlayRoomEvent, RoomRenderer::PvpJoinRoomEvent, RoomRenderer::CupsPlayRoomEvent,
                   RoomRenderer::CupsJoinRoomEvent}) {
    // Stores the event's name with the room number, so that one list shows which event came, how
    // often and for which room.
    Bus::Instance().Add<int, RoomRenderer*>(key, [&raised, key](const int& room, RoomRenderer* const&) {
      raised.emplace_back(std::string(key), room);
    });
  }
  RoomRenderer* card = NewCard();
  ASSERT_NE(card, nullptr);
  card->SetData(Room(1, std::nullopt, std::nullopt), false, team);  // out of every band: the lobby only warns
  const struct {
    bool matchesShown, solo;
    const char* event;
  } rows[] = {{true, true, "PvpRoomPage.PlayRoom"},
              {true, false, "PvpRoomPage.JoinRoom"},
              {false, true, "CupsRoomPage.PlayRoom"},
              {false, false, "CupsRoomPage.JoinRoom"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.event);
    // Home stands for a page other than Matches; the card then raises the cups events.
    const NavigationPageTypes page = row.matchesShown ? NavigationPageTypes::Matches : NavigationPageTypes::Home;
    if (Shown() != page) {
      Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(page);
      ASSERT_TRUE(Run([&] { return Shown() == page; }, 300));
      RunSeconds(0.5);
    }
    if (row.solo) card->SwitchToSolo(); else card->SwitchToOnline();
    // Cleared right before the tap, so that the count of one covers this tap alone.
    raised.clear();
    Click(card->gameObject());
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].first, row.event);
    EXPECT_EQ(raised[0].second, 1);
    // The client's own listeners may answer the tap with a warning popup. It has to go before the
    // next row, or it could catch the next tap.
    auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
    while (Front()) popups->RemovePopup(Front(), true);
    RunSeconds(0.3);
  }
  raised.clear();
  card->_isLobby = true;
  Click(card->gameObject());
  EXPECT_TRUE(raised.empty()) << "the lobby's copy ignores taps";
}

}  // namespace
}  // namespace matches_test
