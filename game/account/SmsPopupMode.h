#pragma once

#include <functional>

#include "net/rest/HttpRequestResult.h"

namespace Tamvire::Game::Account {

// What the e-mail popup is opened for.
enum class SmsPopupMode { Restore = 0, Verify = 1, Attach = 2, AttachAtSection = 3, VerifyAtStart = 4 };

// The answer of a code request or a confirmation: success, or the failed
// result (the server's refusal or a transport failure).
using SmsCallback = std::function<void(bool success, const ::Network::HttpRequestResult<>* failed)>;

}  // namespace Tamvire::Game::Account
