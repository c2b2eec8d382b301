/*
 * Builds the moderators page and its two kinds of row in code and registers the builders under the
 * names in ElectionsStyle. Each builder assembles an object tree and hands the pieces to the
 * component that drives it, so a piece that is renamed or moved must still reach its field there.
 * The page leaves its list empty; the rows are templates of their own. For opening the page by
 * itself, OpenSample turns an ElectionSample into controller models, stores them in
 * RatingController and only then opens the page.
 */
#include "admin/elections/ElectionsTemplates.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "admin/elections/ElectionsStyle.h"
#include "admin/elections/ModeratorRatingItemRenderer.h"
#include "admin/elections/ModeratorVoteItemRenderer.h"
#include "admin/elections/ModeratorsRatingPage.h"
#include "data/json/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/types/Guid.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/pages/PagePlacement.h"
#include "shell/pages/PageWidgets.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "shell/scenes/ShellScenes.h"
#include "social/rating/RatingTemplates.h"
#include "social/rating/RatingsNavBar.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/locale/UITextLocalizator.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Elections {

namespace {

using S = ElectionsStyle;
using Pages::PageWidgets;
using Controllers::RatingController;
using Pages::Placement::Band;
using Pages::Placement::Place;

// Places a holder called `name` and puts the label under it as "Text". The label is what comes
// back, so hiding its object leaves the holder in place.
engine::Label* Text(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                    engine::Vector2 position = {}, float fontSize = S::FontSize, engine::Color color = S::Text) {
  return PageWidgets::AddLabel(Place(parent, std::move(name), anchor, size, position)->gameObject(), "Text", "",
                               fontSize, color);
}

// Labels passed here are created with empty text; the localizator's key decides what they show.
void Localize(engine::Label* label, std::string_view key) {
  if (label == nullptr) return;
  label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key = std::string(key);
}

// A row's club logo: the colour-shift picture over a holder.
UI::Components::LogoImage* Logo(engine::GameObject& row) {
  engine::RectTransform* holder = Place(row, "Logo", {0, 0.5f}, S::LogoSize, {20, 0});
  engine::RectTransform* image = engine::RectTransform::Create("Image", &holder->gameObject());
  image->Stretch();
  auto* logo = image->gameObject().AddComponent<UI::Components::LogoImage>();
  // Lets pointer events pass through the picture to whatever lies behind it.
  logo->raycastTarget(false);
  // The tuner must share the object with the LogoImage, because ElectionLogo::Draw looks for it
  // there and not on the holder.
  image->gameObject().AddComponent<UI::Components::HSVShaderTuner>()->source = logo;
  return logo;
}

engine::Image* Row(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  // The size is given twice on purpose: the page's list does not control child widths, so the
  // width comes from this rect, while the layout element reports the preferred size to layouts
  // that ask for it.
  rect->sizeDelta({S::RowWidth, S::RowHeight});
  auto* element = root.AddComponent<engine::LayoutElement>();
  element->preferredHeight(S::RowHeight);
  element->preferredWidth(S::RowWidth);
  auto* image = root.AddComponent<engine::Image>();
  image->color(S::Row);
  return image;
}

engine::Button* SmallButton(engine::GameObject& parent, std::string name, std::string_view text, float x,
                            engine::Vector2 size) {
  engine::Button* button = PageWidgets::AddButton(parent, std::move(name), text, S::SmallFontSize, S::Button, S::Text);
  auto* rect = engine::RectTransform::Of(&button->gameObject());
  // Anchored to the middle of the parent's right edge, so x has to be negative to bring the button
  // inside.
  Pages::Placement::Pin(*rect, {1, 0.5f}, size, {x, 0});
  return button;
}

void BuildCandidateRow(engine::GameObject& root) {
  // Comes before the children because it gives the root the RectTransform they are placed against.
  // The returned background is not needed in this row.
  Row(root);
  auto* row = root.AddComponent<ModeratorVoteItemRenderer>();
  row->_logo.image = Logo(root);
  row->_name = Text(root, "Name", {0, 0.5f}, {380, 80}, {130, 0});
  engine::RectTransform* bar = Place(root, "Bar", {0, 0.5f}, {S::BarWidth, S::BarHeight}, {520, -20});
  bar->gameObject().AddComponent<engine::Image>()->color(S::Bar);
  engine::RectTransform* fill = engine::RectTransform::Create("Fill", &bar->gameObject());
  fill->Stretch();
  auto* fillImage = fill->gameObject().AddComponent<engine::Image>();
  fillImage->color(S::BarFill);
  // A filled image draws only the fillAmount part of its width: 0.25 of the 300 wide bar is 75
  // units. It starts at 0, matching the "0%" text below.
  fillImage->type(engine::Image::Type::Filled);
  fillImage->fillMethod(engine::Image::FillMethod::Horizontal);
  fillImage->fillAmount(0);
  fillImage->raycastTarget(false);
  row->_barFill = fillImage;
  engine::RectTransform* percent = Place(bar->gameObject(), "Percent", {0, 0}, {90, 40}, {0, 10});
  // With the pivot in the lower-left corner, the offset {0, 10} applies to the box's bottom edge:
  // it starts 10 above the bar's bottom and reaches up to 50.
  percent->pivot({0, 0});
  row->_percent = PageWidgets::AddLabel(percent->gameObject(), "Text", "0%", S::SmallFontSize, S::Dim);
  engine::Button* vote = SmallButton(root, "Vote", "", -20, {170, 90});
  // Relies on AddButton naming its label child "Label". The button was made with empty text
  // because the key supplies it.
  Localize(vote->gameObject().Find("Label")->GetComponent<engine::Label>(), "game.main.rating.votingButton");
  row->_voteButton = vote;
  // The button's own background, so the two colours below recolour the button itself and not an
  // extra overlay.
  row->_voteGraphic = vote->gameObject().GetComponent<engine::Image>();
  row->selectedColor = S::ToggleOn;
  row->notSelectedColor = {S::Button.r, S::Button.g, S::Button.b, 0.5f};
}

void BuildModeratorRow(engine::GameObject& root) {
  auto* row = root.AddComponent<ModeratorRatingItemRenderer>();
  // The row's background doubles as the picture the renderer holds as its selection.
  row->_selection = Row(root);
  row->_logo.image = Logo(root);
  // Name and timer share one column around the row's middle line: 60 high at +20 covers -10 to 50,
  // and 50 high at -35 covers -60 to -10, so they meet without overlapping.
  row->_name = Text(root, "Name", {0, 0.5f}, {380, 60}, {130, 20});
  row->_timer = Text(root, "Timer", {0, 0.5f}, {380, 50}, {130, -35}, S::SmallFontSize, S::Dim);
  row->_likes = Text(root, "Likes", {1, 0.5f}, {120, 80}, {-250, 0});
  // The two buttons are 100 wide and their offsets differ by 110, which leaves a gap of 10 between
  // them.
  row->_like = SmallButton(root, "Like", "+", -130, {100, 90});
  row->_dislike = SmallButton(root, "Dislike", "-", -20, {100, 90});
}

// A tab of the ratings bar that leaves for another page when switched on.
void GoesTo(engine::Toggle* tab, NavigationPageTypes page) {
  tab->onValueChanged().AddListener([page](bool on) {
    // Switching a tab off raises the same event, for instance when another tab of the group takes
    // over; that must not navigate.
    if (!on) return;
    if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->GotoPage(page);
  });
}

void BuildPage(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, S::Background);
  // The id has to be the one given to AddMainPage and GotoPage, since it ties this object to the
  // page they name.
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::Moderators;

  engine::RectTransform* header = Band(root, "Header", 0, S::HeaderHeight);
  header->gameObject().AddComponent<engine::Image>()->color(S::Panel);
  Localize(Text(header->gameObject(), "Title", {0.5f, 0.5f}, {900, 90}), "game.rating.moderators");

  // The ratings tab bar: the ratings page, the candidates, the moderators.
  engine::RectTransform* tabs = Band(root, "NavBarRatings", S::HeaderHeight, S::TabHeight);
  auto* group = tabs->gameObject().AddComponent<engine::ToggleGroup>();
  // The fractions are a tab's centre and width: 1/6, 1/2 and 5/6, each 1/3 wide, cover the bar
  // from 0 to 1 without gaps.
  engine::Toggle* ratings = Pages::RatingTemplates::AddTab(tabs->gameObject(), "RatingsTab",
                                                           "game.rating.title", 1.0f / 6, 1.0f / 3, group);
  engine::Toggle* candidates = Pages::RatingTemplates::AddTab(
      tabs->gameObject(), "CandidatesTab", "game.main.rating.votingButton", 0.5f, 1.0f / 3, group);
  engine::Toggle* moderators = Pages::RatingTemplates::AddTab(
      tabs->gameObject(), "ModeratorsTab", "game.rating.moderators", 5.0f / 6, 1.0f / 3, group);
  // Marks the starting tab without raising a change event, so that building the page does not set
  // off any tab action.
  moderators->SetIsOnWithoutNotify(true);
  // Only this tab leaves the page. The other two are handed to ModeratorsRatingPage below as
  // _goToVoting and _closeVoting.
  GoesTo(ratings, NavigationPageTypes::Rating);
  auto* bar = tabs->gameObject().AddComponent<Pages::RatingsNavBar>();
  bar->tabs = {ratings, candidates, moderators};

  // The voting's state: its begin while it waits, its end while it runs.
  engine::RectTransform* status = Band(root, "Status", S::HeaderHeight + S::TabHeight, S::StatusHeight);
  // Wait and Voting lie on top of each other in the same strip, so only one may be active at a
  // time.
  engine::RectTransform* wait = Band(status->gameObject(), "Wait", 0, S::StatusHeight);
  Localize(Text(wait->gameObject(), "Caption", {0, 0.5f}, {600, 80}, {20, 0}, S::SmallFontSize, S::Dim),
           "game.main.moderators.votingBeginsIn");
  engine::Label* beginTimer = Text(wait->gameObject(), "Timer", {1, 0.5f}, {400, 80}, {-20, 0});
  engine::RectTransform* voting = Band(status->gameObject(), "Voting", 0, S::StatusHeight);
  Localize(Text(voting->gameObject(), "Caption", {0, 0.5f}, {600, 80}, {20, 0}, S::SmallFontSize, S::Dim),
           "game.main.moderators.votingEndsIn");
  engine::Label* endTimer = Text(voting->gameObject(), "Timer", {1, 0.5f}, {400, 80}, {-20, 0});
  // The page starts in the waiting state until its component switches the markers.
  voting->gameObject().SetActive(false);

  // 110 + 110 + 100 = 320. The caption below takes 320 to 390.
  const float listTop = S::HeaderHeight + S::TabHeight + S::StatusHeight;
  engine::RectTransform* candidatesView = Band(root, "CandidatesView", listTop, 70);
  Localize(Text(candidatesView->gameObject(), "Caption", {0.5f, 0.5f}, {900, 60}, {}, S::SmallFontSize, S::Dim),
           "game.main.moderators.candidates");
  candidatesView->gameObject().SetActive(false);

  engine::RectTransform* view = engine::RectTransform::Create("List", &root);
  view->Stretch();
  // Pulls the top edge down to 390, below the caption. The value is fixed, so the list does not
  // move up while the caption is hidden.
  view->offsetMax({0, -(listTop + 70)});
  // Clips rows that are scrolled past the edge; without it they would be drawn over the caption
  // and the bars above.
  view->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  // Starts with no height; the size fitter below makes it grow with its rows.
  engine::RectTransform* content = Band(view->gameObject(), "Content", 0, 0);
  auto* layout = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing(S::RowSpacing);
  // Rows keep their own 1040 width and are centred by the alignment below, instead of being
  // stretched to the list's width.
  layout->childControlWidth(false);
  layout->childForceExpandWidth(false);
  layout->childForceExpandHeight(false);
  layout->childAlignment(engine::TextAnchor::UpperCenter);
  // Sets the height to what the rows need, for example 3 * 130 + 2 * 8 = 406 for three rows.
  // Without it the scroll view would have nothing to scroll.
  content->gameObject().AddComponent<engine::ContentSizeFitter>()->verticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->content(content);
  // The scroll view is its own viewport, so the area it scrolls in is the area the mask clips to.
  scroll->viewport(view);

  // Added last, when the objects it points to exist. The inactive ones are passed directly, so no
  // search by name has to find them.
  auto* page = root.AddComponent<ModeratorsRatingPage>();
  page->_content = &content->gameObject();
  page->_candidatesView = &candidatesView->gameObject();
  page->_waitMarker = &wait->gameObject();
  page->_votingMarker = &voting->gameObject();
  page->_beginTimer = beginTimer;
  page->_endTimer = endTimer;
  page->navBarRatings = bar;
  page->_goToVoting = candidates;
  page->_closeVoting = moderators;
}

// The sample election the page opens with on its own; times are seconds from
// the game timer's now.
struct SampleTeam {
  std::string UserId;
  std::string Name;
  int Logo = 0;
  float LogoColor = 0;
  float LogoSaturation = 0.5f;
  // Votes and VotedByMe are read for candidates only, AuthorityEndIn and LikesCount for moderators
  // only; values given on the other kind of team are ignored.
  int Votes = 0;
  bool VotedByMe = false;
  std::int64_t AuthorityEndIn = 0;
  int LikesCount = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = SampleTeam;
    return Fields(Field<&T::UserId>("UserId"), Field<&T::Name>("Name"), Field<&T::Logo>("Logo"),
                  Field<&T::LogoColor>("LogoColor"), Field<&T::LogoSaturation>("LogoSaturation"),
                  Field<&T::Votes>("Votes"), Field<&T::VotedByMe>("VotedByMe"),
                  Field<&T::AuthorityEndIn>("AuthorityEndIn"), Field<&T::LikesCount>("LikesCount"));
  }

  Controllers::ElectionTeam Team() const {
    Controllers::ElectionTeam team;
    // An id that does not parse leaves userId at its default, and the rest of the team is still
    // used.
    if (const auto id = engine::Guid::TryParse(UserId)) team.userId = *id;
    team.name = Name;
    team.logo = Logo;
    team.logoColor = LogoColor;
    team.logoSaturation = LogoSaturation;
    return team;
  }
};

struct ElectionSample {
  // 1 means voting; any other number is treated as waiting.
  int Mode = 0;
  std::int64_t BeginIn = 0;
  std::int64_t EndIn = 0;
  int TotalVotes = 0;
  bool ShowVoting = false;
  std::vector<SampleTeam> Candidates;
  std::vector<SampleTeam> Moderators;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = ElectionSample;
    return Fields(Field<&T::Mode>("Mode"), Field<&T::BeginIn>("BeginIn"), Field<&T::EndIn>("EndIn"),
                  Field<&T::TotalVotes>("TotalVotes"), Field<&T::ShowVoting>("ShowVoting"),
                  Field<&T::Candidates>("Candidates"), Field<&T::Moderators>("Moderators"));
  }
};

// Replaces the controller's election with the sample and opens the page. Returns the reason as
// text when there is no controller, otherwise the answer of OpenPage.
std::string OpenSample(const ElectionSample& sample) {
  Controllers::IGameRoot* root = GameRoot::Instance();
  auto* controller = root != nullptr ? root->GetController<RatingController>() : nullptr;
  if (controller == nullptr) return "no elections controller";
  // Read once, so that all times share one base: with now at 1000, a BeginIn of 60 becomes 1060.
  // Relative times keep the sample from going stale.
  const std::int64_t now = GameTimer::TimeStamp();
  std::vector<Controllers::ModeratorVotingTeamModel> candidates;
  for (const SampleTeam& team : sample.Candidates) candidates.push_back({team.Team(), team.Votes, team.VotedByMe});
  std::vector<Controllers::ModeratorLeaderTeamModel> moderators;
  int index = 0;
  for (const SampleTeam& team : sample.Moderators) {
    // The position follows the order in the sample, counting from 1.
    moderators.push_back({team.Team(), ++index, now + team.AuthorityEndIn, team.LikesCount});
  }
  // The lists are moved in, so neither may be used after this call.
  controller->SetElection(sample.Mode == 1 ? RatingController::ElectionsMode::Voting : RatingController::ElectionsMode::Wait,
                          now + sample.BeginIn, now + sample.EndIn, std::move(candidates), std::move(moderators),
                          sample.TotalVotes);
  // Assigned before the page opens, and on every run, so a value left by an earlier popup or
  // sample does not carry over.
  controller->ShowVotingImmidiate = sample.ShowVoting;
  return OpenScreenRegistry::OpenPage(NavigationPageTypes::Moderators);
}

}  // namespace

void ElectionsTemplates::Register() {
  // Builders are registered by name, the string_view constants being copied into strings for the
  // call. The page's name and the rows' names are separate keys, so a row can be created without
  // building the page.
  engine::Resources::RegisterTemplate(std::string(S::CandidateRowTemplate), BuildCandidateRow);
  engine::Resources::RegisterTemplate(std::string(S::ModeratorRowTemplate), BuildModeratorRow);
  engine::Resources::RegisterTemplate(std::string(S::PageTemplate), BuildPage);
  ShellScenes::AddMainPage(NavigationPageTypes::Moderators);
  OpenScreenRegistry::RegisterWithFixture<ElectionSample>(ScreenName::Page(NavigationPageTypes::Moderators),
                                                          "Admin/Moderators", OpenSample);
}

}  // namespace Tamvire::Game::Views::Elections
