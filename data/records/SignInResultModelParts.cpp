// The readers and writers of the sign-in reply's members listed in
// SignInResultModel.h.

#include "data/json/ReadTypes.h"
#include "data/json/Writer.h"
#include "data/records/SignInResultModel.h"

#define HOCKEY_SIGNIN_PART_HERE(member) HOCKEY_RECORD_CODEC_HERE(HOCKEY_SIGNIN_PART_TYPE(member))
HOCKEY_SIGNIN_PARTS(HOCKEY_SIGNIN_PART_HERE)
