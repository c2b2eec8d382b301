/*
 * Checks the match history from the list down to a single row, and the sizing of the older history
 * page. The fixture builds on RoomsClientTest: HistoryRows opens the matches page and waits for
 * the six rows of the prepared history, while NewRow makes a lone row that a test fills through
 * SetData. The scores are compared with their colour markup, so one string covers the order of the
 * goals, the shoot-out mark and the result. The tap test follows a click through to the request
 * sent and the popup opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/types/DateTime.h"
#include "engine/ui/Screen.h"
#include "matches/attack/AttackTeamPopup.h"
#include "matches/pages/MatchStyle.h"
#include "matches/renderers/MatchBattleHistoryItemRenderer.h"
#include "matches/views/MatchesHistoryView.h"
#include "matches/views/MatchesSizer.h"
#include "engine/ui/RichText.h"
#include "tests/matches/rooms/RoomsTestSupport.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"

namespace matches_test {
namespace {

using Tamvire::Game::Views::MatchesHistoryView;
using Tamvire::Game::Views::MatchesSizer;
using Tamvire::Game::Views::Renderers::MatchBattleHistoryItemRenderer;
using Dto = MatchBattleHistoryItemRenderer::MatchHistoryDto;
using Club = MatchBattleHistoryItemRenderer::MatchPlayerHistoryDto;

// The row takes the club with this user id as the viewer's own, and its goals are written on the
// left of the score.
constexpr const char* kMe = "5d6e7f80-91a2-4b3c-8d4e-5f60718293a4";

std::string Green(const std::string& text) { return "<color='#36E045'>" + text + "</color>"; }
// The colour of every result that is not a win: a loss, a draw or a score with a count missing.
std::string Block(const std::string& text) { return "<color='#FC0000'>" + text + "</color>"; }

class HistoryRowTest : public RoomsClientTest {
 protected:
  // One test pins the time zone, which is static state, so it is cleared after each test to keep
  // it from reaching the next.
  void TearDown() override { engine::DateTime::SetZone(nullptr); }

  std::vector<MatchBattleHistoryItemRenderer*> HistoryRows() {
    OpenMatches();
    auto* history = engine::GameObject::FindObjectOfType<MatchesHistoryView>(true);
    EXPECT_NE(history, nullptr);
    // ASSERT macros cannot be used in a function that returns a value. The empty list makes the
    // caller's own size check stop the test instead.
    if (!history) return {};
    EXPECT_TRUE(Run([&] { return history->Rows().size() == 6; }, 300)) << history->Rows().size();
    return history->Rows();
  }
  MatchBattleHistoryItemRenderer* NewRow() {
    engine::GameObject* row =
        engine::Instantiate(engine::Template(std::string(Tamvire::Game::Views::Pages::MatchStyle::HistoryRowTemplate)),
                            &page->gameObject())
            .Get();
    return row ? row->GetComponent<MatchBattleHistoryItemRenderer>() : nullptr;
  }
  // Reads the value from the logo's modified material, the one that carries the colour change. -1
  // stands for a missing material and matches none of the expected values.
  static float Hue(MatchBattleHistoryItemRenderer& row) {
    auto material = row._logoImage->ModifiedMaterial();
    return material ? material->GetFloat("_Hue", -1) : -1;
  }
  static float Saturation(MatchBattleHistoryItemRenderer& row) {
    auto material = row._logoImage->ModifiedMaterial();
    return material ? material->GetFloat("_Saturation", -1) : -1;
  }
};

// The stand-in's history: the viewer first or second, a shoot-out win, a
// loss after a shoot-out, a draw, absent goals; a record with one club gets
// no row.
TEST_F(HistoryRowTest, TheRowsShowTheViewersScoreFirstColouredByTheGoals) {
  const auto rows = HistoryRows();
  ASSERT_EQ(rows.size(), 6u);
  const struct {
    const char* rival;
    std::string score;
  } expected[] = {
      {"Polar Bears", Green("3:2Б")},    // viewer second, won the shoot-out
      {"Harbour Seals", Block("0:2")},   // lost
      {"Storm Hawks", Block("2:2")},     // a draw
      {"<b>Red</b> Foxes", Green("3:1")},
      {"Quiet Lynx", Block(":")},        // no goals sent
      {"Night Owls", Block("2:3Б")},     // viewer second, undated, lost the shoot-out
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(expected[i].rival);
    // The name goes through the same escaping as in the row, so tags inside a club's name are
    // compared as plain text.
    EXPECT_EQ(Text(rows[i]->_teamName.Get()), engine::EscapeRichText(expected[i].rival));
    EXPECT_EQ(Text(rows[i]->_score.Get()), expected[i].score);
  }
  EXPECT_EQ(Text(rows[3]->_teamName.Get()), engine::EscapeRichText("<b>Red</b> Foxes")) << "another player's markup is shown";
  EXPECT_NE(Text(rows[0]->_time.Get()), "");
  EXPECT_EQ(Text(rows[5]->_time.Get()), "") << "no start time, no time";
  EXPECT_FLOAT_EQ(Hue(*rows[3]), 0.55f);
  EXPECT_FLOAT_EQ(Saturation(*rows[3]), 0.8f);
  EXPECT_FLOAT_EQ(Hue(*rows[0]), 0.3f);
}

TEST_F(HistoryRowTest, TheTimeIsLocalDayMonthAndTheAbsentLogoColoursKeepTheLastOnes) {
  // With a fixed offset of three hours, 11:07 UTC becomes 14:07 on any machine. Day and month are
  // written without leading zeros, so 5 March is "5.3".
  engine::DateTime::SetFixedZone(engine::TimeSpan(3, 0, 0));
  MatchBattleHistoryItemRenderer* row = NewRow();
  ASSERT_NE(row, nullptr);
  Dto dto;
  dto.StartTime = engine::DateTime(2026, 3, 5, 11, 7, 0, 0, engine::DateTimeKind::Utc);
  Club rival;
  rival.UserId = engine::Guid::Parse("6b7c8d9e-0000-4000-8000-0000000000aa");
  rival.TeamName = "Rival";
  rival.Goals = 1;
  rival.LogoId = 4;
  rival.LogoColor = 0.25f;
  rival.LogoSaturation = 0.4f;
  Club mine;
  mine.UserId = engine::Guid::Parse(kMe);
  mine.Goals = 4;
  // The viewer's club stands second on purpose: the score must still read 4:1, with the viewer's
  // goals first.
  dto.Players = {rival, mine};
  row->SetData(dto);
  EXPECT_EQ(Text(row->_time.Get()), "5.3  14:07");
  EXPECT_EQ(Text(row->_score.Get()), Green("4:1"));
  EXPECT_FLOAT_EQ(Hue(*row), 0.25f);

  // The same row for a record without colours keeps the logo's colours.
  dto.Players[0].LogoColor.reset();
  dto.Players[0].LogoSaturation.reset();
  dto.Players[0].Goals.reset();
  row->SetData(dto);
  EXPECT_FLOAT_EQ(Hue(*row), 0.25f);
  EXPECT_FLOAT_EQ(Saturation(*row), 0.4f);
  // The missing count leaves its side of the colon blank, and four goals against an unknown number
  // do not colour the row as a win.
  EXPECT_EQ(Text(row->_score.Get()), Block("4:")) << "one count missing: no win";

  Dto lone;
  lone.Players = {mine};
  EXPECT_FALSE(MatchBattleHistoryItemRenderer::CanShow(lone));
  row->SetData(lone);  // no read past the list
  // The row still held "4:" from the previous record, so a record it cannot show has to blank the
  // score.
  EXPECT_EQ(Text(row->_score.Get()), "");
}

// A tap on the row of a match the viewer played second opens the card of
// the first club.
TEST_F(HistoryRowTest, ATapOpensTheRivalsCardWhicheverEntryHeIs) {
  const auto rows = HistoryRows();
  ASSERT_EQ(rows.size(), 6u);
  RunSeconds(0.5);
  // Dropping the requests recorded so far means that the one read by front() below was sent after
  // the tap.
  client.Peer().ClearRequests();
  Click(rows[0]->gameObject());
  ASSERT_TRUE(RunUntilSent("Club/GetEnemyTeamDetails"));
  const auto asked = client.Peer().Requests("Club/GetEnemyTeamDetails").front();
  // Body and query are searched together, so the test does not depend on which of them carries the
  // id.
  EXPECT_NE((asked.body + asked.query).find("6b7c8d9e-0000-4000-8000-000000000013"), std::string::npos)
      << asked.body << asked.query;
  ASSERT_TRUE(Run([&] { return dynamic_cast<Tamvire::Game::Popups::AttackTeamPopup*>(Front()) != nullptr; }, 600))
      << "the other-team card";
}

TEST(MatchesSizerTest, TheShareFollowsTheScreensShape) {
  // The share depends on height divided by width: 1920 / 1080 is about 1.78 and gives 0.7, 1280 /
  // 960 is about 1.33 and gives 0.62. The middle share of 0.65 holds at 1.4 and still at 1.5,
  // while 1.55 already gets 0.7.
  EXPECT_FLOAT_EQ(MatchesSizer::Factor(1080, 1920), 0.7f);
  EXPECT_FLOAT_EQ(MatchesSizer::Factor(960, 1280), 0.62f);
  EXPECT_FLOAT_EQ(MatchesSizer::Factor(1.4f), 0.65f);
  EXPECT_FLOAT_EQ(MatchesSizer::Factor(1.55f), 0.7f);
  EXPECT_FLOAT_EQ(MatchesSizer::Factor(1000, 1500), 0.65f);
}

// The older history page's list hangs 50 above its area and reaches the
// screen's share of the area down.
TEST_F(HistoryRowTest, TheHistoryPagesListIsSizedWhenItStarts) {
  Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::MatchesHistory);
  RunSeconds(0.3);
  auto* sizer = engine::GameObject::FindObjectOfType<MatchesSizer>(true);
  ASSERT_NE(sizer, nullptr);
  // Both markers are converted into the local space of objectTransform before subtracting, so the
  // height does not depend on the scale on screen.
  const float height = sizer->objectTransform->InverseTransformPoint(sizer->objectUp->position()).y -
                       sizer->objectTransform->InverseTransformPoint(sizer->objectDown->position()).y;
  ASSERT_GT(height, 0);
  const float factor = MatchesSizer::Factor(engine::Screen::width(), engine::Screen::height());
  EXPECT_FLOAT_EQ(sizer->transformChange->offsetMax().y, 50);
  // The lower edge is measured downwards, hence the minus: a height of 1000 with a share of 0.7
  // would give -700.
  EXPECT_NEAR(sizer->transformChange->offsetMin().y, -height * factor, 0.5f);
}

}  // namespace
}  // namespace matches_test
