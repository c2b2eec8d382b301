// The readers of the replies listed under this name in FacadeReplies.h.

#include "data/json/ReadTypes.h"
#include "net/rest/facade/FacadeReplies.h"

#include "data/records/party/CaptainPartyCupWeekDto.h"
#include "data/records/party/CaptainPartyDto.h"

HOCKEY_FACADE_REPLIES_CAPTAINPARTY(HOCKEY_FACADE_REPLY_DEFINE)
