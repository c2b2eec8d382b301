// The readers of the replies listed under this name in FacadeReplies.h.

#include "data/json/ReadTypes.h"
#include "net/rest/facade/FacadeReplies.h"
#include "net/rest/facade/SignInReplyParts.h"

#include "data/records/SignInResultModel.h"

HOCKEY_FACADE_REPLIES_SIGNIN(HOCKEY_FACADE_REPLY_DEFINE)
