#pragma once

#include <vector>

#include "shell/settings/EmployeeSettingsInfo.h"

namespace Tamvire::Game::Settings {

// The staff settings asset: one record per kind of staff member.
struct PersonalSettingsData {
  std::vector<EmployeeSettingsInfo> employees;
};

}  // namespace Tamvire::Game::Settings
