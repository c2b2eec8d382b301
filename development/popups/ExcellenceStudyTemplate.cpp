/*
 * Assembles the excellence popup in code instead of from a stored layout. Build puts the shade and
 * ExcellenceStudyPopup on the root, then adds the header, the wallet and a grid of 5 branches with
 * 3 groups each to one panel. BuildDetail goes on with the detail, confirm and selector overlays,
 * which start hidden. The popup component is the link to the behaviour: widgets it has to change
 * are stored in its fields as they are made, and the loops here fix the index order of its arrays.
 * Later children are drawn over earlier ones, so the order of creation matters.
 */
#include "development/popups/ExcellenceStudyTemplate.h"

#include <string>

#include "development/popups/DevelopmentWidgets.h"
#include "development/popups/ExcellenceStudyPopup.h"
#include "engine/core/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "shell/popups/AnimatedPopup.h"
#include "shell/popups/PopupStyle.h"
#include "team/renderers/TeamRenderersStyle.h"

namespace Tamvire::Game::Popups {

namespace {

namespace W = Views::DevelopmentWidgets;
using engine::Vector2;

// The children below are sized by hand against this panel, so a change here means going through
// their sizes and offsets too.
constexpr Vector2 kPanel{1040, 1840};
// Anchors are fractions of the parent with y running upwards. That is why offsets from kTop are
// negative to go down and offsets from kBottom are positive to go up.
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kBottom{0.5f, 0};

// Returns the picture's game object rather than the image, so that switching it off also hides the
// label, which is its child. With an empty text no label is made.
engine::Handle<engine::GameObject> Marker(engine::GameObject& parent, std::string name, Vector2 size, Vector2 at,
                                          std::string_view text) {
  engine::Image* image = W::Picture(parent, std::move(name), kTop, size, at, W::MarkerColor);
  if (!text.empty()) W::Text(image->gameObject(), "Label", kCentre, size, {0, 0}, text);
  return engine::Handle<engine::GameObject>(&image->gameObject());
}

// Builder for one skill row, handed to the row template in Build. The name hangs on the left edge
// and the bonus on the right; 480 + 200 of the 700 width leaves 20 between them.
void BuildSkillRow(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({700, 50});
  auto* row = root.AddComponent<Views::Renderers::BranchSkillBonusRenderer>();
  row->_skillText = W::Text(root, "Skill", {0, 0.5f}, {480, 50}, {0, 0});
  row->_bonusText = W::Text(root, "Bonus", {1, 0.5f}, {200, 50}, {0, 0});
}

// Fills the popup's remaining fields and must run after the grid is built, since its overlays have
// to cover the grid. The confirm box is a child of the detail and disappears with it, while the
// selector is a child of the panel and can be shown without the detail.
void BuildDetail(engine::GameObject& panel, ExcellenceStudyPopup& popup) {
  engine::RectTransform* detail = W::Place(panel, "Detail", kCentre, {980, 1500}, {0, -60});
  detail->gameObject().AddComponent<engine::Image>()->color(W::SubPanelColor);
  engine::GameObject& d = detail->gameObject();
  popup._detail = engine::Handle<engine::GameObject>(&d);
  // The branch and group icons share one position, so they overlap whenever both are active.
  popup._detailBranchIcon = W::Picture(d, "BranchIcon", kTop, {120, 120}, {-380, -20}, {1, 1, 1, 1});
  popup._detailGroupIcon = W::Picture(d, "GroupIcon", kTop, {160, 160}, {-380, -20}, {1, 1, 1, 1});
  popup._detailTitle = W::Text(d, "Title", kTop, {600, 80}, {60, -40});
  engine::RectTransform* rows = W::Place(d, "SkillRows", kTop, {720, 400}, {0, -170});
  auto* layout = rows->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  // With control and expansion off, the rows keep the 700 by 50 set in BuildSkillRow. Seven of
  // them take 7 * 50 + 6 * 6 = 386 of the 400 height; an eighth would run over.
  layout->childControlWidth(false);
  layout->childControlHeight(false);
  layout->childForceExpandWidth(false);
  layout->childForceExpandHeight(false);
  layout->spacing(6);
  popup._skillRows = engine::Handle<engine::GameObject>(&rows->gameObject());
  // Occupies the same place as the NeedRating block made next, so the two are alternatives for one
  // area of the detail.
  popup._openedMarker = Marker(d, "Opened", {300, 70}, {0, -600}, "excUpgrd.opened");
  engine::RectTransform* need = W::Place(d, "NeedRating", kTop, {900, 420}, {0, -600});
  popup._needRating = engine::Handle<engine::GameObject>(&need->gameObject());
  popup._needRatingText = W::Text(need->gameObject(), "Text", kTop, {900, 60}, {0, 0});
  engine::Button* slot = W::Button(need->gameObject(), "Slot", "", kTop, {220, 300}, {-300, -70}, W::SubPanelColor);
  popup._slotButton = slot;
  // The background is the image on the button's own object, so a change to it alters the whole
  // slot and not a separate frame.
  popup._slotBackground = engine::Handle<engine::Image>(slot->gameObject().GetComponent<engine::Image>());
  popup._counterText = W::Text(slot->gameObject(), "Counter", kBottom, {200, 50}, {0, 10});
  popup._roleText = W::Text(need->gameObject(), "Role", kTop, {560, 120}, {130, -90});
  // The stars run to the right in steps of 50: x is 20 for the first and 20 + 50 * 4 = 220 for the
  // fifth.
  for (int i = 0; i < 5; ++i) {
    popup._stars[i] = W::Picture(need->gameObject(), "Star" + std::to_string(i), kTop, {40, 40},
                                 {20.0f + 50.0f * i, -240}, {1, 1, 1, 1});
  }
  popup._needPrevious = Marker(d, "NeedPrevious", {600, 70}, {0, -1040}, "excUpgrd.needPrevious");
  popup._needLevelText = W::Text(d, "NeedLevel", kTop, {700, 60}, {0, -1120});
  engine::Button* study = W::Button(d, "Study", "excUpgrd.study", kBottom, {400, 110}, {0, 40}, W::YesColor);
  popup._studyButton = study;
  // Price and token icon are children of the study button, so they move and hide together with it.
  popup._studyPriceText = W::Text(study->gameObject(), "Price", {1, 0.5f}, {100, 60}, {-10, 0});
  popup._studyTokenIcon = W::Picture(study->gameObject(), "Token", {0, 0.5f}, {60, 60}, {10, 0}, {1, 1, 1, 1});

  // Made after the other detail widgets so that it is drawn over them.
  engine::RectTransform* confirm = W::Place(d, "Confirm", kCentre, {800, 600}, {0, 0});
  confirm->gameObject().AddComponent<engine::Image>()->color(W::PanelColor);
  engine::GameObject& c = confirm->gameObject();
  popup._confirm = engine::Handle<engine::GameObject>(&c);
  popup._confirmIcon = W::Picture(c, "Icon", kTop, {140, 140}, {0, -30}, {1, 1, 1, 1});
  popup._confirmTokenIcon = W::Picture(c, "Token", kTop, {60, 60}, {-120, -200}, {1, 1, 1, 1});
  popup._ownPriceText = W::Text(c, "OwnPrice", kTop, {160, 60}, {-20, -200});
  // Icon and price of the universal tokens sit under one holder, which lets the popup show or hide
  // the pair through a single handle.
  engine::RectTransform* uni = W::Place(c, "Universal", kTop, {360, 60}, {0, -270});
  popup._uniTokens = engine::Handle<engine::GameObject>(&uni->gameObject());
  W::Picture(uni->gameObject(), "Icon", {0, 0.5f}, {60, 60}, {0, 0}, {0.8f, 0.8f, 1, 1});
  popup._uniPriceText = W::Text(uni->gameObject(), "Price", {1, 0.5f}, {200, 60}, {0, 0});
  // Both token warnings use the same position; showing the two at once would print one over the
  // other.
  popup._noColourTokens = Marker(c, "NoColourTokens", {600, 50}, {0, -340}, "excUpgrd.noColorTokens");
  popup._noTokens = Marker(c, "NoTokens", {600, 50}, {0, -340}, "excUpgrd.noTokens");
  popup._confirmButton = W::Button(c, "ConfirmButton", "game.common.yes", kBottom, {360, 100}, {0, 30}, W::YesColor);

  // Comes after the detail among the panel's children and is larger, so it covers the detail when
  // both are active.
  engine::RectTransform* selector = W::Place(panel, "Selector", kCentre, {1000, 1700}, {0, 0});
  selector->gameObject().AddComponent<engine::Image>()->color(W::PanelColor);
  engine::GameObject& s = selector->gameObject();
  popup._selector = engine::Handle<engine::GameObject>(&s);
  popup._selectorTitle = W::Text(s, "Title", kTop, {900, 80}, {0, -20});
  engine::RectTransform* view = W::Place(s, "List", kTop, {960, 1380}, {0, -110});
  popup._list = W::List(view, engine::Template(std::string(Views::Renderers::TeamRenderersStyle::PlayerInCollectionTemplate)),
                        W::CellHeight);
  // The handle is to the label's game object, because the popup switches the message on and off as
  // a whole.
  popup._emptyList = engine::Handle<engine::GameObject>(
      &W::Text(s, "EmptyList", kCentre, {800, 80}, {0, 0}, "game.eps.study.noCandidates")->gameObject());
  popup._selectorOk = W::Button(s, "Ok", "game.common.ok", kBottom, {360, 110}, {-200, 40}, W::YesColor);
  popup._selectorCancel = W::Button(s, "Cancel", "game.common.cancel", kBottom, {360, 110}, {200, 40}, W::NoColor);
  // The overlays are hidden only once their contents and the popup's handles are in place; from
  // here on it is up to the popup to activate them.
  c.SetActive(false);
  s.SetActive(false);
  d.SetActive(false);
}

}  // namespace

// Expects a bare root, as it adds the RectTransform, the shade image and the popup component
// itself. The stretched root carries the shade, and the visible content lives in the fixed-size
// panel below it.
void ExcellenceStudyTemplate::Build(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->Stretch();
  root.AddComponent<engine::Image>()->color(PopupStyle::ShadeColor);
  auto* popup = root.AddComponent<ExcellenceStudyPopup>();
  engine::RectTransform* panelRect = W::Place(root, "Popup", kCentre, kPanel);
  panelRect->gameObject().AddComponent<engine::Image>()->color(W::PanelColor);
  engine::GameObject& panel = panelRect->gameObject();
  popup->_basePopupControls.title = W::Text(panel, "Title", kTop, {900, 70}, {0, -10}, "excUpgrd.title");
  popup->_playerName = W::Text(panel, "Player", kTop, {300, 60}, {-330, -90});
  popup->_levelText = W::Text(panel, "Level", kTop, {200, 60}, {-60, -90});
  popup->_bonusText = W::Text(panel, "Bonus", kTop, {360, 60}, {280, -90});
  popup->_upgradeButton = W::Button(panel, "Upgrade", "excUpgrd.upgrade", kTop, {300, 90}, {-330, -170}, W::YesColor);
  // A child of the upgrade button, so the price goes away when the button is hidden.
  popup->_priceText = W::Text(popup->_upgradeButton->gameObject(), "Price", {1, 0.5f}, {90, 60}, {-5, 0});
  // Same place and size as the upgrade button and drawn after it, so it covers the button when
  // shown.
  popup->_maxLevel = Marker(panel, "MaxLevel", {300, 90}, {-330, -170}, "excUpgrd.maxLevel");
  popup->_resetButton = W::Button(panel, "Reset", "excUpgrd.reset", kTop, {300, 90}, {330, -170}, W::NoColor);
  // Seven columns, 150 apart, centred on the panel: x runs from -450 to 450. With a width of 140
  // they span 900 + 140 = 1040, exactly the panel's width, so an eighth would not fit.
  for (int i = 0; i < 7; ++i) {
    popup->_wallet[i] = W::Text(panel, "Wallet" + std::to_string(i), kTop, {140, 60}, {-450.0f + 150.0f * i, -280});
  }
  for (int b = 0; b < 5; ++b) {
    // Each branch row is 230 below the one before: -370 for the first, -370 - 230 * 4 = -1290 for
    // the fifth. Buttons 200 high leave a gap of 30.
    const float y = -370.0f - 230.0f * b;
    engine::Button* branch = W::Button(panel, "Branch" + std::to_string(b), "", kTop, {300, 200}, {-340, y},
                                       W::SubPanelColor);
    popup->_branchButtons[b] = branch;
    popup->_branchIcons[b] = W::Picture(branch->gameObject(), "Icon", kTop, {90, 90}, {0, -10}, {1, 1, 1, 1});
    // The text key is made from the index, so the order of the branches must match the numbering
    // of the "excUpgrd.branch" texts.
    popup->_branchNames[b] =
        W::Text(branch->gameObject(), "Name", kBottom, {290, 60}, {0, 10}, "excUpgrd.branch" + std::to_string(b));
    // The marker's parent is the panel and not the branch button, so its offset is worked out from
    // the row's y.
    popup->_branchMarkers[b] = W::Picture(panel, "BranchMarker" + std::to_string(b), kTop, {40, 40}, {-160, y - 80},
                                          W::MarkerColor);
    for (int g = 0; g < 3; ++g) {
      const float x = -20.0f + 190.0f * g;
      // Groups are stored flat, three to a branch: branch 2, group 1 is at 2 * 3 + 1 = 7. The
      // button is named "Group2_1", while its marker below uses the flat index, "GroupMarker7".
      popup->_groupButtons[b * 3 + g] = W::Button(panel, "Group" + std::to_string(b) + "_" + std::to_string(g), "",
                                                  kTop, {160, 160}, {x, y - 20}, W::SubPanelColor);
      popup->_groupMarkers[b * 3 + g] =
          W::Picture(panel, "GroupMarker" + std::to_string(b * 3 + g), kTop, {30, 30}, {x + 95, y - 80}, W::MarkerColor);
    }
  }
  popup->_openedText = W::Text(panel, "Opened", kBottom, {900, 60}, {0, 20});
  // The rows are created from this builder function, so their look is changed in BuildSkillRow.
  popup->_skillRowTemplate = engine::Template(std::string(SkillRowTemplate), BuildSkillRow);
  BuildDetail(panel, *popup);
  // Created after the overlays, which keeps the close button drawn above them.
  popup->_basePopupControls.noButton =
      W::CloseButton(panel, "No", {1, 1}, {90, 90}, {-10, -10}, W::NoColor);
  auto* animation = root.AddComponent<AnimatedPopup>();
  animation->destroyAfterHide = true;
  // The animation gets the panel and not the root, since the root carries the full-size shade.
  animation->panel = panelRect;
}

}  // namespace Tamvire::Game::Popups
