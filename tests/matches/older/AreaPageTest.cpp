/*
 * Plays the older rink page against the harness's server and checks its clock, scores, points,
 * buttons and closing rules. SetUp opens the page by name and notes the time, and the tests then
 * let time run to chosen seconds and compare the page with the events due by then. The last test
 * skips the served match and hands the page its own period ends, placed around the current time,
 * to reach the closing and shootout cases directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/RichText.h"
#include "matches/coach/TacticBonusSelectorPopup.h"
#include "matches/older/AreaPage.h"
#include "tests/matches/rooms/RoomsTestSupport.h"
#include "toolkit/locale/LocaleManager.h"

namespace matches_test {
namespace {

using Tamvire::Game::OpenScreenRegistry;
using Tamvire::Game::PopupType;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Models::Area::AreaDataModel;
using Tamvire::Game::Models::Area::TypeAreaAction;
using Tamvire::Game::Views::Pages::AreaPage;
using ZRTools::Localization::LocaleManager;

std::string Locale(const std::string& key) { return LocaleManager::Instance().GetText(key); }

// The signed-in client with the older rink page opened by name from the
// stand-in's older match (three periods of 60 s from the moment it is served).
class AreaPageTest : public RoomsClientTest {
 protected:
  // The base SetUp comes first because it prepares the client that Run drives. The callback writes
  // to locals by reference, so it has to finish within this function, which the first Run waits
  // for. A fatal failure here keeps the test body from running, so tests can use area without
  // checking it.
  void SetUp() override {
    RoomsClientTest::SetUp();
    bool opened = false;
    std::string error;
    OpenScreenRegistry::Open(ScreenName::Page(NavigationPageTypes::Area), [&](const std::string& e) {
      error = e;
      opened = true;
    });
    ASSERT_TRUE(Run([&] { return opened; }, 600));
    ASSERT_EQ(error, "");
    area = AreaPage::Instance();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::Area; }, 120));
    opened_ = GameTimer::TimeStamp();
  }

  // Runs until `seconds` of the server clock have passed since the opening.
  void RunTo(double seconds) {
    // Targets count from the opening, not from the previous call: RunTo(61) with 19 s gone runs 42
    // more. A target already passed returns at once, so calls must go in rising order. The stamps
    // are whole seconds, so the wait can be off by up to one.
    const double left = seconds - static_cast<double>(GameTimer::TimeStamp() - opened_);
    if (left > 0) RunSeconds(left);
  }

  // Whether the point lies in the rink's half of the viewer (left) or the rival (right).
  bool InHalf(const engine::GameObject* point, bool mine) const {
    // Corners 0 and 2 are diagonal, so their mean x is the centre line; with 20 and 520 it is 270.
    // A point exactly on the line belongs to neither half.
    const auto rink = engine::RectTransform::Of(area->gameObject().Find("Rink"))->GetWorldCorners();
    const float middle = (rink[0].x + rink[2].x) / 2;
    return mine ? point->position().x < middle : point->position().x > middle;
  }

  // The search starts at the given parent because both clubs' panels have buttons of the same
  // name. A failed ASSERT leaves this helper but not the calling test.
  void ClickNamed(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* object = parent.Find(name);
    ASSERT_NE(object, nullptr) << name;
    Click(*object);
  }

  AreaPage* area = nullptr;
  std::int64_t opened_ = 0;
};

TEST_F(AreaPageTest, ReplaysTheOlderMatchOnTheNinetyMinuteScaleAndGoesHomeTenSecondsAfterIt) {
  for (const AreaDataModel& event : *area->CurrentEvents()) {
    EXPECT_NE(static_cast<int>(event.Type()), -2) << "period starts are taken out of the list";
    EXPECT_NE(event.Type(), TypeAreaAction::AreaStartRound);
    EXPECT_TRUE(event.GeneratedTime().has_value()) << "every minute label is drawn on opening";
  }
  EXPECT_EQ(area->CurrentEvents()->size(), 11U);
  EXPECT_EQ(area->myInfo->nameText->text(), "Ice Wolves");
  EXPECT_EQ(area->enemyInfo->nameText->text(), engine::EscapeRichText("<b>Red</b> Foxes"));

  // The match's 180 s are shown as 90 minutes, about 30 match seconds for each real one, so the
  // seconds have already moved and the check stops at the minutes.
  RunSeconds(0.1);
  EXPECT_EQ(area->timePeriod->text().substr(0, 3), "00:") << "the clock starts from 00:00";
  EXPECT_EQ(area->textPeriod->text(), Locale("game.main.matchpage.period1"));
  EXPECT_EQ(area->myScore->text(), "0");
  EXPECT_EQ(area->enemyScore->text(), "0");
  EXPECT_TRUE(area->normalTimer->activeSelf());
  EXPECT_FALSE(area->bullitesTimer->activeSelf());
  EXPECT_FALSE(area->waitTimer->activeSelf());

  // Shots at 5 s (ours) and 11 s (theirs), our goal at 18 s.
  RunTo(19);
  EXPECT_EQ(area->myScore->text(), "1");
  EXPECT_EQ(area->enemyScore->text(), "0");
  // Goals count as throws too: our shot at 5 s and our goal at 18 s make 2.
  EXPECT_EQ(area->MeThrows(), 2);
  EXPECT_EQ(area->EnemyThrows(), 1);
  EXPECT_EQ(area->textThrows->text(), "2 " + Locale("game.main.areamatch.title.throw") + " 1");
  // Points are kept oldest first, the reverse of the panel lines below.
  ASSERT_EQ(area->CreatedPoints().size(), 3U);
  EXPECT_TRUE(InHalf(area->CreatedPoints()[0].Get(), true)) << "our shot in our half";
  EXPECT_TRUE(InHalf(area->CreatedPoints()[1].Get(), false)) << "their shot in theirs";
  // The panel shows the newest event first, each on its club's side.
  EXPECT_NE(area->areasRenderers[0]->myText->text().find("(G:19; A:9;22)"), std::string::npos);
  EXPECT_EQ(area->areasRenderers[1]->myText->text(), "");
  EXPECT_NE(area->areasRenderers[1]->enemyText->text(), "");
  EXPECT_EQ(area->areasRenderers[3]->timeText->text(), "") << "a line without an event stays cleared";

  // The period label follows the position of the running period end.
  RunTo(61);
  EXPECT_EQ(area->textPeriod->text(), Locale("game.main.matchpage.period2"));
  RunTo(121);
  EXPECT_EQ(area->textPeriod->text(), Locale("game.main.matchpage.period3"));
  RunTo(179.9);
  RunTo(180.5);
  EXPECT_EQ(area->timePeriod->text(), "90:00");
  EXPECT_EQ(area->myScore->text(), "2");
  EXPECT_EQ(area->enemyScore->text(), "1");
  EXPECT_EQ(Shown(), NavigationPageTypes::Area) << "a match that is not a playoff stays a while";
  // The last period ends at 180 s and the page stays ten seconds more, so at 189 it must still be
  // there.
  RunTo(189);
  EXPECT_EQ(Shown(), NavigationPageTypes::Area);
  ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::Home; }, 200)) << "then goes home, with no callback";
}

TEST_F(AreaPageTest, TeamButtonsLoadTheRivalsCardOnlyAndTheTacticShowsAnEmptyView) {
  // Drops the requests made while opening the page, so that what is found below comes from the
  // clicks.
  client.Peer().ClearRequests();
  ClickNamed(area->myInfo->gameObject(), "TeamInfo");
  // A request that should not be sent cannot be waited for, so the test gives it half a second to
  // turn up.
  RunSeconds(0.5);
  EXPECT_TRUE(client.Peer().Requests("Club/GetTeamDetails").empty()) << "nothing for the signed-in club";
  ClickNamed(area->enemyInfo->gameObject(), "TeamInfo");
  ASSERT_TRUE(RunUntilSent("Club/GetTeamDetails"));
  EXPECT_NE(client.Peer().Requests("Club/GetTeamDetails").front().body.find("7a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d"),
            std::string::npos);
  // The card's request covers the screen until its answer is in.
  auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
  ASSERT_TRUE(Run([&] { return !popups->PreloaderShowing(); }, 600));

  ClickNamed(area->enemyInfo->gameObject(), "Tactic");
  ASSERT_TRUE(Run([&] { return Front() && Front()->Type() == PopupType::ViewTacticBonusPopup; }, 120));
  auto* selector = dynamic_cast<Tamvire::Game::Popups::TacticBonusSelectorPopup*>(Front());
  ASSERT_NE(selector, nullptr);
  EXPECT_TRUE(selector->HideKeySkillsFlag);
  EXPECT_EQ(selector->TotalPoints, 0);
  EXPECT_EQ(Text(selector->_basePopupControls.title.Get()), "0");

  // Leaving the rink takes the view away.
  Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Home);
  ASSERT_TRUE(Run([&] { return Shown() == NavigationPageTypes::Home; }, 120));
  RunSeconds(0.5);
  EXPECT_TRUE(Front() == nullptr || Front()->Type() != PopupType::ViewTacticBonusPopup);
}

// The closing and shootout rules, on period ends around the server's now.
TEST_F(AreaPageTest, ClosingAndShootoutFollowThePeriodEnds) {
  const std::int64_t now = GameTimer::TimeStamp();
  // Builds an opening with one default event and the given period ends. The callbacks add to the
  // caller's counters through pointers, so those must outlive the page's use of them; a null
  // autoplay leaves the shootout callback unset. The checks use "at least one" because the page
  // may call back more than once.
  auto opening = [&](std::vector<std::int64_t> ends, bool playoff, int* closed, int* autoplay) {
    AreaPage::Opening open;
    open.events = std::make_shared<AreaPage::Events>(1);
    open.endPeriods = std::move(ends);
    open.isPlayoff = playoff;
    open.callbackClose = [closed] { ++*closed; };
    if (autoplay != nullptr) open.autoplayBullits = [autoplay] { ++*autoplay; };
    return open;
  };

  int closed = 0;
  area->OpenAreaPage(opening({now - 30, now - 20, now - 2}, true, &closed, nullptr));
  RunSeconds(0.1);
  EXPECT_GE(closed, 1) << "a playoff closes as soon as every period has ended";

  closed = 0;
  // The last period ended at now - 2, so the wait runs out near now + 8: not yet after half a
  // second, but over once nine more have passed.
  area->OpenAreaPage(opening({now - 30, now - 20, now - 2}, false, &closed, nullptr));
  RunSeconds(0.5);
  EXPECT_EQ(closed, 0) << "any other match waits ten seconds";
  RunSeconds(9);
  EXPECT_GE(closed, 1);

  closed = 0;
  int autoplay = 0;
  area->OpenAreaPage(opening({now - 30, now - 20, now - 1}, false, &closed, &autoplay));
  RunSeconds(0.1);
  EXPECT_GE(autoplay, 1) << "the shootout replay starts once regulation is over";
  // The shootout's end is counted from the last period's end, now - 1, and not from the moment the
  // replay started.
  EXPECT_EQ(area->PlayoffBullitesEnd(), now - 1 + AreaPage::ShootoutSeconds);

  closed = 0;
  // About ten seconds have run since now was read, so the fourth end is taken from a fresh stamp
  // to lie a full 30 s ahead.
  area->OpenAreaPage(opening({now - 30, now - 20, now - 10, GameTimer::TimeStamp() + 30}, false, &closed, nullptr));
  RunSeconds(0.1);
  EXPECT_TRUE(area->IsBullites()) << "a fourth period end running is the shootout";
  EXPECT_FALSE(area->normalTimer->activeSelf());
  EXPECT_TRUE(area->bullitesTimer->activeSelf());
  EXPECT_FALSE(area->waitTimer->activeSelf());
}

}  // namespace
}  // namespace matches_test
