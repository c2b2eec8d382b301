#include "admin/player/AdminPlayerInfo.h"

#include <any>
#include <charconv>
#include <utility>

#include "admin/AdminWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/platform/Clipboard.h"
#include "engine/text/TextFormat.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "game/admin/AdminAlerts.h"
#include "game/admin/AdminGateway.h"
#include "shell/pages/PageWidgets.h"
#include "shell/session/GameData.h"
#include "team/cards/CardRules.h"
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
  const auto* dto = std::any_cast<Dto>(&GetData());
  if (dto == nullptr) {
    engine::Log::Warning("AdminPlayerInfo: no user record; nothing shown");
    return;
  }
  _dto = *dto;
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
}

}  // namespace Tamvire::Game::Views::Popups
