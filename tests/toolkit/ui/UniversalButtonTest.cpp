/*
 * Checks the universal button, its toggle group and the simpler click components by feeding
 * pointer input into the headless interface world. A tap is a pointer down and up followed by a
 * frame; the object under it takes the click, and a universal button then raises its events, plays
 * the click sound and, if it toggles, changes its state. The recording backend counts those
 * sounds, which tells taps from clicks raised by code. The group tests compare the group's
 * selection event with the states of three buttons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Slider.h"
#include "tests/toolkit/sound/SoundUiFixture.h"
#include "toolkit/ui/ClickEvent.h"
#include "toolkit/ui/PointerClickHelper.h"
#include "toolkit/ui/SimpleButton.h"
#include "toolkit/ui/UIClickBehaviour.h"
#include "toolkit/ui/UniversalButton.h"
#include "toolkit/ui/UniversalButtonsToggleGroup.h"

namespace ZRTools::UI {
namespace {

using engine::Input;
using engine::Vector2;
using UIComponents::UniversalButtonsToggleGroup;

// Screen point of a canvas position (the canvas is the 1080 x 1920 screen at scale 1).
Vector2 At(Vector2 anchored) { return {540 + anchored.x, 960 + anchored.y}; }

class UniversalButtonTest : public toolkit_test::SoundUiFixture {
 protected:
  // A 200 x 100 button centred at `anchored`, with a label and, beside the
  // button on its right, an icon.
  UniversalButton* Button(const std::string& id, Vector2 anchored, bool toggle = true) {
    UniversalButton* button =
        UniversalButton::Create(&canvasRect_->gameObject(), "Button", {200, 100},
                                {.label = true, .icon = true, .checkMark = false, .toggle = toggle});
    engine::RectTransform::Of(&button->gameObject())->anchoredPosition(anchored);
    // 150 puts the icon's centre 50 past the button's right edge (half of 200 is 100), so a tap
    // there misses the button's own area.
    engine::RectTransform::Of(&button->_icon->gameObject())->anchoredPosition({150, 0});
    // Set before the first frame; once that has run, the object bears this name.
    button->_id = id;
    return button;
  }

  void Tap(Vector2 screen) {
    Input::FeedPointerDown(screen);
    Input::FeedPointerUp(screen);
    Frames();
  }
};

class ToggleGroupTest : public UniversalButtonTest {
 protected:
  void SetUp() override {
    UniversalButtonTest::SetUp();
    for (int i = 0; i < 3; ++i) {
      buttons_.push_back(Button("b" + std::to_string(i), kPlaces[i]));
    }
    group_ = engine::GameObject::Create("Group", &canvasRect_->gameObject())->AddComponent<UniversalButtonsToggleGroup>();
    for (UniversalButton* b : buttons_) group_->buttons.emplace_back(b);
    group_->OnItemSelected.AddListener([this](UniversalButton* b) { selected_.push_back(b->GetId()); });
    Frames();
  }

  std::vector<bool> States() const {
    std::vector<bool> states;
    for (UniversalButton* b : buttons_) states.push_back(b->Selected());
    return states;
  }

  // The places are 300 apart and the buttons 100 high, so a tap hits one of them at most.
  static constexpr Vector2 kPlaces[3] = {{0, 300}, {0, 0}, {0, -300}};
  std::vector<UniversalButton*> buttons_;
  UniversalButtonsToggleGroup* group_ = nullptr;
  std::vector<std::string> selected_;
};

TEST_F(ToggleGroupTest, PointerClicksSelectOneButtonAtATime) {
  Tap(At(kPlaces[0]));
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
  Tap(At(kPlaces[2]));
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  // A tap on the selected button leaves it on, but the event and the sound still come, hence the
  // second "b2" and the three clicks.
  Tap(At(kPlaces[2]));
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true})) << "a click on the selected button keeps it";
  EXPECT_EQ(selected_, (std::vector<std::string>{"b0", "b2", "b2"}));
  EXPECT_EQ(sounds_->Plays("click"), 3);

  group_->SelectButton("b1");
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(selected_.size(), 3u) << "selecting by code raises nothing";
}

// The group switches off the buttons whose identifier differs from the chosen one. With "b0" on
// both the first and the last button, selecting either leaves the other as it was, and choosing
// "b1" switches both off.
TEST_F(ToggleGroupTest, ButtonsSharingAnIdentifierLeaveEachOtherAlone) {
  buttons_[2]->SetId("b0");
  Tap(At(kPlaces[2]));
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  Tap(At(kPlaces[0]));
  EXPECT_EQ(States(), (std::vector<bool>{true, false, true}));
  group_->SelectButton("b0");
  EXPECT_EQ(States(), (std::vector<bool>{true, false, true}));
  group_->SelectButton("b1");
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
}

TEST_F(ToggleGroupTest, ChildrenForwardClicksOnlyWhileTheButtonIsEnabled) {
  UniversalButton* button = buttons_[1];
  const Vector2 icon = At({kPlaces[1].x + 150, kPlaces[1].y});
  Tap(icon);
  EXPECT_TRUE(button->Selected()) << "the icon beside the button passes its click on";

  EXPECT_FALSE(button->_label->raycastTarget()) << "the label leaves the pointer to the hit area";
  // 80 left of the centre is still inside the button, whose left edge is at 100.
  Tap(At({kPlaces[1].x - 80, kPlaces[1].y}));
  EXPECT_EQ(selected_, (std::vector<std::string>{"b1", "b1"})) << "a click on the label reaches the button";

  group_->SelectButton("");
  // Neither of the next two taps may add a selection or a sound, so both counts stay at the 2 from
  // the taps above.
  button->Enabled(false);
  Tap(At(kPlaces[1]));
  Tap(icon);
  EXPECT_FALSE(button->Selected());
  EXPECT_EQ(selected_.size(), 2u);
  EXPECT_EQ(sounds_->Plays("click"), 2);
  EXPECT_TRUE(engine::EventSystem::current().RaycastAll(At(kPlaces[1])).empty()) << "the hit area catches nothing";

  button->Enabled(true);
  Tap(At(kPlaces[1]));
  EXPECT_TRUE(button->Selected());
}

TEST_F(UniversalButtonTest, CodeClicksAreSilentAndIdentifiersNameTheObject) {
  UniversalButton* button = Button("ok", {0, 0}, false);
  int clicks = 0;
  int custom = 0;
  button->OnClick().AddListener([&clicks] { ++clicks; });
  button->OnCustomClick().AddListener([&custom, button](UniversalButton* b) { custom += b == button ? 1 : 0; });
  Frames();
  EXPECT_EQ(button->gameObject().name(), "ok");
  button->SetId("");
  EXPECT_EQ(button->GetId(), "ok");
  EXPECT_EQ(button->gameObject().name(), "ok");

  // Null event data marks a click raised by code: both events are raised, but no sound is played.
  // Together with the tap below, each counter reaches 2.
  button->OnPointerClick(nullptr);
  EXPECT_EQ(sounds_->Plays("click"), 0) << "a click raised by code plays nothing";
  Tap(At({0, 0}));
  EXPECT_EQ(sounds_->Plays("click"), 1);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(custom, 2);
  EXPECT_FALSE(button->Selected()) << "a plain button does not toggle";
  EXPECT_EQ(button->_hitArea.Get(), button->GetComponent<engine::Image>());
  // The hit area is fully transparent yet still catches the pointer, as the tap above shows.
  EXPECT_EQ(button->_hitArea->color(), engine::Color::White().WithAlpha(0));
}

TEST_F(UniversalButtonTest, SelectedStateShowsOnTheCheckMarkOrTheHitArea) {
  UniversalButton* checked = UniversalButton::Create(&canvasRect_->gameObject(), "Checked", {200, 100},
                                                     {.label = false, .checkMark = true, .toggle = true});
  // This button has no check mark, so its selected state shows as the colour of the hit area. It
  // stands 400 above the centre, out of the way of the tap meant for the other one.
  UniversalButton* tinted = Button("tinted", {0, 400});
  tinted->checkColor = engine::Color::Red();
  tinted->uncheckColor = engine::Color::Blue();
  Frames();
  EXPECT_FALSE(checked->checkMark->enabled());
  Tap(At({0, 0}));
  EXPECT_TRUE(checked->Selected()) << "the shown check mark passes its click on";
  EXPECT_TRUE(checked->checkMark->enabled());
  checked->Selected(false);
  EXPECT_FALSE(checked->checkMark->enabled());

  tinted->Selected(true);
  EXPECT_EQ(tinted->_hitArea->color(), engine::Color::Red());
  // Black is neither state's colour, so it survives only if setting the same value again skips the
  // repaint.
  tinted->_hitArea->color(engine::Color::Black());
  tinted->Selected(true);
  EXPECT_EQ(tinted->_hitArea->color(), engine::Color::Black()) << "the current value changes nothing";
  tinted->Selected(false);
  EXPECT_EQ(tinted->_hitArea->color(), engine::Color::Blue());
}

TEST_F(UniversalButtonTest, EnabledStateReachesTheSelectablesInside) {
  UniversalButton* button = Button("slider", {0, 0}, false);
  engine::RectTransform* inner = Make("Slider", engine::RectTransform::Of(&button->gameObject()));
  // The slider is a child of the button, and the button passes its enabled state down to it, both
  // when switched off and when switched on.
  auto* slider = inner->gameObject().AddComponent<engine::Slider>();
  Frames();
  button->Enabled(false);
  EXPECT_FALSE(slider->interactable());
  button->Enabled(true);
  EXPECT_TRUE(slider->interactable());
}

TEST_F(UniversalButtonTest, PlainClickComponentsRaiseTheirEvents) {
  engine::RectTransform* rect = Make("Plain", nullptr, {200, 200});
  // The image gives the pointer something to hit.
  rect->gameObject().AddComponent<engine::Image>();
  auto* behaviour = rect->gameObject().AddComponent<UIComponents::UIClickBehaviour>();
  auto* event = rect->gameObject().AddComponent<Helpers::ClickEvent>();
  int raised = 0;
  behaviour->OnClick.AddListener([&raised] { ++raised; });
  // Steps of 1 and 10 let the sum tell the listeners apart: 11 means that the one tap raised both.
  event->clickCallback.AddListener([&raised] { raised += 10; });
  Tap(At({0, 0}));
  EXPECT_EQ(raised, 11);
}

TEST_F(UniversalButtonTest, SimpleButtonSwapsItsGroups) {
  SimpleButton* button = SimpleButton::Create(&canvasRect_->gameObject(), "Simple", {200, 100});
  engine::GameObject* shown = engine::GameObject::Create("Shown", &button->gameObject());
  engine::GameObject* hidden = engine::GameObject::Create("Hidden", &button->gameObject());
  button->showGroup = {shown};
  button->hideGroup = {hidden};
  ASSERT_TRUE(button->HasLabel());
  ASSERT_NE(button->Button(), nullptr);
  // true turns showGroup on and hideGroup off; false swaps the two.
  button->ShowGroup(true);
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_FALSE(hidden->activeSelf());
  button->ShowGroup(false);
  EXPECT_FALSE(shown->activeSelf());
  EXPECT_TRUE(hidden->activeSelf());
}

}  // namespace
}  // namespace ZRTools::UI
