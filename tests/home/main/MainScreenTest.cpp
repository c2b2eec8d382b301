/*
 * Checks the main screen of a signed-in client: its header figures, energy refresh and purchase,
 * power updates, registration countdown, enemy card and decoration. A test changes the team's
 * data, fires a timer or settings event, pushes a hub message or clicks, then steps frames and
 * reads the labels and controls back. Server answers are scripted on the peer, whose request log
 * shows what was asked and how often. Counters and bars move over several frames, so final figures
 * are read after a wait and intermediate ones after a couple of frames.
 */
#include <string>

#include "game/account/SettingsNewsController.h"
#include "game/city/CityController.h"
#include "game/competitions/RegularCupsController.h"
#include "data/records/EnemyTeamDto.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/progression/ShopController.h"
#include "progression/popups/RestoreEnergyPopup.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "tests/home/main/MainScreenTestSupport.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/utils/MathUtils.h"
#include "tests/team/NumberIcon.h"

namespace shell_main_test {
namespace {

using Tamvire::Game::PopupType;
using Tamvire::Game::Popups::PopupsManager;
using ZRTools::EventsSystem::EventsManager;
using Message = Tamvire::Game::Views::MainScreen::UpdateTeamPowerMessage;

std::string Text(const engine::Handle<engine::Label>& label) { return label ? label->text() : "<none>"; }
std::string Text(const engine::Handle<Tamvire::Game::UI::Components::TextIconControl>& panel) {
  return panel ? Text(panel->_label) : "<none>";
}

TEST_F(MainScreenTest, StartWritesTheHeaderAtOnceAndLaterChangesCount) {
  EXPECT_EQ(Text(Screen().teamName), "Ice Wolves");
  EXPECT_EQ(Text(Screen().coinsPanel), "48250");
  EXPECT_EQ(Text(Screen().goldPanel), "320");
  EXPECT_EQ(Text(Screen().energyPanel), "<b>37</b>/<size=27>100</size>");
  EXPECT_FLOAT_EQ(Screen().energyProgressBar->fillAmount(), 0.37f);
  // The gloss is measured against its parent's real width, so the expected value follows the
  // layout and holds no fixed number.
  const float barWidth = engine::RectTransform::Of(Screen().energyProgressBarGloss->gameObject().parent())->rect().width;
  EXPECT_FLOAT_EQ(Screen().energyProgressBarGloss->sizeDelta().x, MainScreen::GlossWidth(barWidth, 0.37f));
  // No tweener yet: the first figures were written directly, while the later change further down
  // has to count.
  EXPECT_FALSE(Screen().coinsPanel->TextTweener1());
  EXPECT_TRUE(Screen().NeedUpdateEnergy());
  number_icon_test::ExpectIconBeside(Screen().mediaPower.Get(), "media power");
  number_icon_test::ExpectIconBeside(Screen().footballPower.Get(), "football power");
  number_icon_test::ExpectIconBeside(Screen().courage.Get(), "courage");

  // 48250 + 150 gives the 48400 expected below. Two frames later the counter must still be on its
  // way, and after Seconds(1.5f), which is 68 frames, it must have arrived.
  Team().AddCoins(150, 1, true);
  Team().UpdateEnergyValue(60);
  Client().Driver().Step(2);
  EXPECT_NE(Text(Screen().coinsPanel), "48400") << "the counter counts up, it does not jump";
  EXPECT_LT(Screen().energyProgressBar->fillAmount(), 0.6f);
  Seconds(1.5f);
  EXPECT_EQ(Text(Screen().coinsPanel), "48400");
  EXPECT_EQ(Text(Screen().energyPanel), "<b>60</b>/<size=27>100</size>");
  EXPECT_FLOAT_EQ(Screen().energyProgressBar->fillAmount(), 0.6f);
  EXPECT_FLOAT_EQ(Screen().energyProgressBarGloss->sizeDelta().x, MainScreen::GlossWidth(barWidth, 0.6f));
}

TEST(MainScreenGloss, WidthFollowsTheBarAndNeverGoesBelowZero) {
  struct Row {
    float ratio;
    float width;
  };
  // For this bar of 360 the widths fit 350 * ratio - 30, held at zero. A ratio of 0.5 gives 145
  // and 1 gives 320, while 0.05 would give -12.5 and 0.0857 about -0.005, so both come out as 0.
  for (const Row& row : {Row{0, 0}, Row{0.05f, 0}, Row{0.0857f, 0}, Row{0.5f, 145}, Row{1, 320}}) {
    EXPECT_NEAR(Tamvire::Game::Views::MainScreen::GlossWidth(360, row.ratio), row.width, 0.01f) << row.ratio;
  }
}

TEST_F(MainScreenTest, EnergyBelowMaximumIsRefreshedOnEveryOtherMinute) {
  // One answer for each of the two requests expected. Both return 99, one below the maximum, so
  // the need to refresh remains after the answer.
  Client().Peer().Script("Energy/UpdateEnergy", {peer::ScriptedAnswer::Json(200, "99"),
                                                 peer::ScriptedAnswer::Json(200, "99")});
  Team().UpdateEnergyValue(99);
  // Drops what was asked before this point, so that the counts below belong to the minute ticks.
  Client().Peer().ClearRequests();
  for (int minute = 0; minute < 3; ++minute) {
    EventsManager::Instance().Call(GameTimer::TikTakMinuteEvent);
    Client().Driver().Step(2);
    // The result is not asserted on purpose. With requests on the first and third ticks, the
    // second tick waits for a count of 2 that does not come and runs out its 200 frames; the total
    // after the loop decides.
    StepUntil([&] { return Client().Peer().Requests("Energy/UpdateEnergy").size() == (minute == 0 ? 1u : 2u); }, 200);
    // The answer has to be in before the next tick, or that tick would meet a request still under
    // way.
    ASSERT_TRUE(StepUntil([&] { return Client().Answered(); }));
  }
  Client().Driver().Step(5);
  EXPECT_EQ(Client().Peer().Requests("Energy/UpdateEnergy").size(), 2u);
  // The iteration counts ticks and not requests: three ticks, two requests.
  EXPECT_EQ(Screen().Iteration(), 3);
  EXPECT_EQ(Team().TeamData()->energy(), 99);

  Team().UpdateEnergyValue(100);
  Client().Driver().Step(2);
  EXPECT_FALSE(Screen().NeedUpdateEnergy());
  EventsManager::Instance().Call(GameTimer::TikTakMinuteEvent);
  Client().Driver().Step(5);
  EXPECT_EQ(Client().Peer().Requests("Energy/UpdateEnergy").size(), 2u);
}

// Adds the refill button and its offer. The energy starts at the signed-in 37 of 100, so the offer
// opens unless a test raises it first.
class MainScreenRefillTest : public MainScreenTest {
 protected:
  engine::GameObject& RefillButton() { return Screen().fillEnergyButton->gameObject(); }
  std::size_t OpenPopups() { return PopupsManager::Instance()->Stack().size(); }
  // Opens the offer and answers yes, through the pointer.
  void BuyFullRestore() {
    // A failed ASSERT in this helper ends the helper and not the test that called it; the caller's
    // own checks then fail in turn.
    Click(RefillButton());
    Seconds(0.5f);
    ASSERT_EQ(OpenPopups(), 1u);
    // The cast tests the popup's class and the next check its type value, as the pay button is
    // reached through the class.
    auto* popup =
        dynamic_cast<Tamvire::Game::Views::Popups::RestoreEnergyPopup*>(PopupsManager::Instance()->GetCurrentPopup());
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Type(), PopupType::RestoreEnergyPopup);
    ASSERT_TRUE(popup->_pay);
    Click(popup->_pay->gameObject());
  }
};

TEST_F(MainScreenRefillTest, FullEnergyOpensNothing) {
  Team().UpdateEnergyValue(100);
  Client().Driver().Step(2);
  Click(RefillButton());
  Seconds(0.5f);
  EXPECT_EQ(OpenPopups(), 0u);
}

TEST_F(MainScreenRefillTest, AFullRestoreIsBoughtForGold) {
  // The mode is static and outlives a test, so it is reset here. Otherwise the Normal expected at
  // the end could be left over from an earlier purchase.
  Tamvire::Game::Views::Popups::RestoreEnergyPopup::mode =
      Tamvire::Game::Views::Popups::RestoreEnergyPopup::Mode::NotInitiated;
  // The answer is built in a lambda because its hold has to be set. The peer keeps it back until
  // Release("buy"), which gives the test time to see the button disabled.
  Client().Peer().Script("Energy/BuyEnergy", {[] {
                           auto answer = peer::ScriptedAnswer::Json(200, "100");
                           answer.hold = "buy";
                           return answer;
                         }()});
  BuyFullRestore();
  ASSERT_TRUE(StepUntil([&] { return Client().Peer().Requests("Energy/BuyEnergy").size() == 1u; }, 200));
  EXPECT_FALSE(Screen().fillEnergyButton->interactable()) << "the button waits for the answer";
  Client().Peer().Release("buy");
  ASSERT_TRUE(StepUntil([&] { return Team().TeamData()->energy() == 100; }, 400));
  EXPECT_TRUE(Screen().fillEnergyButton->interactable());
  EXPECT_EQ(Tamvire::Game::Views::Popups::RestoreEnergyPopup::mode,
            Tamvire::Game::Views::Popups::RestoreEnergyPopup::Mode::Normal);
  // The energy in the data is 100 already, but the label still has to count up to it.
  Seconds(1.5f);
  EXPECT_EQ(Text(Screen().energyPanel), "<b>100</b>/<size=27>100</size>");
}

TEST_F(MainScreenRefillTest, AFailedPurchaseKeepsTheEnergyAndFreesTheButton) {
  Client().Peer().Script("Energy/BuyEnergy", {peer::ScriptedAnswer::Json(500, "{}")});
  BuyFullRestore();
  ASSERT_TRUE(StepUntil([&] { return Client().Peer().Requests("Energy/BuyEnergy").size() == 1u; }, 200));
  // Waiting for the request comes first. The button is also interactable before the purchase
  // starts, so this wait alone could succeed too early.
  ASSERT_TRUE(StepUntil([&] { return Screen().fillEnergyButton->interactable(); }, 400));
  Client().Driver().Step(5);
  EXPECT_EQ(Team().TeamData()->energy(), 37);
  EXPECT_EQ(Text(Screen().energyPanel), "<b>37</b>/<size=27>100</size>");
}

TEST_F(MainScreenRefillTest, ShortOfGoldGoesToTheShopAndNoPriceDoesNothing) {
  Team().AddGold(5, 0, false);
  BuyFullRestore();
  Client().Driver().Step(5);
  EXPECT_EQ(Tamvire::Game::Navigation::PageNavigatorManager::Instance()->SelectedPage(),
            Tamvire::Game::NavigationPageTypes::Shop);

  // Back to Home, since the first half ended in the shop; otherwise the last page check could not
  // tell whether the second offer went there too.
  Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(Tamvire::Game::NavigationPageTypes::Home);
  Team().AddGold(500, 0, false);
  // With 500 gold in hand, the missing price is what stops this second purchase.
  Controller<Tamvire::Game::Controllers::ShopController>().InGamePrices.reset();
  Client().Driver().Step(5);
  // The helper expects exactly one open popup, so the first offer must have closed by now.
  BuyFullRestore();
  Client().Driver().Step(10);
  EXPECT_EQ(Tamvire::Game::Navigation::PageNavigatorManager::Instance()->SelectedPage(),
            Tamvire::Game::NavigationPageTypes::Home);
  // The log was not cleared between the two attempts, so this covers both: neither asked the
  // server.
  EXPECT_TRUE(Client().Peer().Requests("Energy/BuyEnergy").empty());
  EXPECT_TRUE(Screen().fillEnergyButton->interactable());
}

// An empty optional stands for a figure the message does not carry, and the screen must leave that
// figure alone. The order is football, media, courage.
std::shared_ptr<Message> Power(std::optional<double> football, std::optional<double> media,
                               std::optional<double> courage) {
  auto message = std::make_shared<Message>();
  message->FootballPower = football;
  message->MediaPower = media;
  message->AverageCourage = courage;
  return message;
}

TEST_F(MainScreenTest, PowerUpdatesAreTakenPastTheirThresholds) {
  // The sign-in's data load brings the club: football 15830, media 2140.5, courage 53.2.
  ASSERT_TRUE(StepUntil([&] { return Team().CurrentTeamInfo() && Text(Screen().courage) == "53.2"; }, 400));
  EXPECT_EQ(Text(Screen().footballPower), ExtensionMethods::FormatPower(15830.0));
  EXPECT_EQ(Text(Screen().mediaPower), "2140.5%");
  auto& team = *Team().CurrentTeamInfo()->Team;
  auto& city = Controller<Tamvire::Game::Controllers::CityController>();

  // One message, then the figures the team must hold and the states the three animators must be in
  // one frame later.
  struct Row {
    const char* what;
    std::shared_ptr<Message> message;
    double football, media, courage;
    const char* footballState;
    const char* mediaState;
    const char* courageState;
  };
  const Row rows[] = {
      {"football one apart after rounding", Power(15831.4, {}, {}), 15830, 2140.5, 53.2, "Idle", "Idle", "Idle"},
      {"football two apart", Power(15832, {}, {}), 15832, 2140.5, 53.2, "Green", "Idle", "Idle"},
      {"football falls", Power(15829, {}, {}), 15829, 2140.5, 53.2, "Red", "Idle", "Idle"},
      {"media 0.09", Power({}, 2140.59, {}), 15829, 2140.5, 53.2, "Idle", "Idle", "Idle"},
      {"media one tenth, courage without football", Power({}, 2140.6, 53.3), 15829, 2140.6, 53.3, "Idle", "Green",
       "Green"},
      {"courage under a tenth after rounding", Power({}, {}, 53.34), 15829, 2140.6, 53.3, "Idle", "Idle", "Idle"},
      {"courage falls", Power({}, 2100, 52.0), 15829, 2100, 52.0, "Idle", "Red", "Orange"},
  };
  // The rows build on each other. Football 15831.4 rounds to 15831, one from 15830, and is
  // ignored; 15832 is two away and taken; 15829 is then three below that. Media moves at 2140.6
  // but not at 2140.59. Courage 53.34 rounds to the 53.3 already held, so it stays.
  for (const Row& row : rows) {
    Screen().OnUpdatePowersReceived(row.message);
    Client().Driver().Step(1);
    EXPECT_DOUBLE_EQ(team.TotalFootballPower, row.football) << row.what;
    EXPECT_DOUBLE_EQ(team.TotalMediaPower, row.media) << row.what;
    EXPECT_DOUBLE_EQ(team.AverageCourage, row.courage) << row.what;
    EXPECT_TRUE(Screen().footballAnimator->IsInState(row.footballState)) << row.what;
    EXPECT_TRUE(Screen().mediaAnimator->IsInState(row.mediaState)) << row.what;
    EXPECT_TRUE(Screen().courageAnimator->IsInState(row.courageState)) << row.what;
    // Lets the animators return to Idle; without it a row that expects Idle could still see the
    // colour of the row before.
    Seconds(1);
  }
  EXPECT_EQ(Text(Screen().mediaPower), "2100.0%");
  EXPECT_EQ(Text(Screen().courage), "52.0");
  // The last football figure was 15829, so the maximum did not follow the fall.
  EXPECT_EQ(city.MaxFootballPower, 15832) << "the best football power is kept";
  EXPECT_TRUE(Screen().courage->gameObject().parent()->activeSelf());

  // The hub's message (football 4100.75, media 410.5, courage 4.26) arrives
  // through the client's hub connection.
  ASSERT_TRUE(Client().Peer().Hub().PushFixture("UpdateTeamPowerMessage"));
  // An exact comparison works here because 4100.75 has an exact binary form.
  ASSERT_TRUE(StepUntil([&] { return team.TotalFootballPower == 4100.75; }, 400));
  EXPECT_DOUBLE_EQ(team.TotalMediaPower, 410.5);
  EXPECT_DOUBLE_EQ(team.AverageCourage, 4.26);
  EXPECT_EQ(Text(Screen().footballPower), ExtensionMethods::FormatPower(4100.75));
  EXPECT_EQ(Text(Screen().mediaPower), "410.5%");
  // The team keeps 4.26 while the label rounds it to one decimal.
  EXPECT_EQ(Text(Screen().courage), "4.3");
}

TEST_F(MainScreenTest, RegistrationCountdownRunsUntilTheEnd) {
  engine::GameObject* timer = Screen()._regularkaTimer->gameObject().parent();
  // The countdown is redrawn on the second's tick, so one is fired before the label is read.
  EventsManager::Instance().Call(GameTimer::TikTakSecondEvent);
  // The sign-in's registration end lies 32 hours after its server time.
  const std::int64_t end = GameTimer::ToUnixTimeStamp(
      *Controller<Tamvire::Game::Controllers::RegularCupsController>().EndRegistrationDT());
  ASSERT_GT(GameTimer::TimeLeftSeconds(end), 0);
  EXPECT_TRUE(timer->activeSelf());
  EXPECT_EQ(Text(Screen()._regularkaTimer),
            ZRTools::Utils::MathUtils::SecondsToTimeString(GameTimer::TimeLeftSeconds(end)));

  // Moves the game clock five seconds past the end in place of waiting 32 hours. The tick that
  // follows must hide the timer within the call, as no frame is stepped before the check.
  GameTimer::TimeStamp(end + 5);
  EventsManager::Instance().Call(GameTimer::TikTakSecondEvent);
  EXPECT_FALSE(timer->activeSelf());
}

TEST_F(MainScreenTest, AnotherTeamsCardOpensAndTheOwnNever) {
  Client().Peer().ClearRequests();
  Screen().ShowEnemyPlayerInfo(Team().TeamData()->TeamInfo().UserId());
  // Gives a wrongly sent request a few frames to show up in the log.
  Client().Driver().Step(5);
  EXPECT_TRUE(Client().Peer().Requests("Club/GetEnemyTeamDetails").empty());

  const auto other = engine::Guid::Parse("11111111-2222-4333-8444-555555555555");
  // The callback writes here by reference, during the StepUntil below, so the variable has to
  // outlive that wait.
  Tamvire::Game::Popups::IPopup* opened = nullptr;
  Screen().ShowEnemyPlayerInfo(other, [&](Tamvire::Game::Popups::IPopup* popup) { opened = popup; });
  EXPECT_FLOAT_EQ(PopupsManager::Instance()->PreloadDelaySeconds(), 0);
  ASSERT_TRUE(StepUntil([&] { return opened != nullptr; }, 400));
  const auto requests = Client().Peer().Requests("Club/GetEnemyTeamDetails");
  ASSERT_EQ(requests.size(), 1u);
  // The body is the bare id as a JSON string, quotes included, and not an object.
  EXPECT_EQ(requests[0].body, "\"11111111-2222-4333-8444-555555555555\"");
  EXPECT_EQ(opened->Type(), PopupType::AttackTeamPopup);
  // The pointer form of any_cast returns null on a mismatch and does not throw. The type must
  // match exactly, shared_ptr included.
  const auto* card = std::any_cast<std::shared_ptr<Network::Data::ResultModels::Dtos::EnemyTeamDto>>(&opened->GetData());
  ASSERT_NE(card, nullptr);
  EXPECT_EQ((*card)->Id, other) << "the card carries the id asked for";
  EXPECT_EQ((*card)->Name, "Harbour Bears");
}

TEST_F(MainScreenTest, TheDecorationFollowsTheBlurSetting) {
  engine::GameObject& amber = *Screen()._amber;
  auto* particles = amber.GetComponentInChildren<engine::ParticleSystem>(true);
  ASSERT_NE(particles, nullptr);
  EXPECT_FALSE(amber.activeSelf()) << "blur is off at every start";

  auto& settings = Controller<Tamvire::Game::Controllers::SettingsNewsController>().GameSettingsData();
  settings.blur = true;
  // The event carries no value, so the setting is written first and the screen reads it from
  // there. No frame passes before the checks: object and particles must switch within the call.
  EventsManager::Instance().Call(Tamvire::Game::Views::MainScreen::BlurChangedEvent);
  EXPECT_TRUE(amber.activeSelf());
  EXPECT_TRUE(particles->isPlaying());
  settings.blur = false;
  EventsManager::Instance().Call(Tamvire::Game::Views::MainScreen::BlurChangedEvent);
  EXPECT_FALSE(amber.activeSelf());
  EXPECT_FALSE(particles->isPlaying());
}

}  // namespace
}  // namespace shell_main_test
