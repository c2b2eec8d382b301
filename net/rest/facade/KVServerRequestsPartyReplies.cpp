// The readers of the replies listed under this name in FacadeReplies.h.

#include "data/json/ReadTypes.h"
#include "net/rest/facade/FacadeReplies.h"

#include "data/records/party/GlobalInvite.h"
#include "data/records/party/PartyDto.h"
#include "data/records/party/PartyInviteDto.h"
#include "data/records/party/PartyLeadersResponse.h"
#include "data/records/party/PartyRushRewardTakenDto.h"
#include "data/records/party/PartyWeekDto.h"

HOCKEY_FACADE_REPLIES_PARTY(HOCKEY_FACADE_REPLY_DEFINE)
