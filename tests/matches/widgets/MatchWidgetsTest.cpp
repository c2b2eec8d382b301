/*
 * Drives small match widgets through simulated pointer input and frames of chosen length, so timed
 * behaviour is checked without real waiting. The hold button is pressed at offsets from its
 * centre, and its clicks, shared hold flag and raised events are compared. The banner, the event
 * line and the shootout marker are stepped through their animations and sampled on the way,
 * including what happens when the banner and the marker are hidden and shown again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/events/LifetimeToken.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/core/Template.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "matches/pages/MatchStyle.h"
#include "matches/pages/PvpMatchPageTemplate.h"
#include "matches/renderers/MatchEventRenderer.h"
#include "matches/widgets/AnticheatButton.h"
#include "matches/widgets/BullitesTween.h"
#include "matches/widgets/FieldAdBanner.h"
#include "tests/engine/ui/UiFixture.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/widgets/AnticheatHold.h"

namespace matches_test {
namespace {

using ::testing::ElementsAre;
using Tamvire::Game::Views::FieldAdBanner;
using Tamvire::Game::Views::Buttons::AnticheatButton;

// Keeps each raised value in order, so a test sees repeated or missing events and not just the
// final state.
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
    // The fill is only a picture on top of the button; as a raycast target it could take the press
    // itself.
    fill->raycastTarget(false);
    button = rect->gameObject().AddComponent<AnticheatButton>();
    button->_startGO = rest;
    button->_holdGO = hold;
    button->_fillImage = fill;
    button->onClick().AddListener([this] { ++clicks; });
    Frames();
    // Read after the frames have run, so that the rectangle is laid out. Presses are fed in screen
    // coordinates relative to this point.
    centre = engine::RectTransformUtility::GetScreenRect(*rect).center();
  }
  void TearDown() override {
    // The hold flag is static and outlives the fixture. A test that leaves it raised would
    // otherwise pass it on to the next one.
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
  // Adding a half before the cast rounds to the nearest frame count: 1.9 s is 95 frames of 0.02 s
  // even if the product lands slightly below 95.
  void Hold(double seconds) { Frames(static_cast<int>(seconds * 50 + 0.5), 0.02); }

  HoldLog log;
  AnticheatButton* button = nullptr;
  engine::GameObject* rest = nullptr;
  engine::GameObject* hold = nullptr;
  engine::Image* fill = nullptr;
  engine::Vector2 centre;
  int clicks = 0;
};

// The button remembers the last four accepted spots and refuses a press on one of them. A refused
// press is not stored again and does not change the order, as the first and last cases show.
TEST_F(AnticheatButtonTest, PressesAtARecentSpotStartNoHold) {
  struct Case {
    std::vector<engine::Vector2> presses;
    std::vector<bool> started;
    std::vector<engine::Vector2> kept;
  };
  // All offsets lie inside the 600 by 300 button, and the closest two are about 71 apart, so only
  // a repeated letter counts as the same spot.
  const engine::Vector2 a{-100, 0}, b{0, 50}, c{100, 0}, d{50, -50}, e{-50, -50};
  const Case cases[] = {
      {{a, b, a}, {true, true, false}, {a, b}},
      {{a, b, c, d, e}, {true, true, true, true, true}, {b, c, d, e}},
      // The first spot was dropped from the four kept, so it is taken again.
      {{a, b, c, d, e, a}, {true, true, true, true, true, true}, {c, d, e, a}},
      {{a, b, c, d, e, b}, {true, true, true, true, true, false}, {b, c, d, e}},
  };
  for (const Case& row : cases) {
    // Every case needs a button with no remembered spots, so the fixture is rebuilt, starting with
    // the one made before the test body. The click count is not reset and therefore covers all
    // cases so far.
    TearDown();
    SetUp();
    std::vector<bool> started;
    for (engine::Vector2 offset : row.presses) {
      started.push_back(Down(offset));
      Up(offset);
    }
    EXPECT_EQ(started, row.started);
    std::vector<engine::Vector2> kept;
    // The button stores screen positions; taking the centre away gives back the offsets used in
    // the table.
    for (engine::Vector2 point : button->Points()) kept.push_back(point - centre);
    EXPECT_EQ(kept, row.kept);
    EXPECT_EQ(clicks, 0) << "no press was held long enough";
  }
}

// A full hold takes 2 s. After 1.9 s the fill has 0.1 of 2 left, which is 0.05, and lifting then
// cancels: no click, the flag drops and the fill returns to 1. The second press uses another spot
// because the first one is remembered even though its hold was cut short.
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
  // Still the four entries of the two accepted holds: setting the flag directly raises no event,
  // and neither does the refused press.
  EXPECT_EQ(log.raised.size(), 4u);
}

TEST_F(AnticheatButtonTest, TapsAndKeysDoNothingInHoldModeAndClickInOrdinaryMode) {
  Down({});
  Up();
  // Calls the click handler directly, without a pointer or event data. In hold mode it must
  // neither click nor fail on the null.
  button->OnPointerClick(nullptr);
  EXPECT_EQ(clicks, 0);
  button->EnableAnticheat = false;
  // The same spot as the first press: the memory of recent spots does not apply in ordinary mode,
  // where a short tap clicks.
  Down({});
  Up();
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(log.raised, ElementsAre(true, false)) << "the ordinary mode holds nothing";
  button->interactable(false);
  button->EnableAnticheat = true;
  // A fresh spot, so that the missing click comes from the button not being interactable and not
  // from a repeated spot.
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
  // The boards are assigned after the component was added, so it is switched off and on below to
  // start with them in place.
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
  // 1160 frames of 0.02 s are 23.2 s. With a change every 5 s that covers the changes at 5, 10, 15
  // and 20 s and stops well before the one at 25 s, which gives the order 0, 1, 2, 0, 1.
  for (int step = 0; step < 4 * 290; ++step) {
    Frames(1, 0.02);
    const std::vector<int> now = shown();
    ASSERT_EQ(now.size(), 1u) << "one board at a time";
    if (order.empty() || order.back() != now[0]) order.push_back(now[0]);
  }
  EXPECT_THAT(order, ElementsAre(0, 1, 2, 0, 1));
  // Index 1 is the logo, since the board's own image comes first. It must be fully opaque along
  // with its board once the change is over.
  EXPECT_FLOAT_EQ(boards[1]->GetComponentsInChildren<engine::Image>()[1]->color().a, 1.0f);

  // No frame runs between hiding and showing, so the restart from board 0 at full opacity has to
  // happen at once on activation.
  root->gameObject().SetActive(false);
  root->gameObject().SetActive(true);
  EXPECT_THAT(shown(), ElementsAre(0)) << "shown again, it starts over from board 0";
  EXPECT_FLOAT_EQ(boards[0]->GetComponent<engine::Image>()->color().a, 1.0f);
  // 240 frames are 4.8 s, just short of the change; the 40 after them reach 5.6 s, just past it.
  // Time counted before hiding must not shorten the wait.
  Frames(240, 0.02);
  EXPECT_THAT(shown(), ElementsAre(0)) << "the first change comes 5 s after it became visible";
  Frames(40, 0.02);
  EXPECT_THAT(shown(), ElementsAre(1));
}

class MatchWidgetsTest : public engine::testing::UiFixture {};

// A new event line first grows to its height with the list held at its
// bottom, and only then slides its content in from its side.
TEST_F(MatchWidgetsTest, AnEventLineGrowsAtTheListsBottomThenSlidesIn) {
  using Tamvire::Game::Views::Pages::MatchStyle;
  using Tamvire::Game::Views::Renderers::MatchEventRenderer;
  // The lines are instantiated by template name below, so the templates have to be registered
  // first.
  Tamvire::Game::Views::Pages::PvpMatchPageTemplate::Register();
  engine::RectTransform* view = Make("View", nullptr, {540, 300});
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  engine::RectTransform* content = Make("Content", view, {540, 0});
  // Anchored and pivoted at the top, the content grows downwards as lines are added, and the
  // fitter takes its height from the layout group.
  content->anchorMin({0, 1});
  content->anchorMax({1, 1});
  content->pivot({0.5f, 1});
  auto* layout = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout->childControlWidth(true);
  layout->childControlHeight(true);
  layout->childForceExpandHeight(false);
  content->gameObject().AddComponent<engine::ContentSizeFitter>()->verticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->content(content);
  scroll->viewport(view);
  // Eight fillers of 64 make 512 against a view of 300. The list has to overflow, or its scroll
  // position would say nothing.
  for (int i = 0; i < 8; ++i) Make("Filler", content)->gameObject().AddComponent<engine::LayoutElement>()->preferredHeight(64);
  Frames(2);

  // The two templates mirror each other: the sign gives the side on which the content waits, its
  // own width plus 30 away from its place.
  for (const auto& [name, sign] : {std::pair{MatchStyle::EventLineTemplate, 1}, {MatchStyle::EventLineLeftTemplate, -1}}) {
    SCOPED_TRACE(std::string(name));
    // Starts from the top of the list, so that being at the bottom later proves the line moved it
    // there.
    scroll->verticalNormalizedPosition(1);
    auto* line = engine::Instantiate(engine::Template(std::string(name)), &content->gameObject())
                     ->GetComponent<MatchEventRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(line->_layout->preferredHeight(), 0) << "flat when it wakes";
    EXPECT_FLOAT_EQ(line->_inner->anchoredPosition().x, sign * (MatchStyle::EventLineWidth + 30));
    JQW::Application::Managers::DTOs::Battles::VisualArea event;
    event.Type = BrelloqDraskel::Data::Enums::VisualTypeEnum::AreaRandomEvent;
    event.TypeEvent = 1;
    line->SetData(event, JQW::Application::Managers::DTOs::Battles::Match{}, scroll);
    Frames(8);  // about 0.18 s
    // Sampled in the middle of the growth, which ends by 0.35 s; a line that jumped straight to
    // its height would fail the upper bound.
    const float growing = line->_layout->preferredHeight();
    EXPECT_GT(growing, 0);
    EXPECT_LT(growing, line->TargetHeight());
    // Set to the bottom on each step of the growth, before the list's layout
    // takes the new height: at most a hair above it.
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.05f) << "the list stays at its bottom";
    EXPECT_FLOAT_EQ(line->_inner->anchoredPosition().x, sign * (MatchStyle::EventLineWidth + 30))
        << "no slide while it grows";
    Frames(10);  // past 0.35 s
    EXPECT_FLOAT_EQ(line->_layout->preferredHeight(), line->TargetHeight());
    EXPECT_FLOAT_EQ(line->TargetHeight(), MatchStyle::LineHeight);
    Frames(20);  // past 0.7 s
    EXPECT_FLOAT_EQ(line->_inner->anchoredPosition().x, 0) << "slid in";
    EXPECT_FLOAT_EQ(line->_inner->anchoredPosition().y, 0);
  }
}

TEST_F(MatchWidgetsTest, TheShootoutMarkerPulsesWhileActiveAndRestsAtOneOff) {
  engine::RectTransform* marker = Make("Marker", nullptr, {100, 100});
  marker->gameObject().AddComponent<Tamvire::Game::Views::BullitesTween>();
  // Over 3 s the scale swings between 0.9 and 1, turning every 0.7 s.
  float smallest = 1, largest = 0;
  int turns = 0;
  float previous = 1, direction = 0;
  // 60 frames of 0.05 s make 3 s. Turning at 0.7, 1.4, 2.1 and 2.8 s gives four turns, and asking
  // for three leaves room for the coarse steps.
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1, 0.05);
    const float scale = marker->gameObject().localScale().x;
    smallest = std::min(smallest, scale);
    // The first frame is left out, because the marker is then still close to its starting scale
    // and has not swung back to 1.
    if (frame > 0) largest = std::max(largest, scale);
    const float step = scale - previous;
    // A turn is a change of sign between two steps. Frames without movement keep the earlier
    // direction, so a pause at either end is not counted.
    if (step != 0 && direction != 0 && (step > 0) != (direction > 0)) ++turns;
    if (step != 0) direction = step;
    previous = scale;
  }
  EXPECT_NEAR(smallest, 0.9f, 0.01f);
  EXPECT_NEAR(largest, 1.0f, 0.01f);
  EXPECT_GE(turns, 3) << "without end";

  // At 3 s the marker is on its way down again, so reading exactly 1 right after hiding shows that
  // the scale is reset at once, without waiting for a frame.
  marker->gameObject().SetActive(false);
  EXPECT_EQ(marker->gameObject().localScale().x, 1.0f);
  Frames(10, 0.05);
  EXPECT_EQ(marker->gameObject().localScale().x, 1.0f) << "stopped";
  marker->gameObject().SetActive(true);
  // 0.35 s is half of one swing, so the scale must be clearly on its way from 1 to 0.9.
  Frames(7, 0.05);
  EXPECT_LT(marker->gameObject().localScale().x, 1.0f) << "again once shown";
}

}  // namespace
}  // namespace matches_test
