#pragma once

// The request facade (see KVServerRequestsClass.h) with the full definitions
// of every record its operations carry.

#include "net/rest/facade/FacadeAreaRecords.h"
#include "net/rest/facade/FacadeRecords.h"
#include "net/rest/facade/KVServerRequestsClass.h"
