/*
 * Builds the widget trees of the collection area, its filter bar and the select-a-player view in
 * code. Small helpers make captions, tabs, scrolling lists and drop-down parts; the larger
 * builders assemble them and hand the pieces over by writing them into fields of the page, the bar
 * or the row, which then drive them. The filter bar and the select row are registered by name, so
 * Register has to run before BuildCollectionArea instantiates the bar. Child order matters
 * throughout, since later siblings are drawn over earlier ones and receive taps first.
 */
#include "team/views/collection/CollectionTemplates.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "team/renderers/PlayerInCollectionRenderer.h"
#include "team/renderers/PlayerRenderer.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "team/renderers/TeamTemplateParts.h"
#include "team/views/EPSPage.h"
#include "team/views/collection/CollectionStyle.h"
#include "team/views/collection/FilterBar.h"
#include "team/views/collection/SelectPlayersToChangeDataSource.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/widgets/StarsDropDown.h"
#include "toolkit/widgets/StarsDropDownItem.h"

namespace Tamvire::Game::Views {

namespace {

using S = CollectionStyle;
using Panels::FilterBar;
using namespace Renderers::TemplateParts;

// The text is looked up once, while the widgets are being built; nothing here refreshes a label if
// the language changes afterwards.
std::string Localized(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

engine::Label* Caption(engine::GameObject& parent, std::string text, float size = S::FontSize) {
  engine::Label* label = Text(Fill(parent, "Label"), size, engine::TextAnchor::MiddleCenter);
  label->text(std::move(text));
  return label;
}

engine::Button* ButtonAt(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 position,
                         engine::Vector2 size, std::string text, engine::Color color = S::ButtonColor) {
  engine::RectTransform* rect = Place(parent, std::move(name), anchor, position, size);
  engine::Button* button = TapArea(rect, color);
  Caption(rect->gameObject(), std::move(text));
  return button;
}

// Builds one tab hanging from the top edge of its parent, with x measured from the middle. The
// toggle shows its mark, an 8-unit strip along the foot, only while it is on, and sharing one
// group makes the tabs exclude each other.
engine::Toggle* Tab(engine::GameObject& parent, engine::ToggleGroup* group, std::string name, float x,
                    std::string_view key) {
  engine::RectTransform* rect = Place(parent, std::move(name), {0.5f, 1}, {x, -S::TabsHeight / 2}, S::TabSize);
  engine::Image* background = Picture(rect, S::TabColor);
  // The toggle is not a button made by TapArea, so its background has to accept raycasts itself
  // for taps to reach it.
  background->raycastTarget(true);
  engine::GameObject* mark = Mark(rect->gameObject(), "Selected", {0.5f, 0}, {S::TabSize.x, 8}, S::MarkColor);
  Caption(rect->gameObject(), Localized(key));
  auto* toggle = rect->gameObject().AddComponent<engine::Toggle>();
  toggle->targetGraphic(background);
  toggle->graphic(mark->GetComponent<engine::Image>());
  toggle->group(group);
  return toggle;
}

// A vertical scroll view whose recycling list draws rows of `rowTemplate`.
engine::RecyclingListView* ScrollingList(engine::RectTransform* view, engine::Template rowTemplate, float rowHeight) {
  // The backdrop accepts raycasts so that a drag starting in the gap between two rows still
  // scrolls the list.
  Picture(view, S::ListColor)->raycastTarget(true);
  view->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  // The content is stretched across the view's width and pinned to its top edge, with zero height
  // to begin with. The top pivot makes it grow downwards as rows are added, so the first row stays
  // at the top.
  engine::RectTransform* content = engine::RectTransform::Create("Content", &view->gameObject());
  content->anchorMin({0, 1});
  content->anchorMax({1, 1});
  content->pivot({0.5f, 1});
  content->sizeDelta({0, 0});
  content->anchoredPosition({0, 0});
  scroll->content(content);
  auto* list = view->gameObject().AddComponent<engine::RecyclingListView>();
  list->rowHeight(rowHeight);
  list->spacing(S::CellSpacing);
  list->rowTemplate(std::move(rowTemplate));
  return list;
}

// Stacks the rows of a drop list. Width and height control are off, so each row keeps the size it
// sets for itself. Spacing starts at the bar's closed value; a caller that needs another has to
// set it afterwards, as Stars does.
engine::VerticalLayoutGroup* Column(engine::GameObject& list) {
  auto* layout = list.AddComponent<engine::VerticalLayoutGroup>();
  layout->childControlWidth(false);
  layout->childControlHeight(false);
  layout->childForceExpandWidth(false);
  layout->childForceExpandHeight(false);
  layout->childAlignment(engine::TextAnchor::UpperCenter);
  layout->spacing(FilterBar::ClosedSpacing);
  return layout;
}

// An opener of the bar: its text, its arrow and, below it, the list it unfolds.
engine::Button* Opener(engine::GameObject& bar, std::string name, float x, engine::Handle<engine::Label>& current,
                       engine::Handle<engine::Image>& arrow) {
  // The bar's handles come in by reference and are filled here, so the caller needs only the
  // returned button to attach a list. The x offset counts from the bar's left edge.
  engine::RectTransform* rect = Place(bar, std::move(name), {0, 0.5f}, {x, 0}, S::OpenerSize);
  engine::Button* button = TapArea(rect, S::ButtonColor);
  current = Text(Fill(rect->gameObject(), "Current"), S::SmallFontSize, engine::TextAnchor::MiddleCenter);
  arrow = Picture(Place(rect->gameObject(), "Arrow", {1, 0.5f}, {-S::ArrowSize.x, 0}, S::ArrowSize));
  return button;
}

// Hangs the list from the opener's bottom edge. As a child of the opener it moves along with it,
// and the pivot at its own top makes any added height extend downwards instead of back over the
// opener.
engine::GameObject* DropList(engine::Button* opener) {
  engine::RectTransform* list = Place(opener->gameObject(), "Drop", {0.5f, 0}, {0, 0}, {S::ListWidth, S::ListRowHeight});
  list->pivot({0.5f, 1});
  return &list->gameObject();
}

// TapArea gives the row a button of its own, so a press on it is not passed up to the opener it
// sits under. Callers fetch that button from the returned object to attach their action.
engine::GameObject* ListRow(engine::GameObject& list, std::string name, std::string text) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &list);
  rect->sizeDelta({S::ListWidth, S::ListRowHeight});
  TapArea(rect, S::RowColor);
  Caption(rect->gameObject(), std::move(text), S::SmallFontSize);
  return &rect->gameObject();
}

engine::InputField* NumberInput(engine::GameObject& parent, std::string name, float y, std::string_view hintKey) {
  engine::RectTransform* rect = Place(parent, std::move(name), {0.5f, 1}, {0, y}, S::InputSize);
  Picture(rect, S::InputColor)->raycastTarget(true);
  auto* field = rect->gameObject().AddComponent<engine::InputField>();
  field->contentType(engine::InputField::ContentType::IntegerNumber);
  // Nine characters keep every entry within a 32-bit int: 999999999 fits below 2147483647, whereas
  // a ten-digit number might not.
  field->characterLimit(9);
  engine::Label* hint = Text(Fill(rect->gameObject(), "Placeholder"), S::SmallFontSize, engine::TextAnchor::MiddleCenter);
  hint->text(Localized(hintKey));
  field->placeholder(hint);
  field->textComponent(Text(Fill(rect->gameObject(), "Text"), S::SmallFontSize, engine::TextAnchor::MiddleCenter));
  return field;
}

// Builds the star drop-down as header, selected stars, text, arrow and a hidden list, then gives
// the component a template for its rows. Header and rows share starRow, so their stars line up the
// same way.
StarsDropDown* Stars(engine::GameObject& bar, float x) {
  using R = Renderers::TeamRenderersStyle;
  engine::RectTransform* rect = Place(bar, "Stars", {0, 0.5f}, {x, 0}, S::OpenerSize);
  auto* stars = rect->gameObject().AddComponent<StarsDropDown>();
  // The header's button is a child of its own: the list's rows take clicks
  // only, so under a pressable parent their presses would go to the parent.
  stars->_headerButton = TapArea(Fill(rect->gameObject(), "Header"), S::ButtonColor);
  stars->_starGen = engine::Resources::LoadSprite(R::StarGenSprite);
  stars->_starExc = engine::Resources::LoadSprite(R::StarExcSprite);
  // The stars sit in a holder of their own, which the drop-down hides for "any".
  const auto starRow = [](engine::GameObject& parent, std::vector<engine::Handle<engine::Image>>& images) {
    engine::GameObject& holder = Fill(parent, "Stars")->gameObject();
    // Star 2 sits in the middle and the others are spaced one star width apart, so star 0 lies two
    // widths to the left. The row is therefore centred when there are five stars; another
    // StarCount needs a different offset than 2.
    for (int i = 0; i < R::StarCount; ++i) {
      images.emplace_back(Picture(Place(holder, "Star" + std::to_string(i), {0.5f, 0.5f},
                                        {(static_cast<float>(i) - 2) * R::StarSize.x, 0}, R::StarSize)));
    }
  };
  starRow(rect->gameObject(), stars->_starsSelected);
  stars->_label = Text(Fill(rect->gameObject(), "Any"), S::SmallFontSize, engine::TextAnchor::MiddleCenter);
  stars->_arrow = Picture(Place(rect->gameObject(), "Arrow", {1, 0.5f}, {-S::ArrowSize.x, 0}, S::ArrowSize));
  engine::RectTransform* content = Place(rect->gameObject(), "List", {0.5f, 0}, {0, 0}, {S::ListWidth, 0});
  content->pivot({0.5f, 1});
  // Replaces the closed spacing that Column sets, so these rows lie directly below one another.
  // This list is shown and hidden as a whole through its active flag.
  Column(content->gameObject())->spacing(0);
  stars->_content = content;
  stars->_contentGo = &content->gameObject();
  auto gen = stars->_starGen;
  auto exc = stars->_starExc;
  // The row builder can run after this function has returned, so it captures the sprites and
  // starRow by value. Capturing locals by reference would leave it with dangling references.
  stars->_itemPrefab = engine::Template("StarsRow", [gen, exc, starRow](engine::GameObject& row) {
    auto* rowRect = row.AddComponent<engine::RectTransform>();
    rowRect->sizeDelta({S::ListWidth, S::ListRowHeight});
    row.AddComponent<engine::Image>()->color(S::RowColor);
    auto* item = row.AddComponent<StarsDropDownItem>();
    starRow(row, item->_stars);
    item->_label = Text(Fill(row, "Any"), S::SmallFontSize, engine::TextAnchor::MiddleCenter);
    item->_starGen = gen;
    item->_starExc = exc;
  });
  content->gameObject().SetActive(false);
  return stars;
}

void BuildFilterBar(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta({0, S::FilterHeight});
  auto* bar = root.AddComponent<FilterBar>();
  // The click listeners below hold this handle and test it before each call, so a click does
  // nothing once the bar is gone.
  engine::Handle<FilterBar> owner(bar);

  // Created first so that it lies beneath the openers and their lists, which keep receiving their
  // own taps. It reaches far past the bar, 6080 units high for a bar of 80, so that a tap well
  // outside the bar still lands on it.
  engine::RectTransform* catcher = Fill(root, "Catcher");
  catcher->offsetMin({-2000, -3000});
  catcher->offsetMax({2000, 3000});
  bar->_closer = TapArea(catcher, S::CatcherColor);

  // Openers are placed by their centres, 230 apart, which leaves gaps of 10. The first centre is
  // 110 + 20 = 130, followed by 360, 590 and 820; OK then lands at 820 + 110 + 10 + 60 = 1000.
  const float step = S::OpenerSize.x + 10;
  float x = S::OpenerSize.x / 2 + 20;
  bar->_btnRank = Opener(root, "RankButton", x, bar->_currentRank, bar->_arrowRank);
  engine::GameObject* ranks = DropList(bar->_btnRank.Get());
  bar->_dropRank = ranks;
  bar->_dropRankLayout = Column(*ranks);
  // Row 0 carries the value -1, which the collection filter reads as no choice, so each value is
  // one less than its index in _ranks. With four keys r runs from -1 to 2. The cast to int is
  // required: compared with an unsigned size, -1 would become huge and the loop would never start.
  for (int r = -1; r < static_cast<int>(FilterBar::_ranks.size()) - 1; ++r) {
    engine::GameObject* row = ListRow(*ranks, "Rank" + std::to_string(r + 1), Localized(FilterBar::_ranks[r + 1]));
    row->GetComponent<engine::Button>()->onClick().AddListener([owner, r] {
      if (owner) owner->SelectRank(r);
    });
  }

  x += step;
  bar->_btnType = Opener(root, "TypeButton", x, bar->_currentType, bar->_arrowType);
  engine::GameObject* types = DropList(bar->_btnType.Get());
  bar->_dropType = types;
  bar->_dropTypeLayout = Column(*types);
  for (int t = -1; t < static_cast<int>(FilterBar::_types.size()) - 1; ++t) {
    engine::GameObject* row = ListRow(*types, "Type" + std::to_string(t + 1), Localized(FilterBar::_types[t + 1]));
    row->GetComponent<engine::Button>()->onClick().AddListener([owner, t] {
      if (owner) owner->SelectType(t);
    });
    // The "no choice" row is left out, so _roleItems[i] is the row for type value i.
    if (t >= 0) bar->_roleItems.emplace_back(row);
  }

  x += step;
  bar->_btnPrice = Opener(root, "PriceButton", x, bar->_currentPrice, bar->_arrowPrice);
  engine::RectTransform* range = Place(bar->_btnPrice->gameObject(), "Drop", {0.5f, 0}, {0, 0}, S::RangePanelSize);
  range->pivot({0.5f, 1});
  Picture(range, S::PanelColor)->raycastTarget(true);
  bar->_dropPrice = &range->gameObject();
  bar->_dropPriceRect = range;
  bar->_priceMin = NumberInput(range->gameObject(), "Min", -40, "game.auction.filter.price.min");
  bar->_priceMax = NumberInput(range->gameObject(), "Max", -100, "game.auction.filter.price.max");
  // Two buttons with margins of 10 at the sides and between them: (300 - 30) / 2 = 135. Their
  // centres lie 77.5 in from either edge, so they cover 10 to 145 and 155 to 290.
  const float buttonWidth = (S::RangePanelSize.x - 30) / 2;
  ButtonAt(range->gameObject(), "AnyButton", {0, 0}, {10 + buttonWidth / 2, 35}, {buttonWidth, 50},
           Localized(FilterBar::PriceAnyKey))
      ->onClick()
      .AddListener([owner] {
        if (owner) owner->SelectPriceAny();
      });
  ButtonAt(range->gameObject(), "ApplyButton", {1, 0}, {-10 - buttonWidth / 2, 35}, {buttonWidth, 50},
           Localized("game.auction.filter.price.apply"))
      ->onClick()
      .AddListener([owner] {
        if (owner) owner->SelectPrice();
      });

  x += step;
  bar->_starsDropDown = Stars(root, x);

  x += S::OpenerSize.x / 2 + 10 + S::OkSize.x / 2;
  bar->_btnOk = ButtonAt(root, "OkButton", {0, 0.5f}, {x, 0}, S::OkSize, Localized("game.team.collection.filter.ok"),
                         S::MarkColor);
  // Dark on the amber button, where white does not read.
  if (auto* label = bar->_btnOk->gameObject().GetComponentInChildren<engine::Label>(true))
    label->color(S::DarkTextColor);
}

// Builds a row for the select list: background, card, mark and a tap area over everything. The
// card is a nested template instance, and the row component receives its face renderer and mark
// here.
void BuildSelectRow(engine::GameObject& root) {
  using R = Renderers::TeamRenderersStyle;
  root.AddComponent<engine::RectTransform>()->sizeDelta(S::SelectRowSize);
  Picture(Fill(root, "Background"), S::RowColor);
  auto* row = root.AddComponent<Renderers::PlayerInCollectionRenderer>();
  engine::RectTransform* card = Place(root, "Card", {0, 0.5f}, {R::CardSize.x / 2 + 20, 0}, R::CardSize);
  row->_faceRenderer = engine::Resources::Instantiate<Renderers::PlayerRenderer>(R::PlayerRendererTemplate, &card->gameObject());
  row->_mark = Mark(root, "Mark", {0.5f, 0.5f}, S::SelectRowSize, R::SelectedColor);
  row->_mark->SetActive(false);
  engine::Handle<Renderers::PlayerInCollectionRenderer> owner(row);
  // Added last and filling the row, so a tap anywhere, including on the card, selects the player.
  TapArea(Fill(root, "Select"), R::RowTapColor)->onClick().AddListener([owner] {
    if (owner) owner->OnSelectPlayer();
  });
}

// A function-local static is created on first use, so a mount can be installed during start-up
// whatever the initialisation order.
CollectionTemplates::StaffButtonMount& StaffMount() {
  static CollectionTemplates::StaffButtonMount mount;
  return mount;
}

}  // namespace

// Replaces any earlier mount. It is read only while a collection area is being built, so it must
// be set before then; areas that already exist do not change.
void CollectionTemplates::SetStaffButtonMount(StaffButtonMount mount) { StaffMount() = std::move(mount); }

void CollectionTemplates::Register() {
  engine::Resources::RegisterTemplate(std::string(S::FilterBarTemplate), BuildFilterBar);
  engine::Resources::RegisterTemplate(std::string(S::SelectRowTemplate), BuildSelectRow);
}

void CollectionTemplates::BuildCollectionArea(engine::GameObject& collectionPage, Pages::EPSPage& page) {
  engine::RectTransform* area = Fill(collectionPage, "CollectionArea");
  // Insets add up from here: 560 for the packs, 80 for the tabs and 80 for the filter bar, so the
  // list starts 720 below the top of the page.
  area->offsetMax({0, -S::AreaTop});
  auto* group = area->gameObject().AddComponent<engine::ToggleGroup>();
  const float tabStep = S::TabSize.x + 20;
  page._collectionTabPlayers = Tab(area->gameObject(), group, "PlayersTab", -tabStep, "game.team.collection.players");
  page._collectionTabStaff = Tab(area->gameObject(), group, "StaffTab", 0, "game.team.collection.staff");
  page._collectionTabConsumables =
      Tab(area->gameObject(), group, "ConsumablesTab", tabStep, "game.team.collection.consumables");

  engine::RectTransform* listArea = Fill(area->gameObject(), "ListArea");
  listArea->offsetMax({0, -S::TabsHeight});
  page._collectionListArea = &listArea->gameObject();
  engine::RectTransform* view = Fill(listArea->gameObject(), "List");
  view->offsetMax({0, -S::FilterHeight});
  page._collectionList = ScrollingList(
      view, engine::Template(std::string(Renderers::TeamRenderersStyle::PlayerInCollectionTemplate)), S::CellHeight);
  engine::Label* note = Text(Place(view->gameObject(), "NoPlayersNote", {0.5f, 0.5f}, {0, 0}, {900, 80}), S::FontSize,
                             engine::TextAnchor::MiddleCenter);
  note->text(Localized("game.team.collection.noPlayers"));
  page._noPlayersNote = &note->gameObject();
  // Last in the area, so the unfolded lists lie over the list.
  auto filter = engine::Resources::Instantiate<FilterBar>(S::FilterBarTemplate, &listArea->gameObject());
  // Stretches the bar across the top of the list area, in the 80 units the list leaves free. If
  // the template gave no bar, the placement is skipped and the page keeps an empty handle.
  if (filter) {
    auto* rect = engine::RectTransform::Of(&filter->gameObject());
    rect->anchorMin({0, 1});
    rect->anchorMax({1, 1});
    rect->pivot({0.5f, 1});
    rect->anchoredPosition({0, 0});
    rect->sizeDelta({0, S::FilterHeight});
  }
  page._filter = filter;
  // The staff tab's button (melting), over the foot of the list and shown
  // with the staff tab only.
  if (StaffMount()) {
    engine::Button* button = ButtonAt(listArea->gameObject(), "MeltingButton", {1, 0}, {-150, 70}, {260, 90},
                                      Localized("melting.title"));
    StaffMount()(*button);
    engine::Handle<engine::GameObject> shown(&button->gameObject());
    // The listener reports only later changes, so the state at build time has to be applied once
    // by hand.
    shown->SetActive(page._collectionTabStaff->isOn());
    page._collectionTabStaff->onValueChanged().AddListener([shown](bool on) {
      if (shown) shown->SetActive(on);
    });
  }

  // Covers the same space as the list area, so it starts inactive to keep the two from
  // overlapping.
  engine::RectTransform* consumables = Fill(area->gameObject(), "ConsumablesView");
  consumables->offsetMax({0, -S::TabsHeight});
  page._consumablesTab = engine::Handle<engine::GameObject>(&consumables->gameObject());
  consumables->gameObject().SetActive(false);
}

// Stacks the view from the top: the toggle is centred 130 down and 56 high, so it ends at 158, and
// the list begins at 170. The toggle joins no group, so it can be switched on and off freely.
void CollectionTemplates::BuildSelectView(engine::GameObject& panel, Pages::EPSPage& page) {
  auto* source = panel.AddComponent<Pages::SelectPlayersToChangeDataSource>();
  page._selectDataSource = source;
  engine::RectTransform* toggleRect = Place(panel, "RoleOnlyToggle", {0.5f, 1}, {0, -130}, S::ToggleSize);
  engine::Image* background = Picture(toggleRect, S::TabColor);
  background->raycastTarget(true);
  engine::GameObject* check = Mark(toggleRect->gameObject(), "Check", {0, 0.5f}, {40, 40}, S::MarkColor);
  // Mark takes an anchor but no position, so the check is moved 30 in from the left edge
  // afterwards.
  engine::RectTransform::Of(check)->anchoredPosition({30, 0});
  auto* toggle = toggleRect->gameObject().AddComponent<engine::Toggle>();
  toggle->targetGraphic(background);
  toggle->graphic(check->GetComponent<engine::Image>());
  page._showOnlyByAmpluaToggle = toggle;
  // The caption starts empty; the page keeps the label so that its text can be set later.
  page._showOnlyByAmpluaLabel = Caption(toggleRect->gameObject(), {}, S::SmallFontSize);

  engine::RectTransform* view = Fill(panel, "List");
  view->offsetMax({0, -170});
  view->offsetMin({0, 20});
  page._selectList = ScrollingList(view, engine::Template(std::string(S::SelectRowTemplate)), S::SelectRowSize.y);
  engine::Label* empty = Text(Place(view->gameObject(), "EmptyNotice", {0.5f, 0.5f}, {0, 0}, {900, 80}), S::FontSize,
                              engine::TextAnchor::MiddleCenter);
  empty->text(Localized("game.team.collection.selectEmpty"));
  page._selectEmptyNotice = &empty->gameObject();
}

}  // namespace Tamvire::Game::Views
