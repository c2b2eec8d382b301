// The readers of the replies listed under this name in FacadeReplies.h.

#include "data/json/ReadTypes.h"
#include "net/rest/facade/FacadeReplies.h"

#include "data/records/social/AllHistories.h"
#include "data/records/social/BlackListUserDataModel.h"
#include "data/records/social/ChatMessageDto.h"
#include "data/records/social/PrivateChatRoomDataModel.h"

HOCKEY_FACADE_REPLIES_CHAT(HOCKEY_FACADE_REPLY_DEFINE)
