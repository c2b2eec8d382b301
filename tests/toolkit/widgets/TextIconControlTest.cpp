/*
 * Checks number count-ups, the icon punch and the plain setters by reading the label and icon
 * after frames of chosen length. A count-up takes its starting value from the text on show, so the
 * label is set before a call, and a call made halfway through another starts from the intermediate
 * number. The returned tween handles are kept to see whether an animation was started, shared,
 * replaced or finished.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "WidgetFixture.h"
#include "engine/core/Resources.h"
#include "engine/ui/Label.h"
#include "toolkit/widgets/TextIconControl.h"

namespace Tamvire::Game::UI::Components {
namespace {

class TextIconControlTest : public toolkit_test::WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    engine::RectTransform* root = Make("Counter", nullptr);
    label_ = Make("Label", root)->gameObject().AddComponent<engine::Label>();
    icon_ = Make("Icon", root)->gameObject().AddComponent<engine::Image>();
    // Added after the icon, because the control looks for its icon below itself when it wakes. The
    // label is not looked up here but assigned by hand.
    control_ = root->gameObject().AddComponent<TextIconControl>();
    control_->_label = label_;
  }

  engine::Label* label_ = nullptr;
  engine::Image* icon_ = nullptr;
  TextIconControl* control_ = nullptr;
};

// One count-up: the text it starts from, the call, whether a tween is returned (null if not), and
// the label at three moments.
struct CountCase {
  const char* name;
  std::string label;
  std::function<engine::TweenPtr(TextIconControl&)> call;
  bool tweens;
  std::string atStart;
  std::string atHalf;  // after 0.5 s of the default easing (75 % of the way)
  std::string atEnd;   // after 1.1 s
};

TEST_F(TextIconControlTest, CountUpsReadTheirStartFromTheLabelAndLastOneSecond) {
  // {0} takes the running count and {1} the fixed second number.
  const std::string energyFormat = "<b>{0}</b>/<size=27>{1}</size>";
  // The halfway texts are start plus 75 % of the distance, rounded: 500 to 800 gives 725, 2 to 12
  // gives 9.5 and so 10, 40 to 45 gives 43.75 and so 44. In two-part texts the second number does
  // not count but shows its new value with the first step. Without a separator in the label the
  // count begins at 0, not at the 10 on show, so 2.25 becomes 2. The 5 s request still ends within
  // 1.1 s.
  const CountCase cases[] = {
      {"not a number", "abc", [](auto& c) { return c.AnimateValue(5, 1.0f); }, false, "abc", "abc", "abc"},
      {"group separator", "1,234", [](auto& c) { return c.AnimateValue(5, 1.0f); }, false, "1,234", "1,234",
       "1,234"},
      {"64-bit equal", "500", [](auto& c) { return c.AnimateValue(std::int64_t{500}, 1.0f); }, false, "500", "500",
       "500"},
      {"64-bit", "500", [](auto& c) { return c.AnimateValue(std::int64_t{800}, 1.0f); }, true, "500", "725", "800"},
      {"5 s asked", " 2 ", [](auto& c) { return c.AnimateValue(12, 5.0f); }, true, " 2 ", "10", "12"},
      {"two-part", "7/10", [](auto& c) { return c.AnimateValue(1.0f, '/', 11, 12); }, true, "7/10", "10/12",
       "11/12"},
      {"no separator", "10", [](auto& c) { return c.AnimateValue(1.0f, '/', 3, 5); }, true, "10", "2/5", "3/5"},
      {"trailing sign", "35%", [](auto& c) { return c.AnimateValue(1.0f, '%', 55.0f); }, true, "35%", "50%",
       "55%"},
      {"energy format", "<b>40</b>/<size=27>100</size>",
       [&](auto& c) { return c.AnimateValueFormat(1.0f, '/', 45, 100, energyFormat); }, true, "40/100",
       "<b>44</b>/<size=27>100</size>", "<b>45</b>/<size=27>100</size>"},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.name);
    control_->SetText(c.label);
    const engine::TweenPtr tween = c.call(*control_);
    EXPECT_EQ(tween != nullptr, c.tweens);
    // Read before any frame. The energy case already differs from its label here: the tags are
    // stripped to find the numbers, and the plain form stays until the first step.
    EXPECT_EQ(label_->text(), c.atStart);
    Frames(1, 0.5);
    EXPECT_EQ(label_->text(), c.atHalf);
    Frames(1, 0.6);
    EXPECT_EQ(label_->text(), c.atEnd);
    if (tween) {
      EXPECT_FALSE(tween->IsActive()) << "released when complete";
    }
  }
}

TEST_F(TextIconControlTest, ANewCountUpReplacesTheRunningOneOfItsKind) {
  struct Overlap {
    const char* name;
    std::string label;
    std::function<engine::TweenPtr()> first;
    std::function<engine::TweenPtr()> second;
    std::string end;
  };
  // In the last pair the second target equals the 75 on show, so there is nothing to count. The
  // first tween must stop all the same, or it would run on to 100.
  const Overlap overlaps[] = {
      {"integer", "0", [&] { return control_->AnimateValue(100, 1.0f); }, [&] { return control_->AnimateValue(10, 1.0f); },
       "10"},
      {"two-part", "0/5", [&] { return control_->AnimateValue(1.0f, '/', 100, 5); },
       [&] { return control_->AnimateValue(1.0f, '/', 10, 5); }, "10/5"},
      {"64-bit back to the shown value", "0", [&] { return control_->AnimateValue(std::int64_t{100}, 1.0f); },
       [&] { return control_->AnimateValue(std::int64_t{75}, 1.0f); }, "75"},
  };
  for (const Overlap& o : overlaps) {
    SCOPED_TRACE(o.name);
    control_->SetText(o.label);
    const engine::TweenPtr first = o.first();
    Frames(1, 0.5);  // the label shows 75 (or 75/5)
    o.second();
    // No frame has run since the second call, so the call itself ends the first tween.
    EXPECT_FALSE(first->IsActive());
    // 1.5 s is longer than either count lasts, so a surviving first tween would have written its
    // own end value by now.
    Frames(3, 0.5);
    EXPECT_EQ(label_->text(), o.end);
  }
}

TEST_F(TextIconControlTest, IconPunchIsSharedWhileItRunsAndSettlesExactly) {
  EXPECT_EQ(control_->GetIcon(), icon_) << "found below the control when it wakes";
  const engine::TweenPtr first = control_->AnimateIcon(3);
  ASSERT_NE(first, nullptr);
  Frames(1, 0.05);
  EXPECT_NE(icon_->gameObject().localScale(), engine::Vector3::one());
  // Asking again during the punch returns the same handle, so two punches never scale the icon at
  // once.
  EXPECT_EQ(control_->AnimateIcon(3), first);
  // 0.15 s in total is enough for the punch to end, with the scale back at exactly one.
  Frames(2, 0.05);
  EXPECT_FALSE(first->IsActive());
  EXPECT_EQ(icon_->gameObject().localScale(), engine::Vector3::one());
  const engine::TweenPtr second = control_->AnimateIcon(1);
  EXPECT_NE(second, first) << "a finished punch is not returned again";

  // This control has no children, hence no icon; both icon calls must cope with that.
  auto* bare = Make("Bare", nullptr)->gameObject().AddComponent<TextIconControl>();
  EXPECT_EQ(bare->AnimateIcon(1), nullptr);
  bare->SetIcon(engine::Resources::LoadSprite("coin"));  // no icon: nothing happens
}

TEST_F(TextIconControlTest, TextSettersAndIconSwap) {
  // The separator goes before each number, so an empty list leaves the text without a trailing
  // one.
  control_->SetText("x", ':', {1, 22});
  EXPECT_EQ(label_->text(), "x:1:22");
  control_->SetText("x", ':', {});
  EXPECT_EQ(label_->text(), "x");
  // A half rounds up to 3, not to the even 2.
  control_->SetText(2.5f);
  EXPECT_EQ(label_->text(), "3");
  // Beyond the 32-bit range, so a narrowing on the way to the text would show.
  control_->SetText(std::int64_t{-9000000000});
  EXPECT_EQ(label_->text(), "-9000000000");
  // Grouped digits would also break count-ups, which refuse to start from a label such as "1,234".
  control_->SetText(12345);
  EXPECT_EQ(label_->text(), "12345") << "no group separators";

  auto* marker = engine::GameObject::Create("Attack");
  marker->SetActive(false);
  control_->_attackLabel = marker;
  control_->SetAttackText("12");
  EXPECT_TRUE(marker->activeSelf());

  // A null sprite hides the icon's object; the next real sprite has to show it again.
  control_->SetIcon(nullptr);
  EXPECT_FALSE(icon_->gameObject().activeSelf());
  const auto coin = engine::Resources::LoadSprite("coin");
  control_->SetIcon(coin);
  EXPECT_TRUE(icon_->gameObject().activeSelf());
  EXPECT_EQ(icon_->sprite(), coin);
}

}  // namespace
}  // namespace Tamvire::Game::UI::Components
