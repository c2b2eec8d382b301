// The readers of the replies listed under this name in FacadeReplies.h.

#include "data/json/ReadTypes.h"
#include "net/rest/facade/FacadeReplies.h"

#include "data/records/progression/TakeCampaignRewardQueryModel.h"
#include "data/records/progression/TakedRewardResultModel.h"
#include "data/records/progression/TutorialDto.h"
#include "data/records/progression/UserDailyQuestsDto.h"
#include "data/records/progression/UserRegularQuestDataModel.h"
#include "data/records/progression/UserRushDto.h"

HOCKEY_FACADE_REPLIES_QUESTS(HOCKEY_FACADE_REPLY_DEFINE)
