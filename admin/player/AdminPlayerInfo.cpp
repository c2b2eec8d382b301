#include "admin/player/AdminPlayerInfo.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <cstdio>
#include <utility>

#include "admin/AdminWidgets.h"
#include "admin/player/AdminLogRows.h"
#include "admin/player/AdminTutorialTaskItemRenderer.h"
#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/LocalTimeZone.h"
#include "engine/text/TextFormat.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "game/admin/AdminAlerts.h"
#include "game/admin/AdminGateway.h"
#include "game/progression/FussController.h"
#include "progression/renderers/RewardItemRenderer.h"
#include "progression/renderers/RewardsStyle.h"
#include "shell/pages/PageWidgets.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "team/cards/CardRules.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Popups {

using Controllers::AdminAlerts;
using Controllers::AdminGateway;
using Controllers::AdminResult;
using Pages::PageWidgets;

AdminPlayerInfo* AdminPlayerInfo::Instance = nullptr;

namespace {

constexpr float kRow = Admin::AdminWidgets::Row;

using Admin::AdminWidgets;

engine::RectTransform* Place(engine::GameObject& parent, std::string name, float x, float y, float w, float h) {
  return AdminWidgets::Place(parent, std::move(name), x, y, w, h);
}
engine::Label* Text(engine::GameObject& parent, std::string name, float x, float y, float w, float h = kRow - 6) {
  return AdminWidgets::Text(parent, std::move(name), x, y, w, h);
}
engine::InputField* Input(engine::GameObject& parent, std::string name, float x, float y, float w) {
  return AdminWidgets::Input(parent, std::move(name), x, y, w);
}
engine::Button* Press(engine::GameObject& parent, std::string name, std::string_view label, float x, float y,
                      float w) {
  return AdminWidgets::Press(parent, std::move(name), label, x, y, w);
}

std::string Number(const std::optional<int>& value) { return value ? std::to_string(*value) : std::string(); }

void Put(const engine::Handle<engine::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

// A failed call's printed response; the title of "Произошла ошибка: {0}".
std::string ErrorTitle(const std::string& response) {
  return engine::TextFormat::Format("Произошла ошибка: {0}", response).text;
}

}  // namespace

std::string AdminPlayerInfo::CaptainLevelText(int experience, int maxLevel, int first, int step, double percent) {
  const CardRules::CaptainProgress p = CardRules::Captain(experience, maxLevel, first, step, percent);
  return engine::TextFormat::Format("{0}/{1} ({2})", static_cast<long long>(p.current),
                                    static_cast<long long>(p.need), p.levels)
      .text;
}

std::string AdminPlayerInfo::NameText(const Dto& dto) {
  std::string text = engine::EscapeRichText(dto.TeamName);
  if (!dto.NickName.empty()) text += " <color=#20B926>[" + engine::EscapeRichText(dto.NickName) + "]</color>";
  return text;
}

std::optional<int> AdminPlayerInfo::ParseWhole(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<AdminPlayerInfo::Request> AdminPlayerInfo::BalanceRequest(const Balance& balance, bool isAdd) const {
  const std::optional<int> amount = balance.input ? ParseWhole(balance.input->text()) : std::nullopt;
  if (!amount) return std::nullopt;
  Request request = Request::AllUnchanged(_dto.Id);
  request.*balance.field = *amount;
  request.SetIsAdd(isAdd);
  return request;
}

void AdminPlayerInfo::UpdateData() {
  // The card is built before it is attached to the popups' layer; placing it
  // again there puts every control at its place from the layer's top-left.
  if (auto* rect = engine::RectTransform::Of(&gameObject())) rect->Stretch();
  const auto* dto = std::any_cast<Dto>(&GetData());
  if (dto == nullptr) {
    engine::Log::Warning("AdminPlayerInfo: no user record; nothing shown");
    return;
  }
  _dto = *dto;
  if (_transactionsPopup) _transactionsPopup->SetActive(false);
  Fill();
  FillBanText();
}

void AdminPlayerInfo::Fill() {
  Put(_name, NameText(_dto));
  Put(_id, _dto.Id.ToString());
  Put(_email, engine::EscapeRichText(_dto.Email));
  const auto& c = GameData::GSConstData();
  for (const Balance& balance : _balances) {
    std::string text;
    const std::string_view n = balance.name;
    if (n == "_money") text = Number(_dto.Money);
    else if (n == "_gold") text = Number(_dto.Gold);
    else if (n == "_lc") text = Number(_dto.LeagueCurrency);
    else if (n == "_soloTokens") text = std::to_string(_dto.SoloTokens);
    else if (n == "_cityCur") text = std::to_string(_dto.CityCurrency);
    else if (n == "_cityOlymp") text = std::to_string(_dto.CityOlympTokens);
    else if (n == "_cityFans") text = std::to_string(_dto.CityFans);
    else if (n == "_cityTokens") text = std::to_string(_dto.CityTokens);
    else if (n == "_cityVouchers") text = std::to_string(_dto.CityVouchers);
    else if (n == "_expValue") text = CaptainLevelText(_dto.CaptainExp, c.CaptainMaxLevel(), c.CaptainFirstLevel(),
                                                       c.CaptainLevelStep(), c.CaptainLevelPerc());
    else if (n == "_expValue2") text = CaptainLevelText(_dto.CaptainExp2, c.CaptainMaxLevel(), c.CaptainFirstLevel(),
                                                        c.CaptainLevelStep(), c.CaptainLevelPerc());
    else if (n == "_material") text = std::to_string(_dto.PartyMaterial);
    else if (n == "_careerCurVal") text = std::to_string(_dto.CareerCurrency);
    else if (n == "_careerUniVal") text = std::to_string(_dto.CareerUniversal);
    else if (n == "_career1Val") text = std::to_string(_dto.CareerBranch1);
    else if (n == "_career2Val") text = std::to_string(_dto.CareerBranch2);
    else if (n == "_career3Val") text = std::to_string(_dto.CareerBranch3);
    else if (n == "_career4Val") text = std::to_string(_dto.CareerBranch4);
    else if (n == "_career5Val") text = std::to_string(_dto.CareerBranch5);
    Put(balance.value, text);
  }
  Put(_cityVouchersUsed, std::to_string(_dto.CityVouchersUsed));
  if (_dto.ExcellencePlayers && _personExcellenceGained) {
    std::string text = "Полученные превосходства: ";
    for (int id : *_dto.ExcellencePlayers) text = engine::TextFormat::Format("{0} {1},", text, id).text;
    _personExcellenceGained->text(text);
  }
  FillPoints();
  FillPremiums();
  FillVip();
}

void AdminPlayerInfo::FillPoints() {
  Put(_partyPoints, std::to_string(_dto.PartyPoints));
  Put(_rushPoints, std::to_string(_dto.RushPoints));
  Put(_s3x3Points, engine::TextFormat::Format("{0:F0}", _dto.S3x3Points).text);
}

void AdminPlayerInfo::FillPremiums() {
  const auto small = [](bool on) { return std::string(on ? "Малый прем\nКУПЛЕН" : "Малый прем\n------"); };
  const auto big = [](bool on) { return std::string(on ? "Большой прем\nКУПЛЕН" : "Большой прем\n------"); };
  Put(_premiums[0], small(_dto.RushPremiumSmall));
  Put(_premiums[1], big(_dto.RushPremiumBig));
  Put(_premiums[2], small(_dto.PartyPremiumSmall));
  Put(_premiums[3], big(_dto.PartyPremiumBig));
  Put(_premiums[4], small(_dto.S3x3PremiumSmall));
  Put(_premiums[5], big(_dto.S3x3PremiumBig));
}

void AdminPlayerInfo::FillVip() {
  Put(_vip, engine::TextFormat::Format("VIP [{0}] {1}/{2}", Number(_dto.Vip.CurrentLevel),
                                           Number(_dto.Vip.Experience), Number(_dto.Vip.NextLevelExperience))
                    .text);
}

void AdminPlayerInfo::FillBanText() {
  if (_dto.IsBlocked.value_or(false)) {
    const std::string until = _dto.BlockExpired ? engine::TextFormat::Format("{0}", _dto.BlockExpired->ToLocalTime()).text
                                                : std::string();
    Put(_banText, engine::TextFormat::Format("Снять бан \n{0}", until).text);
  } else {
    Put(_banText, "Бан на, минут:");
  }
}

void AdminPlayerInfo::UpdateDto() {
  engine::Handle<AdminPlayerInfo> self(this);
  AdminGateway::SearchUserById(_dto.Id, [self](AdminResult<AdminGateway::Search> result) {
    if (!self) return;
    if (self->_verifyBlock) self->_verifyBlock->SetActive(false);
    if (result.Unavailable()) {
      AdminAlerts::Unavailable();
      return;
    }
    if (!result.Ok() || !result.value || result.value->empty()) return;
    self->SetData(result.value->front());
  });
}

void AdminPlayerInfo::RefreshAfterBalance() {
  engine::Handle<AdminPlayerInfo> self(this);
  const engine::Guid id = _dto.Id;
  AdminGateway::SearchUserById(id, [self, id](AdminResult<AdminGateway::Search> result) {
    if (!self) return;
    if (result.Unavailable()) {
      AdminAlerts::Unavailable();
      return;
    }
    if (!result.Ok() || !result.value || result.value->empty()) return;
    self->_dto = result.value->front();
    self->_dto.Id = id;
    self->Fill();
  });
}

void AdminPlayerInfo::ChangeBalance(std::size_t index, bool isAdd) {
  if (index >= _balances.size()) return;
  const std::optional<Request> request = BalanceRequest(_balances[index], isAdd);
  if (!request) return;
  engine::Handle<AdminPlayerInfo> self(this);
  AdminGateway::ProcessCurrency(*request, [self](const AdminResult<bool>& result) {
    if (!self) return;
    // No server stands behind the call: the refresh would be unavailable too.
    if (result.Unavailable()) {
      AdminAlerts::Unavailable();
      return;
    }
    self->RefreshAfterBalance();
  });
}

void AdminPlayerInfo::AddPoints(int mode, engine::Handle<engine::InputField>& input) {
  const std::optional<int> points = input ? ParseWhole(input->text()) : std::nullopt;
  if (!points) return;
  engine::Handle<AdminPlayerInfo> self(this);
  AdminGateway::AddPoints(_dto.Id, mode, *points, [self, mode](const AdminResult<int>& result) {
    if (!self) return;
    if (result.Unavailable()) return AdminAlerts::Unavailable();
    if (!result.Ok() || !result.value) return;
    if (mode == 1) self->_dto.RushPoints = *result.value;
    if (mode == 2) self->_dto.PartyPoints = *result.value;
    if (mode == 3) self->_dto.S3x3Points = *result.value;
    self->FillPoints();
  });
}

void AdminPlayerInfo::OnVipFix() {
  engine::Handle<AdminPlayerInfo> self(this);
  AdminGateway::VipFix(_dto.Id, [self](const AdminResult<AdminGateway::Vip>& result) {
    if (!self) return;
    if (result.Unavailable()) return AdminAlerts::Unavailable();
    if (!result.Ok() || !result.value) return;
    self->_dto.Vip = *result.value;
    self->FillVip();
  });
}

void AdminPlayerInfo::OnVipAdd() {
  const std::optional<int> points = _vipAddInp ? ParseWhole(_vipAddInp->text()) : std::nullopt;
  if (!points) return;
  engine::Handle<AdminPlayerInfo> self(this);
  AdminGateway::VipAdd(_dto.Id, *points, [self](const AdminResult<AdminGateway::Vip>& result) {
    if (!self) return;
    if (result.Unavailable()) return AdminAlerts::Unavailable();
    if (!result.Ok() || !result.value) return;
    self->_dto.Vip = *result.value;
    self->FillVip();
  });
}

void AdminPlayerInfo::OnBan() {
  engine::Handle<AdminPlayerInfo> self(this);
  const auto answer = [self](const AdminResult<bool>& result) {
    if (!self) return;
    if (result.Unavailable()) return AdminAlerts::Unavailable();
    if (result.Ok()) self->UpdateDto();
  };
  if (_dto.IsBlocked.value_or(false)) {
    AdminGateway::UnBanUser(_dto.Id, answer);
    return;
  }
  const std::optional<int> minutes = _banInput ? ParseWhole(_banInput->text()) : std::nullopt;
  if (!minutes) return;
  AdminGateway::BanUser(_dto.Id, *minutes, answer);
}

void AdminPlayerInfo::OnShowVerification() {
  if (_verifyBlock) _verifyBlock->SetActive(true);
  if (_verifyInput) _verifyInput->text(_dto.NickName);
}

void AdminPlayerInfo::OnVerify() {
  const std::string nickName = _verifyInput ? _verifyInput->text() : std::string();
  if (engine::Utf8::Utf16Length(nickName) < 2) return;
  engine::Handle<AdminPlayerInfo> self(this);
  const engine::Guid id = _dto.Id;
  const auto refresh = [self](const AdminResult<bool>& result) {
    if (!self) return;
    if (result.Unavailable()) return AdminAlerts::Unavailable();
    self->UpdateDto();
  };
  if (_dto.NickName.empty()) {
    AdminGateway::ConfirmVerification(id, nickName, refresh);
    return;
  }
  // A change is an unconfirm, then the confirm of the new nickname; a failed
  // unconfirm ends it.
  AdminGateway::UnConfirmVerification(id, [self, id, nickName, refresh](const AdminResult<bool>& result) {
    if (!self) return;
    if (result.Unavailable()) return AdminAlerts::Unavailable();
    if (!result.Ok()) return;
    AdminGateway::ConfirmVerification(id, nickName, refresh);
  });
}

void AdminPlayerInfo::OnUnVerify() {
  engine::Handle<AdminPlayerInfo> self(this);
  AdminGateway::UnConfirmVerification(_dto.Id, [self](const AdminResult<bool>& result) {
    if (!self) return;
    if (result.Unavailable()) return AdminAlerts::Unavailable();
    self->UpdateDto();
  });
}

void AdminPlayerInfo::OnPromoStats() { AdminAlerts::Show(_dto.Promocodes, false); }

void AdminPlayerInfo::OnAuthToken() {
  AdminGateway::GetAuthToken(_dto.Id, [](const AdminResult<std::string>& result) {
    if (result.Unavailable()) return AdminAlerts::Unavailable();
    if (!result.Ok() || !result.value) return AdminAlerts::Show(ErrorTitle(result.response));
    // Another user's token is a credential: it goes to the clipboard only.
    engine::Clipboard::SetText(*result.value);
    AdminAlerts::Show("Токен входа скопирован!");
  });
}

namespace {

void ShowRepair(const AdminResult<std::string>& result) {
  if (result.Unavailable()) return AdminAlerts::Unavailable();
  AdminAlerts::Show(result.Ok() && result.value ? *result.value : result.response, false, true);
}

void ShowQueueReset(const AdminResult<bool>& result) {
  if (result.Unavailable()) return AdminAlerts::Unavailable();
  if (const auto it = result.errors.find(""); it != result.errors.end() && !it->second.empty()) {
    return AdminAlerts::Show(it->second.front(), true);
  }
  if (result.Ok()) AdminAlerts::Show("Успех!", true);
}

}  // namespace

void AdminPlayerInfo::OnFixRushDouble() { AdminGateway::FixRushDoubles(_dto.Id, ShowRepair); }
void AdminPlayerInfo::OnFixTeam() { AdminGateway::FixTeamSlots(_dto.Id, ShowRepair); }

void AdminPlayerInfo::OnBreakQueueMatches() {
  const engine::Guid id = _dto.Id;
  AdminAlerts::Confirm("Сбросить KVRobot по Матчам?", true, "Да",
                       [id] { AdminGateway::BreakMatchQueued(id, ShowQueueReset); });
}

void AdminPlayerInfo::OnBreakQueueCups() {
  const engine::Guid id = _dto.Id;
  AdminAlerts::Confirm("Сбросить KVRobot по Кубкам?", true, "Да",
                       [id] { AdminGateway::BreakTournamentQueued(id, ShowQueueReset); });
}

namespace {

using Currency = Network::Data::DataModels::Party::CurrencyType;
using Network::Admin::CurrencyOperationType;

constexpr std::string_view kAny = "---";

// A local day written "dd.MM.yyyy", exactly.
std::optional<engine::DateTime> ParseLocalDay(std::string_view text) {
  if (text.size() != 10 || text[2] != '.' || text[5] != '.') return std::nullopt;
  int parts[3] = {};
  const std::string_view pieces[3] = {text.substr(0, 2), text.substr(3, 2), text.substr(6, 4)};
  for (int i = 0; i < 3; ++i) {
    const auto [end, error] = std::from_chars(pieces[i].data(), pieces[i].data() + pieces[i].size(), parts[i]);
    if (error != std::errc() || end != pieces[i].data() + pieces[i].size()) return std::nullopt;
  }
  return engine::DateTime::TryCreate(parts[2], parts[1], parts[0], 0, 0, 0, 0, engine::DateTimeKind::Local);
}

// A filter bound: nothing for blank or below 1; false when it is no whole number.
bool ReadBound(std::string_view text, std::optional<int>& bound) {
  bound.reset();
  if (text.find_first_not_of(" \t") == std::string_view::npos) return true;
  const std::optional<int> value = AdminPlayerInfo::ParseWhole(text);
  if (!value) return false;
  if (*value >= 1) bound = value;
  return true;
}

// The member of E named exactly `name`, or nothing ("---" and unknown names).
template <class E>
std::optional<E> Named(std::string_view name) {
  for (const auto& entry : EnumNames(E{})) {
    if (entry.Name == name) return entry.Value;
  }
  return std::nullopt;
}

std::vector<std::string> ChoiceNames(std::vector<std::string> names) {
  names.insert(names.begin(), std::string(kAny));
  return names;
}

template <class E>
std::vector<std::string> EnumChoice() {
  std::vector<std::string> names;
  for (const auto& entry : EnumNames(E{})) names.emplace_back(entry.Name);
  return ChoiceNames(std::move(names));
}

// Newest first; records without a date after every dated one.
template <class T>
void SortNewestFirst(std::vector<T>& records) {
  std::stable_sort(records.begin(), records.end(), [](const T& a, const T& b) {
    if (!a.OperationDate || !b.OperationDate) return a.OperationDate.has_value() && !b.OperationDate.has_value();
    return *a.OperationDate > *b.OperationDate;
  });
}

engine::RecyclingListView* LogList(engine::GameObject& parent, std::string name, float y, float height) {
  engine::RectTransform* view = Admin::AdminWidgets::Place(parent, std::move(name), 10, y, 1060, height);
  view->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal(false);
  engine::RectTransform* content = engine::RectTransform::Create("Content", &view->gameObject());
  content->anchorMin({0, 1});
  content->anchorMax({1, 1});
  content->pivot({0.5f, 1});
  content->sizeDelta({0, 0});
  scroll->content(content);
  scroll->viewport(view);
  auto* list = view->gameObject().AddComponent<engine::RecyclingListView>();
  list->rowHeight(50);
  list->spacing(4);
  return list;
}

}  // namespace

std::optional<std::pair<engine::DateTime, engine::DateTime>> AdminPlayerInfo::LogPeriod(std::string_view from,
                                                                                       std::string_view to) {
  const std::optional<engine::DateTime> start = ParseLocalDay(from);
  const std::optional<engine::DateTime> end = ParseLocalDay(to);
  if (!start || !end) return std::nullopt;
  // The end is taken in local time before it is converted, so a day of a
  // summer-time change still ends at its own local midnight.
  const engine::DateTime last = end->AddDays(1).AddMilliseconds(-1);
  return std::pair{start->ToUniversalTime(), last.ToUniversalTime()};
}

std::optional<std::vector<AdminPlayerInfo::CurrencyOperation>> AdminPlayerInfo::FilterCurrencies(
    std::vector<CurrencyOperation> operations, std::string_view min, std::string_view max, std::string_view type,
    std::string_view operationType) {
  std::optional<int> low, high;
  if (!ReadBound(min, low) || !ReadBound(max, high)) return std::nullopt;
  const std::optional<Currency> currency = Named<Currency>(type);
  const std::optional<CurrencyOperationType> operation = Named<CurrencyOperationType>(operationType);
  SortNewestFirst(operations);
  std::erase_if(operations, [&](const CurrencyOperation& op) {
    if (op.Quantity && low && *op.Quantity < *low) return true;
    if (op.Quantity && high && *op.Quantity > *high) return true;
    if (currency && op.CurrencyType != *currency) return true;
    return operation && op.OperationType != *operation;
  });
  return operations;
}

std::string AdminPlayerInfo::ZoneText() {
  const std::string name = engine::LocalTimeZone::DisplayName();
  if (name.size() < 2) return name;
  const std::size_t close = name.find(')');
  return name.substr(1, close == std::string::npos ? std::string::npos : close - 1);
}

void AdminPlayerInfo::OnCurrenciesLog() {
  _listType = ListPrefabType::Currencies;
  RequestCurrenciesLog();
}

void AdminPlayerInfo::OnPlayersLog() {
  _listType = ListPrefabType::Players;
  RequestPlayersLog();
}

void AdminPlayerInfo::OnTransactionsSearch() {
  if (_listType == ListPrefabType::Players) return RequestPlayersLog();
  RequestCurrenciesLog();
}

void AdminPlayerInfo::RequestCurrenciesLog() {
  const auto period = LogPeriod(_transactionsFrom ? _transactionsFrom->text() : std::string(),
                                _transactionsTo ? _transactionsTo->text() : std::string());
  if (!period) {
    engine::Log::Warning("AdminPlayerInfo: the log period is no pair of dd.MM.yyyy dates; nothing was sent");
    return;
  }
  Network::Admin::AdminUserMarketTransactionsRequest request;
  request.UserId = _dto.Id;
  request.StartDate = period->first;
  request.EndDate = period->second;
  engine::Handle<AdminPlayerInfo> self(this);
  AdminGateway::GetCurrenciesLog(request, [self](AdminResult<std::vector<CurrencyOperation>> result) {
    if (!self) return;
    if (result.Unavailable()) return AdminAlerts::Unavailable();
    if (!result.Ok() || !result.value) return;
    self->_currencyOperations = std::move(*result.value);
    self->FilterCurrenciesLog();
  });
}

void AdminPlayerInfo::FilterCurrenciesLog() {
  const auto text = [](const engine::Handle<engine::InputField>& input) {
    return input ? input->text() : std::string();
  };
  const auto chosen = [](const engine::Handle<engine::Dropdown>& choice) {
    return choice ? choice->selectedText() : std::string(kAny);
  };
  // Bounds are read first: one that is no whole number leaves the panel and
  // the list as they were.
  auto filtered = FilterCurrencies(_currencyOperations, text(_filterCurMin), text(_filterCurMax),
                                   chosen(_filterCurType), chosen(_filterCurOpType));
  if (!filtered) {
    engine::Log::Warning("AdminPlayerInfo: a currency filter bound is no whole number; the list stays");
    return;
  }
  if (_transactionsPopup) _transactionsPopup->SetActive(true);
  _listType = ListPrefabType::Currencies;
  _currenciesLog = std::move(*filtered);
  if (_recyclingList) {
    if (_recyclingList->rowTemplate().name() != Admin::AdminCurrenciesLogItemRenderer::Row().name()) {
      _recyclingList->rowTemplate(Admin::AdminCurrenciesLogItemRenderer::Row());
    }
    _recyclingList->RowCount(0);
    _recyclingList->RowCount(static_cast<int>(_currenciesLog.size()));
    _recyclingList->Refresh();
  }
  Put(_transactionsUser, "ЛОГ ВАЛЮТ");
  Put(_transactionsSum, "");
  if (_filterCurrenciesBlock) _filterCurrenciesBlock->SetActive(true);
}

void AdminPlayerInfo::RequestPlayersLog() {
  engine::Handle<AdminPlayerInfo> self(this);
  AdminGateway::GetPlayersLog(_dto.Id, [self](AdminResult<std::vector<PersonOperation>> result) {
    if (!self) return;
    if (result.Unavailable()) return AdminAlerts::Unavailable();
    if (!result.Ok() || !result.value) return;
    if (self->_transactionsPopup) self->_transactionsPopup->SetActive(true);
    self->_playersLog = std::move(*result.value);
    SortNewestFirst(self->_playersLog);
    if (auto& list = self->_recyclingList) {
      if (list->rowTemplate().name() != Admin::AdminPlayerLogItemRenderer::Row().name()) {
        list->rowTemplate(Admin::AdminPlayerLogItemRenderer::Row());
      }
      list->RowCount(0);
      list->RowCount(static_cast<int>(self->_playersLog.size()));
      list->Refresh();
    }
    Put(self->_transactionsUser, "ЛОГ ИГРОКОВ");
    Put(self->_transactionsSum, "");
    if (self->_filterCurrenciesBlock) self->_filterCurrenciesBlock->SetActive(false);
  });
}

void AdminPlayerInfo::OnShowAuthLog() {
  if (_goAuthLog) _goAuthLog->SetActive(true);
  if (_recyclingListAuthLog) _recyclingListAuthLog->RowCount(0);
  engine::Handle<AdminPlayerInfo> self(this);
  AdminGateway::GetAuthLog(_dto.Id, [self](AdminResult<std::vector<AuthItem>> result) {
    if (!self) return;
    if (result.Unavailable()) return AdminAlerts::Unavailable();
    if (!result.Ok() || !result.value) return;
    // The server's order is kept.
    self->_logItems = std::move(*result.value);
    if (self->_recyclingListAuthLog) self->_recyclingListAuthLog->RowCount(static_cast<int>(self->_logItems.size()));
  });
}

void AdminPlayerInfo::FillLogRow(engine::GameObject& row, int index) {
  const auto i = static_cast<std::size_t>(index);
  if (_listType == ListPrefabType::Currencies) {
    auto* item = row.GetComponent<Admin::AdminCurrenciesLogItemRenderer>();
    if (item != nullptr && index >= 0 && i < _currenciesLog.size()) item->SetData(_currenciesLog[i]);
    return;
  }
  auto* item = row.GetComponent<Admin::AdminPlayerLogItemRenderer>();
  if (item != nullptr && index >= 0 && i < _playersLog.size()) item->SetData(_playersLog[i]);
}

void AdminPlayerInfo::FillAuthRow(engine::GameObject& row, int index) {
  auto* item = row.GetComponent<Admin::AdminAuthLogItemRenderer>();
  if (item != nullptr && index >= 0 && static_cast<std::size_t>(index) < _logItems.size()) {
    item->SetData(_logItems[static_cast<std::size_t>(index)]);
  }
}

void AdminPlayerInfo::BuildLogs(engine::GameObject& root, float y) {
  engine::Handle<AdminPlayerInfo> self(this);
  auto currencies = engine::Handle<engine::Button>(Press(root, "_btnCurrenciesLog", "Лог валют", 10, y, 340));
  auto players = engine::Handle<engine::Button>(Press(root, "_btnPlayersLog", "Лог игроков", 360, y, 340));
  auto auth = engine::Handle<engine::Button>(Press(root, "_btnShowAuthLog", "Лог входов", 710, y, 340));
  Bind(currencies, &AdminPlayerInfo::OnCurrenciesLog);
  Bind(players, &AdminPlayerInfo::OnPlayersLog);
  Bind(auth, &AdminPlayerInfo::OnShowAuthLog);

  // The list panel covers the card while it is shown.
  engine::RectTransform* panel = engine::RectTransform::Create("_transactionsPopup", &root);
  panel->Stretch();
  PageWidgets::AddBackground(panel->gameObject(), {0.05f, 0.05f, 0.08f, 1});
  engine::GameObject& p = panel->gameObject();
  _transactionsPopup = &p;
  _transactionsUser = Text(p, "_transactionsUser", 20, 20, 600);
  Press(p, "CloseTransactions", "X", 980, 20, 80)->onClick().AddListener([self] {
    if (self && self->_transactionsPopup) self->_transactionsPopup->SetActive(false);
  });
  _transactionsFrom = Input(p, "_transactionsFrom", 10, 80, 200);
  _transactionsTo = Input(p, "_transactionsTo", 220, 80, 200);
  _transactionsZone = Text(p, "_transactionsZone", 430, 80, 200);
  auto search = engine::Handle<engine::Button>(Press(p, "_transactionsSearch", "Найти", 640, 80, 200));
  Bind(search, &AdminPlayerInfo::OnTransactionsSearch);
  engine::RectTransform* filter = Place(p, "_filterCurrenciesBlock", 0, 140, 1080, kRow);
  _filterCurrenciesBlock = &filter->gameObject();
  engine::GameObject& f = filter->gameObject();
  _filterCurMin = Input(f, "_filterCurMin", 10, 0, 140);
  _filterCurMax = Input(f, "_filterCurMax", 160, 0, 140);
  {
    std::vector<std::string> types;
    for (const auto& entry : EnumNames(Currency{})) types.emplace_back(entry.Name);
    _filterCurType = AdminWidgets::Choice(f, "_filterCurType", 310, 0, 260, ChoiceNames(std::move(types)));
  }
  _filterCurOpType = AdminWidgets::Choice(f, "_filterCurOpType", 580, 0, 200, EnumChoice<CurrencyOperationType>());
  auto apply = engine::Handle<engine::Button>(Press(f, "_filterCurApply", "Фильтр", 790, 0, 200));
  Bind(apply, &AdminPlayerInfo::FilterCurrenciesLog);
  _transactionsSum = Text(p, "_transactionsSum", 10, 200, 1060);
  _recyclingList = LogList(p, "_recyclingList", 260, 1620);
  _recyclingList->rowTemplate(Admin::AdminCurrenciesLogItemRenderer::Row());
  _recyclingList->ItemCallback([self](engine::GameObject& row, int index) {
    if (self) self->FillLogRow(row, index);
  });
  p.SetActive(false);

  engine::RectTransform* authPanel = engine::RectTransform::Create("_goAuthLog", &root);
  authPanel->Stretch();
  PageWidgets::AddBackground(authPanel->gameObject(), {0.05f, 0.05f, 0.08f, 1});
  engine::GameObject& a = authPanel->gameObject();
  _goAuthLog = &a;
  Text(a, "AuthLogTitle", 20, 20, 600)->text("ЛОГ ВХОДОВ");
  Press(a, "CloseAuthLog", "X", 980, 20, 80)->onClick().AddListener([self] {
    if (self && self->_goAuthLog) self->_goAuthLog->SetActive(false);
  });
  _recyclingListAuthLog = LogList(a, "_recyclingListAuthLog", 80, 1800);
  _recyclingListAuthLog->rowTemplate(Admin::AdminAuthLogItemRenderer::Row());
  _recyclingListAuthLog->ItemCallback([self](engine::GameObject& row, int index) {
    if (self) self->FillAuthRow(row, index);
  });
  a.SetActive(false);

  // The period starts at today's local date; the zone names the local offset.
  const std::string today = engine::TextFormat::Format("{0:dd.MM.yyyy}", engine::DateTime::Today()).text;
  _transactionsFrom->text(today);
  _transactionsTo->text(today);
  _transactionsZone->text(ZoneText());
}

namespace {

using JQW::Domain::Models::Enums::Rarity;
using JQW::Domain::Models::Enums::Role;
using RewardType = BrelloqDraskel::Data::Enums::RewardTypeEnum;
using Bus = ZRTools::EventsSystem::EventsManager;

// An enumeration's members in ascending order of their values read as
// unsigned numbers (negative values last).
template <class E>
std::vector<E> UnsignedOrder() {
  std::vector<E> values;
  for (const auto& entry : EnumNames(E{})) values.push_back(entry.Value);
  std::stable_sort(values.begin(), values.end(), [](E a, E b) {
    return static_cast<std::uint32_t>(a) < static_cast<std::uint32_t>(b);
  });
  return values;
}

// The role selector: the four staff roles, then, past the combined Staff,
// the seven field roles.
std::vector<std::string> RoleChoices() {
  const std::vector<Role> roles = UnsignedOrder<Role>();
  std::vector<std::string> names;
  for (std::size_t i = 0; i < roles.size() && i < 12; ++i) {
    if (i != 4) names.push_back(data::json::EnumToString(roles[i]));
  }
  return names;
}

std::vector<std::string> RarityChoices() {
  const std::vector<Rarity> rarities = UnsignedOrder<Rarity>();
  std::vector<std::string> names;
  for (std::size_t i = 0; i < rarities.size() && i < 6; ++i) names.push_back(data::json::EnumToString(rarities[i]));
  return names;
}

std::string RewardText(std::string_view key, bool withArgument) {
  const std::string text = ZRTools::Localization::LocaleManager::Instance().GetText(key);
  if (!withArgument) return text;
  const auto formatted = engine::TextFormat::Format(text, std::string());
  return formatted.ok() ? formatted.text : text;
}

void ShowAddResult(const AdminResult<bool>& result) {
  if (result.Unavailable()) return AdminAlerts::Unavailable();
  if (result.Ok() && result.value.value_or(false)) return AdminAlerts::Show("Игрок успешно добавлен");
  const std::string status = !result.statusName.empty() ? result.statusName : result.response;
  AdminAlerts::Show(engine::TextFormat::Format("Произошла ошибка при добавлении: {0}", status).text);
}

}  // namespace

std::string AdminPlayerInfo::GetRewardDescription(std::int32_t type) {
  switch (static_cast<RewardType>(type)) {
    case RewardType::Achievement: return RewardText("game.main.achievementpopup.title", false);
    case RewardType::ClubEvent: return RewardText("game.main.rewards.trainingupdatereward", false);
    case RewardType::MatchWin: return RewardText("game.main.rewards.matchwinnerreward", true);
    case RewardType::MatchLost: return RewardText("game.main.rewards.matchloosereward", true);
    case RewardType::TournamentWin: return RewardText("game.main.tourney.reward.winner", false);
    case RewardType::TournamentLost: return RewardText("game.main.tournament.reward.loose", true);
    case RewardType::Rating: return RewardText("game.main.rewards.ratingMatches", true);
    case RewardType::VipLevel: return RewardText("game.main.rewards.vipLevelReached", true);
    case RewardType::LeagueBattleBotWin: return RewardText("game.main.rewards.leagueBattle.botN", true);
    case RewardType::LeagueBattlePlace: return RewardText("game.main.rewards.leagueBattle.place", true);
    case RewardType::RegularCups: return RewardText("game.main.rewards.regularka", true);
    case RewardType::RegularCupsWeek: return RewardText("game.main.rewards.regularkaW", true);
    case RewardType::LeagueCallTopLeagues: return RewardText("game.main.rewards.leagueCallsLeague", true);
    case RewardType::LeagueCallTopTeams: return RewardText("game.main.rewards.leagueCallsTeam", true);
    case RewardType::Promocode: return RewardText("jqw.shop.code.gift", true);
    case RewardType::AdminCompensation: return RewardText("game.main.rewards.AdminCompensation", false);
    default: return "ALL";
  }
}

void AdminPlayerInfo::AddPerson() {
  Network::Admin::AdminAddPersonToUserTeamRequest request;
  request.UserId = _dto.Id;
  std::vector<int> skills;
  for (const auto* input : {&_personSkillProfMin, &_personSkillProfMax, &_personSkillOtherMin,
                            &_personSkillOtherMax, &_personPhysForm}) {
    const std::optional<int> value = *input ? ParseWhole((*input)->text()) : std::nullopt;
    if (!value) {
      engine::Log::Warning("AdminPlayerInfo: a skill range is no whole number; no player was added");
      return;
    }
    skills.push_back(*value);
  }
  request.PersonSkillsRange = std::move(skills);
  const auto rarity = _personDropDownRarity ? data::json::EnumTryParse<Rarity>(_personDropDownRarity->selectedText())
                                            : std::nullopt;
  const auto role = _personDropDownRole ? data::json::EnumTryParse<Role>(_personDropDownRole->selectedText())
                                        : std::nullopt;
  if (!rarity || !role) return;
  request.PlayerRarity = rarity;
  request.PlayerRole = role;
  // A study level only for platinum, and only above the selector's first entry.
  if (*rarity == Rarity::Platinum && _personDropDownStars && _personDropDownStars->value() > 0) {
    request.PlayerStudy = _personDropDownStars->value();
  }
  SendAddPerson(request);
}

void AdminPlayerInfo::AddPersonExcellence() {
  const std::optional<int> id = _personExcellenceId ? ParseWhole(_personExcellenceId->text()) : std::nullopt;
  if (!id) {
    engine::Log::Warning("AdminPlayerInfo: the excellence id is no whole number; no player was added");
    return;
  }
  Network::Admin::AdminAddPersonToUserTeamRequest request;
  request.UserId = _dto.Id;
  request.ExcellencePersonId = id;
  SendAddPerson(request);
}

void AdminPlayerInfo::SendAddPerson(const Network::Admin::AdminAddPersonToUserTeamRequest& request) {
  AdminGateway::AddPersonToUser(request, ShowAddResult);
}

void AdminPlayerInfo::GetTutor() {
  engine::Handle<AdminPlayerInfo> self(this);
  AdminGateway::GetTutor(_dto.Id, [self](const AdminResult<TutorialDto>& result) {
    if (!self) return;
    if (result.Unavailable()) return AdminAlerts::Unavailable();
    if (result.Ok() && result.value) self->FillTutor(*result.value);
  });
}

void AdminPlayerInfo::FillTutor(const TutorialDto& tutorial) {
  if (_tutorGo) _tutorGo->SetActive(true);
  for (auto& row : _tutorRows) {
    if (row) engine::Destroy(row.Get());
  }
  _tutorRows.clear();
  if (!_tutorContainer) return;
  std::vector<Network::Data::ResultModels::Dtos::TutorialStepDto> steps;
  if (tutorial.Steps) steps = *tutorial.Steps;
  std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.Type < b.Type; });
  constexpr float kStep = 155;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    engine::Handle<engine::GameObject> row = engine::Instantiate(Admin::AdminTutorialTaskItemRenderer::Row(),
                                                                 _tutorContainer.Get());
    if (!row) continue;
    if (auto* rect = engine::RectTransform::Of(row.Get())) {
      rect->anchorMin({0.5f, 1});
      rect->anchorMax({0.5f, 1});
      rect->pivot({0.5f, 1});
      rect->anchoredPosition({0, -kStep * static_cast<float>(i)});
    }
    if (auto* item = row->GetComponent<Admin::AdminTutorialTaskItemRenderer>()) item->SetData(steps[i]);
    _tutorRows.push_back(row);
  }
  if (auto* content = engine::RectTransform::Of(_tutorContainer.Get())) {
    content->sizeDelta({0, kStep * static_cast<float>(steps.size())});
  }
}

void AdminPlayerInfo::SetTutor(TutorialStepType step) {
  engine::Handle<AdminPlayerInfo> self(this);
  AdminGateway::SetTutorAsComplete(_dto.Id, step, [self](const AdminResult<TutorialDto>& result) {
    if (!self) return;
    if (result.Unavailable()) return AdminAlerts::Unavailable();
    if (result.Ok() && result.value) self->FillTutor(*result.value);
  });
}

void AdminPlayerInfo::ShowRewards() {
  if (_rewardsGo) _rewardsGo->SetActive(true);
  if (_listView) _listView->RowCount(0);
  LoadRewards();
}

void AdminPlayerInfo::LoadRewards() {
  engine::Handle<AdminPlayerInfo> self(this);
  AdminGateway::GetRewardsList(_dto.Id, [self](AdminResult<std::vector<Network::Admin::AdminRewardDto>> result) {
    if (!self) return;
    if (result.Unavailable()) return AdminAlerts::Unavailable();
    if (!result.Ok() || !result.value) return;
    self->_rewards = std::move(*result.value);
    self->FillRewards();
  });
}

void AdminPlayerInfo::FillRewards() {
  const int index = _rwdType ? _rwdType->value() : 0;
  const std::int32_t type = index >= 0 && static_cast<std::size_t>(index) < _rwdTypeValues.size()
                                ? _rwdTypeValues[static_cast<std::size_t>(index)]
                                : -1;
  _rewardsFiltered.clear();
  for (const auto& reward : _rewards) {
    if (type == -1 || static_cast<std::int32_t>(reward.Type) == type) _rewardsFiltered.push_back(reward);
  }
  if (_listView) {
    _listView->RowCount(0);
    _listView->RowCount(static_cast<int>(_rewardsFiltered.size()));
  }
}

void AdminPlayerInfo::NextReward() {
  if (!_rwdType || _rwdType->options().empty()) return;
  const int count = static_cast<int>(_rwdType->options().size());
  // The change of value refilters.
  _rwdType->value((_rwdType->value() + 1) % count);
}

void AdminPlayerInfo::FillRewardRow(engine::GameObject& row, int index) {
  auto* item = row.GetComponent<Renderers::RewardItemRenderer>();
  if (item != nullptr && index >= 0 && static_cast<std::size_t>(index) < _rewardsFiltered.size()) {
    item->SetModelAdmin(_rewardsFiltered[static_cast<std::size_t>(index)]);
    // Another user's reward is not the administrator's to take: the rewards
    // page would take it with the administrator's own session.
    if (item->takeButton) item->takeButton->interactable(false);
  }
}

void AdminPlayerInfo::OnShowFuss() {
  if (_fussParent) _fussParent->SetActive(true);
  if (!_questInfoPopup && _fussParent) {
    static const engine::Template view("Admin/QuestInfoPopup", Tamvire::Game::Popups::QuestInfoPopup::Build);
    engine::Handle<engine::GameObject> object = engine::Instantiate(view, _fussParent.Get());
    if (object) {
      _questInfoPopup = object->GetComponent<Tamvire::Game::Popups::QuestInfoPopup>();
      // The card shows the view's season-pass tab only.
      if (_questInfoPopup) {
        if (_questInfoPopup->_goFuss) _questInfoPopup->_goFuss->SetActive(true);
        if (_questInfoPopup->_goQuest) _questInfoPopup->_goQuest->SetActive(false);
      }
    }
    // The parent's own close button stays above the view.
    if (engine::GameObject* close = _fussParent->Find("CloseFuss")) close->SetAsLastSibling();
  }
  auto* root = GameRoot::Instance();
  auto* fuss = root != nullptr ? root->GetController<Controllers::FussController>() : nullptr;
  const bool needMeta = fuss == nullptr || !fuss->Steps || fuss->Steps->empty();
  engine::Handle<AdminPlayerInfo> self(this);
  AdminGateway::GetFuss(_dto.Id, needMeta, [self](AdminResult<Network::Data::ResultModels::Dtos::UserFussDto> result) {
    if (!self) return;
    if (result.Unavailable()) return AdminAlerts::Unavailable();
    if (!result.Ok() || !result.value) return;
    auto* root = GameRoot::Instance();
    auto* fuss = root != nullptr ? root->GetController<Controllers::FussController>() : nullptr;
    // The step table is the same for every user, so the controller may take
    // it; the user's track stays the card's own.
    if (fuss != nullptr && result.value->Steps && !result.value->Steps->empty()) fuss->Steps = result.value->Steps;
    self->_fussTrack = std::make_shared<Network::Data::ResultModels::Dtos::UserFussDto>(std::move(*result.value));
    if (self->_questInfoPopup) self->_questInfoPopup->SetAdminData(self->_fussTrack);
  });
}

void AdminPlayerInfo::Dispose() {
  if (_listening) Bus::Instance().Remove(Admin::AdminTutorialTaskItemRenderer::SetTutorEvent, this, &AdminPlayerInfo::SetTutor);
  _listening = false;
  BasePopup::Dispose();
}

void AdminPlayerInfo::BuildGrants(engine::GameObject& root, float y) {
  engine::Handle<AdminPlayerInfo> self(this);
  _personSkillProfMin = Input(root, "_personSkillProfMin", 10, y, 200);
  _personSkillProfMax = Input(root, "_personSkillProfMax", 220, y, 200);
  _personSkillOtherMin = Input(root, "_personSkillOtherMin", 430, y, 200);
  _personSkillOtherMax = Input(root, "_personSkillOtherMax", 640, y, 200);
  _personPhysForm = Input(root, "_personPhysForm", 850, y, 200);
  y += kRow;
  _personDropDownRole = AdminWidgets::Choice(root, "_personDropDownRole", 10, y, 330, RoleChoices());
  _personDropDownRarity = AdminWidgets::Choice(root, "_personDropDownRarity", 350, y, 230, RarityChoices());
  std::vector<std::string> stars;
  for (int i = 0; i <= 15; ++i) stars.push_back(std::to_string(i));
  _personDropDownStars = AdminWidgets::Choice(root, "_personDropDownStars", 590, y, 120, stars);
  auto add = engine::Handle<engine::Button>(Press(root, "_personAddBtn", "+ Игрок", 720, y, 330));
  Bind(add, &AdminPlayerInfo::AddPerson);
  y += kRow;
  _personExcellenceId = Input(root, "_personExcellenceId", 10, y, 330);
  auto addExcellence =
      engine::Handle<engine::Button>(Press(root, "_personAddExcellenceBtn", "+ Превосходство", 350, y, 360));
  Bind(addExcellence, &AdminPlayerInfo::AddPersonExcellence);
  y += kRow;
  auto showTutor = engine::Handle<engine::Button>(Press(root, "_btnShowTutor", "Чеклист", 10, y, 340));
  auto showRewards = engine::Handle<engine::Button>(Press(root, "_showRewards", "Награды", 360, y, 340));
  auto showFuss = engine::Handle<engine::Button>(Press(root, "_showFuss", "Лихорадка", 710, y, 340));
  Bind(showTutor, &AdminPlayerInfo::GetTutor);
  Bind(showRewards, &AdminPlayerInfo::ShowRewards);
  Bind(showFuss, &AdminPlayerInfo::OnShowFuss);

  // The season-pass view's parent covers the card while it is shown.
  engine::RectTransform* fussParent = engine::RectTransform::Create("_fussParent", &root);
  fussParent->Stretch();
  PageWidgets::AddBackground(fussParent->gameObject(), {0.05f, 0.05f, 0.08f, 1});
  _fussParent = &fussParent->gameObject();
  Press(fussParent->gameObject(), "CloseFuss", "X", 980, 20, 80)->onClick().AddListener([self] {
    if (self && self->_fussParent) self->_fussParent->SetActive(false);
  });
  fussParent->gameObject().SetActive(false);

  // The checklist panel covers the card while it is shown.
  engine::RectTransform* tutor = engine::RectTransform::Create("_tutorGo", &root);
  tutor->Stretch();
  PageWidgets::AddBackground(tutor->gameObject(), {0.05f, 0.05f, 0.08f, 1});
  engine::GameObject& t = tutor->gameObject();
  _tutorGo = &t;
  Text(t, "TutorTitle", 20, 20, 600)->text("ЧЕКЛИСТ");
  Press(t, "CloseTutor", "X", 980, 20, 80)->onClick().AddListener([self] {
    if (self && self->_tutorGo) self->_tutorGo->SetActive(false);
  });
  {
    engine::RectTransform* view = Place(t, "TutorView", 10, 80, 1060, 1820);
    view->gameObject().AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    scroll->horizontal(false);
    engine::RectTransform* content = engine::RectTransform::Create("_tutorContainer", &view->gameObject());
    content->anchorMin({0, 1});
    content->anchorMax({1, 1});
    content->pivot({0.5f, 1});
    content->sizeDelta({0, 0});
    scroll->content(content);
    scroll->viewport(view);
    _tutorContainer = &content->gameObject();
  }
  t.SetActive(false);

  engine::RectTransform* rewards = engine::RectTransform::Create("_rewardsGo", &root);
  rewards->Stretch();
  PageWidgets::AddBackground(rewards->gameObject(), {0.05f, 0.05f, 0.08f, 1});
  engine::GameObject& r = rewards->gameObject();
  _rewardsGo = &r;
  Press(r, "CloseRewards", "X", 980, 20, 80)->onClick().AddListener([self] {
    if (self && self->_rewardsGo) self->_rewardsGo->SetActive(false);
  });
  _rwdTypeValues.push_back(-1);
  for (RewardType type : UnsignedOrder<RewardType>()) _rwdTypeValues.push_back(static_cast<std::int32_t>(type));
  std::vector<std::string> options;
  for (std::int32_t type : _rwdTypeValues) options.push_back(GetRewardDescription(type));
  _rwdType = AdminWidgets::Choice(r, "_rwdType", 10, 20, 500, options);
  _rwdType->onValueChanged().AddListener([self](int) {
    if (self) self->FillRewards();
  });
  auto find = engine::Handle<engine::Button>(Press(r, "_rwdFind", "Найти", 520, 20, 200));
  auto next = engine::Handle<engine::Button>(Press(r, "_rwdNext", ">>", 730, 20, 200));
  Bind(find, &AdminPlayerInfo::FillRewards);
  Bind(next, &AdminPlayerInfo::NextReward);
  _listView = LogList(r, "_listView", 80, 1820);
  _listView->rowHeight(RewardsStyle::RewardRowHeight);
  _listView->rowTemplate(engine::Template("Admin/RewardRow", Renderers::RewardItemRenderer::Build));
  _listView->ItemCallback([self](engine::GameObject& row, int index) {
    if (self) self->FillRewardRow(row, index);
  });
  r.SetActive(false);

  Bus::Instance().Add(Admin::AdminTutorialTaskItemRenderer::SetTutorEvent, this, &AdminPlayerInfo::SetTutor);
  _listening = true;
}

void AdminPlayerInfo::Bind(engine::Handle<engine::Button>& button, void (AdminPlayerInfo::*handler)()) {
  if (!button) return;
  engine::Handle<AdminPlayerInfo> self(this);
  button->onClick().AddListener([self, handler] {
    if (self) ((*self).*handler)();
  });
}

void AdminPlayerInfo::Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->Stretch();
  PageWidgets::AddBackground(root, {0.07f, 0.07f, 0.1f, 0.98f});
  auto* card = root.AddComponent<AdminPlayerInfo>();
  Instance = card;
  engine::Handle<AdminPlayerInfo> self(card);

  card->_name = Text(root, "_name", 20, 20, 1040);
  card->_id = Text(root, "_id", 20, 70, 700);
  card->_email = Text(root, "_email", 20, 120, 700);
  Press(root, "Close", "X", 980, 70, 80)->onClick().AddListener([self] {
    if (self) self->HidePopup();
  });

  struct Spec {
    std::string_view value, input, add, set;
    std::int32_t Request::*field;
  };
  static constexpr Spec specs[] = {
      {"_money", "_moneyInput", "_btnAddMoney", "_btnSetMoney", &Request::Money},
      {"_gold", "_goldInput", "_btnAddGold", "_btnSetGold", &Request::Gold},
      {"_lc", "_lcInput", "_btnAddLC", "_btnSetLC", &Request::LeagueCurrency},
      {"_soloTokens", "_soloTokensInput", "_btnAddSoloT", "_btnSetSoloT", &Request::SoloTokens},
      {"_cityCur", "_cityCurInput", "_btnAddCityCur", "_btnSetCityCur", &Request::CityCurrency},
      {"_cityOlymp", "_cityOlympInput", "_btnAddCityOlymp", "_btnSetCityOlymp", &Request::CityOlympTokens},
      {"_cityFans", "_cityFansInput", "_btnAddCityFans", "_btnSetCityFans", &Request::CityFans},
      {"_cityTokens", "_cityTokensInput", "_btnAddCityTokens", "_btnSetCityTokens", &Request::CityTokens},
      {"_cityVouchers", "_cityVouchersInput", "_btnAddCityVouchers", "", &Request::CityVouchers},
      {"_expValue", "_expInput", "_btnAddExp", "", &Request::Exp},
      {"_expValue2", "_expInput2", "_btnAddExp2", "", &Request::Exp2},
      {"_material", "_materialInput", "_btnAddMaterial", "_btnSetMaterial", &Request::PartyMaterial},
      {"_careerCurVal", "_careerCur", "_careerCurAdd", "_careerCurSet", &Request::CareerCurrency},
      {"_careerUniVal", "_careerUni", "_careerUniAdd", "_careerUniSet", &Request::CareerUniversal},
      {"_career1Val", "_career1", "_career1Add", "_career1Set", &Request::CareerBranch1},
      {"_career2Val", "_career2", "_career2Add", "_career2Set", &Request::CareerBranch2},
      {"_career3Val", "_career3", "_career3Add", "_career3Set", &Request::CareerBranch3},
      {"_career4Val", "_career4", "_career4Add", "_career4Set", &Request::CareerBranch4},
      {"_career5Val", "_career5", "_career5Add", "_career5Set", &Request::CareerBranch5},
  };
  float y = 180;
  for (std::size_t i = 0; i < std::size(specs); ++i) {
    const Spec& s = specs[i];
    const float x = i % 2 == 0 ? 10 : 550;
    if (i % 2 == 0 && i != 0) y += kRow;
    Balance balance{s.value, s.field, !s.set.empty(), {}, {}, {}, {}};
    balance.value = Text(root, std::string(s.value), x, y, 230);
    balance.input = Input(root, std::string(s.input), x + 235, y, 130);
    balance.add = Press(root, std::string(s.add), "+", x + 370, y, 75);
    if (!s.set.empty()) balance.set = Press(root, std::string(s.set), "=", x + 450, y, 75);
    card->_balances.push_back(balance);
  }
  for (std::size_t i = 0; i < card->_balances.size(); ++i) {
    Balance& balance = card->_balances[i];
    for (const bool isAdd : {true, false}) {
      engine::Handle<engine::Button>& button = isAdd ? balance.add : balance.set;
      if (!button) continue;
      button->onClick().AddListener([self, i, isAdd] {
        if (self) self->ChangeBalance(i, isAdd);
      });
    }
  }
  y += kRow;
  card->_cityVouchersUsed = Text(root, "_cityVouchersUsed", 550, y, 230);

  y += kRow + 10;
  card->_rushPoints = Text(root, "_rushPoints", 10, y, 200);
  card->_rushAddInp = Input(root, "_rushAddInp", 215, y, 180);
  auto rushAdd = engine::Handle<engine::Button>(Press(root, "_rushAdd", "+", 400, y, 100));
  card->_partyPoints = Text(root, "_partyPoints", 550, y, 200);
  card->_partyAddInp = Input(root, "_partyAddInp", 755, y, 180);
  auto partyAdd = engine::Handle<engine::Button>(Press(root, "_partyAdd", "+", 940, y, 100));
  y += kRow;
  card->_s3x3Points = Text(root, "_s3x3Points", 10, y, 200);
  card->_s3x3AddInp = Input(root, "_s3x3AddInp", 215, y, 180);
  auto s3x3Add = engine::Handle<engine::Button>(Press(root, "_s3x3Add", "+", 400, y, 100));
  rushAdd->onClick().AddListener([self] {
    if (self) self->AddPoints(1, self->_rushAddInp);
  });
  partyAdd->onClick().AddListener([self] {
    if (self) self->AddPoints(2, self->_partyAddInp);
  });
  s3x3Add->onClick().AddListener([self] {
    if (self) self->AddPoints(3, self->_s3x3AddInp);
  });

  y += kRow + 10;
  for (std::size_t i = 0; i < card->_premiums.size(); ++i) {
    card->_premiums[i] = Text(root, "_premium" + std::to_string(i), 10 + 178 * static_cast<float>(i), y, 170, 90);
    // Two lines each ("Большой прем", then its state) in a narrow column.
    if (engine::Label* label = card->_premiums[i].Get()) AdminWidgets::ShrinkToFit(*label);
  }
  y += 100;
  card->_vip = Text(root, "_vip", 10, y, 400);
  card->_vipAddInp = Input(root, "_vipAddInp", 415, y, 180);
  auto vipAdd = engine::Handle<engine::Button>(Press(root, "_vipAdd", "+ VIP", 600, y, 150));
  auto vipFix = engine::Handle<engine::Button>(Press(root, "_vipFix", "Fix VIP", 760, y, 150));
  card->Bind(vipAdd, &AdminPlayerInfo::OnVipAdd);
  card->Bind(vipFix, &AdminPlayerInfo::OnVipFix);

  y += kRow;
  card->_banText = Text(root, "_banText", 10, y, 400, 2 * kRow - 6);
  card->_banInput = Input(root, "_banInput", 415, y, 180);
  auto ban = engine::Handle<engine::Button>(Press(root, "_banButton", "Бан", 600, y, 150));
  card->Bind(ban, &AdminPlayerInfo::OnBan);

  y += 2 * kRow;
  auto showVerify = engine::Handle<engine::Button>(Press(root, "_btnVerification", "Ник", 10, y, 250));
  auto unVerify = engine::Handle<engine::Button>(Press(root, "_unVerifyButton", "Снять ник", 270, y, 250));
  card->Bind(showVerify, &AdminPlayerInfo::OnShowVerification);
  card->Bind(unVerify, &AdminPlayerInfo::OnUnVerify);
  engine::RectTransform* block = Place(root, "_verifyBlock", 540, y, 520, kRow);
  card->_verifyBlock = &block->gameObject();
  card->_verifyInput = Input(block->gameObject(), "_verifyInput", 0, 0, 340);
  auto verify = engine::Handle<engine::Button>(Press(block->gameObject(), "_verifybutton", "OK", 350, 0, 150));
  card->Bind(verify, &AdminPlayerInfo::OnVerify);
  block->gameObject().SetActive(false);

  y += kRow + 10;
  struct Action {
    std::string_view name, label;
    void (AdminPlayerInfo::*handler)();
  };
  static constexpr Action actions[] = {
      {"_btnPromoStats", "Промокоды", &AdminPlayerInfo::OnPromoStats},
      {"_btnGetAuthToken", "Токен", &AdminPlayerInfo::OnAuthToken},
      {"_btnFixRushDouble", "Fix rush", &AdminPlayerInfo::OnFixRushDouble},
      {"_btnFixTeam", "Fix team", &AdminPlayerInfo::OnFixTeam},
      {"_breakQueueMatches", "Сброс матчи", &AdminPlayerInfo::OnBreakQueueMatches},
      {"_breakQueueCups", "Сброс кубки", &AdminPlayerInfo::OnBreakQueueCups},
  };
  for (std::size_t i = 0; i < std::size(actions); ++i) {
    const float x = 10 + 350 * static_cast<float>(i % 3);
    if (i == 3) y += kRow;
    auto button = engine::Handle<engine::Button>(Press(root, std::string(actions[i].name), actions[i].label, x, y, 340));
    card->Bind(button, actions[i].handler);
  }
  y += kRow + 10;
  card->_personExcellenceGained = Text(root, "_personExcellenceGained", 10, y, 1060);
  y += kRow + 10;
  card->BuildLogs(root, y);
  y += kRow;
  card->BuildGrants(root, y);
}

}  // namespace Tamvire::Game::Views::Popups
