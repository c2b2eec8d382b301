/*
 * Instantiates the JSON codec that the record's header declares as compiled elsewhere.
 */
#include "data/records/EnemyTeamDto.h"

#include "data/json/ReadTypes.h"
#include "data/json/Writer.h"

HOCKEY_RECORD_CODEC_HERE(::Network::Data::ResultModels::Dtos::EnemyTeamDto)
