#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/admin/AdminChangeCurrencyRequest.h"
#include "data/records/admin/AdminSearchUserDto.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "shell/popups/BasePopup.h"

namespace Tamvire::Game::Views::Popups {

// The administrator's card of one user (an AdminSearchUserDto as the popup's
// data): the balances with their add and set buttons, event points, VIP,
// the ban, the verified nickname, the promo codes, the sign-in token, the
// repairs and the queue resets. Every call goes through the AdminGateway.
class AdminPlayerInfo final : public Tamvire::Game::Popups::BasePopup {
 public:
  using Dto = Network::Admin::AdminSearchUserDto;
  using Request = Network::Admin::AdminChangeCurrencyRequest;

  // One balance: its shown text, input, add and (most) set buttons, and the
  // request field the buttons change.
  struct Balance {
    std::string_view name;
    std::int32_t Request::*field;
    bool settable;
    engine::Handle<engine::Label> value;
    engine::Handle<engine::InputField> input;
    engine::Handle<engine::Button> add;
    engine::Handle<engine::Button> set;
  };

  // The card that was created last.
  static AdminPlayerInfo* Instance;

  // "{0}/{1} ({2})": the experience toward the next level, what that level
  // needs and the levels reached, by the team page's captain rule.
  static std::string CaptainLevelText(int experience, int maxLevel, int first, int step, double percent);
  // The team name (escaped) and the nickname in green brackets when there is one.
  static std::string NameText(const Dto& dto);
  // A whole number as the inputs take it (surrounding blanks allowed), or nothing.
  static std::optional<int> ParseWhole(std::string_view text);

  const Dto& Record() const { return _dto; }
  const std::vector<Balance>& Balances() const { return _balances; }

  // Builds a request that changes only `balance` by the text of its input;
  // nothing when the text is no whole number.
  std::optional<Request> BalanceRequest(const Balance& balance, bool isAdd) const;

  void Fill();
  void FillPoints();
  void FillPremiums();
  void FillVip();
  // Asks for the record again; on success it becomes the popup's data.
  void UpdateDto();

  static void Build(engine::GameObject& root);

  engine::Handle<engine::Label> _name, _id, _email, _cityVouchersUsed, _personExcellenceGained;
  engine::Handle<engine::Label> _rushPoints, _partyPoints, _s3x3Points, _vip, _banText;
  std::array<engine::Handle<engine::Label>, 6> _premiums;
  engine::Handle<engine::InputField> _rushAddInp, _partyAddInp, _s3x3AddInp, _vipAddInp, _banInput, _verifyInput;
  engine::Handle<engine::GameObject> _verifyBlock;

 protected:
  void UpdateData() override;

 private:
  void Bind(engine::Handle<engine::Button>& button, void (AdminPlayerInfo::*handler)());
  void ChangeBalance(std::size_t index, bool isAdd);
  void AddPoints(int mode, engine::Handle<engine::InputField>& input);
  void OnVipFix();
  void OnVipAdd();
  void OnBan();
  void OnShowVerification();
  void OnVerify();
  void OnUnVerify();
  void OnPromoStats();
  void OnAuthToken();
  void OnFixRushDouble();
  void OnFixTeam();
  void OnBreakQueueMatches();
  void OnBreakQueueCups();
  void FillBanText();
  void RefreshAfterBalance();

  Dto _dto;
  std::vector<Balance> _balances;
};

}  // namespace Tamvire::Game::Views::Popups
