#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/elections/ModeratorRatingItemRenderer.h"
#include "admin/elections/ModeratorVoteItemRenderer.h"
#include "admin/elections/ModeratorsRatingPage.h"
#include "game/admin/RatingController.h"
#include "game/team/TeamController.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "social/rating/RatingsNavBar.h"
#include "tests/social/SocialClientTest.h"
#include "toolkit/timer/GameTimer.h"

// The moderators page in the signed-in client, opened with the stand-in's
// sample election: the candidates with their vote shares and voted mark, the
// refused vote, the moderators with their likes and authority countdown (a
// row leaves at its end), the like that needs an e-mail address, a row's tap
// opening the other-team card; and the waiting voting whose begin asks the
// unavailable rating once, not on every frame.
namespace social_test {
namespace {

using Tamvire::Game::Controllers::ModeratorLeaderTeamModel;
using Tamvire::Game::Controllers::ModeratorVotingTeamModel;
using Tamvire::Game::Controllers::RatingController;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::Elections::ModeratorRatingItemRenderer;
using Tamvire::Game::Views::Elections::ModeratorsRatingPage;
using Tamvire::Game::Views::Elections::ModeratorVoteItemRenderer;

class ModeratorsPageTest : public SocialClientTest {
 protected:
  static RatingController& Controller() {
    return *Tamvire::Game::GameRoot::Instance()->GetController<RatingController>();
  }
  static ModeratorsRatingPage* Page() { return ModeratorsRatingPage::Instance(); }
  template <typename Row>
  static std::vector<Row*> Rows() {
    std::vector<Row*> rows;
    ModeratorsRatingPage* page = Page();
    if (page == nullptr || !page->_content) return rows;
    for (engine::GameObject* child : page->_content->Children()) {
      if (child->IsDestroyed()) continue;
      if (auto* row = child->GetComponent<Row>()) rows.push_back(row);
    }
    return rows;
  }
  static Tamvire::Game::Popups::IPopup* Current() { return PopupsManager::Instance()->GetCurrentPopup(); }
  static void CloseAll() {
    while (Current() != nullptr) PopupsManager::Instance()->RemovePopup(Current(), true);
  }
  void OpenSample() {
    std::string reason = "not answered";
    bool answered = false;
    Tamvire::Game::OpenScreenRegistry::Open(Tamvire::Game::ScreenName::Page(NavigationPageTypes::Moderators),
                                            [&](const std::string& why) {
                                              answered = true;
                                              reason = why;
                                            });
    ASSERT_TRUE(Run([&] { return answered; }));
    ASSERT_EQ(reason, "");
  }
};

TEST_F(ModeratorsPageTest, CandidatesShowTheirShareAndVoteAndModeratorsLeaveAtTheirAuthorityEnd) {
  OpenSample();
  ASSERT_TRUE(Run([] {
    return Page() != nullptr && Page()->Shown() && !Page()->NeedUpdate() && Rows<ModeratorVoteItemRenderer>().size() == 2;
  }));
  ModeratorsRatingPage& page = *Page();
  EXPECT_TRUE(page.VotingShown()) << "the sample asks for the candidates at once";
  EXPECT_FALSE(Controller().ShowVotingImmidiate) << "cleared by the rating's arrival";
  EXPECT_TRUE(page._votingMarker->activeSelf());
  EXPECT_FALSE(page._waitMarker->activeSelf());
  EXPECT_TRUE(page._candidatesView->activeSelf());
  EXPECT_EQ(Text(page._endTimer.Get()), ::GameTimer::GetGameTimeStringLong(::GameTimer::TimeLeftSeconds(Controller().VotingEndAt())));
  EXPECT_TRUE(page.navBarRatings->tabs[1]->isOn());
  EXPECT_FALSE(page.navBarRatings->tabs[2]->isOn()) << "one tab marked";

  auto candidates = Rows<ModeratorVoteItemRenderer>();
  RunSeconds(ModeratorVoteItemRenderer::AnimationSeconds + 0.2);
  EXPECT_EQ(Text(candidates[0]->_percent.Get()), "75%");
  EXPECT_FLOAT_EQ(candidates[0]->_barFill->fillAmount(), 0.75f);
  EXPECT_EQ(Text(candidates[1]->_percent.Get()), "25%");
  EXPECT_EQ(candidates[1]->_name->PlainText(), "<b>Red</b> Foxes") << "the club's name shown as written";
  EXPECT_EQ(candidates[0]->_voteGraphic->color().a, candidates[0]->selectedColor.a) << "voted";
  EXPECT_EQ(candidates[1]->_voteGraphic->color().a, candidates[1]->notSelectedColor.a);

  // A vote is refused: the rating has no server operation.
  const std::size_t requests = client.Peer().Requests().size();
  Click(candidates[1]->_voteButton->gameObject());
  ASSERT_TRUE(Run([] { return Current() != nullptr && Current()->Type() == Tamvire::Game::PopupType::AlertPopup; }, 120));
  auto* alert = dynamic_cast<Tamvire::Game::Popups::BasePopup*>(Current());
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(Text(alert->_basePopupControls.title.Get()), "You cannot vote now");
  EXPECT_EQ(client.Peer().Requests().size(), requests) << "nothing was sent";
  CloseAll();
  // A voted row's button does nothing.
  Click(candidates[0]->_voteButton->gameObject());
  RunSeconds(0.2);
  EXPECT_EQ(Current(), nullptr);

  // The moderators' tab: both moderators, likes coloured by sign.
  Click(page.navBarRatings->tabs[2]->gameObject());
  ASSERT_TRUE(Run([] { return Rows<ModeratorRatingItemRenderer>().size() == 2; }, 120));
  EXPECT_FALSE(page.VotingShown());
  EXPECT_FALSE(page._candidatesView->activeSelf());
  auto moderators = Rows<ModeratorRatingItemRenderer>();
  EXPECT_EQ(Text(moderators[0]->_likes.Get()), "12");
  EXPECT_EQ(moderators[0]->_likes->color().g, ModeratorRatingItemRenderer::LikesColor.g);
  EXPECT_EQ(Text(moderators[1]->_likes.Get()), "-3");
  EXPECT_EQ(moderators[1]->_likes->color().g, ModeratorRatingItemRenderer::DislikesColor.g);
  EXPECT_TRUE(moderators[0]->_like->gameObject().activeSelf()) << "another club can be liked";

  // A like without a confirmed e-mail address opens the e-mail popup.
  auto* team = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::TeamController>();
  team->EmailModel().Confirmed = false;
  Click(moderators[0]->_like->gameObject());
  ASSERT_TRUE(Run([] { return Current() != nullptr && Current()->Type() == Tamvire::Game::PopupType::SmsPopup; }, 120));
  CloseAll();

  // A row's tap opens the other club's card.
  Click(moderators[0]->gameObject());
  ASSERT_TRUE(client.StepUntilRequested("Club/GetEnemyTeamDetails"));
  CloseAll();

  // The second moderator's authority ends within seconds: its row leaves.
  ASSERT_TRUE(Run([] { return Rows<ModeratorRatingItemRenderer>().size() == 1; }, 60 * 10));
  EXPECT_EQ(Rows<ModeratorRatingItemRenderer>()[0]->Shown().team.name, "Ice Wolves");
}

TEST_F(ModeratorsPageTest, AWaitingVotingShowsItsBeginAndAsksTheUnavailableRatingOnlyOnShowing) {
  const std::int64_t now = ::GameTimer::TimeStamp();
  ModeratorLeaderTeamModel ended;
  ended.team.name = "Gone";
  ended.authorityEndAt = now - 10;
  Controller().SetElection(RatingController::ElectionsMode::Wait, now + 2, now + 100, {}, {ended}, 0);
  Goto(NavigationPageTypes::Moderators);
  ASSERT_TRUE(Run([] { return Page() != nullptr && Page()->Shown() && !Page()->NeedUpdate(); }));
  ModeratorsRatingPage& page = *Page();
  EXPECT_TRUE(page._waitMarker->activeSelf());
  EXPECT_FALSE(page._votingMarker->activeSelf());
  EXPECT_TRUE(Rows<ModeratorRatingItemRenderer>().empty()) << "an ended authority is not listed";
  EXPECT_FALSE(page.VotingShown());
  // The begin passes: the page marks itself for an update and, since the
  // last rating was unavailable, does not ask again every frame.
  ASSERT_TRUE(Run([&] { return page.NeedUpdate(); }, 60 * 5));
  RunSeconds(2);
  EXPECT_TRUE(page.NeedUpdate());
}

TEST(ModeratorVoteShares, NoVotesIsZeroAndSharesPrintWhole) {
  EXPECT_EQ(ModeratorVoteItemRenderer::Share(0, 0), 0.0f);
  EXPECT_EQ(ModeratorVoteItemRenderer::Share(3, 0), 0.0f) << "a total below one";
  EXPECT_FLOAT_EQ(ModeratorVoteItemRenderer::Share(1, 3), 1.0f / 3);
  EXPECT_EQ(ModeratorVoteItemRenderer::PercentText(0), "0%");
  EXPECT_EQ(ModeratorVoteItemRenderer::PercentText(1.0f / 3), "33%");
  EXPECT_EQ(ModeratorVoteItemRenderer::PercentText(1), "100%");
}

}  // namespace
}  // namespace social_test
