// The readers of the replies listed under this name in FacadeReplies.h.

#include "data/json/ReadTypes.h"
#include "net/rest/facade/FacadeReplies.h"

#include "data/records/RewardRecords.h"
#include "data/records/development/ClubEventsListDto.h"
#include "data/records/development/ExcellenceRecords.h"
#include "data/records/progression/CinemaRewardDto.h"
#include "data/records/progression/CinemaUserInfoDto.h"
#include "data/records/progression/UserFussDto.h"
#include "data/records/team/FreePackDataModel.h"

HOCKEY_FACADE_REPLIES_DEVELOPMENT(HOCKEY_FACADE_REPLY_DEFINE)
