/*
 * Compiles the JSON reader and writer of SeasonInfoResponse.
 */
#include "data/records/matches/SeasonInfoResponse.h"

#include "data/json/ReadTypes.h"
#include "data/json/Writer.h"

HOCKEY_RECORD_CODEC_HERE(::Network::Data::ResultModels::Dtos::SeasonInfoResponse)
