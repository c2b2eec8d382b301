/*
 * Lays out the platinum study screen in code and connects its widgets to PlatinumStudyView. Build
 * makes the main panel with the titles, the slot column, the price and the buttons, then adds the
 * level drop-down, the autofill panel and the card selection on top. Level rows and study slots
 * are created from builder functions, so only their templates are set up here. The drop-down list
 * and both overlays start inactive. Creation order decides what covers what.
 */
#include "development/popups/PlatinumStudyTemplate.h"

#include <string>
#include <vector>

#include "development/popups/DevelopmentWidgets.h"
#include "development/popups/PlatinumStudyView.h"
#include "engine/core/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "shell/popups/PopupStyle.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "toolkit/widgets/StarsDropDown.h"
#include "toolkit/widgets/StarsDropDownItem.h"

namespace Tamvire::Game::Views {

namespace {

namespace W = DevelopmentWidgets;
using R = Renderers::TeamRenderersStyle;
using engine::Vector2;

// Anchors as fractions of the parent, with y upwards, so offsets from the top are negative and
// offsets from the bottom positive.
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kBottom{0.5f, 0};
constexpr Vector2 kLeft{0, 0.5f};
// Shared by the drop-down's header and its rows, so the open list lines up with the header.
constexpr Vector2 kRowSize{420, 60};
constexpr float kStar = 36;

// Appends the stars to `images` from left to right, so an index in the list is a position in the
// row. It is used for both the header and the rows of the level list.
void StarRow(engine::GameObject& parent, std::vector<engine::Handle<engine::Image>>& images) {
  engine::GameObject& holder = W::Fill(parent, "Stars")->gameObject();
  for (int i = 0; i < R::StarCount; ++i) {
    // Neighbours are 36 * 1.2 = 43.2 apart and star 2 is at the centre, so star 0 is at -86.4 and
    // star 4 at 86.4.
    engine::Image* star = W::Picture(holder, "Star" + std::to_string(i), kCentre, {kStar, kStar},
                                     {(static_cast<float>(i) - 2) * kStar * 1.2f, 0}, {1, 1, 1, 1});
    // Drawn over the header and the rows, which take the presses.
    star->raycastTarget(false);
    images.emplace_back(star);
  }
}

// Builds the closed drop-down and returns it for the view to keep. The header button spans the
// whole control, and the stars, the label and the arrow are laid over it.
StarsDropDown* Levels(engine::GameObject& panel) {
  engine::RectTransform* rect = W::Place(panel, "Levels", kTop, kRowSize, {0, -230});
  auto* stars = rect->gameObject().AddComponent<StarsDropDown>();
  stars->_headerButton = W::Button(rect->gameObject(), "Header", "", kCentre, kRowSize, {0, 0}, W::SubPanelColor);
  stars->_starGen = engine::Resources::LoadSprite(R::StarGenSprite);
  stars->_starExc = engine::Resources::LoadSprite(R::StarExcSprite);
  StarRow(rect->gameObject(), stars->_starsSelected);
  stars->_label = W::Text(rect->gameObject(), "Any", kCentre, kRowSize, {0, 0});
  stars->_arrow = W::Picture(rect->gameObject(), "Arrow", {1, 0.5f}, {30, 30}, {-10, 0}, W::MarkerColor);
  // Lets a press on the arrow reach the header button beneath it.
  stars->_arrow->raycastTarget(false);
  engine::RectTransform* content = W::Place(rect->gameObject(), "List", kBottom, {kRowSize.x, 0}, {0, 0});
  // The list hangs from the header's lower edge; with the pivot at its top, it extends downwards
  // as its height grows.
  content->pivot(kTop);
  auto* column = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  // The rows set their own size in the builder below, so the column only stacks them.
  column->childControlWidth(false);
  column->childControlHeight(false);
  column->childForceExpandWidth(false);
  column->childForceExpandHeight(false);
  stars->_content = content;
  stars->_contentGo = &content->gameObject();
  auto gen = stars->_starGen;
  auto exc = stars->_starExc;
  // The builder runs later, whenever a row is needed. It captures copies of the sprite handles,
  // not the drop-down, so it does not depend on that pointer still being valid.
  stars->_itemPrefab = engine::Template("PlatinumStudyLevelRow", [gen, exc](engine::GameObject& row) {
    row.AddComponent<engine::RectTransform>()->sizeDelta(kRowSize);
    row.AddComponent<engine::Image>()->color(W::SubPanelColor);
    auto* item = row.AddComponent<StarsDropDownItem>();
    StarRow(row, item->_stars);
    item->_label = W::Text(row, "Any", kCentre, kRowSize, {0, 0});
    item->_starGen = gen;
    item->_starExc = exc;
  });
  content->gameObject().SetActive(false);
  return stars;
}

// Builder for one source slot. The whole row is the button, so its image takes the presses, and
// the frame and the stars drawn over it are set to let them through.
void BuildSlot(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->sizeDelta({900, 150});
  auto* image = root.AddComponent<engine::Image>();
  image->color(W::SubPanelColor);
  image->raycastTarget(true);
  auto* slot = root.AddComponent<StudySlot>();
  slot->_button = root.AddComponent<engine::Button>();
  slot->_button->targetGraphic(image);
  slot->_background = W::Picture(root, "Frame", kLeft, {110, 130}, {10, 0}, {1, 1, 1, 1});
  slot->_background->raycastTarget(false);
  // A child of the frame, so the count stays centred on the card picture.
  slot->_countText = W::Text(slot->_background->gameObject(), "Count", kCentre, {110, 60}, {0, 0});
  slot->_roleText = W::Text(root, "Role", kLeft, {560, 60}, {140, 25});
  for (int i = 0; i < 5; ++i) {
    // Five stars in steps of 45 from x = 140, where the role text also begins, to 140 + 45 * 4 =
    // 320.
    slot->_stars[i] = W::Picture(root, "Star" + std::to_string(i), kLeft, {kStar, kStar},
                                 {140.0f + 45.0f * i, -35}, {1, 1, 1, 1});
    slot->_stars[i]->raycastTarget(false);
  }
}

// Builds the autofill overlay with its own PlatinumStudyAutofill component; the view only keeps a
// pointer to it. The rating and role sections are drop areas inside the overlay that open
// separately. `root` is the main panel here, not the popup's root.
void BuildAutofill(engine::GameObject& root, PlatinumStudyView& view) {
  engine::RectTransform* rect = W::Place(root, "Autofill", kCentre, {1000, 1500}, {0, 0});
  rect->gameObject().AddComponent<engine::Image>()->color(W::PanelColor);
  engine::GameObject& p = rect->gameObject();
  auto* panel = p.AddComponent<Panels::PlatinumStudyAutofill>();
  view._autofill = panel;
  // No toggle group is passed, so this switch is independent of the others.
  panel->_priority = W::Tab(p, nullptr, "Priority", "kv2.study.autofill.priority", kTop, {600, 90}, {0, -40});
  W::Text(p, "RatingTitle", kTop, {400, 70}, {-250, -170}, "kv2.study.autofill.rating");
  panel->_ratingShow = W::Button(p, "RatingShow", "", kTop, {300, 80}, {250, -165}, W::SubPanelColor);
  panel->_ratingValue = W::Text(panel->_ratingShow->gameObject(), "Value", kCentre, {300, 70}, {0, 0});
  engine::RectTransform* drop = W::Place(p, "RatingDrop", kTop, {900, 140}, {0, -260});
  drop->gameObject().AddComponent<engine::Image>()->color(W::SubPanelColor);
  panel->_ratingDrop = engine::Handle<engine::GameObject>(&drop->gameObject());
  engine::RectTransform* input = W::Place(drop->gameObject(), "Input", kLeft, {300, 90}, {20, 0});
  input->gameObject().AddComponent<engine::Image>()->color(W::PanelColor);
  auto* field = input->gameObject().AddComponent<engine::InputField>();
  // Only whole numbers of up to three characters can be typed, so the highest entry is 999.
  field->contentType(engine::InputField::ContentType::IntegerNumber);
  field->characterLimit(3);
  field->textComponent(W::Text(input->gameObject(), "Text", kCentre, {300, 90}, {0, 0}));
  panel->_ratingInput = field;
  panel->_ratingApply = W::Button(drop->gameObject(), "Apply", "game.common.ok", kLeft, {240, 90}, {340, 0}, W::YesColor);
  panel->_ratingReset = W::Button(drop->gameObject(), "Reset", "kv2.study.autofill.reset", kLeft, {240, 90}, {600, 0},
                                  W::NoColor);
  panel->_rolesTitle = engine::Handle<engine::GameObject>(
      &W::Text(p, "RolesTitle", kTop, {900, 60}, {0, -420}, "kv2.study.autofill.excluded")->gameObject());
  panel->_rolesText = W::Text(p, "RolesText", kTop, {900, 90}, {0, -480});
  panel->_rolesShow = W::Button(p, "RolesShow", "kv2.study.autofill.roles", kTop, {500, 80}, {0, -580}, W::SubPanelColor);
  engine::RectTransform* roles = W::Place(p, "RolesDrop", kTop, {900, 600}, {0, -680});
  roles->gameObject().AddComponent<engine::Image>()->color(W::SubPanelColor);
  panel->_rolesDrop = engine::Handle<engine::GameObject>(&roles->gameObject());
  for (int i = 0; i < 10; ++i) {
    // The label comes from RoleOfToggle, the panel's own mapping from index to role, so the
    // caption and the role behind a toggle cannot get out of step.
    const std::string role = data::json::EnumToString(Panels::PlatinumStudyAutofill::RoleOfToggle(i));
    // Two columns filled row by row: even indices go left, odd ones right, and the integer
    // division gives the row. Index 7 is at x = 220, y = -10 - 115 * 3 = -355. Without a group,
    // several roles can be on together.
    panel->_roleToggles[i] = W::Tab(roles->gameObject(), nullptr, "Role" + std::to_string(i), "jqw.players.state." + role,
                                    kTop, {420, 100}, {i % 2 == 0 ? -220.0f : 220.0f, -10.0f - 115.0f * (i / 2)});
  }
  panel->_fill = W::Button(p, "Fill", "kv2.study.autofill.fill", kBottom, {400, 110}, {0, 40}, W::YesColor);
  // Both drop areas are hidden on their own as well, so opening the overlay shows them closed.
  drop->gameObject().SetActive(false);
  roles->gameObject().SetActive(false);
  p.SetActive(false);
}

// Builds the overlay for picking the cards of a slot. As the last child of the panel, it covers
// the autofill overlay and the level list.
void BuildSelection(engine::GameObject& root, PlatinumStudyView& view) {
  engine::RectTransform* rect = W::Place(root, "Selection", kCentre, {1000, 1700}, {0, 0});
  rect->gameObject().AddComponent<engine::Image>()->color(W::PanelColor);
  engine::GameObject& s = rect->gameObject();
  view._selection = engine::Handle<engine::GameObject>(&s);
  view._selectionTitle = W::Text(s, "Title", kTop, {900, 80}, {0, -20});
  engine::RectTransform* list = W::Place(s, "List", kTop, {960, 1380}, {0, -110});
  view._list = W::List(list, engine::Template(std::string(R::PlayerInCollectionTemplate)), W::CellHeight);
  // Stored as a game object so that the view can switch the message as a whole.
  view._noCandidates = engine::Handle<engine::GameObject>(
      &W::Text(s, "NoCandidates", kCentre, {800, 80}, {0, 0}, "game.eps.study.noCandidates")->gameObject());
  view._selectionOk = W::Button(s, "Ok", "game.common.ok", kBottom, {360, 110}, {-200, 40}, W::YesColor);
  view._selectionCancel = W::Button(s, "Cancel", "game.common.cancel", kBottom, {360, 110}, {200, 40}, W::NoColor);
  s.SetActive(false);
}

}  // namespace

// Expects a bare root. The widgets are children of one fixed-size panel, and the root itself
// carries only the shade and the view component.
void PlatinumStudyTemplate::Build(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->Stretch();
  auto* shade = root.AddComponent<engine::Image>();
  shade->color(Popups::PopupStyle::ShadeColor);
  // The shade takes presses, so they do not reach what lies behind the screen.
  shade->raycastTarget(true);
  auto* view = root.AddComponent<PlatinumStudyView>();
  engine::RectTransform* panelRect = W::Place(root, "Panel", kCentre, {1040, 1840});
  panelRect->gameObject().AddComponent<engine::Image>()->color(W::PanelColor);
  engine::GameObject& panel = panelRect->gameObject();
  view->_title = W::Text(panel, "Title", kTop, {900, 70}, {0, -20});
  view->_title2 = W::Text(panel, "Title2", kTop, {900, 60}, {0, -100});
  view->_closeButton = W::CloseButton(panel, "Close", {1, 1}, {90, 90}, {-10, -10}, W::NoColor);
  engine::RectTransform* slots = W::Place(panel, "Slots", kTop, {900, 1000}, {0, -320});
  auto* column = slots->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  // Slots keep the 900 by 150 set in BuildSlot. Six of them need 6 * 150 + 5 * 12 = 960 of the
  // 1000 height; a seventh would run over.
  column->childControlWidth(false);
  column->childControlHeight(false);
  column->childForceExpandWidth(false);
  column->childForceExpandHeight(false);
  column->spacing(12);
  view->_slotContainer = engine::Handle<engine::GameObject>(&slots->gameObject());
  // The view creates its slots from this template, so a change in BuildSlot applies to all of
  // them.
  view->_slotTemplate = engine::Template("StudySlot", BuildSlot);
  view->_description = W::Text(panel, "Description", kBottom, {900, 90}, {0, 330});
  view->_price = W::Text(panel, "Price", kBottom, {400, 70}, {0, 250});
  view->_autofillButton = W::Button(panel, "AutofillButton", "kv2.study.autofill", kBottom, {400, 110}, {-220, 80});
  view->_studyButton = W::Button(panel, "Study", "game.eps.study.button", kBottom, {400, 110}, {220, 80}, W::YesColor);
  // The level list opens over the slots, so it is drawn after them.
  view->_levels = Levels(panel);
  // The overlays come after the level list because they have to cover it too.
  BuildAutofill(panel, *view);
  BuildSelection(panel, *view);
}

}  // namespace Tamvire::Game::Views
