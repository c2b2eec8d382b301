/*
 * Runs the cinema page inside the whole client against a peer that answers its requests. The
 * fixture starts the client, goes to the page and hands the tests a laid-out list of four offers.
 * The tests then work the page by clicks or its own handler, step frames until a condition holds,
 * and compare widget texts, active flags and the requests the peer recorded. Answers have to be
 * scripted before the click that leads to them, and requests cleared before the action whose
 * traffic is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progression/cinema/CinemaPage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/widgets/ShellFacts.h"

namespace progression_cinema_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::Popups::IPopup;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::Pages::CinemaItemRenderer;
using Tamvire::Game::Views::Pages::CinemaPage;
using ZRTools::Localization::LocaleManager;

// The expected limit label, built from the same locale key and argument form, so the checks
// compare the count and not the wording of a language. Three allowed and one used is Limit(2).
std::string Limit(int left) { return LocaleManager::Instance().GetText("game.main.shop.limit.label", {engine::FormatArg(left)}); }

class CinemaPageTest : public ::testing::Test {
 protected:
  // A failed ASSERT in here also skips the test body, so the tests use page without checking it
  // for null again.
  void SetUp() override {
    ASSERT_TRUE(client.StartInMain());
    ASSERT_TRUE(client.harness.StepUntil([] { return Tamvire::Game::UI::ShellFacts::LoadingScreenGone(); }));
    Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Cinema);
    page = engine::GameObject::FindObjectOfType<CinemaPage>(true);
    ASSERT_NE(page, nullptr);
    // The rows come some frames after the page opens. Row(3) below goes through at(), which throws
    // on a shorter list, so all four are awaited first.
    ASSERT_TRUE(client.harness.StepUntil([&] { return page->Rows().size() == 4u; }));
    // Taps find the rows once the column has placed them and the countdown runs.
    ASSERT_TRUE(client.harness.StepUntil([&] {
      // Different heights for the first and last row are the sign that the column has placed them;
      // until then a click could land on the wrong row.
      const auto* first = engine::RectTransform::Of(&Row(0).gameObject());
      const auto* last = engine::RectTransform::Of(&Row(3).gameObject());
      return first->WorldRect().y != last->WorldRect().y && !page->_timer->text().empty();
    }));
  }

  peer::PeerServer& Peer() { return client.harness.Peer(); }
  // Looked up afresh on each call, so after a reload Row(0) is the row of the new list. Don't keep
  // the reference across a reload.
  CinemaItemRenderer& Row(std::size_t i) { return *page->Rows().at(i).Get(); }
  // Searches the whole stack, so the reveal is found even when another popup lies above it.
  bool RevealOpen() {
    for (IPopup* open : PopupsManager::Instance()->Stack())
      if (open->Type() == PopupType::OpenedStaffPackPopup) return true;
    return false;
  }

  app_test::ClientFixture client;
  CinemaPage* page = nullptr;
};

TEST_F(CinemaPageTest, OffersShowTheirLimitsAndTheSubstituteClaimsAfterFifteenSeconds) {
  // Coins (one of three used), gold (no count: its full limit), energy at its limit, a pack.
  EXPECT_EQ(Row(0)._limit->text(), Limit(2));
  EXPECT_EQ(Row(0)._title->text(), "500");
  EXPECT_TRUE(Row(0)._iconMoney->activeSelf());
  EXPECT_FALSE(Row(0)._iconPack->activeSelf());
  // An offer without a used count counts as unused: its full limit of 2 is left and its button
  // stays enabled.
  EXPECT_EQ(Row(1)._limit->text(), Limit(2));
  EXPECT_TRUE(Row(1)._button->interactable());
  EXPECT_EQ(Row(2)._limit->text(), Limit(0));
  EXPECT_FALSE(Row(2)._button->interactable());
  EXPECT_EQ(Row(3)._title->text(), LocaleManager::Instance().GetText("game.cinema.pack"));
  EXPECT_FALSE(page->_timer->text().empty());

  // No advert on a desktop: the substitute bar, its claim only at the full 15 s.
  Peer().ClearRequests();
  client.Click(Row(0)._button->gameObject());
  ASSERT_TRUE(page->_fakeAds->activeSelf());
  EXPECT_FALSE(page->_fakeAdsButton->gameObject().activeSelf());
  // Stops just short of the end: 14.9 / 15 is about 0.993, so the next check catches a claim
  // button that appears early.
  ASSERT_TRUE(client.harness.StepUntil([&] { return page->SubstituteProgress() >= 14.9f / 15; }));
  EXPECT_FALSE(page->_fakeAdsButton->gameObject().activeSelf()) << "not before 15 s";
  ASSERT_TRUE(client.harness.StepUntil([&] { return page->_fakeAdsButton->gameObject().activeSelf(); }));
  // A full bar alone reports nothing; the request waits for the click on the claim button.
  EXPECT_TRUE(Peer().Requests("Cinema/VideoWatched").empty());

  // The claim reports the video; the pack reward opens the reveal and the offers reload.
  Peer().Script("Cinema/GetCinemaItems",
                {peer::ScriptedAnswer::Json(200, R"({"Items": [{"Type": 1, "Limit": 3, "UsedLimit": 2, "Amount": 500}],
                                                     "EndTime": "2027-01-01T00:00:00Z"})")});
  // The scripted list has a single row with 3 allowed and 2 used. A row count of 1 therefore
  // proves the reload, and its label must read Limit(1).
  client.Click(page->_fakeAdsButton->gameObject());
  ASSERT_TRUE(client.harness.StepUntilRequested("Cinema/VideoWatched"));
  const std::string body = Peer().Requests("Cinema/VideoWatched").at(0).body;
  // Substring checks keep the test independent of the order of the fields in the body.
  EXPECT_NE(body.find(R"("Type":1)"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("IsRealAds":true)"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("AdId":"")"), std::string::npos) << body;
  ASSERT_TRUE(client.harness.StepUntil([&] { return RevealOpen(); }));
  ASSERT_TRUE(client.harness.StepUntil([&] { return page->Rows().size() == 1u; }));
  EXPECT_EQ(Row(0)._limit->text(), Limit(1));
  EXPECT_FALSE(page->_fakeAds->activeSelf());
}

// Covers the answer without a pack: the offers are requested again, but no reveal opens.
TEST_F(CinemaPageTest, ACurrencyRewardOnlyReloadsTheOffers) {
  Peer().ClearRequests();
  Peer().Script("Cinema/VideoWatched", {peer::ScriptedAnswer::Json(200, R"({"Pack": null, "Currency": null, "Energy": 5})")});
  // Calls the handler directly because the energy offer is at its limit, so its button is disabled
  // and a click would not start the video.
  page->OnWatchClicked(CinemaPage::CinemaItemType::Energy);
  ASSERT_TRUE(client.harness.StepUntil([&] { return page->_fakeAdsButton->gameObject().activeSelf(); }));
  client.Click(page->_fakeAdsButton->gameObject());
  // The requests were cleared at the start, so this one is the reload after the claim and not the
  // load that opened the page.
  ASSERT_TRUE(client.harness.StepUntilRequested("Cinema/GetCinemaItems"));
  ASSERT_TRUE(client.harness.AwaitAnswers());
  // Gives a reveal ten more frames to open, so that finding none means something.
  client.harness.Driver().Step(10);
  EXPECT_EQ(Peer().Requests("Cinema/VideoWatched").size(), 1u);
  EXPECT_FALSE(RevealOpen());
}

}  // namespace
}  // namespace progression_cinema_test
