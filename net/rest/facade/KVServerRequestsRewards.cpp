/*
 * Covers many small areas with one pattern: choose a mode, name the URL and reply type, add a body
 * if needed, and give the callback to Send. Methods with a background flag pass it to Background,
 * so the flag shapes the mode and never the body. Methods declared with OnResult<> call Send with
 * no type argument, and their callback is handed no reply value. Rewards, quests and tutorial
 * steps are not tracked here, so keeping calls in a sensible order is up to the caller.
 */
#include "net/rest/facade/KVServerRequests.h"

#include "net/rest/facade/FacadeReplies.h"

// Records these operations read or write themselves.
#include "data/records/progression/TakeCampaignRewardQueryModel.h"

// Achievement, reward, quest, campaign, rush, shop data, energy and tutorial operations, one statement each,
// in the order of the declaration file.

namespace Assets::Scripts::Network {

using B = RequestBody;

void KVServerRequests::GetAchievementsList(bool isBackgroundRequest,
                                           OnResult<List<AchievementResultModel>> onResult) {
  Send<List<AchievementResultModel>>(Background(isBackgroundRequest), AchievementsGetListUrl,
                                     std::move(onResult));
}

void KVServerRequests::GetRewardsList(OnResult<List<UserRewardDataModel>> onResult) {
  Send<List<UserRewardDataModel>>(Mode::Announcing, RewardsGetListUrl, std::move(onResult));
}

// An absent count is possible and differs from zero, so the callback has to check for a value
// before using the number.
void KVServerRequests::GetRewardsCount(OnResult<std::optional<int>> onResult) {
  Send<std::optional<int>>(Mode::Announcing, RewardsGetCountUrl, std::move(onResult));
}

// The id may be absent, yet the optional is still handed to B::Value, so this call differs from
// one with no body argument. A caller without a particular reward passes std::nullopt, not an
// empty Guid, which would count as a value.
void KVServerRequests::TakeRewards(std::optional<Guid> id, OnResult<Ptr<TakedRewardResultModel>> onResult) {
  Send<Ptr<TakedRewardResultModel>>(Mode::Silent, RewardsTakeUrl, std::move(onResult), B::Value(id));
}

void KVServerRequests::DailyList(bool isBackground, OnResult<Ptr<UserDailyQuestsDto>> onResult) {
  Send<Ptr<UserDailyQuestsDto>>(Background(isBackground), DailyListUrl, std::move(onResult));
}

void KVServerRequests::DailyGainReward(DailyTaskType type, OnResult<bool> onResult) {
  Send<bool>(Mode::Silent, DailyGainRewardUrl, std::move(onResult), B::Value(type));
}

// Differs from ActivatePromoCode further down by the case of one letter. This one uses its own
// URL, sends the code as a bare value and delivers no reply value, so the two can't stand in for
// each other.
void KVServerRequests::ActivatePromocode(const std::string& code, OnResult<> onResult) {
  Send<>(Mode::Silent, ActivatePromocodeUrl, std::move(onResult), B::Value(code));
}

void KVServerRequests::GetQuestInfo(bool isBackground, OnResult<Ptr<RegularQuestDataModel>> onResult) {
  Send<Ptr<RegularQuestDataModel>>(Background(isBackground), QuestGetInfoUrl, std::move(onResult));
}

void KVServerRequests::GetUserQuestInfo(bool isBackground,
                                        OnResult<Ptr<UserRegularQuestDataModel>> onResult) {
  Send<Ptr<UserRegularQuestDataModel>>(Background(isBackground), QuestGetUserInfoUrl, std::move(onResult));
}

// The reward is identified by its currency, not by a quest id, and the reply is a bool that
// carries no amount.
void KVServerRequests::TakeQuestReward(CurrencyTypeEnum rewardCurrency, OnResult<bool> onResult) {
  Send<bool>(Mode::Silent, QuestTakeRewardUrl, std::move(onResult), B::Value(rewardCurrency));
}

void KVServerRequests::GainCampaignReward(const TakeCampaignRewardQueryModel& queryModel,
                                          OnResult<Ptr<TakeCampaignRewardResultModel>> onResult) {
  Send<Ptr<TakeCampaignRewardResultModel>>(Mode::Announcing, CampaignGainRewardUrl, std::move(onResult),
                                           B::Value(queryModel));
}

void KVServerRequests::RushGet(OnResult<Ptr<UserRushDto>> onResult) {
  Send<Ptr<UserRushDto>>(Mode::Silent, RushGetUrl, std::move(onResult));
}

// Uses the same reply type as FussTakeReward, but needs only one number, so the id goes out bare,
// without keys.
void KVServerRequests::RushTakeReward(int rewardId, OnResult<Ptr<RushTakenRewardDto>> onResult) {
  Send<Ptr<RushTakenRewardDto>>(Mode::Announcing, RushTakeRewardUrl, std::move(onResult), B::Value(rewardId));
}

void KVServerRequests::ShopSetHideVip(bool value, OnResult<bool> onResult) {
  Send<bool>(Mode::Silent, SetHideVipUrl, std::move(onResult), B::Value(value));
}

void KVServerRequests::ShopGetInGamePrices(OnResult<List<ProductPriceDto>> onResult) {
  Send<List<ProductPriceDto>>(Mode::Silent, ShopGetInGamePricesUrl, std::move(onResult));
}

void KVServerRequests::GetVipLevels(OnResult<List<VipLevelDto>> onResult) {
  Send<List<VipLevelDto>>(Mode::Silent, ShopGetVipLevelsUrl, std::move(onResult));
}

// The lone argument is wrapped in an object under the key "promocode", unlike other single
// arguments here, which go out bare. Replacing it with B::Value would change the shape of the
// request. The reply is a ChangeCurrencyDto.
void KVServerRequests::ActivatePromoCode(const std::string& promocode,
                                         OnResult<Ptr<ChangeCurrencyDto>> onResult) {
  Send<Ptr<ChangeCurrencyDto>>(Mode::Announcing, ActivatePromoCodeUrl, std::move(onResult),
                               B::Object({B::Key("promocode", promocode)}));
}

void KVServerRequests::GetPromoCodeLots(OnResult<Ptr<MarketPromotionsDto>> onResult) {
  Send<Ptr<MarketPromotionsDto>>(Mode::Silent, GetPromoCodeLotsUrl, std::move(onResult));
}

void KVServerRequests::UpdateEnergyList(OnResult<int> onResult) {
  Send<int>(Mode::Silent, UpdateEnergyUrl, std::move(onResult));
}

// Takes no amount and sends no body; BuyEnergyLot is the call that lets the caller state one. Both
// deliver an int.
void KVServerRequests::BuyEnergy(OnResult<int> onResult) {
  Send<int>(Mode::Silent, BuyEnergyUrl, std::move(onResult));
}

void KVServerRequests::BuyEnergyLot(int lotAmount, OnResult<int> onResult) {
  Send<int>(Mode::Silent, BuyEnergyLotUrl, std::move(onResult), B::Value(lotAmount));
}

// Delivers a bool where the other energy calls deliver an int, so it returns no number that could
// be shown as energy.
void KVServerRequests::RestoreEnergyLot(OnResult<bool> onResult) {
  Send<bool>(Mode::Silent, RestoreEnergyLotUrl, std::move(onResult));
}

void KVServerRequests::TutorialGetInfo(bool isBackgroundRequest, OnResult<Ptr<TutorialDto>> onResult) {
  Send<Ptr<TutorialDto>>(Background(isBackgroundRequest), TutorialGet, std::move(onResult));
}

// Names the step by enum and returns a TutorialDto, the type TutorialGetInfo also delivers, so one
// handler can refresh from either reply.
void KVServerRequests::TutorialAddProgress(TutorialStepType type, OnResult<Ptr<TutorialDto>> onResult) {
  Send<Ptr<TutorialDto>>(Mode::Silent, TutorialAdd, std::move(onResult), B::Value(type));
}

// Has the same signature as TutorialAddProgress; only the URL constant separates adding progress
// from collecting rewards, so a wrong call compiles.
void KVServerRequests::TutorialCollectRewards(TutorialStepType type, OnResult<Ptr<TutorialDto>> onResult) {
  Send<Ptr<TutorialDto>>(Mode::Silent, TutorialCollect, std::move(onResult), B::Value(type));
}

// The step is a 16-bit number, not a TutorialStepType, and must lie between -32768 and 32767. A
// larger int is narrowed before it gets here: 40000 would typically arrive as -25536. The callback
// gets no tutorial data, so a caller that needs it must call TutorialGetInfo.
void KVServerRequests::TutorialUpdateCurrentStep(std::int16_t step, OnResult<> onResult) {
  Send<>(Mode::Announcing, TutorialUpdateCurrentStepUrl, std::move(onResult), B::Value(step));
}

}  // namespace Assets::Scripts::Network
