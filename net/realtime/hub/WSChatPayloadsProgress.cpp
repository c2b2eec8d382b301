/*
 * Expands the progress payload list with HOCKEY_WSCHAT_PAYLOAD_HERE, after the JSON headers.
 */
#include "data/json/ReadTypes.h"
#include "data/json/Writer.h"
#include "net/realtime/hub/WSChatPayloads.h"

HOCKEY_WSCHAT_PAYLOADS_PROGRESS(HOCKEY_WSCHAT_PAYLOAD_HERE)
