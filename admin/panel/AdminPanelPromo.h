#pragma once

#include <optional>
#include <string>

#include "data/records/admin/AdminPromocodeRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace Tamvire::Game::Views::Popups {

// The admin panel's reward promo-code form: a code that grants one reward
// kind (a player card of a rarity, or an amount of a balance), optionally
// for new teams only, in a local "dd.MM.yyyy HH:mm" period sent as UTC; and
// the statistics of a reward code. Both go through the AdminGateway.
class AdminPanelPromo final : public engine::Component {
 public:
  using Request = Network::Admin::CreateRewardPromocodeRequest;
  using Stats = Network::Admin::AdminPromocodeUsageStatisticsDto;

  static AdminPanelPromo* Instance;

  // Builds the form under `parent` from (x 10, y).
  static AdminPanelPromo* Build(engine::GameObject& parent, float y);

  // The request the form holds; nothing when a date or the amount cannot be read.
  std::optional<Request> PrepareRequest() const;
  // The statistics alert's lines.
  static std::string StatsText(const Stats& stats);

  void ClearPromoCodes();
  void OnTypeChanged(int index);
  void CreatePromoCode();
  void PromoStats();

  engine::Handle<engine::InputField> _pcCode, _pcAmount, _pcFrom, _pcTo;
  engine::Handle<engine::Label> _pcZone;
  engine::Handle<engine::Dropdown> _pcDropDown, _pcDropDownRarity, _pcDropDownStars;
  engine::Handle<engine::Toggle> _pcOnlyNewTeams, _forceWrite;
  engine::Handle<engine::Image> _icon;

 protected:
  void Awake() override;
};

}  // namespace Tamvire::Game::Views::Popups
