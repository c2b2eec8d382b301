/*
 * Picks one of a branch's three numbered fields by group index. Indexes start at 0 but field names
 * at 1, so group 0 reads GroupUnlockPrice1.
 */
#include "data/records/development/ExcellenceRecords.h"

#include <stdexcept>
#include <string>

namespace Network::Data::DataModels::Career {

namespace {

// Being noreturn, it lets the default cases end without a return value.
[[noreturn]] void ThrowBadGroup(int groupId) {
  throw std::out_of_range("groupId " + std::to_string(groupId) + " is not a group index 0 to 2");
}

}  // namespace

int ExcellenceUpgradeBranchMeta::GetGroupUnlockPrice(int groupId) const {
  switch (groupId) {
    case 0: return GroupUnlockPrice1;
    case 1: return GroupUnlockPrice2;
    case 2: return GroupUnlockPrice3;
    default: ThrowBadGroup(groupId);
  }
}

double ExcellenceUpgradeBranchMeta::GetGroupSkillPerc(int groupId) const {
  switch (groupId) {
    case 0: return GroupSkillPerc1;
    case 1: return GroupSkillPerc2;
    case 2: return GroupSkillPerc3;
    default: ThrowBadGroup(groupId);
  }
}

}  // namespace Network::Data::DataModels::Career
