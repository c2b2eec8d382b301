/*
 * Opens the tourney prize table in a signed-in client and compares its cells as text. The suite
 * runs twice, once with a sign-in scenario that supplies the prize constants and once with an
 * empty scenario name, and the test branches on that parameter. Each run builds its own harness,
 * which has to be configured and have its templates registered before Open signs in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ScreenOpenStep.h"
#include "app/composition/ClientComposition.h"
#include "competitions/older/PrizeItemRenderer.h"
#include "competitions/older/TournamentRulesPage.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "tests/harness/ShellHarness.h"
#include "toolkit/locale/LocaleManager.h"

// The tourney prize table in the signed-in client, with the prize constants
// of the "older-prizes" sign-in and without them.
namespace older_rules_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::Navigation::PageNavigatorManager;
using Tamvire::Game::Views::Pages::TournamentRulesPage;
using Tamvire::Game::Views::Renderers::PrizeItemRenderer;

std::vector<std::string> Cells(const PrizeItemRenderer& row) {
  std::vector<std::string> cells;
  for (const auto& label : {row.positionLabel, row.proLabel, row.masterLabel, row.starLabel, row.legendLabel,
                            row.legend2Label}) {
    cells.push_back(label ? label->text() : "<none>");
  }
  return cells;
}

class TournamentRulesPageTest : public ::testing::TestWithParam<std::string> {
 protected:
  // The scenario has to be fixed when the harness is constructed, so it is read from the test
  // parameter in the initializer list. Options is static because no member exists yet at that
  // point.
  TournamentRulesPageTest() : client(Options(GetParam())) {
    engine::UiSystem::Install();
    app::ClientComposition::RegisterTemplates();
  }
  static hockey_test::HarnessOptions Options(std::string scenario) {
    hockey_test::HarnessOptions options;
    options.composition = std::make_shared<app::ClientComposition>();
    options.scenario = std::move(scenario);
    return options;
  }
  // The page change waits until the main screen is ready after sign-in. As the function returns a
  // value it can only use EXPECT, so after a failed step it still runs on, and the caller checks
  // for null.
  TournamentRulesPage* Open() {
    EXPECT_TRUE(client.StartSignedIn());
    EXPECT_TRUE(client.StepUntil([] { return app::ScreenOpenStep::MainReady(); }, 600));
    PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::TournamentsRulesOBSOLETE);
    TournamentRulesPage* page = nullptr;
    EXPECT_TRUE(client.StepUntil([&] {
      page = engine::GameObject::FindObjectOfType<TournamentRulesPage>(true);
      return page != nullptr && page->gameObject().activeInHierarchy();
    }, 600));
    return page;
  }
  // Children without a PrizeItemRenderer are skipped, so rows holds prize rows only, in the order
  // they lie in the list.
  std::vector<std::vector<std::string>> PlayOffRows(TournamentRulesPage& page) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < page.prizeList->childCount(); ++i) {
      if (auto* row = page.prizeList->GetChild(i)->GetComponent<PrizeItemRenderer>()) rows.push_back(Cells(*row));
    }
    return rows;
  }

  hockey_test::ShellHarness client;
};

TEST_P(TournamentRulesPageTest, ShowsTheRegularLinesAndOneRowPerPlayOffPlace) {
  TournamentRulesPage* page = Open();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->regularLine1 && page->regularLine2 && page->prizeList);
  if (GetParam() == "older-prizes") {
    EXPECT_EQ(Cells(*page->regularLine1), (std::vector<std::string>{"", "100", "200", "300", "400", "500"}));
    EXPECT_EQ(Cells(*page->regularLine2), (std::vector<std::string>{"", "50", "100", "150", "200", "250"}));
    const std::string winner =
        ZRTools::Localization::LocaleManager::Instance().GetText(TournamentRulesPage::kWinnerKey);
    // Pins the actual word, because the positions below are compared with the result of the same
    // lookup and an unresolved key would match itself.
    EXPECT_EQ(winner, "Winner");
    const auto rows = PlayOffRows(*page);
    // Must be an ASSERT: rows[0] and rows[4] are indexed below.
    ASSERT_EQ(rows.size(), 5u);
    std::vector<std::string> positions;
    for (const auto& row : rows) positions.push_back(row[0]);
    EXPECT_EQ(positions, (std::vector<std::string>{"1", "2", "3", "4", winner}));
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "1000", "2000", "3000", "4000", "5000"}));
    // Last row, last column: the winner's legend2 prize.
    EXPECT_EQ(rows[4][5], "4600");
  } else {
    // Without the constants the table is empty and its cells read 0.
    EXPECT_EQ(Cells(*page->regularLine1), (std::vector<std::string>{"", "0", "0", "0", "0", "0"}));
    EXPECT_TRUE(PlayOffRows(*page).empty());
  }
}

// Test names may hold only letters, digits and underscores and may not be empty. Neither
// "older-prizes" nor "" qualifies, so the generator maps them to Present and Absent.
INSTANTIATE_TEST_SUITE_P(Constants, TournamentRulesPageTest, ::testing::Values("older-prizes", ""),
                         [](const auto& info) { return info.param.empty() ? "Absent" : "Present"; });

}  // namespace
}  // namespace older_rules_test
