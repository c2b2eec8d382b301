/*
 * Creates the captain popups from their registered templates and drives them directly, with no
 * client or server. The fixture prepares the UI system and templates, CaptainWith builds the model
 * a popup reads, and the tests then call popup methods or invoke its controls and look at the
 * resulting state. The gloss test needs none of this, as it calls a static calculation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/records/PlayerDto.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TestDriver.h"
#include "engine/ui/UiSystem.h"
#include "shell/popups/PopupTemplates.h"
#include "team/captain/CaptainCreateSecondRolePopup.h"
#include "team/captain/CaptainFacePopup.h"
#include "team/captain/CaptainPointsPopup.h"
#include "team/captain/CaptainTemplates.h"
#include "game/team/PlayerTeamModel.h"
#include "team/renderers/TeamRendererTemplates.h"

namespace team_captain_test {
namespace {

using JQW::Application::Managers::DTOs::PlayerDto;
using Role = JQW::Domain::Models::Enums::Role;
using Tamvire::Game::PopupTemplatePath;
using Tamvire::Game::PopupType;
using Tamvire::Game::Captain::CaptainCreateSecondRolePopup;
using Tamvire::Game::Captain::CaptainFacePopup;
using Tamvire::Game::Captain::CaptainPointsPopup;
using Tamvire::Game::Models::EPS::PlayerTeamModel;

// The first entry of the list is the number of free points and the following four belong to the
// fives, so five i is found at index i + 1. Level and experience are fixed because these tests
// vary the points.
std::shared_ptr<PlayerTeamModel> CaptainWith(std::vector<int> points) {
  auto dto = std::make_shared<PlayerDto>();
  dto->CaptainLevel = 30;
  dto->CaptainExp = 100;
  dto->CaptainPoints = std::make_shared<std::vector<int>>(std::move(points));
  return std::make_shared<PlayerTeamModel>(dto);
}

class CaptainPopupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // All of this has to be in place before Instantiate, which loads popups by their template
    // path.
    engine::UiSystem::Install();
    Tamvire::Game::Views::Renderers::TeamRendererTemplates::Register();
    Tamvire::Game::Captain::CaptainTemplates::Register();
  }
  template <class T>
  T* Instantiate(PopupType type) {
    T* popup = engine::Resources::Instantiate<T>(PopupTemplatePath(type)).Get();
    EXPECT_NE(popup, nullptr);
    return popup;
  }

  engine::TestDriver driver;
};

TEST(CaptainGloss, FollowsTheFillAndNeverGoesBelowZero) {
  // The expected widths fit (parent - 10) * fill - 30: for 410 at 0.5 that is 400 * 0.5 - 30 =
  // 170. At 0.05 it would be -10 and is held at 0, and a fill of 2 counts as 1, giving 370.
  struct Case {
    float parent, fill, width;
  } cases[] = {{410, 0, 0}, {410, 0.05f, 0}, {410, 0.5f, 170}, {410, 1, 370}, {20, 1, 0}, {410, 2, 370}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(CaptainPointsPopup::GlossWidth(c.parent, c.fill), c.width) << c.parent << " at " << c.fill;
  }
}

TEST_F(CaptainPopupsTest, PlusOnlyAddsFreePointsAndUnlocksApply) {
  // No free points: every press does nothing; reset is offered for spread points.
  auto* popup = Instantiate<CaptainPointsPopup>(PopupType::CaptainPointsPopup);
  popup->SetData(CaptainWith({0, 950, 0, 0, 0}));
  EXPECT_TRUE(popup->_resetBtn->interactable());
  EXPECT_FALSE(popup->_plus[0]->interactable());
  // A plus button is disabled by its own five being full at 950, not by a lack of free points.
  // OnPlus therefore has to refuse the press itself, which the loop below exercises for all the
  // fives.
  EXPECT_TRUE(popup->_plus[1]->interactable());
  for (int five = 0; five < CaptainPointsPopup::Fives; ++five) popup->OnPlus(five);
  EXPECT_EQ(popup->Points(), (std::array<int, 5>{0, 950, 0, 0, 0}));
  EXPECT_FALSE(popup->_applyBtn->interactable());

  // A short points list reads as zeros; one press is enough for apply.
  auto* fresh = Instantiate<CaptainPointsPopup>(PopupType::CaptainPointsPopup);
  fresh->SetData(CaptainWith({2}));
  EXPECT_FALSE(fresh->_resetBtn->interactable()) << "nothing spread yet";
  fresh->OnPlus(3);
  // Five 3 sits at index 4 here: the press moves one of the two free points there. The progress
  // bars have no entry for free points, so the same five is _progress[3], filled to 1 of 950.
  EXPECT_EQ(fresh->Points(), (std::array<int, 5>{1, 0, 0, 0, 1}));
  EXPECT_TRUE(fresh->_applyBtn->interactable());
  EXPECT_FLOAT_EQ(fresh->_progress[3]->fillAmount(), 1.0f / 950);
}

TEST_F(CaptainPopupsTest, ANewCaptainStartsFromTheDefaultFaceAndADoubleTapAppliesOnce) {
  auto* popup = Instantiate<CaptainFacePopup>(PopupType::CaptainFacePopup);
  popup->SetCreateMode();
  auto captain = CaptainWith({0});
  // These values differ from the defaults on purpose: a create form that read the captain's own
  // hair or role would show 7 or the goalkeeper below.
  captain->Data()->FaceOval = -1;
  captain->Data()->FaceHair = 7;
  captain->Data()->Role = Role::GoalKeeper;
  popup->SetData(captain);
  EXPECT_EQ(popup->CurrentFace(), (CaptainFacePopup::Face{0, 0, -1, -1, 0, 0, 0}));
  EXPECT_EQ(popup->CurrentRole(), Role::LeftAttacker);
  EXPECT_EQ(popup->_selectors[2]->Value(), -1) << "no hair";

  int applied = 0;
  popup->OnApply = [&](const CaptainFacePopup::Face&, Role) { ++applied; };
  popup->_okCreate->onClick().Invoke();
  // No time is advanced between the two presses, so the second falls inside the repeat guard; 0.31
  // s then lands just past it.
  popup->_okCreate->onClick().Invoke();
  EXPECT_EQ(applied, 1) << "within 0.3 s of real time";
  driver.AdvanceRealTime(0.31);
  popup->_okCreate->onClick().Invoke();
  EXPECT_EQ(applied, 2);
}

TEST_F(CaptainPopupsTest, TheSwapFormWaitsForTheOtherRoleAndTheCreateFormDropsThePresentOne) {
  auto* swap = Instantiate<CaptainCreateSecondRolePopup>(PopupType::CaptainSwapRolePopup);
  swap->SetDataRole(Role::LeftAttacker, Role::RightDefender);
  auto& yes = *swap->_basePopupControls.yesButton;
  EXPECT_TRUE(swap->_toggleFirst->isOn());
  EXPECT_FALSE(yes.interactable());
  swap->_toggleSecond->isOn(true);
  EXPECT_TRUE(yes.interactable());
  // Going back to the present role locks the yes button again, so it follows the current selection
  // and not the mere fact that a toggle was touched.
  swap->_toggleFirst->isOn(true);
  EXPECT_FALSE(yes.interactable());
  EXPECT_EQ(swap->_toggleSecondLabel->text(), "Right defender");

  auto* create = Instantiate<CaptainCreateSecondRolePopup>(PopupType::CaptainCreateSecondRolePopup);
  create->SetDataRole(Role::LeftAttacker);
  const auto& roles = create->_roleSelector->Roles();
  EXPECT_EQ(std::count(roles.begin(), roles.end(), Role::LeftAttacker), 0);
  EXPECT_EQ(create->SelectedRole(), roles.front());
}

}  // namespace
}  // namespace team_captain_test
