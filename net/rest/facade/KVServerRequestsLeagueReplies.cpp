// The readers of the replies listed under this name in FacadeReplies.h.

#include "data/json/ReadTypes.h"
#include "net/rest/facade/FacadeReplies.h"

#include "data/records/CupRecords.h"
#include "data/records/competitions/AcademySkillDto.h"
#include "data/records/competitions/LeagueBattleDto.h"
#include "data/records/competitions/LeagueCallDto.h"
#include "data/records/competitions/LeagueDto.h"
#include "data/records/competitions/LeagueInviteDto.h"
#include "data/records/competitions/UserLeagueDto.h"
#include "data/records/matches/MatchHistoryDto.h"

HOCKEY_FACADE_REPLIES_LEAGUE(HOCKEY_FACADE_REPLY_DEFINE)
