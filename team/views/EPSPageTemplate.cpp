/*
 * Builds the team page's object tree in code and stores the made parts in the fields of its
 * EPSPage. Register puts BuildPage into the resources under the page's template name; BuildPage
 * adds the component first and then passes it to a builder for each area: the lines, the
 * collection with its packs and tours album, and the select popup. The small helpers place a rect
 * by anchor and offset and add its graphic or label. The order of building matters, since a later
 * sibling is drawn over an earlier one. Most behaviour is attached elsewhere, as in
 * EPSPage::StartPacks.
 */
#include "team/views/EPSPageTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "shell/navigation/BasePage.h"
#include "team/cards/CardsStyle.h"
#include "team/cards/PlayerCardView.h"
#include "team/captain/CaptainTemplates.h"
#include "team/consumables/ConsumablesTemplates.h"
#include "team/renderers/PlayerRenderer.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "team/renderers/TeamTemplateParts.h"
#include "team/views/EPSPage.h"
#include "team/views/EPSPageStyle.h"
#include "team/views/FieldViewsStyle.h"
#include "team/views/collection/CollectionTemplates.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views {

namespace {

using S = EPSPageStyle;
using Pages::EPSPage;
using namespace Renderers::TemplateParts;

engine::Label* Caption(engine::RectTransform* rect, std::string text, float size = S::FontSize) {
  engine::Label* label = Text(rect, size, engine::TextAnchor::MiddleCenter);
  label->text(std::move(text));
  return label;
}

std::string Localized(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

// The rect itself takes the press and the colour, and the caption fills it as a child. Positions
// are offsets from the anchor, so with a top anchor a negative y goes down.
engine::Button* Button(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 position,
                       engine::Vector2 size, engine::Color color, std::string text) {
  engine::RectTransform* rect = Place(parent, std::move(name), anchor, position, size);
  engine::Button* button = TapArea(rect, color);
  Caption(Fill(rect->gameObject(), "Label"), std::move(text));
  return button;
}

engine::Label* LabelAt(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 position,
                       engine::Vector2 size, std::string text = {}) {
  return Caption(Place(parent, std::move(name), anchor, position, size), std::move(text));
}

// A number with the icon of its currency on its left (flat placeholder art
// until the sprite exists), the pair centred at `position`. The icon is the
// label's child, so it hides with the number.
engine::Label* MoneyAt(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 position,
                       std::string_view sprite, engine::Color color) {
  // The icon's width and a gap of 6 give 34 + 6 = 40, so the label moves right by 20. At position
  // 0 the 130 wide label covers -45 to 85, and the icon, centred 23 left of the label's edge,
  // covers -85 to -51. Together they span -85 to 85, evenly around the position.
  const float room = S::MoneyIconSize.x + 6;
  engine::Label* label = LabelAt(parent, std::move(name), anchor, {position.x + room / 2, position.y}, S::MoneySize);
  // Replaces the centring set by Caption, so that the number begins next to its icon whatever its
  // length.
  label->alignment(engine::TextAnchor::MiddleLeft);
  engine::RectTransform* icon =
      Place(label->gameObject(), "Icon", {0, 0.5f}, {-S::MoneyIconSize.x / 2 - 6, 0}, S::MoneyIconSize);
  Picture(icon, color)->sprite(engine::Resources::LoadSprite(sprite));
  return label;
}

// The image is what the dropdown tints and what takes the press. The caption starts empty, as the
// options are added later, for tours by EPSPage::FillTourList.
engine::Dropdown* Chooser(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 position) {
  engine::RectTransform* rect = Place(parent, std::move(name), anchor, position, S::ControlSize);
  auto* image = rect->gameObject().AddComponent<engine::Image>();
  image->color(S::ButtonColor);
  auto* dropdown = rect->gameObject().AddComponent<engine::Dropdown>();
  dropdown->targetGraphic(image);
  dropdown->captionText(Caption(Fill(rect->gameObject(), "Label"), {}));
  return dropdown;
}

engine::GameObject* Panel(engine::GameObject& parent, std::string name, engine::Color color) {
  engine::RectTransform* rect = Fill(parent, std::move(name));
  auto* image = rect->gameObject().AddComponent<engine::Image>();
  image->color(color);
  // Lets the panel catch presses, so they do not reach what lies under it.
  image->raycastTarget(true);
  return &rect->gameObject();
}

// Makes an empty page that covers the root, with the root as its parent; the caller adds the
// content and puts the page into _subPages.
Navigation::BasePage* SubPage(engine::GameObject& root, std::string name, NavigationPageTypes type) {
  engine::RectTransform* rect = Fill(root, std::move(name));
  auto* page = rect->gameObject().AddComponent<Navigation::BasePage>();
  page->_navigationID = type;
  page->parentPage = engine::Handle<engine::GameObject>(&root);
  return page;
}

void BuildLines(engine::GameObject& root, EPSPage& page) {
  const char* tabKeys[] = {"game.team.field.tab", "game.team.tactics.tab", "game.team.iceTime.tab"};
  for (int i = 0; i < 3; ++i) {
    // The middle tab sits at the centre: x is (i - 1) * (300 + 20), that is -320, 0 and 320, and y
    // is -20 - 35 = -55, which puts the top edge 20 below the page's.
    page._tabs.emplace_back(Button(root, "Tab" + std::to_string(i), {0.5f, 1},
                                   {(static_cast<float>(i) - 1) * (S::TabSize.x + 20), -S::TabsTop - S::TabSize.y / 2},
                                   S::TabSize, S::ButtonColor, Localized(tabKeys[i])));
  }
  // The centre of the controls row: -110 - 32 = -142. The row ends 174 below the top, 16 above the
  // views, which start at ContentTop.
  const float controlsY = -S::ControlsTop - S::ControlSize.y / 2;
  page.captainLevel = LabelAt(root, "CaptainLevel", {0, 1}, {S::ControlSize.x / 2 + 20, controlsY}, S::ControlSize);
  page._captainPointsNotif = Mark(root, "CaptainPointsNotif", {0, 1}, S::PointsMarkSize, S::MarkColor);
  // Moves the mark to the top right corner of the captain's label: the label begins at x 20 and is
  // 260 wide, so the corner is at 280 and 110 below the top.
  engine::RectTransform::Of(page._captainPointsNotif.Get())
      ->anchoredPosition({S::ControlSize.x + 20, controlsY + S::ControlSize.y / 2});
  page._captainPointsNotif->SetActive(false);
  page._presetSelector = Chooser(root, "PresetSelector", {1, 1}, {-S::ControlSize.x / 2 - 20, controlsY});
  // The two links sit on either side of the centre, at -130 and 130; being 250 wide, they leave a
  // gap of 10.
  page._collectionButton = Button(root, "CollectionButton", {0.5f, 1}, {-S::LinkSize.x / 2 - 5, controlsY}, S::LinkSize,
                                  S::ButtonColor, Localized("game.team.collection.button"));
  page._teamInfoButton = Button(root, "TeamInfoButton", {0.5f, 1}, {S::LinkSize.x / 2 + 5, controlsY}, S::LinkSize,
                                S::ButtonColor, Localized("game.team.info.button"));

  engine::RectTransform* area = Fill(root, "Views");
  // Lowers only the top edge, so the views fill the page below the tabs and the controls.
  area->offsetMax({0, -S::ContentTop});
  engine::GameObject& fieldView = Fill(area->gameObject(), "FieldView")->gameObject();
  auto field = engine::Resources::Instantiate<Renderers::EchelonesFieldController>(FieldViewsStyle::FieldTemplate,
                                                                                  &fieldView);
  page._field = field;
  if (field) {
    auto* rect = engine::RectTransform::Of(&field->gameObject());
    // Hangs the field from the top centre of its view. The offset is half of the scaled height,
    // because scaling works about the middle: a field 1000 high would be drawn 800 high and need
    // -400 to touch the top.
    rect->anchorMin({0.5f, 1});
    rect->anchorMax({0.5f, 1});
    rect->anchoredPosition({0, -FieldViewsStyle::FieldSize.y * S::FieldScale / 2});
    field->gameObject().localScale({S::FieldScale, S::FieldScale, 1});
    // The lines' renderer is a component of the same field object, so it is there only when the
    // field was made.
    page._lines = engine::Handle<Renderers::EcheloneRenderer>(field->gameObject().GetComponent<Renderers::EcheloneRenderer>());
  }
  // Made after the field, so the shades cover it and catch its presses while they are shown. Both
  // start hidden. The spinner is added after them and so lies on top.
  for (auto* overlay : {&page._overlay, &page._gkOverlay}) {
    engine::GameObject* shade = Panel(fieldView, overlay == &page._overlay ? "DarkOverlay" : "GkDarkOverlay", S::OverlayColor);
    *overlay = engine::Handle<engine::GameObject>(shade);
    shade->SetActive(false);
  }
  page._fieldSpinner = Mark(fieldView, "Spinner", {0.5f, 0.5f}, {80, 80}, S::MarkColor);
  // The views go in the order of the tabs above: field, tactics, ice time. A change to one list
  // needs the same change to the other.
  page._views.emplace_back(&fieldView);
  page._views.emplace_back(engine::Resources::Instantiate(FieldViewsStyle::TacticPanelTemplate, &area->gameObject()));
  page._views.emplace_back(engine::Resources::Instantiate(FieldViewsStyle::TimeViewTemplate, &area->gameObject()));
}

void BuildSelectPopup(engine::GameObject& root, EPSPage& page) {
  engine::GameObject* shade = Panel(root, "SelectPlayerPopup", S::ShadeColor);
  page._selectPlayerPopup = engine::Handle<engine::GameObject>(shade);
  engine::RectTransform* panel = Place(*shade, "Panel", {0.5f, 0.5f}, {0, 0}, S::SelectPanelSize);
  Picture(panel, S::PanelColor);
  page._selectPlayerTitle = LabelAt(panel->gameObject(), "Title", {0.5f, 1}, {0, -50}, {900, 60});
  engine::Button* close = Button(panel->gameObject(), "CloseButton", {1, 1}, {-50, -50}, {70, 70}, S::RedColor, "X");
  // The listener keeps a handle and tests it, so a press after the page is gone does nothing.
  engine::Handle<EPSPage> owner(&page);
  close->onClick().AddListener([owner] {
    if (owner) owner->HideSelectPlayer();
  });
  CollectionTemplates::BuildSelectView(panel->gameObject(), page);
}

// A pack: its picture with the open button, the price and the season reward.
engine::GameObject* Pack(engine::GameObject& parent, std::string name, float x, engine::Color color,
                         engine::Handle<engine::Button>& button, engine::Handle<engine::Label>* price,
                         engine::Handle<engine::Label>* season) {
  // The name is copied and not moved, because it is needed again for the caption: "Daily" gives
  // the key "game.team.packs.Daily".
  engine::RectTransform* pack = Place(parent, name, {0.5f, 1}, {x, S::PacksY}, S::PackSize);
  // The button is 60 lower in height than the pack and moved up by 30, so it touches the pack's
  // top edge and leaves a strip of 60 at the bottom for the price and the reward.
  button = Button(pack->gameObject(), "OpenButton", {0.5f, 0.5f}, {0, 30}, {S::PackSize.x, S::PackSize.y - 60}, color,
                  Localized("game.team.packs." + name));
  // The pack's price in coins, and the season coins it also brings.
  if (price != nullptr) {
    *price = MoneyAt(pack->gameObject(), "Price", {0.5f, 0}, {0, 40}, S::CoinSprite, S::CoinColor);
  }
  // A pack without a price or a reward passes null and gets no label for it, as the daily pack
  // does.
  if (season != nullptr) {
    *season = MoneyAt(pack->gameObject(), "SeasonReward", {0.5f, 0}, {0, 5}, S::SeasonCoinSprite,
                      S::SeasonCoinColor);
  }
  return &pack->gameObject();
}

void BuildCollection(engine::GameObject& collection, EPSPage& page) {
  // The group keeps one of the two toggles on at a time, so choosing all cards turns the tours
  // toggle off, and its listener closes the album.
  auto* group = collection.AddComponent<engine::ToggleGroup>();
  const auto tab = [&](std::string name, float x, std::string_view key) {
    engine::RectTransform* rect = Place(collection, std::move(name), {0.5f, 1}, {x, -S::TabsTop - S::TabSize.y / 2}, S::TabSize);
    engine::Image* background = Picture(rect, S::ButtonColor);
    // The background has to catch presses for the toggle to react. The mark is the toggle's
    // graphic, so it shows only on the chosen tab.
    background->raycastTarget(true);
    engine::GameObject* mark = Mark(rect->gameObject(), "Selected", {0.5f, 0}, {S::TabSize.x, 8}, S::MarkColor);
    Caption(Fill(rect->gameObject(), "Label"), Localized(key));
    auto* toggle = rect->gameObject().AddComponent<engine::Toggle>();
    toggle->targetGraphic(background);
    toggle->graphic(mark->GetComponent<engine::Image>());
    toggle->group(group);
    return toggle;
  };
  page._toggleToAll = tab("AllToggle", -(S::TabSize.x + 20) / 2, "game.team.collection.all");
  page._toursToggle = tab("ToursToggle", (S::TabSize.x + 20) / 2, "game.team.collection.tours");
  // The first tab starts chosen without notifying, which agrees with StartPacks hiding the album.
  page._toggleToAll->SetIsOnWithoutNotify(true);

  // The packs stand at x -330, 0 and 330; each is 300 wide, which leaves 30 between them.
  engine::GameObject* daily = Pack(collection, "Daily", -(S::PackSize.x + 30), S::DailyColor, page._dailyPackButton,
                                   nullptr, nullptr);
  page._packDaily = engine::Handle<engine::GameObject>(daily);
  // The open block is the button itself, and the timer block has the same place and size.
  // EPSPage::OnSecondTickHandler shows one and hides the other, so they must go on matching. The
  // timer starts hidden.
  page._dailyOpenBlock = engine::Handle<engine::GameObject>(&page._dailyPackButton->gameObject());
  engine::RectTransform* timer = Place(*daily, "TimerBlock", {0.5f, 0.5f}, {0, 30}, {S::PackSize.x, S::PackSize.y - 60});
  Picture(timer, S::PanelColor);
  page._dailyTimerBlock = engine::Handle<engine::GameObject>(&timer->gameObject());
  page._dailyTimerText = Caption(Fill(timer->gameObject(), "Timer"), {});
  page._dailyTimerBlock->SetActive(false);
  page._packBlue = engine::Handle<engine::GameObject>(
      Pack(collection, "Blue", 0, S::BlueColor, page._bluePackButton, &page._bluePrice, &page._seasonBlue));
  page._packRed = engine::Handle<engine::GameObject>(Pack(collection, "Red", S::PackSize.x + 30, S::RedColor,
                                                          page._redPackButton, &page._redPrice, &page._seasonRed));
  // The melting reward hangs 30 below the packs' bottom edge, at -250 - 130 - 30 = -410, and the
  // button for more cards 50 lower, at -460.
  page._seasonMelting = MoneyAt(collection, "SeasonMelting", {0.5f, 1}, {0, S::PacksY - S::PackSize.y / 2 - 30},
                                S::SeasonCoinSprite, S::SeasonCoinColor);
  page.getMoreCardButton = Button(collection, "GetMoreCardsButton", {0.5f, 1},
                                  {0, S::PacksY - S::PackSize.y / 2 - 80}, S::ControlSize, S::ButtonColor,
                                  Localized("game.team.packs.more"));

  CollectionTemplates::BuildCollectionArea(collection, page);

  // Made after the collection area, so the open album lies over it and catches its presses. Its
  // top edge is 560 below the page's, which leaves the tabs and the packs in view.
  engine::RectTransform* album = Fill(collection, "ToursAlbum");
  album->offsetMax({0, -S::AlbumTop});
  Picture(album, S::PanelColor)->raycastTarget(true);
  page._toursAlbum = engine::Handle<engine::GameObject>(&album->gameObject());
  page._toursDropdown = Chooser(album->gameObject(), "TourChooser", {0, 1}, {S::ControlSize.x / 2 + 20, -50});
  engine::RectTransform* tourTimer = Place(album->gameObject(), "TimerBlock", {1, 1}, {-S::ControlSize.x / 2 - 20, -50},
                                           S::ControlSize);
  page._tourTimerBlock = engine::Handle<engine::GameObject>(&tourTimer->gameObject());
  page._tourTimer = Caption(Fill(tourTimer->gameObject(), "Timer"), {});
  // Seven slots around the centre: x is (i - 3) * 150, from -450 to 450, and cards 150 wide stand
  // edge to edge. The index of a card is its meaning in EPSPage::FillTourList, so neither the
  // count nor the order can change here alone.
  for (int i = 0; i < 7; ++i) {
    engine::RectTransform* slot = Place(album->gameObject(), "TourCard" + std::to_string(i), {0.5f, 1},
                                        {(static_cast<float>(i) - 3) * S::TourCardStep, -220}, S::TourCardSize);
    page._tourCards.emplace_back(engine::Resources::Instantiate<Renderers::PlayerRenderer>(
        Renderers::TeamRenderersStyle::PlayerRendererTemplate, &slot->gameObject()));
  }
  // Holds nothing but the team's cards: EPSPage::FillTourList destroys all children of this object
  // before each draw.
  engine::RectTransform* team = Place(album->gameObject(), "TourTeam", {0.5f, 1}, {0, S::TourTeamY - 150},
                                      {1040, S::TourCardSize.y});
  auto* layout = team->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  // The layout only sets the cards side by side; they keep their own size instead of being
  // stretched over the row.
  layout->childControlWidth(false);
  layout->childControlHeight(false);
  layout->childForceExpandWidth(false);
  layout->childForceExpandHeight(false);
  page._tourTeamContainer = engine::Handle<engine::GameObject>(&team->gameObject());
  page._mvpButton = Button(album->gameObject(), "MvpButton", {0.5f, 0}, {0, 60}, S::ControlSize, S::MarkColor,
                           Localized("game.team.tours.mvp"));
}

void BuildPage(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->Stretch();
  root.AddComponent<engine::Image>()->color(S::PageColor);
  root.AddComponent<Navigation::BasePage>()->_navigationID = NavigationPageTypes::EPS;
  // Added before the builders run, as they write their handles into it.
  auto* page = root.AddComponent<EPSPage>();
  BuildLines(root, *page);
  // This page stays empty, because the lines are built on the root itself. The collection and
  // upgrade pages have a background in the page's colour that covers the lines while they are
  // shown.
  page->_subPages.emplace_back(SubPage(root, "LinesPage", NavigationPageTypes::Skills));
  Navigation::BasePage* collection = SubPage(root, "CollectionPage", NavigationPageTypes::Collection);
  auto* background = collection->gameObject().AddComponent<engine::Image>();
  background->color(S::PageColor);
  BuildCollection(collection->gameObject(), *page);
  page->_subPages.emplace_back(collection);
  Navigation::BasePage* upgrade = SubPage(root, "EquipmentUpgradeInfoPage", NavigationPageTypes::EquipmentUpgradeInfo);
  upgrade->gameObject().AddComponent<engine::Image>()->color(S::PageColor);
  LabelAt(upgrade->gameObject(), "Title", {0.5f, 1}, {0, -60}, {900, 60}, Localized("game.team.equipmentUpgrade.title"));
  page->_subPages.emplace_back(upgrade);
  engine::GameObject* card = Panel(root, "PlayerCardPage", S::PageColor);
  page->_playerCardPage = engine::Handle<engine::GameObject>(card);
  page->_playerCard = engine::Resources::Instantiate<PlayerCardView>(CardsStyle::PlayerCardTemplate, card);
  Captain::CaptainTemplates::BuildCaptainButtons(*page);
  // The power toast floats over the lines, under the card.
  if (auto toast = engine::Resources::Instantiate(CardsStyle::PowerToastTemplate, &root)) {
    auto* rect = engine::RectTransform::Of(toast.Get());
    rect->anchorMin({0.5f, 1});
    rect->anchorMax({0.5f, 1});
    rect->anchoredPosition({0, CardsStyle::ToastY});
    // The toast was added after the card and would be drawn over it, so the card is moved to the
    // end again. The select popup and the field menu are made after this and lie above the card.
    card->SetAsLastSibling();
  }
  BuildSelectPopup(root, *page);
  page->_menu = engine::Resources::Instantiate<Renderers::EcheloneFieldMenuRenderer>(FieldViewsStyle::FieldMenuTemplate, &root);
  Consumables::ConsumablesTemplates::Mount(root, *page);
}

}  // namespace

// The page's build also uses the collection and consumables templates, so their registration is
// done here and one call covers the whole page. It has to come before the page is instantiated.
void EPSPageTemplate::Register() {
  CollectionTemplates::Register();
  engine::Resources::RegisterTemplate(std::string(S::PageTemplate), BuildPage);
  Consumables::ConsumablesTemplates::Register();
}

}  // namespace Tamvire::Game::Views
