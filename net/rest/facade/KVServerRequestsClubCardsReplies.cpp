// The readers of the replies listed under this name in FacadeReplies.h.

#include "data/json/ReadTypes.h"
#include "net/rest/facade/FacadeReplies.h"

#include "data/records/CardDto.h"
#include "data/records/EquipmentDto.h"
#include "data/records/PlayerDto.h"
#include "data/records/PresidentDto.h"
#include "data/records/TacticDto.h"
#include "data/records/TrainerDto.h"
#include "data/records/team/CaptainRequests.h"

HOCKEY_FACADE_REPLIES_CLUBCARDS(HOCKEY_FACADE_REPLY_DEFINE)
