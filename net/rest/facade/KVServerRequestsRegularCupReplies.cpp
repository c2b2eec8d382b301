// The readers of the replies listed under this name in FacadeReplies.h.

#include "data/json/ReadTypes.h"
#include "net/rest/facade/FacadeReplies.h"

#include "data/records/competitions/RegularCupWeekDto.h"

HOCKEY_FACADE_REPLIES_REGULARCUP(HOCKEY_FACADE_REPLY_DEFINE)
