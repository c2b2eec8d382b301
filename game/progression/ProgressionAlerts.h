#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/rest/HttpRequestResult.h"

namespace Tamvire::Game::Controllers::ProgressionAlerts {

// The first error code of a reply (the first text under the empty key).
std::optional<std::string> FirstCode(const Network::BaseHttpRequestResult& result);

// The alert popup with `title` and only its close button
// ("game.common.closebutton"), on top or not.
void CloseAlert(std::string_view title, bool onTop);

}  // namespace Tamvire::Game::Controllers::ProgressionAlerts
