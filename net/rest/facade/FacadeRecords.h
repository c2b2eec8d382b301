#pragma once

// The full definitions of the records of the account, club, match and
// tournament operations, under the short names that FacadeRecordNames.h gives
// them inside the facade's namespace. One block per server area.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/enums/DomainEnums.h"
#include "data/records/RecordSupport.h"
#include "engine/types/Guid.h"
#include "net/rest/facade/FacadeRecordNames.h"

// Account.
#include "data/records/account/CapchaResetResultModel.h"
#include "data/records/account/RegisterNotificationQueryModel.h"
#include "data/records/account/SignInQueryModel.h"
#include "data/records/SignInResultModel.h"
#include "data/records/TacticDto.h"
#include "data/records/UnpauseDto.h"
#include "data/records/UserRecords.h"
#include "data/records/shell/SetTeamDataQueryModel.h"

// Club.
#include "data/records/CardDto.h"
#include "data/records/EnemyTeamDto.h"
#include "data/records/EquipmentDto.h"
#include "data/records/PackDto.h"
#include "data/records/PlayerDto.h"
#include "data/records/PresidentDto.h"
#include "data/records/TeamDetailsDataModel.h"
#include "data/records/TeamDto.h"
#include "data/records/TeamParts.h"
#include "data/records/TrainerDto.h"
#include "data/records/team/CaptainRequests.h"
#include "data/records/team/ConsumableRequests.h"
#include "data/records/team/ReplacementRecords.h"
#include "data/records/team/SoloTokensInfo.h"
#include "data/records/team/TourDto.h"

// Matches and tournaments.
#include "data/records/competitions/Tournament.h"
#include "data/records/competitions/TournamentHistoryDto.h"
#include "data/records/MatchRecords.h"
#include "data/records/RoomRecords.h"
#include "data/records/matches/MatchHistoryDto.h"
