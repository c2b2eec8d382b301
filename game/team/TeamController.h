#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/account/SmsPopupMode.h"
#include "data/enums/DataEnums.h"
#include "data/enums/DomainEnums.h"
#include "data/enums/ISlotPlayer.h"
#include "data/json/ValueRecord.h"
#include "data/models/EmailModel.h"
#include "data/records/SignInResultModel.h"
#include "data/records/TeamDetailsDataModel.h"
#include "data/records/TeamDto.h"
#include "data/records/UserRecords.h"
#include "data/records/team/NyGift.h"
#include "engine/events/LifetimeToken.h"
#include "shell/controllers/ICheckMessages.h"
#include "shell/controllers/IGSResponceHandler.h"
#include "shell/controllers/IGameController.h"
#include "game/team/TeamModel.h"

namespace Tamvire::Game::Controllers {

// The signed-in club and its wallet: gold, coins, fans with their maximum,
// energy and party material. The balances follow the sign-in result, the
// team-details reply and the hub's currency and energy messages; pages check
// prices with the can-buy operations before a paid request and follow the
// balance events. It also caches the team details (NeedUpdateTeamInfo marks
// the cache stale) and refreshes the solo and queue tokens. Main thread only.
class TeamController final : public IGameController,
                             public ICheckMessages,
                             public IGSResponceHandler,
                             public engine::LifetimeToken {
 public:
  using SignInResultModel = BrelloqDraskel::Data::ResultModels::SignInResultModel;
  using UserDataModel = BrelloqDraskel::Data::DataModels::UserDataModel;
  using TeamDetailsDataModel = BrelloqDraskel::Data::DataModels::TeamDetailsDataModel;
  using TeamDto = JQW::Application::Managers::DTOs::TeamDto;
  using UpdateCurrenciesInfoModel = BrelloqDraskel::Data::InfoModels::UpdateCurrenciesInfoModel;
  using GameActionStateEnum = BrelloqDraskel::Data::Enums::GameActionStateEnum;
  using Rarity = JQW::Domain::Models::Enums::Rarity;
  using Callback = std::function<void()>;
  using ResultCallback = std::function<void(bool)>;
  using RecordCallback = std::function<void(const data::json::ValueRecord&)>;
  using TeamInfoCallback = std::function<void(const std::shared_ptr<TeamDetailsDataModel>&)>;

  static constexpr std::int16_t MaxEnergy = 100;
  // The duration of every change the controller makes on its own.
  static constexpr float kCounterSeconds = 5;

  static constexpr std::string_view GoldChangedEvent = "TeamController.goldChanged";
  static constexpr std::string_view CoinsChangedEvent = "TeamController.coinsChanged";
  static constexpr std::string_view FansChangedEvent = "TeamController.fansChanged";
  static constexpr std::string_view MaxFansChangedEvent = "TeamController.maxFansChanged";
  static constexpr std::string_view EnergyChangedEvent = "TeamController.energyChanged";
  static constexpr std::string_view CurrentActionStateChangedEvent = "TeamController.CurrentActionStateChanged";
  static constexpr std::string_view PowersChangedEvent = "TeamController.PowersChanged";
  static constexpr std::string_view StatsChangedEvent = "Event.OnStatsChanged";
  static constexpr std::string_view VipPrizeAlertEvent = "TeamController.VipPrizeAlert";
  static constexpr std::string_view NameLogoChangedEvent = "Event.OnNameLogoChanged";

  // The pauses between the sign-in load's attempts after failures: the first
  // pause, doubled after each further failure, never above the longest.
  static constexpr float kFirstRetryPauseSeconds = 1;
  static constexpr float kLongestRetryPauseSeconds = 10;

  // Read by the sign-in before it loads the stored login type; nothing sets it.
  static inline bool IsPassSavedFromSocial = false;

  TeamController() = default;
  ~TeamController() override;
  TeamController(const TeamController&) = delete;
  TeamController& operator=(const TeamController&) = delete;

  void Initialize(IGameRoot* root) override;
  void Reset() override;
  void CheckMessage(const data::json::ValueRecord& msgData, const std::string& msgCode) override;
  bool CanCheckMessage(const std::string& msgType, const data::json::ValueRecord& data) override;
  // Stops listening to the hub; called when the controller goes away.
  void Dispose();
  void UpdateFromGSResponce(const SignInResultModel& scriptData) override;

  // The club; none before the first sign-in update.
  Models::TeamModel* TeamData() const { return team_.get(); }
  const std::shared_ptr<TeamDetailsDataModel>& CurrentTeamInfo() const { return currentTeamInfo_; }
  bool NeedUpdateTeamInfo() const { return needUpdateTeamInfo_; }
  void NeedUpdateTeamInfo(bool value) { needUpdateTeamInfo_ = value; }
  GameActionStateEnum CurrentActionState() const { return currentActionState_; }
  // Sign-in sets None again; a match feature (and tests) sets the others.
  void CurrentActionState(GameActionStateEnum value) { currentActionState_ = value; }
  // The player's league membership of the last sign-in; none outside a league.
  const std::shared_ptr<const ::UserLeagueDto>& UserLeague() const { return userLeague_; }
  void UserLeague(std::shared_ptr<const ::UserLeagueDto> value) { userLeague_ = std::move(value); }
  Models::EmailModel& EmailModel() { return emailModel_; }
  const Models::EmailModel& EmailModel() const { return emailModel_; }
  int TotalTeamsCount() const { return totalTeamsCount_; }
  // Shown by the loading screen when present; nothing sets it.
  std::optional<Models::NyGift> NyGift;
  // The player pack bundles the club may open (index 1, and the other one);
  // nothing in the client raises them.
  int AvailablePlayerPacks = 0;
  int AvailablePlayerPacks2 = 0;

  // The view record's maximum; 0 while the club has no view record.
  int MaxFans() const;
  int MaxFansToBuy() const;

  // Gold becomes gold + value (add) or value; no lower bound.
  void AddGold(int value, float duration, bool add);
  // Coins become coins + value raised to 0 (add) or value; marks the cache stale.
  void AddCoins(int value, float duration, bool add);
  // As coins; then a pending reward fans count, when it differs, wins.
  void AddFans(int value, float duration, bool add);
  void SetMaxFans(int maxFans);
  void UpdateEnergyValue(int energyValue);

  bool CanBuyForGold(int gold) const;
  bool CanBuyForCoins(int coinsPrice) const;
  bool CanBuyForEnergy(int energyCost) const;
  // The tournament records' numbering: 1 gold, 2 coins; any other type false.
  bool CanBuyForCurrency(int currencyType, int price) const;
  // 1 for one fan, else count / 2, capped by the server's "maxGoldPriceFans".
  int GetGoldPricePerFan(int count) const;

  // The rarity colour and the number of open captain slots at a level.
  static std::pair<Rarity, int> GetCaptainColorAndSlots(int captainLevel);
  static std::pair<Rarity, int> GetCaptainColorAndSlots(const Network::Data::Interfaces::ISlotPlayer& slotPlayer);
  // The captain level at which a slot opens; 0 for slot 0 and outside 1 to 9.
  static int GetCaptainSlotsOpensAt(int slotIdx);

  // The team details: from the cache unless it is stale or isUpdateImmediate.
  // battleInfo and buildsInfo are not used. A failed load started with
  // fromLoad keeps asking, with growing pauses, until the club arrives.
  void LoadTeamInfo(TeamInfoCallback callback, bool battleInfo, bool buildsInfo, bool isUpdateImmediate,
                    bool fromLoad, bool isBackground);
  void LoadQueueInfo(Callback callback);
  void GetSingleModeTokens(Callback callback);
  // Asks the server for the energy only when it can matter for energyCost.
  void UpdateEnergy(int energyCost, Callback callback);

  // Operations that send nothing.
  void GetTotalTeamsCount(Callback callback, int rank);
  // Answers at once with an empty record: the board is not served.
  void LoadLeaderBoard(RecordCallback callback, std::uint8_t count, const std::string& leaderBoardCode);
  // Answers at once with an empty record: likes are not served.
  void DoLike(const engine::Guid& userId, const std::string& type, bool upLike, RecordCallback callback);
  void TakeNyGift(ResultCallback callback);
  void PassMenu(const std::string& key, ResultCallback callback);

  // The club's name and logo (TeamControllerAccount.cpp). The name check
  // answers false at once for an empty name, else whether the server took it
  // with a 2xx answer. The changes call back with true only when the server
  // answered 2xx with true; then the club's information holds the new values
  // (a league member's name keeps its "[prefix] ") and "Event.OnNameLogoChanged"
  // is raised. Each calls back exactly once, also when the controller is gone.
  void ChekTeamNameAvailable(const std::string& name, ResultCallback callback);
  void ChangeName(const std::string& newName, ResultCallback callback);
  void ChangeTeamLogo(int logoId, float colorLogo, float saturationLogo, ResultCallback callback);
  // The league prefix while the player is a member (a participant,
  // assistant or captain and nothing else) of a league with a prefix.
  std::optional<std::string> LeaguePrefixInLeague() const;
  bool IsMenuPassed(const std::string& key) const;
  void RefreshBalance() {}

  // The e-mail binding requests (TeamControllerSms.cpp). A code request
  // sends the address as typed ("Account/GetConfirmCodeForRestoreAccount"
  // when isRestore, else "Account/GetConfirmCode"); a confirmation goes to
  // "Account/RestoreAccount" in the restore mode, else "Account/ConfirmAccount".
  // A confirmed binding stores the login through AccountCredentials; a
  // confirmed restore only holds it for the restore's sign-in. Without a
  // configured password suffix the address is confirmed and nothing is
  // stored. Neither the address, the code nor the password reaches the log.
  void SmsSendCode(const std::string& address, bool isRestore, Account::SmsCallback callback);
  void SmsVerifyCode(const std::string& address, const std::string& code, Account::SmsPopupMode mode,
                     Account::SmsCallback callback);
  // The captcha reset ("Game/CapchaReset"): calls back with the reward on a
  // success, with false (and no reward) on a failure.
  using CapchaCallback =
      std::function<void(bool ok, BrelloqDraskel::Data::Enums::CurrencyTypeEnum currency, int amount)>;
  void CapchaReset(CapchaCallback callback);
  // The older fans penalty record, cleared by the read; always empty.
  data::json::ValueRecord GetFansPenalty();

  // The hub's messages ("UpdateCurrencies", "UpdateEnergy"); Initialize
  // subscribes to them and Dispose (or the controller's end) unsubscribes.
  void OnUpdateCurrencies(const UpdateCurrenciesInfoModel& update);
  void OnEnergyUpdated(int energy);

 private:
  void Subscribe();
  void OnCurrenciesMessage(std::shared_ptr<UpdateCurrenciesInfoModel> update);
  void UpdateTeamData(const SignInResultModel& result);
  void UpdateTeamData(const std::shared_ptr<UserDataModel>& player);
  void EnsureTeam(const engine::Guid& userId);
  void SetActionStateNone();
  UserDataModel* View() const;
  bool DropsCurrencies(const UpdateCurrenciesInfoModel& update) const;
  void ApplyTeamDetails(const TeamDto& reply);
  void RetryTeamInfo(TeamInfoCallback callback);
  // Runs `action` only while this controller exists.
  std::function<void()> WhileAlive(std::function<void()> action) const;

  IGameRoot* root_ = nullptr;
  std::unique_ptr<Models::TeamModel> team_;
  std::shared_ptr<TeamDetailsDataModel> currentTeamInfo_;
  bool needUpdateTeamInfo_ = true;
  GameActionStateEnum currentActionState_ = GameActionStateEnum::None;
  std::shared_ptr<const ::UserLeagueDto> userLeague_;
  int rewardFans_ = 0;
  Models::EmailModel emailModel_;
  std::vector<std::string> passedMenusList_;
  data::json::ValueRecord fansPenalty_;
  int totalTeamsCount_ = 0;
  float nextRetryPause_ = kFirstRetryPauseSeconds;
  bool subscribed_ = false;
};

}  // namespace Tamvire::Game::Controllers
