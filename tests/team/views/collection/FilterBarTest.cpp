/*
 * Exercises the collection's filter bar by pointer and reads back its chosen values, labels,
 * colours and locks. The fixture builds the bar from its template on a popup test screen and
 * counts how often it applies. An open list brings up a catcher and locks the other openers;
 * choosing a row, pressing the catcher or closing the stars list from its header releases them.
 * Lists fold over several frames, so the tests step frames before checking that one is gone.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"
#include "shell/settings/GameSettings.h"
#include "team/renderers/TeamRendererTemplates.h"
#include "team/views/collection/CollectionStyle.h"
#include "team/views/collection/CollectionTemplates.h"
#include "team/views/collection/FilterBar.h"
#include "tests/shell/popups/PopupScreen.h"
#include "toolkit/widgets/StarsDropDownItem.h"

namespace {

using Tamvire::Game::Views::CollectionStyle;
using Tamvire::Game::Views::CollectionTemplates;
using Tamvire::Game::Views::Panels::FilterBar;

class FilterBarTest : public ::testing::Test {
 protected:
  // Settings and templates are in place before Instantiate asks for the bar. The anchors stretch
  // it across the top edge, 400 units down; the fixed press point in the rarity list test relies
  // on this placement.
  void SetUp() override {
    engine::GameObject::Create("GameSettings")->AddComponent<Tamvire::Game::Settings::GameSettings>();
    Tamvire::Game::Views::Renderers::TeamRendererTemplates::Register();
    CollectionTemplates::Register();
    bar = engine::Resources::Instantiate<FilterBar>(CollectionStyle::FilterBarTemplate,
                                                   screen.manager->gameObject().parent())
              .Get();
    ASSERT_NE(bar, nullptr);
    auto* rect = engine::RectTransform::Of(&bar->gameObject());
    rect->anchorMin({0, 1});
    rect->anchorMax({1, 1});
    rect->pivot({0.5f, 1});
    rect->anchoredPosition({0, -400});
    bar->OnApply.Add([this] { ++applied; });
    screen.Frames(2);
  }

  // Opens the range panel, types both bounds and applies them, by pointer.
  void TypeRange(const std::string& min, const std::string& max) {
    screen.Click(bar->_btnPrice->gameObject());
    // Lets the panel unfold before its button is pressed; the same wait at the end lets it fold
    // before the caller looks.
    screen.Frames(15);
    bar->_priceMin->text(min);
    bar->_priceMax->text(max);
    screen.Click(*bar->_dropPrice->Find("ApplyButton"));
    screen.Frames(15);
  }

  shell_test::PopupScreen screen;
  FilterBar* bar = nullptr;
  // Raised by the OnApply handler, so it counts applications, not presses of OK.
  int applied = 0;
};

// For rarity and role -1 means no choice, because 0 is a valid index. For the rating bounds and
// the stars, 0 itself means none.
TEST_F(FilterBarTest, StartsWithNothingChosen) {
  EXPECT_EQ(bar->SelectedRarity, -1);
  EXPECT_EQ(bar->SelectedRole, -1);
  EXPECT_EQ(bar->SelectedRatingMin, 0);
  EXPECT_EQ(bar->SelectedRatingMax, 0);
  EXPECT_EQ(bar->SelectedStars(), 0);
  EXPECT_EQ(bar->_currentRank->text(), "Any rarity");
  EXPECT_EQ(bar->_currentRank->color(), FilterBar::_white);
  EXPECT_FALSE(bar->_closer->gameObject().activeSelf());
  EXPECT_FALSE(bar->_dropRank->activeSelf());
}

// A maximum below the minimum is raised to it: 50 and 20 become 50 and 50, and the input shows 50.
// An empty maximum stays 0, meaning no upper bound, so 30 alone reads "from 30". The cases share
// one bar, so each also has to replace the bounds left by the one before.
TEST_F(FilterBarTest, RangeInputs) {
  struct Case {
    std::string min, max;
    std::string label;
    int selectedMin, selectedMax;
    std::string maxShown;
  };
  const std::vector<Case> cases = {
      {"50", "20", "from 50 to 50", 50, 50, "50"},
      {"", "80", "to 80", 0, 80, "80"},
      {"30", "", "from 30", 30, 0, ""},
      {"", "", "Any rating", 0, 0, ""},
      {"abc", "-", "Any rating", 0, 0, ""},
  };
  for (const Case& c : cases) {
    TypeRange(c.min, c.max);
    EXPECT_EQ(bar->_currentPrice->text(), c.label) << c.min << "/" << c.max;
    EXPECT_EQ(bar->SelectedRatingMin, c.selectedMin) << c.min << "/" << c.max;
    EXPECT_EQ(bar->SelectedRatingMax, c.selectedMax) << c.min << "/" << c.max;
    EXPECT_EQ(bar->_priceMax->text(), c.maxShown) << c.min << "/" << c.max;
    EXPECT_EQ(bar->_currentPrice->color(), c.selectedMin + c.selectedMax > 0 ? FilterBar::_yellow : FilterBar::_white);
    EXPECT_FALSE(bar->_dropPrice->activeSelf()) << "the panel folds away";
    EXPECT_FALSE(bar->_closer->gameObject().activeSelf());
  }
}

// Other characters are skipped and do not end the number, so "12a3" gives 123 and the minus of
// "-5" is lost. Twenty nines exceed an int and stop at its largest value instead of wrapping.
TEST_F(FilterBarTest, BoundsReadDigitsOnlyAndStayWithinAnInt) {
  EXPECT_EQ(FilterBar::ReadBound("12a3"), 123);
  EXPECT_EQ(FilterBar::ReadBound(" 7 "), 7);
  EXPECT_EQ(FilterBar::ReadBound("-5"), 5);
  EXPECT_EQ(FilterBar::ReadBound("x"), 0);
  EXPECT_EQ(FilterBar::ReadBound("99999999999999999999"), std::numeric_limits<int>::max());
}

TEST_F(FilterBarTest, ARarityListUnfoldsBehindItsCatcherAndARowChooses) {
  screen.Click(bar->_btnRank->gameObject());
  EXPECT_TRUE(bar->_dropRank->activeSelf());
  EXPECT_TRUE(bar->_closer->gameObject().activeSelf());
  EXPECT_FALSE(bar->_btnType->interactable()) << "the other openers wait while a list is open";
  screen.Frames(15);
  EXPECT_FLOAT_EQ(bar->_dropRankLayout->spacing(), FilterBar::OpenSpacing);
  EXPECT_EQ(bar->_arrowRank->color(), FilterBar::_yellow);
  EXPECT_FLOAT_EQ(bar->_arrowRank->gameObject().localScale().x, -1);

  // Row names count from 1 and the selection from 0, so Rank5 selects 4.
  screen.Click(*bar->_dropRank->Find("Rank5"));
  EXPECT_EQ(bar->SelectedRarity, 4);
  EXPECT_EQ(bar->_currentRank->text(), "Violet");
  EXPECT_EQ(bar->_currentRank->color(), FilterBar::_yellow);
  // The catcher goes and the openers unlock with the choice itself, before any frames are stepped;
  // hiding the list waits for the fold.
  EXPECT_FALSE(bar->_closer->gameObject().activeSelf());
  EXPECT_TRUE(bar->_btnType->interactable());
  screen.Frames(15);
  EXPECT_FALSE(bar->_dropRank->activeSelf()) << "hidden once folded";
  EXPECT_FLOAT_EQ(bar->_dropRankLayout->spacing(), FilterBar::ClosedSpacing);
  EXPECT_EQ(bar->_arrowRank->color(), FilterBar::_white);

  // A press beside the open list lands on the catcher and folds the list.
  screen.Click(bar->_btnType->gameObject());
  screen.Frames(15);
  // Fed as screen coordinates, so the press goes to whatever lies on top there and not to an
  // object picked by the test.
  engine::Input::FeedPointerDown({1000, 1800});
  engine::Input::FeedPointerUp({1000, 1800});
  screen.Frames(15);
  EXPECT_FALSE(bar->_dropType->activeSelf());
  EXPECT_EQ(bar->SelectedRole, -1);
}

// The stars list is a widget of its own, yet it must bring up the same catcher and lock the same
// openers as the bar's other lists.
TEST_F(FilterBarTest, StarsListFollowsTheListOpenMode) {
  screen.Click(bar->_starsDropDown->gameObject());
  ASSERT_TRUE(bar->_starsDropDown->IsDropListShown());
  EXPECT_TRUE(bar->_closer->gameObject().activeSelf());
  auto* row = bar->_starsDropDown->_contentGo->GetChild(3)->GetComponent<StarsDropDownItem>();
  screen.Click(row->gameObject());
  EXPECT_EQ(bar->SelectedStars(), 3);
  EXPECT_FALSE(bar->_closer->gameObject().activeSelf());
  EXPECT_TRUE(bar->_btnRank->interactable());

  // Closed again from its own header: nothing stays locked.
  screen.Click(bar->_starsDropDown->gameObject());
  screen.Click(bar->_starsDropDown->gameObject());
  EXPECT_FALSE(bar->_starsDropDown->IsDropListShown());
  EXPECT_FALSE(bar->_closer->gameObject().activeSelf());
  EXPECT_TRUE(bar->_btnRank->interactable());
}

// Items 0 to 3 are staff roles and 4 to 9 player roles. Going to the staff tab and back also shows
// that hidden items return.
TEST_F(FilterBarTest, StaffTabShowsOnlyStaffRolesAndNoStars) {
  ASSERT_EQ(bar->_roleItems.size(), 10u);
  for (bool staff : {true, false}) {
    bar->HideRoles(staff);
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(bar->_roleItems[i]->activeSelf(), (i < 4) == staff) << i;
    EXPECT_EQ(bar->_starsDropDown->gameObject().activeSelf(), !staff);
  }
}

// At 45 frames a second, the second press comes about one second after the first and is ignored.
// Fifty more frames make 95, past the 90 that two seconds take, so OK works again.
TEST_F(FilterBarTest, OkAppliesOnceWithinTwoSecondsOfRealTime) {
  screen.Click(bar->_btnOk->gameObject());
  EXPECT_EQ(applied, 1);
  EXPECT_FALSE(bar->_btnOk->interactable());
  screen.Frames(45);  // one second
  screen.Click(bar->_btnOk->gameObject());
  EXPECT_EQ(applied, 1) << "the second press finds OK locked";
  screen.Frames(50);
  EXPECT_TRUE(bar->_btnOk->interactable());
  screen.Click(bar->_btnOk->gameObject());
  EXPECT_EQ(applied, 2);
}

}  // namespace
