/*
 * Compiles the JSON reader and writer of two rating records in one place.
 */
#include "data/records/city/RatingDto.h"

#include "data/json/ReadTypes.h"
#include "data/json/Writer.h"

HOCKEY_RECORD_CODEC_HERE(::Network::Data::ResultModels::Dtos::RatingDto)
HOCKEY_RECORD_CODEC_HERE(::Network::Data::ResultModels::Dtos::RatingEnemyDto)
