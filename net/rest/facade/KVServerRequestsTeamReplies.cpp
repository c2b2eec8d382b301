// The readers of the replies listed under this name in FacadeReplies.h.

#include "data/json/ReadTypes.h"
#include "net/rest/facade/FacadeReplies.h"

#include "data/records/PackDto.h"
#include "data/records/TeamDto.h"

HOCKEY_FACADE_REPLIES_TEAM(HOCKEY_FACADE_REPLY_DEFINE)
