/*
 * Feeds markup strings to ParseRichText and checks the runs that come back, both by their style
 * fields and by PlainText, which joins the text of the runs. The second argument is the base size,
 * which applies outside size tags and is what a percentage is taken of. EscapeRichText is checked
 * as a round trip: escaped text must parse back to itself and pick up no link, sprite or colour.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RichTextTest, TagsBecomeStyledRuns) {
  const RichText rich = ParseRichText(
      "a<b>b</b><size=20>c</size><size='30'>d</size><size=50%>e</size>"
      "<color=#FF0000>f</color><color=#00FF0080>g</color><color='#0000FF'>h</color><color=yellow>i</color>",
      10);
  // Each letter has its own style, so nine letters give nine runs. The indexes below rely on this
  // count, hence the assert.
  ASSERT_EQ(rich.runs.size(), 9u);
  EXPECT_EQ(rich.PlainText(), "abcdefghi");
  EXPECT_FALSE(rich.runs[0].bold);
  EXPECT_TRUE(rich.runs[1].bold);
  EXPECT_FLOAT_EQ(rich.runs[2].size, 20);
  EXPECT_FLOAT_EQ(rich.runs[3].size, 30);
  // 50% of the base size 10.
  EXPECT_FLOAT_EQ(rich.runs[4].size, 5);
  EXPECT_FLOAT_EQ(rich.runs[0].size, 10);
  EXPECT_EQ(rich.runs[5].color, Color::Red());
  ASSERT_TRUE(rich.runs[6].color);
  // The fourth hex pair is alpha: 80 is 128 of 255.
  EXPECT_NEAR(rich.runs[6].color->a, 128.0f / 255.0f, 1e-6);
  EXPECT_EQ(rich.runs[7].color, Color::Blue());
  EXPECT_EQ(rich.runs[8].color, Color::Yellow());
}

TEST(RichTextTest, NestingLinksSpritesAlignAndPosition) {
  const RichText rich = ParseRichText(
      "<color=red>x<color=blue>y</color>z</color><link=p1>Bob</link><sprite name=star>"
      "<sprite name=\"moon\"><align=\"center\">c</align><pos=50%>q",
      12);
  // Three colour runs, the link, two sprites, then "c" and "q". A sprite takes a run of its own
  // but adds nothing to PlainText.
  ASSERT_EQ(rich.runs.size(), 8u);
  EXPECT_EQ(rich.runs[0].color, Color::Red());
  EXPECT_EQ(rich.runs[1].color, Color::Blue());
  EXPECT_EQ(rich.runs[2].color, Color::Red());
  EXPECT_EQ(rich.runs[3].link, "p1");
  EXPECT_EQ(rich.runs[3].text, "Bob");
  EXPECT_EQ(rich.runs[4].sprite, "star");
  EXPECT_EQ(rich.runs[5].sprite, "moon");
  EXPECT_EQ(rich.runs[6].align, RichTextAlign::Center);
  ASSERT_TRUE(rich.runs[7].pos);
  // A percentage is kept as a fraction. Without the percent sign, as in "<pos=5>" below, the tag
  // is not accepted and stays text.
  EXPECT_FLOAT_EQ(*rich.runs[7].pos, 0.5f);
  EXPECT_EQ(rich.PlainText(), "xyzBobcq");
}

TEST(RichTextTest, UnknownOrBrokenTagsAreShownAsWritten) {
  const char* cases[] = {
      "<i>x</i>",   "<color=purple>x",  "<size=abc>x",     "a < b > c", "</b>",
      "<b",         "<sprite>",         "<link=>x",        "<<b>",      "<pos=5>",
      "<size=-3>x", "x</color></size>", "<color=#12345>x",
  };
  // Matches cases index by index. Only "<<b>" differs: its first bracket stays text while the
  // "<b>" after it still works as a tag.
  const char* shown[] = {
      "<i>x</i>",   "<color=purple>x",  "<size=abc>x",     "a < b > c", "</b>",
      "<b",         "<sprite>",         "<link=>x",        "<",         "<pos=5>",
      "<size=-3>x", "x</color></size>", "<color=#12345>x",
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(ParseRichText(cases[i], 10).PlainText(), shown[i]) << cases[i];
  }
  EXPECT_TRUE(ParseRichText("<<b>x", 10).runs.back().bold);
}

TEST(RichTextTest, NoParseRegionAndEscapeShowTextLiterally) {
  EXPECT_EQ(ParseRichText("<noparse><b>x</b></noparse>", 10).PlainText(), "<b>x</b>");
  EXPECT_EQ(ParseRichText("<NOPARSE><b>open", 10).PlainText(), "<b>open");
  // The second string holds the closing noparse tag, so wrapping text in a noparse pair without
  // treating that tag would end the literal region early.
  const std::string hostile[] = {
      "<link=evil>click</link>", "</noparse><b>bold</b>", "<noparse>", "<<<sprite name=x>>>", "plain",
      "Бк№© <color=red>",
  };
  for (const auto& text : hostile) {
    const RichText rich = ParseRichText(EscapeRichText(text), 10);
    EXPECT_EQ(rich.PlainText(), text);
    for (const auto& run : rich.runs) {
      EXPECT_TRUE(run.link.empty());
      EXPECT_FALSE(run.IsSprite());
      EXPECT_FALSE(run.color);
    }
  }
  // Escaped names stay literal inside a styled frame of the client's own.
  const RichText framed = ParseRichText("<color=red>" + EscapeRichText("</color>") + "</color>!", 10);
  // The escaped "</color>" must not close the red frame. It stays one red run, and the real
  // closing tag leaves "!" as the second.
  ASSERT_EQ(framed.runs.size(), 2u);
  EXPECT_EQ(framed.runs[0].text, "</color>");
  EXPECT_EQ(framed.runs[0].color, Color::Red());
}

}  // namespace
}  // namespace engine
