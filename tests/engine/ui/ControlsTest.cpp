/*
 * Drives buttons, toggles, sliders, input fields and dropdowns through simulated input and checks
 * their state and events. The fixture's helpers place a control relative to the screen centre and
 * tap at the matching screen point; input is fed first and takes effect when Frames runs. Most
 * tests collect listener calls in a vector, so both the order of events and unwanted ones are
 * seen. Values set from code and values set by pointer go through the same listeners, except for
 * the WithoutNotify setters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextClasses.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
namespace {

using testing::UiFixture;

class ControlsTest : public UiFixture {
 protected:
  template <typename T>
  T* Control(const std::string& name, Vector2 position, Vector2 size = {100, 100}) {
    RectTransform* rect = Make(name, nullptr, size);
    rect->anchoredPosition(position);
    rect->gameObject().AddComponent<Image>();
    return rect->gameObject().AddComponent<T>();
  }
  // The screen centre is (540, 960), so a control anchored at (200, 300) is tapped at (740, 1260).
  static Vector2 Screen(Vector2 anchored) { return {540 + anchored.x, 960 + anchored.y}; }
  // Press and release are both fed before the frame runs, so one frame is enough for a full click.
  void Tap(Vector2 at) {
    Input::FeedPointerDown(at);
    Input::FeedPointerUp(at);
    Frames(1);
  }
};

TEST_F(ControlsTest, ButtonListenersInOrderRemoveReplaceAndInteractable) {
  auto* button = Control<Button>("Button", {0, 0});
  std::vector<std::string> calls;
  // Kept in a variable because RemoveListener needs the same delegate again; a lambda written
  // directly into AddListener could not be named later.
  Delegate<void()> second([&calls] { calls.push_back("second"); });
  button->onClick().AddListener([&calls] { calls.push_back("first"); });
  button->onClick().AddListener(second);
  Tap(Screen({0, 0}));
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(button->lastClickFromPointer());
  button->onClick().RemoveListener(second);
  calls.clear();
  // Without event data the listeners still run, but the click is marked as not coming from a
  // pointer.
  button->OnPointerClick(nullptr);  // raised by code
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  EXPECT_FALSE(button->lastClickFromPointer());
  button->onClick().RemoveAllListeners();
  button->onClick().AddListener([&calls] { calls.push_back("replaced"); });
  calls.clear();
  button->interactable(false);
  Tap(Screen({0, 0}));
  EXPECT_TRUE(calls.empty());
  button->interactable(true);
  // The button itself is interactable again at this point. The group on the same object overrules
  // it, and the button reports the Disabled state.
  button->gameObject().AddComponent<CanvasGroup>()->interactable(false);
  Tap(Screen({0, 0}));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
}

TEST_F(ControlsTest, ColourTintFollowsPressAndDisable) {
  auto* button = Control<Button>("Button", {0, 0});
  Image* image = button->gameObject().GetComponent<Image>();
  Input::FeedPointerDown(Screen({0, 0}));
  // The tint fades and does not jump, so ten frames let it arrive before the colour is compared.
  Frames(10);
  EXPECT_NEAR(image->tint().r, button->colors().pressedColor.r, 1e-3);
  Input::FeedPointerUp(Screen({0, 0}));
  // The release leaves the button selected. The pointer has to move off it as well, so that the
  // tint settles on the selected colour and not on one for hovering.
  Input::FeedPointerMove(Screen({400, 400}));
  Frames(10);
  EXPECT_NEAR(image->tint().r, button->colors().selectedColor.r, 1e-3);
  button->interactable(false);
  Frames(10);
  EXPECT_NEAR(image->tint().a, button->colors().disabledColor.a, 1e-3);
}

TEST_F(ControlsTest, ToggleGroupsSwitchExclusivelyAndAllowSwitchOff) {
  RectTransform* holder = Make("Group", nullptr, {10, 10});
  auto* group = holder->gameObject().AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> events;
  for (int i = 0; i < 3; ++i) {
    auto* toggle = Control<Toggle>("T" + std::to_string(i), {-200.0f + 200.0f * static_cast<float>(i), 300});
    toggle->group(group);
    toggle->onValueChanged().AddListener(
        [&events, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(toggle);
  }
  Frames(1);  // the group's start turns its first toggle on
  EXPECT_TRUE(toggles[0]->isOn());
  // Drops the event raised when the group turned its first toggle on at the start.
  events.clear();
  Tap(Screen({200, 300}));
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[2]->isOn());
  // The old toggle is switched off, and reports it, before the new one reports being on.
  EXPECT_EQ(events, (std::vector<std::string>{"0-", "2+"}));
  Tap(Screen({200, 300}));  // the last one on stays on
  EXPECT_TRUE(toggles[2]->isOn());

  group->allowSwitchOff(true);
  Tap(Screen({200, 300}));
  EXPECT_FALSE(toggles[2]->isOn());
  EXPECT_FALSE(group->AnyTogglesOn());

  events.clear();
  // The silent setter raises no event, yet the group still takes the change into account: turning
  // toggle 0 on below switches toggle 1 off and reports "1-".
  toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_TRUE(events.empty());
  toggles[0]->isOn(true);
  EXPECT_FALSE(toggles[1]->isOn());
  EXPECT_EQ(events, (std::vector<std::string>{"1-", "0+"}));
  // Switching off is still allowed here, so a tap that got through would turn the toggle off.
  toggles[0]->interactable(false);
  Tap(Screen({-200, 300}));
  EXPECT_TRUE(toggles[0]->isOn());
}

TEST_F(ControlsTest, SliderRangeWholeNumbersAndNotify) {
  auto* slider = Control<Slider>("Slider", {0, 0}, {200, 20});
  std::vector<float> values;
  slider->onValueChanged().AddListener([&values](float v) { values.push_back(v); });
  slider->maxValue(10);
  slider->value(12);
  EXPECT_FLOAT_EQ(slider->value(), 10);
  slider->value(2.4f);
  slider->wholeNumbers(true);  // rounds the current value at once
  EXPECT_FLOAT_EQ(slider->value(), 2);
  slider->SetValueWithoutNotify(7);
  // The value 12 is recorded as the clamped 10, and rounding 2.4 to 2 counts as a change. Neither
  // setting maxValue nor the silent 7 adds an entry.
  EXPECT_EQ(values, (std::vector<float>{10, 2.4f, 2}));
  // The track is 200 px wide and starts at x = -100, so x = 50 is 150 px along it. Whole numbers
  // are still on, and the result lands on 8 and not on a fraction.
  Tap(Screen({50, 0}));  // three quarters along the track
  EXPECT_FLOAT_EQ(slider->value(), 8);
  slider->interactable(false);
  Tap(Screen({-100, 0}));
  EXPECT_FLOAT_EQ(slider->value(), 8);
}

TEST_F(ControlsTest, InputFieldContentTypesValidatorLimitAndEndEdit) {
  auto* field = Control<InputField>("Field", {0, 0}, {300, 60});
  RectTransform* textRect = Make("Text", field->gameObject().GetComponent<RectTransform>());
  field->textComponent(textRect->gameObject().AddComponent<Label>());
  std::vector<std::string> ends;
  field->onEndEdit().AddListener([&ends](const std::string& t) { ends.push_back(t); });

  // A limit of 0 means no limit. Limits count characters and not UTF-8 bytes: "Бкдж" with limit 3
  // keeps three letters, which are six bytes. An integer takes a minus sign only in front, and a
  // decimal keeps its first separator and drops later ones, commas included.
  struct Case {
    InputField::ContentType type;
    int limit;
    const char* typed;
    const char* result;
  } cases[] = {
      {InputField::ContentType::Standard, 0, "Бк№© <b>", "Бк№© <b>"},
      {InputField::ContentType::IntegerNumber, 0, "-12-3a4", "-1234"},
      {InputField::ContentType::DecimalNumber, 0, "1.5.2,7", "1.527"},
      {InputField::ContentType::Alphanumeric, 0, "ab c!Дж9", "abcДж9"},
      {InputField::ContentType::Standard, 4, "abcdef", "abcd"},
      {InputField::ContentType::Standard, 3, "Бкдж", "Бкд"},
  };
  for (const auto& c : cases) {
    field->SetTextWithoutNotify("");
    field->contentType(c.type);
    field->characterLimit(c.limit);
    Tap(Screen({0, 0}));
    ASSERT_TRUE(field->isFocused());
    // The text and the Return key are handled in the order they were fed, within one frame, so the
    // edit ends with the whole text in place.
    Input::FeedText(c.typed);
    Input::FeedKey(KeyCode::Return, true);
    Frames(1);
    EXPECT_EQ(field->text(), c.result) << c.typed;
    EXPECT_FALSE(field->isFocused());
    // Stops the test here if no event came, since back() on an empty vector is undefined.
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(ends.back(), c.result);
  }
  EXPECT_EQ(field->textComponent()->PlainText(), "Бкд");

  // The per-character validator sees the text, the index and the character.
  field->characterLimit(0);
  field->contentType(InputField::ContentType::Standard);
  field->SetTextWithoutNotify("");
  std::vector<int> indices;
  // Returning 0 drops the character, and another value replaces it. Typing "a 1Ж" drops the space
  // and turns 1 into an underscore, giving "a_Ж"; Backspace removes the last letter, and "b"
  // completes "a_b".
  field->onValidateInput([&indices](const std::string&, int index, char32_t c) -> char32_t {
    indices.push_back(index);
    if (IsWhiteSpace(c)) return 0;
    return IsLetter(c) ? c : U'_';
  });
  Tap(Screen({0, 0}));
  Input::FeedText("a 1Ж");
  Input::FeedKey(KeyCode::Backspace, true);
  Input::FeedText("b");
  Frames(1);
  EXPECT_EQ(field->text(), "a_b");
  // The index is the position where the character would go. The dropped space does not advance it,
  // so 1 appears twice, and Backspace frees position 2 again for "b".
  EXPECT_EQ(indices, (std::vector<int>{1 - 1, 1, 1, 2, 2}));

  // Losing focus ends the edit; Escape restores the text from before.
  ends.clear();
  Tap(Screen({400, 700}));
  EXPECT_EQ(ends, (std::vector<std::string>{"a_b"}));
  Tap(Screen({0, 0}));
  Input::FeedText("zz");
  Input::FeedKey(KeyCode::Escape, true);
  Frames(1);
  EXPECT_EQ(field->text(), "a_b");
}

TEST_F(ControlsTest, DropdownOptionsValueAndList) {
  auto* dropdown = Control<Dropdown>("Dropdown", {0, 0}, {300, 50});
  RectTransform* captionRect = Make("Caption", dropdown->gameObject().GetComponent<RectTransform>());
  dropdown->captionText(captionRect->gameObject().AddComponent<Label>());
  std::vector<int> values;
  dropdown->onValueChanged().AddListener([&values](int v) { values.push_back(v); });
  // Filling an empty dropdown shows the first option in the caption but raises no value event.
  dropdown->AddOptions(std::vector<std::string>{"One", "Two", "Three"});
  EXPECT_EQ(dropdown->captionText()->text(), "One");
  dropdown->value(2);
  EXPECT_EQ(dropdown->selectedText(), "Three");
  EXPECT_EQ(dropdown->captionText()->text(), "Three");
  dropdown->SetValueWithoutNotify(1);
  EXPECT_EQ(values, (std::vector<int>{2}));
  EXPECT_EQ(dropdown->captionText()->text(), "Two");

  Tap(Screen({0, 0}));
  ASSERT_TRUE(dropdown->IsExpanded());
  // The count is asserted first because the first item is used below.
  ASSERT_EQ(dropdown->ListItems().size(), 3u);
  // A frame passes before the rectangle is read, so the tap aims at where the item stands after
  // the update.
  Frames(1);
  const Rect first = dropdown->ListItems()[0]->GetComponent<RectTransform>()->WorldRect();
  Tap(first.center());
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->value(), 0);
  // The choice goes from the silently set 1 to 0 and is therefore reported; the silent step itself
  // left no entry.
  EXPECT_EQ(values, (std::vector<int>{2, 0}));

  // With no options left, the selected text is empty and the caption is blanked too.
  dropdown->ClearOptions();
  EXPECT_EQ(dropdown->selectedText(), "");
  EXPECT_EQ(dropdown->captionText()->text(), "");
}

}  // namespace
}  // namespace engine
