/*
 * Drives the whole client against a scripted peer that answers its requests and records them. A
 * test clicks real controls, lets client time pass with Run (until a condition holds or a limit is
 * reached) or RunSeconds, and then compares labels, popups, the controller's season model and the
 * recorded requests. SeasonScreenTest brings the client to the home page, SeasonTabsTest adds
 * helpers for the season page's tabs, and the small fixtures below them differ only in the peer
 * scenario they name. Season model, popup stack and page lock are reached through shared
 * instances, so each test waits for the state it needs before acting on it.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "game/matches/SeasonController.h"
#include "matches/season/OlympRewardHolderView.h"
#include "matches/season/SeasonBanner.h"
#include "matches/season/SeasonMatchRenderer.h"
#include "matches/season/SeasonPage.h"
#include "common/renderers/RatingItemRenderer.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Toggle.h"
#include "team/views/EPSPage.h"
#include "team/renderers/PlayerInCollectionRenderer.h"
#include "game/team/PlayerTeamModel.h"
#include "toolkit/widgets/TextIconControl.h"
#include "toolkit/timer/GameTimer.h"
#include "net/realtime/hub/WSChat.h"
#include "engine/text/TextCase.h"
#include "common/OpenedStaffPackData.h"
#include "shell/popups/BasePopup.h"
#include "common/VisualEffectsManager.h"
#include "game/team/TeamController.h"
#include "toolkit/events/EventsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "tests/matches/rooms/RoomsTestSupport.h"
#include "toolkit/locale/LocaleManager.h"
#include "tests/team/NumberIcon.h"

namespace matches_test {
namespace {

using Tamvire::Game::Controllers::SeasonController;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::OlympRewardHolderView;
using Tamvire::Game::Views::SeasonBanner;
using Tamvire::Game::Views::Pages::SeasonPage;
using Card = Tamvire::Game::Views::Renderers::SeasonMatchRenderer;
using CardState = Card::CardState;
using Tamvire::Game::PopupType;

// The cast result is used without a check, so the popup must be a live BasePopup. Callers first
// wait with FrontIs.
Tamvire::Game::Popups::BasePopupControls& Controls(Tamvire::Game::Popups::IPopup* popup) {
  return popup->As<Tamvire::Game::Popups::BasePopup>()->_basePopupControls;
}

// Expected texts are looked up by key, so the tests hold whatever wording the current language
// has.
std::string Loc(std::string_view key) {
  return ZRTools::Localization::LocaleManager::Instance().GetText(std::string(key));
}

// The signed-in client on the home page with the season banners, which the
// stand-in's season fixtures fill (both modes, five bots, two beaten).
class SeasonScreenTest : public RoomsClientTest {
 protected:
  explicit SeasonScreenTest(std::string scenario = {}) : RoomsClientTest(std::move(scenario)) {}

  void SetUp() override {
    RoomsClientTest::SetUp();
    // A fatal assertion in the base set-up returns only from that function, so without this check
    // the lines below would run on a client that never started.
    if (HasFatalFailure()) return;
    // A free match keeps the coin check out of the way of tests that only want to play. The test
    // about missing coins raises the price again.
    Tamvire::Game::GameData::GSConstData().SeasonMatchPrice(0);
    banner = engine::GameObject::FindObjectOfType<SeasonBanner>(true);
    ASSERT_NE(banner, nullptr) << "the home page's season banners";
    // Both conditions matter: the banners are filled from the first season fetch, and the tests
    // click them on the home page.
    ASSERT_TRUE(Run([&] { return Season()->FirstFetchDone() && Shown() == NavigationPageTypes::Home; }, 600));
    RunSeconds(0.2);
  }

  SeasonController* Season() const {
    return Tamvire::Game::GameRoot::Instance()->GetController<SeasonController>();
  }

  // Home, the simple banner, the ladder filled and its next bot centred.
  SeasonPage* OpenLadder() {
    // Fatal assertions need a void function, so this helper reports with EXPECT and returns null
    // when the page is missing. Callers must stop on null themselves.
    EXPECT_TRUE(banner->_banner->activeSelf());
    Click(*banner->_banner);
    EXPECT_TRUE(Run([&] { return Shown() == NavigationPageTypes::Season; }, 120)) << "the season page";
    SeasonPage* ladder = SeasonPage::Instance();
    EXPECT_NE(ladder, nullptr);
    if (ladder == nullptr) return nullptr;
    // The page opens on its team tab, so the ladder has to be chosen before it has cards to wait
    // for.
    Click(ladder->_toggleSeason->gameObject());
    // The count of five ties this helper to scenarios with five bots; the long ladder has its own
    // wait.
    EXPECT_TRUE(Run([&] { return ladder->Cards().size() == 5 && ladder->CentredCard() != nullptr; }, 600));
    RunSeconds(1);
    return ladder;
  }

  // Cards lie in bot order and ids start at 1, so bot 3 is at index 2. An id outside the ladder
  // makes at() throw instead of reading past the end.
  Card& CardOf(SeasonPage& ladder, int botId) const { return *ladder.Cards().at(static_cast<std::size_t>(botId - 1)).Get(); }

  // A failed assertion here leaves only this helper and not the calling test, so the caller's next
  // check runs even though nothing was clicked.
  void PressPlay(Card& card) {
    ASSERT_TRUE(card._playButton && card._playButton->gameObject().activeInHierarchy()) << "bot " << card.BotId();
    Click(card._playButton->gameObject());
  }

  // The popup shown first: the front of the manager's stack.
  static Tamvire::Game::Popups::IPopup* FrontPopup() {
    const auto stack = PopupsManager::Instance()->Stack();
    return stack.empty() ? nullptr : stack.front();
  }
  // The type alone is not enough: a popup can be in the stack without being displayed, so its
  // object must be active as well. An empty stack counts as no match.
  bool FrontIs(PopupType type) const {
    auto* front = FrontPopup();
    return front != nullptr && front->Type() == type && front->PopupObject().activeInHierarchy();
  }

  // Found during set-up and owned by the scene; the tests only borrow it.
  SeasonBanner* banner = nullptr;
};

// The way a player goes: the simple banner, the ladder with its states,
// one play of the next bot (a second press 0.2 s later sends nothing), the
// waiting bar with the page locked, the result popup and the beaten card.
TEST_F(SeasonScreenTest, TheSimpleBannerLeadsToTheLadderWhereTheNextBotIsBeaten) {
  EXPECT_EQ(Text(banner->_power.Get()), " 1 540") << "the pattern's leading blank stays";
  number_icon_test::ExpectIconBeside(banner->_power.Get(), "banner power");
  EXPECT_TRUE(banner->_banner3X3->activeSelf());
  SeasonPage* ladder = OpenLadder();
  ASSERT_NE(ladder, nullptr);
  // Two bots are beaten in the fixture, so the third is the only one that can be played.
  const CardState states[] = {CardState::Beaten, CardState::Beaten, CardState::Next, CardState::Locked,
                              CardState::Locked};
  for (int id = 1; id <= 5; ++id) EXPECT_EQ(CardOf(*ladder, id).ShownState(), states[id - 1]) << "bot " << id;
  // The card writes its score without blanks, unlike the result popup further down, which shows "4
  // : 2" for what the card then shows as "4:2".
  EXPECT_EQ(Text(CardOf(*ladder, 1)._score.Get()), "3:1");
  EXPECT_EQ(Text(CardOf(*ladder, 2)._score.Get()), "2:0");
  EXPECT_EQ(ladder->CentredCard(), &CardOf(*ladder, 3)) << "the card after the last one beaten";
  EXPECT_EQ(Text(ladder->_physicalForm.Get()), "0.0%") << "the fixture's line-up has no physical form";

  Card& next = CardOf(*ladder, 3);
  PressPlay(next);
  // Waiting and page lock belong together: both hold while the match is running, and the lock must
  // be gone once the result popup is in front.
  EXPECT_TRUE(next.IsWaiting());
  EXPECT_TRUE(Tamvire::Game::Navigation::PageNavigatorManager::Instance()->IsLocked());
  RunSeconds(0.2);
  // Raising the button's event directly reaches its handler even where a pointer click would be
  // stopped by the lock or a hidden button. That leaves the handler's own time guard as the thing
  // under test.
  next._playButton->onClick().Invoke();
  ASSERT_TRUE(Run([&] { return FrontIs(PopupType::MatchWinLooseOlympPopup); }, 600)) << "the result popup";
  const auto requests = client.Peer().Requests("Season/AttackBot");
  ASSERT_EQ(requests.size(), 1u) << "the second press within 0.3 s is ignored";
  // The request body is the bare bot id, with no object around it.
  EXPECT_EQ(requests[0].body, "3");

  auto* popup = FrontPopup();
  engine::GameObject& object = popup->PopupObject();
  EXPECT_EQ(Text(Controls(popup).winTextField.Get()), "4 : 2");
  EXPECT_EQ(Text(Controls(popup).title.Get()),
            engine::TextCase::ToUpper(Loc("game.main.matchcompletepopup.wintitle")));
  auto* rewardLine = object.GetComponentInChildren<OlympRewardHolderView>(true);
  ASSERT_NE(rewardLine, nullptr);
  EXPECT_EQ(rewardLine->ShownKind(), std::optional<int>(512)) << "bot 3 gives money";
  EXPECT_FALSE(Tamvire::Game::Navigation::PageNavigatorManager::Instance()->IsLocked());

  // One win moves two cards: the beaten one takes its score and the one after it opens. The model
  // must agree, with bot 3 as the last one passed and one more result at the end of its list.
  EXPECT_EQ(next.ShownState(), CardState::Beaten);
  EXPECT_EQ(Text(next._score.Get()), "4:2");
  EXPECT_EQ(CardOf(*ladder, 4).ShownState(), CardState::Next);
  const auto& model = Season()->ModelSimple();
  EXPECT_EQ(model->LastBotPassed, 3);
  // The fixture starts with 120 coins and the local match price is 0 here, so the new balance
  // cannot come from subtracting that price.
  EXPECT_EQ(model->Coins, 110);
  ASSERT_EQ(model->Results->size(), 3u);
  EXPECT_EQ(model->Results->back().BotId, 3);
  // The reward's cards are revealed after the result.
  bool reveal = false;
  // The whole stack is searched because the result popup still holds the front, so the reveal can
  // only be somewhere behind it.
  for (auto* queued : PopupsManager::Instance()->Stack()) reveal |= queued->Type() == PopupType::OpenedStaffPackPopup;
  EXPECT_TRUE(reveal) << "the card reward's reveal waits behind the result";
}

TEST_F(SeasonScreenTest, TooFewSeasonCoinsShowTheAlertAndSendNothing) {
  SeasonPage* ladder = OpenLadder();
  ASSERT_NE(ladder, nullptr);
  // The fixture has 120 coins, so this price is exactly one too high. It is set here because the
  // set-up has already put it to 0.
  Tamvire::Game::GameData::GSConstData().SeasonMatchPrice(121);
  PressPlay(CardOf(*ladder, 3));
  ASSERT_TRUE(Run([&] { return FrontIs(PopupType::AlertPopup); }, 120));
  EXPECT_EQ(Text(Controls(FrontPopup()).title.Get()),
            Loc("season.notEnoughCurrency"));
  EXPECT_FALSE(CardOf(*ladder, 3).IsWaiting());
  // Gives a request sent by mistake the time to arrive; an immediate look at the peer's list would
  // prove little.
  RunSeconds(0.5);
  EXPECT_TRUE(client.Peer().Requests("Season/AttackBot").empty());
}

// A status push hides both banners and reloads without the team part after
// the seeded random delay, between 0.1 and 0.6 s.
TEST_F(SeasonScreenTest, AStatusPushHidesTheBannersAndReloadsAfterAShortDelay) {
  // The sign-in has already fetched the season, and that request would otherwise be counted as a
  // reload.
  client.Peer().ClearRequests();
  WSChat::Instance().OnUpdateSeasonStatusReceived.Invoke(false);
  RunSeconds(1);
  EXPECT_TRUE(client.Peer().Requests("Season/GetSeason").empty()) << "false is ignored";
  EXPECT_TRUE(banner->_banner->activeSelf());

  // This is the 3x3 mode's own event, yet it hides and reloads both banners, not just its own.
  WSChat::Instance().Season3x3StatusChanged.Invoke(true);
  EXPECT_FALSE(banner->_banner->activeSelf());
  EXPECT_FALSE(banner->_banner3X3->activeSelf());
  // Just under the shortest possible delay, so no random draw may have sent the request yet.
  RunSeconds(0.08);
  EXPECT_TRUE(client.Peer().Requests("Season/GetSeason").empty()) << "not before 0.1 s";
  ASSERT_TRUE(Run([&] { return client.Peer().Requests("Season/GetSeason").size() == 1; }, 60));
  // The body shows what kind of reload it is: a status change asks for the season only and leaves
  // the players out.
  const std::string body = client.Peer().Requests("Season/GetSeason")[0].body;
  EXPECT_NE(body.find("\"needTeam\":false"), std::string::npos) << body;
  ASSERT_TRUE(Run([&] { return banner->_banner->activeSelf() && banner->_banner3X3->activeSelf(); }, 300));
}

// The same event with false is ignored, as the test above shows; true means the season has changed
// under the open page, so the player must leave it.
TEST_F(SeasonScreenTest, APushWhileOnTheLadderSendsThePlayerHomeFirst) {
  ASSERT_NE(OpenLadder(), nullptr);
  WSChat::Instance().OnUpdateSeasonStatusReceived.Invoke(true);
  ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::Home; }, 120));
}

// What a won reward reveals: currency flies and opens nothing, consumables
// open the pack reveal (talents when the first card is an Excellence one),
// players the staff reveal; every reward marks the club for a reload.
TEST_F(SeasonScreenTest, EachRewardKindOpensItsReveal) {
  SeasonPage* ladder = OpenLadder();
  ASSERT_NE(ladder, nullptr);
  using Rarity = JQW::Domain::Models::Enums::Rarity;
  namespace Dtos = JQW::Application::Managers::DTOs;
  // Makes two cards of which only the first has the wanted rarity. The second is Blue in both
  // positions' sense of the rule, so the choice between talents and an ordinary pack can rest on
  // the first card alone.
  auto cards = [](Rarity first) {
    auto list = std::make_shared<std::vector<std::shared_ptr<Dtos::CardDto>>>();
    for (Rarity rarity : {first, Rarity::Blue}) {
      auto card = std::make_shared<Dtos::CardDto>();
      card->Id = engine::Random::NewGuid();
      card->Rarity = rarity;
      list->push_back(card);
    }
    return list;
  };
  Card::SeasonRewardDto currency;
  currency.Currency = std::make_shared<Dtos::ChangeCurrencyDto>();
  currency.Currency->Money = 300;
  Card::SeasonRewardDto talents;
  talents.Cards = cards(Rarity::Excellence);
  Card::SeasonRewardDto pack;
  pack.Cards = cards(Rarity::Yellow);
  Card::SeasonRewardDto players;
  auto player = std::make_shared<Dtos::PlayerDto>();
  player->Id = engine::Random::NewGuid();
  players.Players = std::make_shared<std::vector<std::shared_ptr<Dtos::PlayerDto>>>(1, player);
  players.Cards = cards(Rarity::Blue);
  // Staff are people too: even beside an Excellence card they open the
  // staff reveal, not the talents one.
  Card::SeasonRewardDto staff;
  auto trainer = std::make_shared<Dtos::TrainerDto>();
  staff.Trainers = std::make_shared<std::vector<std::shared_ptr<Dtos::TrainerDto>>>(1, trainer);
  staff.Cards = cards(Rarity::Excellence);
  struct Row {
    const char* name;
    const Card::SeasonRewardDto* reward;
    std::optional<PopupType> reveal;
  };
  // An empty reward opens nothing, but it still has to mark the club for a reload like the others.
  const Card::SeasonRewardDto nothing;
  auto* team = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::TeamController>();
  auto* effects = Tamvire::Game::Views::VisualEffectsManager::Instance();
  ASSERT_NE(effects, nullptr);
  for (const Row& row : {Row{"currency", &currency, std::nullopt}, Row{"talents", &talents, PopupType::OpenedTalentsPopup},
                         Row{"pack", &pack, PopupType::OpenedStaffPackPopup},
                         Row{"players", &players, PopupType::OpenedStaffPackPopup},
                         Row{"staff", &staff, PopupType::OpenedStaffPackPopup}, Row{"nothing", &nothing, std::nullopt}}) {
    SCOPED_TRACE(row.name);
    // Cleared for each row, so the check after the call proves that this reward set the mark and
    // not the one before it.
    team->NeedUpdateTeamInfo(false);
    // The reward is handed to the card directly, without a match. No result popup is queued, so a
    // reveal must be the only entry in the stack.
    CardOf(*ladder, 3).AddRewardsToUI(*row.reward);
    EXPECT_TRUE(team->NeedUpdateTeamInfo());
    if (row.reward == &currency) {
      EXPECT_GT(effects->TotalFlyTweenCount(), 0) << "the money flies";
    }
    const auto stack = PopupsManager::Instance()->Stack();
    if (!row.reveal) {
      EXPECT_TRUE(stack.empty());
      continue;
    }
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack[0]->Type(), *row.reveal);
    // The pointer form of any_cast gives null when the data has another type, which the next line
    // reports, where the reference form would throw.
    const auto* data = std::any_cast<Tamvire::Game::Popups::OpenedStaffPackData>(&stack[0]->GetData());
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->pack, nullptr);
    // Compares two conditions, so it works both ways: the talents fill must be there for the
    // talents popup and must be absent for every other reveal.
    EXPECT_EQ(data->fill == Tamvire::Game::Popups::OpenedStaffPackData::Fill::Talents,
              *row.reveal == PopupType::OpenedTalentsPopup);
    // The next row expects an empty stack or a single popup, so this one has to be gone before it
    // starts.
    PopupsManager::Instance()->RemovePopup(stack[0], true);
    RunSeconds(0.1);
  }
}

// A resume whose season reply has no simple season any more sends a player
// on the ladder home.
TEST_F(SeasonScreenTest, AResumeWithoutTheSimpleSeasonLeavesTheLadder) {
  ASSERT_NE(OpenLadder(), nullptr);
  // Takes the season reply of another scenario, so the client starts with a simple season and
  // loses it only on the next fetch.
  std::ifstream file(std::filesystem::path(HOCKEY_PEER_FIXTURES) / "../scenarios/season-no-simple/Season/GetSeason.json");
  const std::string body{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // A stream that fails to open reads as an empty string. Stopping here names the cause, where the
  // wait below would merely time out.
  ASSERT_FALSE(body.empty());
  // Must come before the event, as the resume's fetch has to meet the new answer.
  client.Peer().Route("Season/GetSeason", peer::ScriptedAnswer::Json(200, body));
  ZRTools::EventsSystem::EventsManager::Instance().Call("gameUnpaused");
  ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::Home; }, 300));
  EXPECT_FALSE(banner->_banner->activeSelf());
  // Only the simple season is gone; the other mode's banner has to survive the same reply.
  EXPECT_TRUE(banner->_banner3X3->activeSelf());
}

TEST_F(SeasonScreenTest, TheCountdownsMoveOnlyOnTheHomePage) {
  ASSERT_NE(OpenLadder(), nullptr);
  // The word serves as a marker that a countdown would overwrite at its next tick. Two seconds
  // cover more than one tick, so both labels keeping it shows that they were left alone.
  banner->_timer->text("stale");
  banner->_timer3x3->text("stale");
  RunSeconds(2);
  EXPECT_EQ(Text(banner->_timer.Get()), "stale");
  EXPECT_EQ(Text(banner->_timer3x3.Get()), "stale");
  Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Home);
  ASSERT_TRUE(Run([&] { return Text(banner->_timer.Get()) != "stale"; }, 120)) << "the next second on the home page";
  EXPECT_NE(Text(banner->_timer3x3.Get()), "stale");
}

// The page opened from the banner, on its team tab.
class SeasonTabsTest : public SeasonScreenTest {
 protected:
  explicit SeasonTabsTest(std::string scenario = {}) : SeasonScreenTest(std::move(scenario)) {}

  // Like OpenLadder it may return null, but it stays on the team tab. The page can be the current
  // one and still be hidden while its team loads, so visibility is waited for separately.
  SeasonPage* OpenPage() {
    Click(*banner->_banner);
    EXPECT_TRUE(Run([&] { return Shown() == NavigationPageTypes::Season; }, 120)) << "the season page";
    SeasonPage* season = SeasonPage::Instance();
    EXPECT_NE(season, nullptr);
    if (season != nullptr) {
      EXPECT_TRUE(Run([&] { return season->IsVisible(); }, 600));
    }
    Settle();
    return season;
  }

  // Exactly the block of the tab is shown, with its background.
  void ExpectBlock(SeasonPage& season, engine::GameObject* block) {
    // Each block is compared with the wanted one by pointer, so a second visible block fails just
    // as a missing one does.
    for (auto* shown : {season._blockTeam.Get(), season._blockCollection.Get(), season._blockSeason.Get(),
                        season._blockLeaderboard.Get()}) {
      EXPECT_EQ(shown->activeSelf(), shown == block) << shown->name();
    }
    // The short background belongs to the team tab alone; the other three tabs share the long one.
    EXPECT_EQ(season._bkgShort->activeSelf(), block == season._blockTeam.Get());
    EXPECT_EQ(season._bkgLong->activeSelf(), block != season._blockTeam.Get());
  }

  // Counts since the last ClearRequests, or since the client started if there was none.
  std::size_t Requests(std::string_view route) { return client.Peer().Requests(std::string(route)).size(); }
};

// Every tab from the banner: the team with its header, the collection, the
// ladder (its results reloaded once per visit, not per tab switch) and the
// leaderboard's shared rating rows with the club names escaped.
TEST_F(SeasonTabsTest, EachTabShowsItsBlockAndTheLadderReloadsResultsOncePerVisit) {
  SeasonPage* season = OpenPage();
  ASSERT_NE(season, nullptr);
  EXPECT_TRUE(season->_toggleTeam->isOn());
  ExpectBlock(*season, season->_blockTeam.Get());
  EXPECT_EQ(Text(season->_coins->_label.Get()), "120");
  EXPECT_EQ(Text(season->_packCost.Get()), "100");
  EXPECT_FALSE(season->_boostCrown->activeSelf());
  EXPECT_EQ(Text(season->_footballPower.Get()), " 1 540");
  // Every header number has the icon of what it counts.
  number_icon_test::ExpectIconBeside(season->_coins->_label.Get(), "season coins");
  number_icon_test::ExpectIconBeside(season->_packCost.Get(), "pack price");
  number_icon_test::ExpectIconBeside(season->_footballPower.Get(), "power");
  number_icon_test::ExpectIconBeside(season->_physicalForm.Get(), "physical form");
  // Slightly over a second, so the countdown has ticked at least once before its label is compared
  // with the time left computed from the model.
  RunSeconds(1.1);
  EXPECT_EQ(Text(season->_timer.Get()), GameTimer::GetGameTimeStringLong(GameTimer::TimeLeftSeconds(
                                            GameTimer::ToUnixTimeStamp(Season()->ModelSimple()->EntAt))));

  Click(season->_toggleCollection->gameObject());
  ExpectBlock(*season, season->_blockCollection.Get());
  // The list holds the data and the second check the cards drawn from it; both must come to one,
  // and the "no players" note must then be off.
  EXPECT_EQ(season->CollectionList().size(), 1u) << "the fixture's player without a slot";
  EXPECT_EQ(season->_blockCollection->GetComponentsInChildren<Tamvire::Game::Views::Renderers::PlayerInCollectionRenderer>(false).size(), 1u);
  EXPECT_FALSE(season->_noPlayers->activeSelf());

  // From here on the counts belong to the tabs, without the requests made while the page was
  // opening.
  client.Peer().ClearRequests();
  Click(season->_toggleSeason->gameObject());
  ExpectBlock(*season, season->_blockSeason.Get());
  ASSERT_TRUE(Run([&] { return season->Cards().size() == 5 && season->CentredCard() != nullptr; }, 600));
  EXPECT_EQ(Requests("Season/GetSeasonResults"), 1u) << "the first ladder fill reloads the results";

  Click(season->_toggleLeaderboard->gameObject());
  ExpectBlock(*season, season->_blockLeaderboard.Get());
  ASSERT_TRUE(Run([&] { return season->TopTeams().size() == 3; }, 600));
  RunSeconds(0.3);
  auto rows = season->_blockLeaderboard->GetComponentsInChildren<Tamvire::Game::Views::Renderers::RatingItemRenderer>(false);
  ASSERT_EQ(rows.size(), 3u);
  // The row is looked for by its raw name, so the test does not depend on the ranking order. The
  // model keeps the markup as it came, and only the label gets the escaped form.
  bool escaped = false;
  for (auto* row : rows) {
    ASSERT_TRUE(row->Model().has_value());
    if (row->Model()->Name == "<b>Loud</b> Wolves") {
      escaped = Text(row->_teamName.Get()) == engine::EscapeRichText("<b>Loud</b> Wolves");
    }
  }
  EXPECT_TRUE(escaped);
  EXPECT_EQ(Requests("Season/GetLeaderboard"), 1u);

  Click(season->_toggleSeason->gameObject());
  Settle();
  EXPECT_EQ(Requests("Season/GetSeasonResults"), 1u) << "a tab switch does not reload the results";

  Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Home);
  ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::Home; }, 120));
  // Hiding the page is what marks the results as out of date; the next opening of the ladder uses
  // that mark up.
  EXPECT_TRUE(season->NeedUpdateResults());
  Click(*banner->_banner);
  ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::Season; }, 120));
  Settle();
  Click(season->_toggleSeason->gameObject());
  Settle();
  // Leaves the ladder and returns within the second visit. The total must stay at two, one for
  // each visit, though the ladder has now been opened four times.
  Click(season->_toggleTeam->gameObject());
  Click(season->_toggleSeason->gameObject());
  Settle();
  EXPECT_EQ(Requests("Season/GetSeasonResults"), 2u) << "once more after the page was hidden";
}

// Results and next-bot marks naming a bot the ladder has no card for are
// skipped; the cards that exist keep what they show.
TEST_F(SeasonTabsTest, ABotWithoutACardIsSkipped) {
  SeasonPage* season = OpenPage();
  ASSERT_NE(season, nullptr);
  Click(season->_toggleSeason->gameObject());
  ASSERT_TRUE(Run([&] { return season->Cards().size() == 5 && season->CentredCard() != nullptr; }, 600));
  // Taken before the odd ids go in, so the comparison at the end is against what the cards really
  // showed.
  std::vector<CardState> before;
  for (const auto& card : season->Cards()) before.push_back(card->ShownState());
  auto& model = *Season()->ModelSimple();
  auto results = model.Results ? *model.Results : std::vector<Network::Data::ResultModels::Dtos::SeasonBotResult>{};
  // With five cards, 0 lies below the first id and 9 above the last. Used as id minus one they
  // would be index -1 and 8, both outside the list. The next-bot calls with 0 and 6 probe the same
  // two sides.
  results.push_back({});
  results.back().BotId = 0;
  results.push_back({});
  results.back().BotId = 9;
  // Puts an extended copy in place of the list. This also covers a model whose Results is null, in
  // which case the copy starts out empty.
  model.Results = std::make_shared<std::vector<Network::Data::ResultModels::Dtos::SeasonBotResult>>(results);
  season->FillSeason();
  season->UpdateNextBot(0);
  season->UpdateNextBot(6);
  Settle();
  ASSERT_EQ(season->Cards().size(), 5u);
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(season->Cards()[i]->ShownState(), before[i]) << "bot " << i + 1;
}

TEST_F(SeasonTabsTest, APackAtExactlyThePriceIsBoughtAndRevealed) {
  SeasonPage* season = OpenPage();
  ASSERT_NE(season, nullptr);
  // Equal to the fixture's 120 coins: having exactly the price is enough. The test with one coin
  // too few covers the other side of this limit.
  Tamvire::Game::GameData::GSConstData().SeasonPackPrice(120);
  // Read before the purchase, because the bought player is added to this same list.
  const std::size_t players = Season()->ModelSimple()->Players->size();
  Click(season->_openPack->gameObject());
  ASSERT_TRUE(Run([&] { return FrontIs(PopupType::OpenedStaffPackPopup); }, 600)) << "the season pack's reveal";
  EXPECT_EQ(Requests("Packs/BuySeasonModePack"), 1u);
  EXPECT_EQ(Season()->ModelSimple()->Players->size(), players + 1) << "the pack's player joins the season";
  const auto* data = std::any_cast<Tamvire::Game::Popups::OpenedStaffPackData>(&FrontPopup()->GetData());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->style, 3);
}

// The changed and swapped players' cards play their effect once; the marks are cleared.
TEST_F(SeasonTabsTest, AJustChangedPlayerPlaysItsEffectOnce) {
  SeasonPage* season = OpenPage();
  ASSERT_NE(season, nullptr);
  auto* team = Tamvire::Game::Views::Pages::EPSPage::Instance();
  ASSERT_NE(team, nullptr);
  const auto line = SeasonPage::LineUp(*Season()->ModelSimple());
  ASSERT_FALSE(line.empty());
  // The mark lives on the team page, not on the season page, so the two share it: whoever fills
  // the line-up first uses it up. The id must belong to a player in the season's line-up,
  // otherwise no card could play the effect.
  team->JustChangedId = line.front()->Id();
  const int before = season->EffectsPlayed();
  season->FillTeam(true);
  EXPECT_EQ(season->EffectsPlayed(), before + 1);
  EXPECT_TRUE(team->JustChangedId.IsEmpty());
  // The mark is now empty, so the same fill draws the cards again without an effect.
  season->FillTeam(true);
  EXPECT_EQ(season->EffectsPlayed(), before + 1);
}

// The hub's season powers: the label follows, the cue only past the rounding rule.
TEST_F(SeasonTabsTest, ASeasonPowerPushRedrawsThePower) {
  SeasonPage* season = OpenPage();
  ASSERT_NE(season, nullptr);
  // A fresh message carries no power. The page must cope with that and keep the old figure instead
  // of showing zero.
  auto message = std::make_shared<Network::Data::ResultModels::Dtos::UpdateTeamPowerMessage>();
  WSChat::Instance().OnUpdateSeasonPowersReceived.Invoke(message);
  EXPECT_EQ(Text(season->_footballPower.Get()), " 1 540") << "without a power only a redraw";
  message->FootballPower = 1700;
  WSChat::Instance().OnUpdateSeasonPowersReceived.Invoke(message);
  EXPECT_EQ(Text(season->_footballPower.Get()), " 1 700");
  // The push changes the model too, so a later redraw from it shows the new power. Going from 1540
  // to 1700 is well past the difference of one that the cue tolerates, hence the green state.
  EXPECT_DOUBLE_EQ(Season()->ModelSimple()->TotalFootballPower, 1700);
  EXPECT_TRUE(season->_footballAnimator->IsInState("Green")) << season->_footballAnimator->currentState();
}

// Names a scenario in which the coins fall one short of the pack price, so the test needs to set
// no price itself.
class SeasonPoorTest : public SeasonTabsTest {
 protected:
  SeasonPoorTest() : SeasonTabsTest("season-poor") {}
};

TEST_F(SeasonPoorTest, OneCoinBelowThePackPriceShowsTheAlertAndSendsNothing) {
  SeasonPage* season = OpenPage();
  ASSERT_NE(season, nullptr);
  Click(season->_openPack->gameObject());
  ASSERT_TRUE(Run([&] { return FrontIs(PopupType::AlertPopup); }, 120));
  EXPECT_EQ(Text(Controls(FrontPopup()).title.Get()), Loc("season.notEnoughCurrency"));
  // Leaves time for a wrongly sent purchase to reach the peer before its absence is checked.
  Settle();
  EXPECT_EQ(Requests("Packs/BuySeasonModePack"), 0u);
}

class SeasonEndingTest : public SeasonTabsTest {
 protected:
  SeasonEndingTest() : SeasonTabsTest("season-ending") {}
};

// The season's last seconds on the page: at 0 the player goes home and the
// season is dropped; the page opened again without it goes home at once.
TEST_F(SeasonEndingTest, TheEndOfTheSeasonSendsThePlayerHome) {
  SeasonPage* season = OpenPage();
  ASSERT_NE(season, nullptr);
  // From here on the server knows no season, so nothing brings the record back.
  client.Peer().Route("Season/GetSeason", peer::ScriptedAnswer::BadRequest({{"", {"season_not_active"}}}));
  // Seeing the countdown first proves that the page was really running, so going home afterwards
  // is due to the season's end and not to a failed opening.
  ASSERT_TRUE(Run([&] { return !Text(season->_timer.Get()).empty(); }, 120)) << "the countdown shows";
  // A longer limit than elsewhere, because the remaining seconds of the season have to run down
  // first.
  ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::Home; }, 900)) << "home at the end";
  EXPECT_EQ(Season()->ModelSimple(), nullptr);
  Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Season);
  // The player is already at home when the page is requested, so without this pause the wait below
  // could succeed before the page change has begun.
  RunSeconds(0.2);
  ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::Home; }, 120)) << "no season: home at once";
  EXPECT_FALSE(Tamvire::Game::Navigation::PageNavigatorManager::Instance()->IsLocked());
}

class SeasonNoPlayersTest : public SeasonTabsTest {
 protected:
  SeasonNoPlayersTest() : SeasonTabsTest("season-no-players") {}
};

// A season without its players: the page stays hidden until the team is
// asked from the start and answered, then shows the team tab.
TEST_F(SeasonNoPlayersTest, ThePageShowsOnlyAfterTheTeamArrives) {
  // The list is absent, not empty. That difference is what makes the page ask for the team before
  // showing itself.
  ASSERT_FALSE(Season()->ModelSimple()->Players);
  std::ifstream file(std::filesystem::path(HOCKEY_PEER_FIXTURES) / "Season/GetSeason.json");
  const std::string body{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(body.empty());
  auto held = peer::ScriptedAnswer::Json(200, body);
  // The peer receives the request but keeps the answer back until Release is called with the same
  // word, which keeps the loading state open long enough to look at.
  held.hold = "team";
  client.Peer().Route("Season/GetSeason", held);
  // Done just before the click, so the first recorded request below is the one made by the page.
  client.Peer().ClearRequests();
  Click(*banner->_banner);
  ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::Season; }, 120));
  SeasonPage* season = SeasonPage::Instance();
  ASSERT_NE(season, nullptr);
  ASSERT_TRUE(Run([&] { return Requests("Season/GetSeason") == 1u; }, 600));
  // Half a second with the request known to be sent and unanswered; a page that showed itself too
  // early would be visible by now.
  RunSeconds(0.5);
  EXPECT_FALSE(season->IsVisible()) << "hidden while the team loads";
  const auto asked = client.Peer().Requests("Season/GetSeason");
  // The opposite of the reload after a status push, which asks with needTeam false.
  EXPECT_NE(asked[0].body.find("\"needTeam\":true"), std::string::npos) << asked[0].body;
  EXPECT_NE(asked[0].body.find("\"fromStart\":true"), std::string::npos) << asked[0].body;
  client.Peer().Release("team");
  ASSERT_TRUE(Run([&] { return season->IsVisible(); }, 600));
  EXPECT_TRUE(Season()->ModelSimple()->Players);
  EXPECT_TRUE(season->_toggleTeam->isOn());
  ExpectBlock(*season, season->_blockTeam.Get());
  // The number of children drawn must match the players with a slot, so the page was filled from
  // the late answer and not merely shown.
  EXPECT_EQ(season->_lineUp->gameObject().Children().size(), SeasonPage::LineUp(*Season()->ModelSimple()).size());
}

// A season call failing with a code the controller does not know would leave
// the hidden page invisible: the failure shows it again.
TEST_F(SeasonNoPlayersTest, AFailedTeamLoadShowsThePageAgain) {
  client.Peer().Route("Season/GetSeason", peer::ScriptedAnswer::BadRequest({{"", {"internal_error"}}}));
  Click(*banner->_banner);
  ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::Season; }, 120));
  SeasonPage* season = SeasonPage::Instance();
  ASSERT_NE(season, nullptr);
  // At least one request rather than exactly one, since the test is about the page coming back and
  // not about how often it asks.
  ASSERT_TRUE(Run([&] { return Requests("Season/GetSeason") >= 1u; }, 600));
  Settle();
  EXPECT_TRUE(season->IsVisible());
}

class SeasonLeaderboardErrorTest : public SeasonTabsTest {
 protected:
  SeasonLeaderboardErrorTest() : SeasonTabsTest("season-leaderboard-error") {}
};

TEST_F(SeasonLeaderboardErrorTest, AFailedLeaderboardShowsNoRows) {
  SeasonPage* season = OpenPage();
  ASSERT_NE(season, nullptr);
  Click(season->_toggleLeaderboard->gameObject());
  // No rows will ever appear to wait for, so the request is the signal, and Settle then lets the
  // failure be handled.
  ASSERT_TRUE(Run([&] { return Requests("Season/GetLeaderboard") == 1u; }, 600));
  Settle();
  EXPECT_TRUE(season->TopTeams().empty());
  // The data and the scroll view are checked apart, as the view could keep rows while the page's
  // list is empty.
  EXPECT_EQ(season->_leaderboardScroll->RowCount(), 0);
}

class SeasonLongLadderTest : public SeasonTabsTest {
 protected:
  SeasonLongLadderTest() : SeasonTabsTest("season-long-ladder") {}
};

// 90 bots: 41 rows of two, the splitter, big cards for bots 83 to 89, the
// star splitter and bot 90.
TEST_F(SeasonLongLadderTest, TheLadderLaysOutPairsThenBigCards) {
  SeasonPage* season = OpenPage();
  ASSERT_NE(season, nullptr);
  Click(season->_toggleSeason->gameObject());
  // The card count of 90 shows that pairs, big cards and the last one all end up in the same list,
  // in addition to their places in the layout.
  ASSERT_TRUE(Run([&] { return season->Cards().size() == 90 && season->CentredCard() != nullptr; }, 600));
  engine::GameObject& ladder = season->_seasonContainer->gameObject();
  // 41 rows of two hold bots 1 to 82, so the last row must be full and a 42nd must not exist; bots
  // from 83 on stand alone.
  EXPECT_EQ(ladder.Find("Row41")->Children().size(), 2u);
  EXPECT_EQ(ladder.Find("Row42"), nullptr);
  EXPECT_NE(ladder.Find("Splitter"), nullptr);
  EXPECT_NE(ladder.Find("Big89"), nullptr);
  EXPECT_NE(ladder.Find("StarSplitter"), nullptr);
  // Index 2 is bot 3. The starting point follows the beaten bots in the same way however long the
  // ladder is.
  EXPECT_EQ(season->CentredCard(), season->Cards()[2].Get());
}

// Names a scenario in which the match against the bot is lost, while everything up to the press is
// as in the winning test.
class SeasonBotLossTest : public SeasonScreenTest {
 protected:
  SeasonBotLossTest() : SeasonScreenTest("season-bot-loss") {}
};

TEST_F(SeasonBotLossTest, ALostShootoutShowsTheScoreAndKeepsTheCardNext) {
  SeasonPage* ladder = OpenLadder();
  ASSERT_NE(ladder, nullptr);
  PressPlay(CardOf(*ladder, 3));
  ASSERT_TRUE(Run([&] { return FrontIs(PopupType::MatchWinLooseOlympPopup); }, 600));
  engine::GameObject& object = FrontPopup()->PopupObject();
  // A loss fills the popup's other score field, and the suffix shows that the shootout flag
  // reached the text.
  EXPECT_EQ(Text(Controls(FrontPopup()).loseTextField.Get()), "2 : 3Б");
  EXPECT_TRUE(object.Find("Popup/Holders/PenaltyBox")->activeSelf());
  EXPECT_FALSE(object.Find("Popup/Holders/BackWin")->activeSelf());
  // A defeat changes no progress: the card can be played again and the last bot passed is still 2.
  EXPECT_EQ(CardOf(*ladder, 3).ShownState(), CardState::Next);
  EXPECT_EQ(Season()->ModelSimple()->LastBotPassed, 2);
  EXPECT_FALSE(Tamvire::Game::Navigation::PageNavigatorManager::Instance()->IsLocked());
}

class SeasonBotErrorTest : public SeasonScreenTest {
 protected:
  SeasonBotErrorTest() : SeasonScreenTest("season-bot-error") {}
};

// The refusal must undo all that the press started: the waiting bar, the hidden play sign and the
// page lock. If one stayed, the player could not try again.
TEST_F(SeasonBotErrorTest, ARefusedMatchStopsTheBarAndUnlocksThePage) {
  SeasonPage* ladder = OpenLadder();
  ASSERT_NE(ladder, nullptr);
  Card& next = CardOf(*ladder, 3);
  PressPlay(next);
  ASSERT_TRUE(Run([&] { return !next.IsWaiting(); }, 600));
  EXPECT_EQ(client.Peer().Requests("Season/AttackBot").size(), 1u);
  EXPECT_TRUE(next._playGo->activeSelf());
  EXPECT_FALSE(Tamvire::Game::Navigation::PageNavigatorManager::Instance()->IsLocked());
  // Long enough for a result popup that comes late to show up; after a refusal none may be queued
  // at all.
  RunSeconds(1.5);
  for (auto* queued : PopupsManager::Instance()->Stack()) EXPECT_NE(queued->Type(), PopupType::MatchWinLooseOlympPopup);
  EXPECT_EQ(next.ShownState(), CardState::Next);
}

class SeasonNoSimpleTest : public SeasonScreenTest {
 protected:
  SeasonNoSimpleTest() : SeasonScreenTest("season-no-simple") {}
};

// The set-up has already waited for the first fetch, so the banners are final and can be checked
// at once.
TEST_F(SeasonNoSimpleTest, OnlyThe3X3BannerShows) {
  EXPECT_FALSE(banner->_banner->activeSelf());
  EXPECT_TRUE(banner->_banner3X3->activeSelf());
}

class Season3X3ExpiredTest : public SeasonScreenTest {
 protected:
  Season3X3ExpiredTest() : SeasonScreenTest("season-3x3-expired") {}
};

// A week end that stays expired reloads once at the expiry and then after a
// doubling delay, instead of at every second.
TEST_F(Season3X3ExpiredTest, AnExpiredWeekEndReloadsOnceThenBacksOff) {
  // The label stands at zero from the start, so the expiry has been noticed before the counting
  // begins.
  EXPECT_EQ(Text(banner->_timer3x3.Get()), GameTimer::GetGameTimeString(0));
  client.Peer().ClearRequests();
  // A reload clears the simple season until its answer comes; each one is
  // waited for until it reaches the server and is answered, with the
  // client's time held to real time while it travels, so a loaded machine
  // sees the same reloads as an idle one.
  const int frames = static_cast<int>(15 / hockey_test::ShellHarness::kFrame + 0.5);
  // Number of reloads seen so far. It tells AwaitAnswered which request to wait for, so that an
  // earlier answer is not taken for the current one.
  std::size_t started = 0;
  bool reloading = false;
  for (int i = 0; i < frames; ++i) {
    ASSERT_TRUE(client.AwaitAnswers());
    RunSeconds(hockey_test::ShellHarness::kFrame);
    const bool cleared = Season()->ModelSimple() == nullptr;
    // Only the step from present to missing counts. The season stays null for as long as a reload
    // is under way, and counting each such frame would wait for requests that were never sent.
    if (cleared && !reloading) {
      ASSERT_TRUE(AwaitAnswered("Season/GetSeason", ++started));
    }
    reloading = cleared;
  }
  const std::size_t reloads = client.Peer().Requests("Season/GetSeason").size();
  // With delays of 2, 4 and 8 seconds, a reload at the start is followed by others at about 2, 6
  // and 14, which makes four within the 15 seconds. One per second would give around fifteen, and
  // fewer than two would mean that it never tried again.
  EXPECT_GE(reloads, 2u);
  EXPECT_LE(reloads, 4u) << "2, 4 and 8 s apart, not one a second";
  EXPECT_TRUE(banner->_banner3X3->activeSelf());
}

}  // namespace
}  // namespace matches_test
