#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "shell/loading/StartScreen.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "game/team/TeamController.h"
#include "tests/home/start/StartScreenFixture.h"

namespace shell_start_test {
namespace {

using peer::ScriptedAnswer;

// The frames a step through the stand-in server may take at most: a frame
// without a result waits only briefly for one, so a slow request costs frames.
constexpr int kNetworkFrames = 3000;

struct Attempt {
  const char* what;
  std::string name;
  std::vector<ScriptedAnswer> check;   // answers of "Account/CheckTeamName"; none: the fixture's
  std::vector<ScriptedAnswer> create;  // answers of "Account/SetTeamData"
  std::size_t checks;                  // requests each route has received after the attempt
  std::size_t creations;
  std::string alertKey;  // the alert's title key; empty: no alert
  bool marker;
  std::string fieldAfter;
};

ScriptedAnswer Accepted() { return ScriptedAnswer::Json(200, "null"); }

ScriptedAnswer Dropped() {
  ScriptedAnswer answer;
  answer.drop = true;
  return answer;
}

// One screen, the player trying again after each refusal until the club is made.
TEST_F(StartScreenTest, ContinueChecksThenCreatesAndRecoversFromEveryRefusal) {
  const Attempt attempts[] = {
      {"two characters", "ab", {}, {}, 0, 0, "game.common.teamnameshort", false, "ab"},
      {"greek letters", "Ωμέγα", {}, {}, 0, 0, "", true, "Ωμέγα"},
      {"check refused", "Ice Wolves", {ScriptedAnswer::BadRequest({{"", {"NAME_EXISTS"}}})}, {}, 1, 0,
       "game.common.teamnameexist", false, ""},
      {"creation refused", "Ice Wolves", {}, {ScriptedAnswer::BadRequest({{"", {"NAME_EXISTS"}}})}, 2, 1,
       "game.common.teamnameexist", false, ""},
      {"server error", "Ice Wolves", {}, {ScriptedAnswer::Json(500, "")}, 3, 2, "jqw.popups.rooms.networkError",
       false, "Ice Wolves"},
      {"connection dropped", "Ice Wolves", {}, {Dropped()}, 4, 3, "jqw.popups.rooms.networkError", false,
       "Ice Wolves"},
  };
  for (const Attempt& a : attempts) {
    SCOPED_TRACE(a.what);
    // A script's last answer repeats, so every attempt scripts both routes.
    Peer().Script("Account/CheckTeamName", a.check.empty() ? std::vector{Accepted()} : a.check);
    Peer().Script("Account/SetTeamData", a.create.empty() ? std::vector{Accepted()} : a.create);
    Screen().nameExistMarker->enabled(false);
    Screen().teamNameField->text(a.name);
    Click(Screen().toAgentButton->gameObject());
    // Up to two requests, one after the other's answer: a loaded machine may
    // take many frames to carry them.
    ASSERT_TRUE(StepUntil([&] {
      return Peer().Requests("Account/SetTeamData").size() == a.creations && !FrontTitle().empty() == !a.alertKey.empty() &&
             Screen().toAgentButton->interactable();
    }, kNetworkFrames));
    Client().Driver().Step(3);
    EXPECT_EQ(Peer().Requests("Account/CheckTeamName").size(), a.checks);
    EXPECT_EQ(Peer().Requests("Account/SetTeamData").size(), a.creations);
    EXPECT_EQ(FrontTitle(), a.alertKey.empty() ? "" : Text(a.alertKey));
    EXPECT_EQ(Screen().NameErrorShown(), a.marker);
    EXPECT_EQ(Screen().teamNameField->text(), a.fieldAfter);
    // Whatever went wrong, the screen is given back.
    EXPECT_FALSE(Screen().spinnerAnimator->activeSelf());
    EXPECT_TRUE(Screen()._logoSnapScroller->enabled());
    EXPECT_TRUE(Screen().playButton->interactable());
    auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
    while (!popups->Stack().empty()) popups->RemovePopup(popups->Stack().front(), true);
    Client().Driver().Step(2);
  }

  // The second logo, an agent code that is not a whole number and a name
  // with one trailing blank.
  Peer().Script("Account/SetTeamData", {Accepted()});
  // The main screen asks for the club's details, and the stand-in answers
  // with the fixtures' club: that answer waits until the created club has
  // been checked, however fast it would come.
  std::ifstream detailsFile(hockey_test::PeerFolder() / "fixtures" / "Club" / "GetTeamDetails.json");
  ScriptedAnswer details =
      ScriptedAnswer::Json(200, std::string(std::istreambuf_iterator<char>(detailsFile), {}));
  ASSERT_FALSE(details.body.empty());
  details.hold = "details";
  Peer().Route("Club/GetTeamDetails", details);
  Click(Screen().rightScrollButton->gameObject());
  ASSERT_TRUE(StepUntil([&] { return Screen()._logoSnapScroller->SelectedPage() == 1; }, 300));
  Screen().hueSlider->value(0.25f);
  Screen().agentNumberField->text("12a");
  Screen().teamNameField->text("Ice Wolves ");
  Click(Screen().toAgentButton->gameObject());
  ASSERT_TRUE(Client().StepUntilScene("Main", 2 * kNetworkFrames));

  const auto checks = Peer().Requests("Account/CheckTeamName");
  EXPECT_EQ(checks.back().body, "\"Ice Wolves \"");
  const auto creations = Peer().Requests("Account/SetTeamData");
  ASSERT_EQ(creations.size(), 4u);
  EXPECT_EQ(creations.back().body,
            R"({"Name":"Ice Wolves","LogoId":1,"LogoColor":0.25,"LogoSaturation":1.0,"Locale":0,"AgentCode":-1})");
  auto* team = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::TeamController>();
  ASSERT_NE(team->TeamData(), nullptr);
  EXPECT_EQ(team->TeamData()->TeamInfo().Name(), "Ice Wolves");
  EXPECT_EQ(team->TeamData()->TeamInfo().Logo(), 1);
  EXPECT_FLOAT_EQ(team->TeamData()->TeamInfo().LogoColor(), 0.25f);
  EXPECT_FLOAT_EQ(team->TeamData()->TeamInfo().LogoSaturation(), 1);
  EXPECT_TRUE(Tamvire::Game::Loading::StartScreen::JustCreated);
  ASSERT_EQ(Analytics().events.size(), 1u);
  EXPECT_EQ(Analytics().events[0].first, "LogoInit");
  EXPECT_EQ(Analytics().events[0].second, (engine::AnalyticsParameters{{"LogoId", "1"}}));
  Tamvire::Game::Loading::StartScreen::JustCreated = false;
  Peer().Release("details");
}

TEST_F(StartScreenTest, PlayRunsTheChecksAndTheAgentHintFollowsTheCodeLength) {
  // The logo sliders say what they set.
  const std::pair<engine::Slider*, const char*> sliders[] = {
      {Screen().hueSlider.Get(), "game.start.logo.hue"},
      {Screen().saturationSlider.Get(), "game.start.logo.saturation"}};
  for (const auto& [slider, key] : sliders) {
    ASSERT_NE(slider, nullptr);
    engine::GameObject* caption = slider->gameObject().Find("Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetComponent<engine::Label>()->text(), Text(key));
  }
  Click(Screen().playButton->gameObject());
  Client().Driver().Step(5);
  EXPECT_EQ(FrontTitle(), Text("game.common.teamnameshort"));
  EXPECT_TRUE(Peer().Requests().empty());
  auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
  popups->RemovePopup(popups->Stack().front(), true);
  Client().Driver().Step(2);

  EXPECT_FALSE(Screen().rewardAgentInfo->activeSelf());
  Type(*Screen().agentNumberField, "12345");
  EXPECT_TRUE(Screen().rewardAgentInfo->activeSelf());
  Screen().ShowAgentRewardInfo("1234");
  EXPECT_FALSE(Screen().rewardAgentInfo->activeSelf());
}

}  // namespace
}  // namespace shell_start_test

namespace shell_start_test {
namespace {

// The player types through the text input events, as on a device: the
// filter drops what a club name may not hold, and the club is made against
// the stand-in's answers, ending on the home page.
TEST_F(StartScreenTest, TypedNameAndAgentCreateTheClubAndTheHomePageOpens) {
  Type(*Screen().teamNameField, " Ice  [Wolves]?");
  EXPECT_EQ(Screen().teamNameField->text(), "Ice Wolves") << "no leading or doubled blank, no brackets, no '?'";
  Type(*Screen().agentNumberField, "12345");
  EXPECT_TRUE(Screen().rewardAgentInfo->activeSelf());

  Click(Screen().toAgentButton->gameObject());
  ASSERT_TRUE(Client().StepUntilScene("Main", 1200));
  ASSERT_TRUE(StepUntil([] {
    return Tamvire::Game::OpenScreenRegistry::IsShown(Tamvire::Game::ScreenName::Page(Tamvire::Game::NavigationPageTypes::Home));
  }, 1200));

  ASSERT_EQ(Peer().Requests("Account/CheckTeamName").size(), 1u);
  EXPECT_EQ(Peer().Requests("Account/CheckTeamName").back().body, "\"Ice Wolves\"");
  ASSERT_EQ(Peer().Requests("Account/SetTeamData").size(), 1u);
  EXPECT_EQ(Peer().Requests("Account/SetTeamData").back().body,
            R"({"Name":"Ice Wolves","LogoId":0,"LogoColor":0.0,"LogoSaturation":1.0,"Locale":0,"AgentCode":12345})");
  // Without a sign-in result the club comes by request once the hub is up.
  EXPECT_TRUE(Client().StepUntilRequested("Club/GetTeamDetails"));
  Tamvire::Game::Loading::StartScreen::JustCreated = false;
}

}  // namespace
}  // namespace shell_start_test
