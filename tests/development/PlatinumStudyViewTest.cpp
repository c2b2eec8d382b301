/*
 * Drives the platinum study popup through a full client: pointer clicks go in, and the tests read
 * back the view's widgets, the squad controller and the requests the peer received. The fixture
 * signs in over a scenario and opens the team page; its helpers then open the popup, choose a
 * level and fill slots by hand or by autofill, and a click on the study button sends the choice.
 * The order matters, since the slots follow the chosen level and the study button stays off until
 * they are full.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "data/records/SlotPlayerView.h"
#include "development/popups/DevelopmentPools.h"
#include "development/popups/PlatinumStudyView.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "game/matches/SeasonController.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "team/cards/PlayerCardView.h"
#include "team/renderers/EcheloneFieldMenuRenderer.h"
#include "team/renderers/PlayerInCollectionRenderer.h"
#include "team/views/EPSPage.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/widgets/StarsDropDown.h"
#include "toolkit/widgets/StarsDropDownItem.h"

namespace development_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::Controllers::EPSController;
using Tamvire::Game::Views::PlatinumStudyView;
using Tamvire::Game::Views::StudySlot;
using Tamvire::Game::Views::Pages::EPSPage;
using Tamvire::Game::Views::Renderers::PlayerInCollectionRenderer;
using Role = JQW::Domain::Models::Enums::Role;
using Rarity = JQW::Domain::Models::Enums::Rarity;

// The scenario's collection: 1 the Platinum left defender studied (study 1),
// 2 Platinum study 0, 3 Platinum left defender study 3, violets 4 (70),
// 5 (a goalkeeper, 92) and 6 (60), and a yellow 7.
std::string Card(int n) { return "c1000000-0000-4000-8000-0000000001" + std::string(n < 10 ? "0" : "") + std::to_string(n); }
constexpr const char* kTrainer = "d1000000-0000-4000-8000-000000000001";
constexpr const char* kDoctor = "e1000000-0000-4000-8000-000000000002";

// The signed-in client over the platinum-study scenario, on the team page.
class PlatinumStudyViewTest : public ::testing::Test {
 protected:
  // The member client is built first, from Options(); the body then installs the UI system and
  // registers the templates, so both are in place by the time SetUp signs in and screens open.
  PlatinumStudyViewTest() : client(Options()) {
    engine::UiSystem::Install();
    app::ClientComposition::RegisterTemplates();
  }
  static hockey_test::HarnessOptions Options() {
    hockey_test::HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    options.scenario = "platinum-study";
    return options;
  }
  // Each wait builds on the one before: sign-in, the main screen, then the collection with the
  // card under study. A failed ASSERT here makes GoogleTest skip the test body.
  void SetUp() override {
    ASSERT_TRUE(client.StartSignedIn());
    ASSERT_TRUE(client.StepUntil([] { return app::ScreenOpenStep::MainReady(); }, 600));
    ASSERT_TRUE(client.StepUntil([this] { return Studied() != nullptr; }, 3000));
    Navigator().GotoPage(NavigationPageTypes::EPS);
    client.Driver().Step(3);
    // Drops the requests of the start-up, so that later checks of Requests() see what the test
    // itself caused.
    client.Peer().ClearRequests();
  }
  // The click goes to a screen position, not to the object, so a hidden target would not get it. A
  // failed ASSERT leaves this helper alone; the calling test runs on with the failure recorded.
  // The two steps let the client handle the input before the caller checks anything.
  void Click(const engine::GameObject& object) {
    ASSERT_TRUE(object.activeInHierarchy()) << object.name() << " is not shown";
    const engine::Rect rect = engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&object));
    engine::Input::FeedPointerDown(rect.center());
    engine::Input::FeedPointerUp(rect.center());
    client.Driver().Step(2);
  }
  EPSController& Squad() const { return *Tamvire::Game::GameRoot::Instance()->GetController<EPSController>(); }
  Tamvire::Game::Navigation::IPageNavigator& Navigator() const {
    return *Tamvire::Game::Navigation::PageNavigatorManager::Instance();
  }
  // Polled during start-up, when the root or the controller may not exist yet, hence the null
  // checks. It searches the collection anew on each call, so after a study it gives the model the
  // collection holds then.
  std::shared_ptr<Tamvire::Game::Models::EPS::PlayerTeamModel> Studied() const {
    auto* root = Tamvire::Game::GameRoot::Instance();
    auto* squad = root != nullptr ? root->GetController<EPSController>() : nullptr;
    if (squad == nullptr) return nullptr;
    return EPSController::FindPlayer(squad->CollectionList, engine::Guid::Parse(Card(1)));
  }
  // The player's card, then its study button, as the collection's cell opens it.
  PlatinumStudyView& OpenStudy() {
    EPSPage* page = EPSPage::Instance();
    EXPECT_NE(page, nullptr);
    ZRTools::EventsSystem::EventsManager::Instance().Call(
        PlayerInCollectionRenderer::ShowPlayerCards, std::shared_ptr<Network::Data::Interfaces::ISlotPlayer>(Studied()));
    // The study button sits on the player card, so the card has to be shown and loaded before it
    // can be clicked.
    EXPECT_TRUE(client.StepUntil(
        [page] { return page->CardShown() && page->currentPlayer && page->currentPlayer->IsLoaded(); }, 600));
    client.Driver().Step(2);
    Click(page->_playerCard->_studyPlatinum->gameObject());
    EXPECT_TRUE(client.StepUntil(
        [] { return PlatinumStudyView::Instance() != nullptr && PlatinumStudyView::Instance()->gameObject().activeInHierarchy(); },
        600));
    return *PlatinumStudyView::Instance();
  }
  // Opens the dropdown by its header and clicks the row whose item carries the level; children
  // without a StarsDropDownItem are passed over. Falling out of the loop means the level was not
  // found and fails the test.
  void ChooseLevel(PlatinumStudyView& view, int level) {
    Click(view._levels->_headerButton->gameObject());
    for (engine::GameObject* row : view._levels->_content->gameObject().Children()) {
      const auto* item = row->GetComponent<StarsDropDownItem>();
      if (item != nullptr && item->Value() == level) {
        Click(*row);
        return;
      }
    }
    FAIL() << "level " << level << " is not offered";
  }
  // The shown rows of the slot column: "{rarity} {count} {study}".
  static std::vector<std::string> SlotRows(const PlatinumStudyView& view) {
    // The role is left out, so two rows can agree in rarity and study and still be separate slots,
    // as 32 1 3 and 32 2 3 are at level 5.
    std::vector<std::string> rows;
    for (const StudySlot* slot : view.Slots()) {
      rows.push_back(std::to_string(static_cast<int>(slot->Meta().Rarity)) + " " + std::to_string(slot->NeedCount()) +
                     " " + (slot->Meta().Study ? std::to_string(*slot->Meta().Study) : std::string("-")));
    }
    return rows;
  }
  static std::vector<std::string> Ids(const std::vector<engine::Guid>& ids) {
    std::vector<std::string> out;
    for (const auto& id : ids) out.push_back(id.ToString());
    return out;
  }
  std::vector<std::string> CandidateIds(const PlatinumStudyView& view) const {
    std::vector<std::string> out;
    for (const auto& card : view.Candidates()) out.push_back(card->Id().ToString());
    return out;
  }
  // Ticks a candidate's cell through the pointer.
  void Tick(PlatinumStudyView& view, const std::string& id) {
    // A row's index in the list equals its index in Candidates(). The row is scrolled to first,
    // because RowAt may have no cell for a row out of sight, and the two steps let the list lay it
    // out.
    for (int row = 0; row < view.GetItemCount(); ++row) {
      if (view.Candidates()[row]->Id().ToString() != id) continue;
      view._list->ScrollToRow(row);
      client.Driver().Step(2);
      engine::GameObject* cell = view._list->RowAt(row);
      ASSERT_NE(cell, nullptr);
      Click(cell->GetComponent<PlayerInCollectionRenderer>()->_collectionClicker->gameObject());
      return;
    }
    FAIL() << id << " is not offered";
  }
  void OpenSlot(PlatinumStudyView& view, int slot) {
    Click(view.Slots()[slot]->gameObject());
    ASSERT_TRUE(client.StepUntil([&view] { return view._list->gameObject().activeSelf(); }, 60));
  }
  // Opens the autofill panel and waits for its defaults.
  Tamvire::Game::Views::Panels::PlatinumStudyAutofill& OpenAutofill(PlatinumStudyView& view) {
    // The wait asks for the defaults, limit 91 and priority on, so it would also fail if the panel
    // reopened with settings left from an earlier use.
    Click(view._autofillButton->gameObject());
    auto& panel = *view._autofill;
    EXPECT_TRUE(client.StepUntil([&panel] { return panel.MaxRating == 91 && panel.IsPriority(); }, 60));
    return panel;
  }
  bool StudyEnabled(const PlatinumStudyView& view) const { return view._studyButton->interactable(); }

  hockey_test::ShellHarness client;
};

TEST_F(PlatinumStudyViewTest, LevelsMergeTheirSlotsPriceAndEffect) {
  PlatinumStudyView& view = OpenStudy();
  EXPECT_EQ(view._title->text(), "Platinum study");
  EXPECT_EQ(view._levels->Selected(), 2) << "the level after the card's";
  EXPECT_EQ(view._levels->_content->gameObject().Children().size(), 4u) << "levels 2 to 5";
  struct Row {
    int level;
    std::vector<std::string> slots;
    std::string price;
    std::string effect;
  };
  // Violet is 16, Platinum 32; slots by rarity, then study (missing first).
  const Row rows[] = {
      {3, {"16 2 -", "32 1 0"}, "250", "21%"},
      {4, {"16 2 -", "32 1 0", "32 1 3"}, "650", "33%"},
      {2, {"16 1 -"}, "100", "10%"},
  };
  // Sums start above the card's study 1. Level 2 costs 100 for 10%; level 3 brings the total to
  // 250 and 1.1 * 1.1 = 1.21, so 21%; level 4 brings it to 650 and 1.331, shown as 33%. Level 2 is
  // selected on opening, so it stands last, where choosing it is a real change.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    ChooseLevel(view, row.level);
    EXPECT_EQ(view.TargetLevel(), row.level);
    EXPECT_EQ(SlotRows(view), row.slots);
    EXPECT_EQ(view._price->text(), row.price);
    EXPECT_NE(view._description->text().find(row.effect), std::string::npos) << view._description->text();
    EXPECT_FALSE(StudyEnabled(view));
    for (const StudySlot* slot : view.Slots()) EXPECT_EQ(slot->_countText->text(), "0/" + std::to_string(slot->NeedCount()));
  }
  EXPECT_EQ(view.Slots()[0]->_roleText->text(), "Any player");

  // Filled slots empty again when the level changes.
  ChooseLevel(view, 3);
  // Level 3 is filled first so that there is something to lose: two violets and the platinum of
  // study 0 enable the study button, and the change to level 4 has to turn it off again.
  auto& panel = OpenAutofill(view);
  Click(panel._fill->gameObject());
  ASSERT_TRUE(StudyEnabled(view));
  ChooseLevel(view, 4);
  EXPECT_FALSE(StudyEnabled(view));
  for (const StudySlot* slot : view.Slots()) EXPECT_TRUE(slot->SelectedIds.empty());
}

TEST_F(PlatinumStudyViewTest, ATableWithoutHigherLevelsOffersNoStudy) {
  PlatinumStudyView& view = OpenStudy();
  const auto* table = Tamvire::Game::Views::Renderers::EcheloneFieldMenuRenderer::GetStudyMeta(*Studied());
  ASSERT_NE(table, nullptr);
  // The card at study 3 against a table that ends at 3, and one with a gap at 2.
  PlatinumStudyView::Levels top(table->begin(), table->find(4));
  auto atThree = EPSController::FindPlayer(Squad().CollectionList, engine::Guid::Parse(Card(3)));
  ASSERT_NE(atThree, nullptr);
  // Open() is called on a view that is already open, so it has to replace the earlier card and
  // table.
  view.Open(atThree, &top, false);
  client.Driver().Step(2);
  EXPECT_TRUE(view.Slots().empty());
  EXPECT_FALSE(view._levels->gameObject().activeSelf());
  EXPECT_FALSE(StudyEnabled(view));

  PlatinumStudyView::Levels gap = *table;
  // Without level 2 the step right after study 1 does not exist, and the view selects 3, the
  // lowest level above the card's that is in the table.
  gap.erase(2);
  view.Open(Studied(), &gap, false);
  client.Driver().Step(2);
  EXPECT_TRUE(view._levels->gameObject().activeSelf());
  EXPECT_EQ(view.TargetLevel(), 3) << "the first level the table holds";
  std::vector<int> offered;
  for (engine::GameObject* row : view._levels->_content->gameObject().Children()) {
    // Children() can still list rows that a refill has destroyed; without the IsDestroyed() check
    // old levels could be counted with the new ones.
    if (const auto* item = row->GetComponent<StarsDropDownItem>(); item != nullptr && !row->IsDestroyed()) {
      offered.push_back(item->Value());
    }
  }
  EXPECT_EQ(offered, (std::vector<int>{3, 4, 5}));
}

TEST_F(PlatinumStudyViewTest, SlotsOfferOnlyFittingCardsChosenNowhereElse) {
  PlatinumStudyView& view = OpenStudy();
  // Level 5 has two separate slots for platinum cards of study 3, and the collection offers a
  // single such card, which is what the checks below turn on.
  ChooseLevel(view, 5);
  ASSERT_EQ(SlotRows(view), (std::vector<std::string>{"16 2 -", "32 1 0", "32 1 3", "32 2 3"}));
  struct Row {
    int slot;
    std::vector<std::string> candidates;  // highest rating first
  };
  // No study only without a study, 0 exactly 0, 3 exactly 3; never the studied card.
  const Row rows[] = {{0, {Card(5), Card(4), Card(6)}}, {1, {Card(2)}}, {2, {Card(3)}}, {3, {Card(3)}}};
  // Cancelling after each look keeps the slots empty, so Card(3) may appear for both slot 2 and
  // slot 3 here.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.slot);
    OpenSlot(view, row.slot);
    EXPECT_EQ(CandidateIds(view), row.candidates);
    Click(view._selectionCancel->gameObject());
  }

  // Picked by hand: OK only once the slot holds its count.
  OpenSlot(view, 2);
  EXPECT_FALSE(view._selectionOk->interactable());
  Tick(view, Card(3));
  EXPECT_TRUE(view._selectionOk->interactable());
  EXPECT_EQ(view._selectionTitle->text(), "Chosen 1 of 1");
  // OK moves the ticks into the slot's SelectedIds; from then on the card is taken for the other
  // slots.
  Click(view._selectionOk->gameObject());
  EXPECT_EQ(Ids(view.Slots()[2]->SelectedIds), std::vector<std::string>{Card(3)});
  EXPECT_EQ(view.Slots()[2]->_countText->text(), "1/1");
  OpenSlot(view, 3);
  EXPECT_TRUE(view.Candidates().empty()) << "the card of slot 2 is gone from slot 3";
  EXPECT_TRUE(view._noCandidates->activeSelf());
  Click(view._selectionCancel->gameObject());

  // A cancelled choice leaves the slot as it was.
  OpenSlot(view, 0);
  // The slot needs two, so the first two ticks fill it and CanSelectMore is false by the third.
  // The flag is a static member, not one kept per view.
  Tick(view, Card(4));
  Tick(view, Card(6));
  Tick(view, Card(5));
  EXPECT_FALSE(PlatinumStudyView::CanSelectMore);
  Click(view._selectionCancel->gameObject());
  EXPECT_TRUE(view.Slots()[0]->SelectedIds.empty());
  EXPECT_FALSE(StudyEnabled(view));

  // On the city page the selection event belongs to the city's own list.
  OpenSlot(view, 0);
  // The candidate list stays open across the page change, so the same event is sent twice and
  // differs only in the selected page: under City the count stays at 0, back on the team page it
  // goes to 1.
  Navigator().GotoPage(NavigationPageTypes::City);
  ASSERT_TRUE(client.StepUntil([this] { return Navigator().SelectedPage() == NavigationPageTypes::City; }, 600));
  ZRTools::EventsSystem::EventsManager::Instance().Call(PlatinumStudyView::SelectPlayerForPlatinum,
                                                       engine::Guid::Parse(Card(4)), true);
  EXPECT_EQ(view._selectionTitle->text(), "Chosen 0 of 2");
  Navigator().GotoPage(NavigationPageTypes::EPS);
  ASSERT_TRUE(client.StepUntil([this] { return Navigator().SelectedPage() == NavigationPageTypes::EPS; }, 600));
  ZRTools::EventsSystem::EventsManager::Instance().Call(PlatinumStudyView::SelectPlayerForPlatinum,
                                                       engine::Guid::Parse(Card(4)), true);
  EXPECT_EQ(view._selectionTitle->text(), "Chosen 1 of 2");
}

TEST_F(PlatinumStudyViewTest, AutofillFollowsItsLimitRolesAndPriority) {
  PlatinumStudyView& view = OpenStudy();
  ChooseLevel(view, 3);
  auto& panel = OpenAutofill(view);
  EXPECT_EQ(panel._ratingValue->text(), "91+");
  EXPECT_EQ(panel._rolesText->text(), "Left defender, Goalkeeper") << "the card's own role and the goalkeeper";
  // The limit's input takes whole numbers of 1 and more only.
  struct Input {
    const char* text;
    int limit;
    const char* shown;
  };
  // The order matters: 65 is set first, so that a refused 0 or empty text must leave 65 standing,
  // and the final 91 puts the default back for the fills below.
  const Input inputs[] = {{"65", 65, "65+"}, {"0", 65, "65+"}, {"", 65, "65+"}, {"91", 91, "91+"}};
  for (const Input& input : inputs) {
    SCOPED_TRACE(input.text);
    Click(panel._ratingShow->gameObject());
    panel._ratingInput->text(input.text);
    Click(panel._ratingApply->gameObject());
    EXPECT_EQ(panel.MaxRating, input.limit);
    EXPECT_EQ(panel._ratingValue->text(), input.shown);
  }
  Click(panel._ratingShow->gameObject());
  EXPECT_EQ(panel._ratingInput->text(), "91") << "showing the input puts the limit in";
  Click(panel._ratingApply->gameObject());
  struct Row {
    const char* name;
    bool goalkeeperOut;
    bool resetLimit;
    bool priority;
    std::vector<std::string> violets;
  };
  // The violets are rated 60, 70 and 92 (the goalkeeper). Lowest first gives 60, 70; highest first
  // under 91 gives 70, 60, with the 92 cut by the limit even though goalkeepers are allowed. With
  // the limit removed the order is highest first, 92 then 70, although priority is on.
  const Row rows[] = {
      {"defaults", true, false, true, {Card(6), Card(4)}},
      {"highest first below 91", false, false, false, {Card(4), Card(6)}},
      {"no limit", false, true, false, {Card(5), Card(4)}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Filling closes the panel, so it is opened again for the later rows. Toggles are then clicked
    // only if they differ from the row, which works whether or not the panel kept its last
    // settings.
    if (!view._autofill->gameObject().activeSelf()) Click(view._autofillButton->gameObject());
    client.Driver().Step(3);
    // A role toggle that is on leaves the role out.
    if (panel._roleToggles[9]->isOn() != row.goalkeeperOut) {
      Click(panel._rolesShow->gameObject());
      Click(panel._roleToggles[9]->gameObject());
    }
    if (row.resetLimit) {
      Click(panel._ratingShow->gameObject());
      Click(panel._ratingReset->gameObject());
      EXPECT_EQ(panel._ratingValue->text(), "-");
    }
    if (panel._priority->isOn() != row.priority) Click(panel._priority->gameObject());
    Click(panel._fill->gameObject());
    EXPECT_FALSE(panel.gameObject().activeSelf());
    EXPECT_EQ(Ids(view.Slots()[0]->SelectedIds), row.violets);
    // Slot 1 asks for study 0, which Card(2) alone has, so the panel's settings do not change its
    // pick.
    EXPECT_EQ(Ids(view.Slots()[1]->SelectedIds), std::vector<std::string>{Card(2)});
    EXPECT_TRUE(StudyEnabled(view));
  }

  // Too few candidates: what there is goes in and the study stays off.
  ChooseLevel(view, 5);
  Click(view._autofillButton->gameObject());
  // The last row removed the limit, so the wait for 91 shows that opening the panel restores the
  // default.
  ASSERT_TRUE(client.StepUntil([&panel] { return panel.MaxRating == 91; }, 60));
  Click(panel._fill->gameObject());
  // Slot 2 uses up Card(3); slot 3, which wants two of study 3, is left with none, as one card
  // cannot serve two slots.
  EXPECT_EQ(Ids(view.Slots()[2]->SelectedIds), std::vector<std::string>{Card(3)});
  EXPECT_TRUE(view.Slots()[3]->SelectedIds.empty());
  EXPECT_FALSE(StudyEnabled(view));
}

TEST_F(PlatinumStudyViewTest, StudySendsTheChoiceAndClosesOnTheRedrawnCard) {
  PlatinumStudyView& view = OpenStudy();
  ChooseLevel(view, 3);
  Click(OpenAutofill(view)._fill->gameObject());
  ASSERT_TRUE(StudyEnabled(view));

  // Short of gold: the shop, nothing sent.
  auto* team = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::TeamController>();
  ASSERT_NE(team, nullptr);
  team->AddGold(100, 0, false);
  Click(view._studyButton->gameObject());
  EXPECT_EQ(Navigator().SelectedPage(), NavigationPageTypes::Shop);
  EXPECT_TRUE(client.Peer().Requests("Club/StudyPlatinum").empty());
  // The view stays active through the page change, so going back to the team page is enough to go
  // on with the same choice.
  EXPECT_TRUE(view.gameObject().activeSelf());

  team->AddGold(1000, 0, false);
  Navigator().GotoPage(NavigationPageTypes::EPS);
  client.Driver().Step(3);
  // The stand-in refuses the first study: the view stays with its choice.
  Click(view._studyButton->gameObject());
  ASSERT_TRUE(client.StepUntilRequested("Club/StudyPlatinum"));
  // Seeing the request leave is not enough: the refusal has to come back and be handled before an
  // unchanged view and card mean anything.
  ASSERT_TRUE(client.RunUntilSettled(std::chrono::seconds(20)));
  EXPECT_TRUE(view.gameObject().activeSelf());
  EXPECT_EQ(Ids(view.Slots()[0]->SelectedIds), (std::vector<std::string>{Card(6), Card(4)}));
  EXPECT_TRUE(StudyEnabled(view));
  ASSERT_NE(Studied(), nullptr);
  EXPECT_EQ(Studied()->PlatinumStudy(), 1);
  // A popup left open could take the click meant for the study button. The loop ends when there is
  // no current popup, which also covers the case of none at all.
  while (auto* popup = Tamvire::Game::Popups::PopupsManager::Instance()->GetCurrentPopup()) {
    Tamvire::Game::Popups::PopupsManager::Instance()->RemovePopup(popup, true);
    client.Driver().Step(3);
  }

  Click(view._studyButton->gameObject());
  ASSERT_TRUE(client.StepUntil([this] { return client.Peer().Requests("Club/StudyPlatinum").size() == 2; }, 600));
  const auto sent = client.Peer().Requests("Club/StudyPlatinum");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].body, sent[1].body);
  // The level is the target, not the number of steps, and listIds follows the slots: the violets
  // lowest first, 6 then 4, then Card(2) of the second slot.
  EXPECT_EQ(sent[1].body, "{\"platinumId\":\"" + Card(1) + "\",\"level\":3,\"listIds\":[\"" + Card(6) + "\",\"" +
                              Card(4) + "\",\"" + Card(2) + "\"]}");
  ASSERT_TRUE(client.StepUntil([&view] { return !view.gameObject().activeSelf(); }, 600));
  EPSPage* page = EPSPage::Instance();
  EXPECT_TRUE(page->CardShown());
  ASSERT_NE(Studied(), nullptr);
  EXPECT_EQ(Studied()->PlatinumStudy(), 3);
  // Compares pointers, so the page must show the very model the collection holds now, not an old
  // one with study 1.
  EXPECT_EQ(page->currentPlayer, Studied());
  for (int n : {2, 4, 6}) EXPECT_EQ(EPSController::FindPlayer(Squad().CollectionList, engine::Guid::Parse(Card(n))), nullptr);
}

TEST_F(PlatinumStudyViewTest, StaffStudyGoesByRole) {
  struct Row {
    const char* id;
    const char* path;
  };
  const Row rows[] = {{kTrainer, "Club/StudyPlatinumTrainer"}, {kDoctor, "Club/StudyPlatinumDoc"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    // The staff member made Platinum, as the study needs.
    std::shared_ptr<Network::Data::Interfaces::ISlotPlayer> member;
    // The id is searched in both staff lists, since the row does not say which one holds it. The
    // rarity is changed on the list's own record, and before GetStudyMeta is asked for the
    // member's table.
    for (auto& trainer : *Squad().TrainersList) {
      if (trainer->Id.ToString() != row.id) continue;
      trainer->Rarity = Rarity::Platinum;
      member = std::make_shared<Network::Data::SlotPlayerView<Tamvire::Game::Controllers::EPSController::TrainerDto>>(trainer);
    }
    for (auto& president : *Squad().PresidentsList) {
      if (president->Id.ToString() != row.id) continue;
      president->Rarity = Rarity::Platinum;
      member = std::make_shared<Network::Data::SlotPlayerView<Tamvire::Game::Controllers::EPSController::PresidentDto>>(president);
    }
    ASSERT_NE(member, nullptr);
    const auto& open = Tamvire::Game::Views::Renderers::EcheloneFieldMenuRenderer::InstalledStudyView();
    ASSERT_TRUE(open);
    open(member, Tamvire::Game::Views::Renderers::EcheloneFieldMenuRenderer::GetStudyMeta(*member), true);
    PlatinumStudyView& view = *PlatinumStudyView::Instance();
    client.Driver().Step(2);
    EXPECT_EQ(view._title->text(), "Staff study");
    ASSERT_EQ(view.Slots().size(), 1u);
    auto& panel = OpenAutofill(view);
    EXPECT_TRUE(panel.ExcludedRoles.empty()) << "no role left out for staff";
    Click(panel._fill->gameObject());
    ASSERT_TRUE(StudyEnabled(view));
    Click(view._studyButton->gameObject());
    ASSERT_TRUE(client.StepUntilRequested(row.path));
    // This path is the beginning of both staff paths, so the check relies on Requests() matching
    // the whole path.
    EXPECT_TRUE(client.Peer().Requests("Club/StudyPlatinum").empty());
    ASSERT_TRUE(client.StepUntil([&view] { return !view.gameObject().activeSelf(); }, 600));
    client.Peer().ClearRequests();
  }
}

TEST_F(PlatinumStudyViewTest, ASeasonCardStudiesFromTheSeasonSquadWithoutAGoldCheck) {
  auto* season = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::SeasonController>();
  ASSERT_NE(season, nullptr);
  bool loaded = false;
  // The callback captures loaded by reference, so the variable must live until it has run; the
  // wait below keeps the test here until then.
  season->GetSeasonData(false, true, false, true, [&loaded] { loaded = true; });
  ASSERT_TRUE(client.StepUntil([&loaded] { return loaded; }, 600));
  ASSERT_TRUE(season->ModelSimple() && season->ModelSimple()->Players);
  std::shared_ptr<Network::Data::Interfaces::ISlotPlayer> card;
  for (const auto& dto : *season->ModelSimple()->Players) {
    if (dto->Id.ToString() == "c1000000-0000-4000-8000-000000000201") {
      card = std::make_shared<Tamvire::Game::Models::EPS::PlayerTeamModel>(dto);
    }
  }
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(card->IsSeason());
  Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::TeamController>()->AddGold(0, 0, false);
  const auto& open = Tamvire::Game::Views::Renderers::EcheloneFieldMenuRenderer::InstalledStudyView();
  ASSERT_TRUE(open);
  open(card, Tamvire::Game::Views::Renderers::EcheloneFieldMenuRenderer::GetStudyMeta(*card), false);
  PlatinumStudyView& view = *PlatinumStudyView::Instance();
  client.Driver().Step(2);
  EXPECT_FALSE(view._price->gameObject().activeSelf()) << "no price for a season card";
  ASSERT_EQ(SlotRows(view), std::vector<std::string>{"16 1 -"});
  // The season squad's violets without a slot, not the club's collection.
  OpenSlot(view, 0);
  // Highest rating first, so 202 is the lower of the two; autofill takes the lowest, which is why
  // 202 alone is in the body below.
  EXPECT_EQ(CandidateIds(view),
            (std::vector<std::string>{"c1000000-0000-4000-8000-000000000203", "c1000000-0000-4000-8000-000000000202"}));
  Click(view._selectionCancel->gameObject());
  Click(OpenAutofill(view)._fill->gameObject());
  ASSERT_TRUE(StudyEnabled(view));
  Click(view._studyButton->gameObject());
  // A season card has its own path, ending in -s, with the same body fields as a club card.
  ASSERT_TRUE(client.StepUntilRequested("Club/StudyPlatinum-s"));
  const auto sent = client.Peer().Requests("Club/StudyPlatinum-s");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body,
            "{\"platinumId\":\"c1000000-0000-4000-8000-000000000201\",\"level\":2,\"listIds\":[\"c1000000-0000-4000-8000-000000000202\"]}");
}

}  // namespace
}  // namespace development_test
