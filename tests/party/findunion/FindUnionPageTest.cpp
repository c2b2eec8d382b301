/*
 * Runs the find-union page in a full client whose requests go to a scripted peer. SetUp signs in,
 * opens the page and waits until the first tab has rows, so a test starts with the page pointer
 * set. From there a test taps a control, waits for the request to show up at the peer, compares
 * its body and then waits for the rows to follow the answer. The peer's request log is cleared
 * just before a tap whose request is checked, so that an older request can't satisfy the wait.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"
#include "game/party/FindUnionController.h"
#include "party/findunion/FindUnionPage.h"
#include "party/findunion/GlobalInviteRenderer.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "tests/harness/ShellHarness.h"
#include "tests/harness/SignedInClientTest.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

// The find-union board in the signed-in client against the stand-in server
// (scenario union-board: entries of all three kinds, one of them the
// player's own), driven by pointer events.
namespace party_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Navigation::PageNavigatorManager;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::Pages::FindUnionPage;
using Tamvire::Game::Views::Renderers::GlobalInviteRenderer;

std::string Text(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

// How long a wait for the board's answers may take in real time. The waits
// are bounded by time, not by frames: a frame that finds no answer waits only
// a little for one, so on a loaded machine or under a sanitizer an answer can
// take more frames than any fixed budget.
constexpr std::chrono::seconds kAnswerBound{30};

class FindUnionPageTest : public hockey_test::SignedInClientTest {
 protected:
  FindUnionPageTest() : SignedInClientTest("union-board") {}
  void SetUp() override {
    SignedInClientTest::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so it has to be tested
    // for here before the client is used.
    if (HasFatalFailure()) return;
    // As --open does.
    app::ScreenOpenStep step(ScreenName::Page(NavigationPageTypes::FindUnion));
    // AfterFrame is called once per frame until the step has stopped pending. That can also mean
    // failure, which is why the state is checked next and the step's error printed.
    ASSERT_TRUE(client.StepUntilWithin([&step] {
      step.AfterFrame();
      return !step.Pending();
    }, kAnswerBound));
    ASSERT_EQ(step.state(), app::ScreenOpenStep::State::Shown) << step.Error();
    page = FindUnionPage::Instance();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(client.StepUntilRequested("FindUnion/GetInvites"));
    // A request seen at the peer has not been answered yet. Waiting for a row in tab 0 keeps the
    // tests from reading an empty board.
    ASSERT_TRUE(client.StepUntilWithin([&] { return !Rows(0).empty(); }, kAnswerBound)) << "the board is drawn";
  }
  void Click(const engine::GameObject& object) {
    // The parents have to be active too. A failed assertion here ends Click alone, so the calling
    // test goes on with its next line.
    ASSERT_TRUE(object.activeInHierarchy()) << object.name() << " is not shown";
    client.Driver().Step(20);
    Tap(object);
  }
  template <class T>
  void Click(const engine::Handle<T>& part) {
    ASSERT_TRUE(part);
    Click(part->gameObject());
  }
  // Gives the drawn rows of one tab in child order, which is the order the tests compare. Inactive
  // children and children without the renderer are left out, so the count can be lower than
  // childCount().
  std::vector<GlobalInviteRenderer*> Rows(int tab) const {
    std::vector<GlobalInviteRenderer*> rows;
    engine::GameObject& parent = page->_tabs[tab].container->gameObject();
    for (int i = 0; i < parent.childCount(); ++i) {
      engine::GameObject* child = parent.GetChild(i);
      if (child == nullptr || !child->activeSelf()) continue;
      if (auto* row = child->GetComponent<GlobalInviteRenderer>()) rows.push_back(row);
    }
    return rows;
  }
  std::vector<std::string> Names(int tab) const {
    std::vector<std::string> names;
    for (auto* row : Rows(tab)) names.push_back(row->_name->text());
    return names;
  }
  // Null stands for three cases: no manager, an empty stack, or a front popup that isn't a
  // BasePopup.
  BasePopup* FrontPopup() const {
    PopupsManager* popups = PopupsManager::Instance();
    return popups != nullptr && !popups->Stack().empty() ? dynamic_cast<BasePopup*>(popups->Stack().front()) : nullptr;
  }

  FindUnionPage* page = nullptr;
};

TEST_F(FindUnionPageTest, EachTabListsItsKindSoonestExpiryFirstWithTheOwnEntryCancellable) {
  EXPECT_EQ(Names(0), std::vector<std::string>{"Cold Foxes"});
  EXPECT_FALSE(page->_tabs[0].empty->activeSelf());
  EXPECT_FALSE(page->_tabs[1].block->activeSelf());

  Click(page->_tabs[1].toggle);
  ASSERT_TRUE(page->_tabs[1].block->activeSelf());
  EXPECT_FALSE(page->_tabs[0].block->activeSelf());
  // The label holds the escaped form, so the tags in the club's name are shown as text and don't
  // turn it bold.
  EXPECT_EQ(Names(1), (std::vector<std::string>{"North Stars", "Ice Wolves", engine::EscapeRichText("Bay <b>Sharks</b>")}))
      << "expiry order; names escaped";
  const auto rows = Rows(1);
  ASSERT_EQ(rows.size(), 3u);
  // Row 1 is Ice Wolves: it offers cancel only, while row 2, another club's, offers the invitation
  // and its message switch, which is on by default.
  EXPECT_FALSE(rows[1]->_invite->gameObject().activeSelf()) << "the own entry";
  EXPECT_FALSE(rows[1]->_sendPM->gameObject().activeSelf());
  EXPECT_TRUE(rows[1]->_cancel->gameObject().activeSelf());
  EXPECT_TRUE(rows[2]->_invite->gameObject().activeSelf());
  EXPECT_TRUE(rows[2]->_sendPM->isOn());
  EXPECT_FALSE(rows[2]->_cancel->gameObject().activeSelf());

  Click(page->_tabs[2].toggle);
  EXPECT_EQ(Names(2), std::vector<std::string>{"Red Pucks"});
  ASSERT_TRUE(Rows(2).front()->_captain) << "the captain row carries the card";

  // The own entry's cancel drops it and refills the tab.
  Click(page->_tabs[1].toggle);
  client.Peer().ClearRequests();
  Click(Rows(1)[1]->_cancel);
  ASSERT_TRUE(client.StepUntilRequested("FindUnion/CancelInvite"));
  // The body is the bare number 1, the same value AddMeToQueue sends for this tab, and not the
  // entry's id.
  EXPECT_EQ(client.Peer().Requests("FindUnion/CancelInvite").front().body, "1");
  ASSERT_TRUE(client.StepUntilWithin([&] { return Rows(1).size() == 2u; }, kAnswerBound));
  EXPECT_EQ(Names(1), (std::vector<std::string>{"North Stars", engine::EscapeRichText("Bay <b>Sharks</b>")}));
}

TEST_F(FindUnionPageTest, AddMeSendsTheOpenTabsKindAndInvitesReachTheServer) {
  client.Peer().Route("FindUnion/AddMeToQueue", peer::ScriptedAnswer::Json(200, R"({"Id": "4f100000-0000-4000-8000-000000000009",
      "UserId": "5d6e7f80-91a2-4b3c-8d4e-5f60718293a4", "UnionType": 0, "ExpireTime": "2099-01-01T00:00:00Z",
      "TeamName": "Ice Wolves", "LogoId": 4})"));
  client.Peer().ClearRequests();
  Click(page->_addMe);
  ASSERT_TRUE(client.StepUntilRequested("FindUnion/AddMeToQueue"));
  EXPECT_EQ(client.Peer().Requests("FindUnion/AddMeToQueue").back().body, "0") << "the league tab";
  client.Peer().Script("FindUnion/AddMeToQueue", {});
  // Tab 0 starts with Cold Foxes alone, so two rows mean the routed entry was added.
  ASSERT_TRUE(client.StepUntilWithin([&] { return Rows(0).size() == 2u; }, kAnswerBound)) << "the new entry is drawn";

  Click(page->_tabs[1].toggle);
  client.Peer().ClearRequests();
  Click(page->_addMe);
  ASSERT_TRUE(client.StepUntilRequested("FindUnion/AddMeToQueue"));
  EXPECT_EQ(client.Peer().Requests("FindUnion/AddMeToQueue").back().body, "1") << "the party tab";
  ASSERT_TRUE(client.StepUntilWithin([&] { return Rows(1).size() == 4u; }, kAnswerBound));

  // An invitation without the message; the success alert follows the answer.
  GlobalInviteRenderer* sharks = Rows(1).back();
  // The switch starts on, so one tap turns it off, and the request below has to carry sendPM
  // false.
  Click(sharks->_sendPM);
  EXPECT_FALSE(sharks->_sendPM->isOn());
  client.Peer().ClearRequests();
  Click(sharks->_invite);
  ASSERT_TRUE(client.StepUntilRequested("FindUnion/UseInvite"));
  EXPECT_EQ(client.Peer().Requests("FindUnion/UseInvite").front().body,
            R"({"unionId":"4f100000-0000-4000-8000-000000000001","sendPM":false})");
  ASSERT_TRUE(client.StepUntilWithin([&] { return FrontPopup() != nullptr; }, kAnswerBound));
  EXPECT_EQ(FrontPopup()->Type(), PopupType::AlertLeaguesPopup);
  EXPECT_EQ(FrontPopup()->_basePopupControls.title->text(), Text(FindUnionPage::InviteSentKey));
}

TEST_F(FindUnionPageTest, ATapOnARowOpensTheClubsCard) {
  client.Peer().ClearRequests();
  Click(Rows(0).front()->_name->gameObject());
  ASSERT_TRUE(client.StepUntilRequested("Club/GetEnemyTeamDetails"));
  EXPECT_EQ(client.Peer().Requests("Club/GetEnemyTeamDetails").front().body,
            "\"4f200000-0000-4000-8000-000000000002\"");
  EXPECT_TRUE(client.Peer().Requests("FindUnion/UseInvite").empty());
}

TEST_F(FindUnionPageTest, ARowGoesAtItsExpiry) {
  Click(page->_tabs[1].toggle);
  ASSERT_EQ(Rows(1).size(), 3u);
  // The first row expires 30 s after the board's clock.
  ::GameTimer::TimeStamp(GameTimer::TimeStamp() + 40);
  // The clock was moved on by 40 s, past the first row's 30 s, so North Stars goes and Ice Wolves
  // moves up to the front.
  ASSERT_TRUE(client.StepUntilWithin([&] { return Rows(1).size() == 2u; }, kAnswerBound));
  EXPECT_EQ(Names(1).front(), "Ice Wolves");
  // Rows() skips inactive children, so the raw child count is compared too: the expired row has to
  // leave the container, not just be hidden.
  EXPECT_EQ(page->_tabs[1].container->gameObject().childCount(), 2);
}

}  // namespace
}  // namespace party_test
