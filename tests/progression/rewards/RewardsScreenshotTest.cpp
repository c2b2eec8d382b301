/*
 * Signs in, opens the rewards page and then a staff pack popup, and checks both drawings by
 * counting the pixels of known style colours in a screenshot. The client is stepped until the data
 * behind a drawing is there, then some frames more for its animation, and only then is the shot
 * taken. The counts are lower bounds, not an image comparison.
 */
#include <gtest/gtest.h>


#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "progression/pages/RewardsPage.h"
#include "progression/popups/OpenedStaffPackPopup.h"
#include "progression/popups/ProgressionPopupsStyle.h"
#include "progression/renderers/RewardItemRenderer.h"
#include "progression/renderers/RewardsStyle.h"
#include "shell/navigation/BasePage.h"
#include "shell/popups/PopupsManager.h"
#include "shell/scenes/ScreenName.h"
#include "tests/progression/ProgressionScreenshotTest.h"

namespace progression_rewards_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Views::RewardsStyle;
using Tamvire::Game::Views::Pages::RewardsPage;

using RewardsScreenshotTest = progression_test::ProgressionScreenshotTest;

TEST_F(RewardsScreenshotTest, TheRewardsPageDrawsItsThreeRowsAndTheRevealItsOpenedLayout) {
  ASSERT_NE(host, nullptr);
  ASSERT_TRUE(SignIn());
  ASSERT_TRUE(Open(ScreenName::Page(NavigationPageTypes::Rewards)));
  RewardsPage* page = nullptr;
  // More than one RewardsPage can turn up, so the page is told by the navigation id of the
  // BasePage beside it. The loop doesn't stop at a match: the last one wins.
  for (RewardsPage* candidate : engine::GameObject::FindObjectsOfType<RewardsPage>(true)) {
    auto* base = candidate->gameObject().GetComponent<Tamvire::Game::Navigation::BasePage>();
    if (base && base->NavigationId() == NavigationPageTypes::Rewards) page = candidate;
  }
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(client.StepUntil([&] { return page->Rewards().size() == 3u; }));
  client.Driver().Step(30);  // the rows grow in
  const shell_test::Screenshot rewards = Shot("rewards");
  ASSERT_FALSE(rewards.empty()) << rewards.error();
  // The coin, the player and the promo rows, each with its take button.
  const int row = rewards.CountColour(RewardsStyle::Panel, kTolerance);
  const int takes = rewards.CountColour(RewardsStyle::Button, kTolerance);
  // The bounds multiply rows by width by height: 3 * 200 * 40 is 24000 panel pixels, and 3 * 80 *
  // 40 is 9600 button pixels.
  EXPECT_GT(row, 3 * 200 * 40) << "three rows";
  EXPECT_GT(takes, 3 * 80 * 40) << "three take buttons (and the footer's two)";

  // The single reveal at 1.8 s: the red pack's panel, opened.
  auto* popup = Tamvire::Game::Popups::PopupsManager::Instance()->AddPopup(PopupType::OpenedStaffPackPopup, true, true, true);
  auto* reveal = popup ? popup->As<Tamvire::Game::Popups::OpenedStaffPackPopup>() : nullptr;
  ASSERT_NE(reveal, nullptr);
  auto pack = std::make_shared<Network::Data::ResultModels::Dtos::PackDto>();
  pack->Players = std::make_shared<std::vector<std::shared_ptr<JQW::Application::Managers::DTOs::PlayerDto>>>();
  pack->Players->push_back(std::make_shared<JQW::Application::Managers::DTOs::PlayerDto>());
  // Read before SetData, so that the 1.8 seconds waited for below cover the whole reveal. Elapsed
  // time alone is not enough: CanClose must hold too.
  const float start = engine::Time::unscaledTime();
  reveal->SetData(2, {}, pack);
  ASSERT_TRUE(client.StepUntil([&] { return engine::Time::unscaledTime() - start >= 1.8f && reveal->CanClose(); }));
  client.Driver().Step(10);  // the opened layout scales in
  const shell_test::Screenshot opened = Shot("reveal");
  ASSERT_FALSE(opened.empty()) << opened.error();
  const int panel = opened.CountColour(Tamvire::Game::Popups::ProgressionPopupsStyle::RedPackColor, kTolerance);
  EXPECT_GT(panel, 100 * 100) << "the red pack's panel";
}

}  // namespace
}  // namespace progression_rewards_test
