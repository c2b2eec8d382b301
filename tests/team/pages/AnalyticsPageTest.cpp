/*
 * Checks the analytics page inside a signed-in client, then the report model and its controller
 * without one. The page tests put a hand-built model into the controller and call FillData, which
 * draws what the controller holds, so the model has to be set first. They then read the page's
 * labels and buttons, click through the purchase popup, or run frames and count the page's
 * requests. The last test parses JSON text and calls the controller directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/team/AnalyticsController.h"
#include "team/pages/AnalyticsPage.h"
#include "team/pages/TeamInfoPage.h"
#include "tests/team/pages/TeamPagesFixture.h"
#include "toolkit/timer/GameTimer.h"

namespace team_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::AnalyticsController;
using Tamvire::Game::Models::AnalyticsModel;
using Tamvire::Game::Views::Pages::AnalyticsPage;
using Tamvire::Game::Views::Pages::TeamInfoPage;

class AnalyticsPageTest : public TeamPagesTest {
 protected:
  void SetUp() override {
    TeamPagesTest::SetUp();
    StartClient();
    Open(NavigationPageTypes::Analytics);
  }
  static AnalyticsController& Controller() {
    return *Tamvire::Game::GameRoot::Instance()->GetController<AnalyticsController>();
  }
  static AnalyticsPage& Page() { return *TeamInfoPage::Instance()->GetComponentInChildren<AnalyticsPage>(true); }
  // The due time is relative to the game clock. The default lies an hour ahead, which keeps expiry
  // out of tests that do not ask for it, while a negative dueIn gives a report that is already
  // overdue.
  static std::shared_ptr<AnalyticsModel> Model(int payed, std::vector<std::string> report, std::int64_t dueIn = 3600) {
    auto model = std::make_shared<AnalyticsModel>();
    model->NextReport = GameTimer::TimeStamp() + dueIn;
    model->PayedReports = payed;
    model->LastReport = std::move(report);
    return model;
  }
  // Texts come in child order and are compared as a whole list, so an extra, missing or reordered
  // row fails the test.
  static std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (engine::GameObject* row : Page()._container->gameObject().Children()) {
      rows.push_back(row->GetComponentInChildren<engine::Label>(true)->text());
    }
    return rows;
  }
  static bool Shown(const engine::GameObject& object) { return object.activeSelf(); }
};

// What the page draws for each report, the free and the paid rhythm, and a
// report that names a weak point the page does not know.
TEST_F(AnalyticsPageTest, DrawsEachReportAndItsRhythm) {
  AnalyticsPage& page = Page();
  const std::string team = Local("game.analytics.weak.team") + " <color='#F5A623'>DEFENCE</color>";
  const std::string player = Local("game.analytics.weak.player") + " <color='#F5A623'>TAKEAWAY</color>";
  struct Row {
    const char* name;
    std::shared_ptr<AnalyticsModel> model;
    std::string regularity;
    bool pay, payed, noReports;
    std::vector<std::string> rows;
  };
  // A model with no paid reports gives the 7 day rhythm and the pay button; one with 4 gives 3
  // days and the counter instead. The unknown code sits between two known ones to show that it is
  // passed over without ending the list: three codes, two rows. The paid row has to stay last,
  // because the counter text checked after the loop is the one it leaves.
  const std::vector<Row> rows = {
      {"no model", nullptr, "", false, false, true, {}},
      {"free, empty", Model(0, {}), "7 days", true, false, true, {}},
      {"paid", Model(4, {"t_deffense", "no_such_skill", "steal"}), "3 days", false, true, false, {team, player}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Controller().Model(row.model);
    page.FillData();
    EXPECT_EQ(page._regularity->text(), row.regularity);
    EXPECT_EQ(Shown(page._payButton->gameObject()), row.pay);
    EXPECT_EQ(Shown(page._payedReports->gameObject()), row.payed);
    EXPECT_EQ(Shown(*page._noReportsLabel), row.noReports);
    EXPECT_EQ(Rows(), row.rows);
    EXPECT_EQ(page._nextReport->text().empty(), row.model == nullptr) << "no countdown without a report";
  }
  EXPECT_EQ(page._payedReports->text(), "Paid reports: 4/10");
  bool warned = false;
  for (const std::string& line : Client().LogLines()) warned = warned || line.find("unknown weak point") != std::string::npos;
  EXPECT_TRUE(warned);
}

// The pay button asks first; its yes goes to the shop below 7500 gold and
// otherwise asks for the purchase, which is not served and changes nothing.
TEST_F(AnalyticsPageTest, BuyingNeedsMoreThan7499GoldAndClaimsNothing) {
  const auto model = Model(0, {"speed"});
  Controller().Model(model);
  Page().FillData();
  for (const int gold : {7499, 7500}) {
    SCOPED_TRACE(gold);
    // The first pass ends in the shop, so the page is opened afresh before the button is clicked
    // again.
    Open(NavigationPageTypes::Analytics);
    Team().AddGold(gold, 0, false);
    Click(Page()._payButton->gameObject());
    Frames(10);
    auto* popup = dynamic_cast<Tamvire::Game::Popups::BasePopup*>(
        Tamvire::Game::Popups::PopupsManager::Instance()->GetCurrentPopup());
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Type(), PopupType::BuyShortReportsPopup);
    Click(popup->_basePopupControls.yesButton->gameObject());
    Frames(10);
    EXPECT_EQ(Selected(), gold == 7499 ? NavigationPageTypes::Shop : NavigationPageTypes::Analytics);
    // Equal shared pointers mean the controller still holds the very same object; the count below
    // shows that this object was not changed in place either.
    EXPECT_EQ(Controller().Model(), model);
    EXPECT_EQ(Controller().Model()->PayedReports, 0);
    EXPECT_TRUE(Shown(Page()._payButton->gameObject()));
  }
}

// A report whose time has passed is asked for once, not at every second.
TEST_F(AnalyticsPageTest, AnExpiredReportIsAskedForOnce) {
  Controller().Model(Model(0, {}, -5));
  AnalyticsPage& page = Page();
  page.FillData();
  // Counting starts here, so requests made while the page was opened and filled do not matter. The
  // 180 frames have to span more than the 2 seconds that the second model leaves until its expiry.
  const int before = page.InfoRequests();
  Frames(4 * 45);
  EXPECT_EQ(page.InfoRequests(), before + 1);
  // A new due time must arm the request again: one for the first report and one for this make
  // before + 2.
  Controller().Model(Model(0, {}, 2));
  page.FillData();
  Frames(4 * 45);
  EXPECT_EQ(page.InfoRequests(), before + 2) << "the next report's expiry asks again";
}

TEST(AnalyticsModelTest, ReadsTheOlderRecordAndDropsAnIncompleteOne) {
  const auto read = [](const char* text) {
    // Text that does not parse becomes an empty record, so FromRecord decides that case too.
    return AnalyticsModel::FromRecord(data::json::ValueRecord::Parse(text).value_or(data::json::ValueRecord()));
  };
  const auto model = read(R"({"nextReport":1767200000,"payedReports":4,"lastReport":["t_attack","speed"]})");
  ASSERT_TRUE(model);
  EXPECT_EQ(model->NextReport, 1767200000);
  EXPECT_EQ(model->PayedReports, 4);
  EXPECT_EQ(model->LastReport, (std::vector<std::string>{"t_attack", "speed"}));
  // Each text has one defect: a missing nextReport, a count given as a string, a number among the
  // weak points. A single bad field drops the whole record instead of leaving a default in its
  // place.
  for (const char* text : {R"({"payedReports":4,"lastReport":[]})", R"({"nextReport":1,"payedReports":"4","lastReport":[]})",
                           R"({"nextReport":1,"payedReports":4,"lastReport":[3]})"}) {
    EXPECT_FALSE(read(text)) << text;
  }
  // Starting from true makes a callback that is not run fail the check as well. No frames pass in
  // between, so the controller has to answer before the call returns.
  bool answered = true;
  AnalyticsController controller;
  controller.GetAnalyticsInfo([&](bool ok) { answered = ok; });
  EXPECT_FALSE(answered) << "no report without a server";
  answered = true;
  controller.BuyReports([&](bool ok) { answered = ok; });
  EXPECT_FALSE(answered) << "no purchase without a server";
}

}  // namespace
}  // namespace team_test
