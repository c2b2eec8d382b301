/*
 * Drives the on-screen keyboard through its static input functions and checks text, status and
 * activity reports. One keyboard is open at a time and is shared static state, so the fixture
 * closes a leftover one. The object from Open() can still be read after its keyboard has ended.
 */
#include <gtest/gtest.h>

#include "engine/platform/ScreenKeyboard.h"

namespace engine {
namespace {

class ScreenKeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ScreenKeyboard::OnActiveChanged([this](bool active) { activity_.push_back(active); });
  }
  void TearDown() override {
    // Closed while the callback is still set; the callback captures this and must be removed
    // before the fixture is destroyed.
    if (auto open = ScreenKeyboard::Current()) open->Active(false);
    ScreenKeyboard::OnActiveChanged({});
  }
  std::vector<bool> activity_;
};

TEST_F(ScreenKeyboardTest, EachWayOfEndingGivesItsStatus) {
  struct Case {
    const char* name;
    void (*end)();
    KeyboardStatus status;
  };
  const Case cases[] = {
      {"enter", ScreenKeyboard::PressEnter, KeyboardStatus::Done},
      {"escape", ScreenKeyboard::PressEscape, KeyboardStatus::Canceled},
      {"click elsewhere", ScreenKeyboard::ClickElsewhere, KeyboardStatus::LostFocus},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto keyboard = ScreenKeyboard::Open("Hi", {});
    ScreenKeyboard::TypeText(" там");
    EXPECT_EQ(keyboard->Status(), KeyboardStatus::Visible);
    c.end();
    EXPECT_EQ(keyboard->Status(), c.status);
    EXPECT_FALSE(keyboard->Active());
    EXPECT_EQ(keyboard->Text(), "Hi там");
    EXPECT_EQ(ScreenKeyboard::Current(), nullptr);
  }
  // Each of the three rounds reports true on opening and false on ending.
  EXPECT_EQ(activity_, (std::vector<bool>{true, false, true, false, true, false}));
  EXPECT_EQ(ScreenKeyboard::Height(), 0);
}

TEST_F(ScreenKeyboardTest, EditingFollowsTheOptions) {
  KeyboardOptions options;
  options.autocorrection = false;
  options.placeholder = "jqw.kb.enterMessage";
  auto single = ScreenKeyboard::Open("", options);
  EXPECT_EQ(single->Options().placeholder, "jqw.kb.enterMessage");
  EXPECT_FALSE(single->Options().autocorrection);
  // A single-line keyboard drops the line break and keeps the characters around it.
  ScreenKeyboard::TypeText("ab\nвё");
  EXPECT_EQ(single->Text(), "abвё");
  // The removed letter takes two bytes in UTF-8, so cutting a single byte would leave a broken
  // character.
  ScreenKeyboard::Backspace();
  EXPECT_EQ(single->Text(), "abв") << "backspace removes a whole character";
  single->Text("Team, ");
  ScreenKeyboard::TypeText("go");
  EXPECT_EQ(single->Text(), "Team, go");

  KeyboardOptions multi;
  multi.multiline = true;
  auto lines = ScreenKeyboard::Open("a", multi);
  EXPECT_EQ(single->Status(), KeyboardStatus::LostFocus) << "opening another keyboard replaces the first";
  // With multiline set, Enter adds a line break and the keyboard stays open, unlike in the test
  // above.
  ScreenKeyboard::PressEnter();
  ScreenKeyboard::TypeText("b");
  EXPECT_EQ(lines->Text(), "a\nb");
  EXPECT_TRUE(lines->Active());
  lines->Active(false);
  EXPECT_EQ(lines->Status(), KeyboardStatus::Canceled);
  // No keyboard is open now, so the typed text goes nowhere.
  ScreenKeyboard::TypeText("lost");
  EXPECT_EQ(lines->Text(), "a\nb");
}

}  // namespace
}  // namespace engine
