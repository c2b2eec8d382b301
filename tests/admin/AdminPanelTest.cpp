/*
 * Drives the admin panel and its reward code form with typed text and clicks, then reads back
 * labels, alerts and requests. With no gateway installed, an action ends in an alert. With a
 * RecordingAdminGateway, the request waits in its call list until the test answers it, so both the
 * request and the reaction can be checked. The recorder goes in before the panel opens, because
 * the panel sends a request while it starts. The gateway and the time zone are static state: the
 * first fixture clears the gateway after a test, and the tests that fix a zone reset it on their
 * last line.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "admin/panel/AdminPanel.h"
#include "admin/panel/AdminPanelPromo.h"
#include "admin/player/AdminPlayerInfo.h"
#include "data/records/SignInResultModel.h"
#include "engine/types/DateTime.h"
#include "engine/types/TimeSpan.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Toggle.h"
#include "game/admin/AdminGateway.h"
#include "game/admin/GSAdminController.h"
#include "game/progression/DailyTasksController.h"
#include "game/progression/QuestsController.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "tests/admin/RecordingAdminGateway.h"
#include "tests/social/SocialClientTest.h"

// The admin panel in the signed-in client of the admin scenario: the
// default gateway's answers, the maintenance label that follows only the
// hub, and the requests of the search, the rename and the compensation.
namespace admin_test {
namespace {

using Tamvire::Game::OpenScreenRegistry;
using Tamvire::Game::PopupType;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Controllers::AdminGateway;
using Tamvire::Game::Controllers::AdminStatus;
using Tamvire::Game::Controllers::GSAdminController;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::Popups::AdminPanel;
using Tamvire::Game::Views::Popups::AdminPlayerInfo;

// Opens the panel and finds its controls by object name, so the tests depend on the names in the
// panel's object tree as well as on its fields.
class AdminPanelTest : public social_test::SocialClientTest {
 protected:
  AdminPanelTest() : SocialClientTest("admin") {}
  // The gateway is installed through a static call, so without this a recorder from one test would
  // still be in place for the next.
  void TearDown() override { AdminGateway::Install(nullptr); }

  // Returns null when the panel does not open, so a caller has to assert on the result before
  // using it. The outcome starts as "pending" because the callback reports success as an empty
  // string, and an empty start value could not be told from that.
  AdminPanel* OpenPanel() {
    std::string outcome = "pending";
    OpenScreenRegistry::Open(ScreenName::Popup(PopupType::AdminPanel),
                             [&](const std::string& error) { outcome = error; });
    if (!Run([&] { return outcome != "pending"; }) || !outcome.empty()) {
      ADD_FAILURE() << outcome;
      return nullptr;
    }
    // The callback's success and the popup being shown are waited for separately, since the one
    // does not stand for the other.
    if (!Run([] { return OpenScreenRegistry::IsShown(ScreenName::Popup(PopupType::AdminPanel)); })) return nullptr;
    // The forms take their defaults half a second after the panel wakes.
    RunSeconds(0.6);
    return AdminPanel::Instance;
  }
  // Depth-first search that tests the object itself before its children and returns the first
  // match. With two objects of the same name, the one met first in child order wins. Null means
  // that the name is nowhere in the tree.
  static engine::GameObject* FindDeep(engine::GameObject& object, std::string_view name) {
    if (object.name() == name) return &object;
    for (engine::GameObject* child : object.Children()) {
      if (engine::GameObject* found = FindDeep(*child, name)) return found;
    }
    return nullptr;
  }
  // The name belongs to a holder and the button is one of its direct children. If several children
  // carry a Button, the last one is clicked. A failed assertion here leaves just this helper, so
  // the calling test goes on and fails at its next check.
  void Press(AdminPanel& panel, std::string_view name) {
    engine::GameObject* holder = FindDeep(panel.gameObject(), name);
    ASSERT_NE(holder, nullptr) << name;
    engine::GameObject* button = nullptr;
    for (engine::GameObject* child : holder->Children()) {
      if (child->GetComponent<engine::Button>() != nullptr) button = child;
    }
    ASSERT_NE(button, nullptr) << name;
    Click(*button);
  }
  // Skips null entries and alerts whose object is inactive, so an alert that is hidden but still
  // on the stack does not count as shown.
  static BasePopup* Alert() {
    for (auto* popup : PopupsManager::Instance()->Stack()) {
      if (popup != nullptr && popup->Type() == PopupType::AlertPopup && popup->PopupObject().activeSelf()) {
        return dynamic_cast<BasePopup*>(popup);
      }
    }
    return nullptr;
  }
  // Gives an empty string when no alert is up, which lets the tests wait for an alert by polling
  // for a non-empty title.
  static std::string AlertTitle() {
    BasePopup* popup = Alert();
    return popup != nullptr ? Text(popup->_basePopupControls.title.Get()) : std::string();
  }
  // Unlike Alert(), this does not look at the active state, so hidden alerts leave the stack too.
  // Tests call it between steps because a leftover alert would satisfy the next wait for a title
  // at once.
  static void CloseAlerts() {
    for (auto* popup : PopupsManager::Instance()->Stack()) {
      if (popup != nullptr && popup->Type() == PopupType::AlertPopup) PopupsManager::Instance()->RemovePopup(popup, true);
    }
  }
};

// Runs without a recorder. The maintenance label is read three times: after opening, after a
// confirmed but refused switch, and after the hub message. It may change just the last time.
TEST_F(AdminPanelTest, EveryActionIsUnavailableAndTheMaintenanceLabelFollowsOnlyTheHub) {
  AdminPanel* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Run([&] { return Text(panel->_usersCount.Get()) != ""; }, 60));
  EXPECT_EQ(Text(panel->_usersCount.Get()), "Игроков в хабе: The server does not serve administration");
  EXPECT_EQ(Text(panel->_maintenanceLabel.Get()), "ВКЛ Тех. работы");
  // Drops the traffic of signing in and opening the panel, so that the empty list checked further
  // down speaks for the search and the maintenance switch alone.
  client.Peer().ClearRequests();

  panel->_teamName->text("1a2b0082-0000-4000-8000-000000000082");
  Press(*panel, "_findUser");
  ASSERT_TRUE(Run([] { return !AlertTitle().empty(); }, 60));
  EXPECT_EQ(AlertTitle(), "The server does not serve administration");
  // The result block stays hidden after a refused search, so no old or empty rows are shown.
  EXPECT_FALSE(panel->_lookUpGo->activeSelf());
  CloseAlerts();

  Press(*panel, "_btnMaintenance");
  // The first alert is a question, and the request follows after yes. The title names the target
  // state, True, because the label shows maintenance as off.
  ASSERT_TRUE(Run([] { return !AlertTitle().empty(); }, 60));
  EXPECT_EQ(AlertTitle(), "Переключить состояние техработ на True");
  Click(Alert()->_basePopupControls.yesButton->gameObject());
  // Waits for the exact text and not for any title, since the question may still be on the stack
  // when the answer arrives.
  ASSERT_TRUE(Run([] { return AlertTitle() == "The server does not serve administration"; }, 60));
  EXPECT_EQ(Text(panel->_maintenanceLabel.Get()), "ВКЛ Тех. работы") << "the answer changes no label";
  CloseAlerts();
  EXPECT_TRUE(client.Peer().Requests().empty()) << "no administration request reaches a server";

  // The message carries an empty argument list, so its arrival alone has to turn the label to the
  // switch-off wording.
  ASSERT_TRUE(client.Peer().Hub().Push("OnMaintenanceMode", "[]"));
  ASSERT_TRUE(Run([&] { return Text(panel->_maintenanceLabel.Get()) == "ВЫКЛ Тех. работы"; }));
}

// Each part reads the requests by index, so the call list is cleared before a new part begins. The
// search cases also prepare the rename part, which answers the last search.
TEST_F(AdminPanelTest, SearchRenameAndCompensationSendWhatTheFormHolds) {
  auto gateway = std::make_shared<RecordingAdminGateway>();
  AdminGateway::Install(gateway);
  AdminPanel* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  // Waits for the request sent at startup before clearing the list. If it came later, it would be
  // counted among the search requests.
  ASSERT_TRUE(Run([&] { return !gateway->calls.empty(); }, 60));
  EXPECT_EQ(gateway->calls[0].operation, "AdminGetUsersCount") << "asked when the panel starts";
  gateway->calls.clear();

  // Search: fewer than 2 characters nothing, a GUID by id, other text by name.
  struct Search {
    // The button is the holder's name as Press expects it, and a null operation means that no
    // request may be sent.
    const char* query;
    const char* button;
    const char* operation;
  };
  for (const Search& s : {Search{"a", "_findUser", nullptr},
                          Search{"1a2b0082-0000-4000-8000-000000000082", "_findUser", "AdminSearchUserById"},
                          Search{"Po", "_findParty", "AdminSearchPartyByName"}}) {
    SCOPED_TRACE(s.query);
    // Keeps the request under test at index 0. After the loop, index 0 is therefore the party
    // search for "Po", so that case has to stay last for the answer below to fit.
    gateway->calls.clear();
    panel->_teamName->text(s.query);
    Press(*panel, s.button);
    if (s.operation == nullptr) {
      EXPECT_TRUE(gateway->calls.empty());
      continue;
    }
    ASSERT_EQ(gateway->calls.size(), 1u);
    EXPECT_EQ(gateway->calls[0].operation, s.operation);
  }
  // The party row opens the rename block with its members; the name escaped.
  gateway->Answer(0, AdminStatus::Ok, R"([{"TeamName":"<b>Polar</b>","Id":"1a2b0090-0000-4000-8000-000000000090",
      "Siblings":[{"TeamName":"A","IsLeader":true},{"TeamName":"<i>B</i>"}]}])");
  // One party came back, so the first row is shown and the second stays hidden.
  ASSERT_TRUE(panel->_lookUpGo->activeSelf());
  ASSERT_TRUE(panel->_rows[0]->gameObject().activeSelf());
  EXPECT_FALSE(panel->_rows[1]->gameObject().activeSelf());
  // Choosing the row fills the rename block from that party. The id expected in the rename request
  // below is the one from this row.
  Click(panel->_rows[0]->gameObject());
  ASSERT_TRUE(panel->_blockRename->activeSelf());
  // The members are the shared rating rows: place, escaped name, the leader marked.
  ASSERT_TRUE(panel->_partyMembers[1]->gameObject().activeSelf());
  // Places count from 1, so the member at index 0 shows "1". The second member has no IsLeader
  // field at all, which has to read as not being the leader.
  EXPECT_EQ(Text(panel->_partyMembers[0]->_num.Get()), "1");
  EXPECT_EQ(Text(panel->_partyMembers[0]->_teamName.Get()), "A");
  EXPECT_TRUE(panel->_partyMembers[0]->_iconCaptain->activeSelf());
  EXPECT_EQ(Text(panel->_partyMembers[1]->_num.Get()), "2");
  EXPECT_EQ(Text(panel->_partyMembers[1]->_teamName.Get()), engine::EscapeRichText("<i>B</i>"));
  EXPECT_FALSE(panel->_partyMembers[1]->_iconCaptain->activeSelf());
  EXPECT_FALSE(panel->_partyMembers[2]->gameObject().activeSelf());
  gateway->calls.clear();
  // The input has not been touched since the row was chosen, so it still holds the party's current
  // name.
  Click(panel->_renameBtn->gameObject());
  EXPECT_TRUE(gateway->calls.empty()) << "an unchanged name sends nothing";
  panel->_renameInput->text("Polar Bears");
  Click(panel->_renameBtn->gameObject());
  ASSERT_EQ(gateway->calls.size(), 1u);
  EXPECT_EQ(gateway->calls[0].operation, "AdminRenameParty");
  EXPECT_EQ(gateway->Arguments(0).GetString("newName"), "Polar Bears");
  EXPECT_EQ(gateway->Arguments(0).GetString("partyId"), "1a2b0090-0000-4000-8000-000000000090");

  // Compensation: the dates are local time; an unparsable one is refused.
  struct Comp {
    // The zone is in hours from UTC. An empty date leaves that end of the period open, and since
    // is the expected UTC start, null when the start is open.
    int zone;
    const char* money;
    const char* from;
    const char* to;
    bool sent;
    const char* since;
  };
  // Local time minus the zone gives UTC: 03:00 at +3 is 00:00, and 03:00 at -5 is 08:00 on the
  // same day. The last two cases are refused, one for a short date form and one for 31 February,
  // which has the right form but does not exist.
  for (const Comp& c : {Comp{3, "100", "01.12.2026 03:00", "", true, "2026-12-01T00:00:00"},
                        Comp{-5, "100", "01.12.2026 03:00", "", true, "2026-12-01T08:00:00"},
                        Comp{3, "", "", "", true, nullptr}, Comp{3, "100", "1.12.26", "", false, nullptr},
                        Comp{3, "100", "", "31.02.2026 10:00", false, nullptr}}) {
    SCOPED_TRACE(std::string(c.from) + "|" + c.to + "|" + std::to_string(c.zone));
    engine::DateTime::SetFixedZone(engine::TimeSpan::FromHours(c.zone));
    gateway->calls.clear();
    // Both refused cases raise an alert with the same beginning. Without closing the first, the
    // second case would pass on the old alert.
    CloseAlerts();
    panel->_compMoney->text(c.money);
    panel->_compGold->text("");
    panel->_compFrom->text(c.from);
    panel->_compTo->text(c.to);
    Press(*panel, "_compCountReceivers");
    if (!c.sent) {
      // Sending a null date here would widen the compensation to an unlimited period, so a typing
      // error must not be treated like an empty field.
      EXPECT_TRUE(gateway->calls.empty()) << "an unreadable date is no open period";
      ASSERT_TRUE(Run([] { return AlertTitle().rfind("Неверная дата", 0) == 0; }, 60)) << AlertTitle();
      continue;
    }
    ASSERT_EQ(gateway->calls.size(), 1u);
    const auto args = gateway->Arguments(0);
    // The button pressed asks for the number of receivers, and this flag tells that request apart
    // from one that pays out.
    EXPECT_EQ(args.GetBool("JustCount"), true);
    // An empty amount has to arrive as null and not as 0. For the money text "" the first
    // character is the terminating zero, so the expected value is nullopt.
    EXPECT_EQ(args.Get("ChangeCurrency").GetInt("Money"), c.money[0] ? std::optional<int>(100) : std::nullopt);
    EXPECT_TRUE(args.Get("ChangeCurrency").Get("Gold").IsNull());
    EXPECT_TRUE(args.Get("ActiveBefore").IsNull());
    if (c.since == nullptr) {
      EXPECT_TRUE(args.Get("ActiveSince").IsNull());
    } else {
      // The first 19 characters run from the year to the seconds, so a fraction or zone suffix
      // does not matter. A missing date becomes "" and fails the comparison.
      EXPECT_EQ(args.GetString("ActiveSince").value_or("").substr(0, 19), c.since);
    }
  }
  engine::DateTime::SetZone({});
}

// Covers codes that give money and gold. Creation sends the code in upper case, while the
// statistics request takes the input unchanged.
TEST_F(AdminPanelTest, MoneyAndGoldCodesAreUpperCasedAndLookedUpAsTyped) {
  auto gateway = std::make_shared<RecordingAdminGateway>();
  AdminGateway::Install(gateway);
  AdminPanel* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->_pcMoney->text(), "0");
  // A date in the form dd.MM.yyyy takes 10 characters, so the rest is the time. The day itself is
  // not compared because it is not fixed by the test.
  EXPECT_EQ(panel->_pcFrom->text().substr(10), " 00:00");
  EXPECT_EQ(panel->_pcTo->text().substr(10), " 23:59");
  gateway->calls.clear();

  panel->_pcName->text("Winter");
  panel->_pcCode->text("winter26");
  // An empty amount and one that is no number both go out as 0. The reward form below differs:
  // there an unreadable amount stops the creation.
  panel->_pcMoney->text("");
  panel->_pcGold->text("x");
  Press(*panel, "_pcCreate");
  ASSERT_EQ(gateway->calls.size(), 1u);
  EXPECT_EQ(gateway->calls[0].operation, "AdminCreatePromocode");
  const auto args = gateway->Arguments(0);
  EXPECT_EQ(args.GetString("Name"), "Winter");
  EXPECT_EQ(args.GetString("Body"), "WINTER26");
  EXPECT_EQ(args.GetInt("MoneyGift"), 0);
  EXPECT_EQ(args.GetInt("GoldGift"), 0);
  // The dates still hold their defaults, from 00:00 to 23:59, and that comes out as a period of 1.
  EXPECT_EQ(args.GetInt("AvailablePeriod"), 1);
  EXPECT_FALSE(args.Get("StartDate").IsNull());

  Press(*panel, "_pcStats");
  // The list was not cleared after the creation, so the statistics request is the second entry.
  ASSERT_EQ(gateway->calls.size(), 2u);
  EXPECT_EQ(gateway->calls[1].operation, "AdminGetPromocodeSats");
  EXPECT_EQ(gateway->Arguments(1).GetString("promocodeBody"), "winter26") << "the statistics use the code as typed";

  panel->_pcTo->text("tomorrow");
  Press(*panel, "_pcCreate");
  EXPECT_EQ(gateway->calls.size(), 2u) << "a date that does not parse stops the creation";
}

TEST_F(AdminPanelTest, RewardCodesCarryTheirKindRarityStudyAndPeriod) {
  using Tamvire::Game::Views::Popups::AdminPanelPromo;
  // With the zone fixed at +3, the UTC times expected below do not depend on the machine that runs
  // the test.
  engine::DateTime::SetFixedZone(engine::TimeSpan::FromHours(3));
  auto gateway = std::make_shared<RecordingAdminGateway>();
  AdminGateway::Install(gateway);
  AdminPanel* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  // The reward form is a separate component with its own instance, which exists once the panel is
  // open.
  AdminPanelPromo* form = AdminPanelPromo::Instance;
  ASSERT_NE(form, nullptr);
  gateway->calls.clear();
  // Searches inside the reward form, because names such as _pcCreate are also used by the money
  // and gold form. When no child has a Button, the named object itself is clicked.
  const auto press = [&](std::string_view name) {
    engine::GameObject* holder = FindDeep(form->gameObject(), name);
    ASSERT_NE(holder, nullptr) << name;
    engine::GameObject* button = holder;
    for (engine::GameObject* child : holder->Children()) {
      if (child->GetComponent<engine::Button>() != nullptr) button = child;
    }
    Click(*button);
  };
  // Picks an entry by clicking the dropdown and then the list item, as a user would. An index
  // outside the list throws from at().
  const auto choose = [&](engine::Dropdown* dropdown, int index) {
    Click(dropdown->gameObject());
    ASSERT_TRUE(dropdown->IsExpanded());
    Click(*dropdown->ListItems().at(static_cast<std::size_t>(index)));
    ASSERT_EQ(dropdown->value(), index);
  };
  std::vector<std::string> kinds;
  for (const auto& option : form->_pcDropDown->options()) kinds.push_back(option.text);
  // The order matters, because the position in this list is sent as the Reward number: 2 is Gold,
  // and 3 is the CityTokens named in the statistics below.
  EXPECT_EQ(kinds, (std::vector<std::string>{"Player", "Money", "Gold", "CityTokens", "SoloTokens", "CityVouchers",
                                             "PartyMaterial"}));
  EXPECT_EQ(form->_pcDropDownRarity->options().size(), 6u);
  EXPECT_EQ(form->_pcDropDownStars->options().size(), 16u);
  EXPECT_EQ(form->_pcAmount->text(), "0");
  EXPECT_EQ(form->_pcFrom->text().substr(10), " 00:00");
  EXPECT_EQ(form->_pcTo->text().substr(10), " 23:59");
  EXPECT_TRUE(form->_pcDropDownRarity->gameObject().activeSelf()) << "the player kind shows the rarity";

  form->_pcCode->text("winter");
  form->_pcAmount->text("2");
  form->_pcFrom->text("01.12.2026 03:00");
  form->_pcTo->text("31.12.2026 23:59");
  Click(form->_pcOnlyNewTeams->gameObject());
  ASSERT_TRUE(form->_pcOnlyNewTeams->isOn());
  struct Case {
    int kind, rarity, stars;
    // An empty optional means that the field must hold no number in the request.
    std::optional<int> rarityValue, study;
  };
  // The rarity goes out as a power of two of its index: 4 gives 16 and 5 gives 32. The study level
  // goes out just for rarity index 5 with stars above 0, so 5 with 0 stars and 4 with 5 stars both
  // send none. Gold sends neither, although both dropdowns still hold 5.
  for (const Case& c : {Case{0, 5, 0, 32, std::nullopt}, Case{0, 4, 5, 16, std::nullopt}, Case{0, 5, 5, 32, 5},
                        Case{2, 5, 5, std::nullopt, std::nullopt}}) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.rarity) + "/" + std::to_string(c.stars));
    gateway->calls.clear();
    // Other kinds hide the rarity dropdown, so the form returns to the player kind before a rarity
    // is picked.
    if (form->_pcDropDown->value() != 0) choose(form->_pcDropDown.Get(), 0);
    choose(form->_pcDropDownRarity.Get(), c.rarity);
    form->_pcDropDownStars->value(c.stars);
    // The kind changes after rarity and stars are set, so the request shows whether values left in
    // the dropdowns leak into another kind.
    if (c.kind != 0) {
      choose(form->_pcDropDown.Get(), c.kind);
      EXPECT_FALSE(form->_pcDropDownRarity->gameObject().activeSelf());
    }
    press("_pcCreate");
    ASSERT_EQ(gateway->calls.size(), 1u);
    EXPECT_EQ(gateway->calls[0].operation, "AdminCreateRewardPromocode");
    const auto args = gateway->Arguments(0);
    EXPECT_EQ(args.GetString("Code"), "WINTER");
    EXPECT_EQ(args.GetInt("Reward"), c.kind);
    EXPECT_EQ(args.GetInt("Amount"), 2);
    EXPECT_EQ(args.GetBool("OnlyForNewTeams"), true);
    EXPECT_EQ(args.GetBool("ForceRewrite"), false);
    EXPECT_EQ(args.GetString("StartTime").value_or("").substr(0, 19), "2026-12-01T00:00:00") << "local time as UTC";
    // 23:59 at +3 is 20:59 UTC on the same day.
    EXPECT_EQ(args.GetString("EndTime").value_or("").substr(0, 19), "2026-12-31T20:59:00");
    EXPECT_EQ(args.GetInt("PlayerRarity"), c.rarityValue);
    EXPECT_EQ(args.GetInt("PlayerStudyLevel"), c.study);
  }

  // The answers: success, a failure with its general message, the statistics.
  CloseAlerts();
  Tamvire::Game::Controllers::AdminReply failed;
  failed.status = AdminStatus::Failed;
  failed.response = "BadRequest";
  // An error under an empty key belongs to no single field, and its text is appended to the
  // alert's own message.
  failed.errors[""] = {"code exists"};
  // Answers the creation request of the last case, which is still at index 0.
  gateway->calls[0].reply(failed);
  ASSERT_TRUE(Run([] { return !AlertTitle().empty(); }, 60));
  EXPECT_EQ(AlertTitle(), "Произошла ошибка при создании промокода: code exists");
  CloseAlerts();

  gateway->calls.clear();
  press("_pcStats");
  ASSERT_EQ(gateway->calls.size(), 1u);
  EXPECT_EQ(gateway->calls[0].operation, "AdminGetRewardPromocodeSats");
  EXPECT_EQ(gateway->Arguments(0).GetString("promocodeBody"), "WINTER") << "reward codes are looked up upper-cased";
  gateway->calls[0].reply(failed);
  ASSERT_TRUE(Run([] { return !AlertTitle().empty(); }, 60));
  EXPECT_EQ(AlertTitle(), "Произошла ошибка при получении статистики промокода: code exists")
      << "a statistics failure says so";
  // The failure alert has to go first, or the wait after the successful answer would read its
  // title.
  CloseAlerts();
  press("_pcStats");
  ASSERT_EQ(gateway->calls.size(), 2u);
  gateway->Answer(1, AdminStatus::Ok,
                  R"({"Body":"WIN<b>TER","Reward":3,"OnlyForNewTeams":true,"ActivationsCount":4,
                      "StartTime":"2026-12-01T00:00:00Z","EndTime":"2026-12-31T20:59:00Z"})");
  ASSERT_TRUE(Run([] { return !AlertTitle().empty(); }, 60));
  const std::string stats = AlertTitle();
  // rfind with position 0 matches just at the start of the text. Reward 3 is printed by name, and
  // the tag inside the code is escaped so that it shows as text.
  EXPECT_EQ(stats.rfind("Промокод: " + engine::EscapeRichText("WIN<b>TER") + "\nТолько для новых: True\nНаграда: CityTokens\n", 0), 0u)
      << stats;
  EXPECT_NE(stats.find("\nАктиваций: 4\nАктиваций новых: "), std::string::npos) << stats;
  // The answer holds no count for new teams, so the text has to end directly after that label,
  // with no 0.
  EXPECT_EQ(stats.substr(stats.size() - std::string("Активаций новых: ").size()), "Активаций новых: ")
      << "an absent count prints empty";
  CloseAlerts();

  // An amount or a date that cannot be read sends nothing.
  gateway->calls.clear();
  form->_pcAmount->text("two");
  press("_pcCreate");
  // The amount is made valid again so that the date alone can stop the second attempt.
  form->_pcAmount->text("2");
  form->_pcFrom->text("1.12.2026");
  press("_pcCreate");
  EXPECT_TRUE(gateway->calls.empty());
  engine::DateTime::SetZone({});
}

}  // namespace
}  // namespace admin_test

namespace admin_test {
namespace {

// An administrator signed in while a fuss and a rush run.
class AdminPanelEventsTest : public social_test::SocialClientTest {
 protected:
  // A plain client fixture is enough here, since this test installs no gateway.
  AdminPanelEventsTest() : SocialClientTest("admin") {}
};

TEST_F(AdminPanelEventsTest, EventsUnderWayCannotBeStartedAgain) {
  BrelloqDraskel::Data::ResultModels::SignInResultModel result;
  result.ConfigurationInfo = std::make_shared<std::vector<BrelloqDraskel::Data::InfoModels::ConfigurationInfoModel>>();
  BrelloqDraskel::Data::InfoModels::ConfigurationInfoModel entry;
  entry.Key = "isAdmin";
  entry.Value = "1";
  // The flag is handed to the controller in the same form as a sign-in result, which makes the
  // user an administrator before the panel is opened.
  result.ConfigurationInfo->push_back(entry);
  auto* root = Tamvire::Game::GameRoot::Instance();
  root->GetController<GSAdminController>()->ReadConfiguration(result);
  auto* tasks = root->GetController<Tamvire::Game::Controllers::DailyTasksController>();
  auto* quests = root->GetController<Tamvire::Game::Controllers::QuestsController>();
  // The rush and the fuss as their controllers hold them once under way.
  ASSERT_TRUE(Run([&] { return tasks->Model() && quests->CurrentDataUserQuest(); }, 300));
  tasks->Model()->IsRushActive = true;
  // An end time in the future is what marks the fuss as running, while the rush has a flag of its
  // own.
  quests->CurrentDataUserQuest()->FussEndTIme = engine::DateTime::UtcNow().AddHours(5);
  std::string outcome = "pending";
  OpenScreenRegistry::Open(ScreenName::Popup(PopupType::AdminPanel), [&](const std::string& e) { outcome = e; });
  ASSERT_TRUE(Run([&] { return outcome != "pending"; }));
  ASSERT_EQ(outcome, "");
  AdminPanel* panel = AdminPanel::Instance;
  // The buttons are locked some time after the panel opens, so this is polled and not checked at
  // once.
  ASSERT_TRUE(Run([&] { return !panel->_btnStartRush->interactable(); }, 60));
  const auto label = [](const engine::Handle<engine::Button>& b) {
    return b->gameObject().GetComponentInChildren<engine::Label>(true)->text();
  };
  EXPECT_EQ(label(panel->_btnStartRush), "Челлендж уже запущен");
  EXPECT_FALSE(panel->_btnStartFuss->interactable());
  EXPECT_EQ(label(panel->_btnStartFuss), "Лихорадка уже запущена");
  // The rush ending while the panel is open leaves the button as it is.
  tasks->Model()->IsRushActive = false;
  // Gives the panel half a second of frames in which it could react. The lock reflects the state
  // found earlier and is not lifted by a later change.
  RunSeconds(0.5);
  EXPECT_FALSE(panel->_btnStartRush->interactable());
}

}  // namespace
}  // namespace admin_test
