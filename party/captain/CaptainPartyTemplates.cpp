/*
 * Builds the captain party rewards popup and the roles-of-the-day panel in code, and registers
 * both along with an opener for the popup. The builders create the objects and store handles to
 * them in the CaptainPartyRewardsInfoPopup component; texts and role icons come later, when
 * SetInfo or SetInfoInline runs. Both layouts share RoleLines, so a change there shows in the
 * popup and the panel alike. The opener puts a loaded party into the controller, opens the popup
 * and fills it from there.
 */
#include "party/captain/CaptainPartyTemplates.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "game/party/CaptainPartyController.h"
#include "party/captain/CaptainPartyRewardsInfoPopup.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "shell/scenes/ScreenName.h"

namespace Tamvire::Game::Views::Popups {

namespace {

using Game::Popups::IPopup;
using Game::Popups::PopupsManager;
using Party = CaptainPartyRewardsInfoPopup::CaptainPartyDto;

// Rows and texts share this height, and the 40-unit icon fits inside it. The popup's nine lines
// (goals, two roles, six rewards) ask for 9 × 44 = 396 units of the panel's 1200, before spacing
// and the popup's own parts.
constexpr float kLineHeight = 44;
constexpr float kLineFont = 30;
constexpr float kIconSize = 40;
constexpr engine::Vector2 kPanelSize{960, 1200};
const engine::Color kLineColor{0.92f, 0.94f, 1.0f, 1.0f};

// Answers a plain pointer to a component that belongs to the new object; callers wrap it in a
// Handle before storing it.
engine::Label* Text(engine::GameObject& parent, const std::string& name) {
  engine::RectTransform* rect = engine::RectTransform::Create(name, &parent);
  auto* label = rect->gameObject().AddComponent<engine::Label>();
  label->fontSize(kLineFont);
  label->color(kLineColor);
  label->alignment(engine::TextAnchor::MiddleCenter);
  auto* element = rect->gameObject().AddComponent<engine::LayoutElement>();
  element->preferredHeight(kLineHeight);
  // Lets the text take up width left over in its row. Row turns forced expansion off, and Icon
  // asks for no flexible width, so the spare room goes to the texts.
  element->flexibleWidth(1);
  return label;
}

// A row of the panel laid out left to right.
engine::GameObject& Row(engine::GameObject& parent, const std::string& name) {
  engine::RectTransform* rect = engine::RectTransform::Create(name, &parent);
  auto* row = rect->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  row->childForceExpandWidth(false);
  row->spacing(12);
  rect->gameObject().AddComponent<engine::LayoutElement>()->preferredHeight(kLineHeight);
  return rect->gameObject();
}

// The image has no sprite yet: RewardLine sets one straight away, while a role's icon waits for
// RoleLine, since its currency depends on the party.
engine::Image* Icon(engine::GameObject& parent, const std::string& name) {
  engine::RectTransform* rect = engine::RectTransform::Create(name, &parent);
  auto* image = rect->gameObject().AddComponent<engine::Image>();
  auto* element = rect->gameObject().AddComponent<engine::LayoutElement>();
  element->preferredWidth(kIconSize);
  element->preferredHeight(kIconSize);
  return image;
}

// The two role lines: the count and role, the percentage, the currency's icon.
void RoleLines(engine::GameObject& panel, CaptainPartyRewardsInfoPopup& popup) {
  // The creation order is the order within the row: name, percentage, icon.
  engine::GameObject& role1 = Row(panel, "Role1");
  popup._role1Name = engine::Handle<engine::Label>(Text(role1, "Name"));
  popup._role1Perc = engine::Handle<engine::Label>(Text(role1, "Perc"));
  popup._role1Icon = engine::Handle<engine::Image>(Icon(role1, "Icon"));
  engine::GameObject& role2 = Row(panel, "Role2");
  popup._role2Name = engine::Handle<engine::Label>(Text(role2, "Name"));
  popup._role2Perc = engine::Handle<engine::Label>(Text(role2, "Perc"));
  popup._role2Icon = engine::Handle<engine::Image>(Icon(role2, "Icon"));
  // The handle is to the whole row, so a single SetActive hides the second role's name, percentage
  // and icon together.
  popup._role2 = engine::Handle<engine::GameObject>(&role2);
}

// A reward line has a fixed currency, so its icon is set once here and only the value label is
// handed back for SetInfo to write.
engine::Handle<engine::Label> RewardLine(engine::GameObject& panel, const std::string& name,
                                         CaptainPartyRewardsInfoPopup::CurrencyType cur) {
  engine::GameObject& row = Row(panel, name);
  CaptainPartyRewardsInfoPopup::SetIcon(Icon(row, "Icon"), cur);
  return engine::Handle<engine::Label>(Text(row, "Value"));
}

// Answers a message naming the step that failed, or an empty string once the popup is filled.
std::string OpenRewardsInfo(const Party& loaded) {
  Controllers::IGameRoot* root = GameRoot::Instance();
  auto* captains = root != nullptr ? root->GetController<Controllers::CaptainPartyController>() : nullptr;
  if (captains == nullptr) return "no captain party controller";
  // The controller gets its own shared copy, because loaded is only borrowed for this call. This
  // has to come before SetInfo, which is given the controller's party, just as the mission card's
  // rewards button does it.
  captains->SetParty(std::make_shared<Party>(loaded));
  PopupsManager* popups = PopupsManager::Instance();
  IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::CaptainPartyRewardsInfoPopup, true, true, true)
                                    : nullptr;
  auto* info = popup != nullptr ? popup->As<CaptainPartyRewardsInfoPopup>() : nullptr;
  if (info == nullptr) return "the captain party rewards popup did not open";
  info->SetInfo(*captains->CaptainParty);
  return {};
}

}  // namespace

void CaptainPartyTemplates::BuildRewardsInfoPopup(engine::GameObject& root) {
  auto* popup = root.AddComponent<CaptainPartyRewardsInfoPopup>();
  Game::Popups::WireStandardPopup(root, *popup);
  engine::GameObject* panel = root.Find("Popup");
  // Without a "Popup" child the component stays with its label handles unset, and SetInfo then
  // skips those labels.
  if (panel == nullptr) return;
  engine::RectTransform::Of(panel)->sizeDelta(kPanelSize);
  popup->_goals = engine::Handle<engine::Label>(Text(*panel, "Goals"));
  RoleLines(*panel, *popup);
  using Cur = CaptainPartyRewardsInfoPopup::CurrencyType;
  // The currency passed here must match the label it is stored in. SetInfo writes the money reward
  // to _rwdMoney whatever icon stands beside it, so a mixed-up pair would show the right number
  // under the wrong icon.
  popup->_rwdMoney = RewardLine(*panel, "Money", Cur::Money);
  popup->_rwdGold = RewardLine(*panel, "Gold", Cur::Gold);
  popup->_rwdOlymp = RewardLine(*panel, "Olymp", Cur::CityOlymp);
  popup->_rwdSolo = RewardLine(*panel, "Solo", Cur::SoloTokens);
  popup->_rwdMaterial = RewardLine(*panel, "Material", Cur::PartyMaterial);
  popup->_rwdExp = RewardLine(*panel, "Exp", Cur::CaptainExp);
  // The buttons stay last.
  auto& controls = popup->_basePopupControls;
  if (controls.noButton) {
    // The buttons' group is reached as the parent of the no button. The move has to follow the
    // last RewardLine, since a row added later would come after the buttons.
    if (engine::GameObject* buttons = controls.noButton->gameObject().parent()) buttons->SetAsLastSibling();
  }
}

// No popup wiring is done here, and the goals and reward handles stay unset, so the panel is meant
// for SetInfoInline, which touches the role lines alone.
void CaptainPartyTemplates::BuildRolesOfDay(engine::GameObject& root) {
  auto* panel = root.AddComponent<CaptainPartyRewardsInfoPopup>();
  auto* column = root.AddComponent<engine::VerticalLayoutGroup>();
  column->childForceExpandHeight(false);
  RoleLines(root, *panel);
}

void CaptainPartyTemplates::Register() {
  // The template and the opener below are keyed by the same PopupType, the one that
  // OpenRewardsInfo and the mission card pass to AddPopup. Changing it in one place means changing
  // it in all of them.
  Game::Popups::RegisterPopupTemplate(PopupType::CaptainPartyRewardsInfoPopup, BuildRewardsInfoPopup);
  engine::Resources::RegisterTemplate(std::string(RolesOfDayTemplate), BuildRolesOfDay);
  OpenScreenRegistry::RegisterWithFixture<Party>(ScreenName::Popup(PopupType::CaptainPartyRewardsInfoPopup),
                                                 "CaptainParty/GetParty", OpenRewardsInfo);
}

}  // namespace Tamvire::Game::Views::Popups
