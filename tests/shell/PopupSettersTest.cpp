/*
 * Checks the chained setters of a popup directly on its controls, without a popup manager. The
 * fixture builds a popup by hand and presses its buttons through their click handlers, so
 * callbacks run by the same route as a click. Further tests cover the callbacks for the seconds
 * tick, which arrive over the global event bus, and a custom popup that takes data and callbacks
 * but throws for the text setters tried here.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "shell/popups/CustomBasePopup.h"
#include "tests/shell/PopupsFixture.h"
#include "toolkit/widgets/TextIconControl.h"

namespace shell_test {
namespace {

using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Popups::CustomBasePopup;
using Tamvire::Game::Popups::IPopup;
using Tamvire::Game::Popups::PopupNotImplemented;
using PopupType = Tamvire::Game::PopupType;
using TextIconControl = Tamvire::Game::UI::Components::TextIconControl;

// A popup with every plain control and two text-icon controls.
struct SettersFixture {
  SettersFixture() {
    auto* root = engine::GameObject::Create("Popup");
    popup = root->AddComponent<BasePopup>();
    auto& c = popup->_basePopupControls;
    // Gives the button a child label, since the label test looks the text up among the button's
    // children.
    auto button = [&](const char* name) {
      auto* b = engine::GameObject::Create(name, root)->AddComponent<engine::Button>();
      engine::GameObject::Create("Label", &b->gameObject())->AddComponent<engine::Label>();
      b->onClick().AddListener([this, name] { presses.push_back(name); });
      return b;
    };
    c.noButton = button("No");
    c.yesButton = button("Yes");
    c.yesButtonAlt = button("YesAlt");
    c.title = engine::GameObject::Create("Title", root)->AddComponent<engine::Label>();
    c.winTextField = engine::GameObject::Create("Win", root)->AddComponent<engine::Label>();
    // The order fixes the indexes, Coins 0 and Gold 1, while the visibility setter finds a control
    // by its object name.
    for (const char* name : {"Coins", "Gold"}) {
      auto* control = engine::GameObject::Create(name, root)->AddComponent<TextIconControl>();
      control->_label = engine::GameObject::Create("Label", &control->gameObject())->AddComponent<engine::Label>();
      c.controls.emplace_back(control);
    }
  }
  // The index is not checked; with this fixture it must be 0 or 1.
  std::string Text(int control) const { return popup->_basePopupControls.controls[control]->_label->text(); }
  // The name must be one of the button objects built above, because the result of the search is
  // used without a null check.
  void Press(const char* name) {
    popup->gameObject().Find(name)->GetComponent<engine::Button>()->OnPointerClick(nullptr);
  }

  engine::TestDriver driver;
  BasePopup* popup = nullptr;
  std::vector<std::string> presses;
};

TEST(PopupSettersTest, CallbacksFollowButtonVisibilityAndAccumulate) {
  SettersFixture f;
  std::vector<std::string> calls;
  // Hiding comes first because visibility decides which yes button SetCallbacks connects. Here yes
  // is hidden and the alternative shown. The second SetCallbacks passes no cancel callback, and
  // the one from the first call remains.
  f.popup->HideButtons(true, false)
      .SetCallbacks([&] { calls.push_back("apply1"); }, [&] { calls.push_back("cancel"); })
      .SetCallbacks([&] { calls.push_back("apply2"); });
  f.Press("Yes");
  f.Press("YesAlt");
  f.Press("No");
  EXPECT_EQ(calls, (std::vector<std::string>{"apply1", "apply2", "cancel"}))
      << "the hidden yes button gets no callback; the alternative one gets both, in order";
  // Disposing detaches the callbacks; the button itself can still be pressed.
  f.popup->Dispose();
  calls.clear();
  f.Press("YesAlt");
  EXPECT_TRUE(calls.empty());
}

TEST(PopupSettersTest, TextsAndControls) {
  SettersFixture f;
  const struct {
    const char* text;
    const char* written;
  } scores[] = {{"3:1", "3 : 1"}, {"10", "10"}, {"10:2", "10:2"}};
  // Of these scores 3:1 gains spaces around the colon, while 10, which has no colon, and the
  // longer 10:2 are written as given.
  for (const auto& row : scores) {
    f.popup->SetWinText(row.text, false);
    EXPECT_EQ(f.popup->_basePopupControls.winTextField->text(), row.written);
  }
  // One value more than there are controls: the third is dropped without an error.
  const std::vector<std::string> three{"1", "2", "3"};
  f.popup->SetTextIconControls(std::span<const std::string>(three));
  EXPECT_EQ(f.Text(0), "1");
  EXPECT_EQ(f.Text(1), "2");
  const std::vector<int> one{7};
  f.popup->SetTextIconControls(std::span<const int>(one)).SetVisibilityTextIconControl("Gold", false);
  EXPECT_EQ(f.Text(0), "7");
  EXPECT_EQ(f.Text(1), "2") << "fewer values leave the other controls as they were";
  EXPECT_FALSE(f.popup->_basePopupControls.controls[1]->gameObject().activeSelf());

  auto* yesLabel = f.popup->gameObject().Find("Yes")->GetComponentInChildren<engine::Label>();
  yesLabel->text("keep");
  // The empty first argument means the yes label is left alone, not blanked.
  f.popup->SetButtonLabels({}, "close", false);
  EXPECT_EQ(yesLabel->text(), "keep");

  // Values 0 to 8 are the nine anchors and are taken over as they are; 9 lies outside the range
  // and falls back to the centre.
  for (int align = 0; align <= 9; ++align) {
    f.popup->SetTitleAlign(static_cast<engine::TextAnchor>(align));
    EXPECT_EQ(f.popup->_basePopupControls.title->alignment(),
              align <= 8 ? static_cast<engine::TextAnchor>(align) : engine::TextAnchor::MiddleCenter);
  }
  EXPECT_THROW(f.popup->InjectController(nullptr), PopupNotImplemented);
}

TEST(PopupSettersTest, TickCallbacks) {
  SettersFixture f;
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  int seconds = 0;
  f.popup->SetSecondsTickUpdate([&](IPopup&) { ++seconds; });
  // A second callback is refused with an exception instead of replacing or joining the first, so
  // the count after one event is 1.
  EXPECT_THROW(f.popup->SetSecondsTickUpdate([](IPopup&) {}), std::logic_error);
  bus.Call("tikTakEventSecond");
  EXPECT_EQ(seconds, 1) << "the first callback stays";
  engine::Destroy(&f.popup->gameObject());
  // The destroyed popup must have left the bus after this step, or the next event would raise the
  // count to 2.
  f.driver.Step();
  bus.Call("tikTakEventSecond");
  EXPECT_EQ(seconds, 1);
  // The fixture has no destructor that empties the shared bus, so the test does it.
  bus.Clear();
}

TEST(PopupSettersTest, CustomBasePopupKeepsOnlyDataAndCallbacks) {
  engine::TestDriver driver;
  auto* popup = engine::GameObject::Create("Custom")->AddComponent<CustomBasePopup>();
  int applied = 0;
  popup->InjectController(nullptr).SetCallbacks([&] { ++applied; }).SetData(5);
  popup->OnApply();
  // Closing does not run the apply callback, so the count stays at 1.
  popup->OnClose();
  EXPECT_EQ(applied, 1);
  // Caught by hand because the message is checked as well: it carries the name of the refused
  // method.
  try {
    popup->SetTitle("x");
    FAIL();
  } catch (const PopupNotImplemented& error) {
    EXPECT_STREQ(error.what(), "SetTitle");
  }
  EXPECT_THROW(popup->SetWinText("x"), PopupNotImplemented);
  // Disposal drops both the callback and the stored data, which the three lines below confirm.
  popup->Dispose();
  popup->OnApply();
  EXPECT_EQ(applied, 1);
  EXPECT_FALSE(popup->GetData().has_value());
}

}  // namespace
}  // namespace shell_test
