#pragma once

#include <map>

#include "data/enums/DomainEnums.h"

namespace Network::Data {

// The speciality skills of each player role. Staff roles have none.
class RoleSkills {
 public:
  using Role = JQW::Domain::Models::Enums::Role;
  using Skills = JQW::Domain::Models::Enums::Skills;

  static const std::map<Role, Skills>& Table();
  // True when the role has an entry and every flag of `skill` is in its mask.
  static bool IsProf(Role role, Skills skill);
};

}  // namespace Network::Data
