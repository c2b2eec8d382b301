/*
 * Builds the captain's popups and the team page's captain buttons in code, and registers the
 * builders by popup type. Each popup builder adds the popup component to the root, lets Frame make
 * the shade and the panel, then places the controls on the panel and stores them in the
 * component's public handles. The popups' Awake methods skip handles that are not set, so a
 * builder has to finish before Awake runs. The Open functions show the same popups on their own
 * through the team page and report a reason when that fails.
 */
#include "team/captain/CaptainTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "data/records/PlayerDto.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "shell/popups/AnimatedPopup.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "team/captain/CaptainCreateSecondRolePopup.h"
#include "team/captain/CaptainFacePopup.h"
#include "team/captain/CaptainPointsPopup.h"
#include "team/captain/CaptainStyle.h"
#include "team/cards/CardsStyle.h"
#include "team/cards/PlayerCardView.h"
#include "game/team/EPSController.h"
#include "game/team/PlayerTeamModel.h"
#include "team/renderers/TeamRenderersStyle.h"
#include "team/renderers/TeamTemplateParts.h"
#include "team/views/EPSPage.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace Tamvire::Game::Captain {

namespace {

using S = CaptainStyle;
using JQW::Application::Managers::DTOs::PlayerDto;
using Views::Pages::EPSPage;
using Views::Renderers::FaceSelector;
using Views::Renderers::PlayerRenderer;
using Views::Renderers::TeamRenderersStyle;
namespace Parts = Views::Renderers::TemplateParts;

// The root itself becomes the full-screen shade and the returned panel carries the popup's
// contents. With destroyAfterHide set, a hidden popup does not stay around for reuse, so code that
// runs after hiding must not count on its members.
engine::RectTransform* Frame(engine::GameObject& root, engine::Vector2 size) {
  root.AddComponent<engine::RectTransform>()->Stretch();
  root.AddComponent<engine::Image>()->color(S::ShadeColor);
  engine::RectTransform* panel = Parts::Place(root, "Popup", {0.5f, 0.5f}, {0, 0}, size);
  panel->gameObject().AddComponent<engine::Image>()->color(S::PanelColor);
  auto* animation = root.AddComponent<Popups::AnimatedPopup>();
  animation->destroyAfterHide = true;
  animation->panel = panel;
  return panel;
}

engine::Label* Label(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 position,
                     engine::Vector2 size, float fontSize) {
  return Parts::Text(Parts::Place(parent, std::move(name), anchor, position, size), fontSize,
                     engine::TextAnchor::MiddleCenter);
}

// A gold price: the gold icon (flat placeholder art until the sprite exists)
// and the number left-aligned after it, the pair centred at `position`.
engine::Label* GoldPrice(engine::GameObject& parent, std::string name, engine::Vector2 position) {
  // The number moves right by half the icon's room so that the pair stays centred. With a 40 wide
  // icon and a gap of 6 the room is 46: around `position` the number spans -47 to 93 and the icon
  // -93 to -53.
  const float room = S::GoldIconSize.x + 6;
  engine::Label* label = Parts::Text(Parts::Place(parent, std::move(name), {0.5f, 0}, {position.x + room / 2, position.y},
                                                  S::PriceSize),
                                     S::TextFontSize, engine::TextAnchor::MiddleLeft);
  // The icon is a child of the number, so moving or hiding the label takes the icon along.
  engine::RectTransform* icon =
      Parts::Place(label->gameObject(), "Icon", {0, 0.5f}, {-S::GoldIconSize.x / 2 - 6, 0}, S::GoldIconSize);
  Parts::Picture(icon, S::GoldColor)->sprite(engine::Resources::LoadSprite(S::GoldSprite));
  return label;
}

// Returns the localizer so that the caller can keep it or give it arguments for the text's
// placeholders, as the points popup does.
ZRTools::Helpers::UITextLocalizator* Localize(engine::Label* label, std::string_view key, bool upperCase) {
  auto* localizer = label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>();
  localizer->textField = label;
  localizer->locale_key = std::string(key);
  localizer->allCapital = upperCase;
  return localizer;
}

// A button with a localised caption, or with `text` when no key is given.
engine::Button* Button(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 position,
                       engine::Vector2 size, engine::Color color, std::string_view key, std::string_view text = {}) {
  engine::Button* button = Parts::TapArea(Parts::Place(parent, std::move(name), anchor, position, size), color);
  engine::Label* label = Parts::Text(Parts::Fill(button->gameObject(), "Label"), S::TextFontSize,
                                     engine::TextAnchor::MiddleCenter);
  // Signs such as "X" and "+" are the same in every language and go in as plain text, without a
  // localizer. With a key, `text` is ignored.
  if (key.empty()) {
    label->text(std::string(text));
  } else {
    Localize(label, key, true);
  }
  return button;
}

// The centre lies half the button plus 10 in from the top right corner, at (-50, -50) for an 80 by
// 80 button.
engine::Button* CloseCorner(engine::GameObject& panel) {
  return Button(panel, "Close", {1, 1}, {-S::CornerButtonSize.x / 2 - 10, -S::CornerButtonSize.y / 2 - 10},
                S::CornerButtonSize, S::NoColor, {}, "X");
}

// Returns null when the template cannot be instantiated. The popups test their chooser handles
// before use, so they still open without it.
FaceSelector* Chooser(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 position) {
  auto chooser = engine::Resources::Instantiate<FaceSelector>(TeamRenderersStyle::FaceSelectorTemplate, &parent);
  if (!chooser) return nullptr;
  chooser->gameObject().name(std::move(name));
  auto* rect = engine::RectTransform::Of(&chooser->gameObject());
  // Both anchors are set to one point, which makes sizeDelta the chooser's real size. With
  // stretched anchors it would be added to the parent's size instead.
  rect->anchorMin(anchor);
  rect->anchorMax(anchor);
  rect->anchoredPosition(position);
  rect->sizeDelta(S::ChooserSize);
  return chooser.Get();
}

// Hands the caption back through `label`, because the popup sets its text later, when the roles
// are known.
engine::Toggle* RoleToggle(engine::GameObject& parent, std::string name, float x, engine::ToggleGroup* group,
                           engine::Handle<engine::Label>& label) {
  engine::RectTransform* rect = Parts::Place(parent, std::move(name), {0.5f, 0.5f}, {x, 0}, S::ToggleSize);
  engine::Image* background = Parts::Picture(rect, S::ButtonColor);
  // The background is the surface that takes the tap, so it has to receive raycasts.
  background->raycastTarget(true);
  engine::GameObject* mark = Parts::Mark(rect->gameObject(), "Selected", {0.5f, 0}, {S::ToggleSize.x, 8}, S::FillColor);
  label = Parts::Text(Parts::Fill(rect->gameObject(), "Label"), S::TextFontSize, engine::TextAnchor::MiddleCenter);
  auto* toggle = rect->gameObject().AddComponent<engine::Toggle>();
  toggle->targetGraphic(background);
  // The bar under the caption is the toggle's graphic, so it shows only while this role is on.
  toggle->graphic(mark->GetComponent<engine::Image>());
  // The shared group keeps one role on at a time; the two-role SetDataRole relies on it when it
  // switches both toggles on in turn.
  toggle->group(group);
  return toggle;
}

// The record is copied into shared ownership, so the model stays valid after the caller's record
// is gone.
EPSPage::PlayerModel ModelOf(const PlayerDto& record) {
  return std::make_shared<Models::EPS::PlayerTeamModel>(std::make_shared<PlayerDto>(record));
}

// Like the two functions after it, returns no text when the popup opened and otherwise the reason
// it did not.
std::string OpenPoints(const PlayerDto& record) {
  EPSPage* page = EPSPage::Instance();
  if (page == nullptr) return "the team page is not there";
  return page->OpenCaptainPoints(ModelOf(record)) ? std::string() : "the points popup did not open";
}

std::string OpenFace(const PlayerDto& record) {
  EPSPage* page = EPSPage::Instance();
  if (page == nullptr) return "the team page is not there";
  // The flag is true for a record without a face, by the same -1 test that makes
  // CaptainFacePopup::UpdateData start from the new captain's parts.
  return page->ShowEditFacePopup(ModelOf(record), record.FaceOval == -1) ? std::string() : "the face popup did not open";
}

std::string OpenSecondRole(const PlayerDto& record) {
  EPSPage* page = EPSPage::Instance();
  if (page == nullptr) return "the team page is not there";
  return page->OpenCreateSecondRole(record.Role) ? std::string() : "the second-role popup did not open";
}

// The swap form needs both roles: the squad's captain and his second-role twin.
void OpenSwap(const OpenScreenRegistry::Done& done) {
  EPSPage* page = EPSPage::Instance();
  Controllers::IGameRoot* root = GameRoot::Instance();
  auto* squad = root != nullptr ? root->GetController<Controllers::EPSController>() : nullptr;
  // Every way out of this function calls `done` exactly once, here with the reason.
  if (page == nullptr || squad == nullptr || !squad->PlayersList) {
    done("the squad is not loaded");
    return;
  }
  EPSPage::PlayerModel captain;
  EPSPage::PlayerModel twin;
  for (const auto& player : *squad->PlayersList) {
    // Only players with CaptainExp count. The one in slot 0 is the captain and the first found in
    // another slot is the twin: with slots 4, 0 and 7 in that order, 0 is the captain and 4 the
    // twin.
    if (!player || !player->CaptainExp()) continue;
    if (player->Slot() == 0) {
      captain = player;
    } else if (!twin) {
      twin = player;
    }
  }
  if (!captain || !twin) {
    done("the captain has no second role");
    return;
  }
  done(page->OpenSwapRole(captain->Role(), twin->Role()) ? std::string() : "the swap popup did not open");
}

}  // namespace

// The handle arrays are filled by row, so row i shows and changes entry i + 1 of the popup's
// points.
void CaptainTemplates::BuildPointsPopup(engine::GameObject& root) {
  auto* popup = root.AddComponent<CaptainPointsPopup>();
  engine::RectTransform* panel = Frame(root, S::PointsPanelSize);
  engine::GameObject& body = panel->gameObject();
  const float width = S::PointsPanelSize.x - 80;
  popup->_captainLocPtsDistributed =
      Localize(Label(body, "Distributed", {0.5f, 1}, {0, -80}, {width, 60}, S::TextFontSize), S::DistributedKey, false);
  popup->_captainLocPtsAvailable =
      Localize(Label(body, "Available", {0.5f, 1}, {0, -150}, {width, 60}, S::TextFontSize), S::AvailableKey, false);
  for (int i = 0; i < CaptainPointsPopup::Fives; ++i) {
    // Positions count down from the panel's top: the rows are centred at -300, -440, -580 and
    // -720. A row is 110 high, which leaves 30 between neighbours.
    const float y = -S::RowTop - S::RowStep * static_cast<float>(i);
    engine::RectTransform* row = Parts::Place(body, "Five" + std::to_string(i + 1), {0.5f, 1}, {0, y}, {width, 110});
    engine::RectTransform* bar = Parts::Place(row->gameObject(), "Bar", {0, 0.5f}, {S::BarSize.x / 2 + 20, 0}, S::BarSize);
    Parts::Picture(bar, S::BarColor);
    engine::Image* fill = Parts::Picture(Parts::Fill(bar->gameObject(), "Fill"), S::FillColor);
    // fillAmount has an effect only on an image of type Filled, and the popup's Fill drives the
    // bar through it.
    fill->type(engine::Image::Type::Filled);
    fill->fillMethod(engine::Image::FillMethod::Horizontal);
    fill->fillAmount(0);
    popup->_progress[i] = fill;
    engine::RectTransform* gloss = Parts::Place(bar->gameObject(), "Gloss", {0, 1}, {0, -S::GlossHeight / 2 - 4},
                                                {0, S::GlossHeight});
    // With its pivot on the left edge the gloss grows to the right when Fill changes its width. A
    // centred pivot would push it out of the bar on the left. It starts with width 0 and stays
    // unseen until the first Fill.
    gloss->pivot({0, 0.5f});
    Parts::Picture(gloss, S::GlossColor);
    popup->_progressGloss[i] = gloss;
    // What the row's percentage counts: the power bonus of five i + 1.
    engine::Label* name = Parts::Text(Parts::Place(row->gameObject(), "Name", {0, 1}, {S::BarSize.x / 2 + 20, -S::RowNameHeight / 2},
                                                   {S::BarSize.x, S::RowNameHeight}),
                                      S::NameFontSize, engine::TextAnchor::MiddleLeft);
    Localize(name, S::FiveNameKey, false)->Args(std::vector<std::string>{std::to_string(i + 1)});
    // In the 880 wide row the bar ends at 540, the percentage spans 590 to 750 and the plus button
    // 780 to 870. A wider bar or text has to fit these gaps.
    popup->_percents[i] = Parts::Text(Parts::Place(row->gameObject(), "Percent", {1, 0.5f}, {-210, 0}, {160, 60}),
                                      S::TextFontSize, engine::TextAnchor::MiddleCenter);
    popup->_plus[i] = Button(row->gameObject(), "Plus", {1, 0.5f}, {-S::SmallButtonSize.x / 2 - 10, 0},
                             S::SmallButtonSize, S::YesColor, {}, "+");
  }
  const float y = S::ButtonSize.y / 2 + 40;
  // Apply spans -340 to -20 and reset 20 to 340 around the panel's middle, so 40 stays free
  // between them.
  popup->_applyBtn = Button(body, "Apply", {0.5f, 0}, {-S::ButtonSize.x / 2 - 20, y}, S::ButtonSize, S::YesColor, S::ApplyKey);
  popup->_resetBtn = Button(body, "Reset", {0.5f, 0}, {S::ButtonSize.x / 2 + 20, y}, S::ButtonSize, S::NoColor, S::ResetKey);
  // Centred over the reset button: its middle is at 170 and its lower edge at 145, just above the
  // button's top at 140.
  popup->_resetPrice = GoldPrice(body, "ResetPrice", {S::ButtonSize.x / 2 + 20, y + S::ButtonSize.y / 2 + 30});
  popup->_basePopupControls.noButton = CloseCorner(body);
}

// The edit and create forms share this one layout; Awake leaves it in the edit form and
// SetCreateMode changes it.
void CaptainTemplates::BuildFacePopup(engine::GameObject& root) {
  auto* popup = root.AddComponent<CaptainFacePopup>();
  engine::RectTransform* panel = Frame(root, S::FacePanelSize);
  engine::GameObject& body = panel->gameObject();
  popup->_title = Label(body, "Title", {0.5f, 1}, {0, -70}, {S::FacePanelSize.x - 200, 90}, S::TitleFontSize);
  popup->_title->color(S::TitleColor);
  engine::RectTransform* preview = Parts::Place(body, "Preview", {0.5f, 1}, {0, -140 - S::PreviewSize.y / 2}, S::PreviewSize);
  // The card may be missing if its template does not load; the popup then works without a preview.
  auto card = engine::Resources::Instantiate<PlayerRenderer>(TeamRenderersStyle::PlayerRendererTemplate, &preview->gameObject());
  popup->_playerRenderer = card;
  // The order must match the popup's face array and FacePartKeys, since one index serves all
  // three. A swapped entry would name a part that its chooser does not change.
  const char* names[] = {"Oval", "Lips", "Hair", "Beard", "Eyes", "Nose", "Color"};
  // Each chooser shows only a variant number: a caption beside it names the
  // face part it changes.
  const auto caption = [](engine::GameObject& parent, std::string name, float y, std::string_view key) {
    // The caption spans 20 to 190 from the panel's left edge, and the centred chooser begins at
    // 200. `y` is measured from the parent's top, as it is for the choosers.
    engine::Label* label = Parts::Text(Parts::Place(parent, std::move(name), {0, 1}, {S::PartNameWidth / 2 + 20, y},
                                                    {S::PartNameWidth, S::ChooserSize.y}),
                                       S::NameFontSize, engine::TextAnchor::MiddleLeft);
    Localize(label, key, false);
  };
  for (std::size_t i = 0; i < popup->_selectors.size(); ++i) {
    const float y = -S::ChooserTop - S::ChooserStep * static_cast<float>(i);
    popup->_selectors[i] = Chooser(body, names[i], {0.5f, 1}, {0, y});
    caption(body, std::string(names[i]) + "Name", y, S::FacePartKeys[i]);
  }
  // The role row comes after the seven part rows, at -500 - 92 * 7 = -1144.
  const float roleY = -S::ChooserTop - S::ChooserStep * 7;
  // The holder lets the role's chooser and caption be shown or hidden together. It is as wide as
  // the panel, so the caption lines up with those above.
  engine::RectTransform* holder = Parts::Place(body, std::string(S::RoleHolderName), {0.5f, 1}, {0, roleY},
                                               {S::FacePanelSize.x, S::ChooserSize.y});
  popup->_roleHolder = engine::Handle<engine::GameObject>(&holder->gameObject());
  popup->_selectorRole = Chooser(holder->gameObject(), "Role", {0.5f, 0.5f}, {0, 0});
  // The caption is anchored to the holder's top, so half the holder's height brings it level with
  // the centred chooser.
  caption(holder->gameObject(), "RoleName", -S::ChooserSize.y / 2, S::RoleNameKey);
  const float y = S::ButtonSize.y / 2 + 40;
  // Both confirm buttons take the same place because the popup shows one at a time: Awake hides
  // create, and SetCreateMode swaps them.
  popup->_ok = Button(body, "Edit", {0.5f, 0}, {0, y}, S::ButtonSize, S::YesColor, S::EditKey);
  popup->_okCreate = Button(body, "Create", {0.5f, 0}, {0, y}, S::ButtonSize, S::YesColor, S::CreateKey);
  popup->_price = GoldPrice(body, "Price", {0, y + S::ButtonSize.y / 2 + 30});
  popup->_basePopupControls.noButton = CloseCorner(body);
}

// Serves two popup types. Both forms are built each time, at the same place, and SetDataRole
// decides which one is seen.
void CaptainTemplates::BuildSecondRolePopup(engine::GameObject& root) {
  auto* popup = root.AddComponent<CaptainCreateSecondRolePopup>();
  engine::RectTransform* panel = Frame(root, S::RolePanelSize);
  engine::GameObject& body = panel->gameObject();
  auto& controls = popup->_basePopupControls;
  controls.title = Label(body, "Title", {0.5f, 1}, {0, -70}, {S::RolePanelSize.x - 200, 90}, S::TitleFontSize);
  controls.title->color(S::TitleColor);
  Localize(controls.title.Get(), S::RoleTitleKey, false);

  engine::RectTransform* create = Parts::Place(body, "CreateForm", {0.5f, 0.5f}, {0, 40}, {S::RolePanelSize.x - 80, 200});
  popup->_createForm = engine::Handle<engine::GameObject>(&create->gameObject());
  popup->_roleSelector = Chooser(create->gameObject(), "Role", {0.5f, 0.5f}, {0, 0});

  engine::RectTransform* swap = Parts::Place(body, "SwapForm", {0.5f, 0.5f}, {0, 40}, {S::RolePanelSize.x - 80, 200});
  popup->_swapForm = engine::Handle<engine::GameObject>(&swap->gameObject());
  auto* group = swap->gameObject().AddComponent<engine::ToggleGroup>();
  // Each toggle is 380 wide, so centres at -205 and 205 leave 30 between them and keep both inside
  // the 820 wide form.
  const float x = S::ToggleSize.x / 2 + 15;
  popup->_toggleFirst = RoleToggle(swap->gameObject(), "FirstRole", -x, group, popup->_toggleFirstLabel);
  popup->_toggleSecond = RoleToggle(swap->gameObject(), "SecondRole", x, group, popup->_toggleSecondLabel);

  const float y = S::ButtonSize.y / 2 + 40;
  // SetYesInteractable works on this control, so the swap form's toggles have no effect on
  // confirming unless it is set.
  controls.yesButton = Button(body, "Yes", {0.5f, 0}, {-S::ButtonSize.x / 2 - 20, y}, S::ButtonSize, S::YesColor, S::YesKey);
  controls.noButton = Button(body, "No", {0.5f, 0}, {S::ButtonSize.x / 2 + 20, y}, S::ButtonSize, S::NoColor, S::NoKey);
}

void CaptainTemplates::BuildCaptainButtons(EPSPage& page) {
  if (page.captainLevel) {
    // The captain's label is the captain button: the whole label takes the tap.
    page._captainButton = Parts::TapArea(Parts::Fill(page.captainLevel->gameObject(), "CaptainButton"),
                                         engine::Color{0, 0, 0, 0});
  }
  // The card's captain block holds the face and role buttons; the points
  // button joins them, left of the face button.
  Views::PlayerCardView* card = page._playerCard.Get();
  // Without a card or its captain block the page gets none of the three block buttons, though the
  // label button above may already be set.
  if (card == nullptr || !card->_captainInfo) return;
  page._captainFaceBtn = card->_captainFaceBtn;
  page._captainSwapBtn = card->_captainSwapBtn;
  // The width comes from the card's own buttons, because the position below is counted in button
  // widths.
  const engine::Vector2 size{Views::CardsStyle::ButtonSize.x, S::BlockButtonSize.y};
  // A centre 2.5 widths from the right edge leaves room for two buttons of that width on its
  // right, and the extra 40 is for the gaps.
  page._captainPointsBtn = Button(*card->_captainInfo, "CaptainPointsButton", {1, 0},
                                  {-size.x * 2.5f - 40, size.y / 2 + 12}, size, S::ButtonColor, S::PointsButtonKey);
}

void CaptainTemplates::Register() {
  Popups::RegisterPopupTemplate(PopupType::CaptainPointsPopup, BuildPointsPopup);
  Popups::RegisterPopupTemplate(PopupType::CaptainFacePopup, BuildFacePopup);
  Popups::RegisterPopupTemplate(PopupType::CaptainCreateSecondRolePopup, BuildSecondRolePopup);
  // The swap type uses the same builder as the create type, so a change to that layout reaches
  // both.
  Popups::RegisterPopupTemplate(PopupType::CaptainSwapRolePopup, BuildSecondRolePopup);
  const std::string fixture(S::CaptainFixture);
  // The fixture supplies the PlayerDto that the opener receives, so these three popups can be
  // opened without a loaded squad.
  OpenScreenRegistry::RegisterWithFixture<PlayerDto>(ScreenName::Popup(PopupType::CaptainPointsPopup), fixture, OpenPoints);
  OpenScreenRegistry::RegisterWithFixture<PlayerDto>(ScreenName::Popup(PopupType::CaptainFacePopup), fixture, OpenFace);
  OpenScreenRegistry::RegisterWithFixture<PlayerDto>(ScreenName::Popup(PopupType::CaptainCreateSecondRolePopup), fixture,
                                                     OpenSecondRole);
  // Registered without a fixture: one player record holds one role, and the swap form needs two,
  // which OpenSwap takes from the squad.
  OpenScreenRegistry::Register(ScreenName::Popup(PopupType::CaptainSwapRolePopup), OpenSwap);
}

}  // namespace Tamvire::Game::Captain
