// The readers of the replies listed under this name in FacadeReplies.h.

#include "data/json/ReadTypes.h"
#include "net/rest/facade/FacadeReplies.h"

#include "data/records/SmallNetworkRecords.h"
#include "data/records/city/CareerDto.h"
#include "data/records/city/CityDto.h"
#include "data/records/city/CityOlympInfoResponse.h"
#include "data/records/city/CityReplies.h"
#include "data/records/city/CityRivalDto.h"
#include "data/records/city/CityUpgradeSlotResultModel.h"
#include "data/records/city/NewOlympDto.h"

HOCKEY_FACADE_REPLIES_CITY(HOCKEY_FACADE_REPLY_DEFINE)
