/*
 * Builds the object trees of the rewards and missions pages in code and registers them as
 * templates. Both start from Page, which adds the background, header, close button and the
 * RewardsPage component; each builder then creates its own scroll area and stores the parts in the
 * component's public fields. Those fields are the contract with RewardsPage: its Awake attaches
 * listeners to the parts it finds, so they must be assigned before it runs. Register ties the page
 * and row builders to the names by which they are looked up.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "progression/pages/RewardsPage.h"
#include "progression/renderers/AchievementItemRenderer.h"
#include "progression/renderers/RewardItemRenderer.h"
#include "progression/renderers/RewardsStyle.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/NavigateToPage.h"
#include "shell/pages/PageWidgets.h"
#include "shell/scenes/ShellScenes.h"
#include "team/renderers/TeamTemplateParts.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Style = RewardsStyle;
namespace Parts = Renderers::TemplateParts;

// The text is read once, in the language current at build time.
std::string Text(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

// A band across the page, `top` below its top edge.
engine::RectTransform* Band(engine::GameObject& parent, std::string name, float top, float height) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  // Anchored to both top corners, so a width delta of 0 means the parent's full width. With the
  // pivot on the top edge, top 10 and height 120 cover the strip from 10 to 130 below the parent's
  // top.
  rect->anchorMin({0, 1});
  rect->anchorMax({1, 1});
  rect->pivot({0.5f, 1});
  rect->sizeDelta({0, height});
  rect->anchoredPosition({0, -top});
  return rect;
}

// What is left of the page between the header and `bottom` above its foot.
engine::RectTransform* Body(engine::GameObject& parent, std::string name, float top, float bottom) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->Stretch();
  // Offsets are measured from the parent's corners, so the top one is negative: in a parent 1000
  // high, top 130 and bottom 20 leave 850.
  rect->offsetMax({0, -top});
  rect->offsetMin({0, bottom});
  return rect;
}

engine::Button* Press(engine::GameObject& parent, std::string name, std::string_view text, engine::Vector2 anchor,
                      engine::Vector2 position, engine::Vector2 size, engine::Color color) {
  engine::Button* button = Parts::TapArea(Parts::Place(parent, std::move(name), anchor, position, size), color);
  // The label fills the button, so it follows the size given to Place.
  Parts::Text(Parts::Fill(button->gameObject(), "Label"), Style::FontSize, engine::TextAnchor::MiddleCenter)->text(std::string(text));
  return button;
}

engine::GameObject* EmptyText(engine::GameObject& parent, std::string name, std::string_view key) {
  engine::RectTransform* rect = Parts::Place(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, {900, 120});
  Parts::Text(rect, Style::FontSize, engine::TextAnchor::MiddleCenter)->text(Text(key));
  // Starts hidden; BuildRewardsList or BuildAchievements shows it when the loaded list turns out
  // empty.
  rect->gameObject().SetActive(false);
  return &rect->gameObject();
}

RewardsPage& Page(engine::GameObject& root, NavigationPageTypes type, std::string_view title) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, Style::Background);
  // RewardsPage::Awake looks for this component on the same object to learn when the page is shown
  // and hidden.
  root.AddComponent<Navigation::BasePage>()->_navigationID = type;
  auto* page = root.AddComponent<RewardsPage>();
  engine::RectTransform* header = Band(root, "Header", 0, Style::HeaderHeight);
  Parts::Picture(header, Style::Panel);
  Parts::Text(Parts::Place(header->gameObject(), "Title", {0.5f, 0.5f}, {0, 0}, {600, 80}), Style::FontSize + 6,
              engine::TextAnchor::MiddleCenter)->text(std::string(title));
  // RewardsPage switches this same button off while takes are running, which also blocks the way
  // home through it.
  page->_closeButton = Press(header->gameObject(), "CloseButton", "X", {1, 0.5f}, {-80, 0}, {110, 110}, Style::CloseColor);
  auto* home = page->_closeButton->gameObject().AddComponent<Navigation::NavigateToPage>();
  home->_page = NavigationPageTypes::Home;
  home->button = page->_closeButton;
  return *page;
}

}  // namespace

void RewardsPage::BuildRewards(engine::GameObject& root) {
  RewardsPage& page = Page(root, NavigationPageTypes::Rewards, "REWARDS");
  // Leaves a gap of 10 under the header and ends where the footer begins; the footer below uses
  // the same FooterHeight.
  engine::RectTransform* view = Body(root, "RewardsList", Style::HeaderHeight + 10, Style::FooterHeight);
  view->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  engine::RectTransform* content = Band(view->gameObject(), "Content", 0, 0);
  scroll->content(content);
  scroll->viewport(view);
  // Setting this field is also what makes the component act as the rewards page.
  page._listView = view->gameObject().AddComponent<engine::RecyclingListView>();
  page._listView->rowHeight(Style::RewardRowHeight);
  page._listView->spacing(Style::RowSpacing);
  page._listView->rowTemplate(engine::Template(std::string(Style::RewardRowTemplate)));
  page.rewardsEmptyRenderer = EmptyText(view->gameObject(), "RewardsEmpty", Style::EmptyRewardsKey);
  // Rewards whose row is not on the screen fly from below the list.
  page._offscreenPivot = Parts::Place(root, "OffscreenPivot", {0.5f, 0}, {0, Style::FooterHeight}, {10, 10});

  engine::RectTransform* footer = engine::RectTransform::Create("Footer", &root);
  footer->anchorMin({0, 0});
  footer->anchorMax({1, 0});
  footer->pivot({0.5f, 0});
  footer->sizeDelta({0, Style::FooterHeight});
  Parts::Picture(footer, Style::Panel);
  page.rewardsCountLabel = Parts::Text(Parts::Place(footer->gameObject(), "Count", {0, 1}, {220, -50}, {400, 60}),
                                       Style::SmallFontSize, engine::TextAnchor::MiddleLeft);
  page.takeAllRewardsButton = Press(footer->gameObject(), "TakeAllButton", Text(Style::TakeAllKey), {1, 1}, {-200, -55},
                                    {340, 90}, Style::Button);
  engine::RectTransform* input = Parts::Place(footer->gameObject(), "CodeInput", {0, 0}, {330, 70}, {600, 90});
  // The picture must take raycasts for a tap on the field to reach it.
  Parts::Picture(input, Style::Background)->raycastTarget(true);
  page._codeInput = input->gameObject().AddComponent<engine::InputField>();
  // This is the upper limit of a code; the lower one, MinCodeLength, is checked in RewardsPage
  // when the text changes and again on sending.
  page._codeInput->characterLimit(32);
  page._codeInput->textComponent(Parts::Text(Parts::Fill(input->gameObject(), "Text"), Style::FontSize,
                                             engine::TextAnchor::MiddleCenter));
  // Built switched on; Awake turns it off until a long enough code is typed.
  page._codeGet = Press(footer->gameObject(), "CodeGet", Text(Style::CodeGetKey), {1, 0}, {-200, 70}, {340, 90},
                        Style::Button);
}

void RewardsPage::BuildMissions(engine::GameObject& root) {
  RewardsPage& page = Page(root, NavigationPageTypes::Missions, "MISSIONS");
  engine::RectTransform* view = Body(root, "Achievements", Style::HeaderHeight + 10, 20);
  view->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  // Starts with no height: the layout group adds up the rows and the fitter sets the content to
  // that size. As the band hangs from its top edge, it grows downwards.
  engine::RectTransform* content = Band(view->gameObject(), "Content", 0, 0);
  auto* column = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  column->spacing(Style::RowSpacing);
  column->childAlignment(engine::TextAnchor::UpperCenter);
  // Without forced expansion the rows keep their own size instead of being spread over spare room.
  column->childForceExpandHeight(false);
  column->childForceExpandWidth(false);
  content->gameObject().AddComponent<engine::ContentSizeFitter>()->verticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->content(content);
  scroll->viewport(view);
  page.achievementsScroller = scroll;
  // Setting this field is what makes the component act as the missions page.
  page.achievementsContent = content;
  page.achievementTemplate = engine::Template(std::string(Style::AchievementRowTemplate));
  page.achievementsEmptyRenderer = EmptyText(view->gameObject(), "AchievementsEmpty", Style::EmptyAchievementsKey);
}

void RewardsPage::Register() {
  engine::Resources::RegisterTemplate("Pages/Rewards", BuildRewards);
  engine::Resources::RegisterTemplate("Pages/Missions", BuildMissions);
  // The row names come from the same Style constants that the builders above put into their
  // templates, so a rename there reaches both sides.
  engine::Resources::RegisterTemplate(std::string(Style::RewardRowTemplate), Renderers::RewardItemRenderer::Build);
  engine::Resources::RegisterTemplate(std::string(Style::AchievementRowTemplate), Renderers::AchievementItemRenderer::Build);
  ShellScenes::AddMainPage(NavigationPageTypes::Rewards);
  ShellScenes::AddMainPage(NavigationPageTypes::Missions);
}

}  // namespace Tamvire::Game::Views::Pages
