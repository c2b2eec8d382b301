/*
 * Exercises the olymp bot ladder through a signed-in client whose peer gives scripted answers: the
 * standing, a match from the press on play to the result popup, the reward pictures and the
 * purchase of tokens. A test opens the page, presses its controls, runs the client until a popup
 * or request appears, and then compares texts, active flags and recorded requests. Answers a test
 * replaces have to be routed before the page opens or the match starts. Derived fixtures change
 * just the scenario, which sets the tokens, the standing and the match result. The reward holder
 * is also tested on an object of its own, without the ladder page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "city/olymp/NewOlympPage.h"
#include "city/olymp/OlympRewardCards.h"
#include "common/olymp/OlympPayTokensPopup.h"
#include "common/olymp/OlympRewardsHolder.h"
#include "data/records/CardDto.h"
#include "data/records/PackDto.h"
#include "data/records/PlayerDto.h"
#include "data/records/PresidentDto.h"
#include "data/records/city/NewOlympDto.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextCase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "game/city/NewOlympController.h"
#include "matches/season/OlympRewardHolderView.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/AnimatedPopup.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GlobalEventTypes.h"
#include "shell/settings/UISettings.h"
#include "team/renderers/ConsumablesIconRenderer.h"
#include "team/renderers/PlayerRenderer.h"
#include "tests/city/SignedInClientTest.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

namespace city_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::UISettings;
using Tamvire::Game::Controllers::NewOlympController;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Popups::IPopup;
using Tamvire::Game::Popups::OlympPayTokensPopup;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::OlympRewardsHolder;
using Tamvire::Game::Views::Pages::NewOlympPage;
using Network::Data::ResultModels::Dtos::OlympBotDto;
using Network::Data::ResultModels::Dtos::OlympBotRewardType;
using Network::Data::ResultModels::Dtos::OlympRewardDto;
using Tamvire::Game::Views::Renderers::ConsumablesIconRenderer;
using Tamvire::Game::Views::Renderers::PlayerRenderer;
namespace OlympRewardCards = Tamvire::Game::Views::OlympRewardCards;

// The signed-in client on the olymp bot ladder page, in a scenario.
class NewOlympPageTest : public SignedInClientTest {
 protected:
  // The scenario has to be known at construction, because the base class gets it here, before
  // SetUp runs. Derived fixtures pass their scenario name through this constructor.
  explicit NewOlympPageTest(std::string scenario = {}) : SignedInClientTest(std::move(scenario)) {}
  // A fatal assertion in the base SetUp returns from that function alone, so the failure has to be
  // checked here before the game root is used.
  void SetUp() override {
    SignedInClientTest::SetUp();
    if (HasFatalFailure()) return;
    ladder = Tamvire::Game::GameRoot::Instance()->GetController<NewOlympController>();
    ASSERT_NE(ladder, nullptr);
  }
  // Sets page, which is null until this has run, so tests call it before they read any view. The
  // page object can exist before it is active or before the standing has arrived, hence the wait
  // for both. The half second after that gives the page time to go on before the test reads it.
  void Open() {
    GotoAndSettle(NavigationPageTypes::NewOlymp, "Olymp/GetOlympLeaderboard");
    if (HasFatalFailure()) return;
    page = engine::GameObject::FindObjectOfType<NewOlympPage>(true);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Run([&] { return page->gameObject().activeInHierarchy() && ladder->Model != nullptr; }, 300));
    RunSeconds(0.5);
  }

  NewOlympController* ladder = nullptr;
  NewOlympPage* page = nullptr;
};

// The scenario stands at place 12 with 3 of 5 tokens, so bot 13 is next. One win has to move both
// figures: the tokens go to 2/5 and the bot to Level 14.
TEST_F(NewOlympPageTest, ShowsTheStandingAndPlaysTheNextBotOnce) {
  Open();
  EXPECT_EQ(Text(page->_tokensAvailable), "3/5");
  EXPECT_EQ(Text(page->_place), ZRTools::Localization::LocaleManager::Instance().GetText("game.olymp.leaderboard.title", {12}));
  EXPECT_EQ(Text(page->_botName), "Level 13");
  EXPECT_EQ(Text(page->_rewardDescr), Loc("game.olymp.reward.player"));
  EXPECT_TRUE(page->_content->activeSelf());
  EXPECT_FALSE(page->_onTop->activeSelf());
  EXPECT_TRUE(page->_tokenTimer->gameObject().parent()->activeSelf());
  // Rows are pooled one to a leaderboard entry. Pool indexes and object names count from 0 while
  // the shown number counts from 1, so index 0 is named Item #0 and reads 1.
  ASSERT_EQ(ladder->Leaderboard->size(), page->Pool().size());
  EXPECT_EQ(page->Pool()[0]->gameObject().name(), "Item #0");
  EXPECT_EQ(Text(page->Pool()[0]->_number), "1");

  // Two presses within 0.3 s start one match; the bar runs with the
  // navigation locked.
  ASSERT_TRUE(page->_play->gameObject().activeInHierarchy());
  Press(page->_play->gameObject());
  // One step between the presses makes them two separate inputs; without it the second might not
  // count as a press of its own.
  client.Driver().Step(1);
  Press(page->_play->gameObject());
  client.Driver().Step(1);
  EXPECT_TRUE(page->MatchRunning());
  EXPECT_TRUE(Locked());
  EXPECT_TRUE(page->_animButton._animGo->activeSelf());
  const float width = page->_animButton._animMask->sizeDelta().x;
  // The bar runs on real time, so a loaded machine may have moved it a
  // little in these two frames; it has not run for long.
  EXPECT_GT(width, NewOlympPage::MaskWidth * 0.75f) << "the bar starts full";
  EXPECT_LE(width, NewOlympPage::MaskWidth);
  ASSERT_TRUE(Run([&] { return Shown(PopupType::MatchWinLooseOlympPopup) != nullptr; }, 900));
  // Counted once the result is up, so a second request sent while the bar ran would make this 2.
  EXPECT_EQ(client.Peer().Requests("Olymp/AttackOlympBot").size(), 1u);

  IPopup* popup = Shown(PopupType::MatchWinLooseOlympPopup);
  auto& controls = popup->As<BasePopup>()->_basePopupControls;
  EXPECT_EQ(controls.title->text(), engine::TextCase::ToUpper(Loc("game.main.matchcompletepopup.wintitle")));
  EXPECT_EQ(Text(controls.winTextField.Get()), "4 : 2");
  // A win without a shootout shows the two win holders and leaves the penalty box off. The
  // shootout loss further down checks the opposite set.
  EXPECT_TRUE(HolderOn(popup, "FullBackWin"));
  EXPECT_TRUE(HolderOn(popup, "BackWin"));
  EXPECT_FALSE(HolderOn(popup, "PenaltyBox"));
  EXPECT_FALSE(HolderOn(popup, "Rating1"));
  // The reward line shows the granted player; its tap closes the popup.
  auto* line = popup->PopupObject().GetComponentInChildren<Tamvire::Game::Views::OlympRewardHolderView>(true);
  ASSERT_NE(line, nullptr);
  // 16 is the reward type that the scripted answer with a player record also carries further down.
  EXPECT_EQ(line->ShownKind(), std::optional<int>(16));
  EXPECT_TRUE(line->RewardsHolder._playerFrame->activeSelf());
  EXPECT_EQ(line->RewardsHolder._playerFrame->GetComponentInChildren<PlayerRenderer>(true), nullptr)
      << "a player reward without the player's record shows no card";
  ASSERT_TRUE(static_cast<bool>(line->Click));
  // The standing of the answer is on the page: the next bot, one token less.
  EXPECT_EQ(Text(page->_tokensAvailable), "2/5");
  EXPECT_EQ(Text(page->_botName), "Level 14");
  // The popup can appear while the bar is still running. The navigation lock belongs to the
  // running match, so it is checked after the match has ended and not as soon as the popup shows.
  ASSERT_TRUE(Run([&] { return !page->MatchRunning(); }, 300));
  EXPECT_FALSE(Locked());
  EXPECT_TRUE(page->_play->gameObject().activeInHierarchy());
}

// The rows grow in one after another when the page opens; a background
// reload fills them again without a second entry.
TEST_F(NewOlympPageTest, RowsEnterWhenThePageOpensOnly) {
  // Navigates directly and not through Open, which settles the page and would let the entry finish
  // before the first sample.
  Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::NewOlymp);
  // Gives the page once its pool matches the leaderboard in size, and null before that, so the
  // scales are never read from a half-filled list.
  auto rows = [&] {
    auto* found = engine::GameObject::FindObjectOfType<NewOlympPage>(true);
    return found && ladder->Leaderboard && found->Pool().size() == ladder->Leaderboard->size() ? found : nullptr;
  };
  auto scale = [](const auto& row) { return row->gameObject().localScale().x; };
  bool lastSeenGrowing = false;
  bool firstDoneFirst = false;
  // Samples the scales as the client runs. Rows may stand at full scale before their entry starts,
  // so the wait cannot end until the last row has been seen below 1. With the first row at 1 and
  // the last at 0.4 both flags are set; the wait then ends when all rows reach 1. Fewer than two
  // rows cannot show an order and keep it waiting.
  ASSERT_TRUE(Run([&] {
    NewOlympPage* shown = rows();
    if (!shown || shown->Pool().size() < 2) return false;
    const auto& pool = shown->Pool();
    if (scale(pool.back()) < 1) {
      lastSeenGrowing = true;
      if (scale(pool.front()) >= 1) firstDoneFirst = true;
    }
    return lastSeenGrowing && std::all_of(pool.begin(), pool.end(), [&](const auto& row) { return scale(row) >= 1; });
  }, 600));
  EXPECT_TRUE(firstDoneFirst) << "the top row has entered while the last still grows";
  page = rows();
  ASSERT_NE(page, nullptr);
  // The entry and the requests of the opening have to be over first; otherwise they would be taken
  // for effects of the reload below.
  ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound, [this] { SyncClock(); }));

  const std::size_t loads = client.Peer().Requests("Olymp/GetUsersOlymp").size();
  // The unpause event stands in for the background reload. The wait below ends when the peer has
  // recorded one more standing request than before.
  ZRTools::EventsSystem::EventsManager::Instance().Call(Tamvire::Game::GlobalEventTypes::GameUnpaused);
  // Keeps the lowest scale seen in any sample until the reload has settled. Looking at the end
  // state alone would miss an entry that had already finished: a row that dipped to 0.4 and
  // returned to 1 still leaves 0.4 here.
  float smallest = 1;
  ASSERT_TRUE(Run([&] {
    for (const auto& row : page->Pool()) smallest = std::min(smallest, scale(row));
    return client.Peer().Requests("Olymp/GetUsersOlymp").size() > loads;
  }, 600));
  ASSERT_TRUE(client.RunUntilSettled(hockey_test::ShellHarness::kRealTimeBound, [&] {
    SyncClock();
    for (const auto& row : page->Pool()) smallest = std::min(smallest, scale(row));
  }));
  RunSeconds(0.1);
  for (const auto& row : page->Pool()) smallest = std::min(smallest, scale(row));
  // An exact comparison works because the minimum starts at 1 and changes only when a row is
  // smaller.
  EXPECT_EQ(smallest, 1.0f) << "a reload in the background plays no entry";
}

// A granted reward draws the team page's picture of the record its type
// names; a reward without that record shows none.
TEST_F(NewOlympPageTest, AGrantedRewardShowsTheCardOfItsRecord) {
  using Type = OlympBotRewardType;
  namespace Dtos = JQW::Application::Managers::DTOs;
  // The reward holds a player, a president and a card at the same time, so the picture shown can
  // depend on the reward type alone. Contract and Gold have to show none although all three
  // records are present.
  OlympRewardDto reward;
  reward.Player = std::make_shared<Dtos::PlayerDto>();
  reward.President = std::make_shared<Dtos::PresidentDto>();
  reward.Cards->push_back(std::make_shared<Dtos::CardDto>());
  struct Case {
    Type type;
    bool person;
    bool item;
  };
  auto root = engine::GameObject::Create("Reward");
  root->AddComponent<engine::RectTransform>()->sizeDelta({200, 200});
  // One holder serves all cases, so the counts also prove replacement. Doctor follows Player in
  // the same frame and must leave one picture there, not two.
  OlympRewardsHolder holder = OlympRewardsHolder::Build(*root);
  for (const Case& c : {Case{Type::Player, true, false}, Case{Type::Doctor, true, false},
                        Case{Type::Card, false, true}, Case{Type::Contract, false, false},
                        Case{Type::Gold, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    OlympBotDto bot;
    bot.RewardType = c.type;
    // Fill comes before Show in each round: it switches the holder to the block of the new type,
    // and Show then deals with the picture of the record.
    holder.Fill(bot, &reward);
    OlympRewardCards::Show(holder, bot, reward);
    RunSeconds(0.05);  // lets the replaced pictures go
    EXPECT_EQ(holder._playerFrame->GetComponentsInChildren<PlayerRenderer>(true).size(), c.person ? 1u : 0u);
    EXPECT_EQ(holder._consumable->GetComponentsInChildren<ConsumablesIconRenderer>(true).size(), c.item ? 1u : 0u);
  }
  // The object was created by the test and belongs to no page, so the test has to remove it.
  engine::DestroyImmediate(root);
}

TEST_F(NewOlympPageTest, TheResultPopupShowsTheGrantedPlayersCard) {
  // Replaces the scenario's match answer, so it has to be in place before play is pressed. Unlike
  // the first test, this answer includes the player's record, and the same frame must now contain
  // a card.
  client.Peer().Route("Olymp/AttackOlympBot", peer::ScriptedAnswer::Json(200, R"({"IsWin": true, "Goals": 2,
      "GoalsPassed": 1, "BotReward": {"LogoId": 7, "FootballPower": 1850, "RewardType": 16, "Rarity": 4},
      "OlympRewardDto": {"Player": {"StaticId": 2001, "Rarity": 4}}})"));
  Open();
  Click(page->_play->gameObject());
  ASSERT_TRUE(Run([&] { return Shown(PopupType::MatchWinLooseOlympPopup) != nullptr; }, 900));
  auto* line = Shown(PopupType::MatchWinLooseOlympPopup)
                   ->PopupObject()
                   .GetComponentInChildren<Tamvire::Game::Views::OlympRewardHolderView>(true);
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->RewardsHolder._playerFrame->activeSelf());
  EXPECT_NE(line->RewardsHolder._playerFrame->GetComponentInChildren<PlayerRenderer>(true), nullptr);
}

// A refusal neither cuts the bar short nor opens the result popup. The lock still holds after 5 s
// and is gone 1.5 s later, so the bar's own end releases the page, not the answer.
TEST_F(NewOlympPageTest, ARefusedMatchLetsTheBarRunOut) {
  client.Peer().Route("Olymp/AttackOlympBot", peer::ScriptedAnswer::BadRequest({{"", {"no_tokens"}}}));
  Open();
  Click(page->_play->gameObject());
  // Checked straight after the click: the match counts as running from the press and does not wait
  // for the peer.
  ASSERT_TRUE(page->MatchRunning());
  RunSeconds(5);
  EXPECT_TRUE(Locked());
  RunSeconds(1.5);
  EXPECT_FALSE(page->MatchRunning());
  EXPECT_FALSE(Locked());
  EXPECT_TRUE(page->_play->gameObject().activeInHierarchy());
  EXPECT_EQ(Shown(PopupType::MatchWinLooseOlympPopup), nullptr);
}

TEST_F(NewOlympPageTest, APastTokenTimeIsAskedForAgainAfterAGrowingWait) {
  // Each load returns a token time that has already passed, so the page has reason to ask again
  // after every answer. Over 10 s a retry each second would send about ten requests; a wait that
  // grows keeps it to between one and three.
  client.Peer().Route("Olymp/GetUsersOlymp", peer::ScriptedAnswer::Json(200, R"({"Place": 12, "LastBotPassed": 12,
      "MaxTokensCount": 5, "CurrentTokensCount": 3, "NextTokenTime": "@utc-60", "TokenPriceInGold": 20})"));
  Open();
  // Taken after Open, so the loads that opened the page are left out of the difference.
  const std::size_t loads = client.Peer().Requests("Olymp/GetUsersOlymp").size();
  RunSeconds(10);
  const std::size_t reloads = client.Peer().Requests("Olymp/GetUsersOlymp").size() - loads;
  EXPECT_GE(reloads, 1u) << "the past token time is asked for again";
  EXPECT_LE(reloads, 3u) << "not once per second";
}

// The answer carries a pack and leaves out the standing. The pack popup comes up while the result
// popup can still be found, and the page keeps its former bot because there is nothing to replace
// it with.
TEST_F(NewOlympPageTest, AWonPackIsRevealed) {
  client.Peer().Route("Olymp/AttackOlympBot", peer::ScriptedAnswer::Json(200, R"({"IsWin": true, "Goals": 3,
      "GoalsPassed": 2, "IsBullites": true,
      "BotReward": {"LogoId": 7, "FootballPower": 1850, "RewardType": 4096},
      "OlympRewardDto": {"Currency": {"Gold": 30}, "Pack": {"Name": "Red", "Type": 3, "Cards": []}}})"));
  Open();
  Click(page->_play->gameObject());
  ASSERT_TRUE(Run([&] { return Shown(PopupType::OpenedStaffPackPopup) != nullptr; }, 900));
  IPopup* result = Shown(PopupType::MatchWinLooseOlympPopup);
  ASSERT_NE(result, nullptr);
  // IsBullites is set in this answer, and the score gets a suffix after the goals; the plain 4 : 2
  // win in the first test has none.
  EXPECT_EQ(Text(result->As<BasePopup>()->_basePopupControls.winTextField.Get()), "3 : 2\xD0\x91");
  EXPECT_EQ(Text(page->_botName), "Level 13") << "an answer without a standing keeps the page's";
}

// Runs without a signed-in client: the UI system and one object with a rect are all the holder is
// given.
TEST(OlympRewardsHolderTest, FillsOneHolderPerRewardType) {
  engine::UiSystem::Install();
  auto root = engine::GameObject::Create("Reward");
  root->AddComponent<engine::RectTransform>();
  OlympRewardsHolder holder = OlympRewardsHolder::Build(*root);
  OlympBotDto bot;
  // The two amounts differ so that a type reading the wrong field is noticed. Gold must give 40,
  // and the other amount types all take Money and give 300.
  bot.Money = 300;
  bot.Gold = 40;
  using Type = OlympBotRewardType;
  // Pairs each amount type with the slot it lights. The order matters: ExcTokenBranch2 has to stay
  // last, because the checks after the loop read the career currency slot it leaves lit.
  const std::pair<Type, OlympRewardsHolder::Slot*> amounts[] = {
      {Type::Money, &holder._money},           {Type::Gold, &holder._gold},
      {Type::CityTokens, &holder._tokens},     {Type::CityOlympCurrency, &holder._cityOlympCur},
      {Type::CityVouchers, &holder._vouchers}, {Type::PartyMaterial, &holder._partyMaterial},
      {Type::Exp, &holder._partyExp},          {Type::SoloTokens, &holder._soloTokens},
      {Type::ExcTokenBranch2, &holder._careerCurrency}};
  for (const auto& [type, slot] : amounts) {
    bot.RewardType = type;
    const std::string expected = type == Type::Gold ? "40" : "300";
    // This form returns the amount as text for the caller to place, while the slot's own label
    // stays empty.
    EXPECT_EQ(holder.Fill(bot, nullptr), expected) << static_cast<int>(type);
    EXPECT_TRUE(slot->icon->activeSelf()) << static_cast<int>(type);
    EXPECT_EQ(Text(slot->amount), "") << "a preview shows no amount";
    EXPECT_FALSE(holder._consumable->activeSelf());
  }
  EXPECT_EQ(Text(holder._careerCurrencyIcon), "CareerTokens2");
  bot.RewardType = Type::BluePack;
  EXPECT_EQ(holder.Fill(bot, nullptr), Loc("game.olymp.reward.bluePack"));
  EXPECT_TRUE(holder._bluePack.icon->activeSelf());
  EXPECT_FALSE(holder._careerCurrency.icon->activeSelf()) << "every fill hides the former";
  bot.RewardType = Type::Doctor;
  EXPECT_EQ(holder.Fill(bot, nullptr), Loc("game.olymp.reward.staff"));
  EXPECT_TRUE(holder._playerFrame->activeSelf());
  // An unknown type leaves the block empty, with a warning.
  bot.RewardType = static_cast<Type>(3);
  // The former fill lit the player frame for Doctor, so this also proves that an unknown type
  // still clears what was shown before.
  EXPECT_EQ(holder.Fill(bot, nullptr), "");
  EXPECT_FALSE(holder._playerFrame->activeSelf());

  // The one-amount form of the city olymp and the 3x3 season.
  EXPECT_EQ(holder.Fill(Type::CityVouchers, 7), "7");
  // Unlike the form that takes a bot, this one writes the amount into the slot's label as well as
  // returning it.
  EXPECT_EQ(Text(holder._vouchers.amount), "7");
  EXPECT_EQ(holder.Fill(Type::BluePack, 7), "") << "not an amount reward";

  // A level-7 player preview: two stars in the second colour.
  bot.RewardType = Type::Player;
  // Stars come five to a colour. Level 7 uses up the first five and has two left, so two stars are
  // lit in the colour at index 1.
  bot.PlatinumStudyLevel = 7;
  holder.Fill(bot, nullptr);
  int lit = 0;
  // Unlit stars stay in the list as inactive objects, so they are skipped and their colour is not
  // checked.
  for (const auto& star : holder._playerStars) {
    if (!star->gameObject().activeSelf()) continue;
    ++lit;
    EXPECT_EQ(star->color(), UISettings::PlatinumStudyColors[1]);
  }
  EXPECT_EQ(lit, 2);
  // The pair is the colour step, counted from 1, and the number of stars lit in it. Level 5 still
  // fills step 1 and does not open step 2; level 12 is 5 + 5 + 2, which gives step 3 with two
  // stars. Level 0 has neither.
  EXPECT_EQ(OlympRewardsHolder::StudyStars(0), std::make_pair(0, 0));
  EXPECT_EQ(OlympRewardsHolder::StudyStars(5), std::make_pair(1, 5));
  EXPECT_EQ(OlympRewardsHolder::StudyStars(12), std::make_pair(3, 2));
  engine::DestroyImmediate(root);
}

class NewOlympLossTest : public NewOlympPageTest {
 protected:
  NewOlympLossTest() : NewOlympPageTest("olymp-loss") {}
};

// A loss writes its score to loseTextField, not winTextField. The penalty box goes with the
// shootout, and BackWin must stay off.
TEST_F(NewOlympLossTest, AShootoutLossShowsTheLossHolders) {
  Open();
  Click(page->_play->gameObject());
  ASSERT_TRUE(Run([&] { return Shown(PopupType::MatchWinLooseOlympPopup) != nullptr; }, 900));
  IPopup* popup = Shown(PopupType::MatchWinLooseOlympPopup);
  auto& controls = popup->As<BasePopup>()->_basePopupControls;
  EXPECT_EQ(controls.title->text(), engine::TextCase::ToUpper(Loc("game.main.matchcompletepopup.loosetitle")));
  EXPECT_EQ(Text(controls.loseTextField.Get()), "2 : 3\xD0\x91");
  EXPECT_TRUE(HolderOn(popup, "PenaltyBox"));
  EXPECT_TRUE(HolderOn(popup, "FullBackLoose"));
  EXPECT_FALSE(HolderOn(popup, "BackWin"));
  EXPECT_EQ(Text(page->_botName), "Level 13") << "the same bot comes next";
}

class NewOlympTopTest : public NewOlympPageTest {
 protected:
  NewOlympTopTest() : NewOlympPageTest("olymp-top") {}
};

// The page shows either the next bot or the top block, never both; the first test checks the same
// two flags the other way round.
TEST_F(NewOlympTopTest, TheLastBotBeatenShowsTheTopBlock) {
  Open();
  EXPECT_FALSE(page->_content->activeSelf());
  EXPECT_TRUE(page->_onTop->activeSelf());
}

class NewOlympNoTokensTest : public NewOlympPageTest {
 protected:
  NewOlympNoTokensTest() : NewOlympPageTest("olymp-no-tokens") {}
};

// Follows the whole way to a purchase: play opens the notice, its yes button leads to the token
// chooser, and the chooser's yes button sends the request.
TEST_F(NewOlympNoTokensTest, NoTokensLeadsToThePurchase) {
  Open();
  EXPECT_EQ(Text(page->_tokensAvailable), "0/5");
  Click(page->_play->gameObject());
  ASSERT_TRUE(Run([&] { return Shown(PopupType::NotEnoughTokensOlympPopup) != nullptr; }, 300));
  // Without a token the press must stop at the notice and leave the match unstarted.
  EXPECT_FALSE(page->MatchRunning());
  RunSeconds(0.5);
  IPopup* notEnough = Shown(PopupType::NotEnoughTokensOlympPopup);
  // The notice is destroyed while the test still refers to it. The handle turns false when that
  // happens, whereas a plain pointer would dangle.
  engine::Handle<engine::GameObject> noticeObject(&notEnough->PopupObject());
  auto* noticeAnimation = noticeObject->GetComponent<Tamvire::Game::Popups::AnimatedPopup>();
  ASSERT_NE(noticeAnimation, nullptr);
  Click(notEnough->As<BasePopup>()->_basePopupControls.yesButton->gameObject());
  // The notice leaves the stack at once and plays its hide before it goes.
  for (IPopup* inStack : PopupsManager::Instance()->Stack()) {
    EXPECT_NE(inStack->Type(), PopupType::NotEnoughTokensOlympPopup);
  }
  // Leaving the stack does not destroy the object. This has to hold before the animation component
  // is read, since that plain pointer is valid just as long as the notice exists.
  ASSERT_TRUE(noticeObject);
  EXPECT_TRUE(noticeAnimation->IsHiding());
  ASSERT_TRUE(Run([&] { return !noticeObject; }, 300));
  ASSERT_TRUE(Run([&] { return Shown(PopupType::OlympPayTokentsPopup) != nullptr; }, 300));
  RunSeconds(0.5);
  IPopup* popup = Shown(PopupType::OlympPayTokentsPopup);
  // With 0 tokens the gray holder is on and the green one off.
  EXPECT_TRUE(popup->PopupObject().Find("Popup/TokenHolders/TokensGray")->activeSelf());
  EXPECT_FALSE(popup->PopupObject().Find("Popup/TokenHolders/TokensGreen")->activeSelf());
  auto* chooser = popup->PopupObject().GetComponent<OlympPayTokensPopup>();
  ASSERT_NE(chooser, nullptr);
  // The chooser starts at 1, so one press on plus gives 2, and that count alone is the body of the
  // request, with no price beside it.
  EXPECT_EQ(chooser->Count(), 1);
  Click(chooser->_plus->gameObject());
  EXPECT_EQ(chooser->Count(), 2);
  Click(popup->As<BasePopup>()->_basePopupControls.yesButton->gameObject());
  // Waiting for a recorded request also guarantees that the list is not empty when its last entry
  // is read below.
  ASSERT_TRUE(Run([&] { return !client.Peer().Requests("Olymp/BuyTokens").empty(); }, 300));
  EXPECT_EQ(client.Peer().Requests("Olymp/BuyTokens").back().body, "2");
}

}  // namespace
}  // namespace city_test
