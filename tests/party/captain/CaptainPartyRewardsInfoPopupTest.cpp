/*
 * Feeds the rewards popup hand-built parties and compares its label texts with numbers worked out
 * in the tests. The shared fixture builds the client harness for a scenario, installs the UI
 * system and registers the templates; a test then signs in before it creates a popup or panel.
 * Some tests hand a party straight to the popup or panel, while the scenario test lets the app
 * open the popup with a party loaded from the server. The last test uses the same client to check
 * the help tables that read the captain party controller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "competitions/regular/HelpButtonRegularka.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/party/CaptainPartyController.h"
#include "party/captain/CaptainPartyRewardsInfoPopup.h"
#include "party/captain/CaptainPartyTemplates.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/ScreenName.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/locale/LocaleManager.h"

// The captain party's rewards popup from its template on the signed-in
// client's screen: the reward rules on small parties, the panel of the
// day's roles, and the popup opened on its own from the mission scenario.
namespace party_captain_test {
namespace {

using Tamvire::Game::PopupType;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::Popups::CaptainPartyRewardsInfoPopup;
using Tamvire::Game::Views::Popups::CaptainPartyTemplates;
using Party = CaptainPartyRewardsInfoPopup::CaptainPartyDto;
using Member = Network::Data::DataModels::Party::CaptainPartyMemberDto;
using Mission = Network::Data::DataModels::Party::CaptainPartyMissionDto;
using RoleOfDay = CaptainPartyRewardsInfoPopup::CaptainRoleOfDay;
using Cur = CaptainPartyRewardsInfoPopup::CurrencyType;
using Role = JQW::Domain::Models::Enums::Role;

// Members in these roles, each with one result of `goals` goals.
Party PartyOf(const std::vector<Role>& roles, int goalsEach, double factor, int base) {
  Party party;
  party.Members = std::make_shared<std::vector<Member>>();
  for (Role role : roles) {
    // The model and the results are new objects for every member, because copying a member copies
    // only the pointers. With shared results, setting one member's goals in a test would change
    // the others too.
    Member member;
    member.CaptainModel = std::make_shared<Network::Data::DataModels::Party::CaptainPartyPlayerDto>();
    member.CaptainModel->Role = role;
    member.Results = std::make_shared<std::vector<Network::Data::DataModels::Party::CaptainPartyResult>>(1);
    member.Results->at(0).Goals = goalsEach;
    party.Members->push_back(member);
  }
  Mission mission;
  // The mission and the party's MissionId both carry 7, which makes this the running mission. A
  // test breaks the link by changing the party's id alone.
  mission.Id = 7;
  // All six rewards start from one base, so a label that differs from the others can only differ
  // through a role's multiplier.
  mission.RewardMoney = mission.RewardGold = mission.RewardCityOlymp = mission.RewardSoloTokens =
      mission.RewardPartyMaterial = mission.RewardCaptainExpCommon = base;
  // This differs from the common experience on purpose of the check: the experience label has to
  // follow RewardCaptainExpCommon, and a value built from 999 would fail the comparison.
  mission.RewardCaptainExp = 999;
  mission.RewardFactorPerGoal = factor;
  party.AllMissions = std::make_shared<std::vector<Mission>>(1, mission);
  party.MissionId = 7;
  return party;
}
std::shared_ptr<RoleOfDay> RoleOf(Role role, Cur cur) {
  auto day = std::make_shared<RoleOfDay>();
  day->Role = role;
  day->Currency = cur;
  return day;
}

class RewardsPopupFixture : public ::testing::Test {
 protected:
  // Options is static, so it can run here before the fixture has any member. The harness exists by
  // the time the body installs the UI system and registers the templates.
  explicit RewardsPopupFixture(std::string scenario) : client(Options(std::move(scenario))) {
    engine::UiSystem::Install();
    app::ClientComposition::RegisterTemplates();
  }
  static hockey_test::HarnessOptions Options(std::string scenario) {
    hockey_test::HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    options.scenario = std::move(scenario);
    return options;
  }
  CaptainPartyRewardsInfoPopup* Add() {
    // The cast gives null both when no popup was added and when it has another type. A fatal
    // assertion cannot be used in a method that returns a value, so the callers that go on to use
    // the pointer check it again with ASSERT_NE.
    auto* popup = dynamic_cast<CaptainPartyRewardsInfoPopup*>(
        PopupsManager::Instance()->AddPopup(PopupType::CaptainPartyRewardsInfoPopup, true, true, true));
    EXPECT_NE(popup, nullptr);
    return popup;
  }
  static std::string RoleText(const std::string& name) {
    return ZRTools::Localization::LocaleManager::Instance().GetText("jqw.players.state." + name);
  }
  // The expected lists in the tests follow this order: money, gold, olymp, solo, material,
  // experience.
  static std::vector<std::string> Rewards(const CaptainPartyRewardsInfoPopup& p) {
    return {p._rwdMoney->text(), p._rwdGold->text(), p._rwdOlymp->text(),
            p._rwdSolo->text(),  p._rwdMaterial->text(), p._rwdExp->text()};
  }

  hockey_test::ShellHarness client;
};

class CaptainPartyRewardsInfoPopupTest : public RewardsPopupFixture {
 protected:
  CaptainPartyRewardsInfoPopupTest() : RewardsPopupFixture({}) {}
};

TEST_F(CaptainPartyRewardsInfoPopupTest, RolesAndGoalsRaiseTheRewards) {
  ASSERT_TRUE(client.StartSignedIn());
  auto* popup = Add();
  ASSERT_NE(popup, nullptr);

  // Two members in a gold role, 10 goals at 2 % each: gold 3 × 100 × 1.2.
  Party party = PartyOf({Role::CentralAttacker, Role::CentralAttacker, Role::GoalKeeper}, 0, 2.0, 100);
  // The members start with 0 goals, so the total is 6 + 4 = 10. At 2.0 each that is 20 percent, a
  // factor of 1.2 on every reward.
  party.Members->at(0).Results->at(0).Goals = 6;
  party.Members->at(2).Results->at(0).Goals = 4;
  party.Members->at(1).Results.reset();  // no results add nothing
  party.ActivePrimaryRole = RoleOf(Role::CentralAttacker, Cur::Gold);
  popup->SetInfo(party);
  EXPECT_EQ(popup->_goals->text(), "10 (+20.0%)");
  // The second centre has no results any more but still counts here, since the count goes by role.
  EXPECT_EQ(popup->_role1Name->text(), "2x" + RoleText("CentralAttacker"));
  // Each member in the role adds 100 percent on top of the plain reward, so +200% means three
  // times the gold and not twice.
  EXPECT_EQ(popup->_role1Perc->text(), "+200%");
  EXPECT_EQ(popup->_role1Icon->sprite()->name, "Icons/gold");
  EXPECT_FALSE(popup->_role2->activeSelf()) << "one active role";
  EXPECT_EQ(Rewards(*popup), (std::vector<std::string>{"120", "360", "120", "120", "120", "120"}));

  // Nobody in the roles; a currency outside the table changes no reward; two
  // roles on one currency add up.
  party.ActivePrimaryRole = RoleOf(Role::LeftDefender, Cur::Money);
  party.ActiveSecondaryRole = RoleOf(Role::CentralAttacker, Cur::CityFans);
  // The same popup is filled again, so the second role block that the first call hid has to come
  // back.
  popup->SetInfo(party);
  EXPECT_EQ(popup->_role1Name->text(), "0x" + RoleText("LeftDefender"));
  EXPECT_EQ(popup->_role1Perc->text(), "+0%");
  EXPECT_TRUE(popup->_role2->activeSelf());
  EXPECT_EQ(popup->_role2Name->text(), "2x" + RoleText("CentralAttacker"));
  EXPECT_EQ(Rewards(*popup), (std::vector<std::string>{"120", "120", "120", "120", "120", "120"}));
  party.ActivePrimaryRole = RoleOf(Role::GoalKeeper, Cur::CaptainExp);
  party.ActiveSecondaryRole = RoleOf(Role::CentralAttacker, Cur::CaptainExp);
  popup->SetInfo(party);
  EXPECT_EQ(popup->_rwdExp->text(), "480") << "(1 + 1 + 2) × 100 × 1.2 from the common experience";
  EXPECT_EQ(popup->_rwdGold->text(), "120") << "multipliers start again at 1";

  // Halves go to the even integer: b 1.5 on bases 3 and 5.
  for (const auto& [base, shown] : {std::pair{3, "4"}, std::pair{5, "8"}}) {
    // Two members with 5 goals each make 10 goals at 5.0, so the factor is 1.5. Then 3 × 1.5 = 4.5
    // goes down to 4 and 5 × 1.5 = 7.5 goes up to 8; a single base could not tell this from plain
    // rounding down or up.
    Party halves = PartyOf({Role::GoalKeeper, Role::GoalKeeper}, 5, 5.0, base);
    halves.ActivePrimaryRole = RoleOf(Role::LeftDefender, Cur::Gold);
    popup->SetInfo(halves);
    EXPECT_EQ(popup->_goals->text(), "10 (+50.0%)");
    EXPECT_EQ(popup->_rwdMoney->text(), shown) << base;
  }

  // Without a known running mission the roles show and the rest stays empty.
  party.MissionId = 8;
  // The list holds mission 7 only. The popup still shows the values of the last party at this
  // point, so the labels must be cleared and not just left alone.
  popup->SetInfo(party);
  EXPECT_EQ(popup->_role1Name->text(), "1x" + RoleText("GoalKeeper"));
  EXPECT_EQ(popup->_goals->text(), "");
  EXPECT_EQ(Rewards(*popup), (std::vector<std::string>(6, "")));
  // An absent id has to behave like an unknown one.
  party.MissionId.reset();
  popup->SetInfo(party);
  EXPECT_EQ(popup->_rwdGold->text(), "");
}

TEST_F(CaptainPartyRewardsInfoPopupTest, ThePanelShowsTheRolesOfTheDay) {
  ASSERT_TRUE(client.StartSignedIn());
  // The panel is made from its template without the popups manager, so the test destroys it itself
  // at the end.
  engine::Handle<engine::GameObject> root = engine::Resources::Instantiate(CaptainPartyTemplates::RolesOfDayTemplate);
  ASSERT_TRUE(root);
  auto* panel = root->GetComponent<CaptainPartyRewardsInfoPopup>();
  ASSERT_NE(panel, nullptr);
  Party party = PartyOf({Role::RightAttacker, Role::CentralAttacker}, 0, 1.0, 10);
  party.PrimaryRole = RoleOf(Role::RightAttacker, Cur::SoloTokens);
  // The active role names another role and currency than the day's role. The panel has to show the
  // right attacker, which proves that SetInfoInline reads PrimaryRole and not this one.
  party.ActivePrimaryRole = RoleOf(Role::CentralAttacker, Cur::Gold);
  panel->SetInfoInline(party);
  EXPECT_EQ(panel->_role1Name->text(), "1x" + RoleText("RightAttacker"));
  EXPECT_EQ(panel->_role1Icon->sprite()->name, "Icons/solo_tokens");
  EXPECT_FALSE(panel->_role2->activeSelf());
  party.SecondaryRole = RoleOf(Role::CentralAttacker, Cur::Money);
  panel->SetInfoInline(party);
  EXPECT_TRUE(panel->_role2->activeSelf());
  // One centre among the two members gives 100 percent.
  EXPECT_EQ(panel->_role2Perc->text(), "+100%");
  engine::Destroy(root.Get());
}

class CaptainPartyRewardsScenarioTest : public RewardsPopupFixture {
 protected:
  CaptainPartyRewardsScenarioTest() : RewardsPopupFixture("cap-party-mission") {}
};

TEST_F(CaptainPartyRewardsScenarioTest, OpensOnItsOwnFromTheMissionScenarioAndCloses) {
  hockey_test::ShellHarness& mission = client;
  ASSERT_TRUE(mission.StartSignedIn());
  app::ScreenOpenStep step(ScreenName::Popup(PopupType::CaptainPartyRewardsInfoPopup));
  // Each frame gives the step a chance to move on. It also stops pending when the opening fails,
  // so the state is checked separately afterwards.
  ASSERT_TRUE(mission.StepUntil([&step] {
    step.AfterFrame();
    return !step.Pending();
  }, 600));
  ASSERT_EQ(step.state(), app::ScreenOpenStep::State::Shown) << step.Error();
  EXPECT_FALSE(mission.Peer().Requests("CaptainParty/GetParty").empty());
  auto* popup = dynamic_cast<CaptainPartyRewardsInfoPopup*>(PopupsManager::Instance()->Stack().front());
  ASSERT_NE(popup, nullptr);
  auto* captains = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::CaptainPartyController>();
  ASSERT_NE(captains->CaptainParty, nullptr);
  EXPECT_EQ(captains->CaptainParty->Members->size(), 6u);
  // Ten goals at 1 %; two centres and one left defender on gold.
  EXPECT_EQ(popup->_goals->text(), "10 (+10.0%)");
  EXPECT_EQ(popup->_role1Name->text(), "2x" + RoleText("CentralAttacker"));
  EXPECT_EQ(popup->_role1Perc->text(), "+200%");
  EXPECT_EQ(popup->_role2Name->text(), "1x" + RoleText("LeftDefender"));
  EXPECT_EQ(popup->_role2Perc->text(), "+100%");
  // The factor is 1.1. Gold has both roles on it: 1 + 2 + 1 = 4, and 4 × 100 × 1.1 = 440. The
  // other rewards get the factor alone, for example 1000 × 1.1 = 1100, and the solo tokens' 5 ×
  // 1.1 = 5.5 is shown as 6.
  EXPECT_EQ(Rewards(*popup), (std::vector<std::string>{"1100", "440", "55", "6", "33", "220"}));
  EXPECT_EQ(popup->_basePopupControls.title->text(),
            ZRTools::Localization::LocaleManager::Instance().GetText(CaptainPartyRewardsInfoPopup::TitleKey));
  EXPECT_FALSE(popup->_basePopupControls.yesButton->gameObject().activeSelf());

  const engine::Vector2 at =
      engine::RectTransform::Of(&popup->_basePopupControls.noButton->gameObject())->WorldRect().center();
  // Press and release are fed with a frame between them, so the press is handled before the
  // release arrives.
  engine::Input::FeedPointerDown(at);
  mission.Driver().Step(1);
  engine::Input::FeedPointerUp(at);
  ASSERT_TRUE(mission.StepUntil([] {
    // The whole stack is searched, because a popup lying under another one would still be open.
    for (auto* shown : PopupsManager::Instance()->Stack()) {
      if (shown->Type() == PopupType::CaptainPartyRewardsInfoPopup) return false;
    }
    return true;
  }, 600));
}

// The captains' cup help tables read the controller's week and reward tables.
TEST_F(CaptainPartyRewardsInfoPopupTest, TheCaptainsHelpTablesReadTheControllersWeekAndRewards) {
  using Tamvire::Game::Views::HelpButtonRegularka;
  ASSERT_TRUE(client.StartSignedIn());
  auto* captains = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::CaptainPartyController>();
  ASSERT_NE(captains, nullptr);
  std::vector<int> values(150);
  // Each value is its index plus one, so a cell's text tells which index it was read from: 61
  // comes from index 60.
  for (int i = 0; i < 150; ++i) values[static_cast<std::size_t>(i)] = i + 1;
  captains->SetRewards(std::make_shared<std::vector<int>>(values));
  bool loaded = false;
  // The callback writes to a local variable, so the test waits for it before going on. A null week
  // does not count as loaded.
  captains->GetWeek(true, false, [&](auto week) { loaded = week != nullptr; });
  ASSERT_TRUE(client.StepUntil([&] { return loaded; }, 600));

  HelpButtonRegularka::ShowCaptains();
  ASSERT_TRUE(client.StepUntil([] { return !PopupsManager::Instance()->Stack().empty(); }, 100));
  auto* popup = PopupsManager::Instance()->Stack().front()->As<Tamvire::Game::Popups::BasePopup>();
  ASSERT_EQ(popup->Type(), PopupType::HelpRegularkaCapsPopup);
  const auto day = HelpButtonRegularka::Cells(popup->GetHolder("Table1"));
  const auto week = HelpButtonRegularka::Cells(popup->GetHolder("Table2"));
  // The checks below read up to cell 8, so both tables need at least nine cells.
  ASSERT_GT(day.size(), 8u);
  ASSERT_GT(week.size(), 8u);
  EXPECT_EQ(day[1]->text(), "1-20") << "the fixture's first room";
  EXPECT_EQ(day[3]->text(), "41-") << "the last room has no upper bound";
  EXPECT_EQ(day[8]->text(), "<sprite name=\"capExp\">1");
  EXPECT_EQ(week[8]->text(), "<sprite name=\"diamond\">61") << "the week table starts after the 60 day values";
}

}  // namespace
}  // namespace party_captain_test
