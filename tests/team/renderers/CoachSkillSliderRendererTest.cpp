/*
 * Checks the conversion between skill points and slider positions, and how a slider limits its
 * value to what a shared pool has left. Pool stands for the popup: it subtracts the values of its
 * sliders from a total, and a slider asks it when moved. MakeSlider builds the parts by hand, so
 * no template is needed, and SetData has to run before a slider is moved.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "team/renderers/CoachSkillSliderRenderer.h"

namespace {

using Tamvire::Game::Views::Renderers::CoachSkillSliderRenderer;

// A popup holding sliders against a total, as the coach bonus selector does.
struct Pool final : CoachSkillSliderRenderer::IPointsPool {
  // Left at 0 in the view-mode test, where SetData still accepts 100: the pool limits moves, not
  // the initial value.
  int total = 0;
  bool hideKeys = false;
  std::vector<CoachSkillSliderRenderer*> sliders;
  // The slider being moved is counted as well, so what it may reach is its own value plus what is
  // left here.
  int AvailablePoints() const override {
    int left = total;
    for (const auto* slider : sliders) left -= slider->Value();
    return left;
  }
  bool HideKeySkills() const override { return hideKeys; }
};

CoachSkillSliderRenderer* MakeSlider() {
  auto* go = engine::GameObject::Create("Slider");
  auto* slider = go->AddComponent<CoachSkillSliderRenderer>();
  slider->_slider = engine::GameObject::Create("Track", go)->AddComponent<engine::Slider>();
  slider->_value = engine::GameObject::Create("Value", go)->AddComponent<engine::Label>();
  slider->_fill = engine::GameObject::Create("Fill", go)->AddComponent<engine::Image>();
  slider->_keySkill = engine::GameObject::Create("Key", go);
  return slider;
}

TEST(CoachSkillSliderRendererTest, PointsAndPositionsOnTheLogScale) {
  // Each pair is checked both ways: 50 points give position 117, and 117 gives 50 back.
  struct Case {
    int points;
    float position;
  };
  const Case cases[] = {{0, 0}, {10, 45}, {50, 117}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    EXPECT_EQ(CoachSkillSliderRenderer::GetSliderValue(c.points), c.position);
    EXPECT_EQ(CoachSkillSliderRenderer::PointsAt(c.position), c.points);
  }
  // 200 points lie just below the top; the top computes to 202, held at 200.
  EXPECT_EQ(CoachSkillSliderRenderer::GetSliderValue(200), 199);
  // The top does not round-trip: 200 points give position 199, which reads back as 199 points.
  EXPECT_EQ(CoachSkillSliderRenderer::PointsAt(199), 199);
  EXPECT_EQ(CoachSkillSliderRenderer::PointsAt(200), 200);
  EXPECT_EQ(CoachSkillSliderRenderer::GetSliderValue(-10), 0);
  EXPECT_EQ(CoachSkillSliderRenderer::GetSliderValue(5000), 200);
}

TEST(CoachSkillSliderRendererTest, AMoveTakesOnlyWhatThePopupHasLeft) {
  engine::TestDriver driver;
  Pool pool;
  pool.total = 50;
  CoachSkillSliderRenderer* other = MakeSlider();
  CoachSkillSliderRenderer* slider = MakeSlider();
  pool.sliders = {other, slider};
  other->SetData(20, false, &pool);
  slider->SetData(0, false, &pool);
  std::vector<float> reported;
  // Attached after SetData, so the list holds reports of moves and not of the initial fill.
  slider->OnSliderChanged = [&](float value) { reported.push_back(value); };
  driver.Step(1);

  // Asks for 50 of a total of 50 while the other slider holds 20, so 30 are granted and the handle
  // goes back to the position for 30.
  slider->_slider->value(CoachSkillSliderRenderer::GetSliderValue(50));
  EXPECT_EQ(slider->Value(), 30);
  EXPECT_EQ(pool.AvailablePoints(), 0);
  EXPECT_EQ(slider->_value->text(), "30");
  EXPECT_EQ(slider->_slider->value(), CoachSkillSliderRenderer::GetSliderValue(30));
  EXPECT_FLOAT_EQ(slider->_fill->fillAmount(), CoachSkillSliderRenderer::GetSliderValue(30) / 200);
  // One report, in points and not in position. Moving the handle back must not raise a second one.
  EXPECT_EQ(reported, std::vector<float>{30});

  // A move within what is left is taken whole.
  slider->_slider->value(CoachSkillSliderRenderer::GetSliderValue(10));
  EXPECT_EQ(slider->Value(), 10);
  EXPECT_EQ(pool.AvailablePoints(), 20);
}

TEST(CoachSkillSliderRendererTest, ViewModeShowsKeySkillsReducedWithoutTheirMark) {
  engine::TestDriver driver;
  Pool pool;
  pool.hideKeys = true;
  CoachSkillSliderRenderer* key = MakeSlider();
  key->SetData(100, true, &pool);
  // With HideKeySkills on, a key skill of 100 is shown as 84; with it off, the same input stays
  // 100 below.
  EXPECT_EQ(key->Value(), 84);
  EXPECT_EQ(key->_value->text(), "84");
  EXPECT_FALSE(key->_keySkill->activeSelf());

  pool.hideKeys = false;
  CoachSkillSliderRenderer* marked = MakeSlider();
  marked->SetData(100, true, &pool);
  EXPECT_EQ(marked->Value(), 100);
  EXPECT_TRUE(marked->_keySkill->activeSelf());
  EXPECT_FLOAT_EQ(marked->_fill->fillAmount(), CoachSkillSliderRenderer::GetSliderValue(100) / 200);

  // Without a popup the slider is a plain display.
  CoachSkillSliderRenderer* alone = MakeSlider();
  alone->SetData(40, false, nullptr);
  driver.Step(1);
  alone->_slider->value(150);
  // The handle was moved to 150, but without a pool the value stays at 40.
  EXPECT_EQ(alone->Value(), 40);
}

}  // namespace
