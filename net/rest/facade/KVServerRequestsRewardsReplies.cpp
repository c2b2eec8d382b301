// The readers of the replies listed under this name in FacadeReplies.h.

#include "data/json/ReadTypes.h"
#include "net/rest/facade/FacadeReplies.h"

#include "data/records/RewardRecords.h"
#include "data/records/RoomRecords.h"
#include "data/records/progression/AchievementResultModel.h"
#include "data/records/progression/MarketPromotionsDto.h"
#include "data/records/progression/UserRewardDataModel.h"
#include "data/records/progression/VipLevelDto.h"

HOCKEY_FACADE_REPLIES_REWARDS(HOCKEY_FACADE_REPLY_DEFINE)
