/*
 * Builds the object tree of the home page and registers the builder as a template. The builder
 * adds the page's view early and then fills its handles as the badges, buttons and queue boxes are
 * created; the view drives the page through them. The queue boxes, the navigation bar and the
 * season banners are placed by adding up the heights above them, so a changed size in the style
 * moves what follows. Banners and the chat preview come from templates looked up while the page is
 * being built, so a feature that registers its template later is missing from a page already
 * built.
 */
#include "home/page/HomePageTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "home/page/HomeAnimPlayer.h"
#include "home/page/HomePage.h"
#include "home/page/HomeStyle.h"
#include "home/page/MainHomeNavBarTemplate.h"
#include "shell/navigation/NavigateToPage.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/pages/PageWidgets.h"
#include "progression/views/TutorialTasksButton.h"
#include "shell/pages/PagesStyle.h"
#include "shell/pages/PlaceholderPages.h"
#include "toolkit/widgets/CountIndicator.h"
#include "toolkit/widgets/ScaleAnim.h"

namespace Tamvire::Game::Views {

namespace {

using S = HomeStyle;
using Pages::PageWidgets;
using Pages::PagesStyle;

// A rectangle hanging from the top edge of its parent, centred across it.
engine::RectTransform* Row(engine::GameObject& parent, std::string name, float top, engine::Vector2 size) {
  // Anchors and pivot all sit on the top edge, and y grows upwards, so the distance is negated: a
  // top of 170 gives y = -170, and the rectangle's upper edge lies 170 below the parent's.
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->anchorMin({0.5f, 1});
  rect->anchorMax({0.5f, 1});
  rect->pivot({0.5f, 1});
  rect->sizeDelta(size);
  rect->anchoredPosition({0, -top});
  return rect;
}

// A queue box: its caption on the left, "left/queued" in the middle and the
// stop button on the right. Hidden until the view finds a running queue.
engine::GameObject& AddQueueBox(engine::GameObject& content, std::string_view name, std::string_view caption,
                                float top, engine::Color color, engine::Handle<engine::Label>& text,
                                engine::Handle<engine::Button>& stop) {
  engine::RectTransform* box = Row(content, std::string(name), top, S::QueueBoxSize);
  PageWidgets::AddBackground(box->gameObject(), color)->raycastTarget(false);
  // The caption gets its own rectangle over the left 35 percent of the box, 350 of its 1000
  // pixels. With a size delta of 0 it takes exactly the area between its anchors.
  engine::RectTransform* captionRect = engine::RectTransform::Create("Caption", &box->gameObject());
  captionRect->anchorMin({0, 0});
  captionRect->anchorMax({0.35f, 1});
  captionRect->sizeDelta({0, 0});
  PageWidgets::AddLabel(captionRect->gameObject(), "Text", caption, S::CaptionFontSize, S::TextColor);
  // The count and the stop button go back through the reference parameters, which are the page's
  // own handles. The count starts empty, since the figures belong to the view.
  text = PageWidgets::AddLabel(box->gameObject(), "Count", "", S::QueueFontSize, S::TextColor);
  engine::Button* button = PageWidgets::AddButton(box->gameObject(), "StopButton", S::StopText, S::StopFontSize,
                                                  S::StopButtonColor, S::TextColor);
  auto* rect = engine::RectTransform::Of(&button->gameObject());
  // Pinned to the middle of the right edge with the pivot on the button's own right edge, so the
  // -20 is the gap to the box's edge. A button 220 wide then spans 760 to 980 of the box's 1000.
  rect->anchorMin({1, 0.5f});
  rect->anchorMax({1, 0.5f});
  rect->pivot({1, 0.5f});
  rect->sizeDelta(S::StopButtonSize);
  rect->anchoredPosition({-20, 0});
  stop = button;
  // Switched off last, once the handles are filled, so the view can switch the box on without
  // building anything.
  box->gameObject().SetActive(false);
  return box->gameObject();
}

// The closed-leagues call belongs to the concrete manager, hence the cast. A missing navigator or
// one of another type gives null, and the click then does nothing.
void OpenClosedFeatureAlert() {
  if (auto* navigator = dynamic_cast<Navigation::PageNavigatorManager*>(Navigation::PageNavigatorManager::Instance())) {
    navigator->OnGoToClosedLeagues();
  }
}

void BuildHomePage(engine::GameObject& root) {
  auto* rootRect = root.AddComponent<engine::RectTransform>();
  rootRect->Stretch();
  PageWidgets::AddBackground(root, PagesStyle::PageBackground);
  auto* basePage = root.AddComponent<Navigation::BasePage>();
  basePage->_navigationID = NavigationPageTypes::Home;
  // Added before the parts it refers to. A new part that the view uses needs its handle filled
  // further down in this function.
  auto* page = root.AddComponent<HomePage>();

  // Row makes a rectangle of fixed width; spreading the anchors from 0 to 1 afterwards turns the
  // width of 0 into the full width of the parent. The scroll's content is made the same way.
  engine::RectTransform* title = Row(root, "Title", 0, {0, PagesStyle::TitleHeight});
  title->anchorMin({0, 1});
  title->anchorMax({1, 1});
  PageWidgets::AddLabel(title->gameObject(), "Text", "Home", PagesStyle::TitleFontSize, PagesStyle::TitleColor);

  engine::RectTransform* scrollRect = engine::RectTransform::Create("Scroll", &root);
  scrollRect->Stretch();
  // Lowers the top edge of the stretched scroll area by the title's height, so the content starts
  // below the title and not behind it.
  scrollRect->offsetMax({0, -PagesStyle::TitleHeight});
  auto* scroll = scrollRect->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  scroll->viewport(scrollRect);
  engine::RectTransform* content = Row(scrollRect->gameObject(), "Content", 0, {0, S::ContentHeight});
  content->anchorMin({0, 1});
  content->anchorMax({1, 1});
  scroll->content(content);
  page->_scroll = scroll;
  // The intro: the page's content grows into place.
  auto* intro = content->gameObject().AddComponent<UIAnim::ScaleAnim>();
  intro->_scaleFrom = S::IntroScaleFrom;
  intro->_scaleTo = {1, 1, 1};
  intro->_duration = S::IntroSeconds;
  // The player sits on the page's root while the animation sits on the content, so it is given a
  // handle to the animation.
  root.AddComponent<HomeAnimPlayer>()->_anims.push_back(engine::Handle<UIAnim::BaseAnim>(intro));

  engine::GameObject& holder = content->gameObject();
  engine::RectTransform* rewards = Row(holder, "RewardsBadge", S::Inset, S::BadgeSize);
  // Row centres the badge; this moves it one badge width to the left. With the daily badge in the
  // middle and the rush mark one width to the right, the three stand edge to edge at x = -90, 0
  // and 90.
  rewards->anchoredPosition({-S::BadgeSize.x, -S::Inset});
  PageWidgets::AddBackground(rewards->gameObject(), S::BadgeColor)->raycastTarget(false);
  auto* counter = rewards->gameObject().AddComponent<Components::CountIndicator>();
  counter->counterLabel = PageWidgets::AddLabel(rewards->gameObject(), "Count", "0", S::BadgeFontSize, S::TextColor);
  rewards->gameObject().SetActive(false);
  page->rewardsCounter = counter;

  // The daily tasks' place: a link to their page, under the ready badge and the rush mark.
  engine::RectTransform* dailyLink = Row(holder, std::string(HomePageTemplate::DailyTasksLink), S::Inset,
                                         {S::BadgeSize.x * 3, S::BadgeSize.y});
  engine::Image* dailyLinkImage = PageWidgets::AddBackground(dailyLink->gameObject(), S::BadgeColor);
  // The badge colour at an alpha of 0.35 keeps the link faint. The image still has to be a raycast
  // target, or the link would have nothing to catch the click.
  dailyLinkImage->color({S::BadgeColor.r, S::BadgeColor.g, S::BadgeColor.b, 0.35f});
  dailyLinkImage->raycastTarget(true);
  dailyLink->gameObject().AddComponent<Navigation::NavigateToPage>()->SetPage(NavigationPageTypes::DailyTasks);

  engine::RectTransform* daily = Row(holder, "DailyRewards", S::Inset, S::BadgeSize);
  PageWidgets::AddBackground(daily->gameObject(), S::BadgeColor)->raycastTarget(false);
  PageWidgets::AddLabel(daily->gameObject(), "Count", "0", S::BadgeFontSize, S::TextColor);
  daily->gameObject().SetActive(false);
  page->dailyRewardsAvailable = engine::Handle<engine::GameObject>(&daily->gameObject());

  engine::RectTransform* rush = Row(holder, "DailyRush", S::Inset, S::BadgeSize);
  rush->anchoredPosition({S::BadgeSize.x, -S::Inset});
  PageWidgets::AddBackground(rush->gameObject(), S::RushColor)->raycastTarget(false);
  rush->gameObject().SetActive(false);
  page->dailyRushAvailable = engine::Handle<engine::GameObject>(&rush->gameObject());

  engine::Button* adReward = PageWidgets::AddButton(holder, "AdRewardButton", S::AdRewardText, S::AdRewardFontSize,
                                                    S::AdRewardButtonColor, S::AdRewardTextColor);
  auto* adRect = engine::RectTransform::Of(&adReward->gameObject());
  adRect->anchorMin({1, 1});
  adRect->anchorMax({1, 1});
  adRect->pivot({1, 1});
  adRect->sizeDelta(S::AdRewardButtonSize);
  // Anchors and pivot are in the top right corner, so both offsets are negative to move the button
  // inwards.
  adRect->anchoredPosition({-S::Inset, -S::Inset});
  page->_adRewardButton = adReward;

  // The beginner checklist's button; the checklist page shows it while the
  // main half has a reward not collected.
  if (auto* checklist = TutorialTasksButton::Build(holder, false)) {
    // On the left, clear of the queue boxes' stop buttons on the right.
    engine::RectTransform* checklistRect = engine::RectTransform::Of(&checklist->gameObject());
    // Build may return null, in which case the page goes without the button. Its offset works out
    // at 120 from the left and 240 down, level with the first queue box, which runs from 170 to
    // 310.
    checklistRect->anchorMin({0, 1});
    checklistRect->anchorMax({0, 1});
    checklistRect->anchoredPosition({S::Inset + 80, -S::Inset - 200});
  }

  // The way to the game-wide ratings.
  engine::Button* rating = PageWidgets::AddButton(holder, std::string(HomePageTemplate::RatingButton), S::RatingText,
                                                  S::AdRewardFontSize, S::RatingButtonColor, S::TextColor);
  auto* ratingRect = engine::RectTransform::Of(&rating->gameObject());
  ratingRect->anchorMin({1, 1});
  ratingRect->anchorMax({1, 1});
  ratingRect->pivot({1, 1});
  ratingRect->sizeDelta(S::AdRewardButtonSize);
  // Measured from the same corner as the advert button: 2 * 40 + 220 = 300 from the right edge.
  // The advert button's left edge is at 260, which leaves one inset of 40 between them.
  ratingRect->anchoredPosition({-2 * S::Inset - S::AdRewardButtonSize.x, -S::Inset});
  rating->gameObject().AddComponent<Navigation::NavigateToPage>()->SetPage(NavigationPageTypes::Rating);

  // The badge row with an inset above and below it: 40 * 2 + 90 = 170. The second box then starts
  // at 170 + 140 + 40 = 350 and the navigation bar at 170 + 2 * 180 = 530. These places stay
  // reserved while the boxes are hidden.
  const float firstBox = S::Inset * 2 + S::BadgeSize.y;
  page->_robotMatchesGo = engine::Handle<engine::GameObject>(
      &AddQueueBox(holder, HomePageTemplate::MatchQueueBox, S::MatchQueueCaption, firstBox, S::MatchQueueColor,
                   page->_robotMatchesText, page->_robotAbortMatches));
  page->_robotCupsGo = engine::Handle<engine::GameObject>(
      &AddQueueBox(holder, HomePageTemplate::CupQueueBox, S::CupQueueCaption, firstBox + S::QueueBoxSize.y + S::Inset,
                   S::CupQueueColor, page->_robotCupsText, page->_robotAbortCups));
  const engine::Handle<MainHomeNavBar> bar(
      MainHomeNavBarTemplate::Build(holder, firstBox + 2 * (S::QueueBoxSize.y + S::Inset)));
  // The bar shows and hides with the page.
  basePage->OnShow.Add([bar] {
    if (bar) bar->OnShow();
  });
  basePage->OnHide.Add([bar] {
    if (bar) bar->OnHide();
  });
  // The season banners under the bar, from the template the season feature
  // registers; without it the page has none.
  if (engine::Resources::HasTemplate(HomePageTemplate::SeasonBannersTemplate)) {
    engine::Handle<engine::GameObject> banners =
        engine::Resources::Instantiate(HomePageTemplate::SeasonBannersTemplate, &holder);
    // Either the instance or its rectangle may be missing, and then nothing is moved. Only the
    // position is set, here 530 + 300 + 40 = 870 down; anchors and pivot stay as the template made
    // them.
    if (auto* rect = banners ? engine::RectTransform::Of(banners.Get()) : nullptr) {
      rect->anchoredPosition({0, -(firstBox + 2 * (S::QueueBoxSize.y + S::Inset) + S::NavBarHeight + S::Inset)});
    }
  }

  // The main chat's newest message under the rest of the content, which
  // grows by its height; a link to the chat page, from the template the chat
  // feature registers.
  if (engine::Resources::HasTemplate(HomePageTemplate::ChatPreviewTemplate)) {
    engine::Handle<engine::GameObject> preview =
        engine::Resources::Instantiate(HomePageTemplate::ChatPreviewTemplate, &holder);
    if (auto* rect = preview ? engine::RectTransform::Of(preview.Get()) : nullptr) {
      // Hung from the bottom edge across the full width, so the preview follows the content's
      // bottom when the next lines move it.
      rect->anchorMin({0, 0});
      rect->anchorMax({1, 0});
      rect->pivot({0.5f, 0});
      rect->anchoredPosition({0, S::ChatPreviewLift});
      // The content hangs from its top edge, so the added height appears below and the rows above
      // stay put. A preview 200 high, for example, gives 1400 + 200 + 260 = 1860, and its top
      // lands at 1400, just where the other content ends.
      content->sizeDelta({0, S::ContentHeight + rect->sizeDelta().y + S::ChatPreviewLift});
    }
  }

  // The quest banner, from the template the progression screens register.
  if (engine::Resources::HasTemplate(HomePageTemplate::QuestBannerTemplate)) {
    engine::Handle<engine::GameObject> quest = engine::Resources::Instantiate(HomePageTemplate::QuestBannerTemplate, &holder);
    if (auto* rect = quest ? engine::RectTransform::Of(quest.Get()) : nullptr) {
      // Counts from the fixed content height, 1400 - 400 = 1000 down, and not from the current
      // one, so the height added for the chat preview does not shift the banner.
      rect->anchoredPosition({0, -(S::ContentHeight - S::QuestBannerBottom)});
    }
  }

  // A child of the page's root and not of the content, so it keeps its place while the content
  // scrolls.
  engine::Button* closed =
      PageWidgets::AddButton(root, std::string(Pages::PlaceholderPages::ClosedFeatureButtonName),
                             PagesStyle::ClosedFeatureText, PagesStyle::FeatureButtonFontSize,
                             PagesStyle::FeatureButtonColor, PagesStyle::TitleColor);
  auto* closedRect = engine::RectTransform::Of(&closed->gameObject());
  closedRect->anchorMin({0.5f, 0.5f});
  closedRect->anchorMax({0.5f, 0.5f});
  closedRect->sizeDelta(S::ClosedFeatureSize);
  closedRect->anchoredPosition({0, S::ClosedFeatureY});
  closed->onClick().AddListener(OpenClosedFeatureAlert);
}

}  // namespace

// Hands over the function without building anything; the work is done when the template is
// instantiated by its name.
void HomePageTemplate::Register() { engine::Resources::RegisterTemplate(std::string(Name), BuildHomePage); }

}  // namespace Tamvire::Game::Views
