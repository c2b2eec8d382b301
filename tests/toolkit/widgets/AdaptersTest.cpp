/*
 * Runs widgets that adapt to the screen, their parent, their text or the pointer inside a small
 * simulated scene, and checks the resulting sizes, scales and active flags. Most tests build an
 * object inactive, attach the widget, fill in its fields and then activate it, because activation
 * is when the widget first reads them. Frames then advances the clock by a number of frames,
 * optionally of a given length in seconds, and later changes are made between such calls. Screen
 * size, input, locale events and the loading-screen flag are reached through static calls, so they
 * are shared by everything in the scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "WidgetFixture.h"
#include "engine/ui/Camera.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "engine/util/Random.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/widgets/AspectSwitcher.h"
#include "toolkit/widgets/Diactivator.h"
#include "toolkit/widgets/MainIconsAdaptiveSize.h"
#include "toolkit/widgets/RectScaler.h"
#include "toolkit/widgets/ScaleRectToCover.h"
#include "toolkit/widgets/SceneNavigator2D.h"
#include "toolkit/widgets/ShellFacts.h"
#include "toolkit/widgets/TestEmojiPack.h"
#include "toolkit/widgets/TextFitter.h"

namespace {

using engine::RectTransform;
using engine::Vector3;

class AdaptersTest : public toolkit_test::WidgetFixture {};

TEST_F(AdaptersTest, PhoneOrTabletLayoutAndIconSpacingFollowTheScreen) {
  // The layout and the spacing have separate limits on width / height: the phone layout needs a
  // ratio below 0.75, while the spacing of 50 holds up to and including 0.65. A ratio of 0.7
  // therefore gets the phone layout with the narrow spacing.
  struct Case {
    int width;
    int height;
    bool phone;
    float spacing;
  };
  const Case cases[] = {
      {1080, 2400, true, 50},   // 0.45
      {1536, 2048, false, 30},  // exactly 0.75: the tablet layout
      {650, 1000, true, 50},    // exactly 0.65: the wider spacing
      {700, 1000, true, 30},
  };
  for (const Case& c : cases) {
    engine::Screen::SetSize(c.width, c.height);
    RectTransform* holder = Make("Holder", nullptr);
    // Kept inactive until both widgets are attached and the switcher knows its two objects;
    // activating the holder then sets them all going at once.
    holder->gameObject().SetActive(false);
    engine::GameObject* phone = &Make("Phone", holder)->gameObject();
    engine::GameObject* tablet = &Make("Tablet", holder)->gameObject();
    auto* switcher = holder->gameObject().AddComponent<Tamvire::Game::Views::AspectSwitcher>();
    switcher->_goPhone = phone;
    switcher->_goTablet = tablet;
    RectTransform* icons = Make("Icons", holder);
    auto* grid = icons->gameObject().AddComponent<engine::GridLayoutGroup>();
    icons->gameObject().AddComponent<Assets::Scripts::Tamvire::Game::Views::Components::MainIconsAdaptiveSize>();
    holder->gameObject().SetActive(true);
    EXPECT_EQ(phone->activeSelf(), c.phone) << c.width << "x" << c.height;
    EXPECT_EQ(tablet->activeSelf(), !c.phone) << c.width << "x" << c.height;
    EXPECT_EQ(grid->spacing(), (engine::Vector2{c.spacing, c.spacing})) << c.width << "x" << c.height;
    engine::Destroy(&holder->gameObject());
    Frames(1);
  }
}

TEST_F(AdaptersTest, RectScalerFollowsItsParentUntilTheLoadingScreenHasGone) {
  RectTransform* parent = Make("Parent", nullptr, {100, 1334});
  RectTransform* element = Make("Element", nullptr);
  element->gameObject().SetActive(false);
  auto* scaler = element->gameObject().AddComponent<RectScaler>();
  scaler->ParentObj = parent;
  // The scale is the parent's height over this value, applied to x and y alone: 1334 / 1334 = 1 at
  // first, and 667 / 1334 = 0.5 after the parent shrinks.
  scaler->ParentNativeHeight = 1334;
  element->gameObject().SetActive(true);
  EXPECT_EQ(element->gameObject().localScale(), (Vector3{1, 1, 1}));
  // The scaler adds this group itself to hide the element, and has taken it off again two frames
  // later.
  ASSERT_NE(element->GetComponent<engine::CanvasGroup>(), nullptr);
  EXPECT_EQ(element->GetComponent<engine::CanvasGroup>()->alpha(), 0) << "hidden until its first frame";
  Frames(2);
  EXPECT_EQ(element->GetComponent<engine::CanvasGroup>(), nullptr);

  parent->sizeDelta({100, 667});
  Frames(1);
  EXPECT_EQ(element->gameObject().localScale(), (Vector3{0.5f, 0.5f, 1}));
  Frames(1, 3.5);  // past the three seconds, but the loading screen still shows
  EXPECT_TRUE(scaler->enabled());

  // The scaler stops when both conditions hold, the elapsed time and this flag. Once it has
  // disabled itself, growing the parent back no longer changes the scale.
  Tamvire::Game::UI::ShellFacts::SetLoadingScreenGone(true);
  Frames(1);
  EXPECT_FALSE(scaler->enabled());
  parent->sizeDelta({100, 1334});
  Frames(1);
  EXPECT_EQ(element->gameObject().localScale(), (Vector3{0.5f, 0.5f, 1})) << "the scale stays from then on";
}

TEST_F(AdaptersTest, ScaleToCoverAndDiactivatorFollowEachEnable) {
  RectTransform* parent = Make("Parent", nullptr, {400, 900});
  RectTransform* picture = Make("Picture", parent, {200, 300});
  picture->gameObject().AddComponent<ScaleRectToCover>();
  // The parent is 2 times as wide and 3 times as high as the picture. The larger factor is used on
  // all axes, so the picture covers the parent without being distorted.
  EXPECT_EQ(picture->gameObject().localScale(), (Vector3{3, 3, 3}));

  RectTransform* badge = Make("Badge", nullptr);
  engine::GameObject* target = &Make("Target", nullptr)->gameObject();
  target->SetActive(false);
  badge->gameObject().SetActive(false);
  badge->gameObject().AddComponent<Tamvire::Game::Views::Components::Diactivator>()->_target = target;
  // The second round shows that the target follows each change of the badge, not just the first
  // activation.
  for (int round = 0; round < 2; ++round) {
    badge->gameObject().SetActive(true);
    EXPECT_TRUE(target->activeSelf()) << round;
    badge->gameObject().SetActive(false);
    EXPECT_FALSE(target->activeSelf()) << round;
  }
}

TEST_F(AdaptersTest, GameFitterDoesNotRefitOnEnableTheToolkitOneDoes) {
  // The parameter serves to pick the fitter's type: callers pass a typed null, which is then
  // replaced by the new component. The button starts 300 wide, so a later width of 40 proves that
  // a fit took place.
  auto fitted = [this](auto* fitter, const std::string& name) {
    RectTransform* button = Make(name, nullptr, {300, 100});
    button->gameObject().SetActive(false);
    RectTransform* labelRect = Make("Label", button);
    auto* label = labelRect->gameObject().AddComponent<engine::Label>();
    label->fontSize(20);
    label->text("Play");
    fitter = button->gameObject().AddComponent<std::remove_pointer_t<decltype(fitter)>>();
    fitter->textfield = label;
    fitter->fitTarget = button;
    button->gameObject().SetActive(true);
    return fitter;
  };
  auto* game = fitted(static_cast<Tamvire::Game::Views::Components::TextFitter*>(nullptr), "Game");
  auto* tool = fitted(static_cast<ZRTools::UI::TextFitter*>(nullptr), "Toolkit");
  Frames(1);  // both fit at start: four characters of 10
  EXPECT_FLOAT_EQ(game->fitTarget->rect().width, 40);
  EXPECT_FLOAT_EQ(tool->fitTarget->rect().width, 40);

  // The game fitter derives from the toolkit one, so both go through the same steps. The new text
  // has eight characters, 80 wide; switching off and on brings just the toolkit fitter up to date,
  // and the other stays at 40.
  for (ZRTools::UI::TextFitter* fitter : {static_cast<ZRTools::UI::TextFitter*>(game), tool}) {
    fitter->textfield->text("Play now");
    fitter->gameObject().SetActive(false);
    fitter->gameObject().SetActive(true);
  }
  EXPECT_FLOAT_EQ(game->fitTarget->rect().width, 40);
  EXPECT_FLOAT_EQ(tool->fitTarget->rect().width, 80);

  ZRTools::Localization::LocaleManager::Instance().LanguageChanged.Invoke();
  EXPECT_FLOAT_EQ(game->fitTarget->rect().width, 80) << "a language change refits the game fitter";
  // SetText refits at once, without waiting for a frame: two characters give 20.
  game->SetText("Go");
  EXPECT_FLOAT_EQ(game->fitTarget->rect().width, 20);
}

TEST_F(AdaptersTest, NavigatorKeepsTheViewInsideItsContainer) {
  engine::Screen::SetSize(1080, 1920);
  engine::GameObject* eye = engine::GameObject::Create("Eye");
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->orthographicSize(5);
  RectTransform* container = RectTransform::Create("Container");
  container->sizeDelta({10, 20});
  RectTransform* wing = RectTransform::Create("Wing", &container->gameObject());
  wing->sizeDelta({4, 4});
  wing->anchoredPosition({6, 0});  // reaches to x = 8
  auto* navigator = eye->AddComponent<SceneNavigator2D>();
  navigator->Camera = camera;
  navigator->Container = &container->gameObject();

  // The limits join the container with its child: x runs from -5 to 8 and y from -10 to 10. The
  // edges of the view are held inside, not just its centre, so each limit moves inwards by half
  // the view, which is 2.8125 across and 5 upwards.
  eye->position({100, 0, 0});
  Frames(1);
  EXPECT_NEAR(eye->position().x, 8 - 2.8125, 1e-4);  // the half width is 5 x 1080 / 1920
  eye->position({-100, 100, 0});
  Frames(1);
  EXPECT_NEAR(eye->position().x, -5 + 2.8125, 1e-4);
  EXPECT_NEAR(eye->position().y, 10 - 5, 1e-4);

  // Panning with the held button moves along x only by default, then is held inside.
  engine::Input::FeedPointerMove({500, 500});
  // Lets the pointer settle before the press, so that the drag is measured from here and not from
  // an earlier position.
  Frames(1);
  engine::Input::FeedPointerDown({500, 500});
  Frames(1);
  engine::Input::FeedPointerMove({520, 540});
  // 20 pixels read as 2, and 2 x 5 x 0.1 s moves the eye by 1. The 40 pixels upwards leave y
  // alone.
  Frames(1, 0.1);
  EXPECT_NEAR(eye->position().x, -5 + 2.8125 + 2 * 5 * 0.1, 1e-4);  // "Mouse X" reads 2
  EXPECT_NEAR(eye->position().y, 5, 1e-4);
  // 980 more pixels would carry the eye far beyond the right edge, so this checks that panning is
  // clamped as well.
  engine::Input::FeedPointerMove({1500, 540});
  Frames(1, 0.1);
  EXPECT_NEAR(eye->position().x, 8 - 2.8125, 1e-4);
  engine::Input::FeedPointerUp({1500, 540});
  Frames(1);

  // The wheel zooms within half the size limits.
  engine::Input::FeedWheel({0, -10});
  Frames(1);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 0.5f);
  // Repeated turns run into the upper limit of 5 and stay there.
  for (int i = 0; i < 3; ++i) {
    engine::Input::FeedWheel({0, 10});
    Frames(1);
  }
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 5);
  // Zooming out widens the view around the eye, which may stand close to an edge. The position has
  // to be corrected for the new size, with the half width back at 2.8125.
  EXPECT_LE(eye->position().x + 2.8125, 8 + 1e-4);
  EXPECT_GE(eye->position().y - 5, -10 - 1e-4);
}

TEST_F(AdaptersTest, EmojiTestTypesEverySpriteOnceASecond) {
  engine::Random::Seed(7);
  RectTransform* rect = Make("Text", nullptr);
  rect->gameObject().SetActive(false);
  auto* label = rect->gameObject().AddComponent<engine::Label>();
  auto* pack = rect->gameObject().AddComponent<TestEmojiPack>();
  pack->textField = label;
  pack->spriteAsset = {"smile", "wink"};
  rect->gameObject().SetActive(true);
  // Nothing is typed in the first frame. After one second the first sprite's tag is there, with
  // the second still to come.
  Frames(1);
  EXPECT_EQ(label->text(), "");
  Frames(1, 1.0);
  EXPECT_NE(label->text().find("<sprite name=\"smile\">"), std::string::npos);
  EXPECT_EQ(label->text().find("wink"), std::string::npos);
  Frames(3, 1.0);
  const std::string text = label->text();
  EXPECT_LT(text.find("smile"), text.find("wink"));
  // Both sprites have been typed by now, so three more seconds must leave the text unchanged.
  Frames(3, 1.0);
  EXPECT_EQ(label->text(), text) << "each sprite once";
}

}  // namespace
