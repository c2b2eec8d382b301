/*
 * Steps simulated time through a pulsing effect and a typewriter effect and checks the values at
 * chosen moments. The pulse tests activate the effect on an element with known colours, look at
 * scale and colour part way, then stop it and demand the exact starting colours. The typing tests
 * compare the visible prefix with the time elapsed. Handles show whether a pulse component still
 * exists after it was told to go, or removed itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "WidgetFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "toolkit/widgets/IgnoreThisAndChildsForPulseEffect.h"
#include "toolkit/widgets/PulseEffect.h"
#include "toolkit/widgets/ShellFacts.h"
#include "toolkit/widgets/TextPrintingEffect.h"

namespace Tamvire::Gam::UI::Effects {
namespace {

using Tamvire::Game::UI::ShellFacts;

// The largest channel is the brightness in the HSV sense; it is 1 for both test colours at rest.
float Brightness(const engine::Color& c) { return std::max({c.r, c.g, c.b}); }

class PulseEffectTest : public toolkit_test::WidgetFixture {
 protected:
  // An element with its own image and two child images, one of them translucent.
  void SetUp() override {
    WidgetFixture::SetUp();
    element_ = Hittable("Element", nullptr, {0, 0});
    own_ = element_->gameObject().GetComponent<engine::Image>();
    own_->color(kBlue);
    translucent_ = Make("Glow", element_)->gameObject().AddComponent<engine::Image>();
    translucent_->color(kTranslucent);
  }

  // Clearing forTutorial matters: otherwise ActivateEffect removes the component while the
  // tutorial counts as passed, and the caller would hold a dead pointer.
  PulseEffect* AddPulse() {
    auto* pulse = element_->gameObject().AddComponent<PulseEffect>();
    pulse->forTutorial = false;
    return pulse;
  }

  static constexpr engine::Color kBlue{0.2f, 0.4f, 1.0f, 1.0f};
  // Half transparent, so that both the forced opacity during a pulse and the return of the old
  // alpha can be seen.
  static constexpr engine::Color kTranslucent{1.0f, 0.5f, 0.0f, 0.5f};
  engine::RectTransform* element_ = nullptr;
  engine::Image* own_ = nullptr;
  engine::Image* translucent_ = nullptr;
};

TEST_F(PulseEffectTest, PulsesScaleAndBrightnessAndRestoresEveryColourExactly) {
  PulseEffect* pulse = AddPulse();
  pulse->ActivateEffect(1.0f, 1.7f, 0.7f);
  ASSERT_TRUE(pulse->enabled());
  // Half of a 0.8 s cycle: the scale is at 1.7 and the brightness at 0.7.
  Frames(40, 0.01);  // 0.4 s: the far end
  EXPECT_NEAR(element_->gameObject().localScale().x, 1.7f, 0.03f);
  EXPECT_NEAR(Brightness(own_->color()), 0.7f, 0.02f);
  // Scaling the three channels by one factor keeps their ratio, here 1.0 / 0.2 = 5.
  EXPECT_NEAR(own_->color().b / own_->color().r, kBlue.b / kBlue.r, 0.01f) << "hue and saturation stay";
  EXPECT_EQ(translucent_->color().a, 1.0f) << "opaque while pulsing";
  Frames(40, 0.01);  // 0.8 s: back at rest
  EXPECT_NEAR(element_->gameObject().localScale().x, 1.0f, 0.03f);
  EXPECT_NEAR(Brightness(own_->color()), 1.0f, 0.02f);

  // Stops in mid-pulse at 0.17 s, where scale and colours are away from rest, so the restored
  // values must come from DisableEffect.
  Frames(17, 0.01);
  pulse->DisableEffect();
  EXPECT_FALSE(pulse->enabled());
  EXPECT_EQ(element_->gameObject().localScale(), engine::Vector3::one());
  EXPECT_EQ(own_->color(), kBlue);
  EXPECT_EQ(translucent_->color(), kTranslucent) << "the alpha comes back";

  pulse->changeHue = 0.5f;
  pulse->ActivateEffect(1.0f, 1.2f, 0.5f);
  Frames(10, 0.01);
  EXPECT_NE(own_->color(), kBlue);
  pulse->DisableEffect();
  EXPECT_EQ(own_->color(), kBlue) << "a hue-shifted image does not come back grey";
  EXPECT_EQ(translucent_->color(), kTranslucent);
}

TEST_F(PulseEffectTest, IgnoreFilterAppliesOnlyWithAnIgnoreImage) {
  auto* clicker = Make("CLIKER", element_)->gameObject().AddComponent<engine::Image>();
  auto* helper = Make("TutorialHelper", element_)->gameObject().AddComponent<engine::Image>();
  engine::RectTransform* marked = Make("Marked", element_);
  marked->gameObject().AddComponent<IgnoreThisAndChildsForPulseEffect>();
  auto* below = Make("Below", marked)->gameObject().AddComponent<engine::Image>();
  auto* hidden = Make("Hidden", element_)->gameObject().AddComponent<engine::Image>();
  // Inactive images still belong to the pulse, so this one is expected in both lists below.
  hidden->gameObject().SetActive(false);

  PulseEffect* plain = AddPulse();
  plain->ActivateEffect(1, 1.7f, 0.7f);
  // The order is that of the hierarchy: the element's own image first, then its children as
  // created.
  EXPECT_EQ(plain->PulsingImages(),
            (std::vector<engine::Image*>{own_, translucent_, clicker, helper, below, hidden}));
  plain->DestroyEffect();
  // Lets the destroyed component go before a second one is added to the same element.
  Frames(1);

  PulseEffect* filtered = AddPulse();
  // Setting an ignore image switches on the whole filter. It drops that image, the objects named
  // CLIKER and TutorialHelper, and the images under the marked object.
  filtered->SetIgnoreGraphics(translucent_);
  filtered->ActivateEffect(1, 1.7f, 0.7f);
  EXPECT_EQ(filtered->PulsingImages(), (std::vector<engine::Image*>{own_, hidden}));
  const engine::Color clickerColor = clicker->color();
  Frames(20, 0.01);
  EXPECT_EQ(clicker->color(), clickerColor);
  EXPECT_NE(own_->color(), kBlue);

  PulseEffect* scaleOnly = filtered;
  scaleOnly->DisableEffect();
  // Called while the effect is off, so the next activation leaves the colours alone from its
  // start.
  scaleOnly->DisableColor();
  scaleOnly->ActivateEffect(1, 1.7f, 0.7f);
  Frames(20, 0.01);
  EXPECT_EQ(own_->color(), kBlue) << "only the scale pulses";
  EXPECT_GT(element_->gameObject().localScale().x, 1.1f);
}

TEST_F(PulseEffectTest, TutorialRuleDisableBeforeStartAndRemovalByClick) {
  // A scale other than one reveals whether DisableEffect writes a rest scale that it never
  // recorded.
  element_->gameObject().localScale({2, 2, 2});
  PulseEffect* early = AddPulse();
  early->DisableEffect();
  EXPECT_EQ(element_->gameObject().localScale(), (engine::Vector3{2, 2, 2})) << "never initialised: nothing";
  EXPECT_TRUE(early->enabled());
  // The handle turns false once its component is destroyed, which a raw pointer could not tell.
  engine::Handle<PulseEffect> earlyHandle(early);
  early->DestroyEffect();
  Frames(1);
  EXPECT_FALSE(earlyHandle);

  // A tutorial pulse removes itself while the tutorial counts as passed.
  engine::Handle<PulseEffect> tutorial(element_->gameObject().AddComponent<PulseEffect>());
  // Added without AddPulse, so forTutorial keeps its default. The handle is already empty when the
  // call returns.
  tutorial->ActivateEffect(1, 1.7f, 0.7f);
  EXPECT_FALSE(tutorial);
  Frames(1);
  EXPECT_EQ(element_->gameObject().GetComponent<PulseEffect>(), nullptr);

  // With the tutorial reported as not passed, the same kind of pulse keeps running.
  ShellFacts::SetIsTutorialPassed([] { return false; });
  engine::Handle<PulseEffect> clickable(element_->gameObject().AddComponent<PulseEffect>());
  auto* button = element_->gameObject().AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick().AddListener([&clicks] { ++clicks; });
  clickable->SetDestroyOnClick();
  clickable->ActivateEffect(1, 1.7f, 0.7f);
  Frames(10, 0.01);
  EXPECT_NE(element_->gameObject().localScale(), engine::Vector3::one());
  // One tap must do both jobs: remove the pulse, restoring scale and colour, and still reach the
  // button's own listener.
  Tap(*element_);
  EXPECT_FALSE(clickable);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(element_->gameObject().localScale(), engine::Vector3::one());
  EXPECT_EQ(own_->color(), kBlue);
}

TEST_F(PulseEffectTest, ResetBTamesTheElementsToggle) {
  auto* check = Make("Check", element_)->gameObject().AddComponent<engine::Image>();
  check->color(kBlue);
  auto* toggle = element_->gameObject().AddComponent<engine::Toggle>();
  toggle->targetGraphic(check);
  PulseEffect* pulse = AddPulse();
  pulse->resetB = true;
  pulse->ActivateEffect(1, 1.7f, 0.7f);
  // With resetB the toggle's tint is switched off during the pulse, so the two do not both write
  // the check image's colour; DisableEffect restores the transition.
  EXPECT_EQ(toggle->transition(), engine::Selectable::Transition::None);
  EXPECT_FALSE(check->enabled());
  Frames(1);
  EXPECT_TRUE(check->enabled()) << "back one frame later";
  pulse->DisableEffect();
  EXPECT_EQ(toggle->transition(), engine::Selectable::Transition::ColorTint);
}

using TextPrintingEffectTest = toolkit_test::WidgetFixture;

TEST_F(TextPrintingEffectTest, TypesWholeCodePointsAndATapCompletesIt) {
  const std::string text = "Привет world";  // 12 characters, six of them Cyrillic
  auto* label = Make("Tutor", nullptr)->gameObject().AddComponent<engine::Label>();
  label->text("stale");
  auto* typing = label->gameObject().AddComponent<TextPrintingEffect>();
  EXPECT_EQ(label->text(), "") << "emptied when it wakes";
  typing->TextPrinting(text);

  // About 1.02 s at five characters a second gives five; 0.5 s more gives 7.6, cut down to seven.
  // Each Cyrillic letter takes two bytes in UTF-8, so counting bytes would split letters.
  Frames(46, 1.0 / 45.0);  // a little over one second
  EXPECT_EQ(label->text(), "Приве");
  Frames(1, 0.5);
  EXPECT_EQ(label->text(), "Привет ") << "a long frame shows several characters";
  Frames(1, 0.05);
  Tap({10, 10});
  EXPECT_EQ(label->text(), text);
  // Counts characters, not bytes: the string is 18 bytes long.
  EXPECT_EQ(typing->CurrentSymbol(), 12);
  EXPECT_FALSE(typing->enabled());
}

TEST_F(TextPrintingEffectTest, TypesTheLocalisedKeyWhenNoTextIsGiven) {
  engine::RectTransform* rect = Make("Tutor", nullptr);
  // Kept inactive so that the key and the speed are set before the effect wakes.
  rect->gameObject().SetActive(false);
  auto* label = rect->gameObject().AddComponent<engine::Label>();
  auto* typing = rect->gameObject().AddComponent<TextPrintingEffect>();
  typing->localeKey = "game.common.closebutton";
  typing->symbolsPerSecond = 2;
  rect->gameObject().SetActive(true);
  EXPECT_EQ(typing->TextPrinting(), "Close");
  // At two characters a second, 2.3 s gives 4.6, cut down to four; 0.3 s more gives 5.2, which
  // completes the word.
  Frames(1, 2.3);
  EXPECT_EQ(label->text(), "Clos");
  Frames(1, 0.3);
  EXPECT_EQ(label->text(), "Close");
  // Time far beyond the end must not run past the last character.
  Frames(5, 1.0);
  EXPECT_EQ(label->text(), "Close");
}

}  // namespace
}  // namespace Tamvire::Gam::UI::Effects
