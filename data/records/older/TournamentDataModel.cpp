/*
 * Compiles the cup record's JSON codec here, so including files needn't.
 */
#include "data/records/older/TournamentDataModel.h"

#include "data/json/ReadTypes.h"
#include "data/json/Writer.h"

HOCKEY_RECORD_CODEC_HERE(::BrelloqDraskel::Data::DataModels::TournamentDataModel)
