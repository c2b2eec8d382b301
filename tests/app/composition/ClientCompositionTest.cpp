#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/account/SettingsNewsController.h"
#include "app/composition/ClientComposition.h"
#include "game/city/CareerController.h"
#include "game/city/CityController.h"
#include "game/city/NewOlympController.h"
#include "game/city/OlympController.h"
#include "game/competitions/LeagueController.h"
#include "game/competitions/RegularCupsController.h"
#include "game/competitions/TournamentBattleController.h"
#include "game/competitions/TourneyController.h"
#include "game/development/ExcellenceUpgradesController.h"
#include "game/development/TrainingsController.h"
#include "game/matches/MatchBattleController.h"
#include "game/matches/SeasonController.h"
#include "game/party/CaptainPartyController.h"
#include "game/progression/CampaignController.h"
#include "game/progression/DailyTasksController.h"
#include "game/progression/FussController.h"
#include "game/progression/QuestsController.h"
#include "game/progression/RewardsAchievementsController.h"
#include "game/progression/RushController.h"
#include "game/progression/ShopController.h"
#include "game/social/AgentController.h"
#include "shell/controllers/ControllerStandIn.h"
#include "shell/controllers/IPauseHandler.h"
#include "game/team/AnalyticsController.h"
#include "game/team/EPSController.h"
#include "game/party/FindUnionController.h"
#include "game/party/PartyController.h"
#include "game/social/ChatController.h"
#include "game/social/PrivateMessagesController.h"
#include "game/admin/RatingController.h"
#include "game/team/TeamController.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/widgets/ShellFacts.h"

namespace app {
namespace {

using namespace Tamvire::Game::Controllers;

// The comparison is exact, so a controller that is added, dropped, doubled or moved has to be
// changed here too. The shorter lists in the first test follow this order, because NamesOf filters
// without sorting. Of these 31 names, GSAdminController is the one that is not in kBuilt.
const std::vector<std::string> kRegistry = {"TeamController",
                                            "RewardsAchievementsController",
                                            "EPSController",
                                            "TrainingsController",
                                            "TournamentBattleController",
                                            "MatchBattleController",
                                            "ChatController",
                                            "ShopController",
                                            "SettingsNewsController",
                                            "GSAdminController",
                                            "TourneyController",
                                            "QuestsController",
                                            "PrivateMessagesController",
                                            "LeagueController",
                                            "AgentController",
                                            "RatingController",
                                            "AnalyticsController",
                                            "DailyTasksController",
                                            "CampaignController",
                                            "OlympController",
                                            "NewOlympController",
                                            "RegularCupsController",
                                            "RushController",
                                            "SeasonController",
                                            "CityController",
                                            "PartyController",
                                            "CaptainPartyController",
                                            "FindUnionController",
                                            "CareerController",
                                            "ExcellenceUpgradesController",
                                            "FussController"};

// The controllers already built in place of their stand-ins; they log no stand-in lines.
const std::vector<std::string> kBuilt = {"TeamController", "RewardsAchievementsController", "EPSController",
                                         "RegularCupsController",
                                         "SettingsNewsController", "SeasonController", "AnalyticsController",
                                         "MatchBattleController", "AgentController", "CityController",
                                         "CareerController", "TrainingsController", "ExcellenceUpgradesController",
                                         "LeagueController", "OlympController", "NewOlympController",
                                         "QuestsController", "DailyTasksController", "CampaignController",
                                         "ChatController",
                                         "ShopController", "RushController", "FussController",
                                         "CaptainPartyController", "PartyController", "FindUnionController",
                                         "TournamentBattleController", "TourneyController",
                                         "PrivateMessagesController", "RatingController"};

// Finds the name used in the lists above by trying one type after another; the first cast that
// succeeds decides. The casts work on the address, so a mismatch gives null, where a cast to a
// reference would throw.
std::string NameOf(IGameController& controller) {
  if (auto* standIn = dynamic_cast<ControllerStandIn*>(&controller)) return standIn->Name();
  // From here on a class stands for one name. A cast succeeds for derived classes as well, so a
  // class derived from another one in this chain would have to be tried before its base.
  if (dynamic_cast<TeamController*>(&controller) != nullptr) return "TeamController";
  if (dynamic_cast<RewardsAchievementsController*>(&controller) != nullptr) return "RewardsAchievementsController";
  if (dynamic_cast<EPSController*>(&controller) != nullptr) return "EPSController";
  if (dynamic_cast<SettingsNewsController*>(&controller) != nullptr) return "SettingsNewsController";
  if (dynamic_cast<SeasonController*>(&controller) != nullptr) return "SeasonController";
  if (dynamic_cast<AnalyticsController*>(&controller) != nullptr) return "AnalyticsController";
  if (dynamic_cast<MatchBattleController*>(&controller) != nullptr) return "MatchBattleController";
  if (dynamic_cast<AgentController*>(&controller) != nullptr) return "AgentController";
  if (dynamic_cast<CityController*>(&controller) != nullptr) return "CityController";
  if (dynamic_cast<OlympController*>(&controller) != nullptr) return "OlympController";
  if (dynamic_cast<NewOlympController*>(&controller) != nullptr) return "NewOlympController";
  if (dynamic_cast<CareerController*>(&controller) != nullptr) return "CareerController";
  if (dynamic_cast<TrainingsController*>(&controller) != nullptr) return "TrainingsController";
  if (dynamic_cast<ExcellenceUpgradesController*>(&controller) != nullptr) return "ExcellenceUpgradesController";
  if (dynamic_cast<LeagueController*>(&controller) != nullptr) return "LeagueController";
  if (dynamic_cast<RegularCupsController*>(&controller) != nullptr) return "RegularCupsController";
  if (dynamic_cast<QuestsController*>(&controller) != nullptr) return "QuestsController";
  if (dynamic_cast<DailyTasksController*>(&controller) != nullptr) return "DailyTasksController";
  if (dynamic_cast<CampaignController*>(&controller) != nullptr) return "CampaignController";
  if (dynamic_cast<ChatController*>(&controller) != nullptr) return "ChatController";
  if (dynamic_cast<PartyController*>(&controller) != nullptr) return "PartyController";
  if (dynamic_cast<FindUnionController*>(&controller) != nullptr) return "FindUnionController";
  if (dynamic_cast<ShopController*>(&controller) != nullptr) return "ShopController";
  if (dynamic_cast<RushController*>(&controller) != nullptr) return "RushController";
  if (dynamic_cast<FussController*>(&controller) != nullptr) return "FussController";
  if (dynamic_cast<CaptainPartyController*>(&controller) != nullptr) return "CaptainPartyController";
  if (dynamic_cast<TournamentBattleController*>(&controller) != nullptr) return "TournamentBattleController";
  if (dynamic_cast<TourneyController*>(&controller) != nullptr) return "TourneyController";
  if (dynamic_cast<PrivateMessagesController*>(&controller) != nullptr) return "PrivateMessagesController";
  if (dynamic_cast<RatingController*>(&controller) != nullptr) return "RatingController";
  // A class without a cast above gets its implementation-defined type name. The comparison with
  // the expected list then fails, and its output shows that name.
  return typeid(controller).name();
}

// Keeps the names of the controllers that also implement Interface, in the order of the vector.
// Interface appears in no parameter, so the caller has to name it. With IGameController the filter
// lets each object through and gives the whole registry.
template <class Interface>
std::vector<std::string> NamesOf(const std::vector<std::unique_ptr<IGameController>>& controllers) {
  std::vector<std::string> names;
  for (const auto& controller : controllers) {
    // An empty pointer casts to null and is left out, so it would show up as a missing name in the
    // comparison and not as a crash in NameOf.
    if (dynamic_cast<Interface*>(controller.get()) != nullptr) names.push_back(NameOf(*controller));
  }
  return names;
}

// Removes the names in kBuilt and keeps the order of the rest. {"ShopController",
// "GSAdminController"} gives {"GSAdminController"}, and a list of built names gives an empty one.
std::vector<std::string> StandInsOf(const std::vector<std::string>& names) {
  std::vector<std::string> standIns;
  for (const std::string& name : names) {
    if (std::find(kBuilt.begin(), kBuilt.end(), name) == kBuilt.end()) standIns.push_back(name);
  }
  return standIns;
}

TEST(ClientCompositionTest, TheRegistryHoldsEachKindOnceInItsOrder) {
  ClientComposition composition;
  // The composition is asked directly, with no harness or sign-in, so this test covers the set of
  // objects and not what they do.
  const auto controllers = composition.CreateControllers();
  EXPECT_EQ(NamesOf<IGameController>(controllers), kRegistry);
  EXPECT_EQ(NamesOf<IGSResponceHandler>(controllers),
            (std::vector<std::string>{"TeamController", "RewardsAchievementsController", "EPSController",
                                      "TrainingsController", "TournamentBattleController",
                                      "MatchBattleController", "ChatController", "SettingsNewsController",
                                      "TourneyController", "QuestsController", "LeagueController",
                                      "AnalyticsController", "DailyTasksController", "CampaignController"}));
  // This list and the one above both hold 14 names, but not the same ones. They share 11;
  // SettingsNewsController, LeagueController and AnalyticsController are in the first alone,
  // PrivateMessagesController, AgentController and RatingController in this one alone.
  EXPECT_EQ(NamesOf<ICheckMessages>(controllers),
            (std::vector<std::string>{"TeamController", "RewardsAchievementsController", "EPSController",
                                      "TrainingsController", "TournamentBattleController",
                                      "MatchBattleController", "ChatController", "TourneyController",
                                      "QuestsController", "PrivateMessagesController", "AgentController",
                                      "RatingController", "DailyTasksController", "CampaignController"}));
  EXPECT_EQ(NamesOf<IPauseHandler>(controllers), std::vector<std::string>{"SettingsNewsController"});
}

// The whole start-up on the application's composition, against the stand-in
// server: every stand-in initialised in registry order, the result handed
// to the fourteen (the stand-ins among them log it), "Main" active; the
// shell facts reach the match controller.
TEST(ClientCompositionTest, StartsUpAndSignsInWithTheStandIns) {
  hockey_test::HarnessOptions options;
  options.composition = std::make_shared<ClientComposition>();
  hockey_test::ShellHarness harness(options);
  ASSERT_TRUE(harness.StartSignedIn());

  std::vector<std::string> initialized;
  std::vector<std::string> handed;
  for (const std::string& line : harness.LogLines()) {
    const auto dot = line.find('.');
    if (line.ends_with(".Initialize (stand-in)")) initialized.push_back(line.substr(0, dot));
    if (line.ends_with(".UpdateFromGSResponce (stand-in)")) handed.push_back(line.substr(0, dot));
  }
  EXPECT_EQ(initialized, StandInsOf(kRegistry));
  // The built controllers among the sign-in's takers log nothing of their own.
  EXPECT_EQ(handed, StandInsOf(NamesOf<IGSResponceHandler>(ClientComposition().CreateControllers())));

  IGameRoot* root = harness.Root();
  ASSERT_NE(root, nullptr);
  auto* cups = root->GetController<TournamentBattleController>();
  ASSERT_NE(cups, nullptr);
  ASSERT_NE(cups->AvailableCups(), nullptr) << "the sign-in's cup types";
  // Two cup types have to be there before at(1) reads the second.
  ASSERT_EQ(cups->AvailableCups()->size(), 2u);
  EXPECT_EQ(cups->AvailableCups()->at(1)->CurrencyType, 2) << "the record's coins, as the wallet numbers them";
  EXPECT_EQ(cups->CountCups(), 0);
  auto* league = root->GetController<LeagueController>();
  ASSERT_NE(league, nullptr);
  EXPECT_NE(league->UserLeague(), nullptr) << "the sign-in's membership record";
  // The call goes through the static ShellFacts and names no controller; lastTimerMode holding
  // "accept" afterwards shows that the start-up connected the two.
  Tamvire::Game::UI::ShellFacts::MatchTimerManualUpdate("accept");
  EXPECT_EQ(root->GetController<MatchBattleController>()->lastTimerMode, "accept");
  EXPECT_TRUE(Tamvire::Game::UI::ShellFacts::IsTutorialPassed());
  // The settings record the root filled is the settings controller's.
  EXPECT_FALSE(root->GetController<SettingsNewsController>()->GameSettingsData().antiBurnOut);
}

}  // namespace
}  // namespace app
