// The readers of the replies listed under this name in FacadeReplies.h.

#include "data/json/ReadTypes.h"
#include "net/rest/facade/FacadeReplies.h"

#include "data/records/matches/CallMatch.h"
#include "data/records/matches/SeasonInfoResponse.h"

HOCKEY_FACADE_REPLIES_SEASON(HOCKEY_FACADE_REPLY_DEFINE)
