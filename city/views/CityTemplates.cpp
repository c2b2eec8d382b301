/*
 * Builds the city page as a tree of game objects and hands the parts to the views by writing
 * straight into their fields. CityTemplates::Register publishes the builders under template names,
 * and BuildPage later runs on an empty root: it adds the page component, then the map with its
 * buildings, the header, the popup layer and the player selector. The small helpers each make one
 * piece and return the component or rectangle for the caller to wire up. Order matters in places:
 * the page must exist before anything is stored in it, and its popup vector must have its size
 * before a panel is made. Where two widgets share one spot, they are alternatives between which
 * the view switches.
 */
#include "city/views/CityTemplates.h"

#include <array>
#include <string>
#include <utility>

#include "city/olymp/OlympTemplateParts.h"
#include "city/views/CareerOlympView.h"
#include "city/views/CityBuildingView.h"
#include "city/views/CityPage.h"
#include "city/views/CityPopupArena.h"
#include "city/views/CityPopupHallOfFame.h"
#include "city/views/CityPopupHeadquarter.h"
#include "city/views/CityPopupOlymp.h"
#include "city/views/CityPopups.h"
#include "city/views/CityStyle.h"
#include "common/olymp/OlympStyle.h"
#include "common/renderers/CityOfferRenderer.h"
#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "shell/navigation/BasePage.h"
#include "shell/pages/PagePlacement.h"
#include "shell/pages/PageWidgets.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "shell/scenes/ShellScenes.h"
#include "team/renderers/PlayerRenderer.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "team/views/collection/CollectionStyle.h"
#include "team/views/collection/SelectPlayersToChangeDataSource.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/ui/UIMap.h"
#include "toolkit/widgets/TextIconControl.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Style = OlympStyle;
using Type = Network::Data::Enums::BuildingType;
using Placement::Band;
using Placement::Place;
using OlympTemplateParts::Press;
using OlympTemplateParts::Text;
using UI::Components::TextIconControl;

// Used both behind the whole page and on the map viewport, so the area around the ground looks
// like the rest of the page when the map is zoomed out.
constexpr engine::Color kBackground{0.10f, 0.16f, 0.12f, 1};
constexpr engine::Color kGround = CityStyle::MapGround;
constexpr engine::Color kBadge{0.05f, 0.05f, 0.08f, 0.85f};
constexpr engine::Color kFill = CityStyle::BadgeFill;
// Sets the height of the header band and also the gap left above the map viewport. Both must use
// the same value, or the map would run under the header or leave a strip free.
constexpr float kHeaderHeight = 200;
// Building positions are offsets from the middle of this area, so x runs from -1000 to 1000 and y
// from -1200 to 1200. A building also needs half its own size, 180, as margin.
constexpr engine::Vector2 kMapSize{2000, 2400};
constexpr engine::Vector2 kBuildingSize{360, 360};
// Popup contents sit at fixed offsets chosen for this size. The wide rows, for example, are 880
// across and leave 40 of the 920 free, so a change here means going through the popup builders as
// well.
constexpr engine::Vector2 kPopupSize{920, 1200};

// The buildings on the map: where each stands and its colour.
struct Site {
  // Decides more than the name: the locale key, the number of level pictures and whether there is
  // an income badge all follow from it.
  Type type;
  // Offset from the centre of the map content; positive y is up, so the arena at 520 stands above
  // the headquarters at -50.
  engine::Vector2 position;
  engine::Color color;
};
// The order here is the order of the page's _buildings, which differs from _popups, indexed by
// type. The array size is fixed at 7: an eighth entry needs a new count here, and a popup for a
// new type needs a larger _popups in BuildPopups.
constexpr std::array<Site, 7> kSites{{
    {Type::Arena, {0, 520}, {0.55f, 0.30f, 0.25f, 1}},
    {Type::Shop, {-340, 220}, {0.30f, 0.45f, 0.70f, 1}},
    {Type::CashBox, {340, 220}, {0.65f, 0.55f, 0.25f, 1}},
    {Type::Bank, {-340, -330}, {0.50f, 0.50f, 0.55f, 1}},
    {Type::Headquarter, {0, -50}, {0.35f, 0.30f, 0.55f, 1}},
    {Type::HallOfFame, {340, -330}, {0.70f, 0.35f, 0.55f, 1}},
    {Type::Olymp, {0, -620}, {0.25f, 0.55f, 0.45f, 1}},
}};

// Picks the buildings that get an income badge. For the others Building leaves the three income
// fields of the view unset, so code that reads them has to allow for that.
bool IncomeBuilding(Type type) {
  return type == Type::Shop || type == Type::CashBox || type == Type::HallOfFame || type == Type::Olymp;
}

// Types listed here get one level picture instead of four, so their view holds a single entry in
// _levels whatever the building's level is.
bool SinglePicture(Type type) { return type == Type::Bank || type == Type::HallOfFame || type == Type::Olymp; }

// The text is looked up once, at the moment of the call, and the label gets the finished string.
// The locale data must therefore be loaded before a page is built, and labels filled here do not
// follow a later change of language by themselves.
std::string Localized(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

// The raycast flag decides whether the image catches taps. Backdrops and tap targets pass true;
// decoration passes false so that it does not take taps meant for the object beneath it.
engine::Image* Picture(engine::GameObject& object, engine::Color color, bool raycast) {
  auto* image = object.AddComponent<engine::Image>();
  image->color(color);
  image->raycastTarget(raycast);
  return image;
}

// Icon at the left edge, number at the right: 64 and 220 wide, together 284 of the 300 available,
// so a wider icon or label would soon make them overlap. The text is filled in later through the
// returned control.
TextIconControl* Counter(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 position,
                         engine::Color iconColor) {
  engine::RectTransform* rect = Place(parent, std::move(name), anchor, {300, 80}, position);
  auto* control = rect->gameObject().AddComponent<TextIconControl>();
  engine::RectTransform* icon = Place(rect->gameObject(), "Icon", {0, 0.5f}, {64, 64});
  control->_icon = Picture(icon->gameObject(), iconColor, false);
  control->_label = Text(rect->gameObject(), "Value", {1, 0.5f}, {220, 80});
  return control;
}

// Makes the tap area, the level pictures, the name and, for income buildings, the badge, and
// stores in the view those parts that change during play. The name label is not stored, as its
// text is set once here.
CityBuildingView* Building(engine::GameObject& map, const Site& site) {
  engine::RectTransform* rect =
      Place(map, "Building " + data::json::EnumToString(site.type), {0.5f, 0.5f}, kBuildingSize, site.position);
  // The whole building takes the tap.
  Picture(rect->gameObject(), {0, 0, 0, 0}, true);
  // The component exists before its fields are filled in below, so its constructor cannot rely on
  // the type, the levels or the badge.
  auto* view = rect->gameObject().AddComponent<CityBuildingView>();
  view->_type = site.type;
  const int pictures = SinglePicture(site.type) ? 1 : 4;
  for (int i = 0; i < pictures; ++i) {
    // Each further level is drawn larger: 200, 240, 280 and 320 for i = 0 to 3, which still fits
    // the building's 360. A fifth picture would be exactly 360, and a sixth would stick out of the
    // tap area.
    engine::RectTransform* level = Place(rect->gameObject(), "Level" + std::to_string(i), {0.5f, 0.5f},
                                         {200.0f + 40.0f * static_cast<float>(i), 200.0f + 40.0f * static_cast<float>(i)});
    Picture(level->gameObject(), site.color, false);
    // Just the first picture starts visible. The position in _levels equals the picture index, so
    // the view can show another level by switching one entry on and the rest off.
    level->gameObject().SetActive(i == 0);
    view->_levels.emplace_back(&level->gameObject());
  }
  Text(rect->gameObject(), "Name", {0.5f, 0}, {360, 50}, {}, Style::SmallFontSize)
      ->text(Localized("city." + [&] {
        // The key uses the enum name in lower case, so a name HallOfFame gives city.halloffame.
        // Renaming an enumerator changes the key that is looked up.
        std::string name = data::json::EnumToString(site.type);
        // The cast to unsigned char is needed because std::tolower has undefined behaviour for
        // negative values, which a plain char can hold.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return name;
      }()));
  if (IncomeBuilding(site.type)) {
    engine::RectTransform* badge = Place(rect->gameObject(), "Income", {0.5f, 1}, {300, 70});
    Picture(badge->gameObject(), kBadge, false);
    engine::RectTransform* fill = Place(badge->gameObject(), "Fill", {0.5f, 0}, {300, 12});
    engine::Image* bar = Picture(fill->gameObject(), kFill, false);
    // As a horizontally filled image the bar shows progress through its fill amount, so its
    // rectangle keeps the full 300 width and need not be resized.
    bar->type(engine::Image::Type::Filled);
    bar->fillMethod(engine::Image::FillMethod::Horizontal);
    view->_incomeProgress = bar;
    // The shift of 6 keeps the text off the bar: in the 70-high badge its centre moves from 35 to
    // 41, so the 56-high box runs from 13 to 69 while the bar is 12 high.
    view->_incomeValue = Text(badge->gameObject(), "Value", {0.5f, 0.5f}, {300, 56}, {0, 6}, Style::SmallFontSize);
    // The whole badge as one object, so a single switch hides or shows the bar and the value
    // together.
    view->_incomeAccGo = &badge->gameObject();
  }
  return view;
}

// The parts every building popup has; the caller adds its own.
template <class Popup>
Popup* PopupPanel(engine::GameObject& layer, CityPage& page, Type type, bool upgrade) {
  // The type gives the panel its object name here and its place in _popups at the end, so a type
  // should be used for one panel only.
  engine::RectTransform* rect = Place(layer, "Popup " + data::json::EnumToString(type), {0.5f, 0.5f}, kPopupSize);
  // Catches taps on the panel's empty areas, so that they do not fall through to the map behind
  // it.
  Picture(rect->gameObject(), Style::Panel, true);
  auto* popup = rect->gameObject().AddComponent<Popup>();
  popup->_title = Text(rect->gameObject(), "Title", {0.5f, 1}, {700, 80}, {0, -20});
  popup->_title->richText(true);
  popup->_icon = Picture(Place(rect->gameObject(), "Icon", {0, 1}, {160, 160}, {30, -110})->gameObject(), Style::Button,
                         false);
  engine::Button* close = Press(rect->gameObject(), "Close", "X", {1, 1}, {90, 90}, {-10, -10});
  // Closing goes through the page instead of hiding this panel directly. The captured reference
  // relies on the button being part of the page's own object tree, so a panel must not be built
  // under a layer that can outlive the page.
  close->onClick().AddListener([&page] { page.HideAllPopups(); });
  // An ordinary run-time test, so the body is compiled for each Popup type. A popup class
  // therefore needs the upgrade fields even if it is built with upgrade set to false.
  if (upgrade) {
    engine::RectTransform* can = Place(rect->gameObject(), "CanUpgrade", {0.5f, 0}, {860, 240}, {0, 20});
    popup->_canUpgrade = &can->gameObject();
    popup->_requirement = Text(can->gameObject(), "Requirement", {0.5f, 1}, {840, 60});
    popup->_upgradeButton = Press(can->gameObject(), "Upgrade", Localized("city.upgrade"), {0.5f, 0}, {420, 100}, {0, 10});
    popup->_upgradePrice = Text(can->gameObject(), "Price", {1, 0}, {200, 100}, {0, 10});
    // Shares the bottom of the panel with the CanUpgrade block. Both are left active here, and the
    // popup has to show the one that fits the building's level.
    engine::Label* full = Text(rect->gameObject(), "FullyUpgraded", {0.5f, 0}, {860, 100}, {0, 20});
    full->text(Localized("city.maxLevel"));
    popup->_fullyUpgraded = &full->gameObject();
  }
  // Panels are built hidden and stay so until the page opens one.
  rect->gameObject().SetActive(false);
  // Types count from 1 and the vector from 0, so type 1 goes to entry 0 and type 7 to entry 6. A
  // type of 0 would wrap round to a huge index, a type above 7 would run past the end, and a
  // second panel of the same type would replace the first one's entry.
  page._popups[static_cast<std::size_t>(type) - 1] = popup;
  return popup;
}

// The value label comes back through the reference parameter, because the return value is already
// taken by the toggle. No ToggleGroup is set here; the caller has to make the choices exclude each
// other.
engine::Toggle* Choice(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Label*& value) {
  engine::RectTransform* rect = Place(parent, std::move(name), anchor, {380, 120});
  engine::Image* background = Picture(rect->gameObject(), Style::Button, true);
  auto* toggle = rect->gameObject().AddComponent<engine::Toggle>();
  toggle->targetGraphic(background);
  engine::RectTransform* mark = Place(rect->gameObject(), "Check", {0, 0.5f}, {40, 40}, {20, 0});
  // The toggle's graphic is the part shown while it is on, so the check mark needs no code of its
  // own to appear and vanish. The background, as target graphic, shows the pressed and disabled
  // states instead.
  toggle->graphic(Picture(mark->gameObject(), {1, 1, 1, 1}, false));
  value = Text(rect->gameObject(), "Value", {1, 0.5f}, {300, 100});
  return toggle;
}

// Used for the central place and for the four ordinary ones. The y is measured from the top of the
// parent, so rows further down have more negative values.
CitySlotRenderer* SlotRow(engine::GameObject& parent, std::string name, float y) {
  engine::RectTransform* rect = Place(parent, std::move(name), {0.5f, 1}, {880, 150}, {0, y});
  Picture(rect->gameObject(), {0.09f, 0.13f, 0.20f, 1}, false);
  auto* row = rect->gameObject().AddComponent<CitySlotRenderer>();
  // The card is made from a template looked up by name, which must be registered before the city
  // page is built.
  auto card = engine::Resources::Instantiate<Renderers::PlayerRenderer>(
      Renderers::TeamRenderersStyle::PlayerRendererTemplate,
      &Place(rect->gameObject(), "Card", {0, 0.5f}, {130, 140}, {10, 0})->gameObject());
  row->_playerRenderer = card;
  // Lies exactly over the card, with the same size and position. The row shows the card when a
  // player is set and the plus sign when the place is empty.
  engine::Label* empty = Text(rect->gameObject(), "Empty", {0, 0.5f}, {130, 140}, {10, 0});
  empty->text("+");
  row->_emptySlot = &empty->gameObject();
  row->_clearSlotBtn = Press(rect->gameObject(), "CardButton", "i", {0, 1}, {50, 50}, {150, -5});
  row->_selectBtn = Press(rect->gameObject(), "Choose", Localized("city.headquarter.choose"), {0.5f, 0.5f}, {220, 90}, {-60, 0});
  row->_bonus = Text(rect->gameObject(), "Bonus", {0.5f, 1}, {160, 50}, {140, -10}, Style::SmallFontSize);
  row->_level = Text(rect->gameObject(), "Level", {0.5f, 0}, {160, 50}, {140, 10}, Style::SmallFontSize);
  engine::RectTransform* go = Place(rect->gameObject(), "CanUpgrade", {1, 0.5f}, {220, 130}, {-10, 0});
  row->_goBtn = &go->gameObject();
  // The caption is empty because the price label, added as a child of the same size, serves as the
  // button's text.
  row->_upgradeSlotBtn = Press(go->gameObject(), "Upgrade", "", {0.5f, 0.5f}, {220, 90}, {});
  row->_price = Text(row->_upgradeSlotBtn->gameObject(), "Price", {0.5f, 0.5f}, {220, 90});
  // Takes the same place at the right as the upgrade button. _goBtn and _goMax are the two
  // alternatives, and the row must switch them as a pair.
  engine::Label* max = Text(rect->gameObject(), "Max", {1, 0.5f}, {220, 90}, {-10, 0});
  max->text(Localized("city.maxLevel"));
  row->_goMax = &max->gameObject();
  return row;
}

// One central row and four slot rows are built, not a set for each tab, so changing the echelon
// means filling the same rows with other data.
void BuildHeadquarter(engine::GameObject& layer, CityPage& page) {
  auto* hq = PopupPanel<CityPopupHeadquarter>(layer, page, Type::Headquarter, true);
  hq->_maxSlotsLevel = Text(hq->gameObject(), "MaxSlotsLevel", {0.5f, 1}, {700, 60}, {80, -120}, Style::SmallFontSize);
  engine::RectTransform* tabs = Place(hq->gameObject(), "Echelons", {0.5f, 1}, {880, 100}, {0, -190});
  auto* group = tabs->gameObject().AddComponent<engine::ToggleGroup>();
  // Keeps one echelon selected: tapping the active tab does not switch it off.
  group->allowSwitchOff(false);
  for (int i = 0; i < 4; ++i) {
    // The anchor runs over 0, 1/3, 2/3 and 1, which spreads the four tabs from the left edge to
    // the right. Four times 210 is 840, so 40 of the 880 remains for the gaps. The divisor is the
    // tab count less one and must change with it.
    engine::RectTransform* tab = Place(tabs->gameObject(), "Echelon" + std::to_string(i + 1),
                                       {static_cast<float>(i) / 3.0f, 0.5f}, {210, 100});
    engine::Image* background = Picture(tab->gameObject(), Style::Button, true);
    auto* toggle = tab->gameObject().AddComponent<engine::Toggle>();
    toggle->targetGraphic(background);
    engine::RectTransform* mark = Place(tab->gameObject(), "On", {0.5f, 0}, {210, 10});
    toggle->graphic(Picture(mark->gameObject(), {1, 1, 1, 1}, false));
    toggle->group(group);
    tab->gameObject().AddComponent<ToggleInactivePopupCity>();
    engine::Label* label = Text(tab->gameObject(), "Text", {0.5f, 0.5f}, {210, 100});
    label->text(std::to_string(i + 1));
    // Sits on top of the number. The same index i is used for the toggle, its number and its lock,
    // so the three arrays stay in step and the popup can swap number and lock for one tab.
    engine::Label* lock = Text(tab->gameObject(), "Lock", {0.5f, 0.5f}, {210, 100});
    lock->text("X");
    hq->_toggles[static_cast<std::size_t>(i)] = toggle;
    hq->_toggleTexts[static_cast<std::size_t>(i)] = &label->gameObject();
    hq->_toggleLocks[static_cast<std::size_t>(i)] = &lock->gameObject();
  }
  hq->_centralSlot = SlotRow(hq->gameObject(), "Central", -300);
  for (int k = 0; k < 4; ++k) {
    // A row is 150 high and the step is 155, which leaves 5 between rows: y is -460, -615, -770
    // and -925. The first clears the central row, which starts at -300 and ends at -450.
    hq->_slots[static_cast<std::size_t>(k)] = SlotRow(hq->gameObject(), "Slot" + std::to_string(k + 1), -460 - 155.0f * k);
  }
  // The offset of -110 keeps it left of the close button, which is 90 wide and starts 10 from the
  // edge, so 10 remains between them.
  hq->_unsetBtn = Press(hq->gameObject(), "Unset", Localized("city.headquarter.unset"), {1, 1}, {260, 90}, {-110, -10});
  hq->_unsetPrice = Text(hq->_unsetBtn->gameObject(), "Price", {1, 0.5f}, {100, 90});
  // Hidden to begin with, so the button appears only once something switches it on.
  hq->_unsetBtn->gameObject().SetActive(false);
}

// The fill over the play button `play` in `holder`, `width` wide: its
// progress (hidden until a match runs) and the mask that shrinks.
void PlayFill(engine::GameObject& holder, engine::Button& play, float width, Renderers::AnimButton& button) {
  // Fills a struct that the caller's view already owns. The play button must exist before this
  // call, and the progress object is added to the holder after it, which puts it in front.
  button._playButtonGo = &play.gameObject();
  engine::RectTransform* anim = Place(holder, "Progress", {0, 0.5f}, {width, 100});
  button._animGo = &anim->gameObject();
  engine::RectTransform* mask = Place(anim->gameObject(), "Mask", {0, 0.5f}, {width, 100});
  mask->gameObject().AddComponent<engine::Image>()->color(Style::Fill);
  // Mask and progress start with the same width, and the mask hangs from the left edge. The view
  // runs the animation by changing the width of this rectangle, starting from the full width
  // passed in.
  button._animMask = mask;
  anim->gameObject().SetActive(false);
}

// A view named "List" over the whole of `parent` but for `top` and `bottom`.
engine::RectTransform* ListView(engine::GameObject& parent, float top, float bottom) {
  // Stretches first and then pulls in the edges. The top inset is negative because offsets count
  // upwards: 120 and 20 in a panel 1500 high leave a list 1360 high.
  engine::RectTransform* view = engine::RectTransform::Create("List", &parent);
  view->Stretch();
  view->offsetMax({0, -top});
  view->offsetMin({0, bottom});
  return view;
}

// A vertical recycling list filling `view`: masked, scrolled by a content hung
// from its top, rows `rowHeight` high and 10 apart made from `rowTemplate`.
engine::RecyclingListView* VerticalList(engine::RectTransform& view, float rowHeight, std::string_view rowTemplate) {
  // Clips the rows to the viewport, as the content may be much taller than the view itself.
  view.gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = view.gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  engine::RectTransform* content = engine::RectTransform::Create("Content", &view.gameObject());
  // Both anchors lie on the top edge, so the content is as wide as the view and, with its pivot at
  // the top, grows downwards. Its height starts at zero, as no rows exist yet.
  content->anchorMin({0, 1});
  content->anchorMax({1, 1});
  content->pivot({0.5f, 1});
  content->sizeDelta({0, 0});
  scroll->content(content);
  // Added after the scroll and its content are in place on the same object. The list is handed
  // neither of them, so do not move this line up.
  auto* list = view.gameObject().AddComponent<engine::RecyclingListView>();
  // One height holds for the whole list, which lets row positions be worked out from the index. It
  // has to agree with the height of the template named below.
  list->rowHeight(rowHeight);
  list->spacing(10);
  // The name alone is stored here, so the row template has to be registered by the time rows are
  // made.
  list->rowTemplate(engine::Template(std::string(rowTemplate)));
  return list;
}

// Stacks the rows under `rows` in a column 10 apart, each as tall as it
// asks, centred at the top.
void StackRows(engine::GameObject& rows) {
  // Height is controlled by the group, so a row must state a preferred height, as BuildOfferRow
  // does with its LayoutElement. Width is not, so a row keeps the width it sets for itself.
  auto* column = rows.AddComponent<engine::VerticalLayoutGroup>();
  column->spacing(10);
  column->childControlWidth(false);
  column->childControlHeight(true);
  column->childForceExpandHeight(false);
  column->childAlignment(engine::TextAnchor::UpperCenter);
}

// The career panel: tokens and currency, the captain block or its absence,
// the next bot block with the play fill, or the finished ladder.
CareerOlympView* CareerPanel(engine::GameObject& parent) {
  // The blocks come in two pairs that share a place: with and without captain on the left, next
  // bot and finished ladder on the right. The view shows one of each pair.
  engine::RectTransform* rect = Place(parent, "Career", {0.5f, 1}, {880, 470}, {0, -290});
  Picture(rect->gameObject(), {0.09f, 0.13f, 0.20f, 1}, false);
  engine::GameObject& root = rect->gameObject();
  auto* view = root.AddComponent<CareerOlympView>();
  view->_tokensAvailable = Text(root, "Tokens", {0, 1}, {160, 60}, {10, -10});
  view->_addTokens = Press(root, "AddTokens", "+", {0, 1}, {60, 60}, {180, -10});
  engine::RectTransform* timer = Place(root, "TokenTimer", {0, 1}, {200, 60}, {250, -10});
  view->_tokenTimer = Text(timer->gameObject(), "Timer", {0.5f, 0.5f}, {200, 60}, {}, Style::SmallFontSize);
  view->_currency = Text(root, "Currency", {1, 1}, {260, 60}, {-10, -10});

  engine::RectTransform* withCap = Place(root, "WithCaptain", {0, 1}, {400, 380}, {0, -80});
  view->_blockWithCap = &withCap->gameObject();
  auto face = engine::Resources::Instantiate<Renderers::PlayerRenderer>(
      Renderers::TeamRenderersStyle::PlayerRendererTemplate,
      &Place(withCap->gameObject(), "Captain", {0, 1}, {150, 170}, {10, 0})->gameObject());
  view->_capFace = face;
  view->_capLevel = Text(withCap->gameObject(), "CaptainLevel", {0, 1}, {220, 60}, {170, 0});
  view->_capPower = Text(withCap->gameObject(), "CaptainPower", {0, 1}, {220, 60}, {170, -70}, Style::SmallFontSize);
  view->_capMaxOpponent = Text(withCap->gameObject(), "MaxOpponent", {0, 1}, {390, 60}, {10, -190}, Style::SmallFontSize);
  // Occupies the same corner as the captain block. Neither is hidden here, so the view must choose
  // between them before the panel is of use.
  engine::Label* noCap = Text(root, "NoCaptain", {0, 1}, {400, 200}, {0, -80});
  noCap->text(Localized("career.noCaptain"));
  view->_blockNoCap = &noCap->gameObject();

  engine::RectTransform* bot = Place(root, "Bot", {1, 1}, {470, 380}, {0, -80});
  view->_blockBot = &bot->gameObject();
  view->_botLevel = Text(bot->gameObject(), "BotLevel", {0, 1}, {460, 60});
  view->_botPower = Text(bot->gameObject(), "BotPower", {0, 1}, {460, 60}, {0, -60}, Style::SmallFontSize);
  engine::RectTransform* reward = Place(bot->gameObject(), "Reward", {0, 1}, {100, 60}, {0, -120});
  view->_reward = OlympRewardsHolder::Build(reward->gameObject());
  view->_rewardDescr = Text(bot->gameObject(), "RewardText", {0, 1}, {350, 60}, {110, -120}, Style::SmallFontSize);
  view->_capRequirement = Text(bot->gameObject(), "Requirement", {0, 1}, {460, 50}, {0, -180}, Style::SmallFontSize);
  // Disables the label component but leaves its object active. To show the text, enable the
  // component again; activating the object has no effect.
  view->_capRequirement->enabled(false);
  // Holder, button and fill take their width from the view's MaskWidth. The view animates with the
  // same constant, so the fill covers the button exactly at its full width.
  engine::RectTransform* holder = Place(bot->gameObject(), "PlayHolder", {0.5f, 0}, {CareerOlympView::MaskWidth, 100},
                                        {0, 10});
  view->_play = Press(holder->gameObject(), "Play", Localized("career.play"), {0.5f, 0.5f},
                      {CareerOlympView::MaskWidth, 100}, {});
  view->_matchPrice = Text(view->_play->gameObject(), "Price", {1, 0.5f}, {80, 100}, {}, Style::SmallFontSize);
  // Reads _play through its pointer, so it has to come after the Press call above.
  PlayFill(holder->gameObject(), *view->_play, CareerOlympView::MaskWidth, view->_animButton);
  engine::Label* passed = Text(root, "AllPassed", {1, 1}, {470, 200}, {0, -80});
  passed->text(Localized("career.allPassed"));
  view->_blockAllPassed = &passed->gameObject();
  // The panel starts with the bot block visible and the finished ladder hidden, so the two never
  // show together before the first update.
  passed->gameObject().SetActive(false);
  return view;
}

// Makes a holder of the given size and puts an instance of the player template inside it. The
// returned pointer does not own the card, which belongs to the holder in the object tree.
Renderers::PlayerRenderer* Card(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                                engine::Vector2 size, engine::Vector2 position) {
  auto card = engine::Resources::Instantiate<Renderers::PlayerRenderer>(
      Renderers::TeamRenderersStyle::PlayerRendererTemplate,
      &Place(parent, std::move(name), anchor, size, position)->gameObject());
  return card.Get();
}

// The index counts from 0 while the object names count from 1. Slots are 170 wide at steps of 176:
// the last one, index 4, starts at 709 and ends at 879, just inside the 880 strip. A sixth would
// not fit.
ExcellenceSlot* ExcellenceEntry(engine::GameObject& parent, int index) {
  engine::RectTransform* rect =
      Place(parent, "Slot" + std::to_string(index + 1), {0, 0.5f}, {170, 170}, {5.0f + 176.0f * static_cast<float>(index), 0});
  Picture(rect->gameObject(), {0.09f, 0.13f, 0.20f, 1}, false);
  auto* slot = rect->gameObject().AddComponent<ExcellenceSlot>();
  slot->_renderer = Card(rect->gameObject(), "Card", {0.5f, 1}, {130, 120}, {0, -5});
  // Wraps the button so that _goGet can be hidden as a block. The received text lies in the same
  // place at the bottom, and the slot shows one or the other.
  engine::RectTransform* get = Place(rect->gameObject(), "Get", {0.5f, 0}, {120, 45}, {0, 2});
  slot->_goGet = &get->gameObject();
  slot->_btnGet = Press(get->gameObject(), "GetButton", Localized("city.halloffame.get"), {0.5f, 0.5f}, {120, 45}, {});
  engine::Label* received = Text(rect->gameObject(), "Received", {0.5f, 0}, {160, 45}, {0, 2}, Style::SmallFontSize);
  received->text(Localized("city.halloffame.received"));
  slot->_goReceived = &received->gameObject();
  slot->_btnShow = Press(rect->gameObject(), "Info", "i", {1, 1}, {45, 45}, {0, 0});
  return slot;
}

// The study panel over the popup, with the player chooser inside it.
void StudyPanel(CityPopupHallOfFame& hall) {
  // Stretched over the popup and given a tap-catching background, so the popup's own buttons
  // cannot be reached while it is open.
  engine::RectTransform* panel = engine::RectTransform::Create("Study", &hall.gameObject());
  panel->Stretch();
  Picture(panel->gameObject(), Style::Panel, true);
  engine::GameObject& root = panel->gameObject();
  // The name root is a reference to the panel's object, so this stores the address of the object
  // itself and not of a local variable.
  hall._selectorView = &root;
  // Separate from the close button that PopupPanel made. No listener is attached here, so the
  // popup has to wire it up itself.
  hall._closeButton = Press(root, "Close", "X", {1, 1}, {90, 90}, {-10, -10});
  engine::RectTransform* back = Place(root, "Background", {0.5f, 1}, {260, 300}, {0, -120});
  hall._playerBackground = Picture(back->gameObject(), {1, 1, 1, 1}, false);
  hall._newExcellence = Card(back->gameObject(), "Card", {0.5f, 0.5f}, {240, 280}, {});
  hall._price = Text(root, "Price", {0.5f, 1}, {700, 60}, {0, -440});
  hall._playerRole = Text(root, "Role", {0.5f, 1}, {700, 60}, {0, -510}, Style::SmallFontSize);
  engine::RectTransform* source = Place(root, "Source", {0.5f, 1}, {700, 200}, {0, -590});
  Picture(source->gameObject(), {0.09f, 0.13f, 0.20f, 1}, false);
  hall._playerSelected = Text(source->gameObject(), "Selected", {0, 0.5f}, {160, 80}, {20, 0});
  for (int i = 0; i < 5; ++i) {
    engine::RectTransform* star =
        Place(source->gameObject(), "Star" + std::to_string(i + 1), {0.5f, 1}, {40, 40}, {-100.0f + 50.0f * i, -15});
    hall._pl1Stars.emplace_back(Picture(star->gameObject(), {1, 1, 1, 1}, false));
  }
  hall._chooseButton = Press(source->gameObject(), "Choose", Localized("city.headquarter.choose"), {1, 0.5f}, {240, 90},
                             {-20, -20});
  hall._studyButton = Press(root, "StudyButton", Localized("city.halloffame.study"), {0.5f, 0}, {420, 110}, {0, 60});
  // Hiding the panel also hides the chooser, which is added as its child below. The chooser is
  // still switched off separately, so opening the study panel does not open the chooser with it.
  root.SetActive(false);

  engine::RectTransform* chooser = engine::RectTransform::Create("Chooser", &root);
  chooser->Stretch();
  Picture(chooser->gameObject(), Style::Panel, true);
  hall._selectPopup = &chooser->gameObject();
  hall._selectorTitle = Text(chooser->gameObject(), "Title", {0.5f, 1}, {700, 80}, {0, -20});
  // The insets leave room for the title above, which ends at 100, and for the two buttons below,
  // which reach up to 130.
  hall._selectList = VerticalList(*ListView(chooser->gameObject(), 120, 160), CollectionStyle::CellHeight,
                                   Renderers::TeamRenderersStyle::PlayerInCollectionTemplate);
  engine::Label* none = Text(chooser->gameObject(), "NoPlayers", {0.5f, 0.5f}, {860, 80});
  none->text(Localized("city.halloffame.noPlayers"));
  hall._selectNoPlayersText = &none->gameObject();
  // Centres 340 apart with buttons 300 wide leave a gap of 40 between OK and Cancel.
  hall._selectOk = Press(chooser->gameObject(), "Ok", Localized("game.common.ok"), {0.5f, 0}, {300, 100}, {-170, 30});
  hall._selectCancel =
      Press(chooser->gameObject(), "Cancel", Localized("game.common.cancel"), {0.5f, 0}, {300, 100}, {170, 30});
  chooser->gameObject().SetActive(false);
}

// The study panel comes last because it has to cover the career panel and the excellence slots.
void BuildHallOfFame(engine::GameObject& layer, CityPage& page) {
  auto* hall = PopupPanel<CityPopupHallOfFame>(layer, page, Type::HallOfFame, true);
  hall->_incomeRate = Text(hall->gameObject(), "IncomeRate", {0.5f, 1}, {700, 60}, {80, -130});
  hall->_incomeMax = Text(hall->gameObject(), "IncomeMax", {0.5f, 1}, {700, 60}, {80, -200});
  hall->_careerOlympView = CareerPanel(hall->gameObject());
  // The career panel starts at -290 and is 470 high, so it ends at -760 and this strip follows 5
  // below. Changing either height means moving this offset.
  engine::RectTransform* slots = Place(hall->gameObject(), "Excellence", {0.5f, 1}, {880, 170}, {0, -765});
  for (int i = 0; i < 5; ++i) hall->_slots.emplace_back(ExcellenceEntry(slots->gameObject(), i));
  StudyPanel(*hall);
}

// Unlike Choice, it joins a ToggleGroup, which keeps the tabs exclusive, and its text is fixed
// when it is built.
engine::Toggle* Tab(engine::GameObject& parent, engine::ToggleGroup* group, std::string name, engine::Vector2 anchor,
                    engine::Vector2 size, engine::Vector2 position, std::string_view text) {
  engine::RectTransform* tab = Place(parent, std::move(name), anchor, size, position);
  engine::Image* background = Picture(tab->gameObject(), Style::Button, true);
  auto* toggle = tab->gameObject().AddComponent<engine::Toggle>();
  toggle->targetGraphic(background);
  engine::RectTransform* mark = Place(tab->gameObject(), "On", {0.5f, 0}, {size.x, 10});
  toggle->graphic(Picture(mark->gameObject(), {1, 1, 1, 1}, false));
  toggle->group(group);
  // The text is copied into a string of its own here. Callers pass a view of a temporary from
  // Localized, which lives only until this call returns.
  Text(tab->gameObject(), "Text", {0.5f, 0.5f}, size, {}, Style::SmallFontSize)->text(std::string(text));
  return toggle;
}

CityOlympSlotRenderer* OlympSlot(engine::GameObject& parent, int index) {
  engine::RectTransform* rect =
      Place(parent, "Slot" + std::to_string(index + 1), {0, 0.5f}, {200, 240}, {10.0f + 210.0f * static_cast<float>(index), 0});
  Picture(rect->gameObject(), {0.09f, 0.13f, 0.20f, 1}, false);
  auto* slot = rect->gameObject().AddComponent<CityOlympSlotRenderer>();
  // Slot ids start at 1, while the slot's place in the popup's _slots starts at 0: the third slot
  // has id 3 and index 2.
  slot->_slotId = index + 1;
  slot->_playerRenderer = Card(rect->gameObject(), "Card", {0.5f, 1}, {150, 170}, {0, -5});
  engine::Label* empty = Text(rect->gameObject(), "Empty", {0.5f, 1}, {150, 170}, {0, -5});
  empty->text("+");
  slot->_emptySlot = &empty->gameObject();
  slot->_selectBtn = Press(rect->gameObject(), "Choose", Localized("city.headquarter.choose"), {0, 0}, {140, 55}, {2, 2});
  slot->_clearSlotBtn = Press(rect->gameObject(), "Clear", "X", {1, 0}, {55, 55}, {-2, 2});
  return slot;
}

// Runs as a template builder on an empty object, so unlike the pieces made with Place it has to
// add its own rectangle first.
void BuildOfferRow(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  // The width of 840 is what counts inside StackRows, which leaves widths alone. The height is
  // governed by the preferred height set on the LayoutElement, and the two values should stay
  // equal.
  rect->sizeDelta({840, 110});
  root.AddComponent<engine::Image>()->color({0.09f, 0.13f, 0.20f, 1});
  root.AddComponent<engine::LayoutElement>()->preferredHeight(110);
  auto* row = root.AddComponent<CityOfferRenderer>();
  row->_amount = Text(root, "Amount", {0, 0.5f}, {220, 90}, {10, 0});
  row->_limit = Text(root, "Limit", {0.5f, 0.5f}, {260, 90}, {-60, 0}, Style::SmallFontSize);
  // No caption, as the price label below fills the button.
  row->_buy = Press(root, "Buy", "", {1, 0.5f}, {220, 90}, {-10, 0});
  row->_price = Text(row->_buy->gameObject(), "Price", {0.5f, 0.5f}, {220, 90});
}

void BuildOlymp(engine::GameObject& layer, CityPage& page) {
  auto* olymp = PopupPanel<CityPopupOlymp>(layer, page, Type::Olymp, true);
  engine::GameObject& root = olymp->gameObject();
  olymp->_incomeRate = Text(root, "IncomeRate", {0.5f, 1}, {300, 50}, {-120, -120}, Style::SmallFontSize);
  olymp->_incomeMax = Text(root, "IncomeMax", {0.5f, 1}, {200, 50}, {130, -120}, Style::SmallFontSize);
  olymp->_currency = Text(root, "Currency", {0.5f, 1}, {240, 50}, {-120, -175});
  olymp->_tokens = Text(root, "Tokens", {0.5f, 1}, {140, 50}, {80, -175});
  olymp->_buyTokens = Press(root, "BuyTokens", "+", {0.5f, 1}, {55, 50}, {185, -175});
  // Just the timer label is stored in the popup, not the holder or the inner object around it.
  // Code that wants to hide the whole block has to reach it through the label's parents, so the
  // nesting matters.
  engine::RectTransform* holder = Place(root, "TokenTimerHolder", {1, 1}, {200, 50}, {-20, -175});
  engine::RectTransform* inner = Place(holder->gameObject(), "Inner", {0.5f, 0.5f}, {200, 50});
  olymp->_tokenTimer = Text(inner->gameObject(), "Timer", {0.5f, 0.5f}, {200, 50}, {}, Style::SmallFontSize);
  olymp->_btnShop = Press(root, "ShopButton", Localized("city.olymp.shop"), {1, 1}, {180, 60}, {-110, -110});

  engine::RectTransform* roles = Place(root, "Roles", {0.5f, 1}, {880, 80}, {0, -240});
  auto* roleGroup = roles->gameObject().AddComponent<engine::ToggleGroup>();
  roleGroup->allowSwitchOff(false);
  // The toggle at index i belongs to the role at index i, and the popup can rely on that. Dividing
  // by 4 spreads five tabs from edge to edge, so another number of roles needs another divisor and
  // width.
  for (std::size_t i = 0; i < CityPopupOlymp::Roles.size(); ++i) {
    // Goes into the locale key unchanged, whereas Building turns the enum name into lower case
    // first. The keys must match that spelling.
    const std::string name = data::json::EnumToString(CityPopupOlymp::Roles[i]);
    olymp->_roleToggles[i] = Tab(roles->gameObject(), roleGroup, "Role" + name, {static_cast<float>(i) / 4.0f, 0.5f},
                                 {170, 80}, {}, Localized("jqw.players.state." + name));
  }
  engine::RectTransform* modes = Place(root, "Modes", {0.5f, 1}, {880, 70}, {0, -330});
  auto* modeGroup = modes->gameObject().AddComponent<engine::ToggleGroup>();
  modeGroup->allowSwitchOff(false);
  olymp->_tgBot = Tab(modes->gameObject(), modeGroup, "ModeBot", {0, 0.5f}, {430, 70}, {}, Localized("city.olymp.bots"));
  olymp->_tgLeaders =
      Tab(modes->gameObject(), modeGroup, "ModeLeaders", {1, 0.5f}, {430, 70}, {}, Localized("city.olymp.leaders"));

  // Bot mode and leaders mode have the same size and place; the mode tabs decide which of them is
  // active.
  engine::RectTransform* bot = Place(root, "BotMode", {0.5f, 1}, {880, 540}, {0, -410});
  olymp->_goBot = &bot->gameObject();
  olymp->_powerTitle = Text(bot->gameObject(), "PowerTitle", {0, 1}, {560, 50}, {10, 0}, Style::SmallFontSize);
  olymp->_power = Text(bot->gameObject(), "Power", {1, 1}, {300, 50}, {-10, 0});
  engine::RectTransform* slots = Place(bot->gameObject(), "Slots", {0.5f, 1}, {880, 240}, {0, -55});
  for (int i = 0; i < 3; ++i) olymp->_slots.emplace_back(OlympSlot(slots->gameObject(), i));
  // Hangs from the bottom of the block and is 230 high. The slots above end at 295 of 540, which
  // leaves 15 between the two.
  engine::RectTransform* play = Place(bot->gameObject(), "NextBot", {0.5f, 0}, {880, 230}, {0, 0});
  olymp->_botGoPlay = &play->gameObject();
  olymp->_botLevel = Text(play->gameObject(), "BotLevel", {0, 1}, {480, 60}, {10, 0});
  olymp->_botLevel->richText(true);
  olymp->_botPower = Text(play->gameObject(), "BotPower", {0, 1}, {480, 50}, {10, -65}, Style::SmallFontSize);
  olymp->_botReward = Text(play->gameObject(), "BotReward", {0, 1}, {480, 50}, {10, -120}, Style::SmallFontSize);
  engine::RectTransform* playHolder =
      Place(play->gameObject(), "PlayHolder", {1, 0.5f}, {CityPopupOlymp::MaskWidth, 100}, {-10, 0});
  olymp->_botPlay = Press(playHolder->gameObject(), "Play", Localized("career.play"), {0.5f, 0.5f},
                          {CityPopupOlymp::MaskWidth, 100}, {});
  PlayFill(playHolder->gameObject(), *olymp->_botPlay, CityPopupOlymp::MaskWidth, olymp->_animButton);
  // Takes the place of the next-bot block when there is no bot left to play, hence the same size
  // and the hidden start.
  engine::Label* complete = Text(bot->gameObject(), "Complete", {0.5f, 0}, {880, 230});
  complete->text(Localized("city.olymp.complete"));
  olymp->_botGoComplete = &complete->gameObject();
  complete->gameObject().SetActive(false);

  engine::RectTransform* leaders = Place(root, "LeadersMode", {0.5f, 1}, {880, 540}, {0, -410});
  olymp->_goLeaders = &leaders->gameObject();
  // The leaders block is itself the viewport, as it already has the right size, so ListView is not
  // needed here.
  olymp->_leadersListView = VerticalList(*leaders, Style::RowHeight, Style::RowTemplate);
  leaders->gameObject().SetActive(false);
  // Brings the tabs in line with the blocks: bot mode was left active and leaders mode has just
  // been hidden.
  olymp->_tgBot->isOn(true);

  engine::RectTransform* shop = engine::RectTransform::Create("Shop", &root);
  shop->Stretch();
  Picture(shop->gameObject(), Style::Panel, true);
  olymp->_shop = &shop->gameObject();
  engine::Button* closeShop = Press(shop->gameObject(), "Close", "X", {1, 1}, {90, 90}, {-10, -10});
  // The listener keeps a handle and tests it before use, so a click after the object is destroyed
  // does nothing. It hides the shop alone, and the popup underneath stays open.
  engine::Handle<engine::GameObject> shopHandle(&shop->gameObject());
  closeShop->onClick().AddListener([shopHandle] {
    if (shopHandle) shopHandle->SetActive(false);
  });
  olymp->_shopTimer = Text(shop->gameObject(), "Timer", {0.5f, 1}, {600, 60}, {0, -30});
  // Five offer rows fit: 5 times 110 plus 4 gaps of 10 is 590 of the 700, while a sixth would need
  // 710. Nothing scrolls or clips here.
  engine::RectTransform* rows = Place(shop->gameObject(), "Offers", {0.5f, 1}, {860, 700}, {0, -120});
  StackRows(rows->gameObject());
  olymp->_container = &rows->gameObject();
  olymp->_shopResetPrice = Text(shop->gameObject(), "ResetPrice", {0.5f, 0}, {600, 60}, {0, 150}, Style::SmallFontSize);
  olymp->_resetLimits = Press(shop->gameObject(), "Reset", Localized("city.olymp.reset"), {0.5f, 0}, {420, 100}, {0, 30});
  shop->gameObject().SetActive(false);
}

void BuildPopups(engine::GameObject& layer, CityPage& page) {
  // Has to come first, because PopupPanel writes into the vector by index and does not enlarge it.
  // No panel is made for the cash box, so its entry keeps the default value and must be checked
  // before use.
  page._popups.resize(7);
  auto* incomable = PopupPanel<CityPopupIncomable>(layer, page, Type::Shop, true);
  incomable->_rateCaption = Text(incomable->gameObject(), "RateCaption", {0.5f, 1}, {700, 60}, {80, -150});
  incomable->_rate = Text(incomable->gameObject(), "Rate", {0.5f, 1}, {700, 60}, {80, -220});
  incomable->_maximum = Text(incomable->gameObject(), "Maximum", {0.5f, 1}, {700, 60}, {80, -290});
  // The icons sit 5 lower than the labels beside them, since 50-high icons next to 60-high labels
  // need half the difference to be centred.
  incomable->_icon1 = Picture(Place(incomable->gameObject(), "Icon1", {0, 1}, {50, 50}, {220, -225})->gameObject(),
                              {1, 1, 1, 1}, false);
  incomable->_icon2 = Picture(Place(incomable->gameObject(), "Icon2", {0, 1}, {50, 50}, {220, -295})->gameObject(),
                              {1, 1, 1, 1}, false);

  auto* bank = PopupPanel<CityPopupBank>(layer, page, Type::Bank, true);
  bank->_vouchersCount = Text(bank->gameObject(), "Vouchers", {0.5f, 1}, {600, 60}, {0, -300});
  engine::RectTransform* group = Place(bank->gameObject(), "Choices", {0.5f, 0.5f}, {860, 160});
  bank->_toggleGroup = &group->gameObject();
  // Choice returns its label through a plain pointer reference, so locals take the results and are
  // then assigned to the popup's fields.
  engine::Label* currency = nullptr;
  engine::Label* fans = nullptr;
  bank->_currencyToggle = Choice(group->gameObject(), "Currency", {0, 0.5f}, currency);
  bank->_fansToggle = Choice(group->gameObject(), "Fans", {1, 0.5f}, fans);
  bank->_currencyValue = currency;
  bank->_fansValue = fans;
  // One choice at a time: switching one on switches the other off.
  engine::Handle<engine::Toggle> first(bank->_currencyToggle.Get());
  // Both handles are made before either listener, since each listener needs the other toggle.
  engine::Handle<engine::Toggle> second(bank->_fansToggle.Get());
  // Reacts to switching on only. If fans is on and currency is tapped, fans is set to off, its
  // listener runs with false and stops there, so the two cannot call each other endlessly. Both
  // may be off at once, which a ToggleGroup without switch-off would prevent.
  first->onValueChanged().AddListener([second](bool on) {
    if (on && second) second->isOn(false);
  });
  second->onValueChanged().AddListener([first](bool on) {
    if (on && first) first->isOn(false);
  });
  // Stands in the middle, where the choices are. The popup shows this text or the group, depending
  // on whether there is a voucher to exchange.
  engine::Label* none = Text(bank->gameObject(), "NoVoucher", {0.5f, 0.5f}, {860, 80});
  none->text(Localized("city.bank.noVoucher"));
  bank->_noVoucher = &none->gameObject();
  bank->_exchange = Press(bank->gameObject(), "Exchange", Localized("city.bank.exchange"), {0.5f, 0.5f}, {420, 100},
                          {0, -160});

  auto* arena = PopupPanel<CityPopupArena>(layer, page, Type::Arena, true);
  arena->_maxPower = Text(arena->gameObject(), "MaxPower", {0.5f, 1}, {700, 60}, {80, -150});
  arena->_timer = Text(arena->gameObject(), "Timer", {0.5f, 1}, {700, 60}, {80, -250});
  engine::RectTransform* rows = Place(arena->gameObject(), "Rivals", {0.5f, 1}, {880, 640}, {0, -320});
  StackRows(rows->gameObject());
  // The container starts empty. Rows added to it are stacked by the layout group, so they need no
  // positions of their own.
  arena->_container = &rows->gameObject();

  BuildHeadquarter(layer, page);

  BuildHallOfFame(layer, page);

  BuildOlymp(layer, page);
}

// Hangs from the page root and not from the popup layer, so it is not one of the entries in
// _popups and has its own close button.
void BuildSelector(engine::GameObject& root, CityPage& page) {
  engine::RectTransform* panel = Place(root, "PlayerSelector", {0.5f, 0.5f}, {980, 1500});
  Picture(panel->gameObject(), Style::Panel, true);
  // The data source lives on the panel itself and so goes away together with it.
  auto* source = panel->gameObject().AddComponent<SelectPlayersToChangeDataSource>();
  page._selectorSource = source;
  page._selector = &panel->gameObject();
  engine::Button* close = Press(panel->gameObject(), "Close", "X", {1, 1}, {90, 90}, {-10, -10});
  engine::Handle<engine::GameObject> shown(&panel->gameObject());
  close->onClick().AddListener([shown] {
    if (shown) shown->SetActive(false);
  });
  engine::RectTransform* view = ListView(panel->gameObject(), 120, 20);
  page._selectorList = VerticalList(*view, CollectionStyle::SelectRowSize.y, CollectionStyle::SelectRowTemplate);
  // A child of the viewport and not of the scrolled content, so the message stays in place
  // whatever the list does.
  engine::Label* empty = Text(view->gameObject(), "Empty", {0.5f, 0.5f}, {900, 80});
  empty->text(Localized("game.team.collection.selectEmpty"));
  page._selectorEmpty = &empty->gameObject();
}

}  // namespace

// Receives a bare object, which is why the rectangle is added first: stretching and the children's
// anchors depend on it.
void CityTemplates::BuildPage(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, kBackground);
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::City;
  // Added before any part is built, since the code below stores its results in the page's fields.
  auto* page = root.AddComponent<CityPage>();

  engine::RectTransform* mapView = engine::RectTransform::Create("Map", &root);
  mapView->Stretch();
  mapView->offsetMax({0, -kHeaderHeight});
  mapView->gameObject().AddComponent<engine::RectMask2D>();
  // Catches drags that start beside the ground. At the smallest zoom the map measures 1000 by 1200
  // and may not fill the viewport.
  Picture(mapView->gameObject(), kBackground, true);
  engine::RectTransform* content = Place(mapView->gameObject(), "Content", {0.5f, 0.5f}, kMapSize);
  Picture(content->gameObject(), kGround, true);
  auto* map = mapView->gameObject().AddComponent<ZRTools::ScrollMap::UIMap>();
  // The map moves and scales this one rectangle, and the buildings are its children, so they
  // follow without being touched one by one.
  map->scrollableContent = content;
  map->minZoomScale = 0.5f;
  map->maxZoomScale = 2;
  for (const Site& site : kSites) page->_buildings.emplace_back(Building(content->gameObject(), site));

  engine::RectTransform* header = Band(root, "Header", 0, kHeaderHeight);
  PageWidgets::AddBackground(header->gameObject(), Style::Panel);
  // The three counters are tied to the left edge, the middle and the right edge. At 300 wide with
  // margins of 20, they need a header at least 940 wide to stay clear of each other.
  page->_cityCurrency = Counter(header->gameObject(), "CityCurrency", {0, 1}, {20, -10}, {0.95f, 0.75f, 0.15f, 1});
  page->_cityTokens = Counter(header->gameObject(), "CityTokens", {0.5f, 1}, {0, -10}, {0.40f, 0.80f, 0.95f, 1});
  page->_cityFans = Counter(header->gameObject(), "CityFans", {1, 1}, {-20, -10}, {0.90f, 0.40f, 0.40f, 1});
  engine::RectTransform* next = Place(header->gameObject(), "NextToken", {0.5f, 0}, {300, 90}, {0, 10});
  page->_nextTokenBlock = &next->gameObject();
  page->_tokenTimer = Text(next->gameObject(), "Timer", {0.5f, 0.5f}, {300, 90});
  // Same place as the countdown to the next token. Both blocks are left active, and the page must
  // show one at a time.
  engine::RectTransform* gain = Place(header->gameObject(), "GainToken", {0.5f, 0}, {300, 90}, {0, 10});
  page->_gainTokenBlock = &gain->gameObject();
  page->_gainToken = Press(gain->gameObject(), "Gain", Localized("city.tokens.gain"), {0.5f, 0.5f}, {300, 90}, {});
  // Built without a caption: the three labels below, 130 wide each, take up 390 of its 420.
  engine::Button* pack = Press(header->gameObject(), "Pack", "", {0, 0}, {420, 90}, {20, 10});
  page->_packButton = pack;
  page->_packCurrency = Text(pack->gameObject(), "PackCurrency", {0, 0.5f}, {130, 90}, {}, Style::SmallFontSize);
  page->_packFans = Text(pack->gameObject(), "PackFans", {0.5f, 0.5f}, {130, 90}, {}, Style::SmallFontSize);
  page->_packPrice = Text(pack->gameObject(), "PackPrice", {1, 0.5f}, {130, 90}, {}, Style::SmallFontSize);

  engine::RectTransform* layer = engine::RectTransform::Create("Popups", &root);
  // The layer has no image of its own, so it does not catch taps while the popups in it are
  // hidden, and the map stays usable.
  layer->Stretch();
  BuildPopups(layer->gameObject(), *page);
  BuildSelector(root, *page);
}

// Must run before the page or any of its rows is instantiated, as templates are found by name. It
// stores the builders and creates no objects itself.
void CityTemplates::Register() {
  engine::Resources::RegisterTemplate(std::string(CityRivalRenderer::Template), CityRivalRenderer::Build);
  engine::Resources::RegisterTemplate(std::string(CityPopupOlymp::OfferRowTemplate), BuildOfferRow);
  engine::Resources::RegisterTemplate(PageTemplate, BuildPage);
  ShellScenes::AddMainPage(NavigationPageTypes::City);
  // Lets other code open the city by screen name. The callback is called as soon as GoHere
  // returns, with a default-constructed result, so it does not wait for anything that goes on
  // after that call.
  OpenScreenRegistry::Register(ScreenName::Page(NavigationPageTypes::City), [](const OpenScreenRegistry::Done& done) {
    CityPage::GoHere();
    done({});
  });
}

}  // namespace Tamvire::Game::Views::Pages
