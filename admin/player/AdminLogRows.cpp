#include "admin/player/AdminLogRows.h"

#include "admin/AdminWidgets.h"
#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "shell/settings/UISettings.h"

namespace Tamvire::Game::Views::Admin {

namespace {

using Network::Admin::CurrencyOperationOrigin;
using Network::Admin::CurrencyOperationType;
using Currency = Network::Data::DataModels::Party::CurrencyType;

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr float kHeight = 50;

void Put(const engine::Handle<engine::Label>& label, const std::string& text) {
  if (label) label->text(text);
}
void Paint(const engine::Handle<engine::Label>& label, engine::Color color) {
  if (label) label->color(color);
}

engine::RectTransform* RowRoot(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->anchorMin({0, 1});
  rect->anchorMax({1, 1});
  rect->pivot({0.5f, 1});
  rect->sizeDelta({0, kHeight});
  return rect;
}

// A number as the log shows it (no trailing zeros).
std::string Amount(double value) { return engine::TextFormat::Format("{0}", value).text; }

}  // namespace

std::string LogDateText(const std::optional<engine::DateTime>& utc) {
  if (!utc) return {};
  return engine::TextFormat::Format("{0:G}", utc->ToLocalTime()).text;
}

const engine::Template& AdminCurrenciesLogItemRenderer::Row() {
  static const engine::Template row("Admin/CurrenciesLogRow", [](engine::GameObject& root) {
    RowRoot(root);
    auto* item = root.AddComponent<AdminCurrenciesLogItemRenderer>();
    item->_quantity = AdminWidgets::Text(root, "_quantity", 0, 0, 200, kHeight);
    item->_subject = AdminWidgets::Text(root, "_subject", 205, 0, 240, kHeight);
    item->_type = AdminWidgets::Text(root, "_type", 450, 0, 150, kHeight);
    item->_origin = AdminWidgets::Text(root, "_origin", 605, 0, 80, kHeight);
    item->_opType = AdminWidgets::Text(root, "_opType", 690, 0, 110, kHeight);
    item->_date = AdminWidgets::Text(root, "_date", 805, 0, 255, kHeight);
  });
  return row;
}

std::string AdminCurrenciesLogItemRenderer::QuantityText(const Dto& dto) {
  const std::string quantity = dto.Quantity ? Amount(*dto.Quantity) : std::string();
  if (dto.ActualValue) return quantity + " <b>(" + Amount(*dto.ActualValue) + ")</b>";
  return quantity;
}

engine::Color AdminCurrenciesLogItemRenderer::TypeColor(const Dto& dto) {
  switch (dto.CurrencyType) {
    case Currency::Money: return UISettings::GreenTextColor.ToColor();
    case Currency::Gold: return UISettings::YellowTextColor.ToColor();
    case Currency::League: return UISettings::OrangeTextColor.ToColor();
    default: return kWhite;
  }
}

engine::Color AdminCurrenciesLogItemRenderer::OriginColor(const Dto& dto) {
  return dto.OperationOrigin == CurrencyOperationOrigin::Admin ? engine::Color{1, 0, 0, 1} : kWhite;
}

engine::Color AdminCurrenciesLogItemRenderer::OperationColor(const Dto& dto) {
  switch (dto.OperationType) {
    case CurrencyOperationType::Income: return UISettings::GreenTextColor.ToColor();
    case CurrencyOperationType::Outcome: return UISettings::redBonusColot.ToColor();
    case CurrencyOperationType::Set: return UISettings::YellowTextColor.ToColor();
    default: return kWhite;
  }
}

void AdminCurrenciesLogItemRenderer::SetData(const Dto& dto) {
  Put(_quantity, QuantityText(dto));
  Put(_subject, dto.Subject ? data::json::EnumToString(*dto.Subject) : std::string());
  Put(_type, data::json::EnumToString(dto.CurrencyType));
  Put(_origin, data::json::EnumToString(dto.OperationOrigin));
  Put(_opType, data::json::EnumToString(dto.OperationType));
  Put(_date, LogDateText(dto.OperationDate));
  Paint(_origin, OriginColor(dto));
  Paint(_type, TypeColor(dto));
  Paint(_opType, OperationColor(dto));
}

const engine::Template& AdminPlayerLogItemRenderer::Row() {
  static const engine::Template row("Admin/PlayerLogRow", [](engine::GameObject& root) {
    RowRoot(root);
    auto* item = root.AddComponent<AdminPlayerLogItemRenderer>();
    item->_id = AdminWidgets::Text(root, "_id", 0, 0, 110, kHeight);
    item->_role = AdminWidgets::Text(root, "_role", 115, 0, 200, kHeight);
    item->_personId = AdminWidgets::Text(root, "_personId", 320, 0, 120, kHeight);
    item->_type = AdminWidgets::Text(root, "_type", 445, 0, 220, kHeight);
    item->_source = AdminWidgets::Text(root, "_source", 670, 0, 150, kHeight);
    item->_date = AdminWidgets::Text(root, "_date", 825, 0, 235, kHeight);
  });
  return row;
}

std::string AdminPlayerLogItemRenderer::SourceText(const Dto& dto) {
  if (dto.StudyProp) return engine::TextFormat::Format("S => {0}", *dto.StudyProp).text;
  return dto.PersonCardOrigin ? data::json::EnumToString(*dto.PersonCardOrigin) : std::string();
}

void AdminPlayerLogItemRenderer::SetData(const Dto& dto) {
  Put(_id, std::to_string(dto.Id));
  Put(_role, data::json::EnumToString(dto.Role));
  Put(_date, LogDateText(dto.OperationDate));
  Put(_type, data::json::EnumToString(dto.OperationType));
  Put(_personId, data::json::EnumToString(dto.Rarity));
  Put(_source, SourceText(dto));
}

const engine::Template& AdminAuthLogItemRenderer::Row() {
  static const engine::Template row("Admin/AuthLogRow", [](engine::GameObject& root) {
    RowRoot(root);
    auto* item = root.AddComponent<AdminAuthLogItemRenderer>();
    item->_back = root.AddComponent<engine::Image>();
    item->_time = AdminWidgets::Text(root, "_time", 0, 0, 235, kHeight);
    item->_loginType = AdminWidgets::Text(root, "_loginType", 240, 0, 140, kHeight);
    item->_deviceOS = AdminWidgets::Text(root, "_deviceOS", 385, 0, 150, kHeight);
    item->_deviceName = AdminWidgets::Text(root, "_deviceName", 540, 0, 200, kHeight);
    item->_ip = AdminWidgets::Text(root, "_ip", 745, 0, 170, kHeight);
    item->_param = AdminWidgets::Text(root, "_param", 920, 0, 140, kHeight);
  });
  return row;
}

engine::Color AdminAuthLogItemRenderer::BackColor(Dto::Type type) {
  switch (type) {
    case Dto::Type::Device: return UISettings::lowerPlayerBackgroundColor.ToColor();
    case Dto::Type::Password: return UISettings::masterPlayerBackgroundColor.ToColor();
    case Dto::Type::External: return UISettings::legendPlayerBackgroundColor.ToColor();
    case Dto::Type::CreateMeta: return UISettings::LeagueNameColor.ToColor();
  }
  // A kind the client does not know keeps the plain background.
  return UISettings::lowerPlayerBackgroundColor.ToColor();
}

void AdminAuthLogItemRenderer::SetData(const Dto& dto) {
  Put(_time, LogDateText(dto.Time));
  Put(_loginType, data::json::EnumToString(dto.LoginType));
  // The device's own texts: shown as received, never as markup.
  Put(_deviceOS, engine::EscapeRichText(dto.DeviceOS));
  Put(_deviceName, engine::EscapeRichText(dto.DeviceName));
  Put(_ip, engine::EscapeRichText(dto.Ip));
  Put(_param, engine::EscapeRichText(dto.Param));
  if (_back) _back->color(BackColor(dto.LoginType));
}

}  // namespace Tamvire::Game::Views::Admin
