// The readers of the replies listed under this name in FacadeReplies.h.

#include "data/json/ReadTypes.h"
#include "net/rest/facade/FacadeReplies.h"

#include "data/records/MatchRecords.h"
#include "data/records/RoomRecords.h"
#include "data/records/competitions/Tournament.h"
#include "data/records/competitions/TournamentHistoryDto.h"

HOCKEY_FACADE_REPLIES_ROOMS(HOCKEY_FACADE_REPLY_DEFINE)
