/*
 * Compiles the JSON reader and writer of LeagueDto once.
 */
#include "data/records/competitions/LeagueDto.h"

#include "data/json/ReadTypes.h"
#include "data/json/Writer.h"

HOCKEY_RECORD_CODEC_HERE(::Network::Data::DataModels::LeagueDto)
