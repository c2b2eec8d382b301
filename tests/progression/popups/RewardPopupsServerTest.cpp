#include <gtest/gtest.h>

#include <string>

#include "app/ScreenOpenStep.h"
#include "data/records/team/NyGift.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "progression/popups/OpenedCardsPackPopup.h"
#include "progression/popups/OpenedStaffPackPopup.h"
#include "progression/popups/RewardPopups.h"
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
    app::ScreenOpenStep step(screen);
    const bool done = client.harness.StepUntil([&step] {
      step.AfterFrame();
      return !step.Pending();
    }, 600);
    return done && step.state() == app::ScreenOpenStep::State::Shown;
  }

  template <class Popup>
  Popup* Top() const {
    auto* current = PopupsManager::Instance()->GetCurrentPopup();
    return current ? current->As<Popup>() : nullptr;
  }

  void CloseTop() {
    PopupsManager::Instance()->RemovePopup(PopupsManager::Instance()->GetCurrentPopup(), true);
    client.harness.Driver().Step(3);
  }

  app_test::ClientFixture client;
};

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
        EXPECT_NE(gift->_coins->text().find('2'), std::string::npos) << gift->_coins->text();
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
        accept->onClick().Invoke();
        EXPECT_FALSE(accept->interactable()) << "the accept is pressed once";
        break;
      }
      default:
        break;
    }
    CloseTop();
  }
}

TEST_F(RewardPopupsServerTest, TheResourceRowShowsMoneyForCoinsAndGoldForAnythingElse) {
  using Model = Network::Data::ResultModels::Dtos::AddResourceModel;
  engine::GameObject* object = engine::GameObject::Create("Resource");
  Tamvire::Game::Views::Renderers::ResourcesAddRenderer::Build(*object);
  auto* row = object->GetComponent<Tamvire::Game::Views::Renderers::ResourcesAddRenderer>();
  ASSERT_NE(row, nullptr);
  for (const auto& [type, money] : {std::pair{"coins", true}, std::pair{"gold", false}, std::pair{"Coins", false}}) {
    row->SetModel(Model{type, 40});
    EXPECT_EQ(row->ShowsMoney(), money) << type;
    EXPECT_EQ(row->textAddResource->text(), "40");
  }
  engine::Destroy(object);
}

}  // namespace
}  // namespace progression_popups_test
