/*
 * Checks small components that restyle, show or reorder things when a toggle changes. The fixture
 * builds one tab between two siblings, and Add wires a decorator before it wakes. A table test
 * clicks the tab on and off for the decorators one by one; the other tests look at when the found
 * state is applied, what disabling does, and how the colour and slide tweens run over time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/toolkit/sound/SoundUiFixture.h"
#include "toolkit/widgets/NewToggleAnimated.h"
#include "toolkit/widgets/ToggleBold.h"
#include "toolkit/widgets/ToggleColor.h"
#include "toolkit/widgets/ToggleColorTab.h"
#include "toolkit/widgets/ToggleGO.h"
#include "toolkit/widgets/ToggleGraphicsColor.h"
#include "toolkit/widgets/ToggleRichTextColor.h"
#include "toolkit/widgets/ToggleTabOrder.h"
#include "toolkit/widgets/ToggleTabOrderBackAlways.h"
#include "toolkit/widgets/ToggleTextColor.h"

namespace {

using engine::Color;
using engine::GameObject;
using Tamvire::Game::Views::Components::NewToggleAnimated;
using Tamvire::Game::Views::Components::ToggleTabOrder;
using Tamvire::Game::Views::Components::ToggleTabOrderBackAlways;

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

// A tab (a 200 x 100 toggle in the middle of the screen) between two sibling
// tabs, with a label and a content object of its own.
class ToggleDecoratorsTest : public toolkit_test::SoundUiFixture {
 public:
  void SetUp() override {
    SoundUiFixture::SetUp();
    bar_ = Make("Bar", nullptr, {1080, 100});
    // Creation order gives the sibling indices: Left 0, the tab 1, Right 2. Starting in the middle
    // lets a move to the front or to the back show.
    Make("Left", bar_)->anchoredPosition({-400, 0});
    tab_ = Make("Tab", bar_, {200, 100});
    Make("Right", bar_)->anchoredPosition({400, 0});
    image_ = tab_->gameObject().AddComponent<engine::Image>();
    toggle_ = tab_->gameObject().AddComponent<engine::Toggle>();
    // The toggle's own state tint is off, so colour changes on the image come from the decorators.
    toggle_->transition(engine::Selectable::Transition::None);
    label_ = Make("Label", tab_)->gameObject().AddComponent<engine::Label>();
    content_ = GameObject::Create("Content", &tab_->gameObject());
  }

  // Adds a decorator to `object` with its fields set before it wakes.
  template <typename T>
  T* Add(GameObject& object, const std::function<void(T&)>& wire = {}) {
    // Deactivating first delays waking until the fields are set. The earlier state is then
    // restored, so an object that was inactive stays so, and its decorator does not wake here.
    const bool active = object.activeSelf();
    object.SetActive(false);
    T* decorator = object.AddComponent<T>();
    if (wire) wire(*decorator);
    object.SetActive(active);
    return decorator;
  }

  // The tab lies under this point. Press and release are both fed before the frames that handle
  // them.
  void Click() {
    engine::Input::FeedPointerDown({540, 960});
    engine::Input::FeedPointerUp({540, 960});
    Frames();
  }

  engine::RectTransform* bar_ = nullptr;
  engine::RectTransform* tab_ = nullptr;
  engine::Image* image_ = nullptr;
  engine::Toggle* toggle_ = nullptr;
  engine::Label* label_ = nullptr;
  GameObject* content_ = nullptr;
};

TEST_F(ToggleDecoratorsTest, EachDecoratorShowsTheStateTheTabIsClickedTo) {
  using Check = std::function<void(bool on)>;
  // The install step adds a decorator and returns the check for it, which is later called with the
  // state the toggle should have.
  struct Case {
    std::string name;
    std::function<Check(ToggleDecoratorsTest&)> install;
  };
  // The lambdas reach the widgets through the fixture, so they read its pointers when they run and
  // see the objects of the latest SetUp.
  const std::vector<Case> cases = {
      {"ToggleGO",
       [](ToggleDecoratorsTest& t) -> Check {
         // The listed objects show the off state: they are visible while the tab is off and hidden
         // while it is on.
         t.Add<ToggleGO>(t.tab_->gameObject(), [&t](ToggleGO& d) { d._text = {t.content_}; });
         return [&t](bool on) { EXPECT_EQ(t.content_->activeSelf(), !on); };
       }},
      {"ToggleGraphicsColor",
       [](ToggleDecoratorsTest& t) -> Check {
         t.Add<ToggleGraphicsColor>(t.tab_->gameObject(), [&t](ToggleGraphicsColor& d) {
           d._active = Color::Red();
           d._inactive = Color::Blue();
           // One list takes both an image and a label, so either kind of graphic follows the
           // state.
           d._text = {t.image_, t.label_};
         });
         return [&t](bool on) {
           EXPECT_EQ(t.image_->color(), on ? Color::Red() : Color::Blue());
           EXPECT_EQ(t.label_->color(), on ? Color::Red() : Color::Blue());
         };
       }},
      {"ToggleTextColor",
       [](ToggleDecoratorsTest& t) -> Check {
         // This decorator sits on the label and is given no toggle, so it has to find the tab's
         // own.
         t.Add<ToggleTextColor>(t.label_->gameObject(), [](ToggleTextColor& d) {
           d._active = Color::Red();
           d._inactive = Color::Blue();
         });
         return [&t](bool on) { EXPECT_EQ(t.label_->color(), on ? Color::Red() : Color::Blue()); };
       }},
      {"ToggleRichTextColor",
       [](ToggleDecoratorsTest& t) -> Check {
         // Grey instead of the default white, so a decorator that replaced the whole colour and
         // not just its alpha would fail.
         t.label_->color(kGrey);
         t.Add<ToggleRichTextColor>(t.label_->gameObject());
         return [&t](bool on) { EXPECT_EQ(t.label_->color(), kGrey.WithAlpha(on ? 1.0f : 0.3f)); };
       }},
      {"ToggleColor",
       [](ToggleDecoratorsTest& t) -> Check {
         // Here the decorator sits on a separate object, so toggle and label are both wired by
         // hand.
         t.Add<ToggleColor>(*t.content_, [&t](ToggleColor& d) {
           d._toggle = t.toggle_;
           d._text = t.label_;
           d._colorOn = Color::Red();
           d._colorOff = Color::Blue();
         });
         return [&t](bool on) { EXPECT_EQ(t.label_->color(), on ? Color::Red() : Color::Blue()); };
       }},
      {"ToggleColorTab",
       [](ToggleDecoratorsTest& t) -> Check {
         t.Add<ToggleColorTab>(*t.content_, [&t](ToggleColorTab& d) {
           d._toggle = t.toggle_;
           d._image = t.image_;
           d._colorOn = Color::Red();
           d._colorOff = Color::Blue();
         });
         return [&t](bool on) { EXPECT_EQ(t.image_->color(), on ? Color::Red() : Color::Blue()); };
       }},
      {"ToggleBold",
       [](ToggleDecoratorsTest& t) -> Check {
         // With no further options, the on state is bold opaque white and the off state regular
         // white at half alpha.
         t.Add<ToggleBold>(*t.content_, [&t](ToggleBold& d) {
           d._toggle = t.toggle_;
           d._text = t.label_;
         });
         return [&t](bool on) {
           EXPECT_EQ(t.label_->bold(), on);
           EXPECT_EQ(t.label_->color(), on ? Color::White() : Color::White().WithAlpha(0.5f));
         };
       }},
      {"ToggleBold always bold, alpha only",
       [](ToggleDecoratorsTest& t) -> Check {
         t.label_->color(kGrey);
         t.Add<ToggleBold>(*t.content_, [&t](ToggleBold& d) {
           d._toggle = t.toggle_;
           d._text = t.label_;
           // With these two flags the weight no longer follows the state, and the label keeps its
           // grey while alpha goes between 1 and 0.5.
           d._allwaysBold = true;
           d._affectOnlyAlpha = true;
         });
         return [&t](bool on) {
           EXPECT_TRUE(t.label_->bold());
           EXPECT_EQ(t.label_->color(), kGrey.WithAlpha(on ? 1.0f : 0.5f));
         };
       }},
      {"ToggleTabOrder",
       [](ToggleDecoratorsTest& t) -> Check {
         t.Add<ToggleTabOrder>(t.tab_->gameObject());
         // Switching off does not move the tab back, so index 2 is expected in both states.
         return [&t](bool) { EXPECT_EQ(t.tab_->gameObject().GetSiblingIndex(), 2) << "on top, and it stays there"; };
       }},
      {"ToggleTabOrderBackAlways",
       [](ToggleDecoratorsTest& t) -> Check {
         t.Add<ToggleTabOrderBackAlways>(t.tab_->gameObject());
         return [&t](bool) { EXPECT_EQ(t.tab_->gameObject().GetSiblingIndex(), 0); };
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rebuilds the fixture so that no decorator from an earlier case listens to the toggle.
    // Tearing down first keeps the calls paired with those the test runner makes around the loop.
    TearDown();
    SetUp();
    const Check check = c.install(*this);
    // Gives the new decorator a frame to start before the first click.
    Frames();
    Click();
    // Fatal if the click missed, because the check after it would then compare against the wrong
    // state.
    ASSERT_TRUE(toggle_->isOn());
    check(true);
    Click();
    ASSERT_FALSE(toggle_->isOn());
    check(false);
  }
}

TEST_F(ToggleDecoratorsTest, EachAppliesTheFoundStateAtItsOwnMoment) {
  // Switched on before any decorator exists, so each one finds this state when it wakes.
  toggle_->isOn(true);
  int switched = 0;
  auto* go = Add<ToggleGO>(tab_->gameObject(), [this, &switched](ToggleGO& d) {
    d._text = {content_};
    d._canSound = true;
    // Both events feed one counter, so a stray call of either kind would show.
    d._onSwitchOn.AddListener([&switched] { ++switched; });
    d._onSwitchOff.AddListener([&switched] { ++switched; });
  });
  auto* text = Add<ToggleTextColor>(label_->gameObject(), [](ToggleTextColor& d) {
    d._active = Color::Red();
    d._inactive = Color::Blue();
  });
  auto* color = Add<ToggleColor>(tab_->gameObject(), [this](ToggleColor& d) {
    d._toggle = toggle_;
    d._colorOn = Color::Yellow();
    // A label of its own, so that ToggleColor and ToggleTextColor do not write to the same one.
    d._text = Make("Other", tab_)->gameObject().AddComponent<engine::Label>();
  });
  // No frame has run yet, so what is visible here was done on waking. ToggleGO and ToggleTextColor
  // apply the found state, while ToggleColor waits for a change.
  EXPECT_FALSE(content_->activeSelf()) << "an open tab that is on hides its objects";
  EXPECT_EQ(switched, 0) << "silently";
  EXPECT_EQ(sounds_->Plays("click"), 0);
  EXPECT_EQ(label_->color(), Color::Red());
  EXPECT_EQ(color->_text->color(), Color::White()) << "the state is not applied before a change";

  text->enabled(false);
  go->enabled(false);
  toggle_->isOn(false);
  EXPECT_EQ(label_->color(), Color::Red()) << "a disabled decorator does not listen";
  EXPECT_FALSE(content_->activeSelf());
  // Enabling reads the toggle again, which catches up on the change missed while disabled.
  text->enabled(true);
  EXPECT_EQ(label_->color(), Color::Blue()) << "and the text colour is applied when enabled";

  // ToggleColor goes on listening while disabled, unlike the two above.
  color->enabled(false);
  go->enabled(true);
  toggle_->isOn(true);
  EXPECT_EQ(color->_text->color(), Color::Yellow()) << "listening from waking on";
  // One and not two: enabling ToggleGO again raised no event, and just the change after it counted
  // and played its click.
  EXPECT_EQ(switched, 1);
  EXPECT_EQ(sounds_->Plays("click"), 1);
}

TEST_F(ToggleDecoratorsTest, ColourTabTweenRestartsFromWhereItStopped) {
  image_->color(Color::Black());
  Add<ToggleColorTab>(*content_, [this](ToggleColorTab& d) {
    d._toggle = toggle_;
    d._image = image_;
    d._colorOn = Color::White();
    d._colorOff = Color::Black();
    d._tweenColor = true;
  });
  toggle_->isOn(true);
  // 0.25 s, half of the half-second tween. The bounds are wide, so the test does not depend on the
  // exact easing.
  Frames(5, 0.05);
  const Color halfway = image_->color();
  EXPECT_GT(halfway.r, 0.3f);
  EXPECT_LT(halfway.r, 0.9f);
  // No frame runs before the colour is read, so a jump to the first tween's end value would be
  // seen.
  toggle_->isOn(false);
  EXPECT_EQ(image_->color(), halfway) << "the first tween stops where it is, without completing";
  Frames(5, 0.05);
  EXPECT_LT(image_->color().r, halfway.r);
  EXPECT_GT(image_->color().r, 0.0f) << "the second runs its own half second";
  // 0.55 s since the switch in total, just past the second tween's end, so the colour has to be
  // exactly black.
  Frames(6, 0.05);
  EXPECT_EQ(image_->color(), Color::Black());
}

TEST_F(ToggleDecoratorsTest, AnimatedSwitchSlidesLinearlyToItsSide) {
  NewToggleAnimated* animated = NewToggleAnimated::Create(&canvasRect_->gameObject(), "Switch", {120, 60});
  animated->_colorOn = Color::Red();
  animated->_colorOff = Color::Blue();
  animated->_tumbColorOn = Color::White();
  animated->_tumbColorOff = kGrey;
  // Half a second without input, so a slide begun on waking would be over before the resting place
  // is read.
  Frames(10, 0.05);
  EXPECT_FLOAT_EQ(animated->_tumb->anchoredPosition().x, -20) << "off when it woke";
  auto* toggle = animated->GetComponent<engine::Toggle>();
  engine::Input::FeedPointerDown({540, 960});
  engine::Input::FeedPointerUp({540, 960});
  // A frame of no length handles the click without advancing time, so the 0.15 s below are counted
  // from the start of the slide.
  Frames(1, 0.0);
  ASSERT_TRUE(toggle->isOn());
  Frames(3, 0.05);
  EXPECT_NEAR(animated->_tumb->anchoredPosition().x, 0, 1e-3) << "halfway at 0.15 s";
  // Together 0.3 s, the whole slide from -20 to 20; track and thumb colours must have arrived as
  // well.
  Frames(3, 0.05);
  EXPECT_FLOAT_EQ(animated->_tumb->anchoredPosition().x, 20);
  EXPECT_EQ(animated->_bkg->color(), Color::Red());
  EXPECT_EQ(animated->_tumbImg->color(), Color::White());
  toggle->isOn(false);
  // 0.35 s, slightly more than the slide needs. A change made by code has to animate back just as
  // a click does.
  Frames(7, 0.05);
  EXPECT_FLOAT_EQ(animated->_tumb->anchoredPosition().x, -20);
  EXPECT_EQ(animated->_tumbImg->color(), kGrey);
}

}  // namespace
