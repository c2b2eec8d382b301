/*
 * Compiles TeamDto's JSON reader and writer, which its header declares as defined elsewhere.
 */
#include "data/records/TeamDto.h"

#include "data/json/ReadTypes.h"
#include "data/json/Writer.h"

HOCKEY_RECORD_CODEC_HERE(::JQW::Application::Managers::DTOs::TeamDto)
