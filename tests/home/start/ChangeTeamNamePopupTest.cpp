/*
 * Runs the popup that changes a club's name or logo against the scripted peer, from typing and
 * clicking to the request sent and the state left behind. Open brings the popup up and empties the
 * peer's request log, so the counts in a test start from zero at that point. Type ends an edit
 * with Enter, which is what sets off the name check; Settle then waits for the request and its
 * answer before the widgets are read. Gold, action state, club name and logo are set on the team
 * controller before Open when a test needs the popup to start from them.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "home/main/MainScreen.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "shell/session/GameData.h"
#include "home/start/ChangeTeamNamePopup.h"
#include "tests/home/page/HomeTestSupport.h"
#include "toolkit/locale/LocaleManager.h"

namespace shell_start_test {
namespace {

using peer::ScriptedAnswer;
using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::OpenScreenRegistry;
using Tamvire::Game::PopupType;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Popups::ChangeTeamNamePopup;
using LeagueState = Network::Data::Enums::UserLeagueState;

// Unlike the upper-cased captions of the navigation bar, these texts are compared just as the
// locale holds them.
std::string Text(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

// The signed-in client with the rename popup opened as the client's --open
// opens it: through the screen registry, with the team controller injected.
class ChangeTeamNamePopupTest : public shell_home_test::HomeClientTest {
 protected:
  void TearDown() override {
    // The menu choice is static and the price sits in the shared game data, so both outlive a
    // popup. The tests change them, and a later test would otherwise start with the logo menu or a
    // price of 1500.
    ChangeTeamNamePopup::nextType = ChangeTeamNamePopup::TypeChange::Name;
    Tamvire::Game::GameData::GSConstData().TeamNameChangeGoldPrice(2000);
    HomeClientTest::TearDown();
  }

  ChangeTeamNamePopup& Open() {
    // Starts as a failure text, so a callback that never runs fails the check below just as a
    // reported error does. No frame is stepped in between, so the registry has to answer within
    // the call.
    std::string error = "not answered";
    OpenScreenRegistry::Open(ScreenName::Popup(PopupType::ChangeTeamNamePopup),
                             [&error](const std::string& e) { error = e; });
    EXPECT_EQ(error, "");
    Client().Driver().Step(20);
    popup_ = engine::GameObject::FindObjectOfType<ChangeTeamNamePopup>();
    EXPECT_NE(popup_, nullptr);
    // Drops what was requested while the popup opened; the counts given to Settle and the checks
    // for no request rely on it.
    Client().Peer().ClearRequests();
    return *popup_;
  }
  // The popup has left the manager's stack (its hide may still run).
  bool Closed() const {
    for (auto* popup : PopupsManager::Instance()->Stack()) {
      // Compares with the popup of the last Open, so an alert left on the stack does not count as
      // the popup still being open.
      if (popup == popup_.Get()) return false;
    }
    return true;
  }
  TeamController& Team() { return Controller<TeamController>(); }
  void Rich(int gold) { Team().AddGold(gold, 0, false); }

  // Focuses the field with a click, types the text over what it held and ends the edit with Enter.
  void Type(engine::InputField& field, std::string_view text) {
    Click(field.gameObject());
    // Clears at most 24 characters. A longer text in the field would leave a rest that mixes with
    // the new one.
    for (std::size_t i = 0; i < 24; ++i) engine::Input::FeedKey(engine::KeyCode::Backspace, true);
    engine::Input::FeedText(text);
    Client().Driver().Step(1);
    engine::Input::FeedKey(engine::KeyCode::Return, true);
    engine::Input::FeedKey(engine::KeyCode::Return, false);
    Client().Driver().Step(2);
  }
  // Waits until the route has received `count` requests in all and the
  // answers have reached the popup; a few frames when none is awaited.
  void Settle(const std::string& path = {}, std::size_t count = 0) {
    // The count runs from the last Open, not from the last Settle, so a second check is awaited
    // with 2. A wait that runs out after 300 frames is not reported here; the test's own checks
    // have to catch it.
    StepUntil([&] { return (path.empty() || Client().Peer().Requests(path).size() >= count) && Client().Answered(); },
              300);
    Client().Driver().Step(3);
  }
  // Gives an empty text without a popup or a title, so a missing alert ends in a failed comparison
  // and not in a null access.
  std::string FrontAlertTitle() {
    BasePopup* top = TopPopup();
    return top && top->_basePopupControls.title ? top->_basePopupControls.title->text() : "";
  }

  engine::Handle<ChangeTeamNamePopup> popup_;
};

TEST_F(ChangeTeamNamePopupTest, NameIsCheckedOnEndEditThenRenamedAndTheMainScreenFollows) {
  // Enough for the price of 2000, so the change can reach the server instead of leading to the
  // shop.
  Rich(5000);
  ChangeTeamNamePopup& popup = Open();
  EXPECT_EQ(popup.inputField->text(), "Ice Wolves");
  EXPECT_EQ(popup.ShownMenu(), 0);
  EXPECT_EQ(popup.priceTextfield->text(), "<sprite name=gold>2000");
  EXPECT_FALSE(popup.changeButton->interactable());

  // Ending the edit with a text this short must not reach the server at all, which is why the
  // request list is checked along with the button.
  Type(*popup.inputField, "ab");
  Settle();
  EXPECT_FALSE(popup.changeButton->interactable()) << "two characters never enable the change";
  EXPECT_TRUE(Client().Peer().Requests("Account/CheckTeamName").empty());

  Type(*popup.inputField, "Polar[Bears]");
  EXPECT_EQ(popup.inputField->text(), "PolarBears") << "square brackets are never typed";
  // Waiting out this first check keeps its answer from arriving during the next edit, and the next
  // wait can ask for 2.
  Settle("Account/CheckTeamName", 1);
  Type(*popup.inputField, "Polar Bears");
  Settle("Account/CheckTeamName", 2);
  ASSERT_EQ(Client().Peer().Requests("Account/CheckTeamName").size(), 2u);
  // The body is a bare JSON string, so the quotes belong to it.
  EXPECT_EQ(Client().Peer().Requests("Account/CheckTeamName").back().body, "\"Polar Bears\"");
  EXPECT_TRUE(popup.changeButton->interactable());
  EXPECT_FALSE(popup.availableImg->activeSelf());

  // The same text again enables the button at once, without a second check.
  Type(*popup.inputField, "Polar Bears");
  Settle();
  EXPECT_EQ(Client().Peer().Requests("Account/CheckTeamName").size(), 2u);
  EXPECT_TRUE(popup.changeButton->interactable());

  Click(popup.changeButton->gameObject());
  Settle("Account/ChangeTeamName", 1);
  // Gives the popup time to close after the answer has come in.
  Client().Driver().Step(15);
  ASSERT_EQ(Client().Peer().Requests("Account/ChangeTeamName").size(), 1u);
  EXPECT_EQ(Client().Peer().Requests("Account/ChangeTeamName").back().body, "\"Polar Bears\"");
  EXPECT_TRUE(Closed());
  EXPECT_EQ(OpenPopups(), 0u) << "an accepted change opens no alert";
  // The new name must reach both the team data and the label on the main screen behind the popup.
  EXPECT_EQ(Team().TeamData()->TeamInfo().Name(), "Polar Bears");
  ASSERT_NE(Tamvire::Game::Views::MainScreen::Instance(), nullptr);
  EXPECT_EQ(Tamvire::Game::Views::MainScreen::Instance()->teamName->text(), "Polar Bears");
}

TEST_F(ChangeTeamNamePopupTest, TakenNameKeepsTheButtonOffAndARefusedChangeClosesThenAlerts) {
  Rich(5000);
  ChangeTeamNamePopup& popup = Open();
  // The script has to be in place before the edit ends, since that is when the check goes out.
  Client().Peer().Script("Account/CheckTeamName", {ScriptedAnswer::BadRequest({{"", {"NAME_EXISTS"}}})});
  Type(*popup.inputField, "Polar Bears");
  Settle("Account/CheckTeamName", 1);
  EXPECT_FALSE(popup.changeButton->interactable());
  // The image marks a name that is not available; the accepted name in the test before left it
  // hidden.
  EXPECT_TRUE(popup.availableImg->activeSelf());
  EXPECT_EQ(popup.availableText->text(), Text(ChangeTeamNamePopup::NameNotAvailableKey));

  // The next check is accepted, which frees the button, and the change itself is then refused.
  // That refusal is a 200 with the body false, so the popup has to read the body and not just the
  // status.
  Client().Peer().Script("Account/CheckTeamName", {ScriptedAnswer::Json(200, "null")});
  Client().Peer().Script("Account/ChangeTeamName", {ScriptedAnswer::Json(200, "false")});
  Type(*popup.inputField, "Polar Cubs");
  // The refused name was the first check, so this one is the second.
  Settle("Account/CheckTeamName", 2);
  ASSERT_TRUE(popup.changeButton->interactable());
  Click(popup.changeButton->gameObject());
  Settle("Account/ChangeTeamName", 1);
  Client().Driver().Step(15);
  EXPECT_EQ(Client().Peer().Requests("Account/ChangeTeamName").size(), 1u);
  EXPECT_TRUE(Closed());
  // The popup itself is gone by now, so the title read here belongs to the alert that follows it.
  EXPECT_EQ(FrontAlertTitle(), Text(ChangeTeamNamePopup::NotChangedKey));
  EXPECT_EQ(Team().TeamData()->TeamInfo().Name(), "Ice Wolves");
}

TEST_F(ChangeTeamNamePopupTest, LogoMenuSendsTheChosenLogoAndThePriceFollowsTheMenu) {
  Rich(5000);
  // Set before Open, since the strip opens on the page of the current logo.
  Team().TeamData()->TeamInfo().Logo(1);
  ChangeTeamNamePopup::nextType = ChangeTeamNamePopup::TypeChange::Logo;
  ChangeTeamNamePopup& popup = Open();
  EXPECT_EQ(popup.ShownMenu(), 1);
  EXPECT_TRUE(popup.objectsMenu[1]->activeInHierarchy());
  EXPECT_FALSE(popup.objectsMenu[0]->activeInHierarchy());
  EXPECT_EQ(popup.priceTextfield->text(), "<sprite name=gold>2000");
  EXPECT_TRUE(popup.toggles[1]->isOn());
  EXPECT_FALSE(popup.changeLogoButton->interactable()) << "nothing chosen yet";

  // The toggles switch the menu and its price, the configured renaming price
  // for the name menu.
  Tamvire::Game::GameData::GSConstData().TeamNameChangeGoldPrice(1500);
  Click(popup.toggles[0]->gameObject());
  EXPECT_EQ(popup.ShownMenu(), 0);
  EXPECT_EQ(popup.priceTextfield->text(), "<sprite name=gold>1500");
  Click(popup.toggles[1]->gameObject());
  Client().Driver().Step(5);
  EXPECT_EQ(popup.priceTextfield->text(), "<sprite name=gold>2000");

  EXPECT_EQ(popup._logoSnapScroller->SelectedPage(), 1) << "the strip opens on the club's logo";
  EXPECT_TRUE(popup.rightScrollButton->interactable());
  Click(popup.rightScrollButton->gameObject());
  // The button comes on only some frames after the scroll click, once page 2 has been chosen.
  ASSERT_TRUE(StepUntil([&] { return popup.changeLogoButton->interactable(); }, 300));
  EXPECT_EQ(popup._logoSnapScroller->SelectedPage(), 2);
  // Both values are exact in binary, so the request body can be compared as text.
  popup.hueSlider->value(0.25f);
  popup.saturationSlider->value(0.75f);
  Click(popup.changeLogoButton->gameObject());
  Settle("Account/ChangeLogo", 1);
  Client().Driver().Step(15);
  ASSERT_EQ(Client().Peer().Requests("Account/ChangeLogo").size(), 1u);
  EXPECT_EQ(Client().Peer().Requests("Account/ChangeLogo").back().body,
            R"({"logoId":2,"logoColor":0.25,"logoSaturation":0.75})");
  EXPECT_TRUE(Closed());
  EXPECT_EQ(Team().TeamData()->TeamInfo().Logo(), 2);

  // An opener that leaves the menu alone gets the logo menu again.
  Client().Driver().Step(15);
  // nextType still holds Logo from the start of the test, as neither the popup nor the test has
  // put it back.
  EXPECT_EQ(Open().ShownMenu(), 1);
}

TEST_F(ChangeTeamNamePopupTest, ShortGoldGoesToTheShopAndPlayChangesNothing) {
  // Opened without Rich, so the club has only the gold it signed in with.
  ChangeTeamNamePopup& popup = Open();
  Type(*popup.inputField, "Polar Bears");
  Settle("Account/CheckTeamName", 1);
  ASSERT_TRUE(popup.changeButton->interactable());
  Click(popup.changeButton->gameObject());
  // The popup closes at once, but the shop follows with a delay: the page is checked before and
  // after 0.3 seconds, which are 14 frames.
  EXPECT_TRUE(Closed()) << "320 gold is short of the price";
  EXPECT_NE(Tamvire::Game::Navigation::PageNavigatorManager::Instance()->SelectedPage(), NavigationPageTypes::Shop);
  Seconds(0.3f);
  EXPECT_EQ(Tamvire::Game::Navigation::PageNavigatorManager::Instance()->SelectedPage(), NavigationPageTypes::Shop);
  EXPECT_TRUE(Client().Peer().Requests("Account/ChangeTeamName").empty());

  using Action = TeamController::GameActionStateEnum;
  for (Action action : {Action::PlayMatch, Action::PlayTournament, Action::PlayLeagueCup}) {
    SCOPED_TRACE(static_cast<int>(action));
    // Set before Open, so the popup comes up already locked.
    Team().CurrentActionState(action);
    ChangeTeamNamePopup& locked = Open();
    EXPECT_EQ(locked.availableText->text(), Text(ChangeTeamNamePopup::CannotChangeKey));
    EXPECT_TRUE(locked.availableImg->activeInHierarchy());
    EXPECT_FALSE(locked.inputField->interactable());
    EXPECT_FALSE(locked.changeButton->interactable());
    // The logo menu must be locked as well: moving the hue slider there leaves its button off, and
    // clicking it sends nothing.
    Click(locked.toggles[1]->gameObject());
    locked.hueSlider->value(0.75f);
    Client().Driver().Step(5);
    EXPECT_FALSE(locked.changeLogoButton->interactable());
    Click(locked.changeLogoButton->gameObject());
    Settle();
    // Without a route this takes in requests of any kind since Open.
    EXPECT_TRUE(Client().Peer().Requests().empty());
    PopupsManager::Instance()->RemovePopup(&locked, true);
    Client().Driver().Step(2);
  }
  Team().CurrentActionState(Action::None);
}

TEST_F(ChangeTeamNamePopupTest, FieldDropsTheLeaguePrefixOnlyWhereTheNameCarriesIt) {
  struct Row {
    LeagueState state;
    const char* stored;
    const char* shown;
  };
  // The prefix goes only when the club is in a league and the name starts with exactly that
  // prefix: "[ICE] Polar Bears" loses "[ICE] " for a captain. "[IC]" does not match ICE and stays,
  // and with the state Available even a matching prefix stays.
  const Row rows[] = {
      {LeagueState::Captain, "[ICE] Polar Bears", "Polar Bears"},
      {LeagueState::Participant, "Polar Bears", "Polar Bears"},
      {LeagueState::Assistant, "[IC] Polar Bears", "[IC] Polar Bears"},
      {LeagueState::Available, "[ICE] Polar Bears", "[ICE] Polar Bears"},
      {LeagueState::Available, "Polar Bears", "Polar Bears"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.stored);
    auto league = std::make_shared<::UserLeagueDto>();
    league->State = row.state;
    league->LeaguePrefix = "ICE";
    // League and stored name are both in place before Open, because the field is filled when the
    // popup opens.
    Team().UserLeague(league);
    Team().TeamData()->TeamInfo().Name(row.stored);
    ChangeTeamNamePopup& popup = Open();
    EXPECT_EQ(popup.inputField->text(), row.shown);
    PopupsManager::Instance()->RemovePopup(&popup, true);
    Client().Driver().Step(2);
  }
}

}  // namespace
}  // namespace shell_start_test
