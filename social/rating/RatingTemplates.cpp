/*
 * Builds the rating page and its two kinds of leaderboard row as object trees in code. Register
 * stores the three builders under names from RatingStyle, and the lists on the page refer to the
 * row builders by those same names, so a name has to match on both sides. Each builder creates its
 * widgets through the small helpers below and hands them to the component that drives them: a
 * renderer on a row, RatingPage on the page. Panels that share a place are built together with one
 * left active, and that starting state has to agree with the toggle that is switched on.
 */
#include "social/rating/RatingTemplates.h"

#include <memory>
#include <string>

#include "common/renderers/RatingCaptainItemRenderer.h"
#include "common/renderers/RatingFace.h"
#include "common/renderers/RatingItemRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/NavigateToPage.h"
#include "shell/pages/PagePlacement.h"
#include "shell/pages/PageWidgets.h"
#include "shell/scenes/ShellScenes.h"
#include "social/rating/RatingPage.h"
#include "social/rating/RatingStyle.h"
#include "team/renderers/PlayerRenderer.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using S = RatingStyle;
using Placement::Band;
using Placement::Pin;
using Placement::Place;
using Renderers::PlayerRenderer;
using Renderers::RatingCaptainItemRenderer;
using Renderers::RatingItemRenderer;

// The rows' captain face: the team screens' player card.
class PlayerRatingFace final : public Renderers::RatingFace {
 public:
  // Takes a plain pointer but keeps it as a handle, which each setter tests before forwarding, so
  // an adapter without a card ignores its calls.
  explicit PlayerRatingFace(PlayerRenderer* card) : card_(card) {}
  void SetCap() override {
    if (card_) card_->SetCap();
  }
  void SetRarity(Rarity rarity) override {
    if (card_) card_->SetRarity(rarity);
  }
  void SetFace(int oval, int hair, int eyes, int nose, int beard, int lips, int hairColor, Role role) override {
    if (card_) card_->SetFace(oval, hair, eyes, nose, beard, lips, hairColor, role);
  }
  void SetData(const Network::Data::DataModels::Party::CaptainPartyPlayerDto& captain) override {
    if (card_) card_->SetData(captain);
  }

 private:
  engine::Handle<PlayerRenderer> card_;
};

// The rest of the parent below `top`.
engine::RectTransform* Below(engine::GameObject& parent, std::string name, float top) {
  // The stretched rect loses `top` units at its upper edge while its lower edge stays on the
  // parent's: in a parent 1000 high, a `top` of 220 leaves an area 780 high.
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->Stretch();
  rect->offsetMax({0, -top});
  return rect;
}

// The result is the label, a child named "Text" inside the holder that carries the name, size and
// position. Code that hides or shows the whole element therefore works on the label's parent, as
// Mark and BuildCaptainRow do.
engine::Label* Text(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                    engine::Vector2 position = {}, float fontSize = S::FontSize, engine::Color color = S::Text) {
  return PageWidgets::AddLabel(Place(parent, std::move(name), anchor, size, position)->gameObject(), "Text", "",
                               fontSize, color);
}

void Localize(engine::Label* label, std::string_view key) {
  // Callers pass the result of a GetComponent lookup straight in, so a missing label is tolerated
  // here.
  if (label == nullptr) return;
  label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key = std::string(key);
}

// The view is its own viewport: the mask clips the rows to it and the scroll moves the "Content"
// child inside it, vertically only. `row` is a template name, not an object, and has to be one
// that Register registers.
engine::RecyclingListView* List(engine::GameObject& parent, std::string name, float top, std::string_view row) {
  engine::RectTransform* view = Below(parent, std::move(name), top);
  view->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  engine::RectTransform* content = Band(view->gameObject(), "Content", 0, 0);
  scroll->content(content);
  scroll->viewport(view);
  auto* list = view->gameObject().AddComponent<engine::RecyclingListView>();
  list->rowHeight(S::RowHeight);
  list->spacing(S::RowSpacing);
  list->rowTemplate(engine::Template(std::string(row)));
  return list;
}

// Returns the holder rather than the label, already switched off, so the row shows the mark by
// activating the returned object.
engine::GameObject* Mark(engine::GameObject& parent, std::string name, std::string_view text, float x) {
  engine::Label* label = Text(parent, std::move(name), {0, 0.5f}, {44, 44}, {x, 0}, S::SmallFontSize, S::Mark);
  label->text(std::string(text));
  label->gameObject().parent()->SetActive(false);
  return label->gameObject().parent();
}

std::shared_ptr<Renderers::RatingFace> Face(engine::GameObject& parent, engine::Vector2 position) {
  engine::RectTransform* holder = Place(parent, "Face", {0, 0.5f}, S::FaceSize, position);
  auto card = engine::Resources::Instantiate<PlayerRenderer>(
      Renderers::TeamRenderersStyle::PlayerRendererTemplate, &holder->gameObject());
  // Without a card the row gets an empty face pointer, so its user has to check `_face` before
  // calling it. The empty "Face" holder stays in the row.
  if (!card) return nullptr;
  // The card is drawn at its own size and scaled into the row.
  card->gameObject().localScale({0.4f, 0.4f, 1});
  return std::make_shared<PlayerRatingFace>(card.Get());
}

void Row(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({S::RowWidth, S::RowHeight});
  root.AddComponent<engine::Image>()->color(S::Row);
}

// The highlight object stays active with its image disabled, so a row shows it by enabling the
// image, not by activating an object. It does not take the pointer, which is left to the row
// beneath it.
engine::Image* Selection(engine::GameObject& root) {
  engine::RectTransform* selection = engine::RectTransform::Create("Selection", &root);
  selection->Stretch();
  auto* image = selection->gameObject().AddComponent<engine::Image>();
  image->color(S::Selection);
  image->raycastTarget(false);
  image->enabled(false);
  return image;
}

}  // namespace

// Anchors give the tab its share of the bar, so it follows the bar's width. With `centre` 1/6 and
// `width` 1/3 they run from 0 to 1/3, and the next tab, centred at 0.5, starts exactly there.
engine::Toggle* RatingTemplates::AddTab(engine::GameObject& bar, std::string name, std::string_view key,
                                        float centre, float width, engine::ToggleGroup* group) {
  // A gap between neighbours, so no two tabs take the same pointer.
  constexpr float kGap = 10;
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &bar);
  rect->anchorMin({centre - width / 2, 0.5f});
  rect->anchorMax({centre + width / 2, 0.5f});
  rect->pivot({0.5f, 0.5f});
  // Across the stretched axis the size is relative to the anchors: -10 makes the tab 10 narrower
  // than its share, 5 on each side thanks to the centred pivot, so neighbours end up 10 apart. The
  // height is absolute and comes from TabHeight even in the captains' tools band, which is
  // ToolsHeight high.
  rect->sizeDelta({-kGap, S::TabHeight - 20});
  rect->anchoredPosition({0, 0});
  rect->gameObject().AddComponent<engine::Image>()->color(S::Panel);
  auto* toggle = rect->gameObject().AddComponent<engine::Toggle>();
  engine::RectTransform* mark = engine::RectTransform::Create("On", &rect->gameObject());
  mark->Stretch();
  auto* markImage = mark->gameObject().AddComponent<engine::Image>();
  markImage->color(S::ToggleOn);
  // The "On" mark covers the whole tab, so it must leave the pointer to the tab's own image.
  markImage->raycastTarget(false);
  // As the toggle's graphic, the mark is what tells an on tab from an off one; the panel image
  // behind it keeps its colour.
  toggle->graphic(markImage);
  Localize(PageWidgets::AddLabel(rect->gameObject(), "Text", "", S::SmallFontSize, S::Text), key);
  toggle->group(group);
  return toggle;
}

// The left side is laid out by hand from offset and width: Num takes 10 to 100, the logo starts at
// 110, and Name takes 220 to 640, where the marks begin. Widening one part means moving those
// after it.
void RatingTemplates::BuildRow(engine::GameObject& root) {
  Row(root);
  auto* row = root.AddComponent<RatingItemRenderer>();
  row->_selection = Selection(root);
  row->_num = Text(root, "Num", {0, 0.5f}, {90, 80}, {10, 0});
  engine::RectTransform* logo = Place(root, "Logo", {0, 0.5f}, S::LogoSize, {110, 0});
  engine::RectTransform* logoImage = engine::RectTransform::Create("Image", &logo->gameObject());
  logoImage->Stretch();
  auto* image = logoImage->gameObject().AddComponent<UI::Components::LogoImage>();
  image->raycastTarget(false);
  // The tuner works on the logo image through `source`, so both sit on the same object and the
  // image has to exist first.
  logoImage->gameObject().AddComponent<UI::Components::HSVShaderTuner>()->source = image;
  row->teamLogo = image;
  row->_teamName = Text(root, "Name", {0, 0.5f}, {420, 80}, {220, 0});
  // Captain and Assistant share the offset 640, so showing both would draw one letter over the
  // other. Participate has its own place at 690, clear of their width of 44.
  row->_iconCaptain = Mark(root, "Captain", "C", 640);
  row->_iconAssist = Mark(root, "Assistant", "A", 640);
  row->_iconParticipate = Mark(root, "Participate", "*", 690);
  // "Leaders" and "Clubs" are two forms of the same right-hand area, both held 10 from the right
  // edge, so just one may be active at a time. A new row starts in the leaders form, with the
  // clubs part switched off at the end.
  engine::RectTransform* leaders = Place(root, "Leaders", {1, 0.5f}, {320, S::RowHeight}, {-10, 0});
  row->_leaderGo = &leaders->gameObject();
  row->_fpower = Text(leaders->gameObject(), "Power", {0, 0.5f}, {160, 80});
  row->_media = Text(leaders->gameObject(), "Media", {1, 0.5f}, {160, 80}, {}, S::FontSize, S::Dim);
  engine::RectTransform* clubs = Place(root, "Clubs", {1, 0.5f}, {200, S::RowHeight}, {-10, 0});
  row->_clubsGo = &clubs->gameObject();
  row->_followers = Text(clubs->gameObject(), "Followers", {0.5f, 0.5f}, {200, 80});
  clubs->gameObject().SetActive(false);
}

// Differs from BuildRow in having a face for the logo and no alternative right side. From the
// right edge come Exp, Power and then the three places, which step by their own width of 60: -370,
// -430, -490. Place1 is therefore the rightmost of the three.
void RatingTemplates::BuildCaptainRow(engine::GameObject& root) {
  Row(root);
  auto* row = root.AddComponent<RatingCaptainItemRenderer>();
  row->_selection = Selection(root);
  row->_num = Text(root, "Num", {0, 0.5f}, {90, 80}, {10, 0});
  row->_face = Face(root, {110, 0});
  row->_level = Text(root, "Level", {0, 0.5f}, {80, 80}, {220, 0}, S::SmallFontSize, S::Mark);
  row->_name = Text(root, "Name", {0, 0.5f}, {360, 80}, {300, 0});
  row->_power = Text(root, "Power", {1, 0.5f}, {160, 80}, {-180, 0});
  row->_exp = Text(root, "Exp", {1, 0.5f}, {160, 80}, {-10, 0}, S::FontSize, S::Dim);
  row->_place1 = Text(root, "Place1", {1, 0.5f}, {60, 80}, {-370, 0}, S::SmallFontSize);
  row->_place2 = Text(root, "Place2", {1, 0.5f}, {60, 80}, {-430, 0}, S::SmallFontSize);
  row->_place3 = Text(root, "Place3", {1, 0.5f}, {60, 80}, {-490, 0}, S::SmallFontSize);
  for (engine::Label* place : {row->_place1.Get(), row->_place2.Get(), row->_place3.Get()}) {
    // It is the holder that is switched off here. Showing a place means activating the label's
    // parent; activating the label alone would leave it hidden under an inactive holder.
    place->gameObject().parent()->SetActive(false);
  }
}

// The page is stacked from the top: header, tab bar, then a body that holds the panels of all
// three tabs. Teams and leagues each have their own tools band over one shared list, while
// captains have a panel of their own that covers the whole body.
void RatingTemplates::BuildPage(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, S::Background);
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::Rating;

  // The tab bar of the ratings and the moderators.
  engine::RectTransform* header = Band(root, "Header", 0, S::HeaderHeight);
  header->gameObject().AddComponent<engine::Image>()->color(S::Panel);
  Localize(Text(header->gameObject(), "Title", {0.25f, 0.5f}, {480, 90}), "game.rating.title");
  engine::Button* moderators = PageWidgets::AddButton(header->gameObject(), "ModeratorsTab", "", S::SmallFontSize,
                                                      S::Button, S::Text);
  auto* moderatorsRect = engine::RectTransform::Of(&moderators->gameObject());
  moderatorsRect->anchorMin({0.75f, 0.5f});
  moderatorsRect->anchorMax({0.75f, 0.5f});
  // Both anchors are the same point here, so this is the button's real size, unlike in AddTab,
  // where the width is relative.
  moderatorsRect->sizeDelta({480, 90});
  // AddButton returns just the button, so its text is reached through the child named "Label".
  Localize(moderators->gameObject().Find("Label")->GetComponent<engine::Label>(), "game.rating.moderators");
  moderators->gameObject().AddComponent<Navigation::NavigateToPage>()->SetPage(NavigationPageTypes::Moderators);

  engine::RectTransform* tabs = Band(root, "Tabs", S::HeaderHeight, S::TabHeight);
  auto* group = tabs->gameObject().AddComponent<engine::ToggleGroup>();
  engine::Toggle* teams = RatingTemplates::AddTab(tabs->gameObject(), "TeamsToggle", "game.rating.teams",
                                                  1.0f / 6, 1.0f / 3, group);
  // The toggle named "LeaguesToggle" goes with the TopClubs panel and ends up in `_toggleToClubs`;
  // the two words stand for one tab here.
  engine::Toggle* clubs = RatingTemplates::AddTab(tabs->gameObject(), "LeaguesToggle", "game.rating.leagues",
                                                  0.5f, 1.0f / 3, group);
  engine::Toggle* captains = RatingTemplates::AddTab(tabs->gameObject(), "CaptainsToggle",
                                                     "game.rating.captains", 5.0f / 6, 1.0f / 3, group);
  // Teams has to be the tab that starts on, because TopLeaders and the shared list are the panels
  // left active below. A change of the starting tab needs the matching SetActive calls changed
  // too.
  teams->SetIsOnWithoutNotify(true);

  // The body begins where the tab bar ends, so a change to either height moves all three panels
  // with it.
  const float bodyTop = S::HeaderHeight + S::TabHeight;
  engine::RectTransform* body = Below(root, "Body", bodyTop);
  engine::GameObject& b = body->gameObject();

  // Teams: the search and the two sort buttons with their arrows.
  engine::RectTransform* leaders = Band(b, "TopLeaders", 0, S::ToolsHeight);
  engine::RectTransform* input = Place(leaders->gameObject(), "Search", {0, 0.5f}, {500, 90}, {20, 0});
  auto* inputImage = input->gameObject().AddComponent<engine::Image>();
  inputImage->color(S::Input);
  auto* field = input->gameObject().AddComponent<engine::InputField>();
  engine::Label* hint = PageWidgets::AddLabel(input->gameObject(), "Placeholder", "", S::SmallFontSize, S::InputHint);
  Localize(hint, "game.rating.search");
  // The field needs two separate labels: the hint, localized by key, and the one that holds what
  // the player types, which gets no key.
  field->placeholder(hint);
  field->textComponent(PageWidgets::AddLabel(input->gameObject(), "Text", "", S::SmallFontSize, S::InputText));
  // Yields the button and its arrow object as a pair, in the order the structured bindings below
  // unpack them. With a width of 230, the offsets -20 and -270 leave a gap of 20 between the two
  // buttons.
  auto sortButton = [&](std::string name, std::string_view key, float x) {
    engine::Button* button =
        PageWidgets::AddButton(leaders->gameObject(), std::move(name), "", S::SmallFontSize, S::Button, S::Text);
    auto* r = engine::RectTransform::Of(&button->gameObject());
    Pin(*r, {1, 0.5f}, {230, 90}, {x, 0});
    Localize(button->gameObject().Find("Label")->GetComponent<engine::Label>(), key);
    engine::RectTransform* arrow = Place(button->gameObject(), "Arrow", {1, 0.5f}, S::ArrowSize, {-8, 0});
    // With the pivot in its centre the arrow can be turned or flipped without leaving its place.
    arrow->pivot({0.5f, 0.5f});
    auto* arrowImage = arrow->gameObject().AddComponent<engine::Image>();
    arrowImage->color(S::Mark);
    arrowImage->raycastTarget(false);
    return std::pair{button, &arrow->gameObject()};
  };
  auto [orderF, arrowF] = sortButton("OrderPower", "game.rating.power", -270);
  auto [orderM, arrowM] = sortButton("OrderMedia", "game.rating.media", -20);

  // Leagues: a caption over the shared list.
  engine::RectTransform* clubsTab = Band(b, "TopClubs", 0, S::ToolsHeight);
  Localize(Text(clubsTab->gameObject(), "Caption", {0.5f, 0.5f}, {900, 90}), "game.rating.leaguesbypower");
  clubsTab->gameObject().SetActive(false);

  // Starts ToolsHeight down, leaving room for whichever of TopLeaders and TopClubs is shown.
  // Captains overlap this area, so the shared list has to be hidden while their panel is active.
  engine::RectTransform* shared = Below(b, "SharedList", S::ToolsHeight);
  engine::RecyclingListView* list = List(shared->gameObject(), "List", 0, S::RowTemplate);

  // Captains: the two order toggles and their own list.
  engine::RectTransform* caps = Below(b, "TopCaptains", 0);
  engine::RectTransform* capsTools = Band(caps->gameObject(), "Tools", 0, S::ToolsHeight);
  auto* capsGroup = capsTools->gameObject().AddComponent<engine::ToggleGroup>();
  engine::Toggle* capsExp = RatingTemplates::AddTab(capsTools->gameObject(), "ExpToggle",
                                                    "game.rating.experience", 0.25f, 0.5f, capsGroup);
  engine::Toggle* capsPower = RatingTemplates::AddTab(capsTools->gameObject(), "PowerToggle",
                                                      "game.rating.power", 0.75f, 0.5f, capsGroup);
  capsExp->SetIsOnWithoutNotify(true);
  // This list starts ToolsHeight down by its own `top`, since its parent fills the whole body; the
  // shared list passes 0 because its parent has already been moved down.
  engine::RecyclingListView* capsList = List(caps->gameObject(), "List", S::ToolsHeight, S::CaptainRowTemplate);
  caps->gameObject().SetActive(false);

  // A child of the root rather than the body, so it is centred on the whole page and does not
  // depend on which tab's panel is active. It starts hidden and lets the pointer through.
  engine::RectTransform* spinner = Place(root, "Spinner", {0.5f, 0.5f}, S::SpinnerSize);
  spinner->pivot({0.5f, 0.5f});
  auto* spinnerImage = spinner->gameObject().AddComponent<engine::Image>();
  spinnerImage->color(S::Spinner);
  spinnerImage->raycastTarget(false);
  spinner->gameObject().SetActive(false);

  // The component is linked by direct pointers to the widgets made above, not by object names. A
  // new field of RatingPage that refers to a widget has to be assigned here as well.
  auto* page = root.AddComponent<RatingPage>();
  page->_topLeaders = &leaders->gameObject();
  page->_topClubs = &clubsTab->gameObject();
  page->_topCaptains = &caps->gameObject();
  page->_sharedList = &shared->gameObject();
  page->_toggleToLeaders = teams;
  page->_toggleToClubs = clubs;
  page->_toggleToCaptains = captains;
  page->_inputField = field;
  page->_buttonOrderF = orderF;
  page->_buttonOrderM = orderM;
  page->_sortF = arrowF;
  page->_sortM = arrowM;
  page->_toggleCapsExp = capsExp;
  page->_toggleCapsPower = capsPower;
  page->_recyclingListView = list;
  page->_recyclingListViewCaptains = capsList;
  page->_spinner = &spinner->gameObject();
}

void RatingTemplates::Register() {
  engine::Resources::RegisterTemplate(std::string(S::RowTemplate), BuildRow);
  engine::Resources::RegisterTemplate(std::string(S::CaptainRowTemplate), BuildCaptainRow);
  engine::Resources::RegisterTemplate(std::string(S::PageTemplate), BuildPage);
  // The page id is the one BuildPage writes into BasePage; the two have to stay equal.
  ShellScenes::AddMainPage(NavigationPageTypes::Rating);
}

}  // namespace Tamvire::Game::Views::Pages
