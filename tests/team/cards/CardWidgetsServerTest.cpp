/*
 * Drives the smaller team page widgets inside a started client: the power toast, two popups, the
 * goalkeeper strip, the group toggles and the button that leads to the cards. The fixture waits
 * until the team data has arrived, opens the team page and keeps it for the tests, which then act
 * through clicks, typed text or direct calls and step frames before looking at the result. Timing
 * matters throughout, because toasts, scrolling and page changes take effect over several frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "shell/session/GameData.h"
#include "team/cards/CardsStyle.h"
#include "team/cards/GoToCardPageButton.h"
#include "team/cards/PowerToast.h"
#include "team/cards/SettingsPlayerPopup.h"
#include "team/cards/TakeFansPopup.h"
#include "team/cards/TeamGkScroller.h"
#include "team/cards/TeamGroupsToggleView.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "game/team/PlayerTeamModel.h"
#include "team/views/EPSPage.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/widgets/ShellFacts.h"

namespace team_cards_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::OpenScreenRegistry;
using Tamvire::Game::PopupType;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Controllers::TeamController;
using Tamvire::Game::Popups::SettingsPlayerPopup;
using Tamvire::Game::Popups::TakeFansPopup;
using Tamvire::Game::Views::CardsStyle;
using Tamvire::Game::Views::Pages::EPSPage;
using Tamvire::Game::Views::Renderers::PowerToast;
using Tamvire::Game::Views::Renderers::TeamGkScroller;
using Message = PowerToast::Message;

// The team and page pointers are borrowed from the running client and are set in SetUp; the tests
// own only the client itself.
class CardWidgetsServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(client.StartInMain());
    auto* squad = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::EPSController>();
    team = Tamvire::Game::GameRoot::Instance()->GetController<TeamController>();
    // The players' list, the end of the loading screen and the team info are all awaited before
    // the page is opened. The toast tests write straight into Team, so it must not be null by
    // then.
    ASSERT_TRUE(client.harness.StepUntil([&] {
      return squad->PlayersList != nullptr && Tamvire::Game::UI::ShellFacts::LoadingScreenGone() &&
             team->CurrentTeamInfo() && team->CurrentTeamInfo()->Team;
    }));
    Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::EPS);
    client.harness.Driver().Step(3);
    page = EPSPage::Instance();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->gameObject().activeInHierarchy());
  }

  // Counts 45 frames as one second. Adding 0.5 before the cast rounds to the nearest frame, so a
  // product that falls a hair below 27 for 0.6 seconds is not cut to 26.
  void Seconds(double seconds) { client.harness.Driver().Step(static_cast<int>(seconds * 45 + 0.5)); }

  // A toast of its own, so each case starts without a baseline.
  PowerToast* NewToast() {
    auto toast = engine::Resources::Instantiate<PowerToast>(CardsStyle::PowerToastTemplate, &page->gameObject());
    return toast.Get();
  }

  // Sets the power alone. A message without it is the case that cannot be compared.
  static std::shared_ptr<Message> Power(double value) {
    auto message = std::make_shared<Message>();
    message->FootballPower = value;
    return message;
  }

  template <class T>
  T* Open(PopupType type) {
    // The starting text tells a callback that has not run from one that has, whatever it reports.
    // The cast at the end yields null when the current popup is of another type, so callers check
    // the pointer before using it.
    std::string error = "not answered";
    OpenScreenRegistry::Open(ScreenName::Popup(type), [&](const std::string& e) { error = e; });
    EXPECT_TRUE(client.harness.StepUntil([&] { return error != "not answered"; }));
    EXPECT_EQ(error, "");
    client.harness.Driver().Step(3);
    return dynamic_cast<T*>(Tamvire::Game::Popups::PopupsManager::Instance()->GetCurrentPopup());
  }

  app_test::ClientFixture client;
  TeamController* team = nullptr;
  EPSPage* page = nullptr;
};

TEST_F(CardWidgetsServerTest, PowerToastShowsRoundedChangesOfTwoOrMore) {
  // The team's total is what a new toast measures its first message against, so it has to be set
  // before OnPowers is called.
  team->CurrentTeamInfo()->Team->TotalFootballPower = 101.6;
  PowerToast* loss = NewToast();
  // 101.6 and 100.4 round to 102 and 100: a loss of 2.
  loss->OnPowers(Power(100.4));
  // Text and colour are ready as soon as the message is handled; only the object's appearance is
  // delayed. That is why they can be checked before any frame is stepped.
  EXPECT_EQ(loss->_powerValue->text(), "-2");
  EXPECT_EQ(loss->_powerValue->color(), loss->_red);
  EXPECT_FALSE(loss->_go->activeSelf()) << "it waits half a second";
  Seconds(0.6);
  EXPECT_TRUE(loss->_go->activeSelf());
  Seconds(2);
  EXPECT_FALSE(loss->_go->activeSelf());
  // The baseline keeps the raw 100.4, not the rounded 100 that was used for the difference.
  ASSERT_TRUE(loss->LastValue());
  EXPECT_DOUBLE_EQ(*loss->LastValue(), 100.4) << "the played toast moves the baseline";

  // From 100, 101.4 is below the threshold and keeps the baseline; 102.2 shows.
  team->CurrentTeamInfo()->Team->TotalFootballPower = 100;
  PowerToast* gain = NewToast();
  // 101.4 rounds to 101, a change of 1, so nothing plays and the baseline stays at 100. Had it
  // moved to 101.4, the next message would show +1 or nothing instead of 102 - 100 = +2.
  gain->OnPowers(Power(101.4));
  Seconds(1);
  EXPECT_FALSE(gain->_go->activeSelf());
  EXPECT_DOUBLE_EQ(*gain->LastValue(), 100);
  gain->OnPowers(Power(102.2));
  EXPECT_EQ(gain->_powerValue->text(), "+2");
  EXPECT_EQ(gain->_powerValue->color(), gain->_green);
  Seconds(3);
  EXPECT_DOUBLE_EQ(*gain->LastValue(), 102.2);

  // A second message during a toast kills it: the killed value never
  // becomes the baseline.
  PowerToast* killed = NewToast();
  // The team's total is still 100, so this toast starts at +3. One second is past the delay but
  // before the end, which means the next message arrives while it is visible.
  killed->OnPowers(Power(103));
  Seconds(1);
  EXPECT_TRUE(killed->_go->activeSelf());
  killed->OnPowers(Power(106));
  EXPECT_EQ(killed->_powerValue->text(), "+6") << "measured from the baseline, not from the killed toast";
  // The baseline moves only when a toast has played out, so it is still 100 here and becomes 106
  // after the three seconds below.
  EXPECT_DOUBLE_EQ(*killed->LastValue(), 100);
  Seconds(3);
  EXPECT_DOUBLE_EQ(*killed->LastValue(), 106);

  // Messages that cannot be compared show nothing.
  PowerToast* none = NewToast();
  // With no power in the message not even the team's total is taken as a baseline, so LastValue
  // stays unset.
  none->OnPowers(std::make_shared<Message>());
  EXPECT_FALSE(none->LastValue());
}

TEST_F(CardWidgetsServerTest, TeamPageToastFollowsTheHubAfterALineChange) {
  PowerToast* toast = nullptr;
  for (auto* candidate : engine::GameObject::FindObjectsOfType<PowerToast>()) {
    // The search finds toasts anywhere in the scene; the parent check picks the one that sits
    // directly under the team page.
    if (candidate->gameObject().parent() == &page->gameObject()) toast = candidate;
  }
  ASSERT_NE(toast, nullptr);
  // The club's 15830 against the pushed 15833.4.
  auto* squad = Tamvire::Game::GameRoot::Instance()->GetController<Tamvire::Game::Controllers::EPSController>();
  bool done = false;
  // The exchange goes through the controller, and the toast is never called from here: its text
  // has to come from the pushed total, 15833 - 15830 = 3 after rounding.
  squad->ChangePlayerInEchelon(engine::Guid::Parse("c1000000-0000-4000-8000-000000000025"),
                               engine::Guid::Parse("c1000000-0000-4000-8000-000000000003"), [&] { done = true; });
  // The callback and the text are awaited together, so either may come first. The object appears
  // later than its text and needs a wait of its own.
  ASSERT_TRUE(client.harness.StepUntil([&] { return done && toast->_powerValue->text() == "+3"; }));
  ASSERT_TRUE(client.harness.StepUntil([&] { return toast->_go->activeSelf(); }, 200));
}

TEST_F(CardWidgetsServerTest, FansPopupPricesTheRoundedCount) {
  // Fixes the highest price before the popup opens, so the expected prices do not depend on what
  // the server sent.
  Tamvire::Game::GameData::GSConstData().MaxGoldPriceFans(100);
  auto* popup = Open<TakeFansPopup>(PopupType::TakeFansPopup);
  ASSERT_NE(popup, nullptr);
  // The last row sets the slider to 1000, which needs a range that reaches that far.
  ASSERT_GT(popup->FansSLider()->maxValue(), 1000);
  EXPECT_EQ(popup->GoldPrice(), 0);
  EXPECT_FALSE(popup->_basePopupControls.yesButton->interactable()) << "a count of 0 cannot be confirmed";
  // The prices fit half the count rounded down, never under 1 and never over the 100 set above: 1
  // costs 1, 3 costs 1, 10 costs 5 and 1000 costs 100 instead of 500. Slider values round halves
  // to even before pricing, so 2.5 counts as 2 and 3.5 as 4.
  struct Row {
    float value;
    int count;
    int price;
  } rows[] = {{1, 1, 1}, {2, 2, 1}, {3, 3, 1}, {10, 10, 5}, {2.5f, 2, 1}, {3.5f, 4, 2}, {1000, 1000, 100}};
  for (const auto& row : rows) {
    popup->FansSLider()->value(row.value);
    EXPECT_EQ(popup->FansCount(), row.count) << row.value;
    EXPECT_EQ(popup->GoldPrice(), row.price) << row.value;
    EXPECT_EQ(popup->_fansCounter->_label->text(), std::to_string(row.count));
    EXPECT_TRUE(popup->_basePopupControls.yesButton->interactable());
  }
  // The slider still stands at the last row, so the confirmed count is 1000 and the price 100.
  client.Click(popup->_basePopupControls.yesButton->gameObject());
  EXPECT_TRUE(client.harness.Driver().LogContains("TakeFansPopup: 1000 fans for 100 gold"));
}

TEST_F(CardWidgetsServerTest, NameNumberPopupRestoresTheNumberAppliesAndOpensTheCards) {
  auto* popup = Open<SettingsPlayerPopup>(PopupType::SettingsPlayerPopup);
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->Model(), nullptr);
  const std::string number = std::to_string(popup->Model()->Number());
  EXPECT_EQ(popup->inputNumber->text(), number);

  // A number with a letter, then leaving the field: the player's number is back.
  client.Click(popup->inputNumber->gameObject());
  engine::Input::FeedText("7a");
  client.harness.Driver().Step(2);
  // Clicking the other field is what ends the editing of the number, and the restore happens then,
  // not while typing.
  client.Click(popup->inputName->gameObject());
  EXPECT_EQ(popup->inputNumber->text(), number);

  int applied = 0;
  // The bus event is counted instead of looking at the popup, so a refused confirmation shows as 0
  // and the accepted one as exactly 1.
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  bus.Add<std::shared_ptr<Tamvire::Game::Models::EPS::PlayerTeamModel>>(
      SettingsPlayerPopup::OnApplyNameNumberPlayer, [&](const auto&) { ++applied; });
  client.Click(popup->_basePopupControls.yesButton->gameObject());
  EXPECT_EQ(applied, 0) << "the name is empty";
  client.Click(popup->inputName->gameObject());
  engine::Input::FeedText("Ivanov");
  client.harness.Driver().Step(2);
  client.Click(popup->_basePopupControls.yesButton->gameObject());
  EXPECT_EQ(applied, 1);

  // The cards button shows the player's cards on the team page.
  popup = Open<SettingsPlayerPopup>(PopupType::SettingsPlayerPopup);
  ASSERT_NE(popup, nullptr);
  // Read before the click, so nothing has to be asked of the popup once it has handed over to the
  // page.
  const auto player = popup->Model();
  client.Click(popup->cardsHockeyButton->gameObject());
  EXPECT_EQ(page->currentPlayer->Id(), player->Id());
  EXPECT_EQ(page->typeSkillsPage, EPSPage::TypeSkillsPage::Cards);
}

TEST_F(CardWidgetsServerTest, GoalkeeperStripFollowsTheFieldAndTheSwap) {
  // A paged field of five pages beside a strip of two.
  const auto snapper = [&](std::string name, int pages) {
    engine::RectTransform* view = engine::RectTransform::Create(std::move(name), &page->gameObject());
    view->sizeDelta({400, 200});
    auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    scroll->vertical(false);
    engine::RectTransform* content = engine::RectTransform::Create("Content", &view->gameObject());
    content->sizeDelta({400.0f * pages, 200});
    for (int i = 0; i < pages; ++i) {
      engine::RectTransform* pageRect = engine::RectTransform::Create("Page" + std::to_string(i), &content->gameObject());
      pageRect->sizeDelta({400, 200});
      pageRect->anchoredPosition({400.0f * i - 200.0f * (pages - 1), 0});
    }
    scroll->content(content);
    return view->gameObject().AddComponent<engine::HorizontalScrollSnap>();
  };
  engine::HorizontalScrollSnap* teamSnap = snapper("TeamSnap", 5);
  engine::HorizontalScrollSnap* gkSnap = snapper("GkSnap", 2);
  engine::GameObject& holder = engine::RectTransform::Create("GkScroller", &page->gameObject())->gameObject();
  auto* scroller = holder.AddComponent<TeamGkScroller>();
  scroller->_teamSnap = teamSnap;
  scroller->_gkSnap = gkSnap;
  // Uses the page's own overlay, so switching that object on and off below is what the scroller
  // sees as the swap shade.
  scroller->_gkDarkArea = page->_gkOverlay;
  client.harness.Driver().Step(2);

  // The last of the five field pages brings the strip to its second page; page 2, used further
  // down, brings it back to the first.
  teamSnap->GoToScreen(4, true);
  client.harness.Driver().Step(30);
  EXPECT_EQ(gkSnap->CurrentPage(), 1);
  // No frame is stepped before the check, so the strip has to jump instead of scrolling. When the
  // swap ends it returns to page 1, because the field is still on its last page.
  page->OnStartCastling.Invoke();
  EXPECT_EQ(gkSnap->CurrentPage(), 0) << "at once";
  page->OnEndGkCastling.Invoke();
  client.harness.Driver().Step(30);
  EXPECT_EQ(gkSnap->CurrentPage(), 1);
  teamSnap->GoToScreen(2, true);
  client.harness.Driver().Step(30);
  EXPECT_EQ(gkSnap->CurrentPage(), 0);

  // While the goalkeepers' swap shade is up the strip stays.
  page->_gkOverlay->SetActive(true);
  // The same move took the strip to page 1 earlier; staying on 0 can only come from the overlay
  // being active.
  teamSnap->GoToScreen(4, true);
  client.harness.Driver().Step(30);
  EXPECT_EQ(gkSnap->CurrentPage(), 0);
  page->_gkOverlay->SetActive(false);

  // The group toggles: one switched on by index, others ignored.
  engine::GameObject& row = engine::RectTransform::Create("Groups", &page->gameObject())->gameObject();
  auto* groups = row.AddComponent<Tamvire::Game::Views::Renderers::TeamGroupsToggleView>();
  groups->_groups.emplace_back(engine::RectTransform::Create("G0", &row)->gameObject().AddComponent<engine::Toggle>());
  groups->SetGroup(0);
  // The row holds a single toggle, so index 5 is out of range and must leave the first one on.
  groups->SetGroup(5);
  EXPECT_TRUE(groups->_groups[0]->isOn());
}

TEST_F(CardWidgetsServerTest, GoToCardsButtonOpensTheLinesThenTheCards) {
  engine::RectTransform* rect = engine::RectTransform::Create("GoToCards", &page->gameObject());
  rect->sizeDelta({200, 100});
  // The rectangle needs a graphic that accepts raycasts for the pointer to hit it.
  rect->gameObject().AddComponent<engine::Image>()->raycastTarget(true);
  rect->gameObject().AddComponent<engine::Button>();
  rect->gameObject().AddComponent<GoToCardPageButton>();
  page->currentPlayer = page->_lines->_playerRenderers[0]->Model();
  page->OpenCustomPageSkills(EPSPage::TypeSkillsPage::Skills);
  client.harness.Driver().Step(2);
  // Press and release are fed with no frame between them, followed by a single step. That keeps
  // the frame count exact: the navigator has already changed page, but the cards tab must not be
  // open yet.
  engine::Input::FeedPointerDown(engine::RectTransformUtility::GetScreenRect(*rect).center());
  engine::Input::FeedPointerUp(engine::RectTransformUtility::GetScreenRect(*rect).center());
  client.harness.Driver().Step(1);
  auto* navigator = Tamvire::Game::Navigation::PageNavigatorManager::Instance();
  EXPECT_EQ(navigator->SelectedPage(), NavigationPageTypes::Skills);
  EXPECT_EQ(page->typeSkillsPage, EPSPage::TypeSkillsPage::Skills) << "two frames later";
  client.harness.Driver().Step(3);
  EXPECT_EQ(page->typeSkillsPage, EPSPage::TypeSkillsPage::Cards);
}

}  // namespace
}  // namespace team_cards_test
