/*
 * Checks number formatting, face code unpacking, rarity indices, rich text wrappers and child
 * handling on game objects. The pure functions mostly run over tables of inputs and expected
 * results, with the input added to the failure message so that a broken row names itself. Two
 * groups need state around them: number formatting runs under a shared current culture, which a
 * fixture sets and gives back, and the child operations run while the fixture's TestDriver is
 * alive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/enums/GameExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TestDriver.h"
#include "engine/text/CultureInfo.h"
#include "engine/ui/RichText.h"
#include "toolkit/extensions/ExtensionMethods.h"

namespace {

using engine::GameObject;
using Rarity = JQW::Domain::Models::Enums::Rarity;

// Skips children marked destroyed, since they can still be listed until the driver steps; tests
// that look before a step compare these names instead of childCount().
std::vector<std::string> LiveNames(const GameObject& holder) {
  std::vector<std::string> names;
  for (GameObject* c : holder.Children()) {
    if (!c->IsDestroyed()) names.push_back(c->name());
  }
  return names;
}

// Pins the shared culture so that results don't depend on the machine. TearDown also runs after a
// failed assertion, so a culture changed inside a test doesn't leak into the next.
class PowerFormat : public ::testing::Test {
 protected:
  void SetUp() override { engine::CultureInfo::Current(engine::CultureInfo::EnUs()); }
  void TearDown() override { engine::CultureInfo::ResetCurrentToDevice(); }
};

// From 1000000 up, the value is divided by 1000 with the remainder cut off, grouped by apostrophes
// and given a suffix: 1234567 becomes 1234, shown as 1'234 and the letter. Large negative values
// don't switch, so -2000000 keeps its plain digits.
TEST_F(PowerFormat, LongFormSwitchesToGroupedThousandsAtOneMillion) {
  struct Case {
    std::int64_t power;
    const char* text;
  };
  const Case cases[] = {{0, "0"},
                        {-5, "-5"},
                        {999999, "999999"},
                        {1000000, "1'000\u043a"},
                        {1234567, "1'234\u043a"},
                        {987654321, "987'654\u043a"},
                        {-2000000, "-2000000"}};
  for (const Case& c : cases) EXPECT_EQ(ExtensionMethods::FormatPower(c.power), c.text) << c.power;
}

TEST_F(PowerFormat, SmallValuesFollowTheCurrentCultureWithoutGroups) {
  engine::CultureInfo::Current(engine::CultureInfo::RuRu());
  EXPECT_EQ(ExtensionMethods::FormatPower(std::int64_t{123456}), "123456");
}

// Rounding comes before the threshold: 999999.5 goes to the even 1000000 and takes the grouped
// form. 1e300 is held at the largest 64-bit integer, 9223372036854775807, whose last three digits
// are then cut off.
TEST_F(PowerFormat, DoubleFormRoundsTiesToEvenAndRejectsNonFinite) {
  struct Case {
    double power;
    const char* text;
  };
  const Case cases[] = {{2.5, "2"},
                        {3.5, "4"},
                        {-2.5, "-2"},
                        {999999.5, "1'000\u043a"},
                        {std::nan(""), "0"},
                        {std::numeric_limits<double>::infinity(), "0"},
                        {-std::numeric_limits<double>::infinity(), "0"},
                        {1e300, "9'223'372'036'854'775\u043a"}};
  for (const Case& c : cases) EXPECT_EQ(ExtensionMethods::FormatPower(c.power), c.text) << c.power;
}

TEST_F(PowerFormat, IntAndOptionalForms) {
  EXPECT_EQ(ExtensionMethods::FormatPower(std::optional<int>()), "0");
  EXPECT_EQ(ExtensionMethods::FormatPower(std::optional<int>(1500000)), "1'500\u043a");
  EXPECT_EQ(ExtensionMethods::FormatPower(-5), "-5");
}

// Bit widths from the lowest bit up are colour 3, nose 5, eyes 5, beard 4, hair 5, lips 5, oval 4.
// Beard and hair are stored one higher than their value, so a stored 0 reads as -1 and all ones
// read as 14 and 30. The record form reads four oval bits but the tuple form two, so 1 << 29 is
// oval 4 in one and 0 in the other. The sign bit is ignored, so -1 unpacks like 0x7FFFFFFF.
TEST(FaceCode, UnpacksRecordAndTupleForms) {
  struct Parts {
    int oval, lips, hair, beard, eyes, nose, color;
  };
  struct Case {
    std::int32_t pack;
    Parts record;
    int tupleOval;
  };
  const Case cases[] = {
      {0, {0, 0, -1, -1, 0, 0, 0}, 0},
      {0x7FFFFFFF, {15, 31, 30, 14, 31, 31, 7}, 3},
      {-1, {15, 31, 30, 14, 31, 31, 7}, 3},
      {1 << 29, {4, 0, -1, -1, 0, 0, 0}, 0},
      // colour 5, nose 9, eyes 17, beard stored 3, hair stored 1, lips 2, oval 1
      {5 | (9 << 3) | (17 << 8) | (3 << 13) | (1 << 17) | (2 << 22) | (1 << 27), {1, 2, 0, 2, 17, 9, 5}, 1},
  };
  for (const Case& c : cases) {
    // No expected value is 99, so a field that UnpackFace leaves unwritten fails its check.
    struct Face {
      int FaceOval = 99, FaceLips = 99, FaceHair = 99, FaceBeard = 99, FaceEyes = 99, FaceNose = 99,
          FaceColor = 99;
    } face;
    ExtensionMethods::UnpackFace(face, c.pack);
    EXPECT_EQ(face.FaceOval, c.record.oval) << c.pack;
    EXPECT_EQ(face.FaceLips, c.record.lips) << c.pack;
    EXPECT_EQ(face.FaceHair, c.record.hair) << c.pack;
    EXPECT_EQ(face.FaceBeard, c.record.beard) << c.pack;
    EXPECT_EQ(face.FaceEyes, c.record.eyes) << c.pack;
    EXPECT_EQ(face.FaceNose, c.record.nose) << c.pack;
    EXPECT_EQ(face.FaceColor, c.record.color) << c.pack;
    FaceTuple expected{c.tupleOval,   c.record.lips, c.record.hair, c.record.beard,
                       c.record.eyes, c.record.nose, c.record.color};
    EXPECT_EQ(ExtensionMethods::UnpackFace(c.pack), expected) << c.pack;
    EXPECT_EQ(ExtensionMethods::UnpackThisFace(c.pack), expected) << c.pack;
  }
}

// UnpackFace also accepts a type with setters named like the fields. The recorder drops the values
// and keeps the call order, which the record test can't see.
TEST(FaceCode, InterfaceFormWritesThroughSettersInOrder) {
  struct Recorder {
    std::vector<std::string> calls;
    void FaceOval(int) { calls.push_back("oval"); }
    void FaceLips(int) { calls.push_back("lips"); }
    void FaceHair(int) { calls.push_back("hair"); }
    void FaceBeard(int) { calls.push_back("beard"); }
    void FaceEyes(int) { calls.push_back("eyes"); }
    void FaceNose(int) { calls.push_back("nose"); }
    void FaceColor(int) { calls.push_back("colour"); }
  } recorder;
  ExtensionMethods::UnpackFace(recorder, 0);
  EXPECT_EQ(recorder.calls,
            (std::vector<std::string>{"oval", "lips", "hair", "beard", "eyes", "nose", "colour"}));
}

TEST(RarityIndex, TableAndRejectedValues) {
  const Rarity order[] = {Rarity::Gray,   Rarity::Green,    Rarity::Blue,      Rarity::Yellow,
                          Rarity::Violet, Rarity::Platinum, Rarity::Excellence};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(GameExtensions::ToIdx(order[i]), i);
  // Two rarities joined with | have no index, nor does zero: TryToIdx reports this as an empty
  // optional, ToIdx as an exception that names the number.
  for (Rarity bad : {Rarity::Gray | Rarity::Green, Rarity::Lvl15, Rarity::Empty, Rarity{0}}) {
    EXPECT_FALSE(GameExtensions::TryToIdx(bad).has_value());
    try {
      GameExtensions::ToIdx(bad);
      // Reached when ToIdx returns normally; without it a missing exception would pass unnoticed.
      ADD_FAILURE() << "no error for " << static_cast<int>(bad);
    } catch (const std::out_of_range& error) {
      EXPECT_NE(std::string(error.what()).find("rarity"), std::string::npos);
      EXPECT_NE(std::string(error.what()).find(std::to_string(static_cast<int>(bad))), std::string::npos);
    }
  }
}

TEST(RichTextWrappers, FormatsAndEscapesOutsideText) {
  // The alpha of 40 must not reach the tag: 255, 128, 0 gives FF8000 and nothing more.
  ZRTools::Utils::Color32 orange{255, 128, 0, 40};
  EXPECT_EQ(ExtensionMethods::GetUITextColorFormated("5", orange), "<color='#FF8000'>5</color>");
  EXPECT_EQ(ExtensionMethods::GetUIRichTextColorFormated("5", orange), "<color=#FF8000>5</color>");
  EXPECT_EQ(ExtensionMethods::GetUITextSizeFormated("x", 30), "<size='30'>x</size>");
  EXPECT_EQ(ExtensionMethods::GetUITextBoldFormated("x"), "<b>x</b>");
  EXPECT_EQ(ExtensionMethods::AddPrefix("10", '+'), "+10");
  EXPECT_EQ(ExtensionMethods::AddPostfix("10", "%"), "10%");

  // Another player's name with tags of its own shows literally inside the wrapper.
  const std::string name = "<color=red>Boss</b>";
  // ExternalText gets the name escaped before the bold tags go round it, so parsing the result
  // gives back the name with its own tags as plain letters.
  std::string shown = ExtensionMethods::GetUITextBoldFormated(ExternalText{name});
  EXPECT_EQ(shown, "<b>" + engine::EscapeRichText(name) + "</b>");
  EXPECT_EQ(engine::ParseRichText(shown, 20).PlainText(), name);
}

class ChildOperations : public ::testing::Test {
 protected:
  engine::TestDriver driver;
};

TEST_F(ChildOperations, AddChildPlacesAtLocalOrigin) {
  GameObject* holder = GameObject::Create("Holder");
  holder->localPosition({5, 5, 0});
  // To keep its world scale of 3 under this holder, the loose object needs the local scale 1.5,
  // 1.5, 3.
  holder->localScale({2, 2, 1});
  GameObject* loose = GameObject::Create("Loose");
  loose->localPosition({1, 2, 3});
  loose->localScale({3, 3, 3});
  EXPECT_EQ(ExtensionMethods::AddChild(*holder, *loose), loose);
  EXPECT_EQ(loose->parent(), holder);
  EXPECT_EQ(loose->localPosition(), (engine::Vector3{0, 0, 0}));
  // The world scale was kept during the move, so the local one changed; it is not reset.
  EXPECT_NE(loose->localScale(), engine::Vector3::one());

  GameObject* named = ExtensionMethods::AddChild(*holder, std::string("Named"));
  EXPECT_EQ(named->parent(), holder);
  EXPECT_EQ(named->name(), "Named");

  // The template sets its root to scale 4, yet the copy must end at one: a new copy has its scale
  // reset, unlike a moved object.
  engine::Template row("Row", [](GameObject& root) { root.localScale({4, 4, 4}); });
  GameObject* copy = ExtensionMethods::AddChild(*holder, row);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), holder);
  EXPECT_EQ(copy->localScale(), engine::Vector3::one());
  EXPECT_EQ(copy->localPosition(), (engine::Vector3{0, 0, 0}));

  EXPECT_EQ(ExtensionMethods::AddChild(*holder, engine::Template("Missing/Template")), nullptr);
}

// The keep list is split at commas without trimming: "Keep, B" names Keep and " B" with a leading
// space, so child B is removed.
TEST_F(ChildOperations, RemoveChildrenKeepsExactNamesOnly) {
  struct Case {
    const char* keep;
    std::vector<std::string> left;
  };
  const Case cases[] = {{"Keep", {"Keep"}}, {"Keep, B", {"Keep"}}, {"Keep,B", {"Keep", "B"}}};
  for (const Case& c : cases) {
    GameObject* holder = GameObject::Create("Holder");
    for (const char* name : {"A", "Keep", "B"}) GameObject::Create(name, holder);
    ExtensionMethods::RemoveChildren(*holder, c.keep);
    EXPECT_EQ(LiveNames(*holder), c.left) << c.keep;
  }
}

TEST_F(ChildOperations, RemoveAndClearChildren) {
  GameObject* holder = GameObject::Create("Holder");
  GameObject* a = GameObject::Create("A", holder);
  GameObject::Create("Deep", a);
  GameObject* other = GameObject::Create("Other");

  EXPECT_EQ(ExtensionMethods::RemoveChild(*holder, "Nobody"), nullptr);
  EXPECT_EQ(LiveNames(*holder), (std::vector<std::string>{"A"}));

  // A slash path reaches below the direct children. The handle turns false on removal, before any
  // driver step.
  engine::Handle<GameObject> deep = holder->Find("A/Deep");
  EXPECT_EQ(ExtensionMethods::RemoveChild(*holder, "A/Deep"), deep.Get());
  EXPECT_FALSE(deep);

  ExtensionMethods::RemoveChild(*holder, other);  // not under the holder
  ExtensionMethods::RemoveChild(*holder, nullptr);
  EXPECT_FALSE(other->IsDestroyed());

  GameObject::Create("B", holder);
  ExtensionMethods::HideChildren(*holder);
  for (GameObject* c : holder->Children()) EXPECT_FALSE(c->activeSelf());
  ExtensionMethods::ClearChilds(*holder);
  EXPECT_TRUE(LiveNames(*holder).empty());
  driver.Step();
  EXPECT_EQ(holder->childCount(), 0);
}

TEST_F(ChildOperations, BoundsFallBackToTheUnitBox) {
  GameObject* holder = GameObject::Create("Holder");
  // With no such child, the box spans 0 to 1 on each axis instead of being empty.
  Bounds box = ExtensionMethods::GetBounds(*holder, "missing");
  EXPECT_EQ(box.center, (engine::Vector3{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(box.size, engine::Vector3::one());
}

}  // namespace
