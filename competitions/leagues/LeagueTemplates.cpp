/*
 * Builds the league information popup on top of the standard popup and registers it with its
 * opener. BuildInfoPopup lets WireStandardPopup set up the common controls, then appends standing
 * lines, a cup block and a row list to the panel and stores them in the popup's handles. Register
 * binds that builder to four popup types, adds an opener that feeds a fixture to one of them, and
 * finally registers the league page.
 */
#include "competitions/leagues/LeagueTemplates.h"

#include <memory>
#include <string>

#include "competitions/leagues/LeagueInfoPopup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/popups/PopupsManager.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "shell/scenes/ScreenName.h"

namespace Tamvire::Game::Popups {

namespace {

constexpr const char* kInfoFixture = "League/GetLeagueInfo";
constexpr float kLineHeight = 44;
constexpr float kLineFont = 30;
constexpr float kListHeight = 760;
constexpr engine::Vector2 kPanelSize{960, 1560};
const engine::Color kLineColor{0.92f, 0.94f, 1.0f, 1.0f};

// One centred text line for a layout column. The layout element fixes its height at 44, and a
// flexible height of 0 keeps it from absorbing spare room.
engine::Label* Line(engine::GameObject& parent, const std::string& name) {
  engine::RectTransform* rect = engine::RectTransform::Create(name, &parent);
  auto* label = rect->gameObject().AddComponent<engine::Label>();
  label->fontSize(kLineFont);
  label->color(kLineColor);
  label->alignment(engine::TextAnchor::MiddleCenter);
  auto* element = rect->gameObject().AddComponent<engine::LayoutElement>();
  element->preferredHeight(kLineHeight);
  element->flexibleHeight(0);
  return label;
}

// Returns an empty string on success and a message when no popup could be added. The league is
// copied into shared ownership, so the popup does not depend on the caller's object.
std::string OpenForLeague(const LeagueInfoPopup::LeagueDto& league) {
  PopupsManager* popups = PopupsManager::Instance();
  IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::LeagueInfoPopup, true, true, true) : nullptr;
  if (popup == nullptr) return "the league information popup did not open";
  popup->SetData(std::make_shared<LeagueInfoPopup::LeagueDto>(league));
  return {};
}

}  // namespace

void LeagueTemplates::BuildInfoPopup(engine::GameObject& root) {
  auto* popup = root.AddComponent<LeagueInfoPopup>();
  // Has to run first: the panel lookup and the controls read below rely on it.
  WireStandardPopup(root, *popup);
  engine::GameObject* panel = root.Find("Popup");
  // Without the panel there is nothing to append to; the popup then keeps just its standard
  // wiring.
  if (panel == nullptr) return;
  // Taller than the standard panel: the standing, the cup block and the list.
  engine::RectTransform::Of(panel)->sizeDelta(kPanelSize);
  auto& controls = popup->_basePopupControls;
  popup->_title = engine::Handle<engine::Label>(controls.title);
  // The standing goes between the title and the text; the list and the cup
  // block follow.
  popup->_participants = engine::Handle<engine::Label>(Line(*panel, "Participants"));
  popup->_power = engine::Handle<engine::Label>(Line(*panel, "Power"));
  popup->_battles = engine::Handle<engine::Label>(Line(*panel, "Battles"));
  popup->_callsWar = engine::Handle<engine::Label>(Line(*panel, "CallsWar"));

  engine::RectTransform* cup = engine::RectTransform::Create("CapCupBlock", panel);
  auto* cupColumn = cup->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  cupColumn->childForceExpandHeight(false);
  // Room for exactly three lines, 3 * 44 = 132. A fourth line needs a larger factor.
  cup->gameObject().AddComponent<engine::LayoutElement>()->preferredHeight(3 * kLineHeight);
  popup->_capCupAttendance = engine::Handle<engine::Label>(Line(cup->gameObject(), "Attendance"));
  popup->_capCupPower = engine::Handle<engine::Label>(Line(cup->gameObject(), "CupPower"));
  popup->_capCupDebuf = engine::Handle<engine::Label>(Line(cup->gameObject(), "Penalty"));
  popup->_capCupBlock = engine::Handle<engine::GameObject>(&cup->gameObject());
  // Hidden until there is cup data; an inactive block takes no room in the column.
  cup->gameObject().SetActive(false);

  engine::RectTransform* list = engine::RectTransform::Create("Content", panel);
  auto* column = list->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  column->childForceExpandHeight(false);
  column->spacing(4);
  auto* element = list->gameObject().AddComponent<engine::LayoutElement>();
  // With four lines (176) and the cup block (132) this makes 1068 of the panel's 1560, leaving the
  // rest for title, text, buttons and spacing.
  element->preferredHeight(kListHeight);
  popup->_content = engine::Handle<engine::RectTransform>(list);
  // The buttons stay last.
  if (controls.yesButton) {
    // The column follows sibling order and the new blocks were appended after the buttons, so the
    // buttons' container is moved back to the end.
    if (engine::GameObject* buttons = controls.yesButton->gameObject().parent()) buttons->SetAsLastSibling();
  }
}

void LeagueTemplates::Register() {
  // The four types share one builder, so a change to the layout shows in each of them.
  for (PopupType type : {PopupType::LeagueInfoPopup, PopupType::LeagueRatingInfoPopup, PopupType::PartyInfoPopup,
                         PopupType::CaptainPartyInfoPopup}) {
    RegisterPopupTemplate(type, BuildInfoPopup);
  }
  OpenScreenRegistry::RegisterWithFixture<LeagueInfoPopup::LeagueDto>(ScreenName::Popup(PopupType::LeagueInfoPopup),
                                                                       kInfoFixture, OpenForLeague);
  RegisterPage();
}

}  // namespace Tamvire::Game::Popups
