#pragma once

#include <string>

namespace Tamvire::Game {

// Where the device identifier of the sign-in comes from. The identifier
// acts as the account's credential, so only its source is ever logged.
class DeviceIdentity {
 public:
  DeviceIdentity() = delete;

  // The device's own identifier when it reports one; otherwise the one stored
  // under "ulvgame.deviceid", or a new lower-case GUID, stored and saved.
  static std::string BaseIdentifier();
  // The base identifier followed directly by the stored "DID_OFFSET" text, if any.
  static std::string WithOffset(const std::string& base);
};

}  // namespace Tamvire::Game
