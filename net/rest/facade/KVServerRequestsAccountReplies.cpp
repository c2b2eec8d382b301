// The readers of the replies listed under this name in FacadeReplies.h.

#include "data/json/ReadTypes.h"
#include "net/rest/facade/FacadeReplies.h"

#include "data/records/TacticDto.h"
#include "data/records/UnpauseDto.h"
#include "data/records/UserRecords.h"
#include "data/records/account/CapchaResetResultModel.h"

HOCKEY_FACADE_REPLIES_ACCOUNT(HOCKEY_FACADE_REPLY_DEFINE)
