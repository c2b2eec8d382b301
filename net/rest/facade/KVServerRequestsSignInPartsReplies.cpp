// The readers of the sign-in reply's members listed in SignInReplyParts.h.

#include "data/json/ReadTypes.h"
#include "net/rest/facade/SignInReplyParts.h"

HOCKEY_SIGNIN_PARTS(HOCKEY_SIGNIN_PART_DEFINE)
