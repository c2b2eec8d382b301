/*
 * Builds the object trees of the trainings page, its rows, effect lines, effect icons and three
 * popups in code, and registers each builder under a template name or popup type. A builder
 * receives an empty root, adds the component that drives it and fills that component's public
 * handles with the children it creates. The trees link by name: the page stores the names of its
 * row and icon templates, and a row stores the name of its effect line template. The popup
 * builders start from the standard popup and then change it. The builders keep no state between
 * calls, and Register has to run before these names are used.
 */
#include "development/pages/TrainingsTemplates.h"

#include <string>

#include "data/records/development/ClubEventsListDto.h"
#include "development/pages/TrainingsPage.h"
#include "development/pages/TrainingsStyle.h"
#include "development/renderers/TrainingEffectItemRenderer.h"
#include "development/renderers/TrainingItemRenderer.h"
#include "development/renderers/TrainingItemRendererEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "shell/navigation/BasePage.h"
#include "shell/pages/PagePlacement.h"
#include "shell/pages/PageWidgets.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupStyle.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "shell/scenes/ScreenName.h"
#include "shell/scenes/ShellScenes.h"
#include "team/renderers/TeamTemplateParts.h"
#include "toolkit/widgets/TextIconControl.h"

namespace Tamvire::Game::Views {

namespace {

using S = TrainingsStyle;
using Pages::PageWidgets;
using Pages::TrainingsPage;
using Renderers::TrainingEffectItemRenderer;
using Renderers::TrainingItemRenderer;
using Renderers::TrainingItemRendererEffect;
namespace Parts = Renderers::TemplateParts;
using Pages::Placement::Band;

// The label is returned so that the caller can store it in a handle or set its text. Its colour is
// white here; only button labels choose between white and dark.
engine::Label* TextAt(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 position,
                      engine::Vector2 size, float fontSize,
                      engine::TextAnchor align = engine::TextAnchor::MiddleLeft) {
  engine::Label* label = Parts::Text(Parts::Place(parent, std::move(name), anchor, position, size), fontSize, align);
  label->color(S::Text);
  return label;
}

// Matches the colour by value against the two amber constants, so a caller has to pass the style
// constant itself; a slightly different shade gets the white label.
engine::Button* ButtonAt(engine::GameObject& parent, std::string_view name, std::string_view text,
                         engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size, engine::Color color) {
  // The amber buttons are light: their labels are dark to stay readable.
  const bool light = color == S::FinishButton || color == S::InstantButton;
  engine::Button* button =
      PageWidgets::AddButton(parent, std::string(name), text, S::TextFontSize, color, light ? S::DarkText : S::Text);
  // AddButton takes no position, so the rect is set afterwards. Both anchors sit on one point,
  // which makes sizeDelta the real size of the button and not a margin added to a stretched
  // parent.
  auto* rect = engine::RectTransform::Of(&button->gameObject());
  rect->anchorMin(anchor);
  rect->anchorMax(anchor);
  rect->anchoredPosition(position);
  rect->sizeDelta(size);
  return button;
}

// A horizontal strip for the effect icons, not a row of the list. The layout sets only positions:
// with child control and expansion off, each icon keeps its own size. Six icons of 70 with five
// gaps of 12 take 480 of the 500 units a strip gets.
engine::RectTransform* Row(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size) {
  engine::RectTransform* rect = Parts::Place(parent, std::move(name), anchor, position, size);
  auto* layout = rect->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing(S::RowSpacing);
  layout->childControlWidth(false);
  layout->childControlHeight(false);
  layout->childForceExpandWidth(false);
  layout->childAlignment(engine::TextAnchor::MiddleLeft);
  return rect;
}

// `x` is a fraction of the parent's width, so the tabs at 0.27 and 0.73 stay symmetric about the
// middle. The group lets one tab be on at a time, so turning one on turns the other off.
engine::Toggle* Tab(engine::GameObject& parent, std::string_view name, std::string_view text, float x,
                    engine::ToggleGroup* group) {
  engine::RectTransform* rect = Parts::Place(parent, std::string(name), {x, 0.5f}, {0, 0}, {440, S::TabsHeight - 10});
  engine::Image* back = Parts::Picture(rect, S::Tab);
  // The background has to receive raycasts, or a tap on the tab would have nothing to hit.
  back->raycastTarget(true);
  engine::RectTransform* mark = Parts::Fill(rect->gameObject(), "On");
  engine::Image* on = Parts::Picture(mark, S::Progress);
  // Half transparent, because the mark covers the whole tab and the background should show
  // through. The label is created after it and is therefore drawn on top.
  on->color({S::Progress.r, S::Progress.g, S::Progress.b, 0.5f});
  TextAt(rect->gameObject(), "Label", {0.5f, 0.5f}, {0, 0}, {440, S::TabsHeight - 10}, S::TextFontSize,
         engine::TextAnchor::MiddleCenter)
      ->text(std::string(text));
  auto* toggle = rect->gameObject().AddComponent<engine::Toggle>();
  toggle->targetGraphic(back);
  // The toggle shows this graphic while it is on and hides it while it is off, so no code has to
  // switch the mark.
  toggle->graphic(on);
  toggle->group(group);
  return toggle;
}

// The finish popup over the first running training of the stand-in's list.
std::string OpenFinish(const BrelloqDraskel::Data::DataModels::ClubEventsListDto& list) {
  for (const auto& event : list.Events) {
    if (!event.IsUpgrading()) continue;
    // Copies the event into shared ownership, because the list is only borrowed for this call
    // while the popup works from a shared pointer.
    auto running = std::make_shared<BrelloqDraskel::Data::DataModels::ClubEventDto>(event);
    // An empty result means that the popup opened; otherwise the text says why it did not. Only
    // the first running training is tried.
    return TrainingsPage::OpenFinishPopup(running, nullptr) != nullptr ? std::string() : "no finish popup";
  }
  return "no running training in the list";
}

// The standard popup's panel and its value row.
engine::GameObject* PanelOf(engine::GameObject& root) { return root.Find(Popups::PopupStyle::PanelName); }

}  // namespace

// The size is given twice: sizeDelta serves a layout that leaves child sizes alone, like the
// effects column of a row, and the LayoutElement serves one that controls them.
void TrainingsTemplates::BuildEffectLine(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({560, S::EffectLineHeight});
  auto* element = root.AddComponent<engine::LayoutElement>();
  element->preferredWidth(560);
  element->preferredHeight(S::EffectLineHeight);
  auto* line = root.AddComponent<TrainingItemRendererEffect>();
  // With centred pivots the parts fill the 560 units from left to right: icon 2 to 38, name 40 to
  // 360, time icon 373 to 397, duration 400 to 560. Widening one means moving those after it.
  line->_icon = Parts::Picture(Parts::Place(root, "Icon", {0, 0.5f}, {20, 0}, S::LineIconSize));
  line->_name = TextAt(root, "Name", {0, 0.5f}, {200, 0}, {320, S::EffectLineHeight}, S::SmallFontSize);
  line->_timeIcon = engine::Handle<engine::GameObject>(
      Parts::Mark(root, "TimeIcon", {0, 0.5f}, {24, 24}, S::Text));
  // Mark takes an anchor and a size but no offset, so the time icon is moved into its column
  // afterwards.
  engine::RectTransform::Of(line->_timeIcon.Get())->anchoredPosition({385, 0});
  line->_duration = TextAt(root, "Duration", {0, 0.5f}, {480, 0}, {160, S::EffectLineHeight}, S::SmallFontSize);
  line->BuffColor = S::IconBuff;
  line->DebuffColor = S::IconDebuff;
}

// The image sits on the root itself, so the icon has no children. The strips do not control child
// size, so the sizeDelta set here decides how large it appears.
void TrainingsTemplates::BuildEffectIcon(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta(S::EffectIconSize);
  auto* element = root.AddComponent<engine::LayoutElement>();
  element->preferredWidth(S::EffectIconSize.x);
  element->preferredHeight(S::EffectIconSize.y);
  auto* icon = root.AddComponent<TrainingEffectItemRenderer>();
  icon->_icon = root.AddComponent<engine::Image>();
  icon->_colorBuff = S::IconBuff;
  icon->_colorDebuff = S::IconDebuff;
}

// Serves both tabs: Register binds it to the row name and to the active-effect row name, so a
// change here shows in both lists.
void TrainingsTemplates::BuildRow(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({S::RowWidth, S::RowHeight});
  auto* element = root.AddComponent<engine::LayoutElement>();
  element->preferredWidth(S::RowWidth);
  // The list's layout controls height but not width: the row gets its height from this value and
  // its width from the sizeDelta above. Without it the list could not reserve 300 units for each
  // row.
  element->preferredHeight(S::RowHeight);
  root.AddComponent<engine::Image>()->color(S::Row);
  auto* row = root.AddComponent<TrainingItemRenderer>();
  row->icon = Parts::Picture(Parts::Place(root, "Icon", {0, 1}, {100, -100}, S::RowIconSize));
  row->title = TextAt(root, "Title", {0, 1}, {420, -35}, {420, 50}, S::TitleFontSize);
  row->capExp = TextAt(root, "CaptainExp", {0, 1}, {720, -35}, {140, 50}, S::TextFontSize);
  engine::RectTransform* energy = Parts::Place(root, "EnergyCost", {0, 0}, {100, 40}, {160, 50});
  // The handle points to the holder and not to the text, so hiding it takes the cost away as a
  // whole.
  row->energyCostPanel = engine::Handle<engine::GameObject>(&energy->gameObject());
  row->energyCostText = TextAt(energy->gameObject(), "Value", {0.5f, 0.5f}, {0, 0}, {160, 50}, S::TextFontSize,
                               engine::TextAnchor::MiddleCenter);
  row->upgradeTimerPanel = TextAt(root, "Timer", {0, 0}, {420, 40}, {300, 50}, S::TextFontSize);
  engine::RectTransform* bar = Parts::Place(root, "Progress", {0, 0}, {420, 12}, {420, 14});
  Parts::Picture(bar, S::Panel);
  row->upgradeProgressImage = Parts::Picture(Parts::Fill(bar->gameObject(), "Fill"), S::Progress);
  // fillAmount works only on a Filled image, so the type has to be set for the bar to show
  // progress. It starts at 0, which is an empty bar.
  row->upgradeProgressImage->type(engine::Image::Type::Filled);
  row->upgradeProgressImage->fillAmount(0);
  // Centred at 490 and 560 wide, the column spans 210 to 770. That leaves it between the icon,
  // which ends at 175, and the buttons, which start at 780 in a row 1000 wide.
  engine::RectTransform* lines = Parts::Place(root, "Effects", {0, 0.5f}, {490, 10}, {560, 130});
  auto* column = lines->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  column->childControlHeight(false);
  column->childControlWidth(false);
  column->childForceExpandHeight(false);
  column->childAlignment(engine::TextAnchor::UpperLeft);
  row->_effectsContent = lines;
  // Only the name is stored here; the line template itself comes from BuildEffectLine through the
  // registration.
  row->_effectTemplate = engine::Template(std::string(S::EffectLineTemplate));
  // Start and Finish occupy the same rectangle, so only one of them may be active at a time. The
  // row starts with Start visible and Finish hidden.
  row->upgradeButton = ButtonAt(root, S::StartButtonName, "Start", {1, 0.5f}, {-120, 60}, {200, 90}, S::StartButton);
  row->finishUpgradeButton =
      ButtonAt(root, S::FinishButtonName, "Finish", {1, 0.5f}, {-120, 60}, {200, 90}, S::FinishButton);
  // The label was created inside AddButton, so it is looked up among the children. Passing true
  // includes inactive objects.
  row->finishUpgradeLabel = row->finishUpgradeButton->GetComponentInChildren<engine::Label>(true);
  row->finishUpgradeButton->gameObject().SetActive(false);
  row->instantButton = ButtonAt(root, S::InstantButtonName, "", {1, 0.5f}, {-120, -60}, {200, 90}, S::InstantButton);
  // The button is created with empty text because its label serves as the price field.
  row->instantPrice = row->instantButton->GetComponentInChildren<engine::Label>(true);
}

void TrainingsTemplates::BuildPage(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  engine::Image* back = PageWidgets::AddBackground(root, S::Background);
  // The navigation id has to match the one Register passes to AddMainPage.
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::Training;
  auto* page = root.AddComponent<TrainingsPage>();
  page->background = back;
  page->_rowTemplate = engine::Template(std::string(S::RowTemplate));
  page->_effectRowTemplate = engine::Template(std::string(S::EffectRowTemplate));
  page->_effectIconTemplate = engine::Template(std::string(S::EffectIconTemplate));

  // The countdown to the next set and the refresh for gold.
  engine::RectTransform* header = Band(root, "Header", 0, S::HeaderHeight);
  page->upgradeTimerPanel = TextAt(header->gameObject(), "NextSet", {0, 0.5f}, {260, 0}, {440, 60}, S::TitleFontSize);
  page->upgradeTrainings = ButtonAt(header->gameObject(), S::RefreshButtonName, "Refresh", {1, 0.5f}, {-170, 0},
                                    {280, 90}, S::InstantButton);

  // The running effects: bonuses, penalties, or a line saying there are none.
  engine::RectTransform* effects = Band(root, "EffectsPanel", S::HeaderHeight, S::EffectsPanelHeight);
  Parts::Picture(effects, S::Panel);
  // The anchors at 0.25 and 0.75 centre one strip in each half of the panel, bonuses on the left
  // and penalties on the right.
  page->_contentBuffs = Row(effects->gameObject(), "Buffs", {0.25f, 0.5f}, {0, 0}, {500, S::EffectIconSize.y});
  page->_contentDebuffs = Row(effects->gameObject(), "Debuffs", {0.75f, 0.5f}, {0, 0}, {500, S::EffectIconSize.y});
  engine::Label* none = TextAt(effects->gameObject(), "NoEffects", {0.5f, 0.5f}, {0, 0}, {1000, 60}, S::TextFontSize,
                               engine::TextAnchor::MiddleCenter);
  none->text("-");
  // Unlike the two empty labels of the list, this one is left active, so a page without effects
  // starts in the right state.
  page->_noEffects = engine::Handle<engine::GameObject>(&none->gameObject());

  // The two tabs.
  const float tabsTop = S::HeaderHeight + S::EffectsPanelHeight;
  engine::RectTransform* tabs = Band(root, "Tabs", tabsTop, S::TabsHeight);
  auto* group = tabs->gameObject().AddComponent<engine::ToggleGroup>();
  page->_toggleEvents = Tab(tabs->gameObject(), S::EventsTabName, "Trainings", 0.27f, group);
  // Selects the trainings tab without calling listeners, so building the template does not trigger
  // a list rebuild.
  page->_toggleEvents->SetIsOnWithoutNotify(true);
  // The result is not kept: the page holds only the trainings toggle, and through the group that
  // one turns off when this tab turns on.
  Tab(tabs->gameObject(), S::EffectsTabName, "Effects", 0.73f, group);

  // The list, its empty labels, and the complete-all block under it.
  const float listTop = tabsTop + S::TabsHeight;
  engine::RectTransform* list = engine::RectTransform::Create("TrainingsList", &root);
  list->Stretch();
  // The list first fills the page and is then inset by 320 at the top and 150 at the bottom. The
  // top offset is negative because offsetMax is measured from the parent's upper right corner.
  list->offsetMax({0, -listTop});
  list->offsetMin({0, S::FooterHeight});
  list->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = list->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  // Starts with no height; the size fitter below grows it to the rows. Three rows need 3 × 300 + 2
  // × 12 = 924 units.
  engine::RectTransform* content = Band(list->gameObject(), "Content", 0, 0);
  auto* layout = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing(S::RowSpacing);
  layout->childControlWidth(false);
  // Has to stay on while width control is off: the height then comes from each row's
  // LayoutElement, and the row keeps its own width of 1000.
  layout->childControlHeight(true);
  layout->childForceExpandHeight(false);
  layout->childAlignment(engine::TextAnchor::UpperCenter);
  content->gameObject().AddComponent<engine::ContentSizeFitter>()->verticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->content(content);
  // The list is its own viewport, so the rectangle that clips the rows is also the one that limits
  // scrolling.
  scroll->viewport(list);
  page->trainingsList = content;
  // Both empty labels are children of the list and not of the scrolled content, so the vertical
  // layout does not count them as rows.
  engine::Label* noTrainings = TextAt(list->gameObject(), "NoTrainings", {0.5f, 0.8f}, {0, 0}, {1000, 60},
                                      S::TextFontSize, engine::TextAnchor::MiddleCenter);
  noTrainings->text("-");
  noTrainings->gameObject().SetActive(false);
  page->trainingsNotExistLabel = engine::Handle<engine::GameObject>(&noTrainings->gameObject());
  engine::Label* noEffects = TextAt(list->gameObject(), "NoEffectsList", {0.5f, 0.8f}, {0, 0}, {1000, 60},
                                    S::TextFontSize, engine::TextAnchor::MiddleCenter);
  noEffects->text("-");
  noEffects->gameObject().SetActive(false);
  page->trainingsNotEffectsLabel = engine::Handle<engine::GameObject>(&noEffects->gameObject());

  engine::RectTransform* all = engine::RectTransform::Create("CompleteAll", &root);
  all->anchorMin({0, 0});
  all->anchorMax({1, 0});
  // With the pivot on the bottom edge the block grows upwards from the page's edge and fills
  // exactly the space the list's lower inset leaves free.
  all->pivot({0.5f, 0});
  all->sizeDelta({0, S::FooterHeight});
  Parts::Picture(all, S::Panel);
  page->_allGo = engine::Handle<engine::GameObject>(&all->gameObject());
  page->_allTitle = TextAt(all->gameObject(), "Title", {0, 0.5f}, {290, 0}, {520, 60}, S::TextFontSize);
  page->_allPrice = TextAt(all->gameObject(), "Price", {0.62f, 0.5f}, {0, 0}, {160, 60}, S::TextFontSize,
                           engine::TextAnchor::MiddleCenter);
  page->_btnCompleteAll = ButtonAt(all->gameObject(), S::CompleteAllButtonName, "Complete all", {1, 0.5f}, {-170, 0},
                                   {280, 100}, S::InstantButton);
  // Starts hidden; the handle in _allGo is what switches the whole block on. The list's inset is
  // fixed, so the list does not grow while the block is hidden.
  all->gameObject().SetActive(false);
}

void TrainingsTemplates::BuildLockedPopup(engine::GameObject& root) {
  // Has to come first: the popup component and the panel looked up next are created by it. If
  // either is missing, the popup stays a plain standard one.
  Popups::BuildStandardPopup(root);
  auto* popup = root.GetComponent<Popups::BasePopup>();
  engine::GameObject* panel = PanelOf(root);
  if (popup == nullptr || panel == nullptr) return;
  // The running training's name under the title.
  engine::RectTransform* cash = engine::RectTransform::Create(std::string(S::CashPriceName), panel);
  auto* element = cash->gameObject().AddComponent<engine::LayoutElement>();
  element->preferredHeight(50);
  auto* label = cash->gameObject().AddComponent<engine::Label>();
  label->fontSize(S::TextFontSize);
  label->color(S::Text);
  label->alignment(engine::TextAnchor::MiddleCenter);
  // The line is only text, so it must not catch taps.
  label->raycastTarget(false);
  cash->gameObject().SetSiblingIndex(1);
  // The popup's cash field carries the training's name here, so text written to that field appears
  // in this line.
  popup->_basePopupControls.cashTextField = label;
}

void TrainingsTemplates::BuildFinishPopup(engine::GameObject& root) {
  Popups::BuildStandardPopup(root);
  auto* popup = root.GetComponent<Popups::BasePopup>();
  engine::GameObject* panel = PanelOf(root);
  // A missing panel also gives null controls, so the check below covers both.
  engine::GameObject* controls = panel != nullptr ? panel->Find(Popups::PopupStyle::ControlsHolder) : nullptr;
  if (popup == nullptr || controls == nullptr) return;
  // A third value slot that holds the training's icon.
  engine::RectTransform* rect =
      engine::RectTransform::Create(std::string(Popups::PopupStyle::ControlName) + "3", controls);
  rect->sizeDelta(Popups::PopupStyle::ControlIconSize);
  auto* control = rect->gameObject().AddComponent<UI::Components::TextIconControl>();
  engine::RectTransform* icon = engine::RectTransform::Create("Icon", &rect->gameObject());
  icon->sizeDelta(Popups::PopupStyle::ControlIconSize);
  control->_icon = icon->gameObject().AddComponent<engine::Image>();
  icon->gameObject().SetActive(false);
  // Appended last, so the indices of the standard controls stay valid. Only the icon of this
  // control is assigned, and its object starts inactive.
  popup->_basePopupControls.controls.emplace_back(control);
}

void TrainingsTemplates::BuildRestartPopup(engine::GameObject& root) {
  Popups::BuildStandardPopup(root);
  // One number: the price of a new list.
  if (engine::GameObject* second = root.Find(std::string(Popups::PopupStyle::PanelName) + "/" +
                                             std::string(Popups::PopupStyle::ControlsHolder) + "/" +
                                             std::string(Popups::PopupStyle::ControlName) + "2")) {
    // Hidden and not destroyed, so the popup's list of controls keeps its length and its pointers.
    second->SetActive(false);
  }
}

void TrainingsTemplates::Register() {
  engine::Resources::RegisterTemplate(std::string(S::PageTemplate), BuildPage);
  engine::Resources::RegisterTemplate(std::string(S::RowTemplate), BuildRow);
  // The second name lets the page create effect rows through their own template while sharing the
  // row's layout.
  engine::Resources::RegisterTemplate(std::string(S::EffectRowTemplate), BuildRow);
  engine::Resources::RegisterTemplate(std::string(S::EffectLineTemplate), BuildEffectLine);
  engine::Resources::RegisterTemplate(std::string(S::EffectIconTemplate), BuildEffectIcon);
  Popups::RegisterPopupTemplate(PopupType::LockedToChangePopup, BuildLockedPopup);
  Popups::RegisterPopupTemplate(PopupType::FinishTrainingUpgradePopup, BuildFinishPopup);
  Popups::RegisterPopupTemplate(PopupType::RestartTrainingsPopup, BuildRestartPopup);
  ShellScenes::AddMainPage(NavigationPageTypes::Training);
  // Lets the finish popup be opened by screen name: OpenFinish receives a trainings list and looks
  // for a running training in it.
  OpenScreenRegistry::RegisterWithFixture<BrelloqDraskel::Data::DataModels::ClubEventsListDto>(
      ScreenName::Popup(PopupType::FinishTrainingUpgradePopup), "ClubEvent/GetTrainings", OpenFinish);
}

}  // namespace Tamvire::Game::Views
