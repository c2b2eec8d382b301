/*
 * Builds the dropdown widgets in code, without a layout asset, and drives them through taps,
 * direct handler calls and stepped frames. The tests share one pattern: wire the references, wake
 * the widget, fill its list, choose an entry, then compare the header, the list and the recorded
 * events. Event recorders are attached during setup, so a test can also prove that an action
 * raised nothing. Animated results are read only after enough simulated time has passed.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/widgets/AnimDropDown.h"
#include "toolkit/widgets/CustomDropDown.h"
#include "toolkit/widgets/LevelDropDown.h"
#include "toolkit/widgets/LevelDropDownItem.h"
#include "toolkit/widgets/StarsDropDown.h"
#include "toolkit/widgets/StarsDropDownItem.h"

namespace {

using Tamvire::Game::UI::ShellFacts;
using Tamvire::Game::Views::Renderers::CustomDropDown;

// The order matters: index 0 colours levels 1 to 5, index 1 levels 6 to 10 and index 2 levels 11
// to 15.
const ShellFacts::StudyColors kStudyColors = {engine::Color{254 / 255.0f, 201 / 255.0f, 43 / 255.0f, 1},
                                              engine::Color{252 / 255.0f, 0, 0, 1},
                                              engine::Color{146 / 255.0f, 33 / 255.0f, 197 / 255.0f, 1}};

// Holds the hierarchy for CustomDropDown. The pointers stay null until MakeCustom runs, so a test
// that builds another widget must not use them.
class DropDownsTest : public toolkit_test::WidgetFixture {
 protected:
  // The main button on the left; the list on the right with a screen-wide
  // closer behind four slots, 80 units apart from the top.
  CustomDropDown* MakeCustom() {
    // Wired before it wakes, as a layout is.
    engine::RectTransform* root = Make("Presets", nullptr, {1080, 1920});
    // While the root is inactive the component does not wake, which leaves time to fill in its
    // references below.
    root->gameObject().SetActive(false);
    main_ = Hittable("Main", root, {-300, 0}, {200, 80});
    engine::Button* mainButton = main_->gameObject().AddComponent<engine::Button>();
    auto* mainLabel = Make("Text", main_)->gameObject().AddComponent<engine::Label>();
    list_ = Make("List", root, {200, 480});
    // Created before the slots, so it is an earlier sibling and the slots lie in front of it and
    // receive their own taps.
    closer_ = Hittable("Closer", list_, {0, 0}, {1080, 1920});
    auto* dropDown = root->gameObject().AddComponent<CustomDropDown>();
    dropDown->_mainButton = mainButton;
    dropDown->_mainButtonLabel = mainLabel;
    dropDown->_list = &list_->gameObject();
    dropDown->_listRect = list_;
    dropDown->_globalCloser = closer_->gameObject().AddComponent<engine::Button>();
    for (int i = 0; i < CustomDropDown::kSlots; ++i) {
      // The slot centres are at y = 120, 40, -40 and -120, which places the list's middle between
      // slots 1 and 2.
      slots_[i] = Hittable("Slot" + std::to_string(i), list_, {0, 120.0f - 80.0f * i}, {200, 80});
      dropDown->_listButtons[i] = slots_[i]->gameObject().AddComponent<engine::Button>();
      dropDown->_listButtonsLabels[i] = Make("Text", slots_[i])->gameObject().AddComponent<engine::Label>();
    }
    // The list must be hidden before the root wakes, or it would start out open.
    list_->gameObject().SetActive(false);
    root->gameObject().SetActive(true);
    // Attached after waking, so events_ holds only what the test itself causes.
    dropDown->onValueChanged().AddListener([this](int v) { events_.push_back(v); });
    return dropDown;
  }

  std::string SlotText(CustomDropDown& d, int i) {
    return d._listButtonsLabels[i]->text();
  }

  engine::RectTransform* main_ = nullptr;
  engine::RectTransform* list_ = nullptr;
  engine::RectTransform* closer_ = nullptr;
  std::array<engine::RectTransform*, CustomDropDown::kSlots> slots_{};
  std::vector<int> events_;
};

TEST_F(DropDownsTest, CustomDropDownOpensAroundTheCurrentChoice) {
  CustomDropDown* dropDown = MakeCustom();
  // Proves that the widget woke with its references in place: the height was made 480 above and
  // the widget has replaced it.
  EXPECT_EQ(list_->sizeDelta().y, -160) << "set when it wakes";
  dropDown->AddOptions(std::vector<std::string>{"A", "B", "C"});
  EXPECT_EQ(dropDown->_mainButtonLabel->text(), "A");

  // One opening of the list: the value before it, the expected slot texts and list position, then
  // the slot to tap and the option index this must select.
  struct Case {
    int value;
    std::array<std::string, 4> slots;
    engine::Vector2 listPosition;
    int slotToChoose;
    int chosen;
  };
  // The current option is left out. Options before it end at slot 1 and options after it start at
  // slot 2, so slot 3 with value 0 means option 0 + 3 - 1 = 2, and slot 1 with value 2 means
  // option 2 + 1 - 2 = 1. With these three options the list's y is (value - 1) * 80.
  const Case cases[] = {
      {0, {"", "", "B", "C"}, {0, -80}, 3, 2},
      {1, {"", "A", "C", ""}, {0, 0}, 1, 0},
      {2, {"A", "B", "", ""}, {0, 80}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    dropDown->value(c.value);
    // Setting the value can itself raise an event, as when the second case moves from 2 to 1.
    // Clearing here leaves only the event from the tap.
    events_.clear();
    Tap(*main_);
    ASSERT_TRUE(list_->gameObject().activeSelf());
    EXPECT_EQ(list_->anchoredPosition(), c.listPosition);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(SlotText(*dropDown, i), c.slots[i]) << "slot " << i;
      // A slot without an option must be inactive, not just blank, so that it cannot be tapped.
      EXPECT_EQ(slots_[i]->gameObject().activeSelf(), !c.slots[i].empty()) << "slot " << i;
    }
    Tap(*slots_[c.slotToChoose]);
    EXPECT_EQ(dropDown->value(), c.chosen);
    EXPECT_EQ(events_, std::vector<int>{c.chosen});
    EXPECT_FALSE(list_->gameObject().activeSelf());
    EXPECT_EQ(dropDown->_mainButtonLabel->text(), dropDown->options()[c.chosen].text);
  }

  Tap(*main_);
  // The point lies outside the slots but inside the screen-wide closer, which closes the list
  // without choosing.
  Tap({1000, 1800});  // anywhere else: the closer behind the list
  EXPECT_FALSE(list_->gameObject().activeSelf());
}

TEST_F(DropDownsTest, CustomDropDownValueIsClampedAndRaisedOnlyOnChange) {
  CustomDropDown* dropDown = MakeCustom();
  // With no options the value stays 0 and no event is raised; the comparison with a single 2
  // further down would show an extra one.
  dropDown->value(1);
  EXPECT_EQ(dropDown->value(), 0) << "no options: nothing";
  dropDown->AddOptions(std::vector<std::string>{"A", "B", "C"});
  // Clamped to the last index: with three options 5 becomes 2. This is a change from 0, so it
  // raises one event with the clamped value.
  dropDown->value(5);
  EXPECT_EQ(dropDown->value(), 2);
  dropDown->value(2);
  EXPECT_EQ(events_, std::vector<int>{2});
  // Clearing takes the value from 2 back to 0 and blanks the header, yet raises no event.
  dropDown->ClearOptions();
  EXPECT_EQ(dropDown->value(), 0);
  EXPECT_EQ(dropDown->_mainButtonLabel->text(), "");
  EXPECT_EQ(events_, std::vector<int>{2});

  // The only option is also the current one, so nothing is left to offer and the four slots stay
  // inactive.
  dropDown->AddOptions(std::vector<std::string>{"A"});
  Tap(*main_);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(slots_[i]->gameObject().activeSelf()) << "only missing options";
}

// A header with five stars and an "any" label, and a list of rows built alike.
class StarsDropDownTest : public DropDownsTest {
 protected:
  // The parts that a header and a row have in common, so one builder serves both.
  struct Stars {
    std::vector<engine::Handle<engine::Image>> images;
    engine::Label* label;
  };

  // The five images share a holder and the label is the holder's sibling. The widget can therefore
  // swap stars for the label by toggling one object, and the tests reach that object as the parent
  // of images[0].
  static Stars AddStars(engine::GameObject& parent) {
    Stars stars;
    auto* holder = engine::RectTransform::Create("Stars", &parent);
    for (int i = 0; i < 5; ++i) {
      stars.images.emplace_back(engine::RectTransform::Create("Star" + std::to_string(i), &holder->gameObject())
                                    ->gameObject()
                                    .AddComponent<engine::Image>());
    }
    stars.label = engine::RectTransform::Create("Any", &parent)->gameObject().AddComponent<engine::Label>();
    return stars;
  }

  void SetUp() override {
    DropDownsTest::SetUp();
    gen_ = engine::Resources::LoadSprite("star_gen");
    exc_ = engine::Resources::LoadSprite("star_exc");
    engine::RectTransform* root = Make("Filter", nullptr, {300, 80});
    header_ = Stars(AddStars(root->gameObject()));
    content_ = Make("Content", nullptr, {300, 1000});
    dropDown_ = root->gameObject().AddComponent<StarsDropDown>();
    dropDown_->_starsSelected = header_.images;
    dropDown_->_label = header_.label;
    dropDown_->_starGen = gen_;
    dropDown_->_starExc = exc_;
    dropDown_->_content = content_;
    dropDown_->_contentGo = &content_->gameObject();
    dropDown_->_arrow = Make("Arrow", root)->gameObject().AddComponent<engine::Image>();
    // Local copies let the template below capture the sprites themselves. Naming the members in
    // the lambda would capture the fixture pointer instead.
    auto gen = gen_;
    auto exc = exc_;
    // Runs for a new row and must wire it completely, since the row's references point at objects
    // created in the same call.
    dropDown_->_itemPrefab = engine::Template("Row", [gen, exc](engine::GameObject& row) {
      row.AddComponent<engine::RectTransform>()->sizeDelta({300, 50});
      row.AddComponent<engine::Image>();
      Stars stars = AddStars(row);
      auto* item = row.AddComponent<StarsDropDownItem>();
      item->_stars = stars.images;
      item->_label = stars.label;
      item->_starGen = gen;
      item->_starExc = exc;
    });
    // The list starts closed, so the first header click opens it.
    content_->gameObject().SetActive(false);
    dropDown_->SelectedChanged.Add([this](int v) { selected_.push_back(v); });
  }

  // Counts the enabled flag of the images only; a hidden holder does not lower the result.
  static int Enabled(const std::vector<engine::Handle<engine::Image>>& stars) {
    int count = 0;
    for (const auto& star : stars) count += star->enabled() ? 1 : 0;
    return count;
  }

  std::shared_ptr<const engine::Sprite> gen_;
  std::shared_ptr<const engine::Sprite> exc_;
  Stars header_;
  engine::RectTransform* content_ = nullptr;
  StarsDropDown* dropDown_ = nullptr;
  std::vector<int> selected_;
};

// For normal levels the colour index is (level - 1) / 5 and the star count (level - 1) % 5 + 1.
// Level 7 gives index 1 and two stars; level 10 is still index 1 with five stars, and 11 starts
// index 2 with one. Excellence uses its own sprite in white, here with three stars for level 3.
TEST_F(StarsDropDownTest, StarRuleByLevelAndStyle) {
  ShellFacts::SetPlatinumStudyColors(kStudyColors);
  struct Case {
    int level;
    bool excellence;
    int stars;
    bool excellenceSprite;
    engine::Color color;
  };
  const Case cases[] = {
      {1, false, 1, false, kStudyColors[0]},  {5, false, 5, false, kStudyColors[0]},
      {6, false, 1, false, kStudyColors[1]},  {7, false, 2, false, kStudyColors[1]},
      {10, false, 5, false, kStudyColors[1]}, {11, false, 1, false, kStudyColors[2]},
      {15, false, 5, false, kStudyColors[2]}, {3, true, 3, true, engine::Color::White()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // A range of one level makes that level the selected one, so the header can be checked without
    // a click.
    dropDown_->CreateList(c.level, c.level, c.excellence);
    EXPECT_TRUE(header_.images[0]->gameObject().parent()->activeSelf());
    EXPECT_FALSE(header_.label->gameObject().activeSelf());
    EXPECT_EQ(Enabled(header_.images), c.stars);
    // Sprite and colour are checked on all five images, including those that are disabled for this
    // level.
    for (const auto& star : header_.images) {
      EXPECT_EQ(star->sprite(), c.excellenceSprite ? exc_ : gen_);
      EXPECT_EQ(star->color(), c.color);
    }
  }
  EXPECT_TRUE(selected_.empty()) << "building chooses without an event";

  // Level 0 stands for no restriction: the star holder is hidden and the label takes its place.
  dropDown_->CreateList(0, 0, false);
  EXPECT_FALSE(header_.images[0]->gameObject().parent()->activeSelf());
  EXPECT_TRUE(header_.label->gameObject().activeSelf());
  EXPECT_EQ(header_.label->text(), "Any");

  // Level 7 had the second study colour above, so white here shows that the colours are looked up
  // again when the list is built.
  ShellFacts::Reset();
  dropDown_->CreateList(7, 7, false);
  EXPECT_EQ(header_.images[0]->color(), engine::Color::White()) << "no shell colours: white";
}

TEST_F(StarsDropDownTest, HeaderClicksToggleTheListAndRowsChoose) {
  ShellFacts::SetPlatinumStudyColors(kStudyColors);
  int shown = 0;
  dropDown_->DropListShown.Add([&shown] { ++shown; });
  // Both ends of the range are included, so 0 to 15 makes 16 rows.
  dropDown_->CreateList(0, 15, false);
  driver_->Step(1);
  ASSERT_EQ(content_->gameObject().childCount(), 16);
  // A second call rebuilds the list. The frame after it lets the old rows disappear before the
  // count; if they stayed, there would be 31.
  dropDown_->CreateList(1, 15, false);
  driver_->Step(1);
  ASSERT_EQ(content_->gameObject().childCount(), 15) << "the old rows go";
  EXPECT_EQ(dropDown_->Selected(), 1);

  dropDown_->OnHeaderClick();
  EXPECT_TRUE(dropDown_->IsDropListShown());
  // The arrow's colour and mirroring are animated, so they are read after 0.3 s, while
  // IsDropListShown changes at once.
  Frames(1, 0.3);
  EXPECT_EQ(dropDown_->_arrow->color(), StarsDropDown::_yellow);
  EXPECT_EQ(dropDown_->_arrow->gameObject().localScale(), (engine::Vector3{-1, 1, 1}));
  dropDown_->OnHeaderClick();
  EXPECT_FALSE(dropDown_->IsDropListShown());
  EXPECT_EQ(shown, 2) << "raised on opening and on closing";

  dropDown_->OnHeaderClick();
  Frames(1);
  // The list starts at level 1, so child 6 is level 7, which shows (7 - 1) % 5 + 1 = 2 stars.
  auto* row = content_->gameObject().GetChild(6)->GetComponent<StarsDropDownItem>();
  EXPECT_EQ(row->Value(), 7);
  EXPECT_EQ(Enabled(row->_stars), 2);
  // The handler is called directly with no event data. One call must raise the event, repaint the
  // header and close the list.
  row->OnPointerClick(nullptr);
  EXPECT_EQ(selected_, std::vector<int>{7});
  EXPECT_EQ(Enabled(header_.images), 2);
  EXPECT_EQ(header_.images[0]->color(), kStudyColors[1]);
  EXPECT_FALSE(dropDown_->IsDropListShown());
  Frames(1, 0.3);
  EXPECT_EQ(dropDown_->_arrow->color(), StarsDropDown::_white);
  EXPECT_EQ(dropDown_->_arrow->gameObject().localScale(), engine::Vector3::one());
}

// Stored levels and shown levels differ by the subtraction: 11 to 20 appear as 1 to 10, while
// Selected and SelectedChanged keep reporting the stored number.
TEST_F(DropDownsTest, LevelDropDownShowsLevelsLessTheSubtractionAndReportsStoredLevels) {
  engine::RectTransform* root = Hittable("Levels", nullptr, {0, 800}, {300, 80});
  root->gameObject().SetActive(false);
  engine::RectTransform* content = Make("Content", nullptr, {300, 1000});
  auto* dropDown = root->gameObject().AddComponent<LevelDropDown>();
  dropDown->_headerButton = root->gameObject().AddComponent<engine::Button>();
  dropDown->_curValue = Make("Value", root)->gameObject().AddComponent<engine::Label>();
  dropDown->_content = content;
  dropDown->_contentGo = &content->gameObject();
  dropDown->_itemPrefab = engine::Template("Row", [](engine::GameObject& row) {
    row.AddComponent<engine::RectTransform>()->sizeDelta({300, 50});
    row.AddComponent<engine::Image>();
    auto* item = row.AddComponent<LevelDropDownItem>();
    item->_value = engine::RectTransform::Create("Text", &row)->gameObject().AddComponent<engine::Label>();
  });
  content->gameObject().SetActive(false);
  root->gameObject().SetActive(true);
  std::vector<int> chosen;
  dropDown->SelectedChanged.Add([&chosen](int v) { chosen.push_back(v); });

  // Must come before CreateList, because the row texts are written while the list is built.
  dropDown->SetSubtract(10);
  dropDown->CreateList(11, 20);
  EXPECT_TRUE(dropDown->IsCreated());
  EXPECT_EQ(dropDown->_curValue->text(), "Level 1");
  ASSERT_EQ(content->gameObject().childCount(), 10);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(content->gameObject().GetChild(i)->GetComponent<LevelDropDownItem>()->_value->text(),
              "Level " + std::to_string(i + 1));
  }
  // Unlike StarsDropDown, a second call here changes nothing: neither the rows nor the selection
  // follow the new range.
  dropDown->CreateList(1, 3);
  EXPECT_EQ(content->gameObject().childCount(), 10) << "built only once";
  EXPECT_EQ(dropDown->Selected(), 11);

  Tap(*root);
  EXPECT_TRUE(content->gameObject().activeSelf());
  // The rows keep the text they were built with, so child 2 still reads "Level 3" although it
  // stores 11 + 2 = 13. Only the header text is written afresh.
  dropDown->ClearSubtract();
  content->gameObject().GetChild(2)->GetComponent<LevelDropDownItem>()->OnPointerClick(nullptr);
  EXPECT_EQ(chosen, std::vector<int>{13});
  EXPECT_EQ(dropDown->_curValue->text(), "Level 13") << "later texts without the subtraction";
  EXPECT_EQ(content->gameObject().GetChild(2)->GetComponent<LevelDropDownItem>()->_value->text(), "Level 3");
  EXPECT_FALSE(content->gameObject().activeSelf());

  ZRTools::Localization::LocaleManager::Instance().CurrentLocaleType(ZRTools::Localization::LocaleType::RU);
  // The header text is composed when a value is selected, so this call picks up the language set
  // just before.
  dropDown->Selected(12);
  EXPECT_EQ(dropDown->_curValue->text(), "Уровень 12");
}

TEST_F(DropDownsTest, AnimDropDownGrowsOnceAfterItsFirstFrame) {
  engine::RectTransform* panel = Make("Panel", nullptr, {300, 0});
  panel->gameObject().AddComponent<AnimDropDown>()->_targetHeight = 400;
  // A full frame of 0.1 s must leave the size alone, so the time of the first frame does not count
  // towards the growth.
  Frames(1, 0.1);
  EXPECT_EQ(panel->sizeDelta(), (engine::Vector2{300, 0})) << "waits for the end of its first frame";
  Frames(1, 0.3);
  // The whole size is animated, not only the height: the width goes from 300 to 0 as the height
  // reaches _targetHeight.
  EXPECT_EQ(panel->sizeDelta(), (engine::Vector2{0, 400}));
}

}  // namespace
