#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "data/json/Json.h"
#include "development/popups/DevelopmentPools.h"
#include "development/popups/ExcellenceStudyPopup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "game/city/CareerController.h"
#include "game/team/EPSController.h"
#include "game/team/PlayerTeamModel.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/ScreenName.h"
#include "team/renderers/PlayerInCollectionRenderer.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/locale/LocaleManager.h"

namespace development_test {
namespace {

using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::CareerController;
using Tamvire::Game::Controllers::EPSController;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Popups::ExcellenceStudyPopup;
using Tamvire::Game::Popups::IPopup;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::Renderers::PlayerInCollectionRenderer;
using PlayerDto = JQW::Application::Managers::DTOs::PlayerDto;
using Data = ExcellenceStudyPopup::Data;

// The first id is the player whose upgrade request is checked; the second belongs to the card that
// AddSource puts into the collection.
constexpr const char* kExcellence = "c1000000-0000-4000-8000-000000000026";
constexpr const char* kSource = "c1000000-0000-4000-8000-000000000081";

// A file that can't be opened gives an empty string and no error, so the caller has to check the
// result of parsing.
std::string ReadFixture(const std::string& path) {
  std::ifstream in(std::string(HOCKEY_PEER_FIXTURES) + "/" + path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Expected texts are looked up by key, so the checks follow the loaded language instead of fixed
// wording.
std::string Loc(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }
std::string Loc(std::string_view key, std::initializer_list<engine::FormatArg> args) {
  return ZRTools::Localization::LocaleManager::Instance().GetText(key, args);
}
// True only if the object is really visible, so a hidden parent makes it false; a null handle
// counts as hidden.
bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
template <class T>
bool Shown(const engine::Handle<T>& component) {
  return component && component->gameObject().activeInHierarchy();
}
// Looks at the object's own flag and not at its parents, which lets a test check a control's state
// even while the panel around it is closed.
template <class T>
bool Active(const engine::Handle<T>& component) {
  return component && component->gameObject().activeSelf();
}

// The signed-in client with the excellence popup opened on its own over the
// stand-in's tree of the collection's Excellence player.
class ExcellenceStudyPopupTest : public ::testing::Test {
 protected:
  // The options are built while the client member is being initialised. The UI system and the
  // templates are installed in the body, which is still before SetUp starts the client.
  explicit ExcellenceStudyPopupTest(std::string scenario = {}) : client(Options(std::move(scenario))) {
    engine::UiSystem::Install();
    app::ClientComposition::RegisterTemplates();
  }
  // Static because it runs in the constructor's initialiser list, before the client member exists.
  static hockey_test::HarnessOptions Options(std::string scenario) {
    hockey_test::HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    options.scenario = std::move(scenario);
    return options;
  }
  void SetUp() override {
    ASSERT_TRUE(client.StartSignedIn());
    ASSERT_TRUE(client.StepUntil([] { return app::ScreenOpenStep::MainReady(); }, 600));
    // The main screen can be ready before the squad data is there. AddSource dereferences
    // CollectionList, so the tests must not start until both lists are set.
    ASSERT_TRUE(client.StepUntil([this] { return Squad().CollectionList != nullptr && Squad().PlayersList != nullptr; }, 3000));
    app::ScreenOpenStep step(Tamvire::Game::ScreenName::Popup(PopupType::ExcellenceStudyPopup));
    // The opening step advances only when AfterFrame is called, so the condition itself has to
    // drive it once per check. It also stops on a failed opening, which the state check below then
    // reports.
    ASSERT_TRUE(client.StepUntil([&step] {
      step.AfterFrame();
      return !step.Pending();
    }, 600));
    ASSERT_EQ(step.state(), app::ScreenOpenStep::State::Shown) << step.Error();
    popup = dynamic_cast<ExcellenceStudyPopup*>(PopupsManager::Instance()->GetCurrentPopup());
    ASSERT_NE(popup, nullptr);
    // Replaces the popup's clock with the member below, so the tap guard depends on the test's
    // time and not on how fast the test runs.
    popup->RealTimeSource([this] { return now; });
    // Drops the requests made while starting and opening, so that the tests can count from zero.
    client.Peer().ClearRequests();
  }
  // Sends a press and a release at the centre of the object's screen rectangle, so the tap takes
  // the same input path as a real one, and then steps two frames for it to be handled.
  void Click(const engine::GameObject& object) {
    const engine::Rect rect = engine::RectTransformUtility::GetScreenRect(*engine::RectTransform::Of(&object));
    engine::Input::FeedPointerDown(rect.center());
    engine::Input::FeedPointerUp(rect.center());
    client.Driver().Step(2);
  }
  // Refuses to click a hidden control and names it in the failure. A failed ASSERT leaves only
  // this helper; the calling test goes on.
  template <class T>
  void Press(const engine::Handle<T>& control) {
    ASSERT_TRUE(control && control->gameObject().activeInHierarchy())
        << (control ? control->gameObject().name() : "none");
    Click(control->gameObject());
    now += 1;  // past the tap guard
  }
  void Settle() { ASSERT_TRUE(client.RunUntilSettled(std::chrono::seconds(20))); }
  EPSController& Squad() const { return *Tamvire::Game::GameRoot::Instance()->GetController<EPSController>(); }
  CareerController& Career() const { return *Tamvire::Game::GameRoot::Instance()->GetController<CareerController>(); }
  // Parses the file anew on each call, so a test can change the returned data without touching
  // another copy.
  Data Fixture(const std::string& name) const {
    auto read = data::json::Deserialize<Data::element_type>(
        ReadFixture("ExcellenceUpgrades/" + name + ".json"));
    EXPECT_TRUE(read.Ok()) << read.Error;
    return std::make_shared<Data::element_type>(read.Value);
  }
  // A platinum source for branch 0 (any player, study 2, rating 60 up) in the collection.
  void AddSource() {
    // The values meet the branch's conditions: study 2 as asked for, and a rating of 65 against
    // the minimum of 60.
    auto dto = std::make_shared<PlayerDto>();
    dto->Id = engine::Guid::Parse(kSource);
    dto->Rarity = JQW::Domain::Models::Enums::Rarity::Platinum;
    dto->Role = JQW::Domain::Models::Enums::Role::LeftDefender;
    dto->PlatinumStudy = 2;
    dto->Rating = 65;
    Squad().CollectionList->push_back(std::make_shared<Tamvire::Game::Models::EPS::PlayerTeamModel>(dto));
  }
  std::string AlertTitle() const {
    // An alert on top stands first in the stack.
    const auto stack = PopupsManager::Instance()->Stack();
    IPopup* front = stack.empty() ? nullptr : stack.front();
    return front && front->Type() == PopupType::AlertPopup ? front->As<BasePopup>()->_basePopupControls.title->text()
                                                          : std::string();
  }

  hockey_test::ShellHarness client;
  ExcellenceStudyPopup* popup = nullptr;
  // Seconds as seen by the popup. It moves only when Press or a test changes it.
  double now = 100;
};

TEST_F(ExcellenceStudyPopupTest, UpgradeAndABranchOpenedThroughTheScreen) {
  EXPECT_EQ(popup->_levelText->text(), "25");
  // With level 25 the factor is 26, and 260 / 26 gives a stage price of 10.
  EXPECT_EQ(popup->_priceText->text(), "260") << "Stage1Price x (level + 1)";
  EXPECT_EQ(popup->_wallet[0]->text(), "320");
  EXPECT_EQ(popup->_wallet[6]->text(), "5");
  EXPECT_EQ(popup->_openedText->text(), Loc("excUpgrd.openedNbranches", {0}));

  Press(popup->_upgradeButton);
  Settle();
  // Must stop the test when the count is wrong, because the next line indexes the first request.
  ASSERT_EQ(client.Peer().Requests("ExcellenceUpgrades/UpgradeRating").size(), 1u);
  EXPECT_EQ(client.Peer().Requests("ExcellenceUpgrades/UpgradeRating")[0].body, std::string("\"") + kExcellence + "\"");
  EXPECT_EQ(popup->_levelText->text(), "26");
  // 320 before the upgrade less the price of 260 leaves 60; the career model must hold the same
  // amount as the label.
  EXPECT_EQ(popup->_wallet[0]->text(), "60") << "the answer's wallet";
  ASSERT_NE(Career().Model, nullptr);
  EXPECT_EQ(Career().Model->Currency, 60);

  // The card has to be in the collection before the selector is opened, since the candidates are
  // checked right after that.
  AddSource();
  Press(popup->_branchButtons[0]);
  ASSERT_TRUE(Shown(popup->_detail));
  EXPECT_EQ(popup->LastShownBranch(), 0);
  EXPECT_EQ(popup->_skillRows->Children().size(), 3u) << "Strength, Stamina, Agility";
  EXPECT_FALSE(popup->_studyButton->interactable()) << "no source yet";
  EXPECT_EQ(popup->_counterText->text(), "0/1");
  Press(popup->_slotButton);
  ASSERT_TRUE(Shown(popup->_selector));
  client.Driver().Step(3);  // the list's viewport comes back after two end-of-frame waits
  ASSERT_EQ(popup->Candidates().size(), 1u);
  EXPECT_EQ(popup->Candidates()[0]->Id().ToString(), kSource);
  EXPECT_FALSE(Shown(popup->_emptyList));
  EXPECT_FALSE(popup->_selectorOk->interactable());
  engine::GameObject* cell = popup->_list->RowAt(0);
  ASSERT_NE(cell, nullptr);
  auto* renderer = cell->GetComponent<PlayerInCollectionRenderer>();
  ASSERT_NE(renderer, nullptr);
  // The clicker is wrapped in a handle so that Press can check that it is visible before tapping
  // it.
  Press(engine::Handle<engine::Button>(renderer->_collectionClicker));
  EXPECT_TRUE(popup->_selectorOk->interactable());
  // The branch takes one source card, so a single choice already fills the selection; this flag is
  // static and not part of the popup object.
  EXPECT_FALSE(Tamvire::Game::Views::DevelopmentPools::PlatinumSelection::CanSelectMore);
  Press(popup->_selectorOk);
  EXPECT_EQ(popup->_counterText->text(), "1/1");
  EXPECT_TRUE(popup->_studyButton->interactable());
  Press(popup->_studyButton);
  ASSERT_TRUE(Shown(popup->_confirm));
  // Own tokens are spent first and universal ones cover the rest: 3 - 1 = 2.
  EXPECT_EQ(popup->_ownPriceText->text(), "1") << "branch 1 has 1 token, the price is 3: split";
  EXPECT_EQ(popup->_uniPriceText->text(), "2");
  Press(popup->_confirmButton);
  Settle();
  const auto sent = client.Peer().Requests("ExcellenceUpgrades/OpenBranch");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].body.find(kSource), std::string::npos) << sent[0].body;
  EXPECT_NE(sent[0].body.find("\"BranchId\":0"), std::string::npos) << sent[0].body;
  EXPECT_FALSE(Shown(popup->_detail)) << "a study closes the detail panel";
  EXPECT_EQ(popup->_openedText->text(), Loc("excUpgrd.openedNbranches", {1}));
  // The source card is used up by the study, so it must be gone from the local collection as well.
  EXPECT_EQ(EPSController::FindPlayer(Squad().CollectionList, engine::Guid::Parse(kSource)), nullptr);
  EXPECT_EQ(popup->Model()->Branches.size(), 5u) << "the branches are kept from before";
}

// The tree's rules over copies of one fixture.
TEST_F(ExcellenceStudyPopupTest, LevelsFreeLevelsAndPreviousStageRules) {
  // Kept unaltered for the last check, after the other copies have been changed.
  const Data base = Fixture("GetPlayerData");
  const auto player = popup->Player();
  struct Row {
    int level, used;
    bool upgradeShown, maxShown, resetEnabled;
  };
  // Level 100 is the top, so the upgrade button gives way to the maximum mark; 99 can still rise;
  // at 0 there is nothing to reset.
  for (const Row& row : {Row{100, 0, false, true, true}, Row{99, 0, true, false, true}, Row{0, 0, true, false, false}}) {
    SCOPED_TRACE(row.level);
    Data data = Fixture("GetPlayerData");
    data->CurrentState->Stage1Level = row.level;
    popup->SetData(player, data);
    EXPECT_EQ(Active(popup->_upgradeButton), row.upgradeShown);
    EXPECT_EQ(popup->_upgradeButton->interactable(), row.upgradeShown);
    EXPECT_EQ(Shown(popup->_maxLevel), row.maxShown);
    EXPECT_EQ(popup->_resetButton->interactable(), row.resetEnabled);
  }
  // Free levels are the level less the levels used. 49 - 30 = 19 is one short for this branch,
  // while 50 - 30 = 20 is just enough.
  for (const int free : {19, 20}) {
    SCOPED_TRACE(free);
    Data data = Fixture("GetPlayerData");
    data->CurrentState->Stage1Level = 30 + free;
    data->CurrentState->Stage1LevelUsed = 30;
    popup->SetData(player, data);
    popup->ShowBranch(2);
    EXPECT_EQ(Active(popup->_needLevelText), free == 19);
    if (free == 19) {
      // The text names the total level to reach, not the gap: 30 used + 20 free = 50.
      EXPECT_EQ(popup->_needLevelText->text(), Loc("excUpgrd.needLevel", {50}));
    }
  }
  // Group 1 of a branch whose group 0 is closed.
  Data data = Fixture("OpenBranch");  // branch 0 open, no group
  popup->SetData(player, data);
  popup->ShowGroup(0, 1);
  EXPECT_TRUE(Shown(popup->_needPrevious));
  EXPECT_FALSE(popup->_studyButton->interactable());
  // The first group has no group before it, so the hint must disappear again on the same panel.
  popup->ShowGroup(0, 0);
  EXPECT_FALSE(Shown(popup->_needPrevious));
  // A branch the answer does not hold: the panel stays closed.
  Data lacking = Fixture("GetPlayerData");
  // Removes the last of the five branches, so index 4 no longer exists.
  lacking->Branches.pop_back();
  popup->SetData(player, lacking);
  // The group checks above may have left the panel open. Without closing it here, the check below
  // could not tell whether ShowBranch had opened it.
  popup->_detail->SetActive(false);
  popup->ShowBranch(4);
  EXPECT_FALSE(Shown(popup->_detail));
  // The skill rows of a mask holding every field skill: the combined value comes too.
  popup->SetData(player, base);
  popup->ShowBranch(4);
  const auto rows = popup->_skillRows->Children();
  ASSERT_EQ(rows.size(), 17u) << "the sixteen skills of the mask and FieldSkills itself";
  auto* last = rows.back()->GetComponent<Tamvire::Game::Views::Renderers::BranchSkillBonusRenderer>();
  EXPECT_EQ(last->_skillText->text(), Loc("jqw.skills.FieldSkills"));
  EXPECT_EQ(last->_bonusText->text(), "+6.5%");
}

TEST_F(ExcellenceStudyPopupTest, ConfirmPricesTheThreeTokenCases) {
  const auto player = popup->Player();
  popup->SetData(player, Fixture("GetPlayerData"));
  struct Row {
    int own, universal;
    const char* ownText;
    bool split, none, enabled;
  };
  // Branch 2's price is 5.
  for (const Row& row : {Row{5, 0, "5", false, false, true}, Row{4, 1, "4", true, false, true},
                         Row{3, 1, "5", false, true, false}}) {
    SCOPED_TRACE(row.own);
    // The balances are written straight into the career model. Branches are counted from 0 in
    // ShowBranch but from 1 in the token names, so branch 2 is paid with TokenBranch3.
    Career().Model->TokenBranch3 = row.own;
    Career().Model->TokenUniversal = row.universal;
    // The branch has to be chosen first, because the confirmation prices the branch shown last. 5
    // + 0 pays with own tokens alone, 4 + 1 is a split, and 3 + 1 = 4 falls short of 5, so the
    // full price is shown and the button is disabled.
    popup->ShowBranch(2);
    popup->ShowConfirm();
    EXPECT_EQ(popup->_ownPriceText->text(), row.ownText);
    EXPECT_EQ(Shown(popup->_uniTokens), row.split);
    EXPECT_EQ(Shown(popup->_noColourTokens), row.split);
    EXPECT_EQ(Shown(popup->_noTokens), row.none);
    EXPECT_EQ(popup->_confirmButton->interactable(), row.enabled);
  }
}

TEST_F(ExcellenceStudyPopupTest, TheTapGuardAndTheDemonstrationCard) {
  Press(popup->_upgradeButton);
  now -= 1;  // undo the step past the guard: the second tap comes 0.1 s later
  now += 0.1;
  // Called directly at 100.1, while the first tap was made at 100. Settling afterwards gives a
  // second request time to arrive, so that the count of one means something.
  popup->UpgradeRating();
  Settle();
  EXPECT_EQ(client.Peer().Requests("ExcellenceUpgrades/UpgradeRating").size(), 1u) << "a second tap within 0.3 s";

  // The demonstration card: every branch white, and an alert instead of each action.
  auto dto = std::make_shared<PlayerDto>();
  dto->Rarity = JQW::Domain::Models::Enums::Rarity::Excellence;
  dto->Role = JQW::Domain::Models::Enums::Role::RightAttacker;
  popup->SetData(std::make_shared<Tamvire::Game::Models::EPS::PlayerTeamModel>(dto), Fixture("GetStaticPlayerData"));
  EXPECT_EQ(popup->_groupMarkers[14]->color(), (engine::Color{1, 1, 1, 1})) << "closed, but a demonstration";
  popup->ShowBranch(3);
  // Level conditions don't apply to the demonstration card, so no hint about missing levels
  // appears.
  EXPECT_FALSE(Active(popup->_needLevelText));
  client.Peer().ClearRequests();
  // Moves past the tap guard. Otherwise the guard could swallow the call, and the missing request
  // would say nothing about the demonstration rule.
  now += 1;
  popup->UpgradeRating();
  client.Driver().Step(2);
  EXPECT_EQ(AlertTitle(), Loc("excellence.demo"));
  EXPECT_TRUE(client.Peer().Requests("ExcellenceUpgrades/UpgradeRating").empty());
}

// The stand-in refuses every excellence action (scenario development-refusals).
class ExcellenceRefusalsTest : public ExcellenceStudyPopupTest {
 protected:
  // The scenario name passes through the base constructor into the options, so the server refuses
  // from the start while the rest of the set-up stays the same.
  ExcellenceRefusalsTest() : ExcellenceStudyPopupTest("development-refusals") {}
};

TEST_F(ExcellenceRefusalsTest, ARefusedUpgradeShowsItsAlertAndLeavesTheTree) {
  Press(popup->_upgradeButton);
  Settle();
  // The request does go out: the refusal comes from the server's answer and not from a check in
  // the popup.
  EXPECT_EQ(client.Peer().Requests("ExcellenceUpgrades/UpgradeRating").size(), 1u);
  EXPECT_EQ(AlertTitle(), Loc("excUpgrd.err.not_enough_currency"));
  EXPECT_EQ(popup->_levelText->text(), "25") << "no answer to redraw from";
}

}  // namespace
}  // namespace development_test
