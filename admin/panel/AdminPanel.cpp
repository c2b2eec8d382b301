/*
 * Builds the admin panel in code and drives its calls to the server. Build creates the controls,
 * keeps handles to them in the panel and binds the buttons through a handle tested on each click;
 * Start then adjusts what depends on live state and asks for the user count. The actions read the
 * input fields, send a request through AdminGateway and mostly report the answer in an alert.
 * Search results stay in _results, which the row buttons index when clicked. The maintenance label
 * follows a bus event from Build until Dispose.
 */
#include "admin/panel/AdminPanel.h"

#include <cmath>
#include <cstdio>
#include <tuple>
#include <utility>

#include "admin/AdminWidgets.h"
#include "admin/panel/AdminPanelPromo.h"
#include "admin/player/AdminPlayerInfo.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "engine/text/Utf8.h"
#include "engine/text/TextCase.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "game/admin/AdminAlerts.h"
#include "game/admin/AdminGateway.h"
#include "game/admin/GSAdminController.h"
#include "game/matches/SeasonController.h"
#include "game/progression/DailyTasksController.h"
#include "game/progression/QuestsController.h"
#include "shell/pages/PageWidgets.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "social/rating/RatingTemplates.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Popups {

using Admin::AdminWidgets;
using Controllers::AdminAlerts;
using Controllers::AdminGateway;
using Controllers::AdminResult;
using Controllers::GSAdminController;
using Bus = ZRTools::EventsSystem::EventsManager;

// Set by Build, so it points to the panel built last.
AdminPanel* AdminPanel::Instance = nullptr;

namespace {

// Looked up afresh on each call, so the panel keeps no controller pointer of its own. Null means
// there is no root or no such controller.
GSAdminController* Admins() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<GSAdminController>() : nullptr;
}

// Without a controller the works count as off, and the maintenance button then offers to switch
// them on.
bool TechWorks() {
  const GSAdminController* admin = Admins();
  return admin != nullptr && admin->IsTechWorks();
}

// A missing field and a text that ParseWhole refuses come out alike, as no value. The callers
// decide what that means: PrepareData passes it on, PromoRequest puts a default in its place.
std::optional<int> Whole(const engine::Handle<engine::InputField>& input) {
  return input ? Views::Popups::AdminPlayerInfo::ParseWhole(input->text()) : std::nullopt;
}

// The result popup of a call: its success title, or "Произошла ошибка: {0}"
// with the printed status.
template <class T>
void ShowOutcome(const AdminResult<T>& result, std::string_view success) {
  // Tested first, so an unavailable call gets its own alert instead of being printed as an error
  // status.
  if (result.Unavailable()) return AdminAlerts::Unavailable();
  if (result.Ok()) return AdminAlerts::Show(success);
  AdminAlerts::Show(engine::TextFormat::Format("Произошла ошибка: {0}", result.response).text);
}

}  // namespace

// Reads a local time in the form dd.MM.yyyy HH:mm and returns it in UTC, or nothing if the form or
// the date is wrong. An empty text also gives nothing, so callers that allow an empty date test
// for it first.
std::optional<engine::DateTime> AdminPanel::ParseLocal(std::string_view text) {
  int day = 0, month = 0, year = 0, hour = 0, minute = 0;
  char tail = 0;
  const std::string copy(text);
  // The sixth conversion is there to catch trailing text: "05.03.2024 09:07" yields 5, while
  // "05.03.2024 09:07x" yields 6 and is refused.
  if (std::sscanf(copy.c_str(), "%2d.%2d.%4d %2d:%2d%c", &day, &month, &year, &hour, &minute, &tail) != 5) {
    return std::nullopt;
  }
  // The widths in the format are only upper limits, so "5.3.2024 9:07" also yields five fields;
  // its 13 characters fail here. Day, month, hour and minute need their leading zeros.
  if (copy.size() != 16) return std::nullopt;
  // The scan checks the form, not the calendar: 31.02.2024 10:00 gets this far and is left to
  // TryCreate. The order turns from day, month, year to year, month, day.
  auto local = engine::DateTime::TryCreate(year, month, day, hour, minute, 0, 0, engine::DateTimeKind::Local);
  if (!local) return std::nullopt;
  return local->ToUniversalTime();
}

// Gathers the compensation form for both the count and the grant, which differ only in JustCount,
// so both are built from the fields in the same way. The error text is written only when nothing
// is returned.
std::optional<Network::Admin::AdminCompensationRequest> AdminPanel::PrepareData(bool justCount,
                                                                                std::string& error) const {
  Network::Admin::AdminCompensationRequest request;
  request.JustCount = justCount;
  request.ChangeCurrency.Money = Whole(_compMoney);
  request.ChangeCurrency.Gold = Whole(_compGold);
  // A date that is given but cannot be read is refused: leaving it out
  // would widen the period, up to a grant to every team.
  for (const auto& [input, target, name] :
       {std::tuple{_compFrom, &request.ActiveSince, "с"}, std::tuple{_compTo, &request.ActiveBefore, "по"}}) {
    const std::string text = input ? input->text() : std::string();
    // An empty date is allowed and leaves that side of the period open; only a text that cannot be
    // read is refused.
    if (text.empty()) continue;
    *target = ParseLocal(text);
    if (!*target) {
      // The typed text is quoted back in an alert, so its markup is escaped first.
      error = engine::TextFormat::Format("Неверная дата ({0}): {1}, нужно дд.ММ.гггг ЧЧ:мм", name,
                                         engine::EscapeRichText(text))
                  .text;
      return std::nullopt;
    }
  }
  return request;
}

void AdminPanel::Start() {
  // The panel is built before it is attached to the popups' layer; placing it
  // again there puts every control at its place from the layer's top-left.
  if (auto* rect = engine::RectTransform::Of(&gameObject())) rect->Stretch();
  LabelMaintenance();
  // The events already under way when the panel starts cannot be started
  // again; the buttons stay so until the panel closes.
  const auto block = [](const engine::Handle<engine::Button>& button, std::string_view text) {
    if (!button) return;
    button->interactable(false);
    if (auto* label = button->gameObject().GetComponentInChildren<engine::Label>(true)) label->text(std::string(text));
  };
  if (auto* root = GameRoot::Instance()) {
    auto* tasks = root->GetController<Controllers::DailyTasksController>();
    // A model that is not there yet counts as no rush, and the button stays usable.
    if (tasks != nullptr && tasks->Model() && tasks->Model()->IsRushActive) block(_btnStartRush, "Челлендж уже запущен");
    auto* season = root->GetController<Controllers::SeasonController>();
    // A running season of either kind blocks both season buttons.
    if (season != nullptr && (season->ModelSimple() || season->Model3X3())) {
      block(_btnStartSeason, "СЕЗОН уже запущен");
      block(_btnStart3X3, "СЕЗОН уже запущен");
    }
    auto* quests = root->GetController<Controllers::QuestsController>();
    // The presence of an end time is enough; it is not compared with the clock.
    if (quests != nullptr && quests->CurrentDataUserQuest() && quests->CurrentDataUserQuest()->FussEndTIme) {
      block(_btnStartFuss, "Лихорадка уже запущена");
    }
  }
  engine::Handle<AdminPanel> self(this);
  AdminGateway::GetUsersCount([self](const AdminResult<int>& result) {
    // The panel may have closed before the answer came. An answer that is neither a count nor
    // unavailable leaves the label as it was.
    if (!self || !self->_usersCount) return;
    if (result.Ok() && result.value) {
      self->_usersCount->text(engine::TextFormat::Format("Игроков в хабе: {0}", *result.value).text);
    } else if (result.Unavailable()) {
      self->_usersCount->text("Игроков в хабе: " + ZRTools::Localization::LocaleManager::Instance().GetText(AdminAlerts::UnavailableKey));
    }
  });
}

void AdminPanel::Dispose() {
  // The bus holds the panel by plain pointer, so it has to be taken off before the panel goes. The
  // flag keeps a repeated Dispose from removing it twice.
  if (_listening) Bus::Instance().Remove(MaintenanceEvent, this, &AdminPanel::LabelMaintenance);
  _listening = false;
  BasePopup::Dispose();
}

void AdminPanel::LabelMaintenance() {
  // The label names what a press will do, not the current state: while the works are on, it offers
  // to switch them off.
  if (_maintenanceLabel) _maintenanceLabel->text(TechWorks() ? "ВЫКЛ Тех. работы" : "ВКЛ Тех. работы");
}

// Looks up users or parties by the same field. The party flag travels with the callback, so the
// results are marked with the kind that was asked for.
void AdminPanel::Search(bool party) {
  const std::string query = _teamName ? _teamName->text() : std::string();
  // Counts UTF-16 units rather than bytes: a single "Я" is two bytes in UTF-8 but one unit, and is
  // refused, while "Ян" passes.
  if (engine::Utf8::Utf16Length(query) < 2) return;
  engine::Handle<AdminPanel> self(this);
  const auto done = [self, party](AdminResult<AdminGateway::Search> result) {
    if (!self) return;
    // A successful search opens the list even when it found nothing; a failed one closes it.
    // ShowResults runs in both cases, so a failure also clears the earlier results.
    if (self->_lookUpGo) self->_lookUpGo->SetActive(result.Ok());
    if (result.Unavailable()) AdminAlerts::Unavailable();
    self->ShowResults(result.Ok() && result.value ? *result.value : std::vector<Dto>{}, party);
  };
  // A text that parses as a Guid is searched as an id, anything else as a name.
  if (const auto id = engine::Guid::TryParse(query)) {
    party ? AdminGateway::SearchPartyById(*id, done) : AdminGateway::SearchUserById(*id, done);
  } else {
    party ? AdminGateway::SearchPartyByName(query, done) : AdminGateway::SearchUserByName(query, done);
  }
}

void AdminPanel::ShowResults(const std::vector<Dto>& results, bool party) {
  // The results and their kind are replaced together, because a row's click reads both to choose
  // between the rename block and the player card.
  _results = results;
  _resultsAreParties = party;
  for (std::size_t i = 0; i < _rows.size(); ++i) {
    if (!_rows[i]) continue;
    // The rows are built once and only shown or hidden. With 3 results, rows 0 to 2 show and the
    // rest hide; results beyond the last row stay in _results without a button.
    const bool shown = i < _results.size();
    _rows[i]->gameObject().SetActive(shown);
    if (!shown) continue;
    if (auto* label = _rows[i]->gameObject().GetComponentInChildren<engine::Label>(true)) {
      label->text(engine::EscapeRichText(_results[i].TeamName));
    }
  }
  if (_results.size() > _rows.size()) {
    engine::Log::Warning("AdminPanel: {0} results, the first {1} shown", _results.size(), _rows.size());
  }
}

// Closes the result list and opens the player's card. The data is handed over only if the popup
// was really created.
void AdminPanel::SearchByIdInner(const Dto& dto) {
  if (_lookUpGo) _lookUpGo->SetActive(false);
  auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
  if (auto* popup = popups != nullptr ? popups->AddPopup(PopupType::AdminPlayerInfo) : nullptr) popup->SetData(dto);
}

// Fills the rename block for one party and points its button at that party. The block is built
// once and reused, so member slots beyond the party's size are hidden again.
void AdminPanel::ShowRenameParty(const Dto& dto) {
  if (_blockRename) _blockRename->SetActive(true);
  if (_renameId) _renameId->text(dto.Id.ToString());
  if (_renameInput) _renameInput->text(dto.TeamName);
  for (std::size_t i = 0; i < _partyMembers.size(); ++i) {
    if (!_partyMembers[i]) continue;
    const bool shown = i < dto.Siblings.size();
    _partyMembers[i]->gameObject().SetActive(shown);
    if (!shown) continue;
    const auto& member = dto.Siblings[i];
    // The row escapes the name itself; a click opens the member's card.
    Renderers::RatingItemRenderer::TeamLookUpDto row;
    row.Id = member.UserId;
    row.Name = member.TeamName;
    row.LogoId = member.LogoId;
    // Saturation, colour and both power figures are fixed here instead of being read from the
    // member, so they say nothing about it.
    row.LogoSaturation = 0.5f;
    row.LogoColor = 0;
    row.TotalMediaPower = 0;
    row.TotalFootballPower = 0;
    row.State = member.IsLeader ? Network::Data::Enums::UserLeagueState::Captain
                                : Network::Data::Enums::UserLeagueState::Participant;
    _partyMembers[i]->SetAdminMode();
    // The slots count from 0, the number passed on counts from 1.
    _partyMembers[i]->SetModel(row, static_cast<int>(i) + 1, true, true);
  }
  if (!_renameBtn) return;
  // The button outlives each opening. Without this, viewing party A and then party B would leave
  // two listeners, and one click would send a rename for both.
  _renameBtn->onClick().RemoveAllListeners();
  engine::Handle<AdminPanel> self(this);
  // The listener runs long after this call, when the row handler's dto is gone, so the id and the
  // name are copied into it.
  const engine::Guid id = dto.Id;
  const std::string oldName = dto.TeamName;
  _renameBtn->onClick().AddListener([self, id, oldName] {
    if (!self || !self->_renameInput) return;
    const std::string name = self->_renameInput->text();
    if (name == oldName) return;
    AdminGateway::RenameParty(id, name, [](const AdminResult<bool>& result) {
      if (result.Unavailable()) return AdminAlerts::Unavailable();
      if (result.Ok()) AdminAlerts::Show("Успех", true);
    });
  });
}

void AdminPanel::OnMaintenance() {
  // The title names the state to switch to: with the works off it shows True.
  const std::string title =
      engine::TextFormat::Format("Переключить состояние техработ на {0}", !TechWorks() ? "True" : "False").text;
  AdminAlerts::Confirm(title, false, AdminAlerts::YesKey, [] {
    // The flag and the label change only through the hub's maintenance messages.
    AdminGateway::Maintenance(!TechWorks(), [](const AdminResult<bool>& result) {
      if (result.Unavailable()) AdminAlerts::Unavailable();
    });
  });
}

void AdminPanel::Compensation(bool justCount) {
  std::string error;
  const auto request = PrepareData(justCount, error);
  // A form with an unreadable date stops here, before anything is sent.
  if (!request) return AdminAlerts::Show(error);
  AdminGateway::AddCompensations(*request, [justCount](const AdminResult<int>& result) {
    if (result.Unavailable()) return AdminAlerts::Unavailable();
    // A successful answer without a number is reported as 0.
    const int count = result.value.value_or(0);
    if (justCount) {
      AdminAlerts::Show(result.Ok() ? engine::TextFormat::Format("Получатели компенсации посчитаны. Их {0}.", count).text
                                    : engine::TextFormat::Format("Произошла ошибка при подсчете: {0}", result.response).text);
    } else {
      AdminAlerts::Show(result.Ok() ? engine::TextFormat::Format("Компенсация начислена успешно {0} игрокам.", count).text
                                    : engine::TextFormat::Format("Произошла ошибка при начислении: {0}", result.response).text);
    }
  });
}

// Both dates are required here, unlike in the compensation form: an empty or unreadable one yields
// no request at all.
std::optional<Network::Admin::AdminCreatePromocodeRequest> AdminPanel::PromoRequest() const {
  Network::Admin::AdminCreatePromocodeRequest request;
  request.Name = _pcName ? _pcName->text() : std::string();
  // The code is sent in upper case, so "spring10" is created as "SPRING10".
  request.Body = engine::TextCase::ToUpper(_pcCode ? _pcCode->text() : std::string());
  // Amounts that are empty or not whole numbers become 0, and a missing period becomes 1.
  request.MoneyGift = Whole(_pcMoney).value_or(0);
  request.GoldGift = Whole(_pcGold).value_or(0);
  request.AvailablePeriod = Whole(_pcDur).value_or(1);
  request.StartDate = ParseLocal(_pcFrom ? _pcFrom->text() : std::string());
  request.ExpiredDate = ParseLocal(_pcTo ? _pcTo->text() : std::string());
  if (!request.StartDate || !request.ExpiredDate) return std::nullopt;
  return request;
}

void AdminPanel::CreatePromoCode() {
  const auto request = PromoRequest();
  if (!request) return;
  AdminGateway::CreatePromocode(*request, [](const AdminResult<bool>& r) {
    if (r.Unavailable()) return AdminAlerts::Unavailable();
    AdminAlerts::Show(r.Ok() ? std::string("Промокод успешно создан")
                             : engine::TextFormat::Format("Произошла ошибка при создании промокода: {0}", r.response).text);
  });
}

void AdminPanel::PromoStats() {
  // The money-and-gold statistics look the code up as typed.
  AdminGateway::GetPromocodeSats(_pcCode ? _pcCode->text() : std::string(),
                                 [](const AdminResult<Network::Admin::AdminPromocodeUsageStatisticsDto>& r) {
                                   if (r.Unavailable()) return AdminAlerts::Unavailable();
                                   if (!r.Ok() || !r.value) return;
                                   const auto& s = *r.value;
                                   // An absent number prints as empty text rather than 0, which
                                   // keeps "not given" apart from a real zero.
                                   const auto count = [](const std::optional<int>& v) {
                                     return v ? std::to_string(*v) : std::string();
                                   };
                                   AdminAlerts::Show("Промокод: " + engine::EscapeRichText(s.Body) + "\nID: " +
                                                     count(s.Id) + "\nName: " + engine::EscapeRichText(s.Name) +
                                                     "\nАктиваций: " + count(s.ActivationsCount));
                                 });
}

// Puts the promo form back to its defaults and fills the time zone and start date of the
// compensation form, with today from 00:00 to 23:59 as the promo period.
void AdminPanel::ClearPromoCodes() {
  // The offset in force now, used for the label only; ParseLocal converts dates without reading
  // this text.
  const engine::TimeSpan offset = engine::DateTime::UtcOffsetAt(engine::DateTime::UtcNow());
  // The sign is taken from the whole offset, because at minus 30 minutes the hour part is 0 and
  // carries none. The parts are then printed without their signs: -3 hours and -30 minutes give
  // "UTC-03:30".
  const std::string zone =
      engine::TextFormat::Format("UTC{0}{1:00}:{2:00}", offset.TotalMinutes() >= 0 ? "+" : "-",
                                 std::abs(offset.Hours()), std::abs(offset.Minutes()))
          .text;
  const engine::DateTime today = engine::DateTime::Today();
  // Matches the form ParseLocal accepts, 16 characters with leading zeros, so the defaults can be
  // sent unchanged.
  const std::string from = engine::TextFormat::Format("{0:dd.MM.yyyy} 00:00", today).text;
  if (_pcName) _pcName->text("");
  if (_pcCode) _pcCode->text("");
  if (_pcMoney) _pcMoney->text("0");
  if (_pcGold) _pcGold->text("0");
  if (_pcZone) _pcZone->text(zone);
  if (_pcFrom) _pcFrom->text(from);
  if (_pcTo) _pcTo->text(engine::TextFormat::Format("{0:dd.MM.yyyy} 23:59", today).text);
  if (_compZone) _compZone->text(zone);
  // The compensation end date gets no default: left empty, it sets no upper limit to the period.
  if (_compFrom) _compFrom->text(from);
}

// Lays the controls out from top to bottom: y starts at 90 and each block adds its own height, so
// a block put in between has to move y on for everything below it.
void AdminPanel::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  Pages::PageWidgets::AddBackground(root, {0.07f, 0.07f, 0.1f, 0.98f});
  auto* panel = root.AddComponent<AdminPanel>();
  Instance = panel;
  engine::Handle<AdminPanel> self(panel);
  // The wrapper tests the handle in one place, so the actions can take the panel by reference
  // without a test of their own.
  const auto bind = [self](engine::Button* button, auto action) {
    button->onClick().AddListener([self, action] {
      if (self) action(*self);
    });
  };

  // Up to the close button: the count, or why the server gives none.
  panel->_usersCount = AdminWidgets::Text(root, "_usersCount", 20, 20, 950);
  AdminWidgets::ShrinkToFit(*panel->_usersCount.Get());
  bind(AdminWidgets::Press(root, "Close", "X", 980, 20, 80), [](AdminPanel& p) { p.HidePopup(); });

  float y = 90;
  panel->_teamName = AdminWidgets::Input(root, "_teamName", 10, y, 520);
  bind(AdminWidgets::Press(root, "_findUser", "Игрок", 540, y, 250), [](AdminPanel& p) { p.Search(false); });
  bind(AdminWidgets::Press(root, "_findParty", "Союз", 800, y, 250), [](AdminPanel& p) { p.Search(true); });
  y += AdminWidgets::Row;
  engine::RectTransform* lookUp = AdminWidgets::Place(root, "_lookUpGo", 10, y, 1040, SearchRows * AdminWidgets::Row);
  // The list and the rename block below it each have their own reserved space and are shown or
  // hidden without moving the controls underneath.
  panel->_lookUpGo = &lookUp->gameObject();
  for (std::size_t i = 0; i < SearchRows; ++i) {
    engine::Button* row = AdminWidgets::Press(lookUp->gameObject(), "Row" + std::to_string(i), "", 0,
                                              static_cast<float>(i) * AdminWidgets::Row, 1040);
    // The listener keeps the index, not a result, because the buttons are built once while
    // _results changes with each search.
    bind(row, [i](AdminPanel& p) {
      if (i >= p._results.size()) return;
      // A copy, so the data stays valid through the call whatever happens to _results meanwhile.
      const Dto dto = p._results[i];
      p._resultsAreParties ? p.ShowRenameParty(dto) : p.SearchByIdInner(dto);
    });
    row->gameObject().SetActive(false);
    panel->_rows.emplace_back(row);
  }
  lookUp->gameObject().SetActive(false);

  y += SearchRows * AdminWidgets::Row + 10;
  // Six lines: the id, then the name with its button, which leaves four lines for the members.
  engine::RectTransform* rename = AdminWidgets::Place(root, "_blockRename", 10, y, 1040, 6 * AdminWidgets::Row);
  panel->_blockRename = &rename->gameObject();
  panel->_renameId = AdminWidgets::Text(rename->gameObject(), "_renameId", 0, 0, 1040);
  panel->_renameInput = AdminWidgets::Input(rename->gameObject(), "_renameInput", 0, AdminWidgets::Row, 700);
  panel->_renameBtn = AdminWidgets::Press(rename->gameObject(), "_renameBtn", "Переименовать", 710, AdminWidgets::Row, 330);
  // The shared rating rows at a little under half their size, two to a line.
  const engine::Template memberRow("Admin/PartyMemberRow", Pages::RatingTemplates::BuildRow);
  for (std::size_t i = 0; i < PartyRows; ++i) {
    engine::RectTransform* slot = AdminWidgets::Place(rename->gameObject(), "Member" + std::to_string(i),
                                                      static_cast<float>(i % 2) * 520,
                                                      (2 + static_cast<float>(i / 2)) * AdminWidgets::Row, 510,
                                                      AdminWidgets::Row - 4);
    engine::Handle<engine::GameObject> object = engine::Instantiate(memberRow, &slot->gameObject());
    auto* member = object ? object->GetComponent<Renderers::RatingItemRenderer>() : nullptr;
    // A row that could not be made is left out, so _partyMembers can be shorter than PartyRows;
    // ShowRenameParty goes by its actual size.
    if (member == nullptr) continue;
    if (auto* rect = engine::RectTransform::Of(object.Get())) {
      // With anchors and pivot in the top-left corner, the scaling below shrinks the row towards
      // the corner of its slot instead of its middle.
      rect->anchorMin({0, 1});
      rect->anchorMax({0, 1});
      rect->pivot({0, 1});
      rect->anchoredPosition({0, 0});
    }
    object->localScale({0.45f, 0.45f, 1});
    object->SetActive(false);
    panel->_partyMembers.emplace_back(member);
  }
  rename->gameObject().SetActive(false);

  y += 6 * AdminWidgets::Row;
  // Built without a text, since the label depends on the current state; LabelMaintenance fills it
  // in from Start.
  engine::Button* maintenance = AdminWidgets::Press(root, "_btnMaintenance", "", 10, y, 500);
  panel->_maintenanceLabel = maintenance->gameObject().GetComponentInChildren<engine::Label>(true);
  bind(maintenance, [](AdminPanel& p) { p.OnMaintenance(); });
  y += AdminWidgets::Row;
  // Two lines high: an event already under way says so on its button
  // ("Лихорадка уже запущена"), which takes two lines at this width.
  constexpr float kStartHeight = 2 * AdminWidgets::Row - 6;
  panel->_btnStartRush = AdminWidgets::Press(root, "_btnStartRush", "Запуск челленджа", 10, y, 255, kStartHeight);
  panel->_btnStartSeason = AdminWidgets::Press(root, "_btnStartSeason", "Запуск сезона", 270, y, 255, kStartHeight);
  panel->_btnStart3X3 = AdminWidgets::Press(root, "_btnStart3X3", "Запуск 3X3", 530, y, 255, kStartHeight);
  panel->_btnStartFuss = AdminWidgets::Press(root, "_btnStartFuss", "Запуск лихорадки", 790, y, 255, kStartHeight);
  bind(panel->_btnStartRush.Get(), [](AdminPanel&) {
    // Success here means the rush is scheduled, and no bus event follows, unlike the three starts
    // below.
    AdminGateway::StartRush([](const AdminResult<bool>& r) { ShowOutcome(r, "Запуск челленджа запланирован"); });
  });
  bind(panel->_btnStartSeason.Get(), [](AdminPanel&) {
    AdminGateway::StartSeason([](const AdminResult<bool>& r) {
      ShowOutcome(r, "Сезон запущен!");
      // Sent only after a success, so a failed start does not set the listeners off.
      if (r.Ok()) Bus::Instance().Call("SeasonBanner.Update");
    });
  });
  bind(panel->_btnStart3X3.Get(), [](AdminPanel&) {
    AdminGateway::Start3X3([](const AdminResult<bool>& r) {
      ShowOutcome(r, "3X3 запущен!");
      if (r.Ok()) Bus::Instance().Call("SeasonBanner.Update");
    });
  });
  bind(panel->_btnStartFuss.Get(), [](AdminPanel&) {
    AdminGateway::StartFuss([](const AdminResult<bool>& r) {
      ShowOutcome(r, "Лихорадочка запущена!");
      if (r.Ok()) Bus::Instance().Call("UpdateStateQuest");
    });
  });

  y += 2 * AdminWidgets::Row + 10;
  // Seven buttons to a line: index 9 would stand in column 2 of the second line, at x = 10 + 2 *
  // 150 = 310. The two lines added to y afterwards leave room for indexes 0 to 13.
  for (int top = 0; top < TopCount; ++top) {
    engine::Button* button = AdminWidgets::Press(root, "_btnTops" + std::to_string(top), "Топ " + std::to_string(top),
                                                 10 + static_cast<float>(top % 7) * 150,
                                                 y + static_cast<float>(top / 7) * AdminWidgets::Row, 145);
    bind(button, [top](AdminPanel&) {
      AdminGateway::GetTops(top, [](const AdminResult<std::string>& r) {
        if (r.Unavailable()) return AdminAlerts::Unavailable();
        // A success shows the returned text itself, anything else the printed status.
        AdminAlerts::Show(r.Ok() && r.value ? *r.value : r.response, false, true);
      });
    });
  }

  y += 2 * AdminWidgets::Row + 10;
  panel->_json = AdminWidgets::Input(root, "_json", 10, y, 780);
  // The field starts from the settings text among the assets, not from what the server currently
  // holds, and saving sends the whole field.
  if (const auto settings = engine::Resources::LoadText(SettingsResource)) {
    panel->_json->text(*settings);
  } else {
    engine::Log::Warning("AdminPanel: no settings text \"admin/game\" among the assets");
  }
  bind(AdminWidgets::Press(root, "_btnSaveSettings", "Сохранить JSON", 800, y, 250), [](AdminPanel& p) {
    AdminGateway::SaveServerChanges(p._json ? p._json->text() : std::string(), [](const AdminResult<bool>& r) {
      ShowOutcome(r, "JSON успешно обновлен");
    });
  });

  y += AdminWidgets::Row + 10;
  panel->_compZone = AdminWidgets::Text(root, "_compZone", 10, y, 300);
  panel->_compFrom = AdminWidgets::Input(root, "_compFrom", 320, y, 360);
  panel->_compTo = AdminWidgets::Input(root, "_compTo", 690, y, 360);
  y += AdminWidgets::Row;
  panel->_compMoney = AdminWidgets::Input(root, "_compMoney", 10, y, 250);
  panel->_compGold = AdminWidgets::Input(root, "_compGold", 270, y, 250);
  // Counting and granting share one method and one form, so the count can be taken first with the
  // fields left as they are for the grant.
  bind(AdminWidgets::Press(root, "_compCountReceivers", "Посчитать", 530, y, 255),
       [](AdminPanel& p) { p.Compensation(true); });
  bind(AdminWidgets::Press(root, "_compApply", "Начислить", 795, y, 255), [](AdminPanel& p) { p.Compensation(false); });

  y += AdminWidgets::Row + 10;
  panel->_pcName = AdminWidgets::Input(root, "_pcName", 10, y, 250);
  panel->_pcCode = AdminWidgets::Input(root, "_pcCode", 270, y, 250);
  panel->_pcMoney = AdminWidgets::Input(root, "_pcMoney", 530, y, 170);
  panel->_pcGold = AdminWidgets::Input(root, "_pcGold", 710, y, 170);
  panel->_pcDur = AdminWidgets::Input(root, "_pcDur", 890, y, 160);
  y += AdminWidgets::Row;
  panel->_pcZone = AdminWidgets::Text(root, "_pcZone", 10, y, 150);
  AdminWidgets::ShrinkToFit(*panel->_pcZone.Get());
  panel->_pcFrom = AdminWidgets::Input(root, "_pcFrom", 170, y, 290);
  panel->_pcTo = AdminWidgets::Input(root, "_pcTo", 470, y, 290);
  bind(AdminWidgets::Press(root, "_pcCreate", "Создать", 770, y, 135), [](AdminPanel& p) { p.CreatePromoCode(); });
  bind(AdminWidgets::Press(root, "_pcStats", "Стат.", 915, y, 135), [](AdminPanel& p) { p.PromoStats(); });
  y += AdminWidgets::Row + 10;
  // The rest of the promo controls are built by the other class, starting at the y reached here.
  AdminPanelPromo::Build(root, y);

  // The forms' defaults half a second after waking, on unscaled time.
  engine::Timers::After(0.5f, [self] {
    if (self) self->ClearPromoCodes();
  }, engine::TimeKind::Unscaled, panel->Id());

  // Registered with a plain pointer, so it must be matched by the removal in Dispose; _listening
  // records that there is something to remove.
  Bus::Instance().Add(MaintenanceEvent, panel, &AdminPanel::LabelMaintenance);
  panel->_listening = true;
}

}  // namespace Tamvire::Game::Views::Popups
