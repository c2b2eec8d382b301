/*
 * Builds the object trees of the find-union page and its two kinds of row in code, and registers
 * the builders by template name. Register has to run before anything instantiates those names. The
 * builders also fill the handles that FindUnionPage and GlobalInviteRenderer use later, so a part
 * left out here is an empty handle there. Fixed texts are given as locale keys, while an entry's
 * own data arrives later through the row's SetData.
 */
#include "party/findunion/FindUnionTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "party/findunion/FindUnionPage.h"
#include "party/findunion/GlobalInviteRenderer.h"
#include "shell/navigation/BasePage.h"
#include "shell/pages/PageWidgets.h"
#include "shell/scenes/ShellScenes.h"
#include "team/renderers/PlayerRenderer.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Renderers::GlobalInviteRenderer;

// HeaderHeight and TabHeight each serve twice in BuildPage, once to place the tab bar and once to
// inset the blocks below it, so changing either moves both together.
struct S {
  static constexpr float HeaderHeight = 110;
  static constexpr float TabHeight = 110;
  static constexpr float RowHeight = 130;
  static constexpr float FontSize = 36;
  static constexpr float SmallFontSize = 28;
  static constexpr engine::Color Background{0.09f, 0.12f, 0.18f, 1};
  static constexpr engine::Color Panel{0.15f, 0.20f, 0.29f, 1};
  static constexpr engine::Color Row{0.18f, 0.24f, 0.34f, 1};
  static constexpr engine::Color Button{0.22f, 0.36f, 0.58f, 1};
  static constexpr engine::Color Cancel{0.62f, 0.25f, 0.25f, 1};
  static constexpr engine::Color ToggleOn{0.30f, 0.52f, 0.85f, 1};
  static constexpr engine::Color Text{1, 1, 1, 1};
  static constexpr engine::Color Dim{0.70f, 0.75f, 0.82f, 1};
};

// Anchors and pivot are the same point, so that point of the rect is pinned to the same point of
// the parent and position is the offset between them. With anchor {1, 0.5} and position {-20, 0},
// the right edge lies 20 inside the parent's right edge, centred vertically.
engine::RectTransform* Place(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                             engine::Vector2 size, engine::Vector2 position = {}) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->anchorMin(anchor);
  rect->anchorMax(anchor);
  rect->pivot(anchor);
  rect->sizeDelta(size);
  rect->anchoredPosition(position);
  return rect;
}

// The anchors span the parent's width, so a width delta of 0 means exactly as wide as the parent.
// The vertical axis points up, hence the minus sign: top 110 becomes y -110.
engine::RectTransform* Band(engine::GameObject& parent, std::string name, float top, float height) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &parent);
  rect->anchorMin({0, 1});
  rect->anchorMax({1, 1});
  rect->pivot({0.5f, 1});
  rect->sizeDelta({0, height});
  rect->anchoredPosition({0, -top});
  return rect;
}

// The label returned is a child of the rect placed here. To show or hide the whole piece, take the
// label's parent, as BuildPage does for the empty mark.
engine::Label* Text(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                    engine::Vector2 position = {}, float fontSize = S::FontSize, engine::Color color = S::Text) {
  return PageWidgets::AddLabel(Place(parent, std::move(name), anchor, size, position)->gameObject(), "Text", "",
                               fontSize, color);
}

// Only the key is stored on the label's object; the text is left to the localizer. A null label is
// accepted because ButtonAt passes on whatever its component lookup returns.
void Localize(engine::Label* label, std::string_view key) {
  if (label == nullptr) return;
  label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key = std::string(key);
}

engine::Button* ButtonAt(engine::GameObject& parent, std::string name, std::string_view key, engine::Vector2 anchor,
                         engine::Vector2 size, engine::Vector2 position, engine::Color color) {
  // PageWidgets creates the button together with its rect, so Place cannot be used; the lines
  // below apply the same pinning to the existing rect.
  engine::Button* button = PageWidgets::AddButton(parent, std::move(name), "", S::SmallFontSize, color, S::Text);
  auto* rect = engine::RectTransform::Of(&button->gameObject());
  rect->anchorMin(anchor);
  rect->anchorMax(anchor);
  rect->pivot(anchor);
  rect->sizeDelta(size);
  rect->anchoredPosition(position);
  Localize(button->gameObject().Find("Label")->GetComponent<engine::Label>(), key);
  return button;
}

engine::Toggle* Switch(engine::GameObject& parent, std::string name, std::string_view key, engine::Vector2 anchor,
                       engine::Vector2 size, engine::Vector2 position, engine::ToggleGroup* group) {
  engine::RectTransform* rect = Place(parent, std::move(name), anchor, size, position);
  rect->gameObject().AddComponent<engine::Image>()->color(S::Panel);
  auto* toggle = rect->gameObject().AddComponent<engine::Toggle>();
  engine::RectTransform* mark = engine::RectTransform::Create("On", &rect->gameObject());
  mark->Stretch();
  auto* markImage = mark->gameObject().AddComponent<engine::Image>();
  markImage->color(S::ToggleOn);
  // The mark covers the whole switch but is just a picture, so it takes no part in hit testing and
  // taps land on the switch's own image.
  markImage->raycastTarget(false);
  toggle->graphic(markImage);
  Localize(PageWidgets::AddLabel(rect->gameObject(), "Text", "", S::SmallFontSize, S::Text), key);
  // The page's tabs share a group, which keeps one of them on at a time. The row's message switch
  // passes null and so is independent of other rows.
  if (group != nullptr) toggle->group(group);
  return toggle;
}

// The parts both rows share: the tap area, name, time left, the message
// switch and the two buttons.
GlobalInviteRenderer* BuildRowBase(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({1040, S::RowHeight});
  root.AddComponent<engine::Image>()->color(S::Row);
  auto* row = root.AddComponent<GlobalInviteRenderer>();
  row->_open = root.AddComponent<engine::Button>();
  // The name and the time share the column from 150 to 580. Around the row's middle the name
  // covers -5 to 55 and the time -55 to -5, so they touch without overlapping inside the 130 high
  // row.
  row->_name = Text(root, "Name", {0, 0.5f}, {430, 60}, {150, 25});
  row->_timeLeft = Text(root, "TimeLeft", {0, 0.5f}, {430, 50}, {150, -30}, S::SmallFontSize, S::Dim);
  // Measured from the right edge, the buttons cover 20 to 220 and this switch 250 to 410, which
  // leaves a gap of 30. In a row 1040 wide the switch starts at 630, clear of the name that ends
  // at 580.
  row->_sendPM = Switch(root, "SendPM", "unions.sendPM", {1, 0.5f}, {160, 90}, {-250, 0}, nullptr);
  row->_invite = ButtonAt(root, "Invite", "unions.invite", {1, 0.5f}, {200, 90}, {-20, 0}, S::Button);
  row->_cancel = ButtonAt(root, "Cancel", "unions.cancel", {1, 0.5f}, {200, 90}, {-20, 0}, S::Cancel);
  // Invite and Cancel occupy the same rectangle, so one must be hidden at any time. Cancel starts
  // hidden, and SetData then chooses by whose entry it is.
  row->_cancel->gameObject().SetActive(false);
  return row;
}

void BuildTeamRow(engine::GameObject& root) {
  GlobalInviteRenderer* row = BuildRowBase(root);
  // The logo covers 20 to 130 from the left, 20 short of the text column at 150. A team row leaves
  // _captain empty, which SetData checks for.
  engine::RectTransform* logo = Place(root, "Logo", {0, 0.5f}, {110, 110}, {20, 0});
  row->_logo = logo->gameObject().AddComponent<engine::Image>();
}

void BuildCaptainRow(engine::GameObject& root) {
  GlobalInviteRenderer* row = BuildRowBase(root);
  engine::RectTransform* holder = Place(root, "Captain", {0, 0.5f}, {110, 120}, {20, 0});
  auto card = engine::Resources::Instantiate<Renderers::PlayerRenderer>(
      Renderers::TeamRenderersStyle::PlayerRendererTemplate, &holder->gameObject());
  // If the card could not be made, _captain stays empty and SetData skips the captain part.
  if (card) {
    // The card is drawn at its own size and scaled into the row.
    card->gameObject().localScale({0.4f, 0.4f, 1});
    row->_captain = card;
  }
}

void BuildPage(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, S::Background);
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::FindUnion;
  auto* page = root.AddComponent<FindUnionPage>();

  // The title covers 10 to 110 from the top, ending exactly where the tab bar begins.
  Localize(Text(root, "Title", {0.5f, 1}, {1000, 100}, {0, -10}), "unions.title");
  engine::RectTransform* tabs = Band(root, "Tabs", S::HeaderHeight, S::TabHeight);
  auto* group = tabs->gameObject().AddComponent<engine::ToggleGroup>();
  // The order of both tables must follow the numbers of GlobalInviteTypes, because FindUnionPage
  // casts the tab index to a kind.
  constexpr std::string_view keys[] = {"unions.tab.league", "unions.tab.party", "unions.tab.cap"};
  constexpr std::string_view names[] = {"League", "Party", "CaptainParty"};
  for (int i = 0; i < 3; ++i) {
    // Gives the centre of each third: 1/6, 3/6 and 5/6 of the bar's width for i = 0, 1 and 2.
    const float x = (1.0f + 2.0f * static_cast<float>(i)) / 6;
    page->_tabs[i].toggle = Switch(tabs->gameObject(), std::string(names[i]) + "Toggle", keys[i], {x, 0.5f},
                                   {330, S::TabHeight - 20}, {}, group);
    // Each tab is centred on its third of the bar, so neighbours never meet.
    engine::RectTransform::Of(&page->_tabs[i].toggle->gameObject())->pivot({0.5f, 0.5f});
    engine::RectTransform* block = engine::RectTransform::Create(std::string(names[i]) + "Block", &root);
    block->Stretch();
    // The block starts below header and tabs, at 110 + 110 = 220. The 160 left free at the bottom
    // holds the add-me button, which spans 30 to 140.
    block->offsetMax({0, -(S::HeaderHeight + S::TabHeight)});
    block->offsetMin({0, 160});
    page->_tabs[i].block = engine::Handle<engine::GameObject>(&block->gameObject());
    engine::RectTransform* list = Band(block->gameObject(), "Rows", 10, 0);
    list->Stretch();
    auto* layout = list->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing(8);
    // The layout leaves sizes alone, so rows keep the 1040 by 130 from BuildRowBase; with the
    // spacing of 8 each row starts 138 below the last.
    layout->childControlWidth(false);
    layout->childControlHeight(false);
    layout->childForceExpandHeight(false);
    page->_tabs[i].container = list;
    engine::Label* empty = Text(block->gameObject(), "Empty", {0.5f, 0.5f}, {900, 80}, {}, S::FontSize, S::Dim);
    Localize(empty, "unions.empty");
    page->_tabs[i].empty = engine::Handle<engine::GameObject>(empty->gameObject().parent());
    // The first block alone is visible, matching the switch turned on after the loop.
    block->gameObject().SetActive(i == 0);
  }
  // Turned on without raising the change event, so no fill is asked for while the page is still
  // being built.
  page->_tabs[0].toggle->SetIsOnWithoutNotify(true);
  page->_addMe = ButtonAt(root, "AddMe", "unions.addMe", {0.5f, 0}, {600, 110}, {0, 30}, S::Button);
}

}  // namespace

void FindUnionTemplates::Register() {
  // FillTab instantiates rows by these same constants, so the names agree on both sides.
  engine::Resources::RegisterTemplate(std::string(FindUnionPage::TeamRowTemplate), BuildTeamRow);
  engine::Resources::RegisterTemplate(std::string(FindUnionPage::CaptainRowTemplate), BuildCaptainRow);
  engine::Resources::RegisterTemplate("Pages/FindUnion", BuildPage);
  ShellScenes::AddMainPage(NavigationPageTypes::FindUnion);
}

}  // namespace Tamvire::Game::Views::Pages
