// The readers of the replies listed under this name in FacadeReplies.h.

#include "data/json/ReadTypes.h"
#include "net/rest/facade/FacadeReplies.h"

#include "data/records/TeamParts.h"
#include "data/records/city/RatingDto.h"
#include "data/records/social/CaptainsLookUpDto.h"

HOCKEY_FACADE_REPLIES_RATING(HOCKEY_FACADE_REPLY_DEFINE)
