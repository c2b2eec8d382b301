/*
 * Feeds pointer events to buttons and link labels and checks which clicks come out, along with the
 * colours and sizes that go with them. Input is queued by the Feed calls and takes effect when
 * Frames runs, so each check follows at least one frame. The fixtures build on one another:
 * ButtonsTest adds a tap, and the hold and link fixtures each create one widget and collect its
 * events in a member for the tests to compare. A press that is fed stays down until a release is
 * fed, which is how holds are made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "tests/engine/ui/UiFixture.h"
#include "toolkit/widgets/BattleClickerDetector.h"
#include "toolkit/widgets/ButtonBlocker.h"
#include "toolkit/widgets/ButtonWidthFitter.h"
#include "toolkit/widgets/HoldPressButton.h"
#include "toolkit/widgets/INavigationClick.h"
#include "toolkit/widgets/MyButton.h"
#include "toolkit/widgets/TextLinkProcessor.h"

namespace Tamvire::Game::Views {
namespace {

using Buttons::HoldPressButton;
using Buttons::MyButton;
using Components::ButtonBlocker;
using Components::ButtonWidthFitter;
using Components::TextLinkProcessor;
using engine::Color;
using engine::Input;
using engine::Vector2;

// Half of 1080 x 1920, where widgets created without a position lie.
constexpr Vector2 kCentre{540, 960};

class ButtonsTest : public engine::testing::UiFixture {
 protected:
  // Press and release are both fed before the one frame, so the widget meets a complete tap within
  // a single frame.
  void Tap(Vector2 at = kCentre) {
    Input::FeedPointerDown(at);
    Input::FeedPointerUp(at);
    Frames();
  }
};

class HoldPressButtonTest : public ButtonsTest {
 protected:
  // The base set-up has to come first, because the button is created under its canvas.
  void SetUp() override {
    ButtonsTest::SetUp();
    button_ = HoldPressButton::Create(&canvasRect_->gameObject(), "Plus", {200, 200});
    button_->OnClick().AddListener([this] { ++clicks_; });
    Frames();
  }

  // Presses, holds for `frames` frames at 45 per second (the press frame
  // included) and releases; the clicks of each frame.
  std::vector<int> Hold(int frames) {
    std::vector<int> perFrame;
    Input::FeedPointerDown(kCentre);
    for (int i = 0; i < frames; ++i) {
      const int before = clicks_;
      Frames();
      perFrame.push_back(clicks_ - before);
    }
    Input::FeedPointerUp(kCentre);
    Frames();
    return perFrame;
  }

  HoldPressButton* button_ = nullptr;
  int clicks_ = 0;
};

TEST_F(HoldPressButtonTest, RepeatsFasterTheLongerItIsHeld) {
  Tap();
  EXPECT_EQ(clicks_, 1) << "a brief tap";
  // 22 frames end before the first burst, leaving just the press. 45 frames add bursts at indices
  // 28, 30 and so on to 44, nine in all, which makes 10. In 135 frames there are 31 single bursts
  // up to index 88 and 23 double ones from index 90: 1 + 31 + 46 = 78.
  struct Row {
    int frames;
    int clicks;
  };
  // After 0.63 s a burst comes every other frame: 1 click each, 2 from 2 s.
  for (const Row row : {Row{22, 1}, Row{45, 10}, Row{135, 78}}) {
    SCOPED_TRACE(row.frames);
    clicks_ = 0;
    Hold(row.frames);
    EXPECT_EQ(clicks_, row.clicks);
  }

  clicks_ = 0;
  const std::vector<int> perFrame = Hold(45 * 9);
  EXPECT_EQ(perFrame[0], 1) << "the press";
  EXPECT_EQ(perFrame[27], 0);
  EXPECT_EQ(perFrame[28], 1) << "the first burst after 0.63 s";
  EXPECT_EQ(perFrame[29], 0);
  // Bursts fall on index 28 and every second frame after it, so even indices have to be sampled.
  // 100, 250 and 400 lie about 2.2, 5.6 and 8.9 s into the hold.
  EXPECT_EQ(perFrame[100], 2) << "beyond 2 s";
  EXPECT_EQ(perFrame[250], 5) << "beyond 5 s";
  EXPECT_EQ(perFrame[400], 10) << "beyond 8 s";
  const int released = clicks_;
  Frames(45);
  EXPECT_EQ(clicks_, released) << "nothing after the release";
}

TEST_F(HoldPressButtonTest, CountsNothingWhileNotInteractable) {
  button_->interactable(false);
  Tap();
  Hold(45);
  EXPECT_EQ(clicks_, 0);

  button_->interactable(true);
  // The pointer stays down from here until the release at the end, so enabling the button again
  // finds it already pressed.
  Input::FeedPointerDown(kCentre);
  Frames(45);
  const int held = clicks_;
  button_->interactable(false);
  Frames(45);
  EXPECT_EQ(clicks_, held) << "a hold stops when the button is disabled";
  button_->interactable(true);
  Frames(45);
  EXPECT_EQ(clicks_, held) << "and does not resume without a new press";
  Input::FeedPointerUp(kCentre);
  Frames();
}

TEST_F(ButtonsTest, MyButtonLabelFollowsTheStateColours) {
  MyButton* button = MyButton::Create(&canvasRect_->gameObject(), "Button", {200, 200});
  engine::Label* label = button->gameObject().Find("Label")->GetComponent<engine::Label>();
  // Five different colours tell which field the label took. The black of the pressed state and the
  // clear of the selected state must not appear on it.
  engine::Selectable::ColorBlock colors;
  colors.normalColor = Color::Red();
  colors.highlightedColor = Color::Yellow();
  colors.pressedColor = Color::Black();
  colors.selectedColor = Color::Clear();
  colors.disabledColor = Color::Blue();
  button->colors(colors);
  button->interactable(false);
  EXPECT_EQ(label->color(), Color::Blue());
  button->interactable(true);
  EXPECT_EQ(label->color(), Color::Red());
  Input::FeedPointerDown(kCentre);
  Frames();
  EXPECT_EQ(label->color(), Color::Yellow()) << "pressed shows the highlighted colour";
  Input::FeedPointerUp(kCentre);
  // The pointer leaves the button so that hovering does not hide the selected state that remains
  // after the click.
  Input::FeedPointerMove({10, 10});
  Frames();
  ASSERT_EQ(button->currentSelectionState(), engine::Selectable::SelectionState::Selected);
  EXPECT_EQ(label->color(), Color::Yellow()) << "the selected state leaves the label";
}

// A navigation component that notes the clicks it takes.
class RecordingNavigation : public engine::Component,
                            public Components::INavigationClick,
                            public engine::IPointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEventData*) override { ++navigations; }
  int navigations = 0;
};

TEST_F(ButtonsTest, BlockerStopsNavigationWhileLocked) {
  ButtonBlocker* blocker = ButtonBlocker::Create(&canvasRect_->gameObject(), "Home", {200, 200});
  // Both components have the same type, so the order in which they are added decides which one the
  // blocker takes as its page link and which as its rivals link.
  auto* page = blocker->gameObject().AddComponent<RecordingNavigation>();
  auto* rivals = blocker->gameObject().AddComponent<RecordingNavigation>();
  int lockedClicks = 0;
  // ClickEvent reports clicks on a locked button: the count is 0 after the open tap, 1 after the
  // locked one and still 1 once the button is unlocked.
  blocker->ClickEvent.AddListener([&lockedClicks] { ++lockedClicks; });
  EXPECT_FALSE(blocker->blockerIcon->activeSelf());
  Tap();
  EXPECT_EQ(page->navigations + rivals->navigations, 2);
  EXPECT_EQ(lockedClicks, 0);

  blocker->LockButton();
  blocker->LockButton();
  EXPECT_EQ(blocker->navToPageComponent.Get(), page) << "found on its object";
  EXPECT_EQ(blocker->navToRivalsComponent.Get(), rivals);
  EXPECT_TRUE(blocker->blockerIcon->activeSelf());
  Tap();
  EXPECT_EQ(page->navigations + rivals->navigations, 2) << "a locked click does not navigate";
  EXPECT_EQ(lockedClicks, 1);

  blocker->UnlockButton();
  EXPECT_FALSE(blocker->IsLocked()) << "one unlock undoes two locks";
  EXPECT_FALSE(blocker->blockerIcon->activeSelf());
  Tap();
  EXPECT_EQ(page->navigations + rivals->navigations, 4);
  EXPECT_EQ(lockedClicks, 1);

  // With this flag set, LockButton leaves the button unlocked, its navigation enabled and
  // BattleClickerDetector able to act.
  blocker->isNotBlockOthers = true;
  blocker->LockButton();
  EXPECT_FALSE(blocker->IsLocked());
  EXPECT_TRUE(page->enabled());
  EXPECT_TRUE(BattleClickerDetector::CanAct());
}

TEST_F(ButtonsTest, WidthFitterAddsItsPartsInTheHorizontalPass) {
  engine::RectTransform* button = Make("Button", nullptr, {10, 80});
  engine::RectTransform* icon = Make("Icon", button, {40, 40});
  engine::RectTransform* text = Make("Text", button, {100, 40});
  auto* fitter = button->gameObject().AddComponent<ButtonWidthFitter>();
  fitter->_childs = {icon, text};
  // The width is the sum of the parts plus this value: 40 + 100 + 30 = 170, and later 40 + 150 +
  // 30 = 220. The button's own width of 10 plays no part, and its height is kept.
  fitter->_addition = 30;
  Frames();
  EXPECT_EQ(button->sizeDelta(), (Vector2{170, 80}));
  text->sizeDelta({150, 40});
  Frames();
  EXPECT_EQ(button->sizeDelta(), (Vector2{220, 80})) << "a part's new width is noticed";
}

// A label of font size 20 (characters 10 wide, lines 24 high) whose upper
// left corner is at screen (240, 980).
class TextLinkTest : public ButtonsTest {
 protected:
  void SetUp() override {
    ButtonsTest::SetUp();
    processor_ = TextLinkProcessor::Create(&canvasRect_->gameObject(), "Name", {600, 40});
    label_ = processor_->GetComponent<engine::Label>();
    label_->fontSize(20);
    // Each click adds an entry: the processor itself when a link was hit, and null when it was
    // not.
    processor_->OnLinkClickEvent.AddListener([this](TextLinkProcessor* p) { events_.push_back(p); });
    Frames();
  }

  engine::Label* label_ = nullptr;
  TextLinkProcessor* processor_ = nullptr;
  std::vector<TextLinkProcessor*> events_;
};

TEST_F(TextLinkTest, TapOnALinkReportsItsIdAndVisibleText) {
  label_->text("Rename <link=rename_club>My Club</link> now");
  // "Rename " takes seven characters, so the link spans x = 310 to 380 and 340 lies inside it. y =
  // 968 is halfway down the line. Measured from the canvas centre, the point is (340 - 540, 968 -
  // 960).
  Tap({340, 968});
  ASSERT_EQ(events_, (std::vector<TextLinkProcessor*>{processor_}));
  EXPECT_EQ(processor_->LinkId(), "rename_club");
  EXPECT_EQ(processor_->LinkText(), "My Club");
  EXPECT_EQ(processor_->LinkPosition(), (Vector2{-200, 8})) << "the point in the holder, from its pivot";

  // x = 260 falls within "Rename", ahead of the link. A click without event data is reported as
  // null in the same way, and neither clears the stored link.
  Tap({260, 968});
  processor_->OnPointerClick(nullptr);
  EXPECT_EQ(events_, (std::vector<TextLinkProcessor*>{processor_, nullptr, nullptr}));
  EXPECT_EQ(processor_->LinkId(), "rename_club") << "the last link stays";
}

TEST_F(TextLinkTest, EscapedTextOfOtherPlayersHoldsNoLink) {
  label_->text("By " + engine::EscapeRichText("<link=rename_club>Boss</link>"));
  // If the tag took effect, "Boss" would stand at x = 270 to 310 and this tap would hit the link.
  // As the tag is plain text, both taps report null and no id is ever stored.
  Tap({290, 968});
  Tap({400, 968});
  EXPECT_EQ(events_, (std::vector<TextLinkProcessor*>{nullptr, nullptr}));
  EXPECT_EQ(processor_->LinkId(), "");
}

}  // namespace
}  // namespace Tamvire::Game::Views
