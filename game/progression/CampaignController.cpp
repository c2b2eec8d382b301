/*
 * Claims rewards that callers name by text: the name picks an enum value, one request goes out,
 * and the reply comes back as success, card and amount. An unknown name is logged and answered
 * false without a request. A quest claim takes its amount from the caller's step model, while a
 * campaign step claim reads card and amount from the reply. Message codes end in a bus event or a
 * delayed popup.
 */
#include "game/progression/CampaignController.h"

#include <algorithm>
#include <utility>

#include "data/enums/DataEnums.h"
#include "data/json/EnumTable.h"
#include "engine/core/Timers.h"
#include "engine/events/WhileAlive.h"
#include "engine/log/Log.h"
#include "game/progression/QuestsController.h"
#include "game/progression/SquadPackMemory.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/controllers/IGameRoot.h"
#include "shell/navigation/NavigationPageTypes.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "toolkit/events/EventsManager.h"

namespace Tamvire::Game::Controllers {

using Assets::Scripts::Network::KVServerRequests;
using BrelloqDraskel::Data::Enums::CampaignRewardType;
using BrelloqDraskel::Data::Enums::CurrencyTypeEnum;
using ZRTools::EventsSystem::EventsManager;

namespace {

std::string Lower(std::string text) {
  // Only A to Z are shifted, so the result does not depend on the locale and other bytes pass
  // through unchanged: "Gold" gives "gold".
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return text;
}

}  // namespace

void CampaignController::TakeRewardQuest(int, const std::string& reward,
                                         const std::shared_ptr<Models::CampaignStepInfoModel>& md,
                                         TakeCallback callback) {
  // Runs before the name is checked, so even a refused name clears it; TakeReward clears only
  // after a successful reply with data.
  SquadPackMemory::Clear();
  CurrencyTypeEnum currency{};
  int amount = 0;
  if (reward == "Money") {
    currency = CurrencyTypeEnum::CurrencyCoins;
    // The amount is fixed before the request because the reply is only a bool; a null md still
    // sends the claim and reports 0.
    amount = md ? md->RewardMoney : 0;
  } else if (reward == "Gold") {
    currency = CurrencyTypeEnum::CurrencyGold;
    amount = md ? md->RewardGold : 0;
  } else if (reward == "CaptainExp") {
    currency = CurrencyTypeEnum::CaptainExp;
    amount = md ? md->RewardCaptainExp : 0;
  } else {
    engine::Log::Error("CampaignController.TakeRewardQuest: no reward part named \"{}\"", reward);
    if (callback) callback(false, nullptr, 0);
    return;
  }
  using Reply = KVServerRequests::Result<bool>;
  KVServerRequests::TakeQuestReward(
      currency, engine::WhileAlive(*this, [this, amount, callback = std::move(callback)](Reply result) {
        if (!result.IsSuccess()) {
          if (callback) callback(false, nullptr, 0);
          return;
        }
        // Without a root or a quests controller only the reload is skipped; the callback still
        // gets true.
        if (auto* quests = _root ? _root->GetController<QuestsController>() : nullptr) {
          quests->GetQuestInfo([] { EventsManager::Instance().Call(QuestsController::UpdateStateQuest); }, true);
        }
        if (callback) callback(true, nullptr, amount);
      }));
}

int CampaignController::CampaignAmount(const CampaignResult& result) {
  int amount = 0;
  // Coins that are present count as at least 1, and each later positive value overwrites the one
  // before. Coins 0, Gold 5, Silver 0 and no Stone go 1, then 5, and stay 5.
  if (result.Coins) amount = std::max(*result.Coins, 1);
  for (const auto& value : {result.Gold, result.Silver, result.Stone}) {
    if (value && *value > 0) amount = *value;
  }
  return amount;
}

void CampaignController::TakeReward(int step, const std::string& reward, TakeCallback callback) {
  BrelloqDraskel::Data::QueryModels::TakeCampaignRewardQueryModel query;
  query.Step = step;
  bool known = false;
  for (const auto& entry : EnumNames(CampaignRewardType{})) {
    // Both sides are lowered, so the caller's case does not matter here, unlike the exact names
    // TakeRewardQuest expects.
    if (Lower(std::string(entry.Name)) == Lower(reward)) {
      query.RewardType = entry.Value;
      known = true;
    }
  }
  if (!known) {
    engine::Log::Error("CampaignController.TakeReward: no campaign reward named \"{}\"", reward);
    if (callback) callback(false, nullptr, 0);
    return;
  }
  using Reply = KVServerRequests::Result<KVServerRequests::Ptr<CampaignResult>>;
  KVServerRequests::GainCampaignReward(query, engine::WhileAlive(*this, [callback = std::move(callback)](Reply result) {
    if (!result.IsSuccess() || !result.Data) {
      if (callback) callback(false, nullptr, 0);
      return;
    }
    SquadPackMemory::Clear();
    // The hook runs before the callback and sees the whole reply; the callback gets a copy of the
    // first card only, or null when there is none.
    if (campaignGrant_) campaignGrant_(*result.Data);
    std::shared_ptr<Card> card;
    if (result.Data->Cards && !result.Data->Cards->empty()) card = std::make_shared<Card>(result.Data->Cards->front());
    if (callback) callback(true, card, CampaignAmount(*result.Data));
  }));
}

bool CampaignController::CanCheckMessage(const std::string& msgType, const data::json::ValueRecord&) {
  return msgType == "CAMPAIGN_UPDATE_MSG" || msgType == "CAMPAIGN_FIRST_MATCH_MSG" ||
         msgType == "CAMPAIGN_STEP_COMPLETE_MSG";
}

void CampaignController::CheckMessage(const data::json::ValueRecord& data, const std::string& msgCode) {
  if (msgCode == "CAMPAIGN_UPDATE_MSG") {
    EventsManager::Instance().Call(UpdateUserDataEvent);
  } else if (msgCode == "CAMPAIGN_STEP_COMPLETE_MSG") {
    engine::Timers::After(StepCompletePopupDelay, engine::WhileAlive(*this, [] {
      // Looked up when the delay ends, not when the message arrives, so a manager gone by then
      // just means no popup.
      auto* popups = Popups::PopupsManager::Instance();
      if (popups == nullptr) return;
      if (auto* popup = popups->AddPopup(PopupType::CampaignStepCompletePopup, true, true, false)) {
        popup->SetCallbacks([] {
          if (auto* navigator = Navigation::PageNavigatorManager::Instance()) {
            navigator->GotoPage(NavigationPageTypes::CampaignOBSOLETE);
          }
        });
      }
    }));
  }
  (void)data;
}

}  // namespace Tamvire::Game::Controllers
