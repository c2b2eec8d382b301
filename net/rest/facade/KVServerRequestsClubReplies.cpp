// The readers of the replies listed under this name in FacadeReplies.h.

#include "data/json/ReadTypes.h"
#include "net/rest/facade/FacadeReplies.h"

#include "data/records/EnemyTeamDto.h"
#include "data/records/TeamDetailsDataModel.h"
#include "data/records/TeamParts.h"
#include "data/records/team/ReplacementRecords.h"
#include "data/records/team/SoloTokensInfo.h"
#include "data/records/team/TourDto.h"

HOCKEY_FACADE_REPLIES_CLUB(HOCKEY_FACADE_REPLY_DEFINE)
