// The readers of the replies listed under this name in FacadeReplies.h.

#include "data/json/ReadTypes.h"
#include "net/rest/facade/FacadeReplies.h"

#include "data/records/RewardRecords.h"
#include "data/records/matches/SeasonRecords.h"

HOCKEY_FACADE_REPLIES_SEASONRATING(HOCKEY_FACADE_REPLY_DEFINE)
