#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/records/admin/AdminChangeCurrencyRequest.h"
#include "data/records/admin/AdminGrantRecords.h"
#include "data/records/admin/AdminLogRecords.h"
#include "data/records/admin/AdminRewardDto.h"
#include "data/records/progression/TutorialDto.h"
#include "data/records/progression/UserFussDto.h"
#include "data/records/admin/AdminSearchUserDto.h"
#include "engine/core/Handle.h"
#include "progression/quests/QuestInfoPopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"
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

  using CurrencyOperation = Network::Admin::AdminCurrencyOperationDto;
  using PersonOperation = Network::Admin::AdminPersonOperationDto;
  using AuthItem = Network::Admin::AuthLogItem;

  // The log the list panel shows.
  enum class ListPrefabType { Players = 1, Currencies = 2 };

  using TutorialDto = Network::Data::ResultModels::Dtos::TutorialDto;
  using TutorialStepType = Network::Data::ResultModels::Dtos::TutorialStepType;

  // The card that was created last.
  static AdminPlayerInfo* Instance;

  // "{0}/{1} ({2})": the experience toward the next level, what that level
  // needs and the levels reached, by the team page's captain rule.
  static std::string CaptainLevelText(int experience, int maxLevel, int first, int step, double percent);
  // The team name (escaped) and the nickname in green brackets when there is one.
  static std::string NameText(const Dto& dto);
  // A whole number as the inputs take it (surrounding blanks allowed), or nothing.
  static std::optional<int> ParseWhole(std::string_view text);

  // The currency log's period from "dd.MM.yyyy" local days: From at local
  // midnight to the end of To (its midnight plus a day less a millisecond),
  // both in UTC; nothing when either text is no such date.
  static std::optional<std::pair<engine::DateTime, engine::DateTime>> LogPeriod(std::string_view from,
                                                                                std::string_view to);
  // The currency log filtered and newest first (undated last). A blank bound
  // or one below 1 is no bound; "---" is any type. Nothing when a bound is
  // neither blank nor a whole number.
  static std::optional<std::vector<CurrencyOperation>> FilterCurrencies(std::vector<CurrencyOperation> operations,
                                                                        std::string_view min, std::string_view max,
                                                                        std::string_view type,
                                                                        std::string_view operationType);
  // The local zone's name for the period inputs: "UTC+03:00".
  static std::string ZoneText();
  // The inbox type selector's text of a reward type (-1: "ALL").
  static std::string GetRewardDescription(std::int32_t type);

  const Dto& Record() const { return _dto; }
  ListPrefabType ListType() const { return _listType; }
  const std::vector<CurrencyOperation>& CurrenciesLog() const { return _currenciesLog; }
  const std::vector<PersonOperation>& PlayersLog() const { return _playersLog; }
  const std::vector<AuthItem>& AuthLog() const { return _logItems; }
  const std::vector<Network::Admin::AdminRewardDto>& RewardsFiltered() const { return _rewardsFiltered; }
  const std::vector<std::int32_t>& RewardTypeValues() const { return _rwdTypeValues; }

  void AddPerson();
  void AddPersonExcellence();
  void GetTutor();
  // Shows the checklist: one row per step, by ascending step type.
  void FillTutor(const TutorialDto& tutorial);
  // Completes `step` for the card's user ("adm.setTutor").
  void SetTutor(TutorialStepType step);
  void ShowRewards();
  void LoadRewards();
  // Lists the received rewards of the selected type (every one for "ALL").
  void FillRewards();
  void NextReward();
  // Shows the season-pass view and asks for the user's track.
  void OnShowFuss();
  // The inspected user's track: the card's own, never the fuss controller's.
  const std::shared_ptr<Network::Data::ResultModels::Dtos::UserFussDto>& FussTrack() const { return _fussTrack; }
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

  // The list panel of the currency and player-card logs, and the sign-in log's panel.
  engine::Handle<engine::GameObject> _transactionsPopup, _filterCurrenciesBlock, _goAuthLog;
  engine::Handle<engine::RecyclingListView> _recyclingList, _recyclingListAuthLog;
  engine::Handle<engine::Label> _transactionsUser, _transactionsSum, _transactionsZone;
  engine::Handle<engine::InputField> _transactionsFrom, _transactionsTo, _filterCurMin, _filterCurMax;
  engine::Handle<engine::Dropdown> _filterCurType, _filterCurOpType;

  // The grants: a generated or an excellence player, the checklist, the inbox.
  engine::Handle<engine::InputField> _personSkillProfMin, _personSkillProfMax, _personSkillOtherMin,
      _personSkillOtherMax, _personPhysForm, _personExcellenceId;
  engine::Handle<engine::Dropdown> _personDropDownRole, _personDropDownRarity, _personDropDownStars, _rwdType;
  engine::Handle<engine::GameObject> _tutorGo, _tutorContainer, _rewardsGo;
  engine::Handle<engine::RecyclingListView> _listView;
  std::vector<engine::Handle<engine::GameObject>> _tutorRows;
  // The embedded season-pass view and the object `_showFuss` shows.
  engine::Handle<engine::GameObject> _fussParent;
  engine::Handle<Tamvire::Game::Popups::QuestInfoPopup> _questInfoPopup;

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
  void OnCurrenciesLog();
  void OnPlayersLog();
  void OnTransactionsSearch();
  void OnShowAuthLog();
  void RequestCurrenciesLog();
  void RequestPlayersLog();
  // Filters the currency operations last received into the list.
  void FilterCurrenciesLog();
  void FillLogRow(engine::GameObject& row, int index);
  void FillAuthRow(engine::GameObject& row, int index);
  void BuildLogs(engine::GameObject& root, float y);
  void BuildGrants(engine::GameObject& root, float y);
  void SendAddPerson(const Network::Admin::AdminAddPersonToUserTeamRequest& request);
  void FillRewardRow(engine::GameObject& row, int index);
  void Dispose() override;

  Dto _dto;
  std::vector<Balance> _balances;
  std::vector<CurrencyOperation> _currencyOperations;
  std::vector<CurrencyOperation> _currenciesLog;
  std::vector<PersonOperation> _playersLog;
  std::vector<AuthItem> _logItems;
  ListPrefabType _listType = ListPrefabType::Currencies;
  std::vector<Network::Admin::AdminRewardDto> _rewards;
  std::vector<Network::Admin::AdminRewardDto> _rewardsFiltered;
  std::vector<std::int32_t> _rwdTypeValues;
  std::shared_ptr<Network::Data::ResultModels::Dtos::UserFussDto> _fussTrack;
  bool _listening = false;
};

}  // namespace Tamvire::Game::Views::Popups
