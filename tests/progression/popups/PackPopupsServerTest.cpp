/*
 * Plays the pack popups through a started client: a tap on the staff page opens a popup, the peer
 * answers, and the tests read the outcome from the popup's widgets and the peer's request log. The
 * fixture signs in, goes to the collection page and keeps the controllers and the page that both
 * tests work with. Game state moves on as the harness steps frames, so a result that takes time is
 * waited for before it is read. Closing a reveal needs its CanClose first, and the packs popup is
 * opened a second time after the free pack's reveal.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/TextCase.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/CanvasGroup.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "progression/popups/OpenedStaffPackPopup.h"
#include "progression/popups/PackCardsItemRenderer.h"
#include "progression/popups/PayCardsPacksPopup.h"
#include "progression/popups/ProgressionPopupsStyle.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "team/views/EPSPage.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/widgets/ShellFacts.h"

namespace progression_popups_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::EPSController;
using Tamvire::Game::Controllers::TeamController;
using Tamvire::Game::Navigation::PageNavigatorManager;
using Tamvire::Game::Popups::IPopup;
using Tamvire::Game::Popups::OpenedStaffPackPopup;
using Tamvire::Game::Popups::PackCardsItemRenderer;
using Tamvire::Game::Popups::PayCardsPacksPopup;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::Pages::EPSPage;

// Searches depth first and compares a child's own name before going into its subtree, so the first
// match from the top wins when a name occurs twice. The root itself is not compared. Null means
// that no descendant has the name.
engine::GameObject* Descendant(engine::GameObject& root, std::string_view name) {
  for (engine::GameObject* child : root.Children()) {
    if (child->name() == name) return child;
    if (engine::GameObject* found = Descendant(*child, name)) return found;
  }
  return nullptr;
}

// Matches a substring, so "1030" is found inside a longer row text. An empty list gives false.
bool Contains(const std::vector<std::string>& rows, std::string_view part) {
  for (const auto& row : rows) {
    if (row.find(part) != std::string::npos) return true;
  }
  return false;
}

class PackPopupsServerTest : public ::testing::Test {
 protected:
  // A fatal assertion here makes gtest skip the test body, which is why the bodies use the page
  // without testing it again.
  void SetUp() override {
    ASSERT_TRUE(client.StartInMain());
    squad = Tamvire::Game::GameRoot::Instance()->GetController<EPSController>();
    team = Tamvire::Game::GameRoot::Instance()->GetController<TeamController>();
    // Both conditions have to hold in the same step: the players are loaded and the loading screen
    // no longer covers the page.
    ASSERT_TRUE(client.harness.StepUntil([&] {
      return squad->PlayersList != nullptr && Tamvire::Game::UI::ShellFacts::LoadingScreenGone();
    }));
    navigator = dynamic_cast<PageNavigatorManager*>(PageNavigatorManager::Instance());
    page = EPSPage::Instance();
    ASSERT_NE(page, nullptr);
    navigator->GotoPage(NavigationPageTypes::Collection);
    // Past the page buttons' press guard.
    client.harness.Driver().Step(20);
  }

  // The wait's own result is dropped, because the pointer carries it: it is set anew on each step
  // and stays null when the wait runs out. The type is compared before the cast, so another popup
  // being current also gives null.
  template <class Popup>
  Popup* WaitForPopup(PopupType type) {
    Popup* shown = nullptr;
    client.harness.StepUntil([&] {
      IPopup* current = PopupsManager::Instance()->GetCurrentPopup();
      shown = current != nullptr && current->Type() == type ? dynamic_cast<Popup*>(current) : nullptr;
      return shown != nullptr;
    });
    return shown;
  }

  // A popup without a CanvasGroup counts as not settled, so waiting on one runs out instead of
  // passing too early.
  static bool PopupSettled(IPopup& popup) {
    auto* fade = popup.PopupObject().GetComponent<engine::CanvasGroup>();
    return fade != nullptr && fade->alpha() >= 1;
  }

  // Asks about the current popup only. False can therefore mean that another popup is current, not
  // that this type has left the stack.
  bool Shown(PopupType type) {
    IPopup* current = PopupsManager::Instance()->GetCurrentPopup();
    return current != nullptr && current->Type() == type;
  }

  app_test::ClientFixture client;
  // Borrowed pointers, filled by SetUp once the client runs; the fixture does not delete them.
  EPSController* squad = nullptr;
  TeamController* team = nullptr;
  PageNavigatorManager* navigator = nullptr;
  EPSPage* page = nullptr;
};

TEST_F(PackPopupsServerTest, BluePackRevealListsTheGrantedRecordsAndClosesWithACollectionRefill) {
  // Fixes the balance before the tap, so the purchase does not hang on the amount the sign-in
  // brought.
  team->TeamData()->coins(5000);
  client.Click(page->_bluePackButton->gameObject());
  auto* reveal = WaitForPopup<OpenedStaffPackPopup>(PopupType::OpenedStaffPackPopup);
  ASSERT_NE(reveal, nullptr);
  // The stand-in's blue pack grants player 1031 and one piece of equipment;
  // the equipment carries IsHidden, so the reveal leaves it out.
  const auto rows = reveal->RowTexts();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_NE(rows[0].find("1031"), std::string::npos) << rows[0];
  EXPECT_EQ(reveal->_panel->color(), Tamvire::Game::Popups::ProgressionPopupsStyle::BluePackColor);

  // Read while the reveal is still up, so the expected plus one covers only what closing does. A
  // second refill would break the equality.
  const int fills = page->CollectionFills();
  engine::GameObject* no = Descendant(reveal->PopupObject(), "No");
  ASSERT_NE(no, nullptr);
  ASSERT_TRUE(client.harness.StepUntil([&] { return reveal->CanClose(); })) << "the reveal opens first";
  client.Click(*no);
  ASSERT_TRUE(client.harness.StepUntil([&] { return !Shown(PopupType::OpenedStaffPackPopup); }));
  EXPECT_EQ(page->CollectionFills(), fills + 1);
}

TEST_F(PackPopupsServerTest, PacksPopupCountsDownOpensTheDueFreePackGatesBundlesAndBuysThroughTheTeamPage) {
  client.Click(page->getMoreCardButton->gameObject());
  auto* packs = WaitForPopup<PayCardsPacksPopup>(PopupType::PayCardsPacksPopup);
  ASSERT_NE(packs, nullptr);
  // The stand-in's free pack is due in an hour.
  EXPECT_FALSE(squad->IsAvailableFreePack);
  // The timer and the open button exclude each other: here the timer is active and the button is
  // not, and after the countdown it is the other way round.
  EXPECT_TRUE(packs->_freeTimerText->gameObject().activeSelf());
  EXPECT_FALSE(packs->_freeOpenButton->gameObject().activeSelf());
  EXPECT_FALSE(packs->_freeTimerText->text().empty());

  // Once the countdown runs out the open button takes its place.
  squad->TimeNextPack = 0;
  // A fixed run of frames, because the next line asserts the button's state and does not wait for
  // it.
  client.harness.Driver().Step(60);
  ASSERT_TRUE(packs->_freeOpenButton->gameObject().activeSelf());
  EXPECT_FALSE(packs->_freeTimerText->gameObject().activeSelf());

  // Empties the log, so the count of one below belongs to this tap alone.
  client.harness.Peer().ClearRequests();
  client.Click(packs->_freeOpenButton->gameObject());
  auto* reveal = WaitForPopup<OpenedStaffPackPopup>(PopupType::OpenedStaffPackPopup);
  ASSERT_NE(reveal, nullptr);
  EXPECT_EQ(client.harness.Peer().Requests("Packs/OpenDailyPack").size(), 1u);
  const auto rows = reveal->RowTexts();
  EXPECT_EQ(rows.size(), 1u) << "a player; the card and the contract carry IsHidden";
  EXPECT_TRUE(Contains(rows, "1030"));
  EXPECT_EQ(reveal->_panel->color(), Tamvire::Game::Popups::ProgressionPopupsStyle::RedPackColor);
  ASSERT_TRUE(client.harness.StepUntil([&] { return reveal->CanClose(); })) << "the reveal opens first";
  client.Click(*Descendant(reveal->PopupObject(), "No"));
  ASSERT_TRUE(client.harness.StepUntil([&] { return !Shown(PopupType::OpenedStaffPackPopup); }));

  // The rows: a bundle counted as none raises only the unlistened key; one
  // counted as available asks the team page with the row's kind.
  client.Click(page->getMoreCardButton->gameObject());
  // The popup has been opened anew, so its pointer is fetched again and the earlier one is no
  // longer used.
  packs = WaitForPopup<PayCardsPacksPopup>(PopupType::PayCardsPacksPopup);
  ASSERT_NE(packs, nullptr);
  // The rows are tapped next, and a tap reaches a popup only when its opening fade has ended.
  ASSERT_TRUE(client.harness.StepUntil([&] { return PopupSettled(*packs); }));
  ASSERT_EQ(packs->_packCards.size(), 2u);
  EXPECT_FALSE(packs->_buttonOpenVideo->gameObject().activeSelf()) << "no video is offered";
  // Both listeners write into one list, so a single comparison checks the order of the events and
  // that no further one was raised.
  std::vector<std::string> raised;
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  bus.Add<int>(PackCardsItemRenderer::PayPackBundleEvent, [&](const int& kind) { raised.push_back("pay " + std::to_string(kind)); });
  bus.Add<int>(PackCardsItemRenderer::BuyPlayersPacksBundleEvent,
               [&](const int& kind) { raised.push_back("buy " + std::to_string(kind)); });
  PackCardsItemRenderer& regular = *packs->_packCards[0].Get();
  PackCardsItemRenderer& red = *packs->_packCards[1].Get();
  team->AvailablePlayerPacks2 = 2;
  client.Click(regular._bundleButton->gameObject());
  // Leaves the red row with two bundles on offer; the label is expected to be the upper-cased text
  // formatted with that 2.
  red.UpdatePlayersPacksBundleButton(0, 2);
  EXPECT_EQ(red._playersPackBundleLabel->text(),
            engine::TextCase::ToUpper(ZRTools::Localization::LocaleManager::Instance().GetText(
                PackCardsItemRenderer::BundleLabelKey, {engine::FormatArg(2)})));
  client.Click(red._bundleButton->gameObject());
  // The regular row raises the buy key with kind 1, the red row the pay key with kind 2. Had one
  // tap raised both keys, the list would be longer.
  EXPECT_EQ(raised, (std::vector<std::string>{"buy 1", "pay 2"}));
  EXPECT_TRUE(Shown(PopupType::PayCardsPacksPopup)) << "the team page keeps an available bundle's popup";

  // A row's pack runs the team page's paid-pack flow: the regular pack costs 5000.
  EXPECT_EQ(regular._priceText->text(), "5000");
  client.harness.Peer().ClearRequests();
  client.Click(regular._packButton->gameObject());
  ASSERT_TRUE(client.harness.StepUntilRequested("Packs/BuyRegularPack"));
  // Walks the whole stack, since the reveal only has to be open, whichever popup is current.
  ASSERT_TRUE(client.harness.StepUntil([&] {
    for (IPopup* open : PopupsManager::Instance()->Stack())
      if (open->Type() == PopupType::OpenedStaffPackPopup) return true;
    return false;
  }));
}

}  // namespace
}  // namespace progression_popups_test
