#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/rest/HttpRequestResult.h"

namespace Tamvire::Game::Captain {

// The alerts of the captain's flows and the error code they are chosen by.
struct CaptainAlerts {
  // The first error code under the empty key of a reply, if any.
  static std::optional<std::string> GeneralError(const ::Network::BaseHttpRequestResult& result);
  // The standard alert on top: the title, the close button, no confirm button.
  static void ShowClose(std::string_view titleKey);
  // The face request's general error: the not-enough-gold title for that
  // code, the network error for any other; nothing without a code.
  static void ShowFaceError(const ::Network::BaseHttpRequestResult& result);
};

}  // namespace Tamvire::Game::Captain
