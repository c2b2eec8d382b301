#include <gtest/gtest.h>

#include <string>

#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "matches/pages/MatchStyle.h"
#include "matches/pages/PvpMatchPage.h"
#include "matches/renderers/RoomRenderer.h"
#include "matches/views/PrepareCard.h"
#include "team/renderers/EcheloneRenderer.h"
#include "team/renderers/EchelonePlayerRenderer.h"
#include "shell/popups/BasePopup.h"
#include "tests/matches/rooms/RoomsTestSupport.h"

namespace matches_test {
namespace {

using Tamvire::Game::PopupType;
using Tamvire::Game::Views::PrepareCard;
using Tamvire::Game::Views::Pages::PvpMatchPage;
using Tamvire::Game::Views::Renderers::EchelonePlayerRenderer;
using Tamvire::Game::Views::Renderers::RoomRenderer;

constexpr const char* kMatchId = "3c1d0001-0000-4000-8000-000000000001";

// The fixture's players are numbered by their slot in the older layout; the
// number is only their Id now.
std::string PlayerId(int slot) {
  char text[64];
  std::snprintf(text, sizeof text, "00002000-0000-4000-8000-%012x", slot);
  return text;
}

PrepareCard* CardOf(const std::vector<PrepareCard*>& cards, const std::string& id) {
  for (PrepareCard* card : cards) {
    if (card->Player() && card->Player()->Id().ToString() == id) return card;
  }
  return nullptr;
}

// The team field's line cards that show a player.
std::vector<EchelonePlayerRenderer*> LineCards(MatchPreparePage& prepare) {
  std::vector<EchelonePlayerRenderer*> cards;
  if (!prepare.echelonRenderer) return cards;
  for (const auto& card : prepare.echelonRenderer->_playerRenderers) {
    if (card && card->gameObject().activeSelf()) cards.push_back(card.Get());
  }
  return cards;
}

EchelonePlayerRenderer* LineCard(MatchPreparePage& prepare, const std::string& id) {
  for (EchelonePlayerRenderer* card : LineCards(prepare)) {
    if (card->PlayerId().ToString() == id) return card;
  }
  return nullptr;
}

class MatchFlowTest : public RoomsClientTest {};

// One room match played through by pointer clicks: the home bar's matches
// button, a room card, the lobby, the preparation page with a tactic, a swap
// and ready, the live page, the result popup and back on the rooms.
TEST_F(MatchFlowTest, ARoomMatchIsPlayedThroughByClicks) {
  OpenMatchesFromHomeBar();
  EXPECT_EQ(Shown(), NavigationPageTypes::Matches);
  // The club's power 15830 lies in the band of room 6 (14000 - 20000).
  RoomRenderer* card = nullptr;
  for (RoomRenderer* room : page->RoomCards()) {
    if (room->Data().RoomNumber == 6) card = room;
  }
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->IsAvailableVal());
  client.Peer().ClearRequests();
  Click(card->gameObject());
  ASSERT_TRUE(Run([&] { return PvpRoomPage::IsInSearch(); }, 200)) << "the energy check passes";
  EXPECT_TRUE(page->_rooms.lobby->activeInHierarchy());
  EXPECT_FALSE(page->_rooms.roomsBlock->activeSelf());

  ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::MatchPrepare; }, 800)) << "the hub's preparation";
  // The hub's preparation can come before the search request's own reply.
  ASSERT_TRUE(Run([&] { return !PvpRoomPage::IsInSearch(); }, 200)) << "the search's reply";
  const auto finds = client.Peer().Requests("Matches/FindMatch");
  ASSERT_EQ(finds.size(), 1u);
  EXPECT_EQ(finds[0].body, "{\"roomNumber\":6}");
  EXPECT_FALSE(page->GiveUpTime().has_value());
  MatchPreparePage* prepare = page->Prepare();
  ASSERT_NE(prepare, nullptr);
  client.Driver().Step(2);
  EXPECT_EQ(Text(prepare->_prepareFootballPower), "1520");
  ASSERT_NE(prepare->echelonRenderer, nullptr) << "the team's lines field";
  // The preparation's players carry the squad's slots (goalkeepers 5 and 6,
  // the lines from 7): slots 3 to 13 stand on the field, the others wait in
  // the reserve, each group by slot.
  const std::vector<EchelonePlayerRenderer*> lines = LineCards(*prepare);
  ASSERT_EQ(lines.size(), 9u) << "slots 5 to 13";
  const int fieldOrder[] = {2, 13, 3, 4, 5, 6, 7, 8, 9};
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i]->PlayerId().ToString(), PlayerId(fieldOrder[i])) << i;
  ASSERT_EQ(prepare->ReserveCards.size(), 4u) << "slots 14 to 17";
  const int reserveOrder[] = {10, 11, 12, 14};
  for (std::size_t i = 0; i < prepare->ReserveCards.size(); ++i) {
    ASSERT_NE(prepare->ReserveCards[i]->Player(), nullptr);
    EXPECT_EQ(prepare->ReserveCards[i]->Player()->Id().ToString(), PlayerId(reserveOrder[i])) << i;
  }
  RunSeconds(1.1);
  EXPECT_EQ(Text(prepare->_prepareButtonText).rfind("Ready (", 0), 0u) << Text(prepare->_prepareButtonText);

  // A temporary tactic.
  Click(prepare->_prepareTacticButton->gameObject());
  ASSERT_TRUE(prepare->_tacticsView->activeInHierarchy());
  Click(*prepare->_tacticsView->Find("Tactic_t2"));
  ASSERT_TRUE(Run([&] { return Text(prepare->_prepareFootballPower) == "1546"; }, 300));
  const auto tactics = client.Peer().Requests("Matches/SetTempTactic");
  ASSERT_EQ(tactics.size(), 1u);
  EXPECT_EQ(tactics[0].body, std::string("{\"matchId\":\"") + kMatchId + "\",\"tacticId\":\"t2\"}");
  EXPECT_FALSE(prepare->_tacticsView->activeInHierarchy());
  EXPECT_EQ(page->TemporaryTactic(), "t2");

  // A swap: the line player with Id 5 (slot 9) for the reserve's with Id 14 (slot 17).
  EchelonePlayerRenderer* line = LineCard(*prepare, PlayerId(5));
  ASSERT_NE(line, nullptr);
  Click(line->gameObject());
  ASSERT_TRUE(page->IsCastling());
  Click(line->gameObject());
  EXPECT_TRUE(client.Peer().Requests("Matches/TempReplacement").empty()) << "the target itself sends nothing";
  Click(line->gameObject());
  ASSERT_TRUE(page->IsCastling());
  Click(CardOf(prepare->ReserveCards, PlayerId(14))->gameObject());
  ASSERT_TRUE(Run([&] { return Text(prepare->_prepareFootballPower) == "1498"; }, 300));
  const auto swaps = client.Peer().Requests("Matches/TempReplacement");
  ASSERT_EQ(swaps.size(), 1u);
  EXPECT_EQ(swaps[0].body, std::string("{\"matchId\":\"") + kMatchId + "\",\"newPlayerId\":\"" + PlayerId(14) +
                               "\",\"oldPlayerId\":\"" + PlayerId(5) + "\"}");
  EXPECT_FALSE(page->IsCastling());
  EXPECT_NE(LineCard(*prepare, PlayerId(14)), nullptr);
  EXPECT_NE(CardOf(prepare->ReserveCards, PlayerId(5)), nullptr);

  // Ready: the countdown text switches on the next second.
  Click(prepare->_prepareReady->gameObject());
  ASSERT_TRUE(Run([&] { return !prepare->_prepareReady->interactable(); }, 300));
  const auto ready = client.Peer().Requests("Matches/ReadyToBattle");
  ASSERT_EQ(ready.size(), 1u);
  EXPECT_EQ(ready[0].body, std::string("\"") + kMatchId + "\"");
  RunSeconds(1.1);
  EXPECT_EQ(Text(prepare->_prepareButtonText).rfind("Waiting for the rival (", 0), 0u)
      << Text(prepare->_prepareButtonText);

  // The start: the live page.
  ASSERT_TRUE(RunWithin([&] { return Shown() == NavigationPageTypes::Match; })) << "the hub's match begin";
  auto* live = engine::GameObject::FindObjectOfType<PvpMatchPage>(true);
  ASSERT_NE(live, nullptr);
  ASSERT_NE(live->CurrentMatch(), nullptr);
  EXPECT_EQ(live->CurrentMatch()->Id.ToString(), kMatchId);

  // The end: the result popup after half a second, back on the rooms.
  ASSERT_TRUE(Run([&] {
    auto* front = Front();
    return front && front->Type() == PopupType::MatchWinLoosePopup;
  }, 2500, 0.1)) << "the result";
  EXPECT_EQ(Shown(), NavigationPageTypes::Matches);
  RunSeconds(1);
  std::size_t results = 0;
  for (auto* open : Tamvire::Game::Popups::PopupsManager::Instance()->Stack()) {
    if (open && open->Type() == PopupType::MatchWinLoosePopup) ++results;
  }
  EXPECT_EQ(results, 1u) << "one result popup per match";
  auto* popup = dynamic_cast<Tamvire::Game::Popups::BasePopup*>(Front());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup->_basePopupControls.winTextField.Get()), "3 : 2") << "the popup spreads the score";
  EXPECT_EQ(Text(popup->_basePopupControls.title.Get()), "VICTORY");
  EXPECT_EQ(page->HeldMatch(), nullptr);
  EXPECT_TRUE(page->_rooms.roomsBlock->activeSelf());
}

// The reserve is one row that a drag scrolls sideways: a drag that starts on
// a card moves the row and starts no swap, a tap on the card still does.
TEST_F(MatchFlowTest, ADragOnAReserveCardScrollsTheReserveAndTapsNothing) {
  ASSERT_TRUE(PlaySoloRoom(6));
  MatchPreparePage* prepare = page->Prepare();
  ASSERT_NE(prepare, nullptr);
  ASSERT_NE(prepare->_reserveScroll, nullptr);
  ASSERT_EQ(prepare->ReserveCards.size(), 4u);
  // Eight more cards than fit, so the row overflows its view.
  for (int i = 0; i < 8; ++i) {
    engine::Resources::Instantiate(std::string(Tamvire::Game::Views::Pages::MatchStyle::PrepareCardTemplate),
                                   &prepare->ReserveCardsHolder->gameObject());
  }
  client.Driver().Step(2);
  EXPECT_NEAR(prepare->_reserveScroll->horizontalNormalizedPosition(), 0.0f, 0.01f);

  PrepareCard* reserve = CardOf(prepare->ReserveCards, PlayerId(14));
  ASSERT_NE(reserve, nullptr);
  const engine::Vector2 start =
      engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&reserve->gameObject())).center();
  engine::Input::FeedPointerDown(start);
  client.Driver().Step(1);
  for (int step = 1; step <= 10; ++step) {
    engine::Input::FeedPointerMove({start.x - 30.0f * static_cast<float>(step), start.y});
    client.Driver().Step(1);
  }
  engine::Input::FeedPointerUp({start.x - 300, start.y});
  RunSeconds(0.5);
  EXPECT_GT(prepare->_reserveScroll->horizontalNormalizedPosition(), 0.05f) << "the row moved";
  EXPECT_FALSE(page->IsCastling()) << "the drag started no swap";

  prepare->_reserveScroll->horizontalNormalizedPosition(0);
  client.Driver().Step(2);
  Click(reserve->gameObject());
  EXPECT_TRUE(page->IsCastling()) << "a tap on the card still starts one";
}

}  // namespace
}  // namespace matches_test
