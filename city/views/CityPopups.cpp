/*
 * Fills the building popups of the city page from the city controller's tables. Show looks up the
 * building, its entry for the current level and the type's highest level, draws the title, icon
 * and upgrade block, and then hands over to the subclass's OnShow hook. Upgrading and voucher
 * exchange go through the controller and redraw the popup from their callbacks. The title and
 * upgrade rules are static functions that work from their arguments, without reading a popup's
 * state.
 */
#include "city/views/CityPopups.h"

#include <algorithm>
#include <cctype>

#include "city/olymp/OlympPageText.h"
#include "city/views/CityPage.h"
#include "city/views/CityStyle.h"
#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/city/CityController.h"
#include "shell/root/GameRoot.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/UISettings.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views {

namespace {

using Bus = ZRTools::EventsSystem::EventsManager;
using Pages::OlympText::Format;
using Pages::OlympText::Locale;
using Pages::OlympText::Write;
using Type = CityBasePopup::BuildingType;

std::string LocaleWith(std::string_view key, int value) {
  return ZRTools::Localization::LocaleManager::Instance().GetText(key, {engine::FormatArg(value)});
}

// "city." and the type's name in lower case.
std::string NameKey(Type type) {
  std::string name = data::json::EnumToString(type);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return "city." + name;
}

// Linear search for the exact type and level. The result points into the controller's table, so it
// must not outlive that table; null means no table or no such entry.
const CityBasePopup::BuildingInfo* Entry(const Controllers::CityController& controller, Type type, int level) {
  if (!controller.BuildingsMeta) return nullptr;
  for (const auto& entry : *controller.BuildingsMeta) {
    if (entry.Type == type && entry.Level == level) return &entry;
  }
  return nullptr;
}

// Gives 0 when the table is missing or has no entry of the type, and UpgradeOf then reports any
// level from 0 up as the top.
int TopOf(const Controllers::CityController& controller, Type type) {
  int top = 0;
  if (controller.BuildingsMeta) {
    for (const auto& entry : *controller.BuildingsMeta) {
      if (entry.Type == type) top = std::max(top, entry.Level);
    }
  }
  return top;
}

void SetColor(const engine::Handle<engine::Label>& label, const engine::Color& color) {
  if (label) label->color(color);
}

}  // namespace

std::string CityBasePopup::TitleOf(BuildingType type, int level, int top) {
  const std::string name = Locale(NameKey(type));
  // These three types show the bare name, with no level part.
  if (type == Type::Bank || type == Type::HallOfFame || type == Type::Olymp) return name;
  const bool suffix = level == top && (type == Type::Arena || type == Type::Headquarter);
  return Format(CityStyle::TitleFormat, name, LocaleWith(CityStyle::LevelKey, level),
                suffix ? Locale(CityStyle::MaxLevelKey) : std::string());
}

// Compares what the club has with what the next level asks. For example, a non-arena building at
// level 2 of 5 reads the level 3 entry; if that asks for arena level 4 and the arena is at 3, met
// and allowed are false and the text names 4.
CityBasePopup::Upgrade CityBasePopup::UpgradeOf(const Controllers::CityController& controller, BuildingType type,
                                                int level, int top) {
  Upgrade upgrade;
  if (level >= top) {
    upgrade.top = true;
    return upgrade;
  }
  const BuildingInfo* next = Entry(controller, type, level + 1);
  // A gap in the table is treated as the top level, so no price or requirement is drawn from a
  // missing entry.
  if (next == nullptr) {
    engine::Log::Warning("CityBasePopup: no level entry {} for building {}", level + 1, static_cast<int>(type));
    upgrade.top = true;
    return upgrade;
  }
  int have = 0;
  int need = 0;
  if (type == Type::Arena) {
    have = controller.MaxFootballPower;
    need = next->RequireTeamFootballPower.value_or(0);
  } else {
    const BuildingDto* arena = controller.FindBuilding(Type::Arena);
    have = arena ? arena->Level : 0;
    // An entry without a requirement counts as 0, just as a missing arena counts as level 0.
    need = next->RequireArenaLevel.value_or(0);
  }
  upgrade.met = have >= need;
  // Follows the requirement alone; the price is only passed on for display.
  upgrade.allowed = upgrade.met;
  upgrade.price = next->Price;
  // The arena keeps showing the bare power number even once it is met, while other types switch to
  // the done text.
  if (type == Type::Arena) {
    upgrade.requirement = std::to_string(need);
  } else {
    upgrade.requirement = upgrade.met ? Locale(CityStyle::RequirementDoneKey) : LocaleWith(CityStyle::RequirementArenaKey, need);
  }
  return upgrade;
}

void CityBasePopup::Awake() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  controller = root ? root->GetController<Controllers::CityController>() : nullptr;
  if (_upgradeButton) _upgradeButton->onClick().AddListener([this] { OnUpgrade(); });
  // Runs last so that subclass hooks already find the controller set.
  OnAwake();
}

bool CityBasePopup::Shown() const { return gameObject().activeSelf(); }

void CityBasePopup::Hide() { gameObject().SetActive(false); }

void CityBasePopup::Show(BuildingType type) {
  gameObject().SetActive(true);
  gameObject().SetAsLastSibling();
  if (controller == nullptr) return;
  building = controller->FindBuilding(type);
  top = TopOf(*controller, type);
  // The subclass hook is skipped here, and buildingInfo is cleared so that no entry of a
  // previously shown building remains.
  if (building == nullptr) {
    engine::Log::Warning("CityBasePopup: building {} is not on the map", static_cast<int>(type));
    buildingInfo = nullptr;
    return;
  }
  // May still be null when the table lacks this level, so OnShow overrides must check it.
  buildingInfo = Entry(*controller, type, building->Level);
  Write(_title, TitleOf(type, building->Level, top));
  if (_icon && CityPage != nullptr) _icon->sprite(CityPage->GetBuildingSprite(type));
  if (_upgradeButton) {
    const Upgrade upgrade = UpgradeOf(*controller, type, building->Level, top);
    if (_fullyUpgraded) _fullyUpgraded->SetActive(upgrade.top);
    if (_canUpgrade) _canUpgrade->SetActive(!upgrade.top);
    if (!upgrade.top) {
      _upgradeButton->interactable(upgrade.allowed);
      Write(_upgradePrice, std::to_string(upgrade.price));
      const engine::Color color =
          (upgrade.met ? UISettings::EqpBonusColor : UISettings::BrightOrangeColor).ToColor();
      Write(_requirement, upgrade.requirement);
      SetColor(_requirement, color);
      Write(_requirement2, upgrade.requirement);
      SetColor(_requirement2, color);
    }
  }
  OnShow(type);
}

void CityBasePopup::OnUpgrade() {
  if (controller == nullptr || building == nullptr) return;
  const BuildingType type = building->Type;
  // The callback may run after the popup is gone, so it holds a handle and tests it before
  // redrawing; the update event is sent either way.
  engine::Handle<CityBasePopup> self(this);
  controller->UpgradeBuilding(type, [self, type](const BuildingDto&) {
    Bus::Instance().Call(CityStyle::BuildingUpdateEvent);
    if (self) self->Show(type);
  });
}

void CityPopupIncomable::OnShow(BuildingType type) {
  const bool shop = type == Type::Shop;
  Write(_rateCaption, Locale(shop ? "city.income.currency" : "city.income.fans"));
  // A missing rate is shown as 0, whereas a missing maximum leaves its label empty.
  const int rate = buildingInfo ? buildingInfo->PassiveIncome.value_or(0) : 0;
  Write(_rate, LocaleWith("city.income.hourRate", rate));
  Write(_maximum, buildingInfo && buildingInfo->PassiveIncomeMaximum ? std::to_string(*buildingInfo->PassiveIncomeMaximum)
                                                                     : std::string());
  if (Settings::IGameSettings* settings = Settings::GameSettings::Instance()) {
    auto sprite = settings->GetIcon(shop ? 22 : 23);
    if (_icon1) _icon1->sprite(sprite);
    if (_icon2) _icon2->sprite(sprite);
  }
}

void CityPopupBank::OnAwake() {
  if (_exchange) _exchange->onClick().AddListener([this] { OnExchange(); });
}

void CityPopupBank::OnShow(BuildingType /*type*/) {
  if (controller == nullptr) return;
  Write(_vouchersCount, std::to_string(controller->VouchersCount));
  const bool held = controller->Voucher != nullptr;
  if (_exchange) _exchange->interactable(held);
  if (_noVoucher) _noVoucher->SetActive(!held);
  if (_toggleGroup) _toggleGroup->SetActive(held);
  // Without a voucher there are no values to read, so the labels and toggles keep their state
  // while their group is hidden.
  if (!held) return;
  Write(_currencyValue, std::to_string(controller->Voucher->CityCurrency));
  Write(_fansValue, std::to_string(controller->Voucher->CityFans));
  // Both choices start cleared, and OnExchange does nothing until at least one is on.
  if (_currencyToggle) _currencyToggle->isOn(false);
  if (_fansToggle) _fansToggle->isOn(false);
}

void CityPopupBank::OnExchange() {
  const bool currency = _currencyToggle && _currencyToggle->isOn();
  const bool fans = _fansToggle && _fansToggle->isOn();
  if (!currency && !fans) return;
  // Checked after the selection, so a tap with nothing chosen does not start the wait. With 0.3
  // seconds, a tap accepted at 10.0 blocks one at 10.2 and lets one at 10.4 through.
  const float now = engine::Time::realtimeSinceStartup();
  if (now < _clickerTimer) return;
  _clickerTimer = now + CityStyle::ExchangeClickerSeconds;
  if (controller == nullptr) return;
  engine::Handle<CityPopupBank> self(this);
  controller->ExchangeVoucher(currency, [self] {
    // Calls the hook directly rather than Show, refreshing the voucher part without touching the
    // title, the upgrade block or the popup's visibility.
    if (self) self->OnShow(Type::Bank);
  });
}

}  // namespace Tamvire::Game::Views
