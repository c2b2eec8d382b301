/*
 * Checks small display widgets: a count badge, a label with a value, a timed tip and a slider with
 * a filled background. Widgets that act on waking are wired while their object is inactive and
 * then activated. The tests then set values or send taps and read back the label text, visibility
 * or fill amount. The tip also needs stepped time, since it grows, waits and shrinks.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/text/CultureInfo.h"
#include "engine/ui/Label.h"
#include "toolkit/widgets/CountIndicator.h"
#include "toolkit/widgets/LabelValueControl.h"
#include "toolkit/widgets/PoWinsTip.h"
#include "toolkit/widgets/SliderEx.h"

namespace Tamvire::Game::Views::Components {
namespace {

using IndicatorsTest = toolkit_test::WidgetFixture;

TEST_F(IndicatorsTest, CountIndicatorCatchesUpWhenEnabledAgain) {
  engine::RectTransform* badge = Make("Badge", nullptr);
  auto* label = Make("Count", badge)->gameObject().AddComponent<engine::Label>();
  label->text("old");
  // Inactive while counterLabel is assigned, because the indicator writes its text as soon as it
  // is enabled.
  badge->gameObject().SetActive(false);
  auto* indicator = badge->gameObject().AddComponent<CountIndicator>();
  indicator->counterLabel = label;
  badge->gameObject().SetActive(true);
  EXPECT_EQ(label->text(), "0");

  badge->gameObject().SetActive(false);
  // The value is stored without touching the label, and the next activation writes it.
  indicator->SetValue(3);
  EXPECT_EQ(label->text(), "0") << "an inactive badge keeps its text";
  badge->gameObject().SetActive(true);
  EXPECT_EQ(label->text(), "3");

  badge->gameObject().SetActive(false);
  // Zero is also the starting count, so skipping it on enable would leave the old "3" visible.
  indicator->SetValue(0);
  badge->gameObject().SetActive(true);
  EXPECT_EQ(label->text(), "0") << "a count of 0 is written on enable too";
  indicator->SetValue(12);
  EXPECT_EQ(label->text(), "12");
}

TEST_F(IndicatorsTest, LabelValueControlWritesOneDecimalInTheDeviceCulture) {
  engine::RectTransform* row = Make("Row", nullptr);
  auto* control = row->gameObject().AddComponent<LabelValueControl>();
  control->textLabel = Make("Text", row)->gameObject().AddComponent<engine::Label>();
  control->valueLabel = Make("Value", row)->gameObject().AddComponent<engine::Label>();
  control->fontSize = 26;
  // The font size reaches the two labels only once a frame has run.
  Frames(1);
  EXPECT_EQ(control->textLabel->resizeTextMaxSize(), 26);
  EXPECT_EQ(control->valueLabel->resizeTextMaxSize(), 26);

  control->SetLabel("Power");
  control->SetValue(2.25f);
  // 2.25 is exact in binary, so this is a true tie and it rounds up; rounding to even would give
  // 2.2.
  EXPECT_EQ(control->valueLabel->text(), "2.3");
  engine::CultureInfo::Current(engine::CultureInfo::RuRu());
  control->SetValue(2.25f);
  EXPECT_EQ(control->valueLabel->text(), "2,3");
  // A whole number gets neither a decimal part nor a group separator, even in the Russian culture.
  control->SetValue(1500);
  EXPECT_EQ(control->valueLabel->text(), "1500");
  EXPECT_EQ(control->textLabel->text(), "Power");
}

TEST_F(IndicatorsTest, PoWinsTipShowsForThreeSecondsAndATapShrinksItAway) {
  engine::RectTransform* area = Hittable("Wins", nullptr, {0, 0});
  engine::RectTransform* bubble = Make("Bubble", nullptr, {10, 10});
  bubble->anchoredPosition({400, 800});
  bubble->gameObject().SetActive(false);
  auto* tip = area->gameObject().AddComponent<PoWinsTip>();
  tip->_tip = bubble;

  Tap(*area);
  EXPECT_TRUE(tip->Shown());
  EXPECT_TRUE(bubble->gameObject().activeSelf());
  Frames(1, 0.35);
  EXPECT_EQ(bubble->gameObject().localScale(), engine::Vector3::one());

  Tap(*area);  // second tap: shrinks away at once
  Frames(1, 0.35);
  EXPECT_FALSE(bubble->gameObject().activeSelf());
  EXPECT_FALSE(tip->Shown());

  Tap(*area);  // third tap: shown again for three seconds
  // The 0.3 s lets the bubble finish growing before the wait of three seconds. After 2.9 s it is
  // still full size, after 3.1 s it is leaving, and the last 0.3 s covers the shrinking.
  Frames(1, 0.3);
  Frames(1, 2.9);
  EXPECT_TRUE(bubble->gameObject().activeSelf());
  EXPECT_EQ(bubble->gameObject().localScale(), engine::Vector3::one());
  Frames(1, 0.2);
  Frames(1, 0.3);
  EXPECT_FALSE(bubble->gameObject().activeSelf());
  EXPECT_FALSE(tip->Shown());

  Tap(*area);
  tip->enabled(false);
  EXPECT_FALSE(bubble->gameObject().activeSelf()) << "hidden at once when disabled";
  EXPECT_FALSE(tip->Shown());
  // Four seconds outlast the whole show, so a timer left over from the tap would have acted by
  // now.
  Frames(1, 4);
  EXPECT_FALSE(bubble->gameObject().activeSelf());
}

TEST_F(IndicatorsTest, SliderExFillsItsBackgroundToValueOverMaximum) {
  engine::RectTransform* rect = Hittable("Bonus", nullptr, {0, 0}, {400, 40});
  auto* background = Make("Background", rect)->gameObject().AddComponent<engine::Image>();
  background->type(engine::Image::Type::Filled);
  // The slider must not wake before FillBackground is set.
  rect->gameObject().SetActive(false);
  auto* slider = rect->gameObject().AddComponent<SliderEx>();
  slider->FillBackground = background;
  rect->gameObject().SetActive(true);
  slider->maxValue(200);
  int events = 0;
  slider->onValueChanged().AddListener([&events](float) { ++events; });

  // The second argument decides about the event only; the background follows either way, here 50 /
  // 200 = 0.25.
  slider->SetValue(50, false);
  EXPECT_FLOAT_EQ(background->fillAmount(), 0.25f);
  EXPECT_EQ(events, 0);
  slider->SetValue(100, true);
  EXPECT_FLOAT_EQ(background->fillAmount(), 0.5f);
  EXPECT_EQ(events, 1);

  // A press at the right end sets the value through the slider's own handling.
  engine::Input::FeedPointerDown({540 + 199, 960});
  Frames(1);
  // The slider is 400 wide around x = 540, so x = 739 is one unit from its right end and the value
  // comes close to 200.
  EXPECT_NEAR(background->fillAmount(), slider->value() / 200, 1e-6);
  EXPECT_GT(slider->value(), 190);

  // Value over maximum would be 0 / 0 here, so this case needs its own result.
  slider->maxValue(0);
  slider->SetValue(0, false);
  EXPECT_EQ(background->fillAmount(), 0) << "no maximum: an empty background";
}

}  // namespace
}  // namespace Tamvire::Game::Views::Components
