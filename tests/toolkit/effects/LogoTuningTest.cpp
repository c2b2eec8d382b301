/*
 * Draws logos and images to an offscreen surface and reads pixels back, to check that tuning hue,
 * saturation and alpha changes what is seen and only where intended. A tuner works on a copy of
 * the logo's material, so the tests compare the copy, the shared original and the drawn result.
 * Each change needs a `Frame` before its pixels can be read, while material values can be read at
 * once. Shell facts and the event bus are global and are cleared around each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "tests/engine/render/UiRenderTestFixture.h"
#include "tests/toolkit/LogCapture.h"
#include "toolkit/effects/BlackAndWhiteManager.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/effects/SetGreyHSV.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/widgets/ShellFacts.h"

namespace toolkit_test {
namespace {

using engine::Color;
using engine::PaintColor;
using Tamvire::Game::UI::ShellFacts;
using Tamvire::Game::UI::Components::HSVShaderTuner;
using Tamvire::Game::UI::Components::LogoImage;
using Tamvire::Game::UI::Components::SetGreyHSV;

constexpr Color kPink{0.8f, 0.2f, 0.4f, 1};
constexpr PaintColor kPinkPaint{0.8f, 0.2f, 0.4f, 1};
constexpr PaintColor kGreyPaint{0.8f, 0.8f, 0.8f, 1};

// The offscreen renderer's 200 x 200 surface with empty shell facts.
class LogoTuningTest : public engine::test::UiRenderTest {
 protected:
  void SetUp() override {
    UiRenderTest::SetUp();
    ShellFacts::Reset();
    ZRTools::EventsSystem::EventsManager::Instance().Clear();
  }
  void TearDown() override {
    UiRenderTest::TearDown();
    ShellFacts::Reset();
    ZRTools::EventsSystem::EventsManager::Instance().Clear();
  }

  // A pink logo in the 100 x 100 square at (x, y), built inactive.
  LogoImage* Logo(const char* name, float x, float y) {
    // The squares tile the surface in steps of 100, so a logo is sampled at its centre: the one at
    // (100, 0) is read at (150, 50).
    engine::RectTransform* rect = Place(name, canvas_, x, y, 100, 100);
    rect->gameObject().SetActive(false);
    auto* logo = rect->gameObject().AddComponent<LogoImage>();
    logo->color(kPink);
    return logo;
  }
};

TEST_F(LogoTuningTest, SetGreyHsvDrawsAColouredLogoInGrey) {
  // SetGreyHSV has to work both beside an existing tuner and on its own; the third logo shows that
  // grey doesn't spread to neighbours.
  LogoImage* withTuner = Logo("WithTuner", 0, 0);
  withTuner->gameObject().AddComponent<HSVShaderTuner>();
  withTuner->gameObject().AddComponent<SetGreyHSV>();
  LogoImage* alone = Logo("Alone", 100, 0);
  alone->gameObject().AddComponent<SetGreyHSV>();
  LogoImage* untouched = Logo("Untouched", 0, 100);
  for (LogoImage* logo : {withTuner, alone, untouched}) logo->gameObject().SetActive(true);
  Frame();
  EXPECT_TRUE(At(50, 50, kGreyPaint));
  EXPECT_TRUE(At(150, 50, kGreyPaint));
  EXPECT_TRUE(At(50, 150, kPinkPaint));
  ASSERT_NE(withTuner->material(), nullptr);
  EXPECT_EQ(withTuner->material()->shaderName(), engine::UiMaterial::kHueSaturationShader);
}

TEST_F(LogoTuningTest, SetGreyHsvTakesTheGamesShader) {
  // The provider gives a shader name, and it replaces the engine's hue and saturation shader in
  // the material that the logo ends up with.
  ShellFacts::SetHsvShader([] { return std::string("UI/Tinted"); });
  LogoImage* logo = Logo("Logo", 0, 0);
  logo->gameObject().AddComponent<SetGreyHSV>();
  logo->gameObject().SetActive(true);
  Frame();
  ASSERT_NE(logo->material(), nullptr);
  EXPECT_EQ(logo->material()->shaderName(), "UI/Tinted");
}

TEST_F(LogoTuningTest, TuningOneLogoLeavesAnotherThatSharesItsMaterial) {
  auto shared = engine::UiMaterial::HueSaturation();
  LogoImage* tuned = Logo("Tuned", 0, 0);
  LogoImage* other = Logo("Other", 100, 0);
  tuned->material(shared);
  other->material(shared);
  auto* tuner = tuned->gameObject().AddComponent<HSVShaderTuner>();
  tuned->gameObject().SetActive(true);
  other->gameObject().SetActive(true);
  Frame();
  // Saturation 0 means grey and 0.5 leaves the colour as it is, which is why the shared material
  // must still read 0.5 below.
  tuner->ChangeSaturation(0);
  Frame();
  // No `source` was assigned, so the tuner has found the logo on its own object.
  EXPECT_EQ(tuner->Source(), tuned);
  EXPECT_TRUE(At(50, 50, kGreyPaint));
  EXPECT_TRUE(At(150, 50, kPinkPaint));
  EXPECT_EQ(shared->GetFloat("_Saturation"), 0.5f);

  // Hue and alpha reach the same copy.
  tuner->ChangeHUE(0.25f);
  tuner->ChangeAlpha(0.5f);
  EXPECT_EQ(tuned->ModifiedMaterial()->GetFloat("_Hue"), 0.25f);
  EXPECT_EQ(tuned->ModifiedMaterial()->GetFloat("_Alpha"), 0.5f);
  // The earlier saturation has to survive the later changes; a fresh copy for each call would
  // bring it back to 0.5.
  EXPECT_EQ(tuned->ModifiedMaterial()->GetFloat("_Saturation"), 0.0f);

  // A new material drops the tuned copy: the logo draws with the new one.
  tuned->material(engine::UiMaterial::HueSaturation());
  Frame();
  EXPECT_TRUE(At(50, 50, kPinkPaint));
  EXPECT_EQ(tuned->ModifiedMaterial()->GetFloat("_Saturation"), 0.5f);
}

// Both failures are soft: the call logs a warning that names the object, and changes nothing.
TEST_F(LogoTuningTest, TunerWithoutALogoOrMaterialWarns) {
  LogCapture log;
  engine::RectTransform* rect = Place("Bare", canvas_, 0, 0, 10, 10);
  auto* tuner = rect->gameObject().AddComponent<HSVShaderTuner>();
  tuner->ChangeHUE(0.5f);
  LogoImage* logo = Logo("NoMaterial", 0, 0);
  logo->gameObject().SetActive(true);
  // The assigned source lies on another object, which gets the tuner past the first warning to the
  // second.
  tuner->source = engine::Handle<LogoImage>(logo);
  tuner->ChangeSaturation(0);
  // The tuner doesn't make up a material for a logo that has none.
  EXPECT_EQ(logo->ModifiedMaterial(), nullptr);
  // Exactly two, so adding the tuner to an object without a logo doesn't warn by itself; only the
  // Change calls do.
  ASSERT_EQ(log.Warnings().size(), 2u);
  EXPECT_EQ(log.Warnings()[0], "HSVShaderTuner: no logo on Bare");
  EXPECT_EQ(log.Warnings()[1], "HSVShaderTuner: the logo NoMaterial has no material");
}

TEST_F(LogoTuningTest, BlackAndWhiteSwitchDrawsAColouredImageGrey) {
  engine::Image* image = MakeImage("Image", canvas_, 0, 0, 100, 100, kPink);
  auto* manager = image->gameObject().AddComponent<BlackAndWhiteManager>();
  Frame();
  EXPECT_TRUE(At(50, 50, kPinkPaint));
  // The grey shows with the next drawn frame.
  manager->SetBlackAndWhite(true);
  Frame();
  EXPECT_TRUE(At(50, 50, kGreyPaint));
  // A material set from elsewhere is put back at the next frame: it stays grey.
  image->material(nullptr);
  Frame();
  EXPECT_TRUE(At(50, 50, kGreyPaint));
  // Switching off clears the material in the call itself, with no frame needed, and the manager no
  // longer puts it back.
  manager->SetBlackAndWhite(false);
  EXPECT_EQ(image->material(), nullptr);
  Frame();
  EXPECT_TRUE(At(50, 50, kPinkPaint));
}

}  // namespace
}  // namespace toolkit_test
