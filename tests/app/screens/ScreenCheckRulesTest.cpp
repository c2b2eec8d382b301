/*
 * Builds small screens out of bare rectangles, labels, images and buttons and runs CheckScreen on
 * them, pinning both the faults it reports and the layouts it leaves alone. Text and Control put
 * objects on the fixture's canvas with harmless defaults, and a case then spoils one property.
 * Each row of the fault table gets a rebuilt canvas, so no row sees another's objects. The last
 * test calls the check's helper functions directly and needs no canvas.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/harness/ScreenCheck.h"
#include "toolkit/locale/LocaleManager.h"

namespace {

using hockey_test::CheckScreen;
using hockey_test::ScreenFault;

// A small screen that breaks each rule of the screen check once, on a
// 1080 x 1920 canvas at scale 1 (text measured at half its size a character).
class ScreenCheckRulesTest : public engine::testing::UiFixture {
 protected:
  // The base set-up runs first because canvasRect_ is used straight after it. The backdrop also
  // gives the contrast rule a known dark colour behind labels that have no image of their own.
  void SetUp() override {
    UiFixture::SetUp();
    // A dark backdrop, as every screen has.
    canvasRect_->gameObject().AddComponent<engine::Image>()->color({0.1f, 0.1f, 0.15f, 1});
  }

  // Returns the label so that a case can change one property afterwards, as the contrast case does
  // with the colour. White on the dark backdrop keeps the contrast rule quiet in cases about other
  // rules.
  engine::Label* Text(const std::string& name, const std::string& text, engine::Vector2 size, float fontSize,
                      engine::Vector2 at = {0, 0}) {
    engine::RectTransform* rect = Make(name, nullptr, size);
    rect->anchoredPosition(at);
    auto* label = rect->gameObject().AddComponent<engine::Label>();
    label->fontSize(fontSize);
    label->color(engine::Color::White());
    label->text(text);
    return label;
  }

  engine::Button* Control(const std::string& name, engine::Vector2 at, engine::Vector2 size = {200, 100}) {
    engine::RectTransform* rect = Make(name, nullptr, size);
    rect->anchoredPosition(at);
    rect->gameObject().AddComponent<engine::Image>()->color({0.2f, 0.4f, 0.8f, 1});
    return rect->gameObject().AddComponent<engine::Button>();
  }

  std::vector<std::string> Faults() {
    Frames(2);
    std::vector<std::string> found;
    for (const ScreenFault& fault : CheckScreen(nullptr)) found.push_back(fault.rule + " " + fault.path);
    return found;
  }
};

TEST_F(ScreenCheckRulesTest, AScreenThatKeepsEveryRulePasses) {
  Text("Title", "Club", {400, 60}, 40, {0, 600});
  Control("Play", {0, 0});
  Control("Back", {0, -300});
  for (const ScreenFault& fault : CheckScreen(nullptr)) ADD_FAILURE() << fault.Describe();
}

TEST_F(ScreenCheckRulesTest, EachBrokenRuleIsNamedWithTheObjectAndTheMeasurement) {
  struct Case {
    const char* rule;
    std::function<void()> build;
    const char* detail;  // part of the message
  };
  // Widths follow from half the font size a character. "Ice Wolves Champions" has 20 characters,
  // so at size 40 it is 400 units wide in a 100-unit rectangle. The blocked-account sentence has
  // 30, or 600 units, so it wraps in 300 and the 50-unit height cannot hold the second line.
  const std::vector<Case> cases = {
      {"clipped", [&] { Text("Wide", "Ice Wolves Champions", {100, 60}, 40)->horizontalOverflow(
                            engine::Label::HorizontalWrapMode::Overflow); },
       "units wide in a 100-unit-wide rectangle"},
      {"clipped", [&] { Text("Cut", "Your account has been blocked.", {300, 50}, 40); }, "lines dropped"},
      {"key", [&] { Text("Raw", "jqw.players.state.", {600, 60}, 40); }, "shaped like a locale key"},
      {"key",
       [&] {
         auto& locale = ZRTools::Localization::LocaleManager::Instance();
         locale.SetLocalesData("Key,EN,RU\n-\nplay,Play,Play\n");
         Text("Missing", locale.GetText("missing"), {600, 60}, 40);
       },
       "the localiser has no text for this key"},
      {"small", [&] { Text("Tiny", "Tiny", {300, 60}, 10); }, "10.0 px text on a 1920-pixel-high screen"},
      {"overlap", [&] { Control("First", {0, 0}); Control("Second", {50, 20}); }, "covers Canvas/Second"},
      {"overlap",
       [&] {
         // The cover is made after the button and so lies over it. At 400 x 400 on the same centre
         // it hides the whole 200 x 100 control, and being half transparent does not excuse it.
         Control("Hidden", {0, 0});
         engine::RectTransform* cover = Make("Cover", nullptr, {400, 400});
         cover->gameObject().AddComponent<engine::Image>()->color({0, 0, 0, 0.5f});
       },
       "under Canvas/Cover"},
      {"contrast", [&] { Text("Faint", "Faint", {300, 60}, 40)->color({0.2f, 0.2f, 0.25f, 1}); },
       "against the colour behind it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.detail);
    // The framework has already called SetUp and will call TearDown after the body, so the pair
    // runs in this order to stay balanced.
    TearDown();
    SetUp();
    c.build();
    Frames(2);
    const std::vector<ScreenFault> faults = CheckScreen(nullptr);
    ASSERT_FALSE(faults.empty());
    // Only the first fault is compared; a case may raise further ones behind it.
    EXPECT_EQ(faults[0].rule, c.rule);
    EXPECT_NE(faults[0].Describe().find(c.detail), std::string::npos) << faults[0].Describe();
  }
  ZRTools::Localization::LocaleManager::Instance(nullptr);
}

TEST_F(ScreenCheckRulesTest, ShrinkingTextMasksAndTheScreenEdgeAreLeftAlone) {
  // Best fit that reaches a size that fits is no clipping.
  engine::Label* fit = Text("Fit", "Ice Wolves Champions", {200, 60}, 40);
  // Height is what runs out: at 40 the name wraps to two lines, some 80 units in a 60-unit box,
  // while at 22 two lines take about 44.
  fit->resizeTextForBestFit(true);
  fit->resizeTextMinSize(22);
  fit->resizeTextMaxSize(40);
  // A control scrolled out of its masked viewport is not checked.
  engine::RectTransform* viewport = Make("Viewport", nullptr, {300, 300});
  viewport->anchoredPosition({0, -600});
  viewport->gameObject().AddComponent<engine::RectMask2D>();
  engine::RectTransform* row = Make("Row", viewport, {300, 100});
  // The viewport reaches 150 units below its centre and the row starts 350 below it, so no part of
  // the row is visible.
  row->anchoredPosition({0, -400});
  row->gameObject().AddComponent<engine::Image>();
  row->gameObject().AddComponent<engine::Button>();
  Control("Visible", {0, 300});
  for (const ScreenFault& fault : CheckScreen(nullptr)) ADD_FAILURE() << fault.Describe();
}

TEST(ScreenCheckShapes, KeysAndContrastRatios) {
  EXPECT_TRUE(hockey_test::LooksLikeKey("game.common.closebutton"));
  EXPECT_TRUE(hockey_test::LooksLikeKey("jqw.players.state."));
  EXPECT_FALSE(hockey_test::LooksLikeKey("1.234.567"));
  EXPECT_FALSE(hockey_test::LooksLikeKey("Dr. Who"));
  EXPECT_FALSE(hockey_test::LooksLikeKey("e.g."));
  // White on black gives (1 + 0.05) / (0 + 0.05) = 21, the highest ratio; equal colours give 1,
  // the lowest.
  EXPECT_NEAR(hockey_test::ContrastRatio(1, 1, 1, 0, 0, 0), 21.0, 1e-9);
  EXPECT_NEAR(hockey_test::ContrastRatio(0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f), 1.0, 1e-9);
}

}  // namespace
