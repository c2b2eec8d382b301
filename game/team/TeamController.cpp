/*
 * Builds the club from a sign-in result and then changes its balances through small writers that
 * store the value first and raise the matching event after, so listeners read the new balance.
 * EnsureTeam has to run before anything is written: until then the writers drop changes and the
 * price checks see a balance of 0. Coin and fan changes also set needUpdateTeamInfo_, which makes
 * the next LoadTeamInfo ask the server again. The captain tables at the end are pure functions of
 * level or slot and touch no club state.
 */
#include "game/team/TeamController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "shell/popups/PopupsManager.h"
#include "shell/session/GameData.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Controllers {

using ZRTools::EventsSystem::EventsManager;

namespace {

constexpr float kCaptchaDelaySeconds = 1;

}  // namespace

// The hub holds delegates that point at this object, so they have to be removed before its memory
// goes.
TeamController::~TeamController() { Dispose(); }

// The root is borrowed, not owned, and is used later to find the EPSController. A second call
// replaces the root but does not subscribe twice.
void TeamController::Initialize(IGameRoot* root) {
  root_ = root;
  Subscribe();
}

// Only the cached details become stale; the club, its balances and the hub subscription stay.
void TeamController::Reset() { needUpdateTeamInfo_ = true; }

// The returned closure holds a watch on the controller's lifetime and tests it when it runs, not
// when it is made. An action that captures this can therefore wait in a timer and is skipped once
// the controller is gone.
std::function<void()> TeamController::WhileAlive(std::function<void()> action) const {
  return [watch = LifetimeWatch(), action = std::move(action)] {
    if (!watch.expired()) action();
  };
}

// ---------------------------------------------------------------- sign-in

void TeamController::UpdateFromGSResponce(const SignInResultModel& scriptData) {
  UpdateTeamData(scriptData);
  emailModel_ = Models::EmailModel(scriptData);
  userLeague_ = scriptData.UserLeague;
  GameTimer::TimeStamp(scriptData.CurrentTime);
}

// An existing club is kept whatever id comes in, so a pointer from TeamData() stays valid across
// repeated sign-ins.
void TeamController::EnsureTeam(const engine::Guid& userId) {
  if (!team_) team_ = std::make_unique<Models::TeamModel>(userId);
}

// Raises the event even when the state was None already; the public setter raises nothing.
void TeamController::SetActionStateNone() {
  currentActionState_ = GameActionStateEnum::None;
  EventsManager::Instance().Call(CurrentActionStateChangedEvent);
}

// EnsureTeam comes first because View() is null without a club and is dereferenced here. The
// balances are totals, hence add is false.
void TeamController::UpdateTeamData(const SignInResultModel& result) {
  EnsureTeam(result.Id);
  SetActionStateNone();
  UserDataModel& view = *View();
  view.UserName = result.UserName;
  view.TeamName = result.TeamName;
  team_->energy(result.Energy);
  team_->EnergyLots = result.EnergyLots;
  team_->LotsRestorePrice = result.LotsRestorePrice;
  // A result without a logo id keeps the logo the view already has.
  if (result.LogoId) view.LogoId = *result.LogoId;
  view.LogoColor = 0;
  view.LogoSaturation = 0.5f;
  AddGold(result.Gold, kCounterSeconds, false);
  AddCoins(result.Money, kCounterSeconds, false);
  team_->material(result.PartyMaterial);
  // The full player record goes last, so its names, gold, coins and material replace the ones just
  // written from the result.
  if (result.Player && result.NextLevelExp) UpdateTeamData(result.Player);
}

void TeamController::UpdateTeamData(const std::shared_ptr<UserDataModel>& player) {
  EnsureTeam(player->Id);
  // Cleared before Parse, so the club's information is filled from a record whose state is already
  // None.
  player->GameState = GameActionStateEnum::None;
  SetActionStateNone();
  team_->TeamInfo().Parse(player);
  AddGold(player->GoldCount, kCounterSeconds, false);
  AddCoins(player->CoinCount, kCounterSeconds, false);
  team_->material(player->PartyMaterialCount);
  // Must be set before AddFans below, which consumes it.
  rewardFans_ = player->RewardFansCount;
  SetMaxFans(player->MaxFans);
  AddFans(player->Fans, kCounterSeconds, false);
  team_->rank = static_cast<BrelloqDraskel::Data::Enums::RankTypeEnum>(player->Rank);
  View()->UserName = player->UserName;
  View()->TeamName = player->TeamName;
}

// ---------------------------------------------------------------- wallet

TeamController::UserDataModel* TeamController::View() const {
  return team_ ? team_->TeamInfo().UserInfo().get() : nullptr;
}

int TeamController::MaxFans() const {
  const UserDataModel* view = View();
  return view != nullptr ? view->MaxFans : 0;
}

// Not floored: 120 fans against a maximum of 100 give -20.
int TeamController::MaxFansToBuy() const { return MaxFans() - (team_ ? team_->fans() : 0); }

void TeamController::AddGold(int value, float duration, bool add) {
  if (!team_) {
    engine::Log::Warning("TeamController.AddGold: no club yet; the change is dropped");
    return;
  }
  team_->gold(add ? team_->gold() + value : value);
  EventsManager::Instance().Call<float>(GoldChangedEvent, duration);
}

void TeamController::AddCoins(int value, float duration, bool add) {
  if (!team_) {
    engine::Log::Warning("TeamController.AddCoins: no club yet; the change is dropped");
    return;
  }
  // The floor holds for differences only: 30 coins and a value of -50 give 0, while a total is
  // stored as it came.
  team_->coins(add ? std::max(0, team_->coins() + value) : value);
  needUpdateTeamInfo_ = true;
  EventsManager::Instance().Call<float>(CoinsChangedEvent, duration);
}

void TeamController::AddFans(int value, float duration, bool add) {
  if (!team_) {
    engine::Log::Warning("TeamController.AddFans: no club yet; the change is dropped");
    return;
  }
  team_->fans(add ? std::max(0, team_->fans() + value) : value);
  // A pending count of 0 or less means none. With a total of 25 and a pending 40, the fans are
  // first set to 25, then to 40, and the log shows both.
  if (rewardFans_ > 0 && rewardFans_ != team_->fans()) {
    const int before = team_->fans();
    team_->fans(rewardFans_);
    engine::Log::Info("rewards fans : {} fans: {}", rewardFans_, before);
  }
  // The pending count serves one change only. A call without a club returns earlier and leaves it
  // waiting.
  rewardFans_ = 0;
  needUpdateTeamInfo_ = true;
  EventsManager::Instance().Call<float>(FansChangedEvent, duration);
}

void TeamController::SetMaxFans(int maxFans) {
  UserDataModel* view = View();
  // An unchanged maximum raises no event, and without a view record the call does nothing.
  if (view == nullptr || view->MaxFans == maxFans) return;
  view->MaxFans = maxFans;
  EventsManager::Instance().Call<float>(MaxFansChangedEvent, kCounterSeconds);
}

void TeamController::UpdateEnergyValue(int energyValue) {
  if (!team_) {
    engine::Log::Warning("TeamController.UpdateEnergyValue: no club yet; the change is dropped");
    return;
  }
  team_->energy(energyValue);
  EventsManager::Instance().Call(EnergyChangedEvent);
}

bool TeamController::CanBuyForGold(int gold) const {
  // No club counts as a balance of 0, so only a price of 0 or less passes.
  const int has = team_ ? team_->gold() : 0;
  engine::Log::Info("need gold {} , gold has {}", gold, has);
  return has >= gold;
}

bool TeamController::CanBuyForCoins(int coinsPrice) const {
  const int has = team_ ? team_->coins() : 0;
  engine::Log::Info("need coins {} , coins has {}", coinsPrice, has);
  return has >= coinsPrice;
}

bool TeamController::CanBuyForEnergy(int energyCost) const { return (team_ ? team_->energy() : 0) >= energyCost; }

bool TeamController::CanBuyForCurrency(int currencyType, int price) const {
  switch (currencyType) {
    case 1: return (team_ ? team_->gold() : 0) >= price;
    case 2: return (team_ ? team_->coins() : 0) >= price;
    default: return false;
  }
}

int TeamController::GetGoldPricePerFan(int count) const {
  // Integer division rounds down: 7 fans cost 3 before the cap. One fan is a separate case because
  // 1 / 2 would make it free.
  const int price = count == 1 ? 1 : count / 2;
  return std::min(price, GameData::GSConstData().MaxGoldPriceFans());
}

// ---------------------------------------------------------------- captain tables

std::pair<TeamController::Rarity, int> TeamController::GetCaptainColorAndSlots(int captainLevel) {
  // Each test checks only the upper bound, so the order must stay ascending. Level 250 passes 200,
  // stops at 300 and gives Violet with 6 slots. The steps must agree with kOpensAt in
  // GetCaptainSlotsOpensAt.
  if (captainLevel < 6) return {Rarity::Gray, 1};
  if (captainLevel <= 50) return {Rarity::Green, 2};
  if (captainLevel <= 100) return {Rarity::Blue, 3};
  if (captainLevel <= 200) return {Rarity::Yellow, 4};
  if (captainLevel <= 300) return {Rarity::Violet, 6};
  if (captainLevel <= 350) return {Rarity::Platinum, 8};
  return {Rarity::Excellence, 10};
}

std::pair<TeamController::Rarity, int> TeamController::GetCaptainColorAndSlots(
    const Network::Data::Interfaces::ISlotPlayer& slotPlayer) {
  // A player without a captain level counts as level 0: Gray with one slot.
  return GetCaptainColorAndSlots(slotPlayer.CaptainLevel().value_or(0));
}

int TeamController::GetCaptainSlotsOpensAt(int slotIdx) {
  // Indexed by slot, counted from 0. Slots 4 and 5 both open at 201, where the table above goes
  // from 4 slots to 6.
  static constexpr int kOpensAt[] = {0, 6, 51, 101, 201, 201, 301, 301, 351, 351};
  if (slotIdx < 1 || slotIdx > 9) return 0;
  return kOpensAt[slotIdx];
}

// ---------------------------------------------------------------- small operations

void TeamController::GetTotalTeamsCount(Callback callback, int) {
  // Runs the callback before returning, as do the four operations below, so the caller must be
  // ready for it during the call.
  if (callback) callback();
}

void TeamController::LoadLeaderBoard(RecordCallback callback, std::uint8_t, const std::string&) {
  if (callback) callback(data::json::ValueRecord());
}

void TeamController::DoLike(const engine::Guid&, const std::string&, bool, RecordCallback callback) {
  if (callback) callback(data::json::ValueRecord());
}

void TeamController::TakeNyGift(ResultCallback callback) {
  if (callback) callback(true);
}

void TeamController::PassMenu(const std::string&, ResultCallback callback) {
  if (callback) callback(true);
}

bool TeamController::IsMenuPassed(const std::string& key) const {
  return std::find(passedMenusList_.begin(), passedMenusList_.end(), key) != passedMenusList_.end();
}

// Moves the record out and leaves a default one in its place.
data::json::ValueRecord TeamController::GetFansPenalty() { return std::exchange(fansPenalty_, {}); }

// ---------------------------------------------------------------- older message codes

bool TeamController::CanCheckMessage(const std::string& msgType, const data::json::ValueRecord& data) {
  // A null record is refused whatever the message type, before its keys are looked at.
  if (data.IsNull()) return false;
  return data.ContainsKey("TeamData") || msgType == "SMS_ATTACH_REWARD" || msgType == "SET_NEED_UPDATE_TEAM_INFO" ||
         msgType == "CAPCHA_UPD" || msgType == "CAPCHA_NEED";
}

void TeamController::CheckMessage(const data::json::ValueRecord&, const std::string& msgCode) {
  if (msgCode == "CAPCHA_NEED") {
    // The popup manager is looked up when the timer fires, so one that is missing by then just
    // means no popup.
    engine::Timers::After(
        kCaptchaDelaySeconds, WhileAlive([] {
          if (auto* popups = Popups::PopupsManager::Instance()) {
            popups->AddPopup(PopupType::CapchaPopup, true, true, false);
          }
        }),
        engine::TimeKind::Unscaled);
  } else if (msgCode == "ACTIVATE_PRIZE_VIP") {
    EventsManager::Instance().Call(VipPrizeAlertEvent);
  } else if (msgCode == "SET_NEED_UPDATE_TEAM_INFO") {
    // Sends nothing itself; the next LoadTeamInfo does the request.
    needUpdateTeamInfo_ = true;
  }
}

}  // namespace Tamvire::Game::Controllers
