/*
 * Runs tweens on UI components, scene objects and an audio source, and checks the values they
 * leave behind. Time moves only when a test calls Seconds, which steps the driver in frames of
 * 0.02 s, so no real waiting is involved. The tests cover reaching the end value, killing by
 * object id, destroying a target in mid-tween, and motions such as punch, shake and path. Tweens
 * live in the shared TweenManager, which is cleared after each test.
 */
#include "engine/tween/ObjectTweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/TestDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

class ObjectTweenTest : public ::testing::Test {
 protected:
  void SetUp() override { UiSystem::Install(); }
  // The manager outlives the test, so a tween left running would carry over into the next one.
  void TearDown() override { TweenManager::Instance().Clear(); }
  // Rounds to the nearest frame instead of truncating, since a float quotient may fall just under
  // a whole number and lose a frame. For example, 0.4 s gives 20 frames and 0.1 s gives 5.
  void Seconds(float seconds) { driver_.Step(static_cast<int>(std::lround(seconds / 0.02f)), 0.02); }

  TestDriver driver_;
};

TEST_F(ObjectTweenTest, EveryKindReachesItsEndValue) {
  RectTransform* parent = RectTransform::Create("Parent");
  // The image, group and layout element below are all added to this one object, so their tweens
  // share a target object. The slider and the sound get objects of their own.
  RectTransform* rect = RectTransform::Create("Rect", &parent->gameObject());
  auto* image = rect->gameObject().AddComponent<Image>();
  auto* group = rect->gameObject().AddComponent<CanvasGroup>();
  auto* element = rect->gameObject().AddComponent<LayoutElement>();
  auto* slider = RectTransform::Create("Slider", &parent->gameObject())->gameObject().AddComponent<Slider>();
  auto* source = GameObject::Create("Sound")->AddComponent<AudioSource>();
  GameObject& object = rect->gameObject();

  // Pairs a function that starts a tween with one that tells whether the end value is reached.
  // Starting is deferred, so a tween begins only when its row has its turn.
  struct Case {
    std::string name;
    std::function<TweenPtr()> start;
    std::function<bool()> reached;
  };
  // Rows run in order on the same objects, so a later row starts from what earlier ones left:
  // "anchored xy" sets out from (-2000, 30). Where a check uses ==, the tween must land exactly on
  // its end value. Width and world position are compared with a small tolerance.
  const Case cases[] = {
      {"fade image", [&] { return TweenFade(image, 0.25f, 0.5f); },
       [&] { return image->color().a == 0.25f; }},
      {"fade group", [&] { return TweenFade(group, 0.5f, 0.5f); }, [&] { return group->alpha() == 0.5f; }},
      {"colour", [&] { return TweenColor(image, Color::Red(), 0.5f); },
       [&] { return image->color() == Color::Red(); }},
      {"anchored x", [&] { return TweenAnchorPosX(rect, -2000, 0.5f); },
       [&] { return rect->anchoredPosition().x == -2000; }},
      {"anchored y", [&] { return TweenAnchorPosY(rect, 30, 0.5f); },
       [&] { return rect->anchoredPosition().y == 30; }},
      {"anchored xy",
       [&] {
         return TweenAnchorPos(rect, {5, 6}, 0.5f);
       },
       [&] {
         return rect->anchoredPosition() == Vector2{5, 6};
       }},
      {"size delta",
       [&] {
         return TweenSizeDelta(rect, {40, 50}, 0.5f);
       },
       [&] {
         return rect->sizeDelta() == Vector2{40, 50};
       }},
      {"width", [&] { return TweenWidth(rect, 70, 0.5f); },
       [&] { return std::fabs(rect->rect().width - 70) < 1e-3f; }},
      {"pivot",
       [&] {
         return TweenPivot(rect, {0, 1}, 0.5f);
       },
       [&] {
         return rect->pivot() == Vector2{0, 1};
       }},
      {"world y", [&] { return TweenMoveY(&object, 123, 0.5f); },
       [&] { return std::fabs(object.position().y - 123) < 1e-3f; }},
      {"scale",
       [&] {
         return TweenScale(&object, {2, 2, 2}, 0.5f);
       },
       [&] { return object.localScale() == Vector3(2, 2, 2); }},
      {"scale y", [&] { return TweenScaleY(&object, 3, 0.5f); }, [&] { return object.localScale().y == 3; }},
      {"rotate",
       [&] {
         return TweenRotate(&object, {0, 0, 90}, 0.5f);
       },
       [&] { return object.localEulerAngles().z == 90; }},
      {"preferred size",
       [&] {
         return TweenPreferredSize(element, {80, 90}, 0.5f);
       },
       [&] { return element->preferredWidth() == 80 && element->preferredHeight() == 90; }},
      {"fill amount", [&] { return TweenFillAmount(image, 0.3f, 0.5f); },
       [&] { return image->fillAmount() == 0.3f; }},
      {"slider value", [&] { return TweenValue(slider, 0.75f, 0.5f); },
       [&] { return slider->value() == 0.75f; }},
      {"volume", [&] { return TweenVolume(source, 0.2f, 0.5f); }, [&] { return source->volume() == 0.2f; }},
      {"spacing property",
       [&] {
         // Uses the general form with its own getter and setter, so a property can be tweened
         // without a dedicated function.
         return TweenProperty<float, LayoutElement>(
             element, [](LayoutElement& e) { return e.minWidth(); },
             [](LayoutElement& e, const float& v) { e.minWidth(v); }, 12.0f, 0.5f);
       },
       [&] { return element->minWidth() == 12; }},
  };
  for (const auto& c : cases) {
    TweenPtr tween = c.start();
    // At 20 of 25 frames the value must not be there yet, which rules out a tween that jumps to
    // its end at once. The last 5 frames complete the 0.5 s.
    Seconds(0.4f);
    EXPECT_FALSE(c.reached()) << c.name;
    Seconds(0.1f);
    EXPECT_TRUE(c.reached()) << c.name;
    EXPECT_FALSE(tween->IsActive()) << c.name;
  }
}

TEST_F(ObjectTweenTest, DestroyedTargetsAndKillByObject) {
  RectTransform* rect = RectTransform::Create("Rect");
  // This tween belongs to the rect and the next one to its game object, which is why killing by
  // the object's id finds only the scale.
  TweenPtr a = TweenAnchorPosX(rect, 100, 1);
  TweenPtr b = TweenScale(&rect->gameObject(), {3, 3, 3}, 1);
  bool completed = false;
  a->OnComplete([&completed] { completed = true; });
  Seconds(0.2f);
  EXPECT_EQ(TweenManager::Instance().Kill(rect->gameObject().Id(), true),
            1);  // the scale; the position is the rect's
  // Only 0.2 s of 1 s had passed, so the full scale comes from the true passed to Kill, which
  // finishes the tween instead of stopping it midway.
  EXPECT_EQ(rect->transform().localScale(), Vector3(3, 3, 3));
  // The position tween is still running here. The second that follows would cover its remaining
  // 0.8 s, yet losing the target must end it without raising OnComplete.
  Destroy(&rect->gameObject());
  Seconds(1.0f);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(a->IsActive());
}

TEST_F(ObjectTweenTest, PunchShakeAndPath) {
  GameObject* object = GameObject::Create("Badge");
  // A punch has no end value of its own: it swings away from the current scale and must return to
  // it exactly.
  TweenPtr punch = TweenPunchScale(object, {0.3f, 0.3f, 0}, 0.5f, 6, 0.5f);
  Seconds(0.1f);
  EXPECT_NE(object->localScale(), Vector3::one());
  Seconds(0.4f);
  EXPECT_EQ(object->localScale(), Vector3::one());

  // Gives the shake a start away from the origin, so that returning to it differs from being reset
  // to zero.
  object->localPosition({10, 20, 0});
  TweenShakePosition(object, 0.5f, {15, 15, 0});
  float farthest = 0;
  // The offset changes over time, so all 25 frames of the 0.5 s are sampled and the largest
  // distance kept. It must exceed 1, to prove movement, and stay within the strength of 15 plus a
  // rounding margin.
  for (int i = 0; i < 25; ++i) {
    Seconds(0.02f);
    farthest = std::max(farthest, Vector3::Distance(object->localPosition(), {10, 20, 0}));
  }
  EXPECT_GT(farthest, 1);
  EXPECT_LE(farthest, 15.01f);
  EXPECT_EQ(object->localPosition(), Vector3(10, 20, 0));

  object->position({0, 0, 0});
  // The path runs from the current position, so its length is 100 + 100 = 200. With linear easing,
  // 1 s of 2 s covers 100, which is the corner.
  TweenPath(object, {{100, 0, 0}, {100, 100, 0}}, 2)->SetEase(Ease::Linear);
  Seconds(1);
  EXPECT_NEAR(object->position().x, 100, 0.5f);  // half the length, at the corner
  EXPECT_NEAR(object->position().y, 0, 0.5f);
  Seconds(1);
  EXPECT_NEAR(object->position().y, 100, 1e-3);

  object->position({0, 0, 0});
  // Only the end is checked here: the curve must finish at its last point, x = 100.
  TweenPath(object, {{50, 50, 0}, {100, 0, 0}}, 1, PathType::CatmullRom, 10);
  Seconds(1);
  EXPECT_NEAR(object->position().x, 100, 1e-3);
}

}  // namespace
}  // namespace engine
