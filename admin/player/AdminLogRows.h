#pragma once

#include <string>

#include "data/records/admin/AdminLogRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Views::Admin {

// A row of the admin player card's currency log: amount (and the balance
// after it), subject, balance type, origin, operation type and date, with
// the type, origin and operation coloured.
class AdminCurrenciesLogItemRenderer final : public engine::Component {
 public:
  using Dto = Network::Admin::AdminCurrencyOperationDto;

  static const engine::Template& Row();
  static std::string QuantityText(const Dto& dto);
  static engine::Color TypeColor(const Dto& dto);
  static engine::Color OriginColor(const Dto& dto);
  static engine::Color OperationColor(const Dto& dto);

  void SetData(const Dto& dto);

  engine::Handle<engine::Label> _quantity, _subject, _type, _origin, _opType, _date;
};

// A row of the player-card log: operation id, role, date, operation, rarity
// and either the study level reached or where the card came from.
class AdminPlayerLogItemRenderer final : public engine::Component {
 public:
  using Dto = Network::Admin::AdminPersonOperationDto;

  static const engine::Template& Row();
  static std::string SourceText(const Dto& dto);

  void SetData(const Dto& dto);

  engine::Handle<engine::Label> _date, _id, _role, _personId, _type, _source;
};

// A row of the sign-in log: time, how, the device and the address as
// received, on a background of the sign-in kind's colour.
class AdminAuthLogItemRenderer final : public engine::Component {
 public:
  using Dto = Network::Admin::AuthLogItem;

  static const engine::Template& Row();
  static engine::Color BackColor(Dto::Type type);

  void SetData(const Dto& dto);

  engine::Handle<engine::Image> _back;
  engine::Handle<engine::Label> _time, _loginType, _deviceOS, _deviceName, _ip, _param;
};

// A log date: UTC shown in local time in the culture's general form; empty
// when the record has none.
std::string LogDateText(const std::optional<engine::DateTime>& utc);

}  // namespace Tamvire::Game::Views::Admin
