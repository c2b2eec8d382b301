/*
 * Builds the object tree of the cup creation page in code and registers it under a template name.
 * Register adds two templates: the page itself and the team-count toggle, which has its own so
 * that toggles can be made when the team counts are known. Build puts CreateCupPage on the root
 * and stores a handle in it for each control while laying the controls out in rows from top to
 * bottom. No listeners are attached and no values are written here; labels stay blank or take
 * their text from a locale key.
 */
#include <string>
#include <utility>

#include "competitions/older/CreateCupPage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/InnerPageNavigation.h"
#include "shell/pages/PagePlacement.h"
#include "shell/pages/PageWidgets.h"
#include "shell/scenes/ShellScenes.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace Tamvire::Game::Views::Pages {
namespace {

using Placement::Pin;
using Placement::Top;

constexpr float kFont = 30;
constexpr float kRow = 70;
constexpr float kWidth = 900;
constexpr float kTabsHeight = 100;
constexpr std::string_view kTabTemplate = "Matches/HistoryTab";
const engine::Color kBackground{0.07f, 0.09f, 0.14f, 1.0f};
const engine::Color kPanel{0.11f, 0.14f, 0.21f, 1.0f};
const engine::Color kButton{0.2f, 0.36f, 0.62f, 1.0f};
const engine::Color kText{0.92f, 0.94f, 1.0f, 1.0f};

// Places a blank label at the given spot and returns the label, not its rectangle. With a key, a
// localizer on the label's own object supplies the text; with the default empty key no localizer
// is added, so a number written by the page has nothing competing with it.
engine::Label* Text(engine::GameObject& parent, std::string name, engine::Vector2 size, engine::Vector2 position,
                    std::string_view key = {}) {
  engine::RectTransform* rect = Top(parent, std::move(name), size, position);
  engine::Label* label = PageWidgets::AddLabel(rect->gameObject(), "Text", "", kFont, kText);
  if (!key.empty()) label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key = std::string(key);
  return label;
}

// The panel image doubles as the toggle's target graphic, so the toggle's visual states act on the
// whole rectangle and not on the text.
engine::Toggle* ToggleAt(engine::GameObject& parent, std::string name, engine::Vector2 size, engine::Vector2 position,
                         std::string_view key) {
  engine::RectTransform* rect = Top(parent, std::move(name), size, position);
  auto* background = rect->gameObject().AddComponent<engine::Image>();
  background->color(kPanel);
  auto* toggle = rect->gameObject().AddComponent<engine::Toggle>();
  toggle->targetGraphic(background);
  engine::Label* label = PageWidgets::AddLabel(rect->gameObject(), "Label", "", kFont, kText);
  if (!key.empty()) label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key = std::string(key);
  return toggle;
}

// A team-count toggle; the form names and labels it.
void BuildSelector(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({200, kRow});
  // The preferred size repeats the rectangle's 200 by 70, because the toggle is meant for the
  // MaxPlayers row, whose layout group arranges its children.
  auto* element = root.AddComponent<engine::LayoutElement>();
  element->preferredWidth(200);
  element->preferredHeight(kRow);
  auto* background = root.AddComponent<engine::Image>();
  background->color(kPanel);
  auto* toggle = root.AddComponent<engine::Toggle>();
  toggle->targetGraphic(background);
  PageWidgets::AddLabel(root, "Label", "", kFont, kText);
}

void Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, kBackground);
  // The same page type appears here, in the create entry of the tab bar below and in Register; the
  // three have to change together.
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::CreateTournament;
  // The tab bar wakes before the form, which only keeps it.
  engine::RectTransform* tabs = Top(root, "Tabs", {0, kTabsHeight}, {0, 0});
  // Anchoring to both top corners ties the bar to the page's full width, which is why its own
  // width is given as 0.
  tabs->anchorMin({0, 1});
  tabs->anchorMax({1, 1});
  auto* tabsLayout = tabs->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  tabsLayout->childControlWidth(true);
  tabsLayout->childControlHeight(true);
  tabsLayout->childForceExpandWidth(true);
  tabsLayout->childForceExpandHeight(true);
  tabs->gameObject().AddComponent<engine::ToggleGroup>();
  auto* bar = tabs->gameObject().AddComponent<Navigation::InnerPageNavigation>();
  // One template stands in for the normal tab, the fake tab and the spacer, so all three look
  // alike on this bar.
  const engine::Template tab{std::string(kTabTemplate)};
  bar->toggleButtonPrefab = tab;
  bar->fakeButtonPrefab = tab;
  bar->spacerPrefab = tab;
  // The entries are in tab order. The create entry alone carries true, as it stands for the page
  // the bar sits on.
  bar->provider = {{"game.main.tournament.navbutton.cups", false, NavigationPageTypes::Tournament},
                   {"game.main.tournament.navbutton.create", true, NavigationPageTypes::CreateTournament},
                   {"game.main.tournament.navbutton.history", false, NavigationPageTypes::TournamentHistory}};
  auto* page = root.AddComponent<CreateCupPage>();
  page->navBar = bar;
  // y is the vertical offset of the current row. It starts 30 below the tab bar, at -130.
  float y = -30 - kTabsHeight;
  // Moves y down by one row and its gap, 70 + 20, and returns the new value: -130 becomes -220,
  // then -310. The first control of a row calls next() and its neighbours read y in a later
  // statement; a second next() would push a neighbour onto a row of its own.
  const auto next = [&y] { return y -= kRow + 20; };

  engine::RectTransform* name = Top(root, "CupName", {kWidth, kRow}, {0, y});
  name->gameObject().AddComponent<engine::Image>()->color(kPanel);
  auto* field = name->gameObject().AddComponent<engine::InputField>();
  field->textComponent(PageWidgets::AddLabel(name->gameObject(), "Text", "", kFont, kText));
  page->cupNameField = field;

  // The row is left empty here. Without forced expansion the toggles are not spread over the spare
  // width: four of 200 with gaps of 10 take 830 of the 900 units, while five would need 1040.
  engine::RectTransform* teams = Top(root, "MaxPlayers", {kWidth, kRow}, {0, next()});
  auto* row = teams->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing(10);
  row->childForceExpandWidth(false);
  page->maxPlayersContent = &teams->gameObject();
  page->maxPlayerSelectorsGroup = teams->gameObject().AddComponent<engine::ToggleGroup>();

  // The slider gives up 200 units of the row to the value label. Taking x as the centre, it covers
  // -450 to 250 and the label 270 to 450, which leaves a gap of 20.
  engine::RectTransform* fee = Top(root, "PriceFee", {kWidth - 200, kRow}, {-100, next()});
  fee->gameObject().AddComponent<engine::Image>()->color(kPanel);
  auto* slider = fee->gameObject().AddComponent<engine::Slider>();
  engine::RectTransform* handle = engine::RectTransform::Create("Handle", &fee->gameObject());
  handle->sizeDelta({kRow, kRow});
  handle->gameObject().AddComponent<engine::Image>()->color(kButton);
  slider->handleRect(handle);
  page->priceFeeSlider = slider;
  page->priceFeeValue = Text(root, "PriceFeeValue", {180, kRow}, {kWidth / 2 - 90, y});

  // The two currency toggles share a row, 440 wide each around -225 and 225. They are given no
  // ToggleGroup here, unlike the team counts.
  page->goldCurrencyButton = ToggleAt(root, "GoldCurrency", {kWidth / 2 - 10, kRow}, {-kWidth / 4, next()},
                                      "game.common.gold");
  page->moneyCurrencyButton = ToggleAt(root, "MoneyCurrency", {kWidth / 2 - 10, kRow}, {kWidth / 4, y},
                                       "game.common.coins");

  // Prize, energy and time split the row into exact thirds of 300, centred at -300, 0 and 300.
  engine::RectTransform* reward = Top(root, "RewardPanel", {kWidth / 3, kRow}, {-kWidth / 3, next()});
  engine::RectTransform* icon = engine::RectTransform::Create("Icon", &reward->gameObject());
  // Anchors and pivot at the middle of the left edge keep the 60 by 60 icon against that side of
  // the panel.
  icon->anchorMin({0, 0.5f});
  icon->anchorMax({0, 0.5f});
  icon->pivot({0, 0.5f});
  icon->sizeDelta({kRow - 10, kRow - 10});
  page->rewardIcon = icon->gameObject().AddComponent<engine::Image>();
  page->rewardValue = PageWidgets::AddLabel(reward->gameObject(), "Value", "", kFont, kText);
  page->energyCost = Text(root, "EnergyCost", {kWidth / 3, kRow}, {0, y});
  page->timerPanel = Text(root, "TimerPanel", {kWidth / 3, kRow}, {kWidth / 3, y});

  page->minLevelLabel = Text(root, "MinLevel", {kWidth / 2, kRow}, {-kWidth / 4, next()});
  page->maxLevelLabel = Text(root, "MaxLevel", {kWidth / 2, kRow}, {kWidth / 4, y});
  // The row offset is a parameter, so the caller decides whether to move down: the minimum list
  // passes next() and the maximum list passes y to stay beside it.
  const auto levelList = [&root](std::string name, float x, float top) {
    engine::RectTransform* rect = Top(root, std::move(name), {kWidth / 2 - 10, kRow}, {x, top});
    auto* image = rect->gameObject().AddComponent<engine::Image>();
    image->color(kPanel);
    auto* dropdown = rect->gameObject().AddComponent<engine::Dropdown>();
    dropdown->targetGraphic(image);
    dropdown->captionText(PageWidgets::AddLabel(rect->gameObject(), "Label", "", kFont, kText));
    return dropdown;
  };
  page->dropDownMinLevel = levelList("MinLevelList", -kWidth / 4, next());
  page->dropDownMaxLevel = levelList("MaxLevelList", kWidth / 4, y);

  engine::Button* create = PageWidgets::AddButton(root, "CreateButton", "", kFont, kButton, kText);
  auto* createRect = engine::RectTransform::Of(&create->gameObject());
  // This is the last row: next() gives -760 and the extra 20 sets the taller button, 80 high,
  // apart at -780.
  Pin(*createRect, {0.5f, 1}, {kWidth / 2, kRow + 10}, {0, next() - 20});
  // The caption is created blank and gets its text from the locale key. If no child has this name,
  // the button simply stays without a caption.
  if (engine::GameObject* label = create->gameObject().Find("Label")) {
    label->AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key = "game.main.cups.create";
  }
  // The button is handed over disabled, so enabling it is a deliberate step for the page.
  create->interactable(false);
  page->createButton = create;
}

}  // namespace

// Must run before either template is requested by name.
void CreateCupPage::Register() {
  engine::Resources::RegisterTemplate(std::string(SelectorTemplate), BuildSelector);
  engine::Resources::RegisterTemplate(std::string(TemplateName), Build);
  ShellScenes::AddMainPage(NavigationPageTypes::CreateTournament);
}

}  // namespace Tamvire::Game::Views::Pages
