#include <gtest/gtest.h>

#include <memory>

#include "UiFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TtfTextMeasurer.h"

namespace engine {
namespace {

using testing::UiFixture;

class LabelTest : public UiFixture {
 protected:
  Label* MakeLabel(const std::string& text, Vector2 size, float fontSize = 20) {
    RectTransform* rect = Make("Label", nullptr, size);
    auto* label = rect->gameObject().AddComponent<Label>();
    label->fontSize(fontSize);
    label->text(text);
    return label;
  }
};

// With the fixed measurer a 20 pt character is 10 px wide and a line 24 px high.
TEST_F(LabelTest, PreferredSizesWrappingAlignmentAndTruncation) {
  Label* label = MakeLabel("aaaa bbbb cccc", {85, 100});
  // Fourteen characters of 10 px on one line; the preferred width takes no account of the 85 px
  // box.
  EXPECT_FLOAT_EQ(label->preferredWidth(), 140);
  EXPECT_FLOAT_EQ(label->preferredHeight(), 72);  // "aaaa bbbb" does not fit 85 px: three lines
  ASSERT_EQ(label->Layout().lines.size(), 3u);
  label->alignment(TextAnchor::LowerRight);
  const auto& line = label->Layout().lines.back();
  // The last line holds four characters, 40 px, and is pushed to the right edge at 85. Its y is
  // the line's top counted from the top of the box: 100 - 24 = 76.
  EXPECT_FLOAT_EQ(line.pieces.front().x, 85 - 40);
  EXPECT_FLOAT_EQ(line.y, 100 - 24);

  // At 85 px this wraps into five lines, 120 px in all, which is more than the box height of 100.
  label->text("one two three four five six seven");
  label->verticalOverflow(Label::VerticalWrapMode::Truncate);
  EXPECT_TRUE(label->Layout().truncated);
  EXPECT_LE(label->Layout().height, 100);
  label->horizontalOverflow(Label::HorizontalWrapMode::Overflow);
  EXPECT_EQ(label->Layout().lines.size(), 1u);

  // Five characters fit into 50 px, so twelve break into 5, 5 and 2.
  Label* longWord = MakeLabel("abcdefghijkl", {50, 200});
  EXPECT_EQ(longWord->Layout().lines.size(), 3u);  // broken between characters
  // The empty line between the two breaks counts as a line of its own.
  Label* lines = MakeLabel("a\n\nb", {200, 200});
  EXPECT_EQ(lines->Layout().lines.size(), 3u);
}

TEST_F(LabelTest, BestFitPicksTheLargestSizeThatFits) {
  Label* label = MakeLabel("abcdefghij", {100, 30}, 40);
  label->resizeTextForBestFit(true);
  label->resizeTextMinSize(8);
  label->resizeTextMaxSize(40);
  label->horizontalOverflow(Label::HorizontalWrapMode::Overflow);
  EXPECT_FLOAT_EQ(label->ShownFontSize(), 20);  // ten characters of 10 px fill 100 px
  label->text("ab");
  // Two characters would fit at any allowed size, so the height decides: 30 / 1.2 = 25.
  EXPECT_FLOAT_EQ(label->ShownFontSize(), 25);  // now the 30 px height (1.2 per point) limits it
}

TEST_F(LabelTest, LinkHitTestGivesIdAndVisibleText) {
  Label* label = MakeLabel("Hi <link=p7><b>Bob</b> X</link> and <sprite name=star> ok", {600, 100});
  label->alignment(TextAnchor::UpperLeft);
  const Rect area = label->rectTransform()->WorldRect();
  // Takes x from the label's left edge and a point 10 px below its top, which lies inside the
  // first 24 px line. World y grows upwards, hence the subtraction.
  auto at = [&](float x) { return Vector2{area.x + x, area.yMax() - 10}; };
  auto hit = label->FindLinkAt(at(45));  // the 'o' of "Bob": "Hi " is 30 px
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->id, "p7");
  // The link spans a bold and a normal piece; the text reported joins them and leaves the tags
  // out.
  EXPECT_EQ(hit->text, "Bob X");
  EXPECT_FALSE(label->FindLinkAt(at(5)));
  EXPECT_FALSE(label->FindLinkAt({area.x - 10, area.yMax() - 10}));
  // The sprite is a square as high as its line.
  float spriteWidth = 0;
  // Picks the sprite out of the line's pieces; the width stays 0 and fails the check if there is
  // none.
  for (const auto& piece : label->Layout().lines.front().pieces) {
    if (piece.sprite) spriteWidth = piece.width;
  }
  EXPECT_FLOAT_EQ(spriteWidth, 24);
}

// A line fits if its top plus its own 24 px stays within the height; spacing only moves the tops.
// With spacing 2 the tops are 0, 48 and 96: the second line ends at 72, the third at 120, over the
// limit of 100. With spacing 0 all three share the top 0 and fit into 50. The first line is kept
// even when it is too high itself, and the layout is then marked as truncated.
TEST(TextLayoutTest, TruncationMeasuresEachLineAtItsOwnHeightWhateverTheSpacing) {
  struct Case {
    float lineSpacing;
    float height;
    std::size_t lines;
    bool truncated;
  };
  // Three lines of 24 px (20 pt with the fixed measurer).
  const Case cases[] = {
      {1, 50, 2, true}, {2, 100, 2, true}, {0, 50, 3, false}, {0, 10, 1, true}, {1, 10, 1, true},
  };
  FixedTextMeasurer measurer;
  RichTextRun run;
  run.text = "a\nb\nc";
  run.size = 20;
  for (const Case& c : cases) {
    TextLayout::Settings settings;
    settings.width = 100;
    settings.height = c.height;
    settings.truncate = true;
    settings.lineSpacing = c.lineSpacing;
    const TextLayout layout = TextLayout::Build({run}, settings, measurer);
    EXPECT_EQ(layout.lines.size(), c.lines) << "spacing " << c.lineSpacing << ", height " << c.height;
    EXPECT_EQ(layout.truncated, c.truncated) << "spacing " << c.lineSpacing << ", height " << c.height;
  }
}

TEST_F(LabelTest, TextSizesAreClampedOnceAndEveryPieceKeepsTheSizeItWasMeasuredAt) {
  struct Case {
    const char* text;
    float fontSize;
    float laidOut;  // the size every piece is measured (and drawn) at
  };
  // The clamp applies to sizes from tags and to the label's own font size. A percentage refers to
  // the label's size, so 300% of 100 is 300, and a size of 0 is raised to 1.
  const Case cases[] = {
      {"<size=2000>ab</size>", 20, kMaxTextSize},
      {"<size=700>ab</size>", 20, kMaxTextSize},
      {"ab", 5000, kMaxTextSize},
      {"<size=300%>ab</size>", 100, 300},
      {"<size=0>ab</size>", 20, 1},
  };
  for (const Case& c : cases) {
    Label* label = MakeLabel(c.text, {4000, 4000}, c.fontSize);
    label->horizontalOverflow(Label::HorizontalWrapMode::Overflow);
    ASSERT_EQ(label->Layout().lines.size(), 1u) << c.text;
    const auto& pieces = label->Layout().lines.front().pieces;
    ASSERT_EQ(pieces.size(), 1u) << c.text;
    EXPECT_FLOAT_EQ(pieces[0].size, c.laidOut) << c.text;
    EXPECT_FLOAT_EQ(pieces[0].width, c.laidOut) << c.text;  // two characters of half the size
    EXPECT_FLOAT_EQ(label->Layout().lines.front().height, 1.2f * c.laidOut) << c.text;
  }
}

TEST(TtfTextMeasurerTest, DejaVuMeasuresLatinAndCyrillic) {
  TtfTextMeasurer measurer;
  ASSERT_TRUE(measurer.Ok());
  const float latin = measurer.Width("Hello", 20, false);
  EXPECT_GT(latin, 30);
  EXPECT_LT(latin, 80);
  EXPECT_GT(measurer.Width("Hello", 20, true), latin);
  // Compared within 2 px, as real glyph widths need not double exactly with the size.
  EXPECT_NEAR(measurer.Width("Hello", 40, false), 2 * latin, 2);
  // Beyond the largest size the metrics of the largest font scale on.
  EXPECT_FLOAT_EQ(measurer.Width("Hello", 2 * kMaxTextSize, false), 2 * measurer.Width("Hello", kMaxTextSize, false));
  for (const char* glyph : {"Б", "к", "№", "©"}) EXPECT_GT(measurer.Width(glyph, 20, false), 5) << glyph;
  EXPECT_GT(measurer.LineHeight(20, false), 20);
  EXPECT_EQ(measurer.Width("", 20, false), 0);

  // With no font to load the measurer still answers, giving a width of 0; Ok is how a caller
  // learns of it.
  TtfTextMeasurer missing("/nonexistent/font.ttf", "/nonexistent/bold.ttf");
  EXPECT_FALSE(missing.Ok());
  EXPECT_EQ(missing.Width("abc", 20, false), 0);
}

TEST(TtfTextMeasurerTest, MissingBoldFaceMeasuresWithTheRegularOne) {
  auto measurer = std::make_unique<TtfTextMeasurer>(TtfTextMeasurer::kRegularPath, "/nonexistent/bold.ttf");
  ASSERT_TRUE(measurer->Ok());
  // The regular face stands in for the bold one at both sizes, so asking for bold gives the same
  // width and line height.
  for (float size : {20.0f, 31.0f}) {
    EXPECT_FLOAT_EQ(measurer->Width("Hello", size, true), measurer->Width("Hello", size, false));
    EXPECT_FLOAT_EQ(measurer->LineHeight(size, true), measurer->LineHeight(size, false));
  }
  // Each font handle is closed once when the measurer goes.
  measurer.reset();
}

}  // namespace
}  // namespace engine
