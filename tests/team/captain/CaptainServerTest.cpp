/*
 * Plays the captain's features through the whole client against a scripted peer that records
 * requests and supplies answers. A test calls Start first, which signs in, fills the shared
 * client, squad and page members and waits for the captain's details. It then clicks through the
 * card into a popup, waits until the peer has seen the expected request, and compares its body,
 * the captain's model and the popup stack. Some tests push a hub message or call the page directly
 * instead of clicking.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "net/realtime/hub/WSChat.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "team/captain/CaptainCreateSecondRolePopup.h"
#include "team/captain/CaptainFacePopup.h"
#include "team/captain/CaptainPointsPopup.h"
#include "team/cards/PlayerCardView.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "game/team/PlayerTeamModel.h"
#include "team/views/EPSPage.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/widgets/ShellFacts.h"
#include "tests/team/NumberIcon.h"

namespace team_captain_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::Captain::CaptainCreateSecondRolePopup;
using Tamvire::Game::Captain::CaptainFacePopup;
using Tamvire::Game::Captain::CaptainPointsPopup;
using Tamvire::Game::Controllers::EPSController;
using Tamvire::Game::Navigation::PageNavigatorManager;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Popups::IPopup;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::Pages::EPSPage;

// The same id is spelled out as text in the expected request bodies and in the scripted reload
// answers below, so a change here has to be repeated there.
const engine::Guid kCaptain = engine::Guid::Parse("c1000000-0000-4000-8000-000000000001");

// The club signed in with one stand-in scenario (none: the plain fixtures),
// its team page open and the captain's details loaded.
class CaptainServerTest : public ::testing::Test {
 protected:
  void Start(const std::string& scenario = {}) {
    client = std::make_unique<app_test::ClientFixture>(scenario);
    ASSERT_TRUE(client->StartInMain());
    squad = Tamvire::Game::GameRoot::Instance()->GetController<EPSController>();
    // Captain() searches the squad's list, so the list must exist before the later steps use it.
    // The loading screen must also be gone before the page is opened.
    ASSERT_TRUE(Harness().StepUntil([&] {
      return squad->PlayersList != nullptr && Tamvire::Game::UI::ShellFacts::LoadingScreenGone();
    }));
    page = EPSPage::Instance();
    ASSERT_NE(page, nullptr);
    PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::EPS);
    Harness().Driver().Step(2);
    // The captain may not be in the list yet, or may be there without his details, so the null
    // test comes before IsLoaded.
    ASSERT_TRUE(Harness().StepUntil([&] { return Captain() && Captain()->IsLoaded(); }));
    Harness().Driver().Step(5);
  }

  hockey_test::ShellHarness& Harness() { return client->harness; }
  // The search is repeated on each call, so after a squad reload the tests read the model in the
  // current list and not a pointer kept from before.
  EPSPage::PlayerModel Captain() const { return EPSController::FindPlayer(squad->PlayersList, kCaptain); }

  // The captain's card, opened through the captain button; the card shows
  // its captain block for him.
  void OpenCaptainCard() {
    client->Click(page->_captainButton->gameObject());
    ASSERT_TRUE(page->_playerCardPage->activeInHierarchy());
    ASSERT_EQ(page->currentPlayer, Captain());
    ASSERT_TRUE(page->_captainPointsBtn->gameObject().activeInHierarchy());
    ASSERT_TRUE(page->_captainSwapBtn->gameObject().activeInHierarchy());
  }

  // The front of the stack is the topmost popup. Null means that nothing is open.
  IPopup* Top() {
    const auto stack = PopupsManager::Instance()->Stack();
    return stack.empty() ? nullptr : stack.front();
  }
  // Finds a popup even when another one covers it, which Top() cannot do. With two of the same
  // type, the one nearer the top is returned.
  IPopup* Shown(PopupType type) {
    for (IPopup* popup : PopupsManager::Instance()->Stack()) {
      if (popup->Type() == type) return popup;
    }
    return nullptr;
  }
  // With no popup open this gives an empty string, so a title comparison fails as a plain mismatch
  // and does not follow a null pointer.
  std::string TopTitle() {
    IPopup* top = Top();
    return top != nullptr ? top->As<BasePopup>()->_basePopupControls.title->text() : std::string();
  }
  std::size_t Asked(const std::string& path) { return Harness().Peer().Requests(path).size(); }
  // The count is the total recorded for the path, not the number of new requests, so callers
  // either clear the record first or pass the earlier count plus one. A recorded request says
  // nothing about its answer, so 20 more frames are stepped to let the client handle it.
  void WaitFor(const std::string& path, std::size_t count = 1) {
    ASSERT_TRUE(Harness().StepUntil([&] { return Asked(path) >= count; })) << path;
    Harness().StepFrames(20);
  }

  std::unique_ptr<app_test::ClientFixture> client;
  EPSController* squad = nullptr;
  EPSPage* page = nullptr;
};

TEST_F(CaptainServerTest, ACaptainAtLevelFiftyIsToldHeNeedsAHigherLevel) {
  Start("captain-level50");
  // Level 50 is the highest one refused; the next test uses 51, the lowest one admitted. Together
  // they pin the gate to exactly this step.
  ASSERT_EQ(Captain()->CaptainLevel(), 50);
  OpenCaptainCard();
  client->Click(page->_captainSwapBtn->gameObject());
  EXPECT_EQ(TopTitle(), "The captain's level is too low");
  EXPECT_EQ(Shown(PopupType::CaptainCreateSecondRolePopup), nullptr);
  EXPECT_EQ(Shown(PopupType::CaptainSwapRolePopup), nullptr);
}

TEST_F(CaptainServerTest, ACaptainAtLevelFiftyOneCreatesTheChosenSecondRole) {
  Start("captain-level51");
  OpenCaptainCard();
  client->Click(page->_captainSwapBtn->gameObject());
  IPopup* popup = Shown(PopupType::CaptainCreateSecondRolePopup);
  ASSERT_NE(popup, nullptr) << "one captain model: the create form";
  auto* form = popup->As<CaptainCreateSecondRolePopup>();
  const auto first = form->SelectedRole();
  EXPECT_NE(first, Captain()->Role()) << "the present role is not offered";
  // Moving off the preselected role makes the request body meaningful: it has to carry the chosen
  // role, and a form that sent its default would fail. The body is the role's bare number, with no
  // JSON object around it.
  client->Click(form->_roleSelector->_btnNext->gameObject());
  const auto chosen = form->SelectedRole();
  ASSERT_NE(chosen, first);
  client->Click(form->_basePopupControls.yesButton->gameObject());
  WaitFor("Club/CaptainCreateSecondRole");
  EXPECT_EQ(Harness().Peer().Requests("Club/CaptainCreateSecondRole").front().body,
            std::to_string(static_cast<int>(chosen)));
  // The new card is shown on the lines page, under the notice about it.
  EXPECT_EQ(PageNavigatorManager::Instance()->SelectedPage(), NavigationPageTypes::Skills);
  ASSERT_NE(page->currentPlayer, nullptr);
  EXPECT_EQ(page->currentPlayer->Id(), engine::Guid::Parse("c1000000-0000-4000-8000-000000000028"));
  auto& alert = Top()->As<BasePopup>()->_basePopupControls;
  // A reverse search limited to position 0 tests whether the title starts with this text, so
  // whatever follows it is left open.
  EXPECT_EQ(alert.title->text().rfind("The captain's second role is ready", 0), 0u);
  EXPECT_EQ(alert.title->alignment(), engine::TextAnchor::MiddleLeft);
  // The notice offers nothing to decide: the yes button is hidden and the no button serves as
  // "OK".
  EXPECT_FALSE(alert.yesButton->gameObject().activeSelf());
  EXPECT_EQ(alert.noButton->GetComponentInChildren<engine::Label>(true)->text(), "OK");
}

TEST_F(CaptainServerTest, TheTwinCaptainModelTurnsTheRoleButtonIntoTheSwap) {
  Start();
  // The plain club's captain and his twin, above the level gate.
  Captain()->CaptainLevel(120);
  OpenCaptainCard();
  client->Click(page->_captainSwapBtn->gameObject());
  IPopup* popup = Shown(PopupType::CaptainSwapRolePopup);
  ASSERT_NE(popup, nullptr);
  auto* form = popup->As<CaptainCreateSecondRolePopup>();
  EXPECT_FALSE(form->_basePopupControls.yesButton->interactable()) << "the present role is on";
  client->Click(form->_toggleSecond->gameObject());
  ASSERT_TRUE(form->_basePopupControls.yesButton->interactable());
  client->Click(form->_basePopupControls.yesButton->gameObject());
  WaitFor("Club/SwapCaptainRole");
  const auto twin = EPSController::FindPlayer(squad->PlayersList,
                                              engine::Guid::Parse("c1000000-0000-4000-8000-000000000002"));
  ASSERT_NE(twin, nullptr);
  // The request names the role to change to, which is the twin's, and again consists of the bare
  // number. The zero count below shows that the create call was not sent as well.
  EXPECT_EQ(Harness().Peer().Requests("Club/SwapCaptainRole").front().body,
            std::to_string(static_cast<int>(twin->Role())));
  EXPECT_EQ(Asked("Club/CaptainCreateSecondRole"), 0u);
}

TEST_F(CaptainServerTest, PointsFillAFiveToItsMostThenApplyAndOpenTheCaptain) {
  Start();
  // The squad's reload after the apply brings nobody back, so the captain
  // keeps what the spreading call answered.
  Harness().Peer().Route("Club/GetPlayerDetailsInTeam", peer::ScriptedAnswer::Json(200, "[]"));
  // Five points are free and the first five is 3 short of its limit of 950. Three presses turn
  // this into 2, 950, 10, 5, 5, which fills that five but leaves points for the others.
  Captain()->CaptainPoints(std::make_shared<std::vector<int>>(std::vector<int>{5, 947, 10, 5, 5}));
  OpenCaptainCard();
  client->Click(page->_captainPointsBtn->gameObject());
  IPopup* popup = Shown(PopupType::CaptainPointsPopup);
  ASSERT_NE(popup, nullptr);
  auto* points = popup->As<CaptainPointsPopup>();
  EXPECT_FALSE(points->_applyBtn->interactable());
  // Each five's row says what its percentage counts.
  for (int i = 0; i < CaptainPointsPopup::Fives; ++i) {
    engine::GameObject* name = points->_percents[i]->gameObject().parent()->Find("Name");
    ASSERT_NE(name, nullptr) << i;
    EXPECT_EQ(name->GetComponent<engine::Label>()->text(), "Line " + std::to_string(i + 1) + " power bonus");
  }
  number_icon_test::ExpectIconBeside(points->_resetPrice.Get(), "reset price");
  for (int i = 0; i < 3; ++i) client->Click(points->_plus[0]->gameObject());
  EXPECT_FALSE(points->_plus[0]->interactable()) << "950 is the most a five holds";
  EXPECT_TRUE(points->_plus[1]->interactable());
  EXPECT_TRUE(points->_applyBtn->interactable());
  // 950 points read as 142.5%, so one point is worth 0.15%.
  EXPECT_EQ(points->_percents[0]->text(), "142.5%");
  EXPECT_FLOAT_EQ(points->_progress[0]->fillAmount(), 1.0f);
  EXPECT_EQ((*Captain()->CaptainPoints())[1], 947) << "the captain changes only when the server confirms";

  client->Click(points->_applyBtn->gameObject());
  WaitFor("Club/CaptainDistributePoints");
  const std::string body = Harness().Peer().Requests("Club/CaptainDistributePoints").front().body;
  // The pieces are searched one by one, so the order of the fields in the body does not matter.
  // Available is the 5 free points less the 3 spent.
  for (const char* part : {"\"Available\":2", "\"Five1\":950", "\"Five2\":10", "\"Five3\":5", "\"Five4\":5"}) {
    EXPECT_NE(body.find(part), std::string::npos) << body;
  }
  ASSERT_TRUE(Harness().StepUntil([&] { return Shown(PopupType::CaptainPointsPopup) == nullptr; }));
  // The answer differs from what was sent, 0 and 13 against 2 and 950, so this shows that the
  // model takes the server's values and not the popup's.
  EXPECT_EQ(*Captain()->CaptainPoints(), (std::vector<int>{0, 13, 10, 5, 5})) << "the server's answer";
  WaitFor("Club/GetPlayerDetailsInTeam");
  EXPECT_EQ(PageNavigatorManager::Instance()->SelectedPage(), NavigationPageTypes::Skills);
  EXPECT_TRUE(page->_playerCardPage->activeInHierarchy());
  EXPECT_EQ(page->currentPlayer, Captain());
}

TEST_F(CaptainServerTest, AConfirmedResetFreesEveryPointTheServerGivesBack) {
  Start();
  OpenCaptainCard();
  client->Click(page->_captainPointsBtn->gameObject());
  auto* points = Shown(PopupType::CaptainPointsPopup)->As<CaptainPointsPopup>();
  ASSERT_TRUE(points->_resetBtn->interactable());
  client->Click(points->_resetBtn->gameObject());
  // The question opens above the points popup, which stays on the stack, so Top() is now the
  // confirmation while the points pointer still refers to the popup below it.
  EXPECT_EQ(TopTitle(), "Reset the captain's points for 50 gold?");
  client->Click(Top()->As<BasePopup>()->_basePopupControls.yesButton->gameObject());
  WaitFor("Club/CaptainResetPoints");
  // This call sends the captain's id as a JSON string, so the quotes are part of the body.
  EXPECT_EQ(Harness().Peer().Requests("Club/CaptainResetPoints").front().body, "\"c1000000-0000-4000-8000-000000000001\"");
  // All 33 points are back at index 0 and the fives are empty, which leaves nothing to reset and
  // disables the button. Unlike applying, a reset leaves the popup open.
  EXPECT_EQ(points->Points(), (std::array<int, 5>{33, 0, 0, 0, 0}));
  for (const auto& fill : points->_progress) EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
  EXPECT_FALSE(points->_resetBtn->interactable());
  EXPECT_NE(Shown(PopupType::CaptainPointsPopup), nullptr);
  WaitFor("Club/GetPlayerDetailsInTeam");
}

TEST_F(CaptainServerTest, AResetWithoutEnoughGoldChangesNothing) {
  Start("captain-no-gold");
  // This is a copy of the list, so the comparison at the end still holds the old values even if
  // the model's list were changed in place.
  const std::vector<int> before = *Captain()->CaptainPoints();
  OpenCaptainCard();
  client->Click(page->_captainPointsBtn->gameObject());
  auto* points = Shown(PopupType::CaptainPointsPopup)->As<CaptainPointsPopup>();
  client->Click(points->_resetBtn->gameObject());
  client->Click(Top()->As<BasePopup>()->_basePopupControls.yesButton->gameObject());
  // The request does go out, so the refusal comes with the server's answer. By then the
  // confirmation has given way to an alert whose yes button is hidden.
  WaitFor("Club/CaptainResetPoints");
  EXPECT_EQ(TopTitle(), "Not enough gold");
  EXPECT_FALSE(Top()->As<BasePopup>()->_basePopupControls.yesButton->gameObject().activeSelf());
  EXPECT_EQ(*Captain()->CaptainPoints(), before);
  EXPECT_TRUE(points->_resetBtn->interactable());
}

TEST_F(CaptainServerTest, AFaceWithoutEnoughGoldShowsTheAlertAndKeepsThePopup) {
  Start("captain-no-gold");
  // The club's name is shown as typed, never read as markup.
  auto* team = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::TeamController>();
  team->TeamData()->TeamInfo().Name("<b>Wolves</b>");
  OpenCaptainCard();
  client->Click(page->_captainFaceBtn->gameObject());
  IPopup* popup = Shown(PopupType::CaptainFacePopup);
  ASSERT_NE(popup, nullptr);
  auto* face = popup->As<CaptainFacePopup>();
  EXPECT_FALSE(face->IsCreateMode());
  // Had the name been read as markup, the plain text would have lost its tags.
  EXPECT_EQ(face->_title->Runs().PlainText(), "Captain of <b>Wolves</b>");
  ASSERT_TRUE(face->_ok->interactable()) << "320 gold pays the price of 100";
  number_icon_test::ExpectIconBeside(face->_price.Get(), "face price");
  // The enabled button means that the client's own price check has passed, so this click gets as
  // far as the server, whose answer brings up the alert.
  client->Click(face->_ok->gameObject());
  WaitFor("Club/CaptainSetFace");
  const std::string body = Harness().Peer().Requests("Club/CaptainSetFace").front().body;
  EXPECT_EQ(body.find("\"Role\":3"), std::string::npos) << "an edit sends no role: " << body;
  EXPECT_EQ(TopTitle(), "Not enough gold");
  EXPECT_NE(Shown(PopupType::CaptainFacePopup), nullptr) << "the user may try again";
}

TEST_F(CaptainServerTest, ACaptainWithoutAFaceIsCreatedWithTheChosenRole) {
  Start("captain-new");
  ASSERT_EQ(Captain()->FaceOval(), -1);
  client->Click(page->_captainButton->gameObject());
  IPopup* popup = Shown(PopupType::CaptainFacePopup);
  ASSERT_NE(popup, nullptr) << "no face yet: the create form instead of the card";
  auto* face = popup->As<CaptainFacePopup>();
  EXPECT_TRUE(face->IsCreateMode());
  EXPECT_EQ(face->CurrentFace(), CaptainFacePopup::NewCaptainFace);
  EXPECT_EQ(face->CurrentRole(), CaptainFacePopup::NewCaptainRole);
  // The choosers all read a variant number; the caption beside each names
  // the part it changes, every caption a different one.
  std::set<std::string> captions;
  // The role caption sits one level deeper, inside its holder. Gathering the texts in a set drops
  // duplicates, so a size of 8 for eight captions proves that no two are alike.
  for (const char* part : {"OvalName", "LipsName", "HairName", "BeardName", "EyesName", "NoseName", "ColorName",
                           "RoleHolder/RoleName"}) {
    engine::GameObject* caption = popup->PopupObject().Find(std::string("Popup/") + part);
    ASSERT_NE(caption, nullptr) << part;
    EXPECT_TRUE(caption->activeInHierarchy()) << part;
    captions.insert(caption->GetComponent<engine::Label>()->text());
  }
  EXPECT_EQ(captions.size(), 8u);
  EXPECT_EQ(captions.count("Hair colour"), 1u);
  EXPECT_TRUE(face->_okCreate->gameObject().activeInHierarchy());
  EXPECT_FALSE(face->_ok->gameObject().activeInHierarchy());
  // The role is moved off its default, so the body must carry the user's choice. Hair is left
  // alone and goes out as -1, the value for none.
  client->Click(face->_selectorRole->_btnNext->gameObject());
  const auto chosen = face->CurrentRole();
  client->Click(face->_okCreate->gameObject());
  WaitFor("Club/CaptainSetFace");
  const std::string body = Harness().Peer().Requests("Club/CaptainSetFace").front().body;
  EXPECT_NE(body.find("\"Role\":" + std::to_string(static_cast<int>(chosen))), std::string::npos) << body;
  EXPECT_NE(body.find("\"Hair\":-1"), std::string::npos) << body;
  ASSERT_TRUE(Harness().StepUntil([&] { return Shown(PopupType::CaptainFacePopup) == nullptr; }));
  EXPECT_EQ(Captain()->FaceOval(), 1) << "the captain takes the answer";
  EXPECT_EQ(page->currentPlayer, Captain());
  const auto lines = Harness().LogLines();
  // Counting whole log lines, where a search would do for presence, also catches the progress
  // being reported twice.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "TutorialTasksPage.AddProgress 15"), 1);
}

TEST_F(CaptainServerTest, APushedLevelReloadsTheCaptainOnlyWhenItChanged) {
  Start();
  ASSERT_TRUE(Harness().StepUntil([&] { return page->captainLevel->text() == "lvl 12"; }));
  // The extra frames let requests left over from the start settle, so the count taken next is a
  // steady baseline for the comparisons below.
  Harness().StepFrames(90);
  const std::size_t before = Asked("Club/get-playerdetails");

  // The level stays at 12 while experience and points change. The new experience shows that the
  // message was handled, and a first entry of 0 in the points turns the free points mark off.
  ASSERT_TRUE(Harness().Peer().Hub().Push("CaptainLevel", R"([{"Level": 12, "Exp": 1600, "Points": [0, 10, 10, 5, 5]}])"));
  ASSERT_TRUE(Harness().StepUntil([&] { return Captain()->CaptainExp() == 1600; }));
  EXPECT_FALSE(page->_captainPointsNotif->activeSelf()) << "no free points left";
  // Showing that no request follows means waiting beyond the one-second delay that a changed level
  // would start.
  Harness().StepFrames(135);
  EXPECT_EQ(Asked("Club/get-playerdetails"), before) << "the same level asks nothing";

  // With level 13 the texts and the mark change straight from the message, ahead of the reload.
  // The free points are now 2, so the mark comes on.
  ASSERT_TRUE(Harness().Peer().Hub().Push("CaptainLevel", R"([{"Level": 13, "Exp": 1700, "Points": [2, 10, 10, 5, 5]}])"));
  ASSERT_TRUE(Harness().StepUntil([&] { return page->captainLevel->text() == "lvl 13"; }));
  EXPECT_TRUE(page->_captainPointsNotif->activeSelf());
  EXPECT_EQ(page->_playerCard->_captainLevel->text(), "13") << "the card's level text";
  Harness().StepFrames(20);
  EXPECT_EQ(Asked("Club/get-playerdetails"), before) << "the reload waits a second";
  WaitFor("Club/get-playerdetails", before + 1);
  // One more long wait makes sure that the single level change does not lead to a second reload.
  Harness().StepFrames(135);
  EXPECT_EQ(Asked("Club/get-playerdetails"), before + 1);
  EXPECT_EQ(Harness().Peer().Requests("Club/get-playerdetails").back().body, "\"c1000000-0000-4000-8000-000000000001\"");
}

TEST_F(CaptainServerTest, TheCaptainReloadFollowsHisCitySlotOnTheCityPage) {
  Start();
  const auto centre = EPSController::FindPlayer(squad->PlayersList,
                                                engine::Guid::Parse("c1000000-0000-4000-8000-000000000010"));
  // Puts this player in echelon 2, the one that the captain's slot in the scripted answer will
  // point to.
  centre->Data()->CityEchelon = 2;
  int headquarter = 0;
  ZRTools::EventsSystem::EventsManager::Instance().Add(EPSPage::HeadquarterUpdateEvent, [&] { ++headquarter; });
  PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::City);
  Harness().Driver().Step(2);
  // The answers are used in order: the first is the captain with city slot 5, the second the
  // central player with a rating of 55. Reloading them the other way round would give each the
  // wrong data.
  Harness().Peer().Script(
      "Club/get-playerdetails",
      {peer::ScriptedAnswer::Json(200, R"({"Id": "c1000000-0000-4000-8000-000000000001", "t": 0, "cl": 13, "ucs": 5})"),
       peer::ScriptedAnswer::Json(200, R"({"Id": "c1000000-0000-4000-8000-000000000010", "t": 12, "h": 55})")});
  // Clearing the record makes the captain's reload number 0 and the central player's number 1 in
  // the checks below.
  Harness().Peer().ClearRequests();
  ASSERT_TRUE(Harness().Peer().Hub().Push("CaptainLevel", R"([{"Level": 13, "Exp": 1700, "Points": [0, 10, 10, 5, 5]}])"));
  // City slot 5 lies in echelon 2: its central player is read again after the captain.
  WaitFor("Club/get-playerdetails", 2);
  EXPECT_EQ(Harness().Peer().Requests("Club/get-playerdetails")[1].body, "\"c1000000-0000-4000-8000-000000000010\"");
  ASSERT_TRUE(Harness().StepUntil([&] { return centre->Rating() == 55; }));
  EXPECT_EQ(Captain()->CitySlot(), 5);
  EXPECT_EQ(headquarter, 2) << "the captain's reload on the City page, then the central player's";
}

TEST_F(CaptainServerTest, ASecondRoleForACaptainWithoutALevelWaitsForHisReload) {
  Start();
  // Without a level the gate cannot be judged, so pressing the button has to fetch the captain's
  // details first.
  Captain()->CaptainLevel(std::nullopt);
  // A failed reload ends there: no popup, no alert.
  Harness().Peer().Script("Club/get-playerdetails", {peer::ScriptedAnswer::Json(500, "")});
  Harness().Peer().ClearRequests();
  // Comparing the size of the stack catches a popup of whatever type, an error alert included.
  const std::size_t shown = PopupsManager::Instance()->Stack().size();
  page->CapSwapBtn();
  WaitFor("Club/get-playerdetails");
  EXPECT_EQ(PopupsManager::Instance()->Stack().size(), shown);

  // A reload that brings level 51 goes on to the role popups: the twin makes it the swap.
  Harness().Peer().Script("Club/get-playerdetails", {peer::ScriptedAnswer::Json(
                                                        200, R"({"Id": "c1000000-0000-4000-8000-000000000001", "t": 0, "cl": 51, "ce": 9000})")});
  // The failed reload left the level unset, so this press asks again. The record was not cleared
  // in between, hence the total of 2 in the next wait. The answer's level of 51 is just enough to
  // pass the gate.
  page->CapSwapBtn();
  WaitFor("Club/get-playerdetails", 2);
  ASSERT_TRUE(Harness().StepUntil([&] { return Shown(PopupType::CaptainSwapRolePopup) != nullptr; }));
  EXPECT_EQ(Captain()->CaptainLevel(), 51);
}

}  // namespace
}  // namespace team_captain_test
