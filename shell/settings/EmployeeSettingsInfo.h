#pragma once

#include "data/enums/DataEnums.h"
#include "shell/settings/BaseGameObjectSettingsInfo.h"

namespace Tamvire::Game::Settings {

// The authored texts and pictures of one kind of staff member.
struct EmployeeSettingsInfo : BaseGameObjectSettingsInfo {
  BrelloqDraskel::Data::Enums::EmployeeTypeEnum _type{};
};

}  // namespace Tamvire::Game::Settings
