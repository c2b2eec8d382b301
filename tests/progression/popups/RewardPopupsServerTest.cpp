/*
 * Opens the reward pages and popups against the scripted peer and checks what they draw. The first
 * test drives a screen open step frame by frame, inspects the popup on top and closes it before
 * the next one. The second fills the squad controller by hand and hands it to the card reveal,
 * which draws from it and empties its card list. The last builds a resource row without a popup
 * and feeds it models directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "data/records/team/NyGift.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "progression/popups/OpenedCardsPackPopup.h"
#include "progression/popups/OpenedStaffPackPopup.h"
#include "progression/popups/RewardPopups.h"
#include "data/records/PlayerDto.h"
#include "game/team/CardDataClientModel.h"
#include "game/team/EPSController.h"
#include "game/team/PlayerTeamModel.h"
#include "shell/root/GameRoot.h"
#include "shell/settings/UISettings.h"
#include "team/renderers/NewCardItemRenderer.h"
#include "team/renderers/PlayerInCollectionRenderer.h"
#include "shell/popups/PopupsManager.h"
#include "shell/scenes/ScreenName.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/widgets/ShellFacts.h"
#include "toolkit/widgets/TextIconControl.h"

namespace progression_popups_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Popups::PopupsManager;

class RewardPopupsServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(client.StartInMain());
    ASSERT_TRUE(client.harness.StepUntil([] { return Tamvire::Game::UI::ShellFacts::LoadingScreenGone(); }));
  }

  // Opens the screen the way `--open` does and answers whether it showed.
  bool OpenOnItsOwn(const ScreenName& screen) {
    // The step moves on through AfterFrame, so it is called from the wait's own condition, before
    // Pending is read. Without that call the step would not be told that frames have passed.
    app::ScreenOpenStep step(screen);
    const bool done = client.harness.StepUntil([&step] {
      step.AfterFrame();
      return !step.Pending();
    }, 600);
    // No longer pending means finished, not shown, so the final state is checked as well. A
    // timeout also answers false.
    return done && step.state() == app::ScreenOpenStep::State::Shown;
  }

  template <class Popup>
  Popup* Top() const {
    // Null when no popup is open, so callers assert on the result before they use it.
    auto* current = PopupsManager::Instance()->GetCurrentPopup();
    return current ? current->As<Popup>() : nullptr;
  }

  void CloseTop() {
    PopupsManager::Instance()->RemovePopup(PopupsManager::Instance()->GetCurrentPopup(), true);
    // Lets the removal settle over a few frames, so that the next screen does not open into a
    // popup that is still going away.
    client.harness.Driver().Step(3);
  }

  app_test::ClientFixture client;
};

// Pages are checked for opening alone, popups are also inspected and closed. The trace carries the
// enum's number because the same assertions run for several screens. A popup that fails to open
// ends the test, as the checks after it would read the wrong popup or none.
TEST_F(RewardPopupsServerTest, EveryRewardScreenOpensOnItsOwn) {
  for (NavigationPageTypes page : {NavigationPageTypes::Rewards, NavigationPageTypes::Missions}) {
    SCOPED_TRACE(static_cast<int>(page));
    EXPECT_TRUE(OpenOnItsOwn(ScreenName::Page(page)));
  }
  for (PopupType type : {PopupType::OpenedTalentsPopup, PopupType::OpenedCardsPackPopup, PopupType::DailyBonusPopup,
                         PopupType::RewardNeedGetPopup, PopupType::CompensationForPlayers,
                         PopupType::AchievementEarnedPopup}) {
    SCOPED_TRACE(static_cast<int>(type));
    ASSERT_TRUE(OpenOnItsOwn(ScreenName::Popup(type)));
    switch (type) {
      case PopupType::OpenedTalentsPopup: {
        auto* talents = Top<Tamvire::Game::Popups::OpenedStaffPackPopup>();
        ASSERT_NE(talents, nullptr);
        EXPECT_EQ(talents->CurrentLayout(), Tamvire::Game::Popups::OpenedStaffPackPopup::Layout::Talents);
        // Two texts for one card: the placeholder counts as a row too.
        EXPECT_EQ(talents->RowTexts().size(), 2u) << "one talent card beside its placeholder";
        break;
      }
      case PopupType::DailyBonusPopup: {
        auto* bonus = Top<Tamvire::Game::Popups::DailyBonusPopup>();
        ASSERT_NE(bonus, nullptr);
        EXPECT_EQ(bonus->_basePopupControls.controls[0]->_label->text(), "250");
        break;
      }
      case PopupType::CompensationForPlayers: {
        auto* gift = Top<Tamvire::Game::Popups::CompensationForPlayersPopup>();
        ASSERT_NE(gift, nullptr);
        EXPECT_EQ(gift->_gold->text(), "150");
        // Looks for a single digit, so the check does not depend on how the coin amount is grouped
        // or shortened.
        EXPECT_NE(gift->_coins->text().find('2'), std::string::npos) << gift->_coins->text();
        EXPECT_EQ(gift->_basePopupControls.title->text(), "Holiday gift") << "titled, not named by its layout";
        // Data of another kind leaves the texts as they are.
        gift->SetData(std::string("not a gift"));
        EXPECT_EQ(gift->_gold->text(), "150");
        break;
      }
      case PopupType::RewardNeedGetPopup: {
        auto* ask = Top<Tamvire::Game::Popups::RewardNeedGetPopup>();
        ASSERT_NE(ask, nullptr);
        client.harness.Driver().Step(2);
        engine::Button* accept = ask->_basePopupControls.yesButton.Get();
        ASSERT_NE(accept, nullptr);
        // Invokes the listeners directly, without a pointer press. No frame is stepped before the
        // next check, so the handler itself has to switch the button off; doing it a frame later
        // would leave room for a second press.
        accept->onClick().Invoke();
        EXPECT_FALSE(accept->interactable()) << "the accept is pressed once";
        break;
      }
      // The remaining popups have no checks of their own here; opening is what is tested for them.
      default:
        break;
    }
    CloseTop();
  }
}

// The older card reveal draws each new card and the pack's instruction with
// the team page's card block, and the pack's player as its collection cell,
// with the popup's particles in the player's effect colour.
TEST_F(RewardPopupsServerTest, TheOlderCardRevealDrawsItsCardsAndThePlayer) {
  // The reveal takes its content from three fields of this controller: the new cards, the last
  // instruction and the last player. The test fills them with default records, since it checks
  // which renderers are used and not the values they draw.
  auto* squad = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::EPSController>();
  ASSERT_NE(squad, nullptr);
  using Tamvire::Game::Models::EPS::CardDataClientModel;
  squad->NewCards = std::make_shared<std::vector<std::shared_ptr<CardDataClientModel>>>();
  squad->NewCards->push_back(std::make_shared<CardDataClientModel>(std::make_shared<CardDataClientModel::Card>()));
  squad->LastInstructionFromPack =
      std::make_shared<Tamvire::Game::Controllers::EPSController::InstructionFromPack>();
  squad->LastPlayerInPack = std::make_shared<Tamvire::Game::Models::EPS::PlayerTeamModel>(
      std::make_shared<JQW::Application::Managers::DTOs::PlayerDto>());
  auto* popup = PopupsManager::Instance()->AddPopup(PopupType::OpenedCardsPackPopup, true, true, true);
  auto* reveal = popup ? popup->As<Tamvire::Game::Popups::OpenedCardsPackPopup>() : nullptr;
  ASSERT_NE(reveal, nullptr);
  // The popup gets the controller itself as its data, so the fields above must be filled before
  // this call.
  popup->SetData(squad);
  // One card plus one instruction makes two rows. The player is not among them; it is drawn under
  // its own icon object, checked below.
  ASSERT_EQ(reveal->RowTexts().size(), 2u) << "the card and the instruction";
  for (engine::GameObject* row : reveal->scrollCards->gameObject().Children()) {
    EXPECT_NE(row->GetComponentInChildren<Tamvire::Game::Views::Renderers::NewCardItemRenderer>(true), nullptr);
  }
  EXPECT_TRUE(reveal->_playerIcon->activeSelf());
  EXPECT_NE(reveal->_playerIcon->GetComponentInChildren<Tamvire::Game::Views::Renderers::PlayerInCollectionRenderer>(true),
            nullptr);
  const auto systems = reveal->PopupObject().GetComponentsInChildren<engine::ParticleSystem>(true);
  // Without this check an empty list would let the colour loop pass with nothing tested.
  ASSERT_FALSE(systems.empty());
  for (const engine::ParticleSystem* system : systems) {
    // The player is built from a default record, and the colour expected for it is the first entry
    // of the table.
    EXPECT_EQ(system->startColor(), Tamvire::Game::UISettings::PlayersEffectColors[0]);
  }
  // The reveal empties the shared card list once it has drawn it, so the same cards are not
  // waiting for a later reveal. The instruction and the player are not emptied that way, so the
  // test resets them on the controller itself.
  EXPECT_TRUE(squad->NewCards->empty());
  squad->LastInstructionFromPack = nullptr;
  squad->LastPlayerInPack = nullptr;
}

TEST_F(RewardPopupsServerTest, TheResourceRowShowsMoneyForCoinsAndGoldForAnythingElse) {
  using Model = Network::Data::ResultModels::Dtos::AddResourceModel;
  engine::GameObject* object = engine::GameObject::Create("Resource");
  Tamvire::Game::Views::Renderers::ResourcesAddRenderer::Build(*object);
  auto* row = object->GetComponent<Tamvire::Game::Views::Renderers::ResourcesAddRenderer>();
  ASSERT_NE(row, nullptr);
  // The type is compared with its exact case: "coins" shows money, while "Coins" falls to gold
  // like any other text. One row is reused for the three models, so the second pass also proves
  // that the money icon is switched off again.
  for (const auto& [type, money] : {std::pair{"coins", true}, std::pair{"gold", false}, std::pair{"Coins", false}}) {
    row->SetModel(Model{type, 40});
    EXPECT_EQ(row->ShowsMoney(), money) << type;
    EXPECT_EQ(row->textAddResource->text(), "40");
  }
  // The row was created outside any popup or page, so the test destroys it itself.
  engine::Destroy(object);
}

}  // namespace
}  // namespace progression_popups_test
