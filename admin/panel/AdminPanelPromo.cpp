/*
 * Builds the admin form for reward promo codes, fills it with starting values, and turns its
 * fields into requests to the gateway. Build creates the widgets and wires their events; Awake
 * then puts the form in its starting state. Creating a code goes through PrepareRequest, which
 * reads the widgets and gives nothing when a needed value is unreadable, while statistics need
 * just the code text. Both answers end as an alert. The dropdown texts double as data, since
 * PrepareRequest parses the selected names back into enum values.
 */
#include "admin/panel/AdminPanelPromo.h"

#include <string_view>
#include <utility>
#include <vector>

#include "admin/AdminWidgets.h"
#include "admin/panel/AdminPanel.h"
#include "admin/player/AdminPlayerInfo.h"
#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/TextCase.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "game/admin/AdminAlerts.h"
#include "game/admin/AdminGateway.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/IconsEnum.h"

namespace Tamvire::Game::Views::Popups {

using Controllers::AdminAlerts;
using Controllers::AdminGateway;
using Controllers::AdminResult;
using Admin::AdminWidgets;
using Kind = Network::Admin::RewardPromocodeRewardType;
using JQW::Domain::Models::Enums::Rarity;

AdminPanelPromo* AdminPanelPromo::Instance = nullptr;

namespace {

constexpr std::string_view kCreateFailed = "Произошла ошибка при создании промокода: ";
constexpr std::string_view kStatsFailed = "Произошла ошибка при получении статистики промокода: ";

// The first general message of a failure, else its printed response.
template <class T>
std::string FailureText(const AdminResult<T>& result) {
  // The list is tested for entries before front() is called, which would be undefined on an empty
  // one.
  if (const auto it = result.errors.find(""); it != result.errors.end() && !it->second.empty()) {
    return it->second.front();
  }
  return result.response;
}

// An unset handle reads as empty text, so callers need no null check of their own.
std::string Text(const engine::Handle<engine::InputField>& input) { return input ? input->text() : std::string(); }

// A missing count prints as nothing after its label, which keeps it distinct from a real 0.
std::string Count(const std::optional<int>& value) { return value ? std::to_string(*value) : std::string(); }

}  // namespace

AdminPanelPromo* AdminPanelPromo::Build(engine::GameObject& parent, float y) {
  engine::RectTransform* rect = AdminWidgets::Place(parent, "AdminPanelPromo", 0, y, 1080, 3 * AdminWidgets::Row);
  engine::GameObject& root = rect->gameObject();
  auto* form = root.AddComponent<AdminPanelPromo>();
  Instance = form;
  engine::Handle<AdminPanelPromo> self(form);
  // The listener keeps a handle and tests it at click time instead of holding a raw pointer to the
  // form. Taking a member pointer lets one helper serve both buttons.
  const auto bind = [self](engine::Button* button, void (AdminPanelPromo::*action)()) {
    button->onClick().AddListener([self, action] {
      if (self) ((*self).*action)();
    });
  };
  constexpr float kRow = AdminWidgets::Row;
  form->_pcCode = AdminWidgets::Input(root, "_pcCode", 10, 0, 250);
  form->_pcAmount = AdminWidgets::Input(root, "_pcAmount", 270, 0, 130);
  form->_pcDropDown = AdminWidgets::Choice(root, "_pcDropDown", 410, 0, 250, {});
  form->_pcDropDownRarity = AdminWidgets::Choice(root, "_pcDropDownRarity", 670, 0, 220, {});
  form->_pcDropDownStars = AdminWidgets::Choice(root, "_pcDropDownStars", 900, 0, 150, {});
  form->_pcZone = AdminWidgets::Text(root, "_pcZone", 10, kRow, 150);
  AdminWidgets::ShrinkToFit(*form->_pcZone.Get());
  form->_pcFrom = AdminWidgets::Input(root, "_pcFrom", 170, kRow, 290);
  form->_pcTo = AdminWidgets::Input(root, "_pcTo", 470, kRow, 290);
  // Each toggle is a holder with a background image, a narrow mark at its left edge and a label.
  // The mark is the toggle's graphic, and the initial off state is set without notifying
  // listeners.
  const auto toggle = [&root](std::string name, std::string_view label, float x) {
    engine::GameObject& holder = AdminWidgets::Place(root, std::move(name), x, 2 * kRow, 260, kRow - 6)->gameObject();
    auto* background = holder.AddComponent<engine::Image>();
    background->color({0.2f, 0.2f, 0.28f, 1});
    engine::RectTransform* mark = AdminWidgets::Place(holder, "Mark", 0, 0, 16, kRow - 6);
    auto* markImage = mark->gameObject().AddComponent<engine::Image>();
    markImage->color({0.3f, 0.85f, 0.3f, 1});
    AdminWidgets::Text(holder, "Label", 24, 0, 230)->text(std::string(label));
    auto* t = holder.AddComponent<engine::Toggle>();
    t->targetGraphic(background);
    t->graphic(markImage);
    t->SetIsOnWithoutNotify(false);
    return t;
  };
  form->_pcOnlyNewTeams = toggle("_pcOnlyNewTeams", "Только новым", 10);
  form->_forceWrite = toggle("_forceWrite", "Перезаписать", 280);
  engine::RectTransform* icon = AdminWidgets::Place(root, "_icon", 550, 2 * kRow, 50, kRow - 6);
  form->_icon = icon->gameObject().AddComponent<engine::Image>();
  bind(AdminWidgets::Press(root, "_pcCreate", "Создать", 770, kRow, 135), &AdminPanelPromo::CreatePromoCode);
  bind(AdminWidgets::Press(root, "_pcStats", "Стат.", 915, kRow, 135), &AdminPanelPromo::PromoStats);
  form->_pcDropDown->onValueChanged().AddListener([self](int index) {
    if (self) self->OnTypeChanged(index);
  });
  return form;
}

// ClearPromoCodes selects the first options without notifying, so the listener for the kind does
// not run. OnTypeChanged(0) is therefore called by hand to match the icon and the player dropdowns
// to that selection.
void AdminPanelPromo::Awake() {
  ClearPromoCodes();
  OnTypeChanged(0);
}

void AdminPanelPromo::ClearPromoCodes() {
  if (_pcCode) _pcCode->text("");
  if (_pcAmount) _pcAmount->text("0");
  if (_pcOnlyNewTeams) _pcOnlyNewTeams->isOn(false);
  if (_pcZone) _pcZone->text(AdminPlayerInfo::ZoneText());
  const engine::DateTime today = engine::DateTime::Today();
  // This pattern has to stay the one AdminPanel::ParseLocal reads, or PrepareRequest would refuse
  // the form's own default dates.
  if (_pcFrom) _pcFrom->text(engine::TextFormat::Format("{0:dd.MM.yyyy HH:mm}", today).text);
  // The last minute of today: tomorrow's midnight less a second, to the minute.
  if (_pcTo) _pcTo->text(engine::TextFormat::Format("{0:dd.MM.yyyy HH:mm}", today.AddDays(1).AddSeconds(-1)).text);
  // OnTypeChanged casts the selected index to Kind, so the order of the kind names must follow the
  // enum's values. PrepareRequest goes by the name instead.
  std::vector<std::string> kinds, rarities, stars;
  for (const auto& entry : EnumNames(Kind{})) kinds.emplace_back(entry.Name);
  for (Rarity rarity : {Rarity::Gray, Rarity::Green, Rarity::Blue, Rarity::Yellow, Rarity::Violet, Rarity::Platinum}) {
    rarities.push_back(data::json::EnumToString(rarity));
  }
  // Options run from 0 to 15, so an option's index equals its number and PrepareRequest can use
  // value() directly as the level.
  for (int i = 0; i <= 15; ++i) stars.push_back(std::to_string(i));
  for (const auto& [dropdown, options] : {std::pair{_pcDropDown, &kinds}, std::pair{_pcDropDownRarity, &rarities},
                                          std::pair{_pcDropDownStars, &stars}}) {
    if (!dropdown) continue;
    // Old options go first, so filling the form again does not duplicate them.
    dropdown->ClearOptions();
    dropdown->AddOptions(*options);
    dropdown->SetValueWithoutNotify(0);
  }
}

// Rarity and stars apply to the player kind, taken here as index 0, and are hidden for the rest.
void AdminPanelPromo::OnTypeChanged(int index) {
  const bool player = index == 0;
  if (_pcDropDownRarity) _pcDropDownRarity->gameObject().SetActive(player);
  if (_pcDropDownStars) _pcDropDownStars->gameObject().SetActive(player);
  // The range is checked before the index is cast to Kind. An index of 7 still hides the two
  // player dropdowns above but leaves the icon as it was.
  if (index < 0 || index > 6 || !_icon) return;
  // The settings' icon table holds the money and gold icons; the other
  // kinds show none.
  Settings::IGameSettings* settings = Settings::GameSettings::Instance();
  // Stays null for a kind other than money or gold, or when there are no settings; the image is
  // then disabled below.
  std::shared_ptr<const engine::Sprite> sprite;
  if (settings != nullptr && static_cast<Kind>(index) == Kind::Money) sprite = settings->GetIcon(Settings::IconsEnum::Money);
  if (settings != nullptr && static_cast<Kind>(index) == Kind::Gold) sprite = settings->GetIcon(Settings::IconsEnum::Gold);
  _icon->sprite(sprite);
  _icon->enabled(sprite != nullptr);
}

// Collects the form into a request, or returns nothing if either date, the amount or the reward
// kind cannot be parsed. Optional player details are filled in last, once the kind is known.
std::optional<AdminPanelPromo::Request> AdminPanelPromo::PrepareRequest() const {
  Request request;
  // PromoStats upper-cases the code the same way, so a code typed in lower case is looked up under
  // the form it was created with.
  request.Code = engine::TextCase::ToUpper(Text(_pcCode));
  const auto start = AdminPanel::ParseLocal(Text(_pcFrom));
  const auto end = AdminPanel::ParseLocal(Text(_pcTo));
  const auto amount = AdminPlayerInfo::ParseWhole(Text(_pcAmount));
  if (!start || !end || !amount) return std::nullopt;
  request.StartTime = start;
  request.EndTime = *end;
  request.OnlyForNewTeams = _pcOnlyNewTeams && _pcOnlyNewTeams->isOn();
  request.ForceRewrite = _forceWrite && _forceWrite->isOn();
  request.Amount = amount;
  const std::string kindName = _pcDropDown ? _pcDropDown->selectedText() : std::string();
  const auto kind = data::json::EnumTryParse<Kind>(kindName);
  if (!kind) return std::nullopt;
  request.Reward = *kind;
  // For other kinds the hidden dropdowns may still hold a selection, so they are not read.
  if (*kind == Kind::Player && _pcDropDownRarity) {
    request.PlayerRarity = data::json::EnumTryParse<Rarity>(_pcDropDownRarity->selectedText());
    // A level is sent for Platinum with stars above zero: Platinum with 5 sends 5, while Platinum
    // with 0 or Violet with 5 leaves it unset.
    if (request.PlayerRarity == Rarity::Platinum && _pcDropDownStars && _pcDropDownStars->value() > 0) {
      request.PlayerStudyLevel = _pcDropDownStars->value();
    }
  }
  return request;
}

void AdminPanelPromo::CreatePromoCode() {
  const std::optional<Request> request = PrepareRequest();
  if (!request) {
    engine::Log::Warning("AdminPanelPromo: a date or the amount cannot be read; no code was created");
    return;
  }
  // The callback captures nothing, so it does not depend on the form still existing when the
  // answer arrives. Unavailability is handled first, with its own alert, before success and
  // failure are told apart.
  AdminGateway::CreateRewardPromocode(*request, [](const AdminResult<bool>& result) {
    if (result.Unavailable()) return AdminAlerts::Unavailable();
    if (result.Ok()) return AdminAlerts::Show("Промокод успешно создан");
    AdminAlerts::Show(std::string(kCreateFailed) + FailureText(result));
  });
}

// The code body is escaped so that markup characters in it show as plain text in the alert. The
// reward arrives as a value that is cast to Kind to print its name.
std::string AdminPanelPromo::StatsText(const Stats& s) {
  const auto line = [](std::string_view format, const auto& value) {
    return engine::TextFormat::Format(format, value).text;
  };
  return "Промокод: " + engine::EscapeRichText(s.Body) + "\n" +
         line("Только для новых: {0}", s.OnlyForNewTeams ? "True" : "False") + "\n" +
         line("Награда: {0}", data::json::EnumToString(static_cast<Kind>(s.Reward))) + "\n" +
         line("Начало: {0}", s.StartTime) + "\n" + line("Конец: {0}", s.EndTime) + "\n" +
         line("Активаций: {0}", Count(s.ActivationsCount)) + "\n" +
         line("Активаций новых: {0}", Count(s.NewActivationsCount));
}

void AdminPanelPromo::PromoStats() {
  // The dates and amount play no part here, so statistics can be requested while those fields are
  // unreadable. A successful result without a value falls through to the failure alert, which
  // keeps the dereference valid.
  AdminGateway::GetRewardPromocodeSats(engine::TextCase::ToUpper(Text(_pcCode)), [](const AdminResult<Stats>& result) {
    if (result.Unavailable()) return AdminAlerts::Unavailable();
    if (result.Ok() && result.value) return AdminAlerts::Show(StatsText(*result.value));
    AdminAlerts::Show(std::string(kStatsFailed) + FailureText(result));
  });
}

}  // namespace Tamvire::Game::Views::Popups
