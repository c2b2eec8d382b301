#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/admin/AdminCompensationRequest.h"
#include "data/records/admin/AdminPromocodeRecords.h"
#include "data/records/admin/AdminSearchUserDto.h"
#include "common/renderers/RatingItemRenderer.h"
#include "engine/core/Handle.h"
#include "engine/types/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "shell/popups/BasePopup.h"

namespace Tamvire::Game::Views::Popups {

// The administrator's panel: players in the hub, user and party search
// (rows that open the admin player card or the party rename), the
// maintenance switch, the event starts, the top lists, the server settings
// and the compensation. Every call goes through the AdminGateway.
class AdminPanel final : public Tamvire::Game::Popups::BasePopup {
 public:
  using Dto = Network::Admin::AdminSearchUserDto;

  static constexpr std::string_view MaintenanceEvent = "maintenance";
  // The resource text the settings input starts with.
  static constexpr std::string_view SettingsResource = "admin/game";
  static constexpr int TopCount = 14;
  static constexpr std::size_t SearchRows = 8;
  static constexpr std::size_t PartyRows = 5;

  static AdminPanel* Instance;

  // "dd.MM.yyyy HH:mm" in the device's time zone, as UTC; nothing when the
  // text is not in that form.
  static std::optional<engine::DateTime> ParseLocal(std::string_view text);
  // The compensation of the form: amounts absent when they are no whole
  // number, dates absent only when empty. A non-empty date that does not
  // parse refuses the whole request (the reason in `error`).
  std::optional<Network::Admin::AdminCompensationRequest> PrepareData(bool justCount, std::string& error) const;

  // The money-and-gold code of the form: money and gold 0 and the period 1
  // when no whole number; nothing when a date does not parse.
  std::optional<Network::Admin::AdminCreatePromocodeRequest> PromoRequest() const;

  void Search(bool party);
  void SearchByIdInner(const Dto& dto);
  void ShowRenameParty(const Dto& dto);
  void LabelMaintenance();

  static void Build(engine::GameObject& root);

  engine::Handle<engine::Label> _usersCount, _renameId, _maintenanceLabel, _compZone;
  engine::Handle<engine::InputField> _teamName, _renameInput, _json, _compGold, _compMoney, _compFrom, _compTo;
  engine::Handle<engine::InputField> _pcName, _pcCode, _pcMoney, _pcGold, _pcDur, _pcFrom, _pcTo;
  engine::Handle<engine::Label> _pcZone;
  engine::Handle<engine::GameObject> _lookUpGo, _blockRename;
  engine::Handle<engine::Button> _renameBtn, _btnStartRush, _btnStartSeason, _btnStart3X3, _btnStartFuss;
  std::vector<engine::Handle<engine::Button>> _rows;
  // The party members as the shared rating rows, in admin mode.
  std::vector<engine::Handle<Renderers::RatingItemRenderer>> _partyMembers;

 protected:
  void Start() override;
  void Dispose() override;

 private:
  void ShowResults(const std::vector<Dto>& results, bool party);
  void OnMaintenance();
  void Compensation(bool justCount);
  void CreatePromoCode();
  void PromoStats();
  // Today 00:00 to 23:59 and the zone for the date fields.
  void ClearPromoCodes();

  std::vector<Dto> _results;
  bool _resultsAreParties = false;
  bool _listening = false;
  bool _started = false;
};

}  // namespace Tamvire::Game::Views::Popups
