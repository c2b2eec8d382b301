#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/events/LifetimeToken.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "matches/widgets/AnticheatButton.h"
#include "matches/widgets/FieldAdBanner.h"
#include "tests/engine/ui/UiFixture.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/widgets/AnticheatHold.h"

namespace matches_test {
namespace {

using ::testing::ElementsAre;
using Tamvire::Game::Views::FieldAdBanner;
using Tamvire::Game::Views::Buttons::AnticheatButton;

struct HoldLog : engine::LifetimeToken {
  std::vector<bool> raised;
  void OnIsHold(bool value) { raised.push_back(value); }
};

class AnticheatButtonTest : public engine::testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    ZRTools::EventsSystem::EventsManager::Instance().Add(AnticheatHold::kIsHoldEvent, &log, &HoldLog::OnIsHold);
    engine::RectTransform* rect = Make("Play", nullptr, {600, 300});
    rect->gameObject().AddComponent<engine::Image>();
    rest = &Make("Rest", rect)->gameObject();
    hold = &Make("Hold", rect)->gameObject();
    fill = Make("Fill", rect)->gameObject().AddComponent<engine::Image>();
    fill->raycastTarget(false);
    button = rect->gameObject().AddComponent<AnticheatButton>();
    button->_startGO = rest;
    button->_holdGO = hold;
    button->_fillImage = fill;
    button->onClick().AddListener([this] { ++clicks; });
    Frames();
    centre = engine::RectTransformUtility::GetScreenRect(*rect).center();
  }
  void TearDown() override {
    AnticheatHold::IsHold(false);
    UiFixture::TearDown();
  }

  // Presses at an offset from the button's centre; returns whether a hold started.
  bool Down(engine::Vector2 offset) {
    engine::Input::FeedPointerDown(centre + offset);
    Frames();
    return button->IsHolding();
  }
  void Up(engine::Vector2 offset = {}) {
    engine::Input::FeedPointerUp(centre + offset);
    Frames();
  }
  void Hold(double seconds) { Frames(static_cast<int>(seconds * 50 + 0.5), 0.02); }

  HoldLog log;
  AnticheatButton* button = nullptr;
  engine::GameObject* rest = nullptr;
  engine::GameObject* hold = nullptr;
  engine::Image* fill = nullptr;
  engine::Vector2 centre;
  int clicks = 0;
};

TEST_F(AnticheatButtonTest, PressesAtARecentSpotStartNoHold) {
  struct Case {
    std::vector<engine::Vector2> presses;
    std::vector<bool> started;
    std::vector<engine::Vector2> kept;
  };
  const engine::Vector2 a{-100, 0}, b{0, 50}, c{100, 0}, d{50, -50}, e{-50, -50};
  const Case cases[] = {
      {{a, b, a}, {true, true, false}, {a, b}},
      {{a, b, c, d, e}, {true, true, true, true, true}, {b, c, d, e}},
      // The first spot was dropped from the four kept, so it is taken again.
      {{a, b, c, d, e, a}, {true, true, true, true, true, true}, {c, d, e, a}},
      {{a, b, c, d, e, b}, {true, true, true, true, true, false}, {b, c, d, e}},
  };
  for (const Case& row : cases) {
    TearDown();
    SetUp();
    std::vector<bool> started;
    for (engine::Vector2 offset : row.presses) {
      started.push_back(Down(offset));
      Up(offset);
    }
    EXPECT_EQ(started, row.started);
    std::vector<engine::Vector2> kept;
    for (engine::Vector2 point : button->Points()) kept.push_back(point - centre);
    EXPECT_EQ(kept, row.kept);
    EXPECT_EQ(clicks, 0) << "no press was held long enough";
  }
}

TEST_F(AnticheatButtonTest, OnlyAFullHoldClicksAndTheFlagFollowsTheFinger) {
  ASSERT_TRUE(Down({}));
  EXPECT_TRUE(AnticheatHold::IsHold());
  EXPECT_FALSE(rest->activeSelf());
  EXPECT_TRUE(hold->activeSelf());
  Hold(1.9);
  EXPECT_NEAR(fill->fillAmount(), 0.05f, 0.02f) << "the inverted fill runs from 1 down";
  Up();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(AnticheatHold::IsHold());
  EXPECT_THAT(log.raised, ElementsAre(true, false));
  EXPECT_TRUE(rest->activeSelf());
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);

  ASSERT_TRUE(Down({10, 10}));
  Hold(2.1);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(AnticheatHold::IsHold()) << "the hold state lasts until the finger is lifted";
  EXPECT_TRUE(hold->activeSelf());
  Up({10, 10});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(AnticheatHold::IsHold());
  EXPECT_THAT(log.raised, ElementsAre(true, false, true, false));

  // A refused press and its lift leave the shared flag alone.
  AnticheatHold::IsHold(true);
  EXPECT_FALSE(Down({10, 10}));
  Up({10, 10});
  EXPECT_TRUE(AnticheatHold::IsHold());
  EXPECT_EQ(log.raised.size(), 4u);
}

TEST_F(AnticheatButtonTest, TapsAndKeysDoNothingInHoldModeAndClickInOrdinaryMode) {
  Down({});
  Up();
  button->OnPointerClick(nullptr);
  EXPECT_EQ(clicks, 0);
  button->EnableAnticheat = false;
  Down({});
  Up();
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(log.raised, ElementsAre(true, false)) << "the ordinary mode holds nothing";
  button->interactable(false);
  button->EnableAnticheat = true;
  Down({30, 30});
  Hold(2.1);
  Up({30, 30});
  EXPECT_EQ(clicks, 1) << "a hold on a button that is not interactable does not click";
}

class FieldAdBannerTest : public engine::testing::UiFixture {};

TEST_F(FieldAdBannerTest, BoardsCycleEveryFiveSecondsAndRestartWhenShown) {
  engine::RectTransform* root = Make("Banner", nullptr, {600, 100});
  std::vector<engine::GameObject*> boards;
  for (int i = 0; i < 3; ++i) {
    engine::RectTransform* board = Make("Board" + std::to_string(i), root);
    board->gameObject().AddComponent<engine::Image>();
    Make("Logo", board)->gameObject().AddComponent<engine::Image>();
    boards.push_back(&board->gameObject());
  }
  auto* banner = root->gameObject().AddComponent<FieldAdBanner>();
  banner->_sponsors = boards;
  // Builders set the boards before the banner wakes; here it wakes again.
  root->gameObject().SetActive(false);
  Frames();
  auto shown = [&] {
    std::vector<int> active;
    for (int i = 0; i < 3; ++i) {
      if (boards[i]->activeSelf()) active.push_back(i);
    }
    return active;
  };
  root->gameObject().SetActive(true);
  std::vector<int> order;
  for (int step = 0; step < 4 * 290; ++step) {
    Frames(1, 0.02);
    const std::vector<int> now = shown();
    ASSERT_EQ(now.size(), 1u) << "one board at a time";
    if (order.empty() || order.back() != now[0]) order.push_back(now[0]);
  }
  EXPECT_THAT(order, ElementsAre(0, 1, 2, 0, 1));
  EXPECT_FLOAT_EQ(boards[1]->GetComponentsInChildren<engine::Image>()[1]->color().a, 1.0f);

  root->gameObject().SetActive(false);
  root->gameObject().SetActive(true);
  EXPECT_THAT(shown(), ElementsAre(0)) << "shown again, it starts over from board 0";
  EXPECT_FLOAT_EQ(boards[0]->GetComponent<engine::Image>()->color().a, 1.0f);
  Frames(240, 0.02);
  EXPECT_THAT(shown(), ElementsAre(0)) << "the first change comes 5 s after it became visible";
  Frames(40, 0.02);
  EXPECT_THAT(shown(), ElementsAre(1));
}

}  // namespace
}  // namespace matches_test
