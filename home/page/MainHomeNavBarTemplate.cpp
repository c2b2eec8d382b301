/*
 * Builds the bar as a tree of objects under the page's content and hands the parts to a
 * MainHomeNavBar. Build first creates the bar, then the buttons in their row slots, then hangs a
 * countdown box and, where wanted, a badge on each button. The component is added last and its
 * handles are filled from the parts collected on the way. Badges and countdown boxes start
 * switched off, so a fresh bar shows just its buttons until other code turns them on.
 */
#include "home/page/MainHomeNavBarTemplate.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "home/page/HomeStyle.h"
#include "home/page/MainHomeNavBar.h"
#include "shell/navigation/NavigateToPage.h"
#include "shell/pages/PageWidgets.h"
#include "toolkit/widgets/ButtonBlocker.h"
#include "toolkit/widgets/CountIndicator.h"
#include "toolkit/widgets/TimerIndicator.h"

namespace Tamvire::Game::Views {

namespace {

using S = HomeStyle;
using Pages::PageWidgets;

// The row is centred for this count, and Build uses the slots 0 to 4. A further button needs a
// higher count here, or it lands off-centre to the right.
constexpr int kButtons = 5;

// The button slot `index` of the row, left to right.
void PlaceInRow(engine::RectTransform& rect, int index) {
  // With a size plus spacing of 100, first is -100 * 4 / 2 = -200, so the slots sit at -200, -100,
  // 0, 100 and 200 around the bar's top centre.
  const float step = S::NavButtonSize.x + S::NavButtonSpacing;
  const float first = -step * (kButtons - 1) / 2.0f;
  rect.anchorMin({0.5f, 1});
  rect.anchorMax({0.5f, 1});
  rect.pivot({0.5f, 1});
  rect.sizeDelta(S::NavButtonSize);
  rect.anchoredPosition({first + step * static_cast<float>(index), 0});
}

// The badge is anchored to the button's top right corner. Its background ignores raycasts so that
// it does not take taps meant for the button, and it stays inactive with a "0" until a count is
// shown.
Components::CountIndicator* AddBadge(engine::GameObject& button) {
  engine::RectTransform* rect = engine::RectTransform::Create("Badge", &button);
  rect->anchorMin({1, 1});
  rect->anchorMax({1, 1});
  rect->sizeDelta(S::NavBadgeSize);
  PageWidgets::AddBackground(rect->gameObject(), S::BadgeColor)->raycastTarget(false);
  auto* badge = rect->gameObject().AddComponent<Components::CountIndicator>();
  badge->counterLabel = PageWidgets::AddLabel(rect->gameObject(), "Count", "0", S::NavBadgeFontSize, S::TextColor);
  rect->gameObject().SetActive(false);
  return badge;
}

// Carries the parts of one countdown box from AddTimerBox to Build, which copies the ones the bar
// needs into its handles.
struct TimerBox {
  MainHomeNavBar::TimerIndicator* indicator = nullptr;
  engine::Image* hint = nullptr;
  engine::Label* caption = nullptr;
};

// A countdown box under a button: a ring holding the filled countdown two
// levels below the box, a hint mark and a caption. Hidden until a countdown runs.
TimerBox AddTimerBox(engine::GameObject& button, std::string name) {
  engine::RectTransform* box = engine::RectTransform::Create(std::move(name), &button);
  box->anchorMin({0.5f, 0});
  box->anchorMax({0.5f, 0});
  box->pivot({0.5f, 1});
  box->sizeDelta(S::NavTimerBoxSize);
  // Anchored to the button's bottom edge by its own top edge, the box hangs below the button with
  // a gap of 5.
  box->anchoredPosition({0, -5});
  engine::RectTransform* ring = engine::RectTransform::Create("Ring", &box->gameObject());
  ring->anchorMin({0, 0.5f});
  ring->anchorMax({0, 0.5f});
  ring->pivot({0, 0.5f});
  ring->sizeDelta(S::NavTimerRingSize);
  TimerBox parts;
  // The hint mark is the ring's own background, not an extra object, so tinting the hint tints the
  // ring.
  parts.hint = PageWidgets::AddBackground(ring->gameObject(), S::NavTimerColor);
  parts.hint->raycastTarget(false);
  engine::RectTransform* fill = engine::RectTransform::Create("Fill", &ring->gameObject());
  fill->Stretch();
  auto* image = fill->gameObject().AddComponent<engine::Image>();
  image->color(S::NavButtonColor);
  image->type(engine::Image::Type::Filled);
  image->raycastTarget(false);
  // The indicator must stay on Fill: Fill, Ring, box are the two levels that MainHomeNavBar::BoxOf
  // climbs. Another object in between would make it show and hide the ring instead of the whole
  // box.
  parts.indicator = fill->gameObject().AddComponent<MainHomeNavBar::TimerIndicator>();
  engine::RectTransform* text = engine::RectTransform::Create("Caption", &box->gameObject());
  text->Stretch();
  // Keeps the caption clear of the ring: with a ring 40 wide the text begins at 45 and runs to the
  // box's right edge.
  text->offsetMin({S::NavTimerRingSize.x + 5, 0});
  parts.caption = PageWidgets::AddLabel(text->gameObject(), "Text", "", S::NavTimerFontSize, S::TextColor);
  box->gameObject().SetActive(false);
  return parts;
}

// A feature button under a blocker: the blocker's own object carries the link.
Components::ButtonBlocker* AddBlockedButton(engine::GameObject& bar, std::string name, std::string_view text,
                                            NavigationPageTypes page, int index) {
  Components::ButtonBlocker* blocker = Components::ButtonBlocker::Create(&bar, std::move(name), S::NavButtonSize);
  engine::GameObject& button = blocker->gameObject();
  PlaceInRow(*engine::RectTransform::Of(&button), index);
  // Relies on ButtonBlocker::Create having put an Image on the blocker's own object.
  button.GetComponent<engine::Image>()->color(S::NavButtonColor);
  PageWidgets::AddLabel(button, "Label", text, S::NavFontSize, S::TextColor);
  // The lock mark covers the label.
  if (engine::GameObject* icon = blocker->blockerIcon.Get()) {
    icon->GetComponent<engine::Image>()->color(S::NavBlockerIconColor);
    // The label was added after the icon and would be drawn over it, so the icon is moved behind
    // it in the sibling order.
    icon->SetAsLastSibling();
  }
  button.AddComponent<Navigation::NavigateToPage>()->SetPage(page);
  return blocker;
}

// Has neither blocker nor page link. Build adds a link to the rewards button and passes the league
// button to the bar as _leagueButton.
engine::Button* AddPlainButton(engine::GameObject& bar, std::string name, std::string_view text, int index) {
  engine::Button* button = PageWidgets::AddButton(bar, std::move(name), text, S::NavFontSize, S::NavButtonColor,
                                                  S::TextColor);
  PlaceInRow(*engine::RectTransform::Of(&button->gameObject()), index);
  return button;
}

}  // namespace

MainHomeNavBar* MainHomeNavBarTemplate::Build(engine::GameObject& content, float top) {
  engine::RectTransform* rect = engine::RectTransform::Create("NavBar", &content);
  rect->anchorMin({0, 1});
  rect->anchorMax({1, 1});
  rect->pivot({0.5f, 1});
  rect->sizeDelta({0, S::NavBarHeight});
  // Offsets grow upwards, so the distance from the top of the content is negated.
  rect->anchoredPosition({0, -top});
  engine::GameObject& bar = rect->gameObject();

  Components::ButtonBlocker* trainings =
      AddBlockedButton(bar, "TrainingsButton", S::NavTrainingsText, NavigationPageTypes::Training, 0);
  Components::ButtonBlocker* matches =
      AddBlockedButton(bar, "MatchesButton", S::NavMatchesText, NavigationPageTypes::Matches, 1);
  Components::ButtonBlocker* cups =
      AddBlockedButton(bar, "CupsButton", S::NavCupsText, NavigationPageTypes::Tournament, 2);
  engine::Button* rewards = AddPlainButton(bar, "RewardsButton", S::NavRewardsText, 3);
  rewards->gameObject().AddComponent<Navigation::NavigateToPage>()->SetPage(NavigationPageTypes::Rewards);
  engine::Button* league = AddPlainButton(bar, "LeagueButton", S::NavLeagueText, 4);

  const TimerBox trainsBox = AddTimerBox(trainings->gameObject(), "TrainingTimer");
  const TimerBox matchBox = AddTimerBox(matches->gameObject(), "MatchTimer");
  const TimerBox cupBox = AddTimerBox(cups->gameObject(), "CupTimer");
  const TimerBox leagueBox = AddTimerBox(league->gameObject(), "LeagueTimer");

  // The handles below are filled only after AddComponent has returned, so nothing the component
  // does while being added may rely on them.
  auto* nav = bar.AddComponent<MainHomeNavBar>();
  nav->trainingsBlocker = trainings;
  nav->matchesBlocker = matches;
  nav->tournamentsBlocker = cups;
  nav->trainingsCounter = AddBadge(trainings->gameObject());
  nav->cupsCounter = AddBadge(cups->gameObject());
  nav->rewardsCounter = AddBadge(rewards->gameObject());
  nav->_leagueButton = league;
  // The trainings and league boxes hand over their indicator alone; the match and cup boxes also
  // pass their hint and caption.
  nav->trainsTimeIndicator = trainsBox.indicator;
  nav->matchTimeIndicator = matchBox.indicator;
  nav->matchTimerHint = matchBox.hint;
  nav->_matchText = matchBox.caption;
  nav->tournamentTimeIndicator = cupBox.indicator;
  nav->tournamentTimerHint = cupBox.hint;
  nav->_tournamentText = cupBox.caption;
  nav->leagueTimeIndicator = leagueBox.indicator;
  return nav;
}

}  // namespace Tamvire::Game::Views
